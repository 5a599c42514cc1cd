/*
 * Tests how the generator's pool builder turns options and recent draws into the weighted pool
 * that tips are drawn from. Small hand-made histories go through GeneratorRig, which holds the
 * options, history, chart and random source: three draws, five identical draws, and a run of days
 * around early March. Most tests switch everything off, turn on single options, and then read
 * either the pool's entries in order or its per-number weights. Other tests check the bounds of
 * the frequent and rare bands, the pool review step through a host that answers it, and the pool's
 * capacity of 1400 entries.
 */
#include "DrawFixtures.h"
#include "GeneratorRig.h"
#include "tips/NumberSelection.h"

#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

using Settings = QList<QPair<int, int>>;

namespace {
// Twenty numbers from first in steps of step: run(2, 2) gives 2, 4, ..., 40 and run(41) gives
// 41..60.
std::array<int, 20> run(int first, int step = 1)
{
    std::array<int, 20> numbers{};
    for (int i = 0; i < 20; ++i)
        numbers[static_cast<size_t>(i)] = first + i * step;
    return numbers;
}

// Builds one draw record for a date; each number is narrowed to quint8, so values must lie in
// 0..255.
DrawRecord drawOf(QDate date, const std::array<int, 20> &numbers)
{
    DrawRecord record;
    record.date = toOleDate(date);
    for (size_t i = 0; i < 20; ++i)
        record.numbers[i] = static_cast<quint8>(numbers[i]);
    return record;
}

// The last draw holds 1 and 70 and odd numbers; the one before it even numbers; the third 41..60.
const std::array<int, 20> kLast = {1, 70, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37};
const std::array<int, 20> kPenultimate = run(2, 2);
const std::array<int, 20> kAntepenultimate = run(41);

// The three draws in date order, oldest first: antepenultimate on May 1, penultimate on May 2,
// last on May 3, the draw date the rigs below use.
std::vector<DrawRecord> threeDraws()
{
    return {drawOf(QDate(2020, 5, 1), kAntepenultimate), drawOf(QDate(2020, 5, 2), kPenultimate),
            drawOf(QDate(2020, 5, 3), kLast)};
}

// Returns a sorted copy, for pools whose order is not under test.
std::vector<int> sorted(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

/// A review window that checks number 7 and gives every chosen number the weight `weight`, then
/// leaves with `result`.
class ReviewHost final : public BasicGeneratorHost
{
public:
    // Retry is the answer the review tests treat as Calculate: the pool is rebuilt from the
    // window's choices.
    ModalResult result = ModalResult::Retry;
    // A null weight leaves the weights as shown; any other text, even one that is no number, is
    // written to all 70 numbers.
    QString weight;
    int reviews = 0;
    // Weights as the review shows them, indexed by number; slot 0 stays empty.
    std::array<QString, 71> shownWeights;

    ModalResult showPoolReview(NumberSelection &selection) override
    {
        ++reviews;
        for (int n = 1; n <= 70; ++n)
            shownWeights[static_cast<size_t>(n)] = selection.weight(n);
        // 7 is checked before any weight is written, so a weight text reaches 7 as well.
        selection.setChosen(7, true);
        if (!weight.isNull()) {
            for (int n = 1; n <= 70; ++n)
                selection.setWeight(n, weight);
        }
        return result;
    }
};
} // namespace

class TestGeneratorPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void optionsShapeThePool_data()
    {
        QTest::addColumn<Settings>("options");
        QTest::addColumn<QList<int>>("expectedStart"); ///< the pool's first entries, in order
        QTest::addColumn<int>("expectedSize");
        using O = TipOption;
        const auto o = [](O option, int value) { return QPair<int, int>(static_cast<int>(option), value); };

