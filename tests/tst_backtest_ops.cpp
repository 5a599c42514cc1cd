#include "CliRunner.h"
#include "SessionFixture.h"
#include "SyntheticHistory.h"
#include "app/BacktestOperations.h"
#include "app/CheckOperations.h"
#include "app/GenerateOperation.h"
#include "app/NavigationOperations.h"
#include "backtest/AnalysisReport.h"
#include "backtest/GenerateAndTest.h"
#include "backtest/RecurrenceTest.h"
#include "common/Clock.h"
#include "common/Formats.h"
#include "common/RandomSource.h"
#include "generator/DrawHistory.h"
#include "generator/GeneratorHost.h"
#include "generator/TipGenerator.h"
#include "stats/ChartModel.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
const QDateTime kNow(QDate(2030, 1, 1), QTime(12, 0));

/// A session on Keno Atlantic (one draw a date) or Ontario over the given draws.
std::unique_ptr<SessionFixture> sessionWith(const std::vector<DrawRecord> &records, Lottery lottery)
{
    auto fixture = std::make_unique<SessionFixture>();
    writeDraws(fixture->folder.file(Lotteries::drawFileName(lottery)), records);
    fixture->session.report(DrawNavigation(fixture->session).selectLottery(static_cast<int>(lottery)));
    return fixture;
}

QByteArray reportBytes(const SessionFixture &fixture)
{
    QFile file(fixture.folder.file(u"Analyse.txt"_s));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The recurrence test done literally: the draw tip in the session's tip list, every move a
/// navigation step that re-reads the file and runs the full check, the sums from its histogram.
/// The loop compares the picker's date C after a pass with its date P before it (before the first
/// pass: the picked date with today); in Ontario a pass that moved to another record goes on too.
QStringList literalRecurrence(Session &session, RecurrenceKind kind)
{
    TipOptionsModel &options = session.preferences().options();
    const OleDate start = session.drawDatePicker().date();
    DrawNavigation navigation(session);
    session.report(navigation.search());
    options.setBounds(TipOption::NumbersPerTip, 2, 20);
    options.setValue(TipOption::NumbersPerTip, 20);
    RecurrenceResult result;
    const bool ontario = session.draws().lottery() == Lottery::Ontario;
    OleDate current = start;
    OleDate previous = Clock::todayOle();
    bool moved = false;
    while (current != previous || moved) {
        previous = current;
        const qint32 passStart = session.state().drawCounter;
        session.tipBook().setTips({drawTip(session.state().currentDraw.numbers)});
        qint32 score = 0;
        const auto add = [&] {
            for (size_t k = 0; k <= 20; ++k) {
                result.sums[k] += static_cast<qint32>(session.state().hitHistogram[k]);
                score += static_cast<qint32>(k * session.state().hitHistogram[k]);
            }
        };
        const auto forward = [&] { QVERIFY(navigation.stepForward()); };
        const auto back = [&] { QVERIFY(navigation.stepBack()); };
        switch (kind) {
        case RecurrenceKind::NextDraw:
            forward();
            add();
            break;
        case RecurrenceKind::SecondNext:
            forward(), forward(), add(), back();
            break;
        case RecurrenceKind::ThirdNext:
            forward(), forward(), forward(), add(), back(), back();
            break;
        case RecurrenceKind::NextThree:
            forward(), add(), forward(), add(), forward(), add(), back(), back();
            break;
        case RecurrenceKind::LastThree:
            back(), add(), back(), add(), back(), add(), forward(), forward(), forward(), forward();
            break;
        }
        ++result.steps;
        current = session.drawDatePicker().date();
        moved = ontario && session.state().drawCounter != passStart;
        if (score < result.smallest) {
            result.smallest = score;
            result.smallestDate = current;
        }
        if (score > result.largest) {
            result.largest = score;
            result.largestDate = current;
        }
    }
    if (!hasScores(kind)) {
        result.smallest = 1000;
        result.largest = 0;
        result.smallestDate = result.largestDate = 0;
    }
    options.setBounds(TipOption::NumbersPerTip, 2, 10);
    options.setValue(TipOption::NumbersPerTip, 10);
    return AnalysisReport::recurrenceLines(kind, result);
}

/// Feeds the generator's tips into the session's tip list, as the window's run does.
class SessionHost final : public GeneratorHost
{
public:
    explicit SessionHost(Session &session) : m_session(session) {}
    QStringList tips() const override { return m_session.tipBook().tips(); }
    void clearTips() override { m_session.tipBook().setTipsAndHits({}, {}); }
    void appendTip(const QString &tip) override
    {
        m_session.tipBook().setTips(QStringList(m_session.tipBook().tips()) << tip);
    }
    void setStatus(const QString &) override {}

private:
    Session &m_session;
};

/// A generate-and-test run done literally: the generator over a history read afresh and cut after
/// the draw navigation stands on, its end steps by the draw search, every step by navigation over
/// the file with the full check of the session. The loop as in literalRecurrence.
QStringList literalGenerate(Session &session, bool once, qint32 lucky)
{
    const OleDate start = session.drawDatePicker().date();
    DrawNavigation navigation(session);
    session.report(navigation.search());
    const int n = session.preferences().options().numbersPerTip();
    HitSums sums{};
    qint32 steps = 0;
    const auto generate = [&] {
        session.random().setSeed(static_cast<quint32>(lucky));
        const auto scan = DrawFile::read(session.draws().path());
        QVERIFY(scan.ok());
        const auto seen = scan->records.begin() + session.state().drawCounter + 1;
        const DrawHistory history(std::vector<DrawRecord>(scan->records.begin(), seen));
        ChartModel chart;
        SessionHost host(session);
        session.setCheckEnabled(false);
        TipGenerator(session.preferences().options(), history, session.random(), chart, host)
            .run(session.drawDatePicker(), session.evaluationStartPicker(), session.sameDayPicker().date());
        session.setCheckEnabled(true);
        QVERIFY(navigation.search());
    };
    if (once)
        generate();
    const bool ontario = session.draws().lottery() == Lottery::Ontario;
    OleDate current = start;
    OleDate previous = Clock::todayOle();
    bool moved = false;
    while (current != previous || moved) {
        previous = current;
        const qint32 passStart = session.state().drawCounter;
        if (!once) {
            generate();
            // The generation's search lands on the first draw of the date: back to the one left.
            while (session.state().drawCounter < passStart) {
                if (!navigation.stepForward())
                    return {};
            }
        }
        if (!navigation.stepForward())
            break;
        ++steps;
        for (int k = 0; k <= n; ++k)
            sums[static_cast<size_t>(k)] +=
                static_cast<qint32>(session.state().hitHistogram[static_cast<size_t>(k)]);
        current = session.drawDatePicker().date();
        moved = ontario && session.state().drawCounter != passStart;
    }
    return once ? AnalysisReport::onceLines(sums, n, steps) : AnalysisReport::eachLines(sums, steps);
}

QByteArray crlf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

std::vector<DrawRecord> atlanticHistory(int draws)
{
    return syntheticHistory(Lottery::Atlantic, draws, 3, QDate(2012, 5, 1));
}

/// Where navigation and the checks stand: the same after the literal and the fast path.
struct Standing
{
    qint32 drawCounter;
    OleDate drawDate;
    OleDate evaluationStart;
    OleDate windowStart;
    QString caption;
    QStringList tips;
    QStringList hits;
    std::array<quint32, 21> histogram;
    QString result;
    bool operator==(const Standing &) const = default;
};

Standing standing(const Session &session)
{
    return {session.state().drawCounter,
            session.drawDatePicker().date(),
            session.evaluationStartPicker().date(),
            session.state().windowStart,
            session.texts().drawCaption(),
            session.tipBook().tips(),
            session.tipBook().hits(),
            session.state().hitHistogram,
            session.texts().statusText(WindowTexts::Panel::Result)};
}

const std::array kRecurrenceKinds{std::pair{BacktestKind::NextDraw, RecurrenceKind::NextDraw},
                                  std::pair{BacktestKind::SecondNext, RecurrenceKind::SecondNext},
                                  std::pair{BacktestKind::ThirdNext, RecurrenceKind::ThirdNext},
                                  std::pair{BacktestKind::NextThree, RecurrenceKind::NextThree},
                                  std::pair{BacktestKind::LastThree, RecurrenceKind::LastThree}};
} // namespace

