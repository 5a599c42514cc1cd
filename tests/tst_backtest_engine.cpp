/*
 * Checks the backtest engine against small draw histories whose overlaps are known by hand, so
 * every expected sum, score and end position can be traced draw by draw. The helpers build the
 * histories, a navigation state on a chosen record and a map that keeps only the non-zero hit
 * sums. Most tests hand a HistoryWalk over such a history to runRecurrenceTest and compare its
 * steps, sums, scores and end position. The rest check the walk's step rules, the tip list check,
 * the report lines and file bytes, and the chance yardstick (hypergeometric probabilities,
 * winnings and comparison text) against exhaustive counts.
 */
#include "DrawFixtures.h"
#include "backtest/AnalysisReport.h"
#include "backtest/ChanceYardstick.h"
#include "backtest/HistoryWalk.h"
#include "backtest/RecurrenceTest.h"
#include "backtest/TipListCheck.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <numeric>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
/// A draw of the 20 numbers given.
DrawRecord drawOf(QDate date, std::vector<int> numbers, bool midday = false)
{
    DrawRecord record;
    record.date = toOleDate(date);
    record.midday = midday ? 1 : 0;
    // The loop fills every slot of record.numbers; at() throws std::out_of_range if the vector is
    // shorter, and every caller here passes exactly 20 numbers.
    for (size_t i = 0; i < record.numbers.size(); ++i)
        record.numbers[i] = static_cast<quint8>(numbers.at(i));
    return record;
}

// Both ends are included, so span(11, 30) yields the 20 numbers 11..30.
std::vector<int> span(int from, int to)
{
    std::vector<int> numbers(static_cast<size_t>(to - from + 1));
    std::iota(numbers.begin(), numbers.end(), from);
    return numbers;
}

/// Five daily draws A..E whose overlaps are known: A∩B 10, B∩C 10, B∩D 5, C∩D 15, D∩E 5, A∩E 5,
/// every other pair 0.
DrawScan overlapHistory()
{
    // E is 1..5 followed by 41..55: 20 numbers that share 1..5 with A and 41..45 with D, and
    // nothing with B or C.
    std::vector<int> e = span(1, 5);
    const std::vector<int> tail = span(41, 55);
    e.insert(e.end(), tail.begin(), tail.end());
    DrawScan scan;
    scan.records = {drawOf(QDate(2021, 3, 1), span(1, 20)), drawOf(QDate(2021, 3, 2), span(11, 30)),
                    drawOf(QDate(2021, 3, 3), span(21, 40)), drawOf(QDate(2021, 3, 4), span(26, 45)),
                    drawOf(QDate(2021, 3, 5), e)};
    return scan;
}

/// Five daily draws of the same 20 numbers: every comparison finds all 20.
DrawScan sameNumbersHistory()
{
    DrawScan scan;
    for (int day = 1; day <= 5; ++day)
        scan.records.push_back(drawOf(QDate(2021, 3, day), span(1, 20)));
    return scan;
}

/// Evening 01.06, Midday and evening 02.06, evening 03.06.
DrawScan middayHistory()
{
    DrawScan scan;
    // Records 1 and 2 share a date, and each record shares 15 numbers with the next: 1..20 against
    // 6..25, 6..25 against 11..30, 11..30 against 16..35.
    scan.records = {drawOf(QDate(2021, 6, 1), span(1, 20)), drawOf(QDate(2021, 6, 2), span(6, 25), true),
                    drawOf(QDate(2021, 6, 2), span(11, 30)), drawOf(QDate(2021, 6, 3), span(16, 35))};
    return scan;
}

/// Navigation standing on record `position`, as the draw search leaves it.
NavigationState standingOn(const DrawScan &scan, qsizetype position)
{
    // The counter is the record's index, and the current date and numbers come from that record;
    // the evaluation start is put on 29.04.1996, before every fixture date.
    NavigationState state;
    const DrawRecord &record = scan.records.at(static_cast<size_t>(position));
    state.drawCounter = static_cast<qint32>(position);
    state.currentDate = record.date;
    std::copy(record.numbers.begin(), record.numbers.end(), state.currentNumbers.begin());
    state.drawDate = DatePicker(record.date, toOleDate(QDate(1996, 4, 29)));
    state.evaluationStart = DatePicker(toOleDate(QDate(1996, 4, 29)), toOleDate(QDate(1996, 4, 29)));
    return state;
}