        QTest::newRow("all off: 1..70") << Settings{} << QList<int>{1, 2, 3, 4, 5} << 70;
        QTest::newRow("last draw limits with maximum above 0: no removal")
            << QList{o(O::LastDrawLimits, 1), o(O::LastDrawMax, 1)} << QList<int>{1, 2, 3} << 70;
        // Each neighbour of a last-draw number is added four times. 1 and 70 have one neighbour
        // each (2 and 69), and the other 18 numbers have two each, so the pool holds 70 + 4 × (2 +
        // 36) = 222 entries, starting with the neighbours of 1, 70 and 3.
        QTest::newRow("neighbours of 1 and 70 first")
            << QList{o(O::PreferNeighbours, 1)}
            << QList<int>{2, 2, 2, 2, 69, 69, 69, 69, 2, 2, 2, 2, 4, 4, 4, 4} << 70 + 4 * (2 + 2 * 18);
        // LastDrawsCount 1 adds the penultimate draw to the last one: 20 + 20 + the 70 base
        // numbers = 110.
        QTest::newRow("last two draws")
            << QList{o(O::UseLastDraws, 1), o(O::LastDrawsCount, 1)}
            << QList<int>(kLast.begin(), kLast.end()) + QList<int>(kPenultimate.begin(), kPenultimate.end())
            << 110;
        // LastDrawsCount 2 adds the third draw as well: 60 + 70 = 130. The start list is the
        // antepenultimate draw followed by 1, 2, compared from entry 40.
        QTest::newRow("last three draws, then 1..70")
            << QList{o(O::UseLastDraws, 1), o(O::LastDrawsCount, 2)}
            << QList<int>(kAntepenultimate.begin(), kAntepenultimate.end()) + QList<int>{1, 2} << 130;
        // A count of -1 adds no draw, only the 70 base numbers.
        QTest::newRow("no draw chosen: nothing added")
            << QList{o(O::UseLastDraws, 1), o(O::LastDrawsCount, -1)} << QList<int>{1, 2} << 70;
        // PreferredOnly drops the base numbers; with no preference on, the pool is empty.
        QTest::newRow("preferred only, nothing preferred")
            << QList{o(O::PreferredOnly, 1)} << QList<int>{} << 0;
    }
    void optionsShapeThePool()
    {
        QFETCH(Settings, options);
        QFETCH(QList<int>, expectedStart);
        QFETCH(int, expectedSize);
        GeneratorRig rig(threeDraws(), QDate(2020, 5, 3), QDate(2020, 1, 1));
        rig.everythingOff();
        for (const auto &[option, value] : options)
            rig.set(static_cast<TipOption>(option), value);
        const WeightedPool pool = rig.pool();
        QCOMPARE(pool.size(), expectedSize);
        // This row's start list follows the last and penultimate draws, so it is compared from
        // entry 40, after checking that the first 20 entries are the last draw.
        if (QTest::currentDataTag() == QByteArray("last three draws, then 1..70")) {
            // Three draws in the order last, penultimate, antepenultimate, then every number.
            const auto entries = pool.entries();
            QCOMPARE(std::vector<int>(entries.begin(), entries.begin() + 20),
                     std::vector<int>(kLast.begin(), kLast.end()));
            QCOMPARE(std::vector<int>(entries.begin() + 40, entries.begin() + 62),
                     std::vector<int>(expectedStart.begin(), expectedStart.end()));
            return;
        }
        const auto entries = pool.entries();
        QCOMPARE(std::vector<int>(entries.begin(), entries.begin() + expectedStart.size()),
                 std::vector<int>(expectedStart.begin(), expectedStart.end()));
        // Entry 0 reads 0: entries count from 1, just as capacityCapOnAdditions finds the 1400th
        // at index 1400.
        QCOMPARE(pool.entry(0), 0);
    }