class TestBacktestOps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Clock::setFixed(kNow); }
    void cleanupTestCase() { Clock::reset(); }

    void recurrenceSameAsLiteral_data();
    void recurrenceSameAsLiteral();
    void generateSameAsLiteral_data();
    void generateSameAsLiteral();
    void startClassesAsWritten_data();
    void startClassesAsWritten();
    void ontarioTipsFromTheRecordsBeforeTheDraw();
    void luckyNumberText_data();
    void luckyNumberText();
    void cancelLeavesOptionsAndWritesNothing_data();
    void cancelLeavesOptionsAndWritesNothing();
    void missingDrawFile();
    void ontarioWalksToTheEndOfTheFile_data();
    void ontarioWalksToTheEndOfTheFile();
    void partialLastRecordIsRefused();
    void unparsedTipLineShowsError();
    void commandLine();
};

void TestBacktestOps::recurrenceSameAsLiteral_data()
{
    QTest::addColumn<int>("lottery");
    QTest::addColumn<int>("fromEnd"); // -1: today
    const auto add = [](const char *name, Lottery lottery, int fromEnd) {
        QTest::newRow(name) << static_cast<int>(lottery) << fromEnd;
    };
    add("Atlantic, third-to-last", Lottery::Atlantic, 2);
    add("Atlantic, next-to-last", Lottery::Atlantic, 1);
    add("Atlantic, last", Lottery::Atlantic, 0);
    add("Atlantic, today", Lottery::Atlantic, -1);
    add("Atlantic, 40 draws before the end", Lottery::Atlantic, 40);
    add("Ontario, Midday draws", Lottery::Ontario, 25);
}

