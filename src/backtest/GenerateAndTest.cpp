#include "GenerateAndTest.h"

#include "common/RandomSource.h"
#include "generator/DrawHistory.h"
#include "generator/GeneratorHost.h"
#include "generator/TipGenerator.h"
#include "generator/TipOptionsModel.h"

#include <algorithm>
#include <optional>

namespace lucenta {

namespace {
/// Keeps the tip list in memory; the generator's messages ("ERROR" for a tip line that does not
/// parse) are shown as a generation run shows them.
class BacktestHost final : public BasicGeneratorHost
{
public:
    BacktestHost(QStringList tips, const std::function<void(const QString &)> &show)
        : BasicGeneratorHost(std::move(tips)), m_show(show)
    {}
    void showMessage(const QString &text) override
    {
        BasicGeneratorHost::showMessage(text);
        if (m_show)
            m_show(text);
    }

private:
    const std::function<void(const QString &)> &m_show;
};
} // namespace

GenerateAndTestResult runGenerateAndTest(const GenerateAndTestInput &input, HistoryWalk walk,
                                         const DrawHistory &history, TipOptionsModel &options,
                                         RandomSource &random, ChartModel &chart, const RunControl &control)
{
    GenerateAndTestResult result;
    result.numbersPerTip = std::clamp(options.numbersPerTip(), 0, 20);
    result.tips = input.tips;
    TipListCheck check(result.tips);
    const qint64 total = std::max<qint64>(walk.size() - walk.state().drawCounter, 1);
    // The generator answers a cancel after its attempt in progress; the progress is the walk's.
    RunControl generatorControl;
    generatorControl.stopRequested = control.stopRequested;

    // The generator positions by date, and a date may hold more draws than the one the walk stands
    // on: it is given the history cut after that record instead.
    std::optional<DrawHistory> cut;
    const auto historyUpToWalk = [&]() -> const DrawHistory & {
        const qsizetype last = walk.state().drawCounter;
        if (last + 1 >= history.size())
            return history;
        if (!cut || cut->size() != last + 1)
            cut = history.upTo(last);
        return *cut;
    };

    // One generation run with its end steps: the draw search at the date the run left in the
    // picker, and the full check there.
    const auto generate = [&]() -> bool {
        BacktestHost host(check.tips(), input.showMessage);
        TipGenerator generator(options, historyUpToWalk(), random, chart, host);
        generator.setRunControl(&generatorControl);
        NavigationState &state = walk.state();
        const GenerationResult run = generator.run(state.drawDate, state.evaluationStart, input.sameDayDate);
        ++result.generations;
        result.generatorStatus = run.status;
        result.supply.asked += run.tipsAsked;
        result.supply.generated += run.newTips.size();
        if (run.end == GenerationResult::End::Stopped) {
            result.cancelled = true;
            return false;
        }
        if (run.end == GenerationResult::End::Failed || run.end == GenerationResult::End::PoolAborted) {
            result.error = run.message;
            return false;
        }
        check = TipListCheck(host.tips());
        if (const auto found = walk.search(input.firstDay); !found) {
            result.error = found.failure().message();
            return false;
        }
        result.lastCheck = check.check(DrawNumbers(walk.numbers()), result.numbersPerTip);
        result.loudChecks += result.lastCheck.loudHits;
        return true;
    };

    bool generated = true;
    if (input.mode == GenerateMode::Once) {
        random.setSeed(static_cast<quint32>(input.luckyNumber));
        generated = generate();
    }
    WalkLoop loop({input.startDate, input.today, input.twoDrawsADay});
    while (generated && loop.going()) {
        if (control.shouldStop()) {
            result.cancelled = true;
            break;
        }
        loop.beginPass(walk);
        const qint32 passStart = walk.state().drawCounter;
        if (input.mode == GenerateMode::Each) {
            random.setSeed(static_cast<quint32>(input.luckyNumber));
            if (!generate())
                break;
            // The run ends with a search by date, which lands on the first draw of the date: the
            // walk goes on from the draw it stood on (the evening draw after an Ontario Midday draw).
            DrawFileResult<void> stepped;
            while (stepped && walk.state().drawCounter < passStart)
                stepped = walk.stepForward();
            if (!stepped) {
                result.error = stepped.failure().message();
                break;
            }
        }
        if (const auto stepped = walk.stepForward(); !stepped) {
            result.error = stepped.failure().message();
            break;
        }
        ++result.steps;
        result.lastCheck = check.check(DrawNumbers(walk.numbers()), result.numbersPerTip);
        if (input.stepTested)
            input.stepTested(walk.state().drawCounter, check.tips());
        result.loudChecks += result.lastCheck.loudHits;
        ReplayDraw tested;
        for (int k = 0; k <= result.numbersPerTip; ++k) {
            const auto tips = result.lastCheck.histogram[static_cast<size_t>(k)];
            result.sums[static_cast<size_t>(k)] += static_cast<qint32>(tips);
            tested.tips += static_cast<int>(tips);
        }
        std::transform(walk.numbers().begin(), walk.numbers().end(), tested.numbers.begin(),
                       [](int n) { return static_cast<quint8>(n); });
        if (tested.tips == 0)
            ++result.supply.drawsWithoutTips;
        result.tested.push_back(tested);
        loop.endPass(walk);
        control.report(result.steps, total);
    }
    result.tips = check.tips();
    result.navigation = walk.state();
    return result;
}

} // namespace lucenta