    void removalOfRecentDraws_data()
    {
        QTest::addColumn<bool>("last");
        QTest::addColumn<bool>("penultimate");
        QTest::addColumn<bool>("antepenultimate");
        QTest::newRow("last draw: 50 numbers left") << true << false << false;
        QTest::newRow("last two draws") << true << true << false;
        QTest::newRow("all three") << true << true << true;
        QTest::newRow("only the third") << false << false << true;
    }
    void removalOfRecentDraws()
    {
        QFETCH(bool, last);
        QFETCH(bool, penultimate);
        QFETCH(bool, antepenultimate);
        GeneratorRig rig(threeDraws(), QDate(2020, 5, 3), QDate(2020, 1, 1));
        rig.everythingOff();
        // Neighbours give many copies, so every copy must go.
        rig.set(TipOption::PreferNeighbours, 1);
        rig.set(TipOption::LastDrawLimits, last);
        rig.set(TipOption::LastDrawMax, 0);
        rig.set(TipOption::PenultimateLimits, penultimate);
        rig.set(TipOption::PenultimateMax, 0);
        rig.set(TipOption::AntepenultimateLimits, antepenultimate);
        rig.set(TipOption::AntepenultimateMax, 0);
        const WeightedPool pool = rig.pool();

        // A number counts as removed once any switched-on draw holds it, so the marks only
        // accumulate.
        std::array<bool, 71> removed{};
        const auto mark = [&](const std::array<int, 20> &draw, bool on) {
            for (const int n : draw)
                removed[static_cast<size_t>(n)] = removed[static_cast<size_t>(n)] || on;
        };
        mark(kLast, last);
        mark(kPenultimate, penultimate);
        mark(kAntepenultimate, antepenultimate);
        // Weights are indexed by number: removed numbers weigh 0, and every other number keeps at
        // least one copy.
        const auto weights = pool.weights();
        for (int n = 1; n <= 70; ++n) {
            if (removed[static_cast<size_t>(n)])
                QCOMPARE(weights[static_cast<size_t>(n)], 0);
            else
                QVERIFY2(weights[static_cast<size_t>(n)] >= 1, qPrintable(QString::number(n)));
        }
        // Without neighbours the pool is plain: 1..70 minus the 20 numbers of the last draw leaves
        // 50 numbers, compared sorted.
        if (last && !penultimate && !antepenultimate) {
            rig.set(TipOption::PreferNeighbours, 0);
            const auto plain = sorted(rig.pool().entries());
            std::vector<int> expected;
            for (int n = 1; n <= 70; ++n) {
                if (std::find(kLast.begin(), kLast.end(), n) == kLast.end())
                    expected.push_back(n);
            }
            QCOMPARE(plain, expected);
        }
    }