// Lies after every fixture date; noPassOnToday passes it as the start date to get a run with no
// pass at all.
const OleDate kToday = toOleDate(QDate(2024, 1, 10));

using Sums = QMap<int, int>; ///< the non-zero sums by hit count

// Leaves out the zero counts so that rows can compare against short literal maps: sums[5] = 1 and
// sums[20] = 1 become {{5, 1}, {20, 1}}.
Sums nonZero(const HitSums &sums)
{
    Sums map;
    for (size_t k = 0; k < sums.size(); ++k) {
        if (sums[k] != 0)
            map.insert(static_cast<int>(k), sums[k]);
    }
    return map;
}
} // namespace

class TestBacktestEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recurrence_data();
    void recurrence();
    void scoresWithTies();
    void noPassOnToday();
    void stepIntoPartialRecordFails();
    void cancelMidRun();
    void walkMatchesStepRules();
    void tipListCheckDropsBlankLinesLikeTheFullCheck();
    void reportLines();
    void reportFileBytes();
    void hypergeometricAgainstExhaustiveCount_data();
    void hypergeometricAgainstExhaustiveCount();
    void hypergeometricSmallPopulation();
    void winningsAgainstChance();
    void comparisonText();
};

void TestBacktestEngine::recurrence_data()
{
    // history picks the fixture, and start is the index of the record the walk stands on. Rows of
    // kinds without scores expect 1000 and 0 as smallest and largest, the same values
    // noPassOnToday reports when no pass ran.
    QTest::addColumn<int>("history"); // 0 overlap, 1 Midday
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("steps");
    QTest::addColumn<Sums>("sums");
    QTest::addColumn<int>("endPosition");
    QTest::addColumn<int>("lastHits");
    QTest::addColumn<int>("smallest");
    QTest::addColumn<int>("largest");

    const int next = static_cast<int>(RecurrenceKind::NextDraw);
    const int second = static_cast<int>(RecurrenceKind::SecondNext);
    const int third = static_cast<int>(RecurrenceKind::ThirdNext);
    const int nextThree = static_cast<int>(RecurrenceKind::NextThree);
    const int lastThree = static_cast<int>(RecurrenceKind::LastThree);

    // The last draw (E) is compared with itself once the step at the end stays on it.
    QTest::newRow("next, third-to-last")
        << 0 << next << 2 << 3 << Sums{{15, 1}, {5, 1}, {20, 1}} << 4 << 20 << 1000 << 0;
    // D with E gives 5, then E with itself gives 20.
    QTest::newRow("next, next-to-last")
        << 0 << next << 3 << 2 << Sums{{5, 1}, {20, 1}} << 4 << 20 << 1000 << 0;
    QTest::newRow("next, last") << 0 << next << 4 << 1 << Sums{{20, 1}} << 4 << 20 << 1000 << 0;
    // C with E, back to D; then D with E (the second step stays on E) and back to D again.
    QTest::newRow("second next, third-to-last")
        << 0 << second << 2 << 2 << Sums{{0, 1}, {5, 1}} << 3 << 20 << 1000 << 0;
    // A with D, B with E and then E again all share nothing, so all three steps add to the 0
    // count.
    QTest::newRow("third next, first") << 0 << third << 0 << 3 << Sums{{0, 3}} << 2 << 20 << 1000 << 0;
    QTest::newRow("third next, third-to-last")
        << 0 << third << 2 << 1 << Sums{{0, 1}} << 2 << 20 << 1000 << 0;
    // D, E and E again; the pass ends back on C, its own date.
    QTest::newRow("next three, third-to-last")
        << 0 << nextThree << 2 << 1 << Sums{{15, 1}, {0, 2}} << 2 << 20 << 15 << 15;
    // One pass from E: E with D 5, with C 0, with B 0, so the score is 5.
    QTest::newRow("last three, last")
        << 0 << lastThree << 4 << 1 << Sums{{5, 1}, {0, 2}} << 4 << 20 << 5 << 5;
    // From D: D with C 15, B 5 and A 0 scores 20; then E with D 5, C 0 and B 0 scores 5. So
    // smallest is 5, largest is 20, and the sums are 15 once, 5 twice and 0 three times.
    QTest::newRow("last three, next-to-last")
        << 0 << lastThree << 3 << 2 << Sums{{15, 1}, {5, 2}, {0, 3}} << 4 << 20 << 5 << 20;
    // The Midday draw and the evening draw of 02.06 share a date: the walk goes on through both to
    // the end of the file, where the last pass compares the last draw with itself.
    QTest::newRow("next, through the Midday draw")
        << 1 << next << 0 << 4 << Sums{{15, 3}, {20, 1}} << 3 << 20 << 1000 << 0;
    // Record 1 with 2 gives 15, 2 with 3 gives 15, and 3 with itself gives 20.
    QTest::newRow("next, on the Midday draw")
        << 1 << next << 1 << 3 << Sums{{15, 2}, {20, 1}} << 3 << 20 << 1000 << 0;
}