void TestBacktestOps::recurrenceSameAsLiteral()
{
    QFETCH(int, lottery);
    QFETCH(int, fromEnd);
    const auto chosen = static_cast<Lottery>(lottery);
    std::vector<DrawRecord> records = chosen == Lottery::Atlantic
                                          ? atlanticHistory(60)
                                          : syntheticHistory(Lottery::Ontario, 80, 5, QDate(2012, 5, 1));
    if (chosen == Lottery::Ontario) {
        // Only every fifth day has a Midday draw: the walk goes on through them to the end.
        std::vector<DrawRecord> thinned;
        for (size_t i = 0; i < records.size(); ++i) {
            if (!records[i].isMidday() || i % 10 == 0)
                thinned.push_back(records[i]);
        }
        records = thinned;
    }
    const OleDate start =
        fromEnd < 0 ? Clock::todayOle() : records[records.size() - 1 - static_cast<size_t>(fromEnd)].date;

    for (const auto &[backtest, kind] : kRecurrenceKinds) {
        const auto literal = sessionWith(records, chosen);
        const auto fast = sessionWith(records, chosen);
        for (SessionFixture *f : {literal.get(), fast.get()}) {
            f->session.tipBook().setTips({u"01,02,03"_s, u"04"_s});
            f->session.preferences().options().setValue(TipOption::NumbersPerTip, 6);
            f->session.preferences().options().setValue(TipOption::EditPool, 1);
            QVERIFY(f->session.drawDatePicker().setDate(start));
        }
        const QStringList lines = literalRecurrence(literal->session, kind);
        const Result<BacktestOutcome> result = runBacktest(fast->session, backtest);
        QVERIFY2(result.ok(), qPrintable(result ? QString() : result.failure().text));
        QVERIFY(!result->cancelled);
        QCOMPARE(result->summary.reportLines, lines);
        QCOMPARE(reportBytes(*fast), crlf(lines));
        QCOMPARE(result->reportPath, fast->folder.file(u"Analyse.txt"_s));
        QVERIFY(standing(fast->session) == standing(literal->session));
        // Afterwards: tips of 10 numbers, the pool review as it was, the draw tip of the last draw
        // tested (or the user's list when no draw was tested).
        QCOMPARE(fast->session.preferences().options().numbersPerTip(), 10);
        QCOMPARE(fast->session.preferences().options().maximum(TipOption::NumbersPerTip), 10);
        QCOMPARE(fast->session.preferences().options().value(TipOption::EditPool), 1);
        if (fromEnd < 0) {
            QCOMPARE(fast->session.tipBook().tips(), QStringList({u"01,02,03"_s, u"04"_s}));
        } else {
            QCOMPARE(fast->session.tipBook().tips().size(), 1);
            QVERIFY(QRegularExpression(u"^\\d\\d(,\\d\\d){19}$"_s)
                        .match(fast->session.tipBook().tips().first())
                        .hasMatch());
        }
        QCOMPARE(fast->ui.busyDepth, 0);
        // The hit sound of a whole walk plays at most once.
        QVERIFY(fast->ui.sounds.size() <= 1);
    }
}

void TestBacktestOps::generateSameAsLiteral_data()
{
    QTest::addColumn<bool>("once");
    QTest::addColumn<int>("fromEnd");
    QTest::addColumn<int>("numbersPerTip");
    QTest::addColumn<bool>("deleteBefore");
    QTest::addColumn<bool>("ontario");
    QTest::newRow("once, 12 before the end") << true << 12 << 10 << true << false;
    QTest::newRow("once, third-to-last, 5 numbers") << true << 2 << 5 << true << false;
    QTest::newRow("once, today") << true << -1 << 10 << true << false;
    QTest::newRow("each, 8 before the end") << false << 8 << 10 << true << false;
    QTest::newRow("each, keeping the list") << false << 6 << 7 << false << false;
    // The search lands on a Midday draw; the walk goes on through the evening draws.
    QTest::newRow("Ontario, once, 9 before the end") << true << 9 << 10 << true << true;
    QTest::newRow("Ontario, each, 9 before the end") << false << 9 << 10 << true << true;
}

