#include "DrawFixtures.h"
#include "ResultsSiteServer.h"
#include "app/gui/DatabasePage.h"
#include "app/gui/InternetOptionsPage.h"
#include "app/gui/KenoTipsPage.h"
#include "app/gui/MainWindow.h"
#include "common/Clock.h"
#include "common/gui/Dialogs.h"
#include "draws/DrawFile.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;
using Fault = ResultsSiteServer::Fault;

Q_DECLARE_METATYPE(lucenta::test::ResultsSiteServer::Fault)

namespace {
std::vector<DrawRecord> upTo(const std::vector<DrawRecord> &history, QDate day)
{
    std::vector<DrawRecord> part;
    for (const DrawRecord &r : history) {
        if (oleToDate(r.date) <= day)
            part.push_back(r);
    }
    return part;
}
} // namespace

/// The update from the window: its buttons, the stop button, the progress bar in the status bar.
class TestUpdateWindow : public QObject
{
    Q_OBJECT

    ResultsSiteServer m_site;
    std::vector<DrawRecord> m_history;
    QStringList m_dialogs;
    std::unique_ptr<ProgramFolder> m_folder;

    std::unique_ptr<MainWindow> startWindow(QDate newest)
    {
        writeDraws(m_folder->file(u"Orvanto.dat"_s), upTo(m_history, newest));
        auto window = std::make_unique<MainWindow>(m_folder->path(), LinkAddresses{});
        window->show();
        window->runActivationSteps();
        window->internetPage->ResultsSiteEdit->setText(m_site.siteUrl().toString());
        m_dialogs.clear();
        return window;
    }