void TestBacktestEngine::recurrence()
{
    QFETCH(int, history);
    QFETCH(int, kind);
    QFETCH(int, start);
    QFETCH(int, steps);
    QFETCH(Sums, sums);
    QFETCH(int, endPosition);
    QFETCH(int, lastHits);
    QFETCH(int, smallest);
    QFETCH(int, largest);

    // The third input field is set only for the Midday history.
    const DrawScan scan = history == 0 ? overlapHistory() : middayHistory();
    const auto recurrenceKind = static_cast<RecurrenceKind>(kind);
    const OleDate startDate = scan.records[static_cast<size_t>(start)].date;
    const RecurrenceResult result = runRecurrenceTest(
        recurrenceKind, HistoryWalk(&scan, standingOn(scan, start)), {startDate, kToday, history == 1});

    QVERIFY(!result.error);
    QVERIFY(!result.cancelled);
    QCOMPARE(result.steps, steps);
    QCOMPARE(nonZero(result.sums), sums);
    // Scored kinds compare each pass with three draws, so the pair count is three per step. For
    // last three from D that is 2 × 3 = 6, which matches 1 + 2 + 3 in the sums.
    const int perPass = hasScores(recurrenceKind) ? 3 : 1;
    QCOMPARE(Chance::pairs(result.sums), qint64(steps) * perPass);
    QCOMPARE(result.navigation.drawCounter, endPosition);
    const DrawRecord &end = scan.records[static_cast<size_t>(endPosition)];
    QCOMPARE(result.navigation.drawDate.date(), end.date);
    QCOMPARE(result.navigation.currentDate, end.date);
    QCOMPARE(result.lastHits, lastHits);
    // The histogram of the last tip tested holds its single comparison, at lastHits.
    QCOMPARE(result.lastHistogram[static_cast<size_t>(lastHits)], 1u);
    QCOMPARE(result.smallest, smallest);
    QCOMPARE(result.largest, largest);
    // Kinds without scores must leave both dates at zero.
    if (!hasScores(recurrenceKind)) {
        QCOMPARE(result.smallestDate, 0.0);
        QCOMPARE(result.largestDate, 0.0);
    }
    // The tip list holds the draw tip of the last draw tested: 20 numbers of two digits.
    QVERIFY(QRegularExpression(u"^\\d\\d(,\\d\\d){19}$"_s).match(result.lastTip).hasMatch());
}

void TestBacktestEngine::scoresWithTies()
{
    // Every pass scores 60; the first pass keeps its date as both the smallest and the largest.
    const DrawScan scan = sameNumbersHistory();
    const RecurrenceResult result = runRecurrenceTest(
        RecurrenceKind::NextThree, HistoryWalk(&scan, standingOn(scan, 0)), {scan.records[0].date, kToday});
    QCOMPARE(result.steps, 3);
    QCOMPARE(result.smallest, 60);
    QCOMPARE(result.largest, 60);
    // The tie keeps the first pass's date, and that date is record 1's, not that of record 0 where
    // the walk started.
    QCOMPARE(result.smallestDate, scan.records[1].date);
    QCOMPARE(result.largestDate, scan.records[1].date);
    // Three steps of three comparisons, each with all 20 numbers: 9 at index 20.
    QCOMPARE(result.sums[20], 9);

    // Scores 20 then 5 over the overlap history, the last-three test: the dates follow the values.
    const DrawScan overlap = overlapHistory();
    // Both dates come out as E's. This holds even though the score 20 (15 + 5 + 0) came from the
    // pass standing on D.
    const RecurrenceResult falling =
        runRecurrenceTest(RecurrenceKind::LastThree, HistoryWalk(&overlap, standingOn(overlap, 3)),
                          {overlap.records[3].date, kToday});
    QCOMPARE(falling.largest, 20);
    QCOMPARE(falling.largestDate, overlap.records[4].date);
    QCOMPARE(falling.smallest, 5);
    QCOMPARE(falling.smallestDate, overlap.records[4].date);
}