void TestBacktestOps::generateSameAsLiteral()
{
    QFETCH(bool, once);
    QFETCH(int, fromEnd);
    QFETCH(int, numbersPerTip);
    QFETCH(bool, deleteBefore);
    QFETCH(bool, ontario);
    const Lottery lottery = ontario ? Lottery::Ontario : Lottery::Atlantic;
    const std::vector<DrawRecord> records =
        ontario ? syntheticHistory(Lottery::Ontario, 120, 3, QDate(2012, 5, 1)) : atlanticHistory(120);
    const OleDate start =
        fromEnd < 0 ? Clock::todayOle() : records[records.size() - 1 - static_cast<size_t>(fromEnd)].date;
    const auto literal = sessionWith(records, lottery);
    const auto fast = sessionWith(records, lottery);
    for (SessionFixture *f : {literal.get(), fast.get()}) {
        TipOptionsModel &options = f->session.preferences().options();
        options.setValue(TipOption::EditPool, 0);
        options.setValue(TipOption::NumbersPerTip, numbersPerTip);
        options.setValue(TipOption::TotalTips, 6);
        options.setValue(TipOption::DeleteBeforeCalculating, deleteBefore ? 1 : 0);
        f->session.tipBook().setTips({u"05,10,15"_s, u" "_s});
        QVERIFY(f->session.drawDatePicker().setDate(start));
    }
    const QStringList lines = literalGenerate(literal->session, once, 4711);
    const Result<BacktestOutcome> result =
        runBacktest(fast->session, once ? BacktestKind::Once : BacktestKind::Each, {}, u"4711"_s);
    QVERIFY2(result.ok(), qPrintable(result ? QString() : result.failure().text));
    QCOMPARE(result->summary.reportLines, lines);
    QCOMPARE(reportBytes(*fast), crlf(lines));
    QVERIFY(standing(fast->session) == standing(literal->session));
    QCOMPARE(fast->session.random().seed(), literal->session.random().seed());
    QCOMPARE(fast->session.preferences().options().numbersPerTip(), numbersPerTip);
    QCOMPARE(lines.size(), once ? numbersPerTip + 4 : 23);
}

namespace {
/// Where a backtest starts, in a Keno Atlantic file (one draw a date).
enum class StartClass
{
    NoDrawOnThePickedDate, ///< the search finds the next-to-last draw
    AfterTheLastDraw,
    LaterThanToday,
    TodayIsTheLastDraw,   ///< and the picked date the day after it
    OnTodayTheLastDraw,   ///< the picked date is today, the last draw's date
    OneDrawStartedBefore, ///< a file of one draw, started before it
    DateTwiceInARow,      ///< two records of one date, started before them
};
} // namespace

void TestBacktestOps::startClassesAsWritten_data()
{
    QTest::addColumn<StartClass>("start");
    QTest::addColumn<int>("nextSteps");
    QTest::addColumn<int>("secondNextSteps");
    // Before the first pass the date compared is the picked one: when the search finds a draw of
    // another date, a pass that ends where it started is followed by one more.
    QTest::newRow("no draw on the picked date") << StartClass::NoDrawOnThePickedDate << 2 << 2;
    QTest::newRow("after the last draw") << StartClass::AfterTheLastDraw << 2 << 2;
    QTest::newRow("later than today") << StartClass::LaterThanToday << 2 << 2;
    QTest::newRow("today is the last draw's date") << StartClass::TodayIsTheLastDraw << 2 << 2;
    QTest::newRow("on today, the last draw's date") << StartClass::OnTodayTheLastDraw << 0 << 0;
    QTest::newRow("one draw, started before it") << StartClass::OneDrawStartedBefore << 2 << 2;
    // The step onto the second record of a date leaves the date unchanged and ends the test.
    QTest::newRow("a date twice in a row") << StartClass::DateTwiceInARow << 3 << 3;
}

/// Keno Atlantic backtests from every kind of start, against the literal path, which follows the
/// written loop: the date the picker shows after a pass against the one before it.
void TestBacktestOps::startClassesAsWritten()
{
    QFETCH(StartClass, start);
    QFETCH(int, nextSteps);
    QFETCH(int, secondNextSteps);
    std::vector<DrawRecord> records = atlanticHistory(30);
    const OleDate lastDate = records.back().date;
    OleDate picked = lastDate + 2;
    QDateTime now = kNow;
    switch (start) {
    case StartClass::NoDrawOnThePickedDate:
        picked = records[27].date;
        records.erase(records.begin() + 27);
        break;
    case StartClass::AfterTheLastDraw:
        break;
    case StartClass::LaterThanToday:
        picked = toOleDate(kNow.date().addDays(4));
        break;
    case StartClass::TodayIsTheLastDraw:
        now = QDateTime(oleToDate(lastDate), QTime(20, 0));
        picked = lastDate + 1;
        break;
    case StartClass::OnTodayTheLastDraw:
        now = QDateTime(oleToDate(lastDate), QTime(20, 0));
        picked = lastDate;
        break;
    case StartClass::OneDrawStartedBefore:
        records.resize(1);
        picked = records[0].date - 3;
        break;
    case StartClass::DateTwiceInARow:
        records[20].date = records[19].date;
        picked = records[17].date;
        break;
    }
    Clock::setFixed(now);
    const auto restoreClock = qScopeGuard([] { Clock::setFixed(kNow); });

    const auto prepare = [&](SessionFixture &f) {
        TipOptionsModel &options = f.session.preferences().options();
        options.setValue(TipOption::EditPool, 0);
        options.setValue(TipOption::TotalTips, 3);
        f.session.tipBook().setTips({u"01,02,03"_s});
        QVERIFY(f.session.drawDatePicker().setDate(picked));
    };
    for (const auto &[backtest, kind] : kRecurrenceKinds) {
        const auto literal = sessionWith(records, Lottery::Atlantic);
        const auto fast = sessionWith(records, Lottery::Atlantic);
        prepare(*literal);
        prepare(*fast);
        const QStringList lines = literalRecurrence(literal->session, kind);
        const Result<BacktestOutcome> result = runBacktest(fast->session, backtest);
        QVERIFY2(result.ok(), qPrintable(result ? QString() : result.failure().text));
        QCOMPARE(result->summary.reportLines, lines);
        QCOMPARE(reportBytes(*fast), crlf(lines));
        QVERIFY(standing(fast->session) == standing(literal->session));
        if (kind == RecurrenceKind::NextDraw)
            QCOMPARE(result->steps, nextSteps);
        if (kind == RecurrenceKind::SecondNext)
            QCOMPARE(result->steps, secondNextSteps);
    }
    for (const bool once : {true, false}) {
        const auto literal = sessionWith(records, Lottery::Atlantic);
        const auto fast = sessionWith(records, Lottery::Atlantic);
        prepare(*literal);
        prepare(*fast);
        const QStringList lines = literalGenerate(literal->session, once, 4711);
        const Result<BacktestOutcome> result =
            runBacktest(fast->session, once ? BacktestKind::Once : BacktestKind::Each, {}, u"4711"_s);
        QVERIFY2(result.ok(), qPrintable(result ? QString() : result.failure().text));
        QCOMPARE(result->summary.reportLines, lines);
        QCOMPARE(reportBytes(*fast), crlf(lines));
        QVERIFY(standing(fast->session) == standing(literal->session));
        QCOMPARE(result->steps, nextSteps);
    }
}

