/*
 * Drives the tip page's generate button of a full MainWindow over a synthetic Ontario history,
 * written into a fresh program folder for each test. The clock is fixed and message boxes go to a
 * responder that records their texts. Each test clicks the button and then checks the caption, the
 * tip and hit lists, the status panel, the check flag and the override cursor. A click returns
 * only after the run ends, and the run keeps handling events, so single-shot timers can act in the
 * middle of it, for example to press Stop or to open a save dialog. The last test compares the
 * window's tips with those the command-line generate command gives for the same seed and day.
 */
#include "CliRunner.h"
#include "DrawFixtures.h"
#include "SyntheticHistory.h"
#include "app/GenerateOperation.h"
#include "app/LinkAddresses.h"
#include "app/gui/KenoTipsPage.h"
#include "app/gui/MainWindow.h"
#include "common/Clock.h"
#include "common/gui/Dialogs.h"
#include "common/gui/FileDialogs.h"
#include "tips/gui/NumberSelectionDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

/// The start button of the tip page, driven through the real window.
class TestGenerateWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> m_folder;
    // Texts of every message box shown during the current test, filled by the responder that init
    // sets.
    QStringList m_dialogs;

    // Writes 1200 synthetic draws from 2021-09-01 into Orvanto.dat before the window is built, so
    // the window reads that history when it starts; lottery choice 1 is set before any click.
    std::unique_ptr<MainWindow> startWindow()
    {
        writeDraws(m_folder->file(u"Orvanto.dat"_s),
                   syntheticHistory(Lottery::Ontario, 1200, 3, QDate(2021, 9, 1)));
        auto window = std::make_unique<MainWindow>(m_folder->path(), LinkAddresses{});
        window->session().draws().setLotteryChoice(1);
        return window;
    }
    // Collects the item texts of a list widget in row order, so that whole lists can be compared
    // with QCOMPARE.
    static QStringList listItems(const QListWidget *list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }

private Q_SLOTS:
    // Runs before each test: a new program folder, an empty message log, message boxes logged
    // instead of shown, input prompts answered with no value, and the clock fixed to 2023-03-29
    // 10:15, the same day the command-line test passes as --today.
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        m_dialogs.clear();
        Dialogs::setResponder(
            {[this](const QString &text) { m_dialogs << text; },
             [](const QString &, const QString &) -> std::optional<QString> { return std::nullopt; },
             {}});
        Clock::setFixed(QDateTime(QDate(2023, 3, 29), QTime(10, 15)));
    }
    // Clears the modal and message responders and the fixed clock, so no test inherits another
    // test's answers or time.
    void cleanup()
    {
        NumberSelectionDialog::setModalResponder({});
        Dialogs::setResponder({});
        Clock::reset();
    }

    void runFillsTheTipAndHitLists()
    {
        auto window = startWindow();
        Session &session = window->session();
        QPushButton *button = window->tipsPage->generateButton;
        QCOMPARE(button->text(), u"calculate Tips "_s);
        // A fixed seed makes the run repeatable; with the default options it yields five tips.
        session.random().setSeed(12345);
        // The click returns only when the run has finished, so the checks below see its end state.
        button->click();
        QCOMPARE(button->text(), u"calculate tips"_s);
        QCOMPARE(listItems(window->tipsPage->tipList).size(), 5);
        // The full check ran at the end: one hit count per tip.
        QCOMPARE(window->tipsPage->hitList->count(), 5);
        QVERIFY(session.state().checkEnabled);
        QCOMPARE(window->statusPanel2->text(), u"Tips have been recalculated"_s);
        // No override cursor may remain once the run is over.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(m_dialogs.isEmpty());
    }

    // "Stop" clicked while the run works: the caption changes at once, the run ends after its
    // attempt, the tip in progress is dropped and the end steps run.
    void stopDuringARun()
    {
        auto window = startWindow();
        Session &session = window->session();
        TipOptionsModel &options = session.preferences().options();
        options.setValue(TipOption::TotalTips, 3);
        options.setValue(TipOption::MaxRunsThousands, 10000);
        options.setValue(TipOption::RequirePair, 1);
        // No candidate of 10 numbers holds 6 even and 6 odd numbers: the run would go on for 10
        // million attempts.
        options.setValue(TipOption::RequireEven, 1);
        options.setValue(TipOption::MinEven, 6);
        options.setValue(TipOption::RequireOdd, 1);
        options.setValue(TipOption::MinOdd, 6);
        session.tipBook().setTips({u"01,02,03,04,05,06,07,08,09,10"_s});
        QPushButton *button = window->tipsPage->generateButton;
        QString captionDuringRun;
        QString statusDuringRun;
        bool checkEnabledDuringRun = true;
        // Fires 200 ms into the run, while the click below is still inside it. It records the
        // caption, status and check flag as the run shows them, then presses the button, which
        // reads Stop at that moment; the caption must change back before the run itself ends.
        QTimer::singleShot(200, this, [&] {
            captionDuringRun = button->text();
            statusDuringRun = window->statusPanel2->text();
            checkEnabledDuringRun = session.state().checkEnabled;
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(button->text(), u"calculate tips"_s);
        });
        QElapsedTimer timer;
        timer.start();
        // Blocks until the run ends; the elapsed time guards against a stop request that is never
        // honoured.
        button->click();
        QVERIFY2(timer.elapsed() < 60000, "the run did not stop");
        QCOMPARE(captionDuringRun, u"Stop"_s);
        // During the search the status panel names the tip being worked on, starting with the
        // first.
        QVERIFY2(statusDuringRun.startsWith(u"1.Tip:  "_s), qPrintable(statusDuringRun));
        QVERIFY(!checkEnabledDuringRun);
        QCOMPARE(button->text(), u"calculate tips"_s);
        QCOMPARE(window->statusPanel2->text(), u"Tips have been recalculated"_s);
        // Deleted before, none completed: the run leaves the tip it found.
        QCOMPARE(listItems(window->tipsPage->tipList), QStringList{u"01,02,03,04,05,06,07,08,09,10"_s});
        QVERIFY(session.state().checkEnabled);
        // Stopping leaves the options as they were set before the run.
        QVERIFY(options.isOn(TipOption::RequirePair));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // A modal window opened during a run holds the run: the status bar says so while it is open.
    void saveDuringARunSaysTheRunWaits()
    {
        auto window = startWindow();
        Session &session = window->session();
        TipOptionsModel &options = session.preferences().options();
        options.setValue(TipOption::TotalTips, 3);
        options.setValue(TipOption::MaxRunsThousands, 10000);
        // The same even/odd demand as in stopDuringARun cannot be met, so the run stays busy until
        // it is stopped.
        options.setValue(TipOption::RequireEven, 1);
        options.setValue(TipOption::MinEven, 6);
        options.setValue(TipOption::RequireOdd, 1);
        options.setValue(TipOption::MinOdd, 6);
        QString statusWhileAsked;
        // Reads the status panel while the file dialog is open, then returns an empty name, as a
        // cancelled dialog would.
        FileDialogs::setResponder([&](FileDialogs::Kind, const QString &) {
            statusWhileAsked = window->statusPanel2->text();
            return QString();
        });
        // Inside the run: opens the save dialog, which holds the run while it is open, then clicks
        // generate again to stop the run.
        QTimer::singleShot(200, this, [&] {
            QVERIFY(session.run() == Session::Run::Generating);
            window->tipsPage->saveTipsButton->click();
            window->tipsPage->generateButton->click();
        });
        window->tipsPage->generateButton->click();
        // The file dialog responder is cleared here, because cleanup resets only the other
        // responders.
        FileDialogs::setResponder({});
        QCOMPARE(statusWhileAsked, u"The calculation waits until this window is closed."_s);
    }

    // With EditPool on, each run first shows the pool in a NumberSelectionDialog, which a
    // responder answers here. The first answer reads the buttons and the weight of 7 and then
    // aborts; the second chooses only 1..12 and calculates.
    void poolReviewAbortAndCalculate()
    {
        auto window = startWindow();
        Session &session = window->session();
        session.preferences().options().setValue(TipOption::EditPool, 1);
        QPushButton *button = window->tipsPage->generateButton;
        bool reviewLayout = false;
        QString seven;
        NumberSelectionDialog::setModalResponder([&](NumberSelectionDialog &form) {
            reviewLayout = form.okButton->isVisible() || form.calculateButton->isVisible();
            reviewLayout = reviewLayout && form.abortButton->isVisible();
            seven = form.selection().weight(7);
            // Abort ends the run before any tip is made: the tip book stays empty, and the check
            // flag and cursor are restored.
            form.abortButton->click();
        });
        button->click();
        QVERIFY(reviewLayout);
        QVERIFY(!seven.isEmpty());
        QCOMPARE(button->text(), u"calculation tip"_s);
        QVERIFY(session.state().checkEnabled); // restored after the abort
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(session.tipBook().tips().isEmpty());

        // "Calculate" with only 1..12 chosen: every tip is drawn from them.
        NumberSelectionDialog::setModalResponder([&](NumberSelectionDialog &form) {
            for (int n = 1; n <= 70; ++n)
                form.selection().setChosen(n, n <= 12);
            form.calculateButton->click();
        });
        // With these limits and checks off, and only 2 tips of 3 numbers asked for, a pool of just
        // 12 numbers is enough to yield tips.
        session.preferences().options().setValue(TipOption::LastDrawLimits, 0);
        session.preferences().options().setValue(TipOption::PenultimateLimits, 0);
        session.preferences().options().setValue(TipOption::AntepenultimateLimits, 0);
        session.preferences().options().setValue(TipOption::NumbersPerTip, 3);
        session.preferences().options().setValue(TipOption::TotalTips, 2);
        session.preferences().options().setValue(TipOption::CrossSumMin, 1);
        session.preferences().options().setValue(TipOption::HistoryCheck, 0);
        session.preferences().options().setValue(TipOption::RecentCheck, 0);
        session.preferences().options().setValue(TipOption::ForbidRuns, 0);
        session.preferences().options().setValue(TipOption::LimitMinOverlap, 0);
        session.preferences().options().setValue(TipOption::OverlapEveryTip, 0);
        button->click();
        QCOMPARE(button->text(), u"calculate tips"_s);
        QCOMPARE(session.tipBook().tips().size(), 2);
        for (const QString &tip : session.tipBook().tips()) {
            for (const QString &number : tip.split(u','))
                QVERIFY2(number.toInt() <= 12, qPrintable(tip));
        }
    }

    // PreferredOnly with both preferences off leaves nothing to prefer, so the pool is empty. The
    // run ends with a single message naming the 10 numbers per tip, and the button returns to its
    // idle caption.
    void poolTooSmallIsReported()
    {
        auto window = startWindow();
        Session &session = window->session();
        session.preferences().options().setValue(TipOption::PreferredOnly, 1);
        session.preferences().options().setValue(TipOption::PreferOverdueNumbers, 0);
        session.preferences().options().setValue(TipOption::PreferRareNumbers, 0);
        window->tipsPage->generateButton->click();
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY(m_dialogs.first().contains(u"fewer than the 10 numbers per tip"_s));
        QCOMPARE(window->tipsPage->generateButton->text(), u"calculate tips"_s);
        QVERIFY(session.state().checkEnabled);
    }

    // The same lucky number, options and history give the same tips in the window and on the
    // command line.
    void windowAndCommandLineGiveTheSameTips()
    {
        auto window = startWindow();
        window->session().random().setSeed(4711);
        window->tipsPage->generateButton->click();
        const QStringList tips = window->session().tipBook().tips();
        QCOMPARE(tips.size(), 5);
        // The window is destroyed before the command line runs on the same folder.
        window.reset();

        // Same folder, lottery, day and seed as the window run; --funnel adds the rejection counts
        // that are checked below.
        const CliResult cli =
            runCli({u"--dir"_s, m_folder->path(), u"--lottery"_s, u"ontario"_s, u"--today"_s, u"29.03.2023"_s,
                    u"generate"_s, u"--seed"_s, u"4711"_s, u"--funnel"_s});
        QCOMPARE(cli.exitCode, 0);
        // The first five output lines are the tips, followed by a status line and a check line.
        QCOMPARE(cli.lines.mid(0, 5), tips);
        QCOMPARE(cli.lines[5], u"status: Tips have been recalculated"_s);
        QVERIFY(cli.lines[6].startsWith(u"check: "_s));
        QVERIFY(cli.out.contains(u"rejected penultimate: "_s));
        QVERIFY(cli.out.contains(u"(alone: "_s));
        // tipps.txt in the folder holds the same tips, one per CRLF-terminated line.
        QFile written(m_folder->file(u"tipps.txt"_s));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(written.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts), tips);

        // A different lucky number gives other tips.
        const CliResult other =
            runCli({u"--dir"_s, m_folder->path(), u"--lottery"_s, u"ontario"_s, u"--today"_s, u"29.03.2023"_s,
                    u"generate"_s, u"--seed"_s, u"4712"_s});
        QVERIFY(other.lines.mid(0, 5) != tips);
    }
};

// QTEST_MAIN builds a full QApplication, which the window's widgets need.
QTEST_MAIN(TestGenerateWindow)
#include "tst_generate_window.moc"