void TestBacktestEngine::noPassOnToday()
{
    const DrawScan scan = overlapHistory();
    for (const RecurrenceKind kind :
         {RecurrenceKind::NextDraw, RecurrenceKind::NextThree, RecurrenceKind::LastThree}) {
        const RecurrenceResult result =
            runRecurrenceTest(kind, HistoryWalk(&scan, standingOn(scan, 4)), {kToday, kToday});
        // A start on today runs no step, for scored and unscored kinds alike.
        QCOMPARE(result.steps, 0);
        QCOMPARE(nonZero(result.sums), Sums{});
        QVERIFY(result.lastTip.isEmpty());
        const QStringList lines = AnalysisReport::recurrenceLines(kind, result);
        if (hasScores(kind)) {
            // With no pass, smallest keeps 1000 and largest keeps 0. Their zero dates print as
            // 30.12.1899, day zero of OLE dates.
            QCOMPARE(lines.at(lines.size() - 2), u"at the 30.12.1899 from it 1000 matches"_s);
            QCOMPARE(lines.last(), u"at the 30.12.1899 from it 0 matches"_s);
            QCOMPARE(lines.at(lines.size() - 3), u"at 0 draws"_s);
        } else {
            QCOMPARE(lines.last(), u"at 0 draw"_s);
        }
    }
}

void TestBacktestEngine::stepIntoPartialRecordFails()
{
    DrawScan scan = overlapHistory();
    // The flag marks a partial record behind E, and the path gives the error a file to name.
    scan.partialTail = true;
    scan.path = u"/x/KenoAl.dat"_s;
    const RecurrenceResult result = runRecurrenceTest(
        RecurrenceKind::NextDraw, HistoryWalk(&scan, standingOn(scan, 3)), {scan.records[3].date, kToday});
    // D with E is added; the next step would read the partial record behind E.
    QVERIFY(result.error.has_value());
    QCOMPARE(result.error->kind, DrawFileError::Kind::Read);
    QCOMPARE(result.steps, 1);

    // A walk with no scan fails before it takes any step.
    const RecurrenceResult unreadable = runRecurrenceTest(
        RecurrenceKind::NextDraw, HistoryWalk(nullptr, standingOn(scan, 3)), {scan.records[3].date, kToday});
    QVERIFY(unreadable.error.has_value());
    QCOMPARE(unreadable.steps, 0);
}

void TestBacktestEngine::cancelMidRun()
{
    DrawScan scan;
    // Fifty daily draws, each 20 consecutive numbers starting at 1 + day % 30.
    for (int day = 0; day < 50; ++day)
        scan.records.push_back(drawOf(QDate(2021, 1, 1).addDays(day), span(1 + day % 30, 20 + day % 30)));
    int reports = 0;
    qint64 lastTotal = 0;
    RunControl control;
    // Progress is called once per step, with done equal to the number of steps so far. The stop
    // request turns true after five calls, so the run ends after five steps with the walk on
    // record 5. The total reported is 50, the size of the history.
    control.stopRequested = [&] { return reports >= 5; };
    control.progress = [&](qint64 done, qint64 total) {
        ++reports;
        QCOMPARE(done, qint64(reports));
        lastTotal = total;
    };
    const RecurrenceResult result =
        runRecurrenceTest(RecurrenceKind::NextDraw, HistoryWalk(&scan, standingOn(scan, 0)),
                          {scan.records[0].date, kToday}, control);
    QVERIFY(result.cancelled);
    QCOMPARE(result.steps, 5);
    QCOMPARE(lastTotal, qint64(50));
    QCOMPARE(result.navigation.drawCounter, 5);
}

