#include "GenerateAndTest.h"

#include "generator/GeneratorHost.h"
#include "common/RandomSource.h"
#include "generator/TipGenerator.h"
#include "generator/TipOptionsModel.h"

#include <algorithm>

namespace lucenta {

namespace {
/// Keeps the tip list in memory and turns a cancel of the backtest into the generator's stop.
class BacktestHost final : public BasicGeneratorHost
{
public:
    BacktestHost(QStringList tips, const RunControl &control, StopToken &stop)
        : BasicGeneratorHost(std::move(tips)), m_control(control), m_stop(stop)
    {}
    void breathe() override
    {
        if (m_control.shouldStop())
            m_stop.request();
    }

private:
    const RunControl &m_control;
    StopToken &m_stop;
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

    // One generation run with its end steps: the draw search at the date the run left in the
    // picker, and the full check there.
    const auto generate = [&]() -> bool {
        StopToken stop;
        BacktestHost host(check.tips(), control, stop);
        TipGenerator generator(options, history, random, chart, host);
        generator.setStopToken(&stop);
        NavigationState &state = walk.state();
        const GenerationResult run = generator.run(state.drawDate, state.evaluationStart, input.sameDayDate);
        ++result.generations;
        result.generatorStatus = run.status;
        if (stop.requested()) {
            result.cancelled = true;
            return false;
        }
        if (run.end == GenerationResult::End::Failed || run.end == GenerationResult::End::PoolAborted) {
            result.error = run.message;
            return false;
        }
        check = TipListCheck(host.tips());
        DrawFileError error;
        if (!walk.search(input.firstDay, &error)) {
            result.error = error.message();
            return false;
        }
        result.lastCheck = check.check(DrawNumbers(walk.numbers()), result.numbersPerTip);
        result.loudChecks += result.lastCheck.loudHits;
        return true;
    };

    bool going = true;
    if (input.mode == GenerateMode::Once) {
        random.setSeed(static_cast<quint32>(input.luckyNumber));
        going = generate();
    }
    OleDate current = input.startDate;
    OleDate previous = input.today;
    while (going && current != previous) {
        if (control.shouldStop()) {
            result.cancelled = true;
            break;
        }
        previous = current;
        if (input.mode == GenerateMode::Each) {
            random.setSeed(static_cast<quint32>(input.luckyNumber));
            if (!generate())
                break;
        }
        DrawFileError error;
        if (!walk.stepForward(&error)) {
            result.error = error.message();
            break;
        }
        ++result.steps;
        result.lastCheck = check.check(DrawNumbers(walk.numbers()), result.numbersPerTip);
        result.loudChecks += result.lastCheck.loudHits;
        ReplayDraw tested;
        for (int k = 0; k <= result.numbersPerTip; ++k) {
            const auto tips = result.lastCheck.histogram[static_cast<size_t>(k)];
            result.sums[static_cast<size_t>(k)] += static_cast<qint32>(tips);
            tested.tips += static_cast<int>(tips);
        }
        std::transform(walk.numbers().begin(), walk.numbers().end(), tested.numbers.begin(),
                       [](int n) { return static_cast<quint8>(n); });
        result.tested.push_back(tested);
        current = walk.pickerDate();
        control.report(result.steps, total);
    }
    result.tips = check.tips();
    result.navigation = walk.state();
    return result;
}

} // namespace lucenta