/// Ontario, fresh tips before every draw: the tips tested against a draw are those "generate"
/// makes on the draw file cut just before that draw, with the lucky number as its seed and the date
/// of the draw before as its date. The search lands on a Midday draw, so that the evening draw of
/// the same date is tested next. Only the last step, which stays on the last draw and tests it
/// once more, generates from the whole file.
void TestBacktestOps::ontarioTipsFromTheRecordsBeforeTheDraw()
{
    const auto scan = DrawFile::read(realOntarioFile());
    QVERIFY(scan.ok());
    const std::vector<DrawRecord> &records = scan->records;
    const qsizetype last = scan->size() - 1;
    qsizetype first = last - 7;
    while (!records[size_t(first)].isMidday())
        --first;
    QVERIFY(records[size_t(first + 1)].date == records[size_t(first)].date);

    const auto backtest = sessionWith(records, Lottery::Ontario);
    Session &session = backtest->session;
    session.preferences().options().setValue(TipOption::EditPool, 0);
    QVERIFY(session.drawDatePicker().setDate(records[size_t(first)].date));
    session.report(DrawNavigation(session).search());
    QCOMPARE(session.state().drawCounter, qint32(first));

    NavigationState navigation;
    navigation.drawCounter = session.state().drawCounter;
    navigation.currentDate = session.state().currentDraw.date;
    navigation.currentNumbers = session.state().currentDraw.numbers;
    navigation.drawDate = session.drawDatePicker();
    navigation.evaluationStart = session.evaluationStartPicker();
    navigation.windowStart = session.state().windowStart;
    GenerateAndTestInput input;
    input.mode = GenerateMode::Each;
    input.luckyNumber = 7;
    input.startDate = records[size_t(first)].date;
    input.today = Clock::todayOle();
    input.twoDrawsADay = true;
    input.firstDay = Lotteries::firstDay(Lottery::Ontario);
    input.sameDayDate = session.sameDayPicker().date();
    std::vector<std::pair<qint32, QStringList>> steps;
    input.stepTested = [&](qint32 position, const QStringList &tips) { steps.emplace_back(position, tips); };
    const DrawHistory history(records);
    ChartModel chart;
    const GenerateAndTestResult result =
        runGenerateAndTest(input, HistoryWalk(&*scan, navigation), history, session.preferences().options(),
                           session.random(), chart);
    QVERIFY(!result.error);
    QCOMPARE(qsizetype(steps.size()), last - first + 1);

    qint32 before = qint32(first);
    int differ = 0;
    for (const auto &[position, tips] : steps) {
        QCOMPARE(position, std::min(before + 1, qint32(last)));
        // The file as it stood before the tested draw (the whole file for the final step).
        const qsizetype kept = position > before ? position : last + 1;
        const auto cut =
            sessionWith(std::vector<DrawRecord>(records.begin(), records.begin() + kept), Lottery::Ontario);
        cut->session.preferences().options().setValue(TipOption::EditPool, 0);
        QVERIFY(cut->session.drawDatePicker().setDate(records[size_t(before)].date));
        cut->session.random().setSeed(7);
        QVERIFY(startGeneration(cut->session).ok());
        QCOMPARE(tips, cut->session.tipBook().tips());

        // The whole file would have given other tips before an evening draw of the same date.
        if (position > before && records[size_t(position)].date == records[size_t(before)].date) {
            const auto whole = sessionWith(records, Lottery::Ontario);
            whole->session.preferences().options().setValue(TipOption::EditPool, 0);
            QVERIFY(whole->session.drawDatePicker().setDate(records[size_t(before)].date));
            whole->session.random().setSeed(7);
            QVERIFY(startGeneration(whole->session).ok());
            differ += whole->session.tipBook().tips() != tips ? 1 : 0;
        }
        before = position;
    }
    QVERIFY(differ > 0);
}

