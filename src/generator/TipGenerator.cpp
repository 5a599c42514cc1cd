/*
 * Runs one generation. It finds the three most recent draws through RunState, prepares the tip
 * table and has PoolBuilder fill the weighted pool. Then, for each tip, it draws candidates from
 * the pool and tests them with CandidateFilters until one passes, the run limit is reached or a
 * stop is asked for. GenerationFunnel counts the attempts and the rejections per filter stage, so
 * that summary() can name the stage that blocked most. The host receives the status, the tips and
 * regular chances to breathe; an optional run control can stop the run and receives progress.
 */
#include "TipGenerator.h"

#include "GeneratorHost.h"
#include "PoolBuilder.h"
#include "RunState.h"
#include "ScaledCrossSum.h"
#include "TipOptionsModel.h"
#include "common/RandomSource.h"
#include "common/RunControl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
/// Attempts between two looks at the clock, and the time between two chances for the window to
/// handle input: well under the tenth of a second in which "Stop" must answer.
constexpr int kAttemptsPerClockCheck = 16;
constexpr qint64 kBreatheMilliseconds = 15;

/// Restores RequirePair when the run ends, however it ends.
class RequirePairGuard final
{
public:
    // Takes the value at construction and writes it back on destruction, so every return from
    // run() restores it, even after the loop has set it to 0.
    explicit RequirePairGuard(TipOptionsModel &options)
        : m_options(options), m_value(options.value(TipOption::RequirePair))
    {}
    ~RequirePairGuard() { m_options.setValue(TipOption::RequirePair, m_value); }
    RequirePairGuard(const RequirePairGuard &) = delete;
    RequirePairGuard &operator=(const RequirePairGuard &) = delete;

private:
    TipOptionsModel &m_options;
    int m_value;
};
} // namespace

std::optional<FilterStage> GenerationFunnel::mostRejecting() const
{
    // max_element returns the first of equal maxima, so a tie goes to the lower stage; when every
    // count is zero, no stage is named.
    const auto most = std::max_element(rejected.begin(), rejected.end());
    if (*most == 0)
        return std::nullopt;
    return static_cast<FilterStage>(most - rejected.begin());
}

std::optional<FilterStage> GenerationFunnel::mostBlocking() const
{
    // Prefers the stage that most often was the only one to reject a candidate; when no candidate
    // was rejected by a single stage alone, it falls back to the stage with the most rejections.
    const auto most = std::max_element(soleRejected.begin(), soleRejected.end());
    if (*most == 0)
        return mostRejecting();
    return static_cast<FilterStage>(most - soleRejected.begin());
}

QString GenerationFunnel::summary() const
{
    const auto stage = mostBlocking();
    // Nothing rejected means an empty summary.
    if (!stage)
        return {};
    if (soleRejectedBy(*stage) > 0)
        return QCoreApplication::translate(
                   "TipGenerator", "Most candidates that passed every other test were rejected by: %1 "
                                   "(%2 of %3 attempts)")
            .arg(FilterStages::description(*stage))
            .arg(soleRejectedBy(*stage))
            .arg(attempts);
    return QCoreApplication::translate("TipGenerator",
                                       "Most candidates were rejected by: %1 (%2 of %3 attempts)")
        .arg(FilterStages::description(*stage))
        .arg(rejectedBy(*stage))
        .arg(attempts);
}

TipGenerator::TipGenerator(TipOptionsModel &options, const DrawHistory &history, RandomSource &random,
                           ChartModel &chart, GeneratorHost &host)
    : m_options(options), m_history(history), m_random(random), m_chart(chart), m_host(host)
{}

QString TipGenerator::attemptText(int tip, const Candidate &candidate)
{
    // Example: tip 3 with numbers 5, 12, 40 and scaled sum 600 reads "3.Tip:   5 12 40 CS: 600".
    QString text = QString::number(tip) + QCoreApplication::translate("TipGenerator", ".Tip:  ");
    for (int i = 0; i < candidate.count; ++i)
        text += u' ' + QString::number(candidate.numbers[static_cast<size_t>(i)]);
    return text + QCoreApplication::translate("TipGenerator", " CS: ") +
           QString::number(candidate.scaledCrossSum);
}

QString TipGenerator::changeParametersText(int totalTips)
{
    return QCoreApplication::translate("TipGenerator", "Change the parameters to calculate ") +
           QString::number(totalTips) + QCoreApplication::translate("TipGenerator", "  Tips ");
}

int TipGenerator::runLimit() const
{
    // RunLimit follows the option: a change of "Max calculation runs" during a run sets it.
    return m_options.value(TipOption::MaxRunsThousands) * 1000;
}

