/*
 * Builds the main window in a fresh program folder and checks what a user meets at start. This
 * covers captions and hints, first-start defaults, error boxes raised on window activation,
 * settings and tips written back on close, command-line parsing, link handling, scaling on resize
 * and the choice of the program folder. init gives every test a new folder. It also redirects
 * message boxes and link opening into two lists and fixes the clock, so tests can compare dialogs,
 * opened addresses and date fields exactly. cleanup removes these hooks again, so each test runs
 * on its own.
 */
#include "DrawFixtures.h"
#include "app/ProgramDir.h"
#include "app/SettingsStore.h"
#include "app/gui/ChartPage.h"
#include "app/gui/DatabasePage.h"
#include "app/gui/InternetOptionsPage.h"
#include "app/gui/KenoTipsPage.h"
#include "app/gui/MainWindow.h"
#include "app/gui/OptionsPage.h"
#include "app/gui/StartOptions.h"
#include "app/gui/VerticalBanner.h"
#include "common/Clock.h"
#include "common/TextFile.h"
#include "common/gui/ApplicationIdentity.h"
#include "common/gui/DesktopOpener.h"
#include "common/gui/Dialogs.h"
#include "tips/gui/NumberSelectionDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
/// A control by its object name; "chart:" or "database:" in front looks on that page only, as the
/// statistics buttons of both pages carry the same names.
QWidget *control(MainWindow &window, const QString &name)
{
    // The prefix lengths are 6 for "chart:" and 9 for "database:"; the rest of the string is the
    // object name.
    if (name.startsWith(u"chart:"_s))
        return window.chartPage->findChild<QWidget *>(name.mid(6));
    if (name.startsWith(u"database:"_s))
        return window.databasePage->findChild<QWidget *>(name.mid(9));
    return window.findChild<QWidget *>(name);
}
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

    QStringList m_dialogs;
    // Addresses the window asked to open, in order, recorded by the interceptor instead of being
    // opened.
    QStringList m_opened;
    // Replaced in init, so each test starts without a settings file, draw file or tips file.
    std::unique_ptr<ProgramFolder> m_folder;

    // Distinct example addresses for every link, so a test can tell which link opened which page.
    LinkAddresses links() const
    {
        LinkAddresses l;
        l.productPage = u"https://product.example/"_s;
        l.ontarioResults = u"https://results.example/ontario"_s;
        l.atlanticResults = u"https://results.example/atlantic"_s;
        l.makerHome = u"https://maker.example/"_s;
        l.otherProduct1 = u"https://maker.example/one"_s;
        l.otherProduct2 = u"https://maker.example/two"_s;
        return l;
    }

    std::unique_ptr<MainWindow> startWindow()
    {
        // The window reads and writes its files in the test folder and gets its link targets from
        // links().
        return std::make_unique<MainWindow>(m_folder->path(), links());
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        m_dialogs.clear();
        m_opened.clear();
        // Only the first handler is set; it records each message text, so no box blocks the test.
        Dialogs::setResponder({[this](const QString &text) { m_dialogs << text; }, {}, {}});
        DesktopOpener::setInterceptor([this](const QString &address) { m_opened << address; });
        // A fixed time makes the default draw date predictable.
        Clock::setFixed(QDateTime(QDate(2023, 3, 29), QTime(10, 15)));
    }
    void cleanup()
    {
        Dialogs::setResponder({});
        DesktopOpener::setInterceptor({});
        Clock::reset();
    }

    void captionAndPages()
    {
        setApplicationIdentity();
        QCOMPARE(applicationTitle(), u"Quandors Lucenta Canada"_s);
        // A display name of its own would be appended to the caption by the window system.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
        auto window = startWindow();
        // The double spaces are part of the expected caption and are compared exactly.
        QCOMPARE(window->windowTitle(), u"Quandor's Lucenta  Canada  2-10 of 70"_s);
        const QStringList expectedPages{u"Keno-Tips"_s, u"Options"_s, u"Chart"_s, u"Database"_s,
                                        u"Internet-Options"_s};
        QStringList pages;
        for (int i = 0; i < window->pages->count(); ++i)
            pages << window->pages->tabText(i);
        QCOMPARE(pages, expectedPages);
        QStringList subPages;
        for (int i = 0; i < window->optionsPage->subPages->count(); ++i)
            subPages << window->optionsPage->subPages->tabText(i);
        QCOMPARE(subPages, (QStringList{u"statistical"_s, u"ticket optimization"_s, u"mathematically"_s,
                                        u"general"_s}));
        QCOMPARE(window->statusPanel1->width(), 150);
        QCOMPARE(window->size(), QSize(582, 534));
        // A first start centres the window on the available screen area.
        QCOMPARE(window->geometry().center(), window->screen()->availableGeometry().center());
        // Trailing spaces in captions are compared exactly, here and in the rows below.
        QCOMPARE(window->tipsPage->hitHeader->text(), u"properly             "_s);
        QCOMPARE(window->tipsPage->crossSumLabel->text(), u"Summer cross"_s);
        QVERIFY(window->numberDialog());
        QCOMPARE(window->numberDialog()->windowTitle(), u"What numbers to calculate"_s);
        QVERIFY(window->databasePage->stopButton->isHidden());
    }

    void buttonCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // "chart:" and "database:" prefixes select the page, because both pages use the same
        // object names for their statistics buttons.
        const QList<std::pair<const char *, QString>> rows{
            {"generateButton", u"calculate Tips "_s},
            {"printButton", u"Tip"_s},
            {"historySearchButton", u"DB search tips"_s},
            {"tipDistributionButton", u"Tip distribution"_s},
            {"luckyNumberButton", u"Lucky Number"_s},
            {"crossSumButton", u"Cross sum "_s},
            {"chart:pairsButton", u"pairs"_s},
            {"chart:triplesButton", u"three"_s},
            {"chart:quadsButton", u"four"_s},
            {"chart:overdueButton", u"pending"_s},
            {"updateDatabaseButton", u"update database"_s},
            {"deleteButton", u"delete"_s},
            {"insertEditButton", u"insert/edit"_s},
            {"exportButton", u"Export to Text"_s},
            {"database:pairsButton", u"pairs seeking"_s},
            {"database:triplesButton", u"three search"_s},
            {"database:quadsButton", u"four search"_s},
            {"database:overdueButton", u"pending"_s},
            {"CheckBox28", u"Delete before calculating"_s},
            {"atlanticButton", u"Keno Atlantic"_s},
            {"ontarioButton", u"Ontario Daily Keno"_s},
            {"backtestOnceButton", u"Tip calculate and test how successful this would have until today"_s},
            {"backtestEachButton", u"Tip calculate and test the success of each in the next drawing"_s},
            {"nextDrawTestButton", u"Test often occur as the numbers drawn in each of the next draw"_s},
            {"lastThreeTestButton", u"Test how often the numbers appear in the last 3 drawings"_s},
        };
        for (const auto &[name, caption] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << caption;
    }
    void buttonCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        auto window = startWindow();
        auto *button = qobject_cast<QAbstractButton *>(control(*window, name));
        QVERIFY2(button, qPrintable(name));
        QCOMPARE(button->text(), caption);
    }

    void firstStartDefaults()
    {
        auto window = startWindow();
        Session &session = window->session();
        // With no settings file, the defaults come from the window itself; these checks fix the
        // values a first start shows.
        QVERIFY(window->tipsPage->ontarioButton->isChecked());
        QCOMPARE(session.draws().fileName(), u"Orvanto.dat"_s);
        QCOMPARE(session.state().soundFile, m_folder->path() + u"yippee.wav"_s);
        QVERIFY(session.state().checkEnabled);
        QCOMPARE(session.state().runLimit, 10000);
        QCOMPARE(window->tipsPage->tipList->count(), 0);
        QCOMPARE(window->internetPage->ProxyPortEdit->text(), u"80"_s);
        QCOMPARE(window->internetPage->ProxyHostEdit->text(), QString());
        QCOMPARE(window->databasePage->drawDateField->date(), QDate(2023, 3, 29));
        QCOMPARE(window->chartPage->evaluationStartField->date(), QDate(2001, 10, 22));
        QCOMPARE(window->chartPage->evaluationStartField->minimumDate(), QDate(2001, 10, 22));
        // The stored window start must match the earliest date the evaluation field allows.
        QCOMPARE(session.state().windowStart, toOleDate(QDate(2001, 10, 22)));
        QCOMPARE(session.preferences().options().numbersPerTip(), 10);
        for (const QString &message : std::as_const(m_dialogs))
            QVERIFY2(!message.contains(u"20230330"_s), qPrintable(message));
    }

    void missingDrawFileIsReportedOncePerStart()
    {
        auto window = startWindow();
        // Activating again while the draw file is still missing must not repeat the message.
        window->runActivationSteps();
        window->runActivationSteps();
        window->runActivationSteps();
        QCOMPARE(m_dialogs, QStringList{u"First read the data of draws"_s});

        // The real activation path: showing the window activates it.
        auto second = startWindow();
        // A second window is a new start and reports again; showing it runs the activation through
        // the window system.
        second->show();
        QVERIFY(QTest::qWaitForWindowActive(second.get()));
        // Lets the queued activation handling run before the dialogs are counted.
        QApplication::processEvents();
        QCOMPARE(m_dialogs.size(), 2);
        second->close();
    }

    void unreadableDrawFileIsReportedOnceByActivations()
    {
        // A partial last record fails both the search and the number distribution at every
        // activation; closing the error box activates the window again.
        writeDraws(m_folder->file(u"Orvanto.dat"_s), {draw(QDate(2023, 3, 1), {1, 2, 3})});
        QFile file(m_folder->file(u"Orvanto.dat"_s));
        QVERIFY(file.open(QIODevice::Append));
        // Appending bytes leaves an incomplete last record after one whole draw.
        file.write("partial");
        file.close();
        auto window = startWindow();
        window->runActivationSteps();
        window->runActivationSteps();
        window->runActivationSteps();
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY(m_dialogs.first().startsWith(u"Read error"_s));

        // Once the file is whole again the activation is quiet; a new fault is shown again.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(draw(QDate(2023, 3, 1), {1, 2, 3}).toBytes());
        file.close();
        window->runActivationSteps();
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY(file.open(QIODevice::Append));
        // A new fault after a quiet activation is reported once more.
        file.write("x");
        file.close();
        window->runActivationSteps();
        QCOMPARE(m_dialogs.size(), 2);
        // A step is not an activation: it always reports (stepping on from the only complete
        // record reads into the partial one).
        window->stepForward();
        QCOMPARE(m_dialogs.size(), 3);
    }

    void activationResetsTheStakeAndPricesTheTicket()
    {
        writeDraws(m_folder->file(u"Orvanto.dat"_s), {draw(QDate(2023, 3, 1), {1, 2, 3})});
        const QString store = m_folder->file(u"Orvanto.conf"_s);
        const auto stored = [&](const QString &name) {
            QStringList problems;
            // Reads the file again on each call; a missing name gives a default StoredValue.
            return SettingsStore::read(store, &problems).value(name).value_or(StoredValue());
        };
        {
            auto window = startWindow();
            window->runActivationSteps();
            // Stake 1 x 5 tips per ticket x 5 tips.
            QCOMPARE(window->session().state().ticketPrice, 25.0);
            QComboBox *stake = window->tipsPage->stakeChoice;
            stake->setCurrentIndex(3);
            // setCurrentIndex alone does not emit activated, so the signal a user choice would
            // raise is emitted by hand.
            Q_EMIT stake->activated(3);
            QCOMPARE(window->session().state().ticketPrice, 250.0);
            // The next activation goes back to the choice read at start.
            window->runActivationSteps();
            // Activation resets the stake to the choice read at start and prices the ticket again.
            QCOMPARE(stake->currentIndex(), 0);
            QCOMPARE(window->session().state().ticketPrice, 25.0);
            // A typed stake that is no entry selects none; the price keeps its stake.
            stake->setEditText(u"3"_s);
            QCOMPARE(window->session().preferences().stakeChoice(), -1);
            window->close();
        }
        // Leaving the block destroys the closed window, and the settings file is read only
        // afterwards.
        QCOMPARE(std::get<qint32>(stored(u"System"_s)), -1);
        // The price is stored as the eight little-endian bytes of a double.
        QCOMPARE(SettingsStore::realFromBytes(std::get<QByteArray>(stored(u"Preis"_s))), 625.0);
    }

    void tipsFileSurvivesTheRun()
    {
        QVERIFY(TextFile::writeLines(m_folder->file(u"tipps.txt"_s), {u"01,02,03"_s, u"04,05,06"_s}));
        {
            auto window = startWindow();
            QCOMPARE(window->tipsPage->tipList->count(), 2);
            QCOMPARE(window->tipsPage->tipList->item(1)->text(), u"04,05,06"_s);
            // The tip book is changed directly, so the write on close is checked without going
            // through any dialog.
            window->session().tipBook().setTips(window->session().tipBook().tips() +
                                                QStringList{u"07,08,09"_s});
            window->close();
        }
        QFile file(m_folder->file(u"tipps.txt"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Closing writes all tips back, each line ended with CRLF.
        QCOMPARE(file.readAll(), QByteArray("01,02,03\r\n04,05,06\r\n07,08,09\r\n"));
    }

    void startOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // -1 stands for no exit code, meaning the program goes on to open its window.
        QTest::addColumn<int>("exitCode"); // -1: the window opens
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("tipFile");
        const QString usage = u"Usage: lucenta [options] [file]"_s;
        QTest::newRow("nothing") << QStringList{u"/usr/bin/lucenta"_s} << -1 << QString() << QString();
        QTest::newRow("tip file") << QStringList{u"/usr/bin/lucenta"_s, u"/home/a/20230330.hlt"_s} << -1
                                  << QString() << u"/home/a/20230330.hlt"_s;
        QTest::newRow("help") << QStringList{u"/usr/bin/lucenta"_s, u"--help"_s} << 0 << usage << QString();
        QTest::newRow("short help") << QStringList{u"lucenta"_s, u"-h"_s} << 0 << usage << QString();
        QTest::newRow("help beside a window system option")
            << QStringList{u"lucenta"_s, u"-platform"_s, u"xcb"_s, u"--help"_s} << 0 << usage << QString();
        QTest::newRow("version") << QStringList{u"lucenta"_s, u"--version"_s} << 0
                                 << u"Lucenta Canada " LUCENTA_VERSION "\n"_s << QString();
        QTest::newRow("unknown option")
            << QStringList{u"lucenta"_s, u"--bogus"_s} << 1 << QString() << QString();
        QTest::newRow("two files") << QStringList{u"lucenta"_s, u"a.hlt"_s, u"b.hlt"_s} << 1 << QString()
                                   << QString();
    }
    void startOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, tipFile);
        const StartOptions options = parseStartOptions(arguments);
        QCOMPARE(options.exitCode.value_or(-1), exitCode);
        // Only the start of the output is compared; an empty expected output matches anything.
        QVERIFY2(options.output.startsWith(output), qPrintable(options.output));
        // An error text is present exactly for the rows that exit with code 1.
        QCOMPARE(options.error.isEmpty(), exitCode != 1);
        QCOMPARE(options.tipFile, tipFile);
        if (output.startsWith(u"Usage"_s))
            QVERIFY(options.output.contains(u"--version"_s));
    }

    void tipFileGivenAtStartIsLoaded()
    {
        // The default tips file has one tip, so the count of three shows that the named file
        // replaced it.
        QVERIFY(TextFile::writeLines(m_folder->file(u"tipps.txt"_s), {u"01,02,03"_s}));
        const QString tipFile = m_folder->file(u"20230330.hlt"_s);
        QVERIFY(TextFile::writeLines(tipFile, {u"10,20,30"_s, u"11,21,31"_s, u"12,22,32"_s}));
        auto window = startWindow();
        window->openTipFile(tipFile);
        QCOMPARE(window->tipsPage->tipList->count(), 3);
        QCOMPARE(window->tipsPage->tipList->item(2)->text(), u"12,22,32"_s);
        for (const QString &message : std::as_const(m_dialogs))
            QVERIFY2(!message.contains(u"20230330"_s), qPrintable(message));
    }

    void unreadableTipsFileIsReported()
    {
        // A folder with the tips file's name makes that file unreadable.
        QVERIFY(QDir(m_folder->path()).mkdir(u"tipps.txt"_s));
        auto window = startWindow();
        // The failure is reported while the window is built, before any activation.
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY(m_dialogs.first().startsWith(u"The tips could not be read"_s));
        QCOMPARE(window->tipsPage->tipList->count(), 0);
    }

    void hintsGoToTheSecondPanel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("update") << u"updateButton"_s << u"Updating the lottery numbers from the Internet"_s;
        QTest::newRow("save") << u"saveTipsButton"_s << u"Saving Tips calculated in a file"_s;
        QTest::newRow("load") << u"loadTipsButton"_s << u"Load the file of a Tips"_s;
        QTest::newRow("DB search") << u"historySearchButton"_s << u"DB search tips"_s;
        QTest::newRow("tip distribution") << u"tipDistributionButton"_s << u"Tip distribution"_s;
        QTest::newRow("lucky") << u"luckyNumberButton"_s << u"set lucky number"_s;
        QTest::newRow("edit") << u"editTipButton"_s << u"numbers of the selected editing tips"_s;
        QTest::newRow("delete all") << u"deleteAllTipsButton"_s << u"Delete all tips"_s;
        QTest::newRow("stop") << u"stopButton"_s << u"Stop reading"_s;
        QTest::newRow("numbers") << u"numbersButton"_s << u"Distribution of numbers drawn"_s;
        QTest::newRow("cross sum") << u"crossSumButton"_s << u"Distribution of cross sums"_s;
        QTest::newRow("pairs")
            << u"chart:pairsButton"_s
            << u"How many pairs of which was drawn. Below is the first number of the pair"_s;
        QTest::newRow("three")
            << u"chart:triplesButton"_s
            << u"How often triple what was drawn. Below is the first number of the three"_s;
        QTest::newRow("four")
            << u"chart:quadsButton"_s
            << u"How often which of four was drawn. Below is the first number of the four"_s;
        QTest::newRow("pending") << u"chart:overdueButton"_s << u"Which number was not drawn the longest?"_s;
        QTest::newRow("calculate") << u"generateButton"_s << u"start Tips calculate"_s;
        QTest::newRow("evaluation start")
            << u"DateTimePicker2"_s << u"With the chosen date starts the evaluation"_s;
        QTest::newRow("Tip has none") << u"printButton"_s << QString();
        QTest::newRow("update database has none") << u"updateDatabaseButton"_s << QString();
    }
    void hintsGoToTheSecondPanel()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        auto window = startWindow();
        // A previous text is set first, so the rows with no hint show that entering a control
        // clears the panel.
        window->session().texts().setStatusText(WindowTexts::Panel::Hint, u"previous"_s);
        auto *control = ::control(*window, name);
        QVERIFY2(control, qPrintable(name));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(control, &enter);
        QCOMPARE(window->statusPanel2->text(), hint);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(control, &leave);
        // Leaving the control keeps the hint rather than restoring the earlier text.
        QCOMPARE(window->statusPanel2->text(), hint);
    }

    void linksOpenTheConfiguredAddresses()
    {
        auto window = startWindow();
        const auto labels = window->internetPage->linkLabels;
        QCOMPARE(labels.size(), 6);
        for (QLabel *label : labels) {
            // Each label carries its target in an "address" property, and its visible text shows
            // that address.
            const QString address = label->property("address").toString();
            QVERIFY(label->text().contains(address));
            Q_EMIT label->linkActivated(address);
        }
        QCOMPARE(m_opened, (QStringList{u"https://product.example/"_s, u"https://results.example/ontario"_s,
                                        u"https://results.example/atlantic"_s, u"https://maker.example/"_s,
                                        u"https://maker.example/one"_s, u"https://maker.example/two"_s}));
        m_opened.clear();
        // Mouse clicks need a shown, exposed window.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::mouseClick(window->tipsPage->leftBanner, Qt::LeftButton);
        QTest::mouseClick(window->tipsPage->rightBanner, Qt::LeftButton);
        // Both banners open the product page.
        QCOMPARE(m_opened, (QStringList{u"https://product.example/"_s, u"https://product.example/"_s}));
    }

    void linkAddressesComeFromConfiguration()
    {
        QFile json(m_folder->file(u"links.json"_s));
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write("{\"productPage\": \"https://a.example/\", \"makerHome\": \"https://b.example/\"}");
        json.close();
        // The first folder does not exist and is skipped. The JSON in the second sets two
        // addresses only, so the other addresses stay empty.
        const auto loaded = LinkAddresses::load({u"/nonexistent"_s, m_folder->path()});
        QCOMPARE(loaded.productPage, u"https://a.example/"_s);
        QCOMPARE(loaded.makerHome, u"https://b.example/"_s);
        QVERIFY(loaded.ontarioResults.isEmpty());
    }

    void resizeScalesContentsByHeight()
    {
        auto window = startWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const double baseSize = window->pages->font().pointSizeF();
        const int baseHeight = window->height();
        QCOMPARE(window->lastHeight(), baseHeight);

        // A wider window alone does not change any font size.
        window->resize(window->width() + 100, baseHeight);
        QApplication::processEvents();
        QCOMPARE(window->pages->font().pointSizeF(), baseSize);

        const int bannerPixels = window->tipsPage->leftBanner->font().pixelSize();
        // Doubling the height doubles the point size of the pages' font and of widgets that set
        // their own font.
        window->resize(window->width(), baseHeight * 2);
        QApplication::processEvents();
        QCOMPARE(window->lastHeight(), baseHeight * 2);
        QCOMPARE(window->pages->font().pointSizeF(), baseSize * 2);
        // Everything on the pages follows, the widgets with fonts of their own included.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 window->tipsPage->tipList, window->tipsPage->hitList, window->tipsPage->drawCaptionCopy,
                 window->databasePage->drawDateField})
            QCOMPARE(w->font().pointSizeF(), baseSize * 2);
        QVERIFY(window->tipsPage->tipList->font().bold() == false);
        // Scaling keeps a widget's own bold setting.
        QVERIFY(window->tipsPage->drawCaptionCopy->font().bold());
        // The banner uses a pixel size, which is scaled by the same factor.
        QCOMPARE(window->tipsPage->leftBanner->font().pixelSize(), bannerPixels * 2);

        // Returning to the first height restores the first font size.
        window->resize(window->width(), baseHeight);
        QApplication::processEvents();
        QCOMPARE(window->pages->font().pointSizeF(), baseSize);
    }

    /// LUCENTA_HOME first, then the portable marker beside the program; any other folder, a
    /// writable one included, gives the per-user data folder.
    void programDirFollowsItsRules()
    {
        // The per-user folder of the test mode, not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // The guard turns test mode off again even when a check below ends the test early.
        const auto normal = qScopeGuard([] { QStandardPaths::setTestModeEnabled(false); });
        ProgramFolder home;
        qputenv("LUCENTA_HOME", home.dir.path().toUtf8());
        // LUCENTA_HOME wins over the program folder passed in.
        QCOMPARE(ProgramDir::choose(u"/usr/bin"_s).folder, home.path());
        QCOMPARE(ProgramDir::choose(u"/usr/bin"_s).rule, ProgramDir::Rule::Environment);
        qunsetenv("LUCENTA_HOME");

        const QString userFolder = ProgramDir::choose(u"/usr/bin"_s).folder;
        QCOMPARE(ProgramDir::choose(u"/usr/bin"_s).rule, ProgramDir::Rule::PerUser);
        // Without the variable, the per-user folder is chosen instead of the program folder;
        // folders returned always end in a slash.
        QVERIFY(userFolder != u"/usr/bin/"_s && userFolder.endsWith(u'/'));
#ifdef Q_OS_WIN
        // The roaming folder, which follows a player to every computer of their network.
        const QString roaming = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
        QVERIFY2(!roaming.isEmpty() && userFolder.startsWith(roaming + u'/', Qt::CaseInsensitive),
                 qPrintable(userFolder));
#endif
        // A writable folder without the marker still resolves to the per-user folder.
        QCOMPARE(ProgramDir::resolve(m_folder->dir.path()), userFolder);

        QFile marker(m_folder->file(QString::fromUtf16(ProgramDir::kPortableMarker)));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        // Once the marker file exists beside the program, that folder itself is used.
        QCOMPARE(ProgramDir::resolve(m_folder->dir.path()), m_folder->path());
        QCOMPARE(ProgramDir::choose(m_folder->dir.path()).rule, ProgramDir::Rule::Portable);
        // The marker is removed so the shared folder does not keep the portable rule.
        QVERIFY(marker.remove());
    }
};

// QTEST_MAIN creates a full QApplication, which the widget tests need.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