void TestBacktestEngine::walkMatchesStepRules()
{
    const DrawScan scan = overlapHistory();
    NavigationState start = standingOn(scan, 0);
    // An evaluation start after the draw date moves to 365 days before it on a step forward.
    start.evaluationStart.setDate(scan.records[3].date);
    HistoryWalk walk(&scan, start);
    QVERIFY(walk.stepForward());
    // The evaluation start and the window start both move to record 0's date minus 365 days.
    QCOMPARE(walk.state().evaluationStart.date(), scan.records[0].date - 365);
    QCOMPARE(walk.state().windowStart, scan.records[0].date - 365);
    // Both steps back report success and end on record 0, whose own date becomes the window start.
    QVERIFY(walk.stepBack());
    QVERIFY(walk.stepBack());
    QCOMPARE(walk.state().drawCounter, 0);
    QCOMPARE(walk.state().windowStart, scan.records[0].date);
    // Six steps forward over five records all report success. The counter stops at 4, and the last
    // record taken is 4.
    for (int i = 0; i < 6; ++i)
        QVERIFY(walk.stepForward());
    QCOMPARE(walk.state().drawCounter, 4);
    QCOMPARE(walk.pickerDate(), scan.records[4].date);
    QCOMPARE(*walk.state().lastTaken, qsizetype(4));

    // An empty history takes nothing: the draw on screen and the picker stay.
    const DrawScan empty;
    // The walk stands on record 2 of another history, but this scan has no records.
    HistoryWalk emptyWalk(&empty, standingOn(scan, 2));
    QVERIFY(emptyWalk.stepForward());
    QCOMPARE(emptyWalk.state().drawCounter, 0);
    QCOMPARE(emptyWalk.pickerDate(), scan.records[2].date);
    QVERIFY(!emptyWalk.state().lastTaken);
}