GenerationResult TipGenerator::run(DatePicker &drawDate, DatePicker &evaluationStart, OleDate sameDayDate)
{
    GenerationResult result;
    const RequirePairGuard requirePair(m_options);
    // The numbers per tip are kept within 1..Candidate::kMaxNumbers.
    const int n = std::clamp(m_options.numbersPerTip(), 1, Candidate::kMaxNumbers);

    // The three most recent draws, by the evaluation date and two steps back.
    RunState state(m_history, drawDate, evaluationStart);
    // Saved so that, after the two steps back, the picker returns to the evaluation date and the
    // current draw is searched again from it.
    const OleDate evaluationDate = drawDate.date();
    state.search();
    result.recent.last = state.currentNumbers;
    state.stepBack();
    result.recent.penultimate = state.currentNumbers;
    state.stepBack();
    result.recent.antepenultimate = state.currentNumbers;
    drawDate.setDate(evaluationDate);
    state.search();
    m_host.datesChanged();

    // When existing tips are kept, numbering continues after them: with 5 tips shown, the first
    // new tip is 6.
    int firstTip = 1;
    if (m_options.isOn(TipOption::DeleteBeforeCalculating))
        m_host.clearTips();
    else
        firstTip = static_cast<int>(m_host.tips().size()) + 1;

    TipTable table;
    // A table that cannot be prepared only sets the flag and shows a message; the run goes on.
    if (!table.prepare(m_host.tips())) {
        result.tipLineError = true;
        m_host.showMessage(u"ERROR"_s);
    }
    table.clearFrom(firstTip);

    WeightedPool &pool = result.pool;
    PoolBuilder builder(m_options, state, result.recent, m_chart, m_host, sameDayDate, m_random);
    builder.setCounting(*m_counting);
    const PoolOutcome built = builder.build(pool);
    // Both ends return before the calculation status is shown.
    if (built.end == PoolOutcome::End::Aborted) {
        result.end = GenerationResult::End::PoolAborted;
        return result;
    }
    if (built.end == PoolOutcome::End::Failed) {
        result.end = GenerationResult::End::Failed;
        result.message = built.error;
        return result;
    }

    qint64 runCounter = 0;
    result.status = QCoreApplication::translate("TipGenerator", "start of calculation");
    m_host.setStatus(result.status);
    m_host.showTipsPage();

    const int totalTips = m_options.totalTips();
    // Example: 10 total tips from tip 6 asks for 5; a first tip beyond the total asks for 0.
    result.tipsAsked = std::max(0, totalTips - firstTip + 1);
    if (firstTip <= totalTips && pool.distinctNumbers() < n) {
        // Filling a candidate could never end.
        result.end = GenerationResult::End::PoolTooSmall;
        result.message =
            QCoreApplication::translate("TipGenerator",
                                        "The pool holds %1 different numbers, fewer than the %2 numbers per "
                                        "tip. Change the parameters of the pool.")
                .arg(pool.distinctNumbers())
                .arg(n);
        result.status = result.message;
        m_host.setStatus(result.status);
        return result;
    }

    CandidateFilters filters(m_options, m_history, result.recent, state, m_chart, *m_counting);
    GenerationFunnel &funnel = result.funnel;
    // The stop is a state of the run: asked for whenever the window breathes, it ends the run.
    bool stopped = false;
    // The first attempt lets the window breathe too, so that even a run shorter than one interval
    // shows its start and answers the window's events once.
    QElapsedTimer sinceBreath;
    bool breathed = false;
    int tipShown = 0;
    Candidate shown;
    Candidate candidate;
    candidate.count = n;

    // runCounter is checked before it is reset, so once a tip uses up the limit, every later tip
    // is skipped without attempts and without an entry in attemptsPerTip.
    for (int tip = firstTip; tip <= totalTips; ++tip) {
        if (runCounter >= runLimit())
            continue;
        candidate.numbers.fill(0);
        int k = 0; // positions filled
        runCounter = 0;
        while (k < n && runCounter < runLimit() && !stopped) {
            // The clock is read at most once every 16 attempts, and the very first attempt always
            // breathes; without a run control, a stop is never asked for.
            if (runCounter % kAttemptsPerClockCheck == 0 &&
                (!breathed || sinceBreath.elapsed() >= kBreatheMilliseconds)) {
                breathed = true;
                if (tipShown > 0)
                    m_host.setStatus(attemptText(tipShown, shown));
                m_host.breathe();
                sinceBreath.restart();
                stopped = m_control && m_control->shouldStop();
                if (stopped)
                    break;
            }
            ++runCounter;
            ++funnel.attempts;
            // Halfway through a tip's attempts the pair requirement is dropped; it stays dropped
            // for the later tips until the guard restores it.
            if (runCounter == runLimit() / 2)
                m_options.setValue(TipOption::RequirePair, 0);

            const int sum = m_counting->fill(candidate, n, pool, m_random);
            // fill sets every position, so the candidate counts as complete before it is tested.
            k = n;
            candidate.scaledCrossSum = scaledCrossSum(sum, n);
            // The last candidate tried is kept, so the next breath can show it as status.
            shown = candidate;
            tipShown = tip;

            // A rejection is counted against its stage, and also as a sole rejection when no other
            // stage would reject the candidate; the candidate is then emptied for the next
            // attempt.
            if (const auto rejected = filters.test(candidate, tip, table)) {
                ++funnel.rejected[static_cast<size_t>(*rejected)];
                if (filters.onlyRejectedBy(*rejected, candidate, tip, table))
                    ++funnel.soleRejected[static_cast<size_t>(*rejected)];
                candidate.numbers.fill(0);
                k = 0;
            }
        }
        funnel.attemptsPerTip.push_back(runCounter);

        // A tip that used up the limit ends with the text that asks for other parameters.
        result.status = runCounter < runLimit()
                            ? QCoreApplication::translate("TipGenerator", "Tips have been recalculated")
                            : changeParametersText(m_options.totalTips());
        m_host.setStatus(result.status);
        // A stopped tip is not recorded.
        if (stopped)
            break;
        if (runCounter < runLimit()) {
            ++funnel.accepted;
            table.record(tip, candidate);
            const QString text = candidate.tipText();
            result.newTips.append(text);
            m_host.appendTip(text);
        }
        // Progress counts the tips handled so far, the skipped ones included.
        if (m_control)
            m_control->report(tip - firstTip + 1, totalTips - firstTip + 1);
    }

    // A run that was neither stopped nor ended at the limit keeps the default end of its result.
    if (stopped)
        result.end = GenerationResult::End::Stopped;
    else if (runCounter >= runLimit())
        result.end = GenerationResult::End::LimitReached;
    if (filters.chartCleared())
        m_host.chartChanged(false);
    return result;
}

} // namespace lucenta