void TestBacktestOps::luckyNumberText_data()
{
    QTest::addColumn<bool>("once");
    QTest::addColumn<std::optional<QString>>("answer"); // nullopt: Cancel
    QTest::addColumn<QString>("status");                // empty: the suggestion
    QTest::addColumn<QString>("failure");
    QTest::newRow("once, 007") << true << std::optional<QString>(u"007"_s) << u"lucky number 7 set"_s
                               << QString();
    QTest::newRow("each, 007") << false << std::optional<QString>(u"007"_s) << u"have lucky number 7 set"_s
                               << QString();
    QTest::newRow("once, -5") << true << std::optional<QString>(u"-5"_s) << u"lucky number -5 set"_s
                              << QString();
    QTest::newRow("once, abc") << true << std::optional<QString>(u"abc"_s) << QString()
                               << u"Error - lucky number"_s;
    QTest::newRow("each, abc") << false << std::optional<QString>(u"abc"_s) << QString()
                               << u"Error when adding the random number"_s;
    QTest::newRow("once, cancel") << true << std::optional<QString>() << QString() << QString();
}

void TestBacktestOps::luckyNumberText()
{
    QFETCH(bool, once);
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, status);
    QFETCH(QString, failure);
    const std::vector<DrawRecord> records = atlanticHistory(80);
    const auto f = sessionWith(records, Lottery::Atlantic);
    Session &session = f->session;
    session.preferences().options().setValue(TipOption::EditPool, 1);
    session.preferences().options().setValue(TipOption::TotalTips, 2);
    QVERIFY(session.drawDatePicker().setDate(records[records.size() - 3].date));
    session.random().setSeed(100);
    RandomSource suggested(100);
    const QString suggestion = QString::number(suggested.random(99999));
    f->ui.answers.push_back(answer);
    QStringList hints;
    connect(&session.texts(), &WindowTexts::statusChanged, this,
            [&](WindowTexts::Panel panel, const QString &text) {
                if (panel == WindowTexts::Panel::Hint)
                    hints << text;
            });

    const Result<BacktestOutcome> result =
        runBacktest(session, once ? BacktestKind::Once : BacktestKind::Each);
    QCOMPARE(f->ui.questions.size(), 1);
    QCOMPARE(f->ui.questions.first(),
             (once ? u"Your lucky number (1-99999999)?"_s : u"your lucky number (1-99999999)?"_s) +
                 u"|Enter your lucky number for the random number generator!|"_s + suggestion);
    QCOMPARE(session.preferences().options().value(TipOption::EditPool), 1);
    QCOMPARE(f->ui.busyDepth, 0);
    if (!failure.isEmpty()) {
        QVERIFY(!result.ok());
        QCOMPARE(result.failure().kind, Failure::Kind::Message);
        QCOMPARE(result.failure().text, failure);
        QVERIFY(!QFile::exists(f->folder.file(u"Analyse.txt"_s)));
        return;
    }
    QVERIFY(result.ok());
    // Cancel runs with the suggestion. The seed's status comes first; the generator writes its own after it.
    const QString expected =
        status.isEmpty() ? (once ? u"lucky number "_s : u"have lucky number "_s) + suggestion + u" set"_s
                         : status;
    QVERIFY(!hints.isEmpty());
    QCOMPARE(hints.first(), expected);
    QVERIFY(QFile::exists(f->folder.file(u"Analyse.txt"_s)));
}

void TestBacktestOps::cancelLeavesOptionsAndWritesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("once") << static_cast<int>(BacktestKind::Once);
    QTest::newRow("each") << static_cast<int>(BacktestKind::Each);
    QTest::newRow("next") << static_cast<int>(BacktestKind::NextDraw);
    QTest::newRow("next three") << static_cast<int>(BacktestKind::NextThree);
}

void TestBacktestOps::cancelLeavesOptionsAndWritesNothing()
{
    QFETCH(int, kind);
    const std::vector<DrawRecord> records = atlanticHistory(100);
    const auto f = sessionWith(records, Lottery::Atlantic);
    Session &session = f->session;
    session.preferences().options().setValue(TipOption::EditPool, 1);
    session.preferences().options().setValue(TipOption::NumbersPerTip, 7);
    session.preferences().options().setValue(TipOption::TotalTips, 2);
    session.tipBook().setTips({u"01,02,03,04,05,06,07"_s});
    QVERIFY(session.drawDatePicker().setDate(records[40].date));
    qint64 done = 0;
    RunControl control;
    control.progress = [&](qint64 passes, qint64) { done = passes; };
    control.stopRequested = [&] { return done >= 3; };
    const Result<BacktestOutcome> result =
        runBacktest(session, static_cast<BacktestKind>(kind), control, u"1"_s);
    QVERIFY(result.ok());
    QVERIFY(result->cancelled);
    QCOMPARE(done, qint64(3));
    QVERIFY(!QFile::exists(f->folder.file(u"Analyse.txt"_s)));
    QCOMPARE(session.preferences().options().numbersPerTip(), 7);
    QCOMPARE(session.preferences().options().maximum(TipOption::NumbersPerTip), 10);
    QCOMPARE(session.preferences().options().value(TipOption::EditPool), 1);
    QCOMPARE(session.tipBook().tips(), QStringList({u"01,02,03,04,05,06,07"_s}));
}