    static bool isIdle(MainWindow &w)
    {
        return w.databasePage->updateDatabaseButton->isEnabled() && w.tipsPage->updateButton->isEnabled() &&
               w.databasePage->stopButton->isHidden() && w.updateProgress->isHidden();
    }

private Q_SLOTS:
    void initTestCase()
    {
        const auto scan = DrawFile::read(realOntarioFile());
        QVERIFY(scan);
        m_history = scan->records;
        m_site.setHistory(Lottery::Ontario, m_history);
        QVERIFY(m_site.start());
    }
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        m_site.setFault(Fault::None);
        m_site.clearRequests();
        Dialogs::setResponder({[this](const QString &text) { m_dialogs << text; }, {}, {}});
        Clock::setFixed(QDateTime(QDate(2023, 3, 28), QTime(20, 0)));
    }
    void cleanup()
    {
        Dialogs::setResponder({});
        Clock::reset();
    }

    void updateFromEitherButton_data()
    {
        QTest::addColumn<bool>("fromTipsPage");
        QTest::newRow("update database") << false;
        QTest::newRow("update button of Keno-Tips") << true;
    }

    /// While the update runs the start buttons are disabled, the stop button and the progress bar
    /// show; at its end the newest draw is on screen, the warning names the day without an evening
    /// draw (26.03.2023 has its Midday draw only), and the evaluation message is shown.
    void updateFromEitherButton()
    {
        QFETCH(bool, fromTipsPage);
        auto window = startWindow(QDate(2023, 3, 10));
        QVERIFY(isIdle(*window));
        int maximum = 0;
        int lastValue = 0;
        connect(window->updateProgress, &QProgressBar::valueChanged, this, [&](int done) {
            if (!window->updateOperation().isRunning())
                return; // the bar made ready before the start
            maximum = window->updateProgress->maximum();
            lastValue = window->updateProgress->value();
            QVERIFY(!window->databasePage->updateDatabaseButton->isEnabled());
            QVERIFY(!window->tipsPage->updateButton->isEnabled());
            QVERIFY(!window->databasePage->stopButton->isHidden());
            QVERIFY(!window->updateProgress->isHidden());
            QCOMPARE(lastValue, done);
        });
        if (fromTipsPage)
            window->tipsPage->updateButton->click();
        else
            window->databasePage->updateDatabaseButton->click();
        QVERIFY(window->updateOperation().isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(m_dialogs.size() == 2, 30000);
        QVERIFY(isIdle(*window));
        QCOMPARE(maximum, 18);
        QCOMPARE(lastValue, 18);
        QCOMPARE(m_dialogs.first(),
                 u"No draw was found for 26.03.2023. The next update tries these days once more."_s);
        QVERIFY(m_dialogs.last().startsWith(u"you have "_s));
        QCOMPARE(DrawFile::read(m_folder->file(u"Orvanto.dat"_s))->records, m_history);
        QCOMPARE(window->databasePage->drawDateField->date(), QDate(2023, 3, 28));
        QVERIFY(window->tipsPage->drawCaptionCopy->text().startsWith(u"Tue 28.03.23"_s));
        // The warning on the figures of the pages read leaves with the update.
        QVERIFY2(!window->statusPanel2->text().contains(u"accuracy"_s),
                 qPrintable(window->statusPanel2->text()));
    }

    /// A site that cannot be reached: the message points to where its address is set.
    void unreachableSiteNamesItsSetting()
    {
        auto window = startWindow(QDate(2023, 3, 10));
        window->internetPage->ResultsSiteEdit->setText(u"http://127.0.0.1:1/"_s);
        window->databasePage->updateDatabaseButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->updateOperation().isRunning(), 30000);
        QTRY_VERIFY(!m_dialogs.isEmpty());
        QVERIFY2(m_dialogs.first().contains(u"\"Results site\" on \"Internet-Options\""_s),
                 qPrintable(m_dialogs.first()));
    }

    /// Stop: the stop button hides at once, the update ends after the day in progress.
    void stop()
    {
        auto window = startWindow(QDate(2023, 3, 10));
        connect(window->updateProgress, &QProgressBar::valueChanged, this, [&](int done) {
            if (done == 2 && !window->databasePage->stopButton->isHidden()) {
                window->databasePage->stopButton->click();
                QVERIFY(window->databasePage->stopButton->isHidden());
            }
        });
        window->databasePage->updateDatabaseButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_dialogs.isEmpty(), 30000);
        QVERIFY(isIdle(*window));
        QCOMPARE(DrawFile::read(m_folder->file(u"Orvanto.dat"_s))->records,
                 upTo(m_history, QDate(2023, 3, 12)));
        // A stop is no failure: a warning that says where it stopped, then the evaluation.
        QCOMPARE(m_dialogs.size(), 2);
        QVERIFY2(m_dialogs.first().startsWith(u"The update was stopped at 13.03.2023."_s),
                 qPrintable(m_dialogs.first()));
    }

    /// An update that adds nothing shows no evaluation: the message would only repeat what the tips
    /// page shows (it used to follow every update, failed ones included, as an empty "you have").
    void nothingAddedNoEvaluation_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("today");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("up to date") << Fault::None << 28 << 0;
        QTest::newRow("failed") << Fault::ServerError << 29 << 1;
    }

    void nothingAddedNoEvaluation()
    {
        QFETCH(Fault, fault);
        QFETCH(int, today);
        QFETCH(int, dialogs);
        m_site.setFault(fault);
        Clock::setFixed(QDateTime(QDate(2023, 3, today), QTime(20, 0)));
        auto window = startWindow(QDate(2023, 3, 28));
        window->databasePage->updateDatabaseButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->updateOperation().isRunning(), 30000);
        QTest::qWait(50);
        QCOMPARE(m_dialogs.size(), dialogs);
        for (const QString &text : std::as_const(m_dialogs))
            QVERIFY2(!text.startsWith(u"you have"_s), qPrintable(text));
    }

    /// A proxy port that is no number: reported before anything is fetched, the buttons restored.
    void invalidProxyPort()
    {
        auto window = startWindow(QDate(2023, 3, 10));
        window->internetPage->ProxyHostEdit->setText(u"127.0.0.1"_s);
        window->internetPage->ProxyPortEdit->setText(u"eighty"_s);
        window->databasePage->updateDatabaseButton->click();
        QVERIFY(!window->updateOperation().isRunning());
        QVERIFY(isIdle(*window));
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY(m_dialogs.first().contains(u"'eighty'"_s));
        QVERIFY(m_site.requests().isEmpty());
    }

    /// The progress bar sits in the status bar beside the two panels and fits the design size.
    void progressBarFits()
    {
        m_site.setFault(Fault::Stall);
        auto window = startWindow(QDate(2023, 3, 10));
        window->databasePage->updateDatabaseButton->click();
        QTRY_COMPARE(window->statusPanel1->text(), u"Loading"_s);
        QVERIFY(!window->updateProgress->isHidden());
        const QRect bar = window->updateProgress->geometry();
        QVERIFY(window->statusBar()->rect().contains(bar));
        QVERIFY(window->statusPanel2->geometry().right() < bar.left());
        QCOMPARE(window->statusPanel1->width(), 150);
        if (qEnvironmentVariableIsSet("LUCENTA_SHOT_DIR"))
            window->grab().save(qEnvironmentVariable("LUCENTA_SHOT_DIR") + u"/update-running.png"_s);
    }
};

QTEST_MAIN(TestUpdateWindow)
#include "tst_update_window.moc"