    void numberBands_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("copies");
        QTest::newRow("140") << 140.0 << 3;
        QTest::newRow("136") << 136.0 << 3;
        QTest::newRow("132: the half band's rounded lower end") << 132.0 << 3;
        QTest::newRow("131") << 131.0 << 2;
        QTest::newRow("127") << 127.0 << 2;
        QTest::newRow("125: the band's lower end") << 125.0 << 2;
        QTest::newRow("124") << 124.0 << 0;
        QTest::newRow("90") << 90.0 << 0;
    }
    // With minimum 90, maximum 140 and 30 percent, the frequent band runs from 140 − 15 = 125 to
    // 140, and its half band starts at 140 − 7.5 = 132.5, rounded to 132. A value in the band
    // scores two copies and one more if it is in the half band, so 132 gets 3, 131 gets 2 and 124
    // gets none.
    void numberBands()
    {
        QFETCH(double, value);
        QFETCH(int, copies);
        const StatisticList list{{}, 90, 140};
        const Band band = PoolBands::frequentNumbers(list, 30, false);
        const Band half = PoolBands::frequentNumbers(list, 30, true);
        QCOMPARE(band.lower, 125);
        QCOMPARE(half.lower, 132); // 132.5 goes to the even 132
        QCOMPARE(band.upper, 140);
        QCOMPARE((band.contains(value) ? 2 : 0) + (half.contains(value) ? 1 : 0), copies);
        // The rare bands mirror it from the minimum.
        const Band rare = PoolBands::rareNumbers(list, 30, false);
        // The rare band runs from the minimum, 90, to 90 + 15 = 105; its half band ends at 90 +
        // 7.5 = 97.5.
        QCOMPARE(rare.lower, 90);
        QCOMPARE(rare.upper, 105);
        QCOMPARE(PoolBands::rareNumbers(list, 30, true).upper, 98); // 97.5 goes to the even 98
    }

    // Group bands over 0..12 lie 3.6 from the ends. The frequent band's lower end is stored as 8,
    // yet 8 itself is outside and 9 inside; the rare band holds 1..4 and leaves out 0, a group
    // never drawn.
    void groupBands()
    {
        const StatisticList list{{}, 0, 12};
        const Band frequent = PoolBands::frequentGroups(list);
        QCOMPARE(frequent.lower, 8); // 12 - 3.6 = 8.4
        QVERIFY(!frequent.contains(8));
        QVERIFY(frequent.contains(9));
        QVERIFY(frequent.contains(12));
        const Band rare = PoolBands::rareGroups(list);
        QVERIFY(!rare.contains(0)); // never drawn: not in the band
        QVERIFY(rare.contains(1));
        QVERIFY(rare.contains(4));
        QVERIFY(!rare.contains(5));
    }

    void lastGroupsNeverEnter_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QList<int>>("absent");
        QTest::addColumn<QList<int>>("present");
        QTest::newRow("pairs: 69-70 stays out")
            << int(TipOption::PreferFrequentPairs) << QList<int>{70} << QList<int>{67, 68, 69};
        QTest::newRow("triples: 67-69 and 68-70 stay out")
            << int(TipOption::PreferFrequentTriples) << QList<int>{69, 70} << QList<int>{66, 67, 68};
        // Quadruples reach 70 through 67-70, so every number from 66 to 70 weighs more than 0.
        QTest::newRow("quadruples: 68-71 and on stay out")
            << int(TipOption::PreferFrequentQuads) << QList<int>{} << QList<int>{66, 67, 68, 69, 70};
    }
    void lastGroupsNeverEnter()
    {
        QFETCH(int, option);
        QFETCH(QList<int>, absent);
        QFETCH(QList<int>, present);
        // Every draw holds 51..70, so every run among them is the most frequent.
        std::vector<DrawRecord> draws;
        // Five draws of 51..70, on May 1 to 5.
        for (int d = 1; d <= 5; ++d)
            draws.push_back(drawOf(QDate(2020, 5, d), run(51)));
        GeneratorRig rig(draws, QDate(2020, 5, 5), QDate(2020, 1, 1));
        rig.everythingOff();
        // PreferredOnly leaves only the numbers that the group option adds.
        rig.set(TipOption::PreferredOnly, 1);
        rig.set(static_cast<TipOption>(option), 1);
        const auto weights = rig.pool().weights();
        for (const int n : absent)
            QCOMPARE(weights[static_cast<size_t>(n)], 0);
        for (const int n : present)
            QVERIFY2(weights[static_cast<size_t>(n)] > 0, qPrintable(QString::number(n)));
        // 50 was never drawn, so no group brings it in.
        QCOMPARE(weights[50], 0);
        // The quadruple band reads 0 .. the largest count, the range the chart shows for them.
        if (static_cast<TipOption>(option) == TipOption::PreferFrequentQuads) {
            // The quadruple band follows the chart's automatic axis, from 0 to the largest count,
            // 5, one for each draw.
            QVERIFY(rig.chart.valueAxis.automatic);
            QCOMPARE(StatisticList::fromChart(rig.chart).minimum, 0.0);
            QCOMPARE(StatisticList::fromChart(rig.chart).maximum, 5.0);
        }
    }

    // Builds the pool directly with a host that logs its status texts, to check what the rare
    // quadruple band writes.
    void bandStatusTexts()
    {
        std::vector<DrawRecord> draws;
        for (int d = 1; d <= 5; ++d)
            draws.push_back(drawOf(QDate(2020, 5, d), run(51)));
        GeneratorRig rig(draws, QDate(2020, 5, 5), QDate(2020, 1, 1));
        rig.everythingOff();
        rig.set(TipOption::PreferredOnly, 1);
        rig.set(TipOption::PreferRareQuads, 1);
        // Keeps each status text instead of showing it.
        struct StatusLog final : BasicGeneratorHost
        {
            QStringList texts;
            void setStatus(const QString &text) override { texts << text; }
        } host;
        RunState state(rig.history, rig.drawDate, rig.evaluationStart);
        state.search();
        WeightedPool pool;
        RecentDraws recent;
        // The builder fills pool in place and reports through host; recent stays empty here.
        PoolBuilder(rig.options, state, recent, rig.chart, host, rig.sameDay, rig.random).build(pool);
        // The rare quadruple band: lower shown as 0, one blank before "Max:", the pool size before it.
        QCOMPARE(host.texts,
                 (QStringList{u"Calculation of the four group formation"_s, u"Min: 0 Max: 2  0"_s}));
    }

    void sameDayDraws_data()
    {
        QTest::addColumn<QDate>("sameDay");
        QTest::addColumn<QDate>("windowStart");
        QTest::addColumn<QList<int>>("years");
        QTest::newRow("2011..2016: 2010-03-05 lies before the window start")
            << QDate(2016, 3, 5) << QDate(2010, 6, 1) << QList<int>{2011, 2012, 2013, 2014, 2015, 2016};
        QTest::newRow("start on the day itself: that year counts")
            << QDate(2013, 3, 5) << QDate(2010, 3, 5) << QList<int>{2010, 2011, 2012, 2013};
        QTest::newRow("29 February: only the leap years")
            << QDate(2016, 2, 29) << QDate(2011, 1, 1) << QList<int>{2012, 2016};
    }
    // With UseSameDayDraws, the pool takes the whole draw of the same month and day from each year
    // in the window, oldest year first; under PreferredOnly nothing else enters.
    void sameDayDraws()
    {
        QFETCH(QDate, sameDay);
        QFETCH(QDate, windowStart);
        QFETCH(QList<int>, years);
        // One draw a day around the dates of interest, each with its own numbers.
        std::vector<DrawRecord> draws;
        // February 27 to March 7 of 2009..2017 covers both 5 March and 29 February. The first
        // number, 1 + (dayOfYear + year) % 51, lies in 1..51, so every run of 20 ends at 70 or
        // below.
        for (int year = 2009; year <= 2017; ++year) {
            for (QDate d(year, 2, 27); d <= QDate(year, 3, 7); d = d.addDays(1))
                draws.push_back(drawOf(d, run(1 + (d.dayOfYear() + year) % 51)));
        }
        // The end date lies after every draw, so the window start and the same-day date decide
        // which years count.
        GeneratorRig rig(draws, QDate(2017, 12, 31), windowStart);
        rig.everythingOff();
        rig.set(TipOption::PreferredOnly, 1);
        rig.set(TipOption::UseSameDayDraws, 1);
        rig.sameDay = toOleDate(sameDay);
        const auto entries = rig.pool().entries();

        // The expected pool is the draws of the listed years on that month and day, joined in year
        // order.
        std::vector<int> expected;
        for (const int year : years) {
            const auto found = std::find_if(draws.begin(), draws.end(), [&](const DrawRecord &r) {
                return r.date == toOleDate(QDate(year, sameDay.month(), sameDay.day()));
            });
            QVERIFY(found != draws.end());
            expected.insert(expected.end(), found->numbers.begin(), found->numbers.end());
        }
        QCOMPARE(entries, expected);
        // The draw date stays on the last year's draw: the history tests and the end use it.
        QCOMPARE(oleToDate(rig.drawDate.date()), QDate(years.last(), sameDay.month(), sameDay.day()));
    }

    // The review answers Retry, checking 7 and leaving the weights alone; the pool is rebuilt from
    // the window's choices, in number order.
    void reviewCalculateRebuildsFromTheWindow()
    {
        GeneratorRig rig(threeDraws(), QDate(2020, 5, 3), QDate(2020, 1, 1));
        rig.everythingOff();
        rig.set(TipOption::PreferredOnly, 1);
        rig.set(TipOption::UseLastDraws, 1);
        // LastDrawsCount 0 puts only the last draw into the pool, and PreferredOnly keeps the base
        // numbers out.
        rig.set(TipOption::LastDrawsCount, 0);
        rig.set(TipOption::EditPool, 1);
        ReviewHost host;
        RunState state(rig.history, rig.drawDate, rig.evaluationStart);
        state.search();
        RecentDraws recent;
        // The builder takes the last draw's numbers from recent, not from the history.
        recent.last = kLast;
        WeightedPool pool;
        const PoolOutcome outcome =
            PoolBuilder(rig.options, state, recent, rig.chart, host, rig.sameDay, rig.random).build(pool);
        QCOMPARE(outcome.end, PoolOutcome::End::Built);
        QCOMPARE(host.reviews, 1);
        // The window shows weight 1 for 1, which is in the last draw, and 0 for 2, which is not.
        QCOMPARE(host.shownWeights[1], u"1"_s);
        QCOMPARE(host.shownWeights[2], u"0"_s);
        // 7 was in the pool once; the last draw's numbers stay, 2 (weight 0, not chosen) does not come in.
        auto expected = sorted(std::vector<int>(kLast.begin(), kLast.end()));
        QCOMPARE(pool.entries(), expected);
    }

    void reviewEdgeCases_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("ignored");
        // With 2 and 8 in place of 1 and 7, the pool holds 20 numbers; Retry adds the newly
        // checked 7, making 21.
        QTest::newRow("a newly checked 7 gets weight 1")
            << int(ModalResult::Retry) << QString() << 0 << 21 << 0;
        QTest::newRow("OK keeps the pool") << int(ModalResult::Ok) << QString() << 0 << 20 << 0;
        // Abort and a closed window both end with code 1 and leave the pool at 20.
        QTest::newRow("Abort") << int(ModalResult::Abort) << QString() << 1 << 20 << 0;
        QTest::newRow("closed") << int(ModalResult::Closed) << QString() << 1 << 20 << 0;
        QTest::newRow("weight 0 counts as 1") << int(ModalResult::Retry) << u"0"_s << 0 << 21 << 0;
        QTest::newRow("a weight that is no number ends the run")
            << int(ModalResult::Retry) << u"x1"_s << 2 << 0 << 0;
        // Weight 100 on 21 chosen numbers asks for 2100 entries; 1400 fit, and 700 are counted as
        // ignored.
        QTest::newRow("capacity: 21 x 100 additions, 1400 kept")
            << int(ModalResult::Retry) << u"100"_s << 0 << 1400 << 700;
    }
    void reviewEdgeCases()
    {
        QFETCH(int, result);
        QFETCH(QString, weight);
        QFETCH(int, end);
        QFETCH(int, size);
        QFETCH(int, ignored);
        GeneratorRig rig(threeDraws(), QDate(2020, 5, 3), QDate(2020, 1, 1));
        rig.everythingOff();
        rig.set(TipOption::PreferredOnly, 1);
        rig.set(TipOption::UseLastDraws, 1);
        rig.set(TipOption::LastDrawsCount, 0);
        rig.set(TipOption::EditPool, 1);
        ReviewHost host;
        host.result = static_cast<ModalResult>(result);
        host.weight = weight;
        RunState state(rig.history, rig.drawDate, rig.evaluationStart);
        RecentDraws recent;
        recent.last = kLast;
        recent.last[0] = 2; // 1 and 7 are not in the pool before the review
        recent.last[4] = 8;
        WeightedPool pool;
        const PoolOutcome outcome =
            PoolBuilder(rig.options, state, recent, rig.chart, host, rig.sameDay, rig.random).build(pool);
        QCOMPARE(static_cast<int>(outcome.end), end);
        // A weight text that is not an integer fails the build, with a message that names the
        // text.
        if (outcome.end == PoolOutcome::End::Failed) {
            QCOMPARE(outcome.error, u"'x1' is not a valid integer value."_s);
            return;
        }
        QCOMPARE(pool.size(), size);
        QCOMPARE(pool.ignoredAdditions(), ignored);
        // A full pool is reported in the host's status text.
        if (ignored > 0)
            QCOMPARE(host.status(), u"The pool is full: 1400 numbers, 700 further additions ignored"_s);
        // With no weight text, the newly checked 7 gets weight 1.
        if (result == int(ModalResult::Retry) && weight.isNull())
            QCOMPARE(pool.weights()[7], 1);
    }

    // 1399 copies of 5 leave room for one 6 as the 1400th entry. The other two copies of 6 are
    // counted as ignored, while 6 still counts as a distinct number.
    void capacityCapOnAdditions()
    {
        WeightedPool pool;
        pool.add(5, 1399);
        pool.add(6, 3);
        QCOMPARE(pool.size(), WeightedPool::kCapacity);
        QCOMPARE(pool.entry(1400), 6);
        QCOMPARE(pool.ignoredAdditions(), 2);
        QCOMPARE(pool.distinctNumbers(), 2);
    }
};

QTEST_GUILESS_MAIN(TestGeneratorPool)
#include "tst_generator_pool.moc"