void TestBacktestOps::missingDrawFile()
{
    // No draw file: the search says so, the first step fails and no report is written.
    SessionFixture f;
    f.session.report(DrawNavigation(f.session).selectLottery(0));
    f.ui.messages.clear();
    QVERIFY(f.session.drawDatePicker().setDate(toOleDate(QDate(2020, 1, 1))));
    const Result<BacktestOutcome> result = runBacktest(f.session, BacktestKind::NextDraw);
    QVERIFY(!result.ok());
    const QStringList text = result.failure().text.split(u'\n');
    QCOMPARE(text.size(), 2);
    QCOMPARE(text.first(), u"Error when adding the random number"_s);
    QVERIFY2(text.last().contains(u"KenoAl.dat"_s), qPrintable(text.last()));
    QCOMPARE(f.ui.messages, QStringList({u"First read the data of draws"_s}));
    QVERIFY(!QFile::exists(f.folder.file(u"Analyse.txt"_s)));
    QCOMPARE(f.session.preferences().options().numbersPerTip(), 10);
}

void TestBacktestOps::ontarioWalksToTheEndOfTheFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fromEnd"); // records before the last one
    QTest::newRow("once") << static_cast<int>(BacktestKind::Once) << 40;
    QTest::newRow("each") << static_cast<int>(BacktestKind::Each) << 5;
    QTest::newRow("next draw") << static_cast<int>(BacktestKind::NextDraw) << 120;
}

/// The real Ontario draws hold a Midday and an evening draw on most days: the walk goes on through
/// them to the last record (which the final step tests once more), not to the first date with two.
void TestBacktestOps::ontarioWalksToTheEndOfTheFile()
{
    QFETCH(int, kind);
    QFETCH(int, fromEnd);
    const auto scan = DrawFile::read(realOntarioFile());
    QVERIFY(scan.ok());
    const std::vector<DrawRecord> &records = scan->records;
    const qsizetype last = scan->size() - 1;
    const auto f = sessionWith(records, Lottery::Ontario);
    Session &session = f->session;
    session.preferences().options().setValue(TipOption::TotalTips, 2);
    // The search lands on the first draw of the date: the Midday draw where there is one.
    const OleDate start = records[size_t(last - fromEnd)].date;
    const qsizetype first =
        std::find_if(records.begin(), records.end(), [&](const DrawRecord &r) { return r.date >= start; }) -
        records.begin();
    QVERIFY(records[size_t(first)].isMidday());
    QVERIFY(session.drawDatePicker().setDate(start));
    const Result<BacktestOutcome> result =
        runBacktest(session, static_cast<BacktestKind>(kind), {}, u"4711"_s);
    QVERIFY2(result.ok(), qPrintable(result ? QString() : result.failure().text));
    QCOMPARE(qsizetype(result->steps), last - first + 1);
    QCOMPARE(session.state().drawCounter, qint32(last));
    QCOMPARE(session.drawDatePicker().date(), records.back().date);
    const QString steps = QString::number(last - first + 1);
    QCOMPARE(result->summary.reportLines.last(),
             kind == static_cast<int>(BacktestKind::Once)   ? u"by "_s + steps + u" draw"_s
             : kind == static_cast<int>(BacktestKind::Each) ? u"at "_s + steps + u" draws"_s
                                                            : u"at "_s + steps + u" draw"_s);
}

/// A draw file ending in a partial record: the generate-and-test backtests refuse it before they
/// ask for the lucky number, as the generation run refuses it; the recurrence tests fail at the
/// step that reads it, with their own message and the read error below it. No report is written.
void TestBacktestOps::partialLastRecordIsRefused()
{
    const auto f = sessionWith(atlanticHistory(40), Lottery::Atlantic);
    {
        QFile file(f->folder.file(u"KenoAl.dat"_s));
        QVERIFY(file.open(QIODevice::Append));
        file.write("partial");
    }
    QVERIFY(f->session.drawDatePicker().setDate(atlanticHistory(40)[20].date));
    const Outcome generation = runGeneration(f->session).outcome();
    QVERIFY(!generation.ok());
    for (const BacktestKind kind : {BacktestKind::Once, BacktestKind::Each}) {
        f->ui.questions.clear();
        const Result<BacktestOutcome> result = runBacktest(f->session, kind);
        QVERIFY(!result.ok());
        QCOMPARE(result.failure().text, generation.failure().text);
        QVERIFY(f->ui.questions.isEmpty());
        QVERIFY(!QFile::exists(f->folder.file(u"Analyse.txt"_s)));
    }
    const auto scan = DrawFile::read(f->folder.file(u"KenoAl.dat"_s));
    QVERIFY(scan && scan->partialTail);
    for (const auto &[backtest, kind] : kRecurrenceKinds) {
        QVERIFY(f->session.drawDatePicker().setDate(atlanticHistory(40)[36].date));
        const Result<BacktestOutcome> result = runBacktest(f->session, backtest);
        QVERIFY(!result.ok());
        QCOMPARE(result.failure().text,
                 u"Error when adding the random number\n"_s + scan->readError().message());
        QVERIFY(!QFile::exists(f->folder.file(u"Analyse.txt"_s)));
    }
}

