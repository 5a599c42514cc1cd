/*
 * Runs a recurrence test over a copied HistoryWalk. Each pass makes a one-line tip of the current
 * draw's numbers, moves to the nearby draws its kind names, counts the tip's numbers in each draw
 * reached, and adds the chosen counts to the sums. WalkLoop decides how many passes run, and the
 * walk's final state is returned in the result.
 */
#include "RecurrenceTest.h"

#include "TipListCheck.h"

namespace lucenta {

namespace {
constexpr int kDrawTipSize = 20;
} // namespace

QString drawTip(const DrawnNumbers &numbers)
{
    QString text;
    text.reserve(numbers.size() * 3);
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += u',';
        // Pads each number to two digits, so 5 is written "05".
        text += QString::asprintf("%.2d", numbers[i]);
    }
    return text;
}

RecurrenceResult runRecurrenceTest(RecurrenceKind kind, HistoryWalk walk, const WalkRule &rule,
                                   const RunControl &control)
{
    RecurrenceResult result;
    // Draws left from the current one, used for progress: 100 draws at counter 40 give 60, and the
    // value is never 0.
    const qint64 total = std::max<qint64>(walk.size() - walk.state().drawCounter, 1);
    bool tested = false;

    WalkLoop loop(rule);
    while (loop.going()) {
        if (control.shouldStop()) {
            result.cancelled = true;
            break;
        }
        loop.beginPass(walk);
        result.lastTip = drawTip(walk.numbers());
        tested = true;
        const TipCounter tip(result.lastTip);

        // Every move ends with the full check of the one-line tip list; only some checks are added.
        bool failed = false;
        const auto move = [&](bool forward) {
            if (failed)
                return;
            if (const auto moved = forward ? walk.stepForward() : walk.stepBack(); !moved) {
                result.error = moved.failure();
                failed = true;
                return;
            }
            // Every move refreshes the last check and can count as loud, whether or not its hits
            // are added.
            result.lastHits = std::min(tip.count(walk.numbers(), kDrawTipSize), 255);
            result.lastHistogram.fill(0);
            if (result.lastHits < static_cast<int>(result.lastHistogram.size()))
                result.lastHistogram[static_cast<size_t>(result.lastHits)] = 1;
            if (result.lastHits >= 3)
                ++result.loudMoves;
        };
        qint32 score = 0;
        // The last histogram holds a single 1 at the hit count, so score grows by that count; in
        // NextThree, score is the sum of three draws' hits.
        const auto add = [&]() {
            if (failed)
                return;
            for (size_t k = 0; k < result.sums.size(); ++k) {
                result.sums[k] += static_cast<qint32>(result.lastHistogram[k]);
                score += static_cast<qint32>(k * result.lastHistogram[k]);
            }
        };

        // Each kind ends one draw past where the pass began (2 forward then 1 back, 3 forward then
        // 2 back, 3 back then 4 forward), unless a step is held at an end of the history.
        switch (kind) {
        case RecurrenceKind::NextDraw:
            move(true);
            add();
            break;
        case RecurrenceKind::SecondNext:
            move(true), move(true);
            add();
            move(false);
            break;
        case RecurrenceKind::ThirdNext:
            move(true), move(true), move(true);
            add();
            move(false), move(false);
            break;
        case RecurrenceKind::NextThree:
            for (int i = 0; i < 3; ++i) {
                move(true);
                add();
            }
            move(false), move(false);
            break;
        case RecurrenceKind::LastThree:
            for (int i = 0; i < 3; ++i) {
                move(false);
                add();
            }
            for (int i = 0; i < 4; ++i)
                move(true);
            break;
        }
        // A failed step ends the test before the pass is counted or compared.
        if (failed)
            break;
        ++result.steps;
        loop.endPass(walk);

        // Scores are dated with the picker's date after the pass; a pass scores at most 60, so the
        // first scored pass always sets smallest.
        const OleDate current = walk.pickerDate();
        if (hasScores(kind)) {
            // Strict comparisons: of equal scores the first keeps its date.
            if (score < result.smallest) {
                result.smallest = score;
                result.smallestDate = current;
            }
            if (score > result.largest) {
                result.largest = score;
                result.largestDate = current;
            }
        }
        control.report(result.steps, total);
    }
    if (!tested)
        result.lastTip.clear();
    result.navigation = walk.state();
    return result;
}

} // namespace lucenta
