#include "DrawFixtures.h"
#include "SyntheticHistory.h"
#include "app/GenerateOperation.h"
#include "app/LinkAddresses.h"
#include "app/MaintenanceOperations.h"
#include "app/gui/ChartPage.h"
#include "app/gui/DatabasePage.h"
#include "app/gui/KenoTipsPage.h"
#include "app/gui/MainWindow.h"
#include "backtest/gui/BacktestResultView.h"
#include "common/Clock.h"
#include "common/gui/DesktopOpener.h"
#include "common/gui/Dialogs.h"
#include "tips/gui/NumberSelectionDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QChartView>
#include <QDialog>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <string_view>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {

/// A command of the window that must wait while a long job runs: the widget that starts it and
/// its handler, called as a click that got through would call it.
struct Command
{
    const char *name;
    std::function<QWidget *(MainWindow &)> widget;
    std::function<void(MainWindow &)> run;
};

const std::vector<Command> &commands()
{
    static const std::vector<Command> list{
        {"search", [](MainWindow &w) { return w.databasePage->searchButton; },
         [](MainWindow &w) { w.searchDraw(); }},
        {"step back", [](MainWindow &w) { return w.tipsPage->stepBackButton; },
         [](MainWindow &w) { w.stepBack(); }},
        {"step forward", [](MainWindow &w) { return w.tipsPage->stepForwardButton; },
         [](MainWindow &w) { w.stepForward(); }},
        {"lottery", [](MainWindow &w) { return w.tipsPage->lotteryChoice->button(0); },
         [](MainWindow &w) { w.selectLottery(0); }},
        {"edit tip", [](MainWindow &w) { return w.tipsPage->editTipButton; },
         [](MainWindow &w) { w.editTip(); }},
        {"delete all tips", [](MainWindow &w) { return w.tipsPage->deleteAllTipsButton; },
         [](MainWindow &w) { w.deleteAllTips(); }},
        {"lucky number", [](MainWindow &w) { return w.tipsPage->luckyNumberButton; },
         [](MainWindow &w) { w.chooseLuckyNumber(); }},
        {"load tips", [](MainWindow &w) { return w.tipsPage->loadTipsButton; },
         [](MainWindow &w) { w.loadTipList(); }},
        {"tip search", [](MainWindow &w) { return w.tipsPage->historySearchButton; },
         [](MainWindow &w) { w.searchTipsInHistory(); }},
        {"update", [](MainWindow &w) { return w.databasePage->updateDatabaseButton; },
         [](MainWindow &w) { w.updateDraws(); }},
        {"delete draws", [](MainWindow &w) { return w.databasePage->deleteButton; },
         [](MainWindow &w) { w.deleteDrawsOfDate(); }},
        {"insert/edit", [](MainWindow &w) { return w.databasePage->insertEditButton; },
         [](MainWindow &w) { w.enterDraw(); }},
        {"import", [](MainWindow &w) { return w.databasePage->importButton; },
         [](MainWindow &w) { w.importFile(); }},
        {"statistic", [](MainWindow &w) { return w.chartPage->numbersButton; },
         [](MainWindow &w) { w.chartNumbers(); }},
        {"backtest once", [](MainWindow &w) { return w.databasePage->backtestOnceButton; },
         [](MainWindow &w) { w.backtestOnce(); }},
        {"recurrence test", [](MainWindow &w) { return w.databasePage->nextDrawTestButton; },
         [](MainWindow &w) { w.runRecurrence(BacktestKind::NextDraw); }},
        {"generation", [](MainWindow &w) { return w.tipsPage->generateButton; },
         [](MainWindow &w) { w.toggleGeneration(); }},
    };
    return list;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// What a refused command must leave as it was.
struct Snapshot
{
    QByteArray draws;
    int lottery;
    QStringList tips;
    qint32 drawCounter;
    OleDate drawDate;
    OleDate evaluationStart;
    quint32 seed;
    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot(MainWindow &window, const QString &drawFile)
{
    Session &s = window.session();
    return {fileBytes(drawFile),   s.draws().lotteryChoice(), s.tipBook().tips(),
            s.state().drawCounter, s.drawDatePicker().date(), s.evaluationStartPicker().date(),
            s.random().seed()};
}

} // namespace

/// One long job at a time: the window's commands wait while a generation run or a backtest runs,
/// and the questions a job asks come before its progress dialog.
class TestRunState : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    QStringList m_dialogs;
    std::optional<QString> m_answer;
    std::vector<DrawRecord> m_records = syntheticHistory(Lottery::Ontario, 1200, 3, QDate(2021, 9, 1));

    QString drawFile() const { return m_folder->file(u"Orvanto.dat"_s); }
    /// A generation of many tips runs long enough to let the window's events through.
    std::unique_ptr<MainWindow> startWindow(int totalTips = 12)
    {
        auto window = std::make_unique<MainWindow>(m_folder->path(), LinkAddresses{});
        window->session().draws().setLotteryChoice(1);
        Session &session = window->session();
        session.preferences().options().setValue(TipOption::TotalTips, totalTips);
        session.preferences().options().setValue(TipOption::EditPool, 0);
        // Eight draws before the end: a backtest of fresh tips before each draw stays short.
        session.drawDatePicker().setDate(m_records[m_records.size() - 8].date);
        session.tipBook().setTips({u"01,02,03,04,05,06,07,08,09,10"_s});
        session.random().setSeed(4711);
        return window;
    }

    enum class Job
    {
        Generation,
        Backtest
    };
    void startJob(MainWindow &window, Job job)
    {
        if (job == Job::Generation)
            window.tipsPage->generateButton->click();
        else
            window.backtestEach();
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        writeDraws(drawFile(), m_records);
        DesktopOpener::setInterceptor([](const QString &) {});
        m_dialogs.clear();
        m_answer.reset();
        Dialogs::setResponder({[this](const QString &text) { m_dialogs << text; },
                               [this](const QString &, const QString &) { return m_answer; },
                               {}});
        Clock::setFixed(QDateTime(QDate(2023, 6, 29), QTime(10, 15)));
    }
    void cleanup()
    {
        NumberSelectionDialog::setModalResponder({});
        Dialogs::setResponder({});
        DesktopOpener::setInterceptor({});
        Clock::reset();
    }

    void conflictingCommandIsRefused_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("command");
        for (const Job job : {Job::Generation, Job::Backtest}) {
            for (size_t i = 0; i < commands().size(); ++i) {
                // During a generation its button is the stop.
                if (job == Job::Generation && std::string_view(commands()[i].name) == "generation")
                    continue;
                QTest::addRow("%s during a %s", commands()[i].name,
                              job == Job::Generation ? "generation" : "backtest")
                    << static_cast<int>(job) << static_cast<int>(i);
            }
        }
    }
    /// While the job runs, the command's widget is disabled and its handler changes nothing; the
    /// job ends as an undisturbed one does.
    void conflictingCommandIsRefused()
    {
        QFETCH(int, job);
        QFETCH(int, command);
        const Job kind = static_cast<Job>(job);
        const Command &tried = commands()[static_cast<size_t>(command)];

        QStringList undisturbedTips;
        QByteArray undisturbedReport;
        {
            auto window = startWindow(kind == Job::Generation ? 120 : 12);
            startJob(*window, kind);
            undisturbedTips = window->session().tipBook().tips();
            undisturbedReport = fileBytes(m_folder->file(u"Analyse.txt"_s));
            QFile::remove(m_folder->file(u"Analyse.txt"_s));
        }
        QVERIFY(!undisturbedTips.isEmpty());
        QCOMPARE(undisturbedReport.isEmpty(), kind == Job::Generation);

        auto window = startWindow(kind == Job::Generation ? 120 : 12);
        bool tried_ = false;
        bool disabled = false;
        bool unchanged = false;
        Session::Run runDuring = Session::Run::Idle;
        // A timer of this scope: it dies with the row, whether the job lets it fire or not.
        QTimer inside;
        inside.setSingleShot(true);
        connect(&inside, &QTimer::timeout, this, [&] {
            tried_ = true;
            runDuring = window->session().run();
            disabled = !tried.widget(*window)->isEnabled();
            const Snapshot before = snapshot(*window, drawFile());
            tried.run(*window);
            unchanged = snapshot(*window, drawFile()) == before;
        });
        inside.start(0);
        startJob(*window, kind);
        QVERIFY2(tried_, "the job never let the window's events through");
        QCOMPARE(runDuring, kind == Job::Generation ? Session::Run::Generating : Session::Run::BackTesting);
        QVERIFY(disabled);
        QVERIFY(unchanged);
        QCOMPARE(window->session().run(), Session::Run::Idle);
        QVERIFY(tried.widget(*window)->isEnabled());
        QCOMPARE(window->session().tipBook().tips(), undisturbedTips);
        QCOMPARE(fileBytes(m_folder->file(u"Analyse.txt"_s)), undisturbedReport);
        // Refused in the status bar, never with a box that would run the window inside the job.
        QVERIFY2(!m_dialogs.contains(Session::busyText()), qPrintable(m_dialogs.join(u'|')));
    }

    /// The operations refuse a second job themselves, so a handler reached inside a job's event
    /// processing cannot start one (the command line obeys the same state).
    void operationsRefuseASecondJob()
    {
        auto window = startWindow(120);
        Session &session = window->session();
        std::optional<Outcome> generation;
        std::optional<Outcome> deletion;
        QTimer inside;
        inside.setSingleShot(true);
        connect(&inside, &QTimer::timeout, this, [&] {
            generation = runGeneration(session).outcome();
            deletion = deleteDraws(session, session.state().currentDraw.date).outcome();
        });
        inside.start(0);
        const QByteArray before = fileBytes(drawFile());
        window->tipsPage->generateButton->click();
        QVERIFY(generation && deletion);
        QVERIFY(!generation->ok());
        QCOMPARE(generation->failure().text, Session::busyText());
        QVERIFY(!deletion->ok());
        QCOMPARE(fileBytes(drawFile()), before);
        QCOMPARE(window->tipsPage->generateButton->text(), u"calculate tips"_s);
    }

    /// The lucky number box is answered before the progress dialog exists: no progress dialog
    /// appears while the box waits, however long it waits, and the backtest runs with the number.
    void luckyNumberBeforeTheProgressDialog()
    {
        auto window = startWindow();
        bool progressWhileAsked = false;
        Dialogs::setResponder({[this](const QString &text) { m_dialogs << text; },
                               [&](const QString &, const QString &) -> std::optional<QString> {
                                   // Longer than the dialog's 0.4 s before it shows itself.
                                   QTest::qWait(700);
                                   for (QProgressDialog *d : window->findChildren<QProgressDialog *>())
                                       progressWhileAsked = progressWhileAsked || d->isVisible();
                                   return u"4711"_s;
                               },
                               {}});
        QStringList hints;
        connect(&window->session().texts(), &WindowTexts::statusChanged, this,
                [&](WindowTexts::Panel panel, const QString &text) {
                    if (panel == WindowTexts::Panel::Hint)
                        hints << text;
                });
        window->backtestOnce();
        QVERIFY(!progressWhileAsked);
        QVERIFY(hints.contains(u"lucky number 4711 set"_s));
        QVERIFY(QFile::exists(m_folder->file(u"Analyse.txt"_s)));
    }

    /// A tip backtest whose generator made no tip: below the report the result window says how many
    /// tips were made of those asked, and instead of a verdict against random tips that no tip was
    /// tested.
    void tipBacktestThatTestedNothing()
    {
        auto window = startWindow(3);
        TipOptionsModel &options = window->session().preferences().options();
        // Tips of 10 numbers that share no number with any of the last 40 draws: none passes.
        options.setValue(TipOption::RecentCheck, 1);
        options.setValue(TipOption::RecentMaxHits, 1);
        options.setValue(TipOption::RecentDrawCount, 40);
        options.setValue(TipOption::MaxRunsThousands, 1);
        m_answer = u"5"_s;
        window->backtestEach();
        auto *dialog = window->findChild<QDialog *>(u"backtestResult"_s);
        QVERIFY(dialog);
        const auto *view = dialog->findChild<BacktestResultView *>();
        QVERIFY(view);
        // From the Midday draw eight before the end: seven steps and the last draw once more.
        const QStringList report = view->reportView()->toPlainText().split(u'\n');
        QCOMPARE(report.at(report.size() - 2), u"at 8 draws"_s);
        QCOMPARE(report.last(),
                 u"tips generated 0 of 24 asked; no tips before 8 draws (the generator gave up)"_s);
        QVERIFY(!view->verdictLabel()->isHidden());
        QCOMPARE(view->verdictLabel()->text(), u"No tip was tested"_s);
        QVERIFY(view->verdictChartView()->isHidden());
        dialog->close();
    }

    /// The same with the real input box: it is the modal widget while it waits (not a progress
    /// dialog over it), takes the typed text, and the backtest runs with that number.
    void realLuckyNumberBoxTakesTypedText()
    {
        Dialogs::setResponder({});
        auto window = startWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QString modalClass;
        QString typed;
        QTimer answer;
        answer.setSingleShot(true);
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            modalClass = modal ? QString::fromLatin1(modal->metaObject()->className()) : QString();
            auto *box = qobject_cast<QInputDialog *>(modal);
            if (!box) {
                // Let the run end rather than hang the test.
                if (auto *progress = qobject_cast<QProgressDialog *>(modal))
                    progress->cancel();
                for (QInputDialog *d : window->findChildren<QInputDialog *>())
                    d->reject();
                return;
            }
            auto *edit = box->findChild<QLineEdit *>();
            edit->selectAll();
            QTest::keyClicks(edit, u"815"_s);
            typed = edit->text();
            QTest::keyClick(edit, Qt::Key_Return);
        });
        answer.start(700);
        QStringList hints;
        connect(&window->session().texts(), &WindowTexts::statusChanged, this,
                [&](WindowTexts::Panel panel, const QString &text) {
                    if (panel == WindowTexts::Panel::Hint)
                        hints << text;
                });
        window->backtestEach();
        QCOMPARE(modalClass, u"QInputDialog"_s);
        QCOMPARE(typed, u"815"_s);
        QVERIFY2(hints.contains(u"have lucky number 815 set"_s), qPrintable(hints.join(u'|')));
        QVERIFY(QFile::exists(m_folder->file(u"Analyse.txt"_s)));
        // Dismiss the result window the backtest opened.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != window.get())
                w->close();
    }
};

QTEST_MAIN(TestRunState)
#include "tst_run_state.moc"