/// A tip line that does not parse: "ERROR" as in a generation run, once per generation; after the
/// backtest the generator's button reads as after a run.
void TestBacktestOps::unparsedTipLineShowsError()
{
    const std::vector<DrawRecord> records = atlanticHistory(60);
    for (const BacktestKind kind : {BacktestKind::Once, BacktestKind::Each}) {
        const auto f = sessionWith(records, Lottery::Atlantic);
        Session &session = f->session;
        session.preferences().options().setValue(TipOption::DeleteBeforeCalculating, 0);
        session.preferences().options().setValue(TipOption::TotalTips, 3);
        session.tipBook().setTips({u"01,02,x"_s});
        QVERIFY(session.drawDatePicker().setDate(records[records.size() - 3].date));
        f->ui.messages.clear();
        const Result<BacktestOutcome> result = runBacktest(session, kind, {}, u"1"_s);
        QVERIFY(result.ok());
        const qsizetype generations = kind == BacktestKind::Once ? 1 : 3;
        QCOMPARE(f->ui.messages, QStringList(generations, u"ERROR"_s));
        QCOMPARE(session.texts().generateCaption(), u"calculate tips"_s);
    }
}

void TestBacktestOps::commandLine()
{
    ProgramFolder folder;
    const std::vector<DrawRecord> records = atlanticHistory(40);
    writeDraws(folder.file(u"KenoAl.dat"_s), records);
    const QString date = Formats::date(records[records.size() - 3].date);
    const QStringList common{u"--dir"_s,    folder.path(), u"--lottery"_s,
                             u"atlantic"_s, u"--today"_s,  u"01.01.2030"_s};

    const CliResult next =
        runCli(common + QStringList{u"backtest"_s, u"next"_s, u"--date"_s, date, u"--chance"_s});
    QCOMPARE(next.exitCode, 0);
    QFile report(folder.file(u"Analyse.txt"_s));
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QStringList written = QString::fromLatin1(report.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    report.close(); // the next command writes it again, which Windows refuses while it is open
    QCOMPARE(next.lines.mid(0, written.size()), written);
    QCOMPARE(written.last(), u"at 3 draw"_s);
    QVERIFY(next.out.contains(u"chance: 3 tip-draw pairs, tips of 20 of 70 numbers against 20 drawn"_s));
    QVERIFY(next.err.contains(u"Analyse.txt"_s));

    const CliResult once =
        runCli(common + QStringList{u"backtest"_s, u"once"_s, u"--date"_s, date, u"--seed"_s, u"007"_s});
    QCOMPARE(once.exitCode, 0);
    QCOMPARE(once.lines.first(), u"Current setting brought: "_s);
    // Below the report (not in the file): the five tips of the default setting, tested at every draw.
    QCOMPARE(once.lines.mid(once.lines.size() - 2),
             QStringList({u"by 3 draw"_s, u"tips generated 5 of 5 asked; no tips before 0 draws"_s}));

    // A setting no tip passes: tips of 10 numbers that share no number with any of the last 40
    // draws, 1,000 attempts a tip. Nothing is tested, and there is nothing to compare.
    const QStringList hopeless{u"--set"_s,       u"UpDown19=1"_s, u"--set"_s,
                               u"UpDown20=40"_s, u"--set"_s,      u"UpDown7=1"_s};
    const CliResult none = runCli(common + hopeless +
                                  QStringList{u"backtest"_s, u"each"_s, u"--date"_s, date, u"--seed"_s,
                                              u"1"_s, u"--versus-random"_s, u"50"_s});
    QCOMPARE(none.exitCode, 0);
    QVERIFY2(none.lines.contains(u"at 3 draws"_s), qPrintable(none.out));
    QVERIFY(none.lines.contains(
        u"tips generated 0 of 15 asked; no tips before 3 draws (the generator gave up)"_s));
    QCOMPARE(none.lines.last(), u"No tip was tested"_s);

    const CliResult bad =
        runCli(common + QStringList{u"backtest"_s, u"once"_s, u"--date"_s, date, u"--seed"_s, u"abc"_s});
    QVERIFY(bad.exitCode != 0);
    QVERIFY(bad.err.contains(u"Error - lucky number"_s));
    QVERIFY(runCli(common + QStringList{u"backtest"_s, u"sideways"_s, u"--date"_s, date}).exitCode != 0);
    QVERIFY(runCli(common + QStringList{u"backtest"_s, u"next"_s}).exitCode != 0);
}

QTEST_GUILESS_MAIN(TestBacktestOps)
#include "tst_backtest_ops.moc"
