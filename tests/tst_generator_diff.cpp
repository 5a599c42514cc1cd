#include "GeneratorRig.h"
#include "SyntheticHistory.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace lucenta;
using namespace lucenta::test;

namespace {
/// A synthetic history with damaged draws among it: numbers given twice or three times, 0 and 255.
std::vector<DrawRecord> historyWithDamage()
{
    auto draws = syntheticHistory(Lottery::Ontario, 1500, 11, QDate(2018, 1, 1));
    for (size_t i = 17; i < draws.size(); i += 97) {
        DrawRecord &d = draws[i];
        d.numbers[1] = d.numbers[0];
        d.numbers[2] = d.numbers[0];
        d.numbers[3] = 0;
        d.numbers[4] = 255;
        d.numbers[5] = d.numbers[6];
    }
    return draws;
}

using Settings = QList<QPair<int, int>>;
QPair<int, int> o(TipOption option, int value)
{
    return {static_cast<int>(option), value};
}
} // namespace

/// The history tests count matches over prepared number sets; the literal match checker on the
/// candidate text is the reference. Both must give the same tips, attempt for attempt.
class TestGeneratorDiff : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fastAndLiteralGiveTheSameTips_data()
    {
        QTest::addColumn<Settings>("settings");
        using O = TipOption;
        // Low hit limits make the history tests reject often, so many candidates reach them.
        QTest::newRow("defaults") << Settings{};
        QTest::newRow("history limit 5") << Settings{o(O::HistoryMaxHits, 5), o(O::MaxRunsThousands, 1)};
        QTest::newRow("recent limit 3 over 60 draws")
            << Settings{o(O::RecentMaxHits, 3), o(O::RecentDrawCount, 60), o(O::HistoryMaxHits, 7)};
        QTest::newRow("4 numbers, limit 3")
            << Settings{o(O::NumbersPerTip, 4), o(O::HistoryMaxHits, 3), o(O::RecentMaxHits, 2),
                        o(O::TotalTips, 8), o(O::MaxRunsThousands, 1)};
        QTest::newRow("7 numbers with bands")
            << Settings{o(O::NumbersPerTip, 7), o(O::HistoryMaxHits, 4), o(O::PreferFrequentNumbers, 1),
                        o(O::PreferFrequentPairs, 1), o(O::MaxRunsThousands, 2)};
        QTest::newRow("2 numbers, limit 2") << Settings{o(O::NumbersPerTip, 2), o(O::HistoryMaxHits, 2),
                                                        o(O::LastDrawLimits, 0), o(O::CrossSumMin, 1)};
    }
    void fastAndLiteralGiveTheSameTips()
    {
        QFETCH(Settings, settings);
        const auto draws = historyWithDamage();
        const QDate end = oleToDate(draws[draws.size() - 300].date);
        for (const quint32 seed : {1u, 12345u, 4000000000u}) {
            GenerationResult results[2];
            QStringList tips[2];
            for (const int literal : {0, 1}) {
                GeneratorRig rig(draws, end, end.addDays(-200));
                for (const auto &[option, value] : settings)
                    rig.set(static_cast<TipOption>(option), value);
                results[literal] = rig.run(seed, literal ? HistoryCounting::Literal : HistoryCounting::Fast);
                tips[literal] = rig.host.tips();
            }
            QCOMPARE(tips[0], tips[1]);
            QCOMPARE(results[0].funnel.rejected, results[1].funnel.rejected);
            QCOMPARE(results[0].funnel.attemptsPerTip, results[1].funnel.attemptsPerTip);
            QCOMPARE(results[0].status, results[1].status);
            // The history tests did reject candidates here.
            QVERIFY(results[0].funnel.rejectedBy(FilterStage::History) +
                        results[0].funnel.rejectedBy(FilterStage::Recent) >
                    0);
        }
    }

    // A file out of date order (records appended by hand) is scanned record by record.
    void historyOutOfDateOrder()
    {
        auto draws = historyWithDamage();
        std::swap(draws[100], draws[1000]);
        std::swap(draws[1100], draws[1190]);
        const QDate end = oleToDate(draws[1200].date);
        QStringList tips[2];
        for (const int literal : {0, 1}) {
            GeneratorRig rig(draws, end, end.addDays(-300));
            rig.run(77, literal ? HistoryCounting::Literal : HistoryCounting::Fast);
            tips[literal] = rig.host.tips();
        }
        QCOMPARE(tips[0], tips[1]);
        QCOMPARE(tips[0].size(), 5);
        const DrawHistory history(draws);
        const HistoryWindow window = history.window(toOleDate(end.addDays(-300)), toOleDate(end));
        QVERIFY(!window.contiguous);
        QVERIFY(window.size() > 0);
    }

    // A fast path that counted a number a damaged draw holds twice only once would differ from the
    // match checker here: the candidate meets such a draw with exactly the limit.
    void damagedDrawsCountAsTheMatchCheckerCounts()
    {
        DrawRecord damaged;
        damaged.date = toOleDate(QDate(2020, 1, 10));
        const int numbers[20] = {5, 5, 5, 9, 0, 255, 70, 70, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
        for (size_t i = 0; i < 20; ++i)
            damaged.numbers[i] = static_cast<quint8>(numbers[i]);
        const DrawHistory history({damaged});
        const HistoryWindow window =
            history.window(toOleDate(QDate(2020, 1, 1)), toOleDate(QDate(2020, 1, 31)));
        NumberMask candidate;
        for (const int n : {5, 9, 70})
            candidate.set(n);
        for (int limit = 1; limit <= 8; ++limit) {
            const bool literal =
                reference::noneReachesLiteral(history, window.after, window.upTo, u"5,9,70,"_s, 10, limit);
            QCOMPARE(history.noneReaches(window, candidate, limit), literal);
            QCOMPARE(literal, limit > 6); // 5 three times, 9 once, 70 twice
        }
    }
};

QTEST_GUILESS_MAIN(TestGeneratorDiff)
#include "tst_generator_diff.moc"
