/*
 * Tests the session-level tip operations on a new SessionFixture for each test. They cover
 * loading, refusing, saving, printing and naming tip files, the evaluation message, the threshold
 * prompt, the session's history search with its draw window, stops and callbacks, and the
 * distribution chart. Most tests first copy the real draw file into the fixture folder, because
 * loading and searching place the current draw from it. The search tests then compare against a
 * filter over the same file read directly. Results are read back from the tip book, the
 * preferences, the window state and texts, the chart and the recording user interface.
 */
#include "SessionFixture.h"
#include "SyntheticHistory.h"
#include "app/EvaluationOperation.h"
#include "app/HistorySearchOperations.h"
#include "app/NavigationOperations.h"
#include "app/TipFileOperations.h"
#include "common/Clock.h"
#include "common/Formats.h"
#include "common/TextFile.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
OleDate day(int d, int m, int y)
{
    return toOleDate(QDate(y, m, d));
}
} // namespace

class TestTipOperations : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    Session &session() { return m_fixture->session; }
    RecordingUserInterface &ui() { return m_fixture->ui; }

    // Copies the real draw history into the fixture folder under the name the session reads; tests
    // that need a draw file call this first.
    void useRealDraws() { QVERIFY(QFile::copy(realOntarioFile(), m_fixture->folder.file(u"Orvanto.dat"_s))); }
    // Reads the same history directly, or gives an empty list when it cannot be read, for
    // computing expected windows.
    std::vector<DrawRecord> realDraws()
    {
        const auto scan = DrawFile::read(realOntarioFile());
        return scan ? scan->records : std::vector<DrawRecord>{};
    }
    QString writeTipFile(const QStringList &lines)
    {
        const QString path = m_fixture->folder.file(u"tips.hlt"_s);
        // QTest::qVerify instead of QVERIFY, because QVERIFY returns without a value and this
        // function must return the path.
        QTest::qVerify(TextFile::writeLines(path, lines).ok(), "writeLines", "", __FILE__, __LINE__);
        return path;
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init before each test function, so every test starts from a new fixture
        // with lottery choice 1 and the check turned on.
        m_fixture = std::make_unique<SessionFixture>();
        session().draws().setLotteryChoice(1);
        session().setCheckEnabled(true);
    }

    void loading_data()
    {
        QTest::addColumn<int>("tips");
        QTest::addColumn<QList<int>>("blankLines");
        QTest::addColumn<int>("totalTips");
        QTest::addColumn<int>("checkedTips");
        QTest::newRow("8 lines") << 8 << QList<int>{} << 8 << 8;
        // TotalTips counts blank lines as tips while the tip book drops them; it is capped at 120
        // while all lines still load, and an empty file still gives TotalTips 1.
        QTest::newRow("blank lines go, TotalTips counts them") << 6 << QList<int>{1, 4} << 8 << 6;
        QTest::newRow("beyond 120 lines: all loaded, TotalTips 120") << 130 << QList<int>{} << 120 << 130;
        QTest::newRow("empty file: TotalTips 1") << 0 << QList<int>{} << 1 << 0;
    }
    void loading()
    {
        QFETCH(int, tips);
        QFETCH(QList<int>, blankLines);
        QFETCH(int, totalTips);
        QFETCH(int, checkedTips);
        useRealDraws();
        QStringList lines;
        // Each line is a two-number tip, i % 70 + 1 and (i + 7) % 70 + 1 in two digits; i = 0
        // gives 01,08.
        for (int i = 0; i < tips; ++i)
            lines << u"%1,%2"_s.arg(i % 70 + 1, 2, 10, QLatin1Char('0'))
                         .arg((i + 7) % 70 + 1, 2, 10, QLatin1Char('0'));
        for (const int at : blankLines)
            lines.insert(at, QString());
        // A tip book with other contents, which loading must replace.
        session().tipBook().setTipsAndHits({u"01,02,03"_s, u"04,05,06"_s}, {u"1"_s, u"0"_s});
        session().drawDatePicker().setDate(day(4, 1, 2023));

        QVERIFY(loadTips(session(), writeTipFile(lines)).ok());
        QCOMPARE(session().preferences().options().totalTips(), totalTips);
        QCOMPARE(session().tipBook().tips().size(), checkedTips);
        QCOMPARE(session().tipBook().hits().size(), checkedTips);
        // The draw was searched by the draw date: the tips were checked against it.
        QCOMPARE(oleToDate(session().state().currentDraw.date), QDate(2023, 1, 4));
    }

    /// A tip file larger than the reader takes: what was read is loaded, and the user is told that
    /// the rest was cut (it used to go silently).
    void loadingCutsAHugeFile()
    {
        useRealDraws();
        const QString path = m_fixture->folder.file(u"huge.hlt"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Lines of tips ("01,01,...") of 64 KiB each.
        const QByteArray line = QByteArray("01,").repeated(21844) + "01\r\n";
        // 21844 times "01," plus "01\r\n" is 65532 + 4 = 65536 bytes per line; 1040 lines make 65
        // MiB, more than the 64 MiB the reader takes, and the message says it stopped at 1024
        // lines.
        QCOMPARE(line.size(), 64 * 1024);
        for (int i = 0; i < 1024 + 16; ++i)
            QCOMPARE(file.write(line), line.size());
        file.close();
        // Cleared so the single message checked below is the one about the cut.
        m_fixture->ui.messages.clear();
        QVERIFY(loadTips(session(), path).ok());
        // TotalTips is capped at 120 even though far more lines were read.
        QCOMPARE(session().preferences().options().totalTips(), 120);
        QCOMPARE(m_fixture->ui.messages.size(), 1);
        QVERIFY2(m_fixture->ui.messages.first().contains(
                     u"larger than 64 MiB: only its first 1024 lines were read"_s),
                 qPrintable(m_fixture->ui.messages.first()));
    }

    void loadingFailsOrCancels()
    {
        useRealDraws();
        session().tipBook().setTipsAndHits({u"01,02,03"_s}, {});
        // A missing file is an error and changes neither the tips nor the hits.
        const Outcome missing = loadTips(session(), m_fixture->folder.file(u"none.hlt"_s));
        QVERIFY(!missing.ok());
        QCOMPARE(missing.failure().kind, Failure::Kind::Error);
        QCOMPARE(session().tipBook().tips(), QStringList{u"01,02,03"_s});
        QVERIFY(session().tipBook().hits().isEmpty());
        // Cancelled: nothing loaded, but the draw is positioned and the tips checked.
        QVERIFY(loadTips(session(), QString()).ok());
        QCOMPARE(session().tipBook().tips(), QStringList{u"01,02,03"_s});
        QCOMPARE(session().tipBook().hits().size(), 1);
    }

    /// A file of other things is no tip file: it is refused with its name and its first line that
    /// holds no tip, and the tips stay (a binary file used to load as 27 "tips"). The forms the match
    /// check reads leniently still load.
    void loadingRefusesWhatIsNoTipFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("badLine"); // 0: the file loads
        QFile draws(realOntarioFile());
        QVERIFY(draws.open(QIODevice::ReadOnly));
        // Each row gives the raw bytes and the first line expected to hold no tip, or 0 for a file
        // that loads.
        QTest::newRow("a draw file") << draws.readAll() << 1;
        QTest::newRow("a program") << QByteArray::fromHex("7f454c4602010100000000000000000003003e00") << 1;
        QTest::newRow("a picture") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << 1;
        QTest::newRow("a letter on line 3") << QByteArray("01,02\r\n03,04\r\n05,x6\r\n07\r\n") << 3;
        QTest::newRow("71") << QByteArray("01,02\r\n70,71\r\n") << 2;
        QTest::newRow("0") << QByteArray("0,1\r\n") << 1;
        QTest::newRow("a sign") << QByteArray("01,02\r\n-5,06\r\n") << 2;
        // The length 14 is passed so the NUL inside the literal is kept instead of ending the
        // string.
        QTest::newRow("a NUL byte") << QByteArray("01,02\r\n03,\0\r\n", 14) << 2;
        // Blanks, empty places between commas and a blank line are all accepted; the four lines
        // give TotalTips 4.
        QTest::newRow("blanks, empty places, blank lines")
            << QByteArray("4 , 7,9\r\n\r\n,,3,\r\n\t70 ,001\r\n") << 0;
    }
    void loadingRefusesWhatIsNoTipFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, badLine);
        useRealDraws();
        const QString path = m_fixture->folder.file(u"tips.hlt"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        session().tipBook().setTipsAndHits({u"01,02,03"_s, u"04,05,06"_s}, {});
        // TotalTips is 2 beforehand, so a refused file can be seen to leave it unchanged.
        session().preferences().options().setValue(TipOption::TotalTips, 2);

        const Outcome outcome = loadTips(session(), path);
        if (badLine == 0) {
            QVERIFY(outcome.ok());
            QCOMPARE(session().preferences().options().totalTips(), 4);
            return;
        }
        QVERIFY(!outcome.ok());
        QCOMPARE(outcome.failure().kind, Failure::Kind::Error);
        const QString text = outcome.failure().text;
        // The failure names the file with native separators and the first bad line.
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)) &&
                     text.contains(u"line %1 holds no tip"_s.arg(badLine)),
                 qPrintable(text));
        QCOMPARE(session().tipBook().tips(), (QStringList{u"01,02,03"_s, u"04,05,06"_s}));
        QCOMPARE(session().preferences().options().totalTips(), 2);
    }

    void saveThenLoadKeepsTheLines()
    {
        useRealDraws();
        const QStringList tips{u"03,15,22"_s, u"05,07"_s};
        session().tipBook().setTipsAndHits(tips, {});
        const QString path = m_fixture->folder.file(u"20230105.hlt"_s);
        // Saving and then loading into an emptied tip book must give the same two lines back.
        QVERIFY(saveTips(session(), path).ok());
        session().tipBook().setTipsAndHits({}, {});
        QVERIFY(loadTips(session(), path).ok());
        QCOMPARE(session().tipBook().tips(), tips);
        // A path in a folder that does not exist makes saving fail.
        QVERIFY(!saveTips(session(), m_fixture->folder.file(u"no/such/folder/x.hlt"_s)).ok());
    }

    void proposedName()
    {
        session().drawDatePicker().setDate(day(4, 3, 2016));
        // A draw date of 4 March 2016 gives 20160305.hlt, the following day in year-month-day
        // form.
        QCOMPARE(proposedTipFileName(session()), u"20160305.hlt"_s);
    }

    void printoutGoesToTheProgramFolder()
    {
        // A fixed clock makes the printout's date known; reset comes before the checks because a
        // failing QVERIFY returns early and would leave the clock fixed for later tests.
        Clock::setFixed(QDateTime(QDate(2023, 3, 29), QTime(12, 0)));
        session().tipBook().setTipsAndHits({u"03,15,22"_s}, {});
        session().preferences().options().setValue(TipOption::TotalTips, 1);
        const auto path = printTips(session());
        Clock::reset();
        QVERIFY(path.ok());
        // The printout goes into the fixture's folder under the name Tipp.txt.
        QCOMPARE(*path, m_fixture->folder.path() + u"Tipp.txt"_s);
        const auto read = TextFile::readLines(*path);
        QVERIFY(read);
        const QStringList &lines = read->lines;
        // Five lines: a header ending in the fixed date, with the tip, its number and its text at
        // index 3.
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.first().startsWith(u"Lucenta Tip from "_s));
        QVERIFY(lines.first().endsWith(u" 29.03.23"_s));
        QCOMPARE(lines.at(3), u" 1. Tip:  03,15,22"_s);
    }

    void evaluationUsesTheSession()
    {
        // The message groups the hits by count, one 7 and two 0 results, with an amount per line
        // that depends on the stake choice; the tip texts play no part.
        session().tipBook().setTipsAndHits({u"a"_s, u"b"_s, u"c"_s}, {u"7"_s, u"0"_s, u"0"_s});
        session().preferences().options().setValue(TipOption::NumbersPerTip, 10);
        session().preferences().setStakeChoice(0);
        QCOMPARE(evaluationMessage(session()),
                 u"you have \n1 x  7er \t25\n2 x  0er \t4\n\nwithout guarantee"_s);
        // Stake choice -1 gives 0 for each amount, and evaluate shows the message through the user
        // interface.
        session().preferences().setStakeChoice(-1);
        evaluate(session());
        QCOMPARE(ui().messages.last(), u"you have \n1 x  7er \t0\n2 x  0er \t0\n\nwithout guarantee"_s);
        session().draws().setLotteryChoice(0);
        session().preferences().options().setValue(TipOption::NumbersPerTip, 4);
        session().preferences().setStakeChoice(1);
        // Lottery 0, NumbersPerTip 4 and stake 1: the hits 4, 3, 3 and 1 give lines for the 4 and
        // 3 results only.
        session().tipBook().setHits({u"4"_s, u"3"_s, u"3"_s, u"1"_s});
        QCOMPARE(evaluationMessage(session()),
                 u"you have \n1 x  4er \t150\n2 x  3er \t12\n\nwithout guarantee"_s);
    }

    void thresholdInputBox_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("ok");
        QTest::newRow("typed") << std::optional<QString>(u"3"_s) << 3 << true;
        // No answer, as on cancel, returns the preset, which equals NumbersPerTip.
        QTest::newRow("cancel gives the preset") << std::optional<QString>() << 6 << true;
        QTest::newRow("leading blank") << std::optional<QString>(u" 4"_s) << 4 << true;
        // Text that is not a whole integer, or empty text, is an error.
        QTest::newRow("no integer") << std::optional<QString>(u"4x"_s) << 0 << false;
        QTest::newRow("empty") << std::optional<QString>(QString()) << 0 << false;
    }
    void thresholdInputBox()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(int, threshold);
        QFETCH(bool, ok);
        session().preferences().options().setValue(TipOption::NumbersPerTip, 6);
        // The recording interface hands out this queued answer when asked.
        ui().answers.push_back(answer);
        const auto result = TipHistory::askThreshold(session());
        // The question carries NumbersPerTip, 6, as its preset.
        QCOMPARE(ui().questions, QStringList{u"Stop at conformity of x numbers|x numbers|6"_s});
        QCOMPARE(result.ok(), ok);
        if (ok)
            QCOMPARE(*result, threshold);
        else
            QCOMPARE(result.failure().kind, Failure::Kind::Error);
    }

    void searchThresholds_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("everyDraw");
        QTest::newRow("0: every draw of the window") << 0 << true;
        // NumbersPerTip 3 caps the matches at 3, so threshold 4 shows no draw.
        QTest::newRow("above NumbersPerTip: none") << 4 << false;
    }
    void searchThresholds()
    {
        QFETCH(int, threshold);
        QFETCH(bool, everyDraw);
        useRealDraws();
        session().preferences().options().setValue(TipOption::NumbersPerTip, 3);
        session().tipBook().setTipsAndHits({u"01,02,03,04,05"_s, u"10,20,30"_s}, {});
        session().evaluationStartPicker().setDate(day(1, 2, 2023));
        session().drawDatePicker().setDate(day(10, 2, 2023));
        QStringList shown;
        // The callback gets each hit draw; it records the session's draw caption at that moment,
        // to show the caption already describes that draw.
        const auto result = TipHistory::search(session(), threshold, [&](const DrawRecord &record) {
            shown << Formats::date(record.date) + u' ' + session().texts().drawCaption();
        });
        QVERIFY(result.ok());

        QStringList window;
        DrawRecord last;
        // The expected window is every record dated 1 to 10 February inclusive, with the caption
        // the session should show for each.
        for (const DrawRecord &record : realDraws()) {
            if (record.date >= day(1, 2, 2023) && record.date <= day(10, 2, 2023)) {
                window << Formats::date(record.date) + u' ' + DrawCaption::caption(record, 2, false);
                last = record;
            }
        }
        QVERIFY(window.size() >= 10);
        QCOMPARE(result->draws, window.size());
        QCOMPARE(shown, everyDraw ? window : QStringList{});
        // Every draw was checked; the search ends on the last draw of the window.
        QCOMPARE(session().state().currentDraw.date, last.date);
        QCOMPARE(session().texts().drawCaption(), DrawCaption::caption(last, 2, false));
        QCOMPARE(session().texts().crossSumText(), u"Cross-sum: "_s + QString::number(last.crossSum()));
        // One hit count per tip.
        QCOMPARE(session().tipBook().hits().size(), 2);
        // The search writes the pickers' dates into the window state.
        QCOMPARE(session().state().windowStart, day(1, 2, 2023));
        QCOMPARE(session().state().windowEnd, day(10, 2, 2023));
        // The chart holds the ten bars of the best results.
        QCOMPARE(session().chart().barSeries.bars.size(), size_t(10));
    }

    void searchStops_data()
    {
        QTest::addColumn<bool>("bySession");
        QTest::newRow("the control's stop") << false;
        QTest::newRow("the session's stop request") << true;
    }
    /// A stop asked after four draws ends the search there: the hits shown are those among the first
    /// four draws of the window, the fourth is the CurrentDraw, and no draw after it is checked.
    void searchStops()
    {
        QFETCH(bool, bySession);
        useRealDraws();
        session().tipBook().setTipsAndHits({u"01,02,03,04,05"_s}, {});
        session().evaluationStartPicker().setDate(day(1, 2, 2023));
        session().drawDatePicker().setDate(day(10, 2, 2023));
        std::vector<DrawRecord> window;
        for (const DrawRecord &record : realDraws()) {
            if (record.date >= day(1, 2, 2023) && record.date <= day(10, 2, 2023))
                window.push_back(record);
        }
        QVERIFY(window.size() >= 10);

        constexpr int stopAfter = 4;
        int asked = 0;
        int askedAfterStop = 0;
        bool stopped = false;
        bool searching = true;
        RunControl control;
        // Polled before each draw: it records whether the session reports Searching on every poll.
        // On its fifth call it ends the search either by answering true or by asking the session
        // to stop and answering false, so both routes must stop after four draws.
        control.stopRequested = [&] {
            searching = searching && session().run() == Session::Run::Searching;
            if (stopped)
                ++askedAfterStop;
            if (asked++ == stopAfter) {
                stopped = true;
                if (bySession) {
                    session().requestStop();
                    return false;
                }
            }
            return stopped;
        };
        QStringList shown;
        const auto result = TipHistory::search(
            session(), 0, [&](const DrawRecord &record) { shown << Formats::date(record.date); },
            TipHistory::HitDisplay::EveryHit, control);
        QVERIFY(result.ok());
        QVERIFY(searching);
        QVERIFY(result->stopped);
        QCOMPARE(askedAfterStop, 0);
        QCOMPARE(result->draws, stopAfter);
        QStringList expected;
        for (int i = 0; i < stopAfter; ++i)
            expected << Formats::date(window[size_t(i)].date);
        QCOMPARE(shown, expected);
        QCOMPARE(session().texts().drawCaption(), DrawCaption::caption(window[stopAfter - 1], 2, false));
        // After the stop the session is idle again and its stop request is cleared.
        QCOMPARE(session().run(), Session::Run::Idle);
        QVERIFY(!session().stopRequested());
    }

    void searchWindowRule()
    {
        const auto records = syntheticHistory(Lottery::Ontario, 1000, 3, QDate(2020, 1, 1));
        // A synthetic history written as the session's draw file; the draw date is 20 days before
        // its end.
        writeDraws(m_fixture->folder.file(u"Orvanto.dat"_s), records);
        const OleDate end = records.back().date - 20;
        session().drawDatePicker().setDate(end);
        // The evaluation start lies after the draw date; the search moves it back to 365 days
        // before the draw date and uses that date as the window start.
        session().evaluationStartPicker().setDate(end + 5);
        session().tipBook().setTipsAndHits({u"01,02"_s}, {});
        int hits = 0;
        OleDate first = 0;
        // Threshold 0 makes every draw a hit, so the first callback date is the window's first
        // draw.
        const auto result = TipHistory::search(session(), 0, [&](const DrawRecord &record) {
            if (hits++ == 0)
                first = record.date;
        });
        QVERIFY(result.ok());
        QCOMPARE(session().evaluationStartPicker().date(), end - 365);
        QCOMPARE(session().state().windowStart, end - 365);
        QCOMPARE(first, end - 365);
        // 366 days of a Midday and an evening draw.
        QCOMPARE(hits, 2 * 366);
        QCOMPARE(session().state().currentDraw.date, end);
    }

    void searchWithoutDrawFileFails()
    {
        session().tipBook().setTipsAndHits({u"01,02"_s}, {});
        // useRealDraws is not called here, so the fixture has no draw file and the search fails.
        const auto result = TipHistory::search(session(), 0, {});
        QVERIFY(!result.ok());
    }

    void distributionShowsTheChart()
    {
        QList<WindowTexts::Page> pages;
        // Collects each page the texts object requests.
        connect(&session().texts(), &WindowTexts::pageRequested, this,
                [&](WindowTexts::Page page) { pages << page; });
        // The blank second line ends the count, so 22 is counted once, from the first tip only.
        session().tipBook().setTipsAndHits({u"03,15,22"_s, QString(), u"22"_s}, {});
        TipHistory::showDistribution(session());
        QCOMPARE(pages, QList<WindowTexts::Page>{WindowTexts::Page::Chart});
        const ChartModel &chart = session().chart();
        QCOMPARE(chart.categoryAxis.title, u"Number distribution of the tips"_s);
        QCOMPARE(chart.barSeries.bars[21].y, 1.0);
    }
};

// Runs the tests without a GUI application; the moc include provides the meta-object code for the
// class in this file.
QTEST_GUILESS_MAIN(TestTipOperations)
#include "tst_tip_operations.moc"