void TestBacktestEngine::tipListCheckDropsBlankLinesLikeTheFullCheck()
{
    const DrawNumbers draw(
        DrawnNumbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    // The five lines are a tip of three numbers, a space, a tab, a tip of 04 and 50, and an empty
    // line.
    TipListCheck check({u"01,02,03"_s, u" "_s, u"\t"_s, u"04,50"_s, u""_s});
    CheckTally first = check.check(draw, 10);
    // The first of two blank lines goes, the second stays as a tip with no hits; so does the last.
    QCOMPARE(first.hitList, QStringList({u"3"_s, u"0"_s, u"1"_s}));
    QCOMPARE(check.tips().size(), 3);
    QCOMPARE(first.histogram[0], 1u);
    QCOMPARE(first.best, 3);
    QCOMPARE(first.loudHits, 1);
    // Checking the same list again lists only two tips, so the tip with no hits is gone by then.
    const CheckTally second = check.check(draw, 10);
    QCOMPARE(second.hitList, QStringList({u"3"_s, u"1"_s}));
    QCOMPARE(check.histogram(draw, 2)[2], 1u);
}

void TestBacktestEngine::reportLines()
{
    HitSums sums{};
    sums[3] = 12;
    sums[5] = 7;
    sums[6] = 99; // beyond NumbersPerTip 5: not in the once report
    // The once report has a title, one row per hit count from 0 to NumbersPerTip (5), a blank line
    // and a footer, which makes 9 lines. sums[6] has no row.
    const QStringList once = AnalysisReport::onceLines(sums, 5, 4);
    QCOMPARE(once.size(), 1 + 6 + 2);
    QCOMPARE(once.first(), u"Current setting brought: "_s);
    QCOMPARE(once.at(1 + 3), u"3x \t => 12"_s);
    QCOMPARE(once.at(1 + 5), u"5x \t => 7"_s);
    QCOMPARE(once.at(7), u" "_s);
    QCOMPARE(once.last(), u"by 4 draw"_s);

    // The each report always lists the hit counts 0 to 20, so it has 23 lines whatever the tip
    // size.
    const QStringList each = AnalysisReport::eachLines(sums, 365);
    QCOMPARE(each.size(), 1 + 21 + 1);
    QCOMPARE(each.first(), u"Current setting brought"_s);
    QCOMPARE(each.at(1), u"00x         => \t0"_s);
    QCOMPARE(each.at(1 + 6), u"06x         => \t99"_s);
    QCOMPARE(each.at(21), u"20x         => \t0"_s);
    QCOMPARE(each.last(), u"at 365 draws"_s);

    RecurrenceResult result;
    result.sums = sums;
    result.steps = 2;
    result.smallest = 9;
    result.smallestDate = toOleDate(QDate(2021, 3, 4));
    result.largest = 31;
    result.largestDate = toOleDate(QDate(2021, 3, 5));
    // Scored kinds add two date lines after the draws line. Only LastThree is shown here, and the
    // unscored kinds end on the draws line.
    const QStringList scored = AnalysisReport::recurrenceLines(RecurrenceKind::LastThree, result);
    QCOMPARE(scored.size(), 1 + 21 + 3);
    QCOMPARE(scored.at(22), u"at 2 draws"_s);
    QCOMPARE(scored.at(23), u"at the 04.03.2021 from it 9 matches"_s);
    QCOMPARE(scored.at(24), u"at the 05.03.2021 from it 31 matches"_s);
    QCOMPARE(AnalysisReport::recurrenceLines(RecurrenceKind::SecondNext, result).last(), u"at 2 draws"_s);
    // The count word differs by kind: "draws" for SecondNext, "draw" for NextDraw.
    QCOMPARE(AnalysisReport::recurrenceLines(RecurrenceKind::NextDraw, result).last(), u"at 2 draw"_s);
}

void TestBacktestEngine::reportFileBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(AnalysisReport::fileName());
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The older content is longer than the new report, so any byte left from it would show in the
    // comparison below.
    old.write("an older, longer report that must be replaced entirely\r\n");
    old.close();
    QVERIFY(AnalysisReport::write(path, AnalysisReport::onceLines(HitSums{}, 2, 0)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every line ends in CRLF, the last one included, and with two numbers per tip the rows run
    // from 0x to 2x.
    QCOMPARE(
        file.readAll(),
        QByteArray(
            "Current setting brought: \r\n0x \t => 0\r\n1x \t => 0\r\n2x \t => 0\r\n \r\nby 0 draw\r\n"));
}

void TestBacktestEngine::hypergeometricAgainstExhaustiveCount_data()
{
    QTest::addColumn<int>("tipSize");
    // C(70, 4) = 916,895 tips at the largest size, few enough to count one by one.
    for (int n = 1; n <= 4; ++n)
        QTest::addRow("%d of 70", n) << n;
}

void TestBacktestEngine::hypergeometricAgainstExhaustiveCount()
{
    // Every tip of n numbers out of 1..70 against a draw of 1..20: how many share k numbers.
    QFETCH(int, tipSize);
    std::array<qint64, 21> count{};
    qint64 tips = 0;
    std::array<int, 4> pick{};
    // The lambda takes itself as a parameter so it can recurse. Each level picks a value above the
    // previous pick, so every set of numbers is counted exactly once. k counts the picks that are
    // 20 or less, the numbers the draw holds. For one number: 20 tips with k = 1 and 50 with k =
    // 0.
    const auto walk = [&](auto &&self, int depth, int from) -> void {
        if (depth == tipSize) {
            int k = 0;
            for (int i = 0; i < tipSize; ++i)
                k += pick[static_cast<size_t>(i)] <= 20 ? 1 : 0;
            ++count[static_cast<size_t>(k)];
            ++tips;
            return;
        }
        for (int v = from; v <= 70; ++v) {
            pick[static_cast<size_t>(depth)] = v;
            self(self, depth + 1, v + 1);
        }
    };
    walk(walk, 0, 1);
    const std::array<double, 21> expected = Chance::expectedSums(tipSize, tips);
    for (int k = 0; k <= 20; ++k) {
        // The allowed error grows with the number of tips, at one part in a million.
        QVERIFY2(
            std::abs(expected[static_cast<size_t>(k)] - static_cast<double>(count[static_cast<size_t>(k)])) <
                1e-6 * static_cast<double>(tips),
            qPrintable(u"k = %1: %2 against %3"_s.arg(k)
                           .arg(expected[static_cast<size_t>(k)])
                           .arg(count[static_cast<size_t>(k)])));
    }
}

void TestBacktestEngine::hypergeometricSmallPopulation()
{
    // Population 12, a draw of 5: every subset of every size, counted by shared numbers.
    constexpr int population = 12;
    constexpr int drawn = 5;
    std::array<std::array<int, population + 1>, population + 1> count{};
    // Each of the 4096 masks is one subset of the 12 numbers, and the draw is the low five bits.
    // So k is the size of the subset's overlap with the draw.
    for (unsigned mask = 0; mask < (1u << population); ++mask) {
        const int size = std::popcount(mask);
        const int k = std::popcount(mask & ((1u << drawn) - 1));
        ++count[static_cast<size_t>(size)][static_cast<size_t>(k)];
    }
    for (int size = 0; size <= population; ++size) {
        const int subsets = std::accumulate(count[static_cast<size_t>(size)].begin(),
                                            count[static_cast<size_t>(size)].end(), 0);
        double total = 0;
        // k runs from -1 to 13, one step beyond each end. hitProbability must give 0 outside
        // 0..12, and the probabilities must still add up to one.
        for (int k = -1; k <= population + 1; ++k) {
            const double p = Chance::hitProbability(k, size, drawn, population);
            const int exact =
                k < 0 || k > population ? 0 : count[static_cast<size_t>(size)][static_cast<size_t>(k)];
            QVERIFY(std::abs(p * subsets - exact) < 1e-9 * subsets);
            total += p;
        }
        QVERIFY(std::abs(total - 1.0) < 1e-12);
    }
    // A draw tip of 20 against a draw of 20 out of 70: the probabilities still add up to one.
    double sum = 0;
    for (int k = 0; k <= 20; ++k)
        sum += Chance::hitProbability(k, 20);
    QVERIFY(std::abs(sum - 1.0) < 1e-12);
}

void TestBacktestEngine::winningsAgainstChance()
{
    // Two of two pays 7; a random pair scores 2 with probability C(20,2)/C(70,2) = 190/2415.
    HitSums sums{};
    sums[0] = 50;
    sums[1] = 40;
    sums[2] = 10;
    // The stake is 5. 100 pairs × 5 makes 500 staked, and ten pairs with two hits at 7 per unit of
    // stake make 350 won.
    const Chance::Winnings w = Chance::winnings(sums, 2, 5, [](int k) { return k == 2 ? 7 : 0; });
    QCOMPARE(w.staked, qint64(500));
    QCOMPARE(w.won, qint64(5 * 10 * 7));
    QVERIFY(std::abs(w.expected - 5.0 * 100 * 7 * 190.0 / 2415.0) < 1e-9);
}

void TestBacktestEngine::comparisonText()
{
    HitSums sums{};
    sums[0] = 50;
    sums[1] = 40;
    sums[2] = 10;
    const QStringList pair = Chance::comparisonLines(sums, 2, 2, Lottery::Atlantic);
    // The text has two header lines, one row for each hit count 0..2 and one payout line.
    QCOMPARE(pair.size(), 2 + 3 + 1);
    QCOMPARE(pair.first(), u"chance: 100 tip-draw pairs, tips of 2 of 70 numbers against 20 drawn"_s);
    // 100 × C(20,2)/C(70,2) = 7,87 pairs with two hits by chance.
    QCOMPARE(pair.at(4), u"2\t10\t7,87"_s);
    // 140 is ten two-hit pairs at 14 each. 110,14 is the 7,8675 pairs expected by chance at the
    // same 14.
    QCOMPARE(pair.last(), u"Keno Atlantic, stake 2: staked 200, won 140, random tips 110,14"_s);

    // A draw tip of 20 numbers has no payout row.
    sums = HitSums{};
    sums[5] = 3;
    const QStringList twenty = Chance::comparisonLines(sums, 20, 1, Lottery::Ontario);
    // A tip of 20 numbers gets rows for every hit count from 0 to 20.
    QCOMPARE(twenty.size(), 2 + 21 + 1);
    QCOMPARE(twenty.last(), u"Ontario Daily Keno pays nothing for tips of 20 numbers"_s);
}

QTEST_GUILESS_MAIN(TestBacktestEngine)
#include "tst_backtest_engine.moc"
