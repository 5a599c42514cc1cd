#pragma once

#include "HistoryWalk.h"
#include "HitSums.h"
#include "common/RunControl.h"

#include <QString>
#include <optional>

namespace lucenta {

/// The five recurrence tests: how many numbers of a draw come again in nearby draws.
enum class RecurrenceKind
{
    NextDraw,   ///< the next draw
    SecondNext, ///< the draw after the next
    ThirdNext,  ///< the third draw ahead
    NextThree,  ///< each of the next three draws, with scores
    LastThree   ///< each of the three draws before, with scores
};

/// Whether the test keeps the smallest and largest score of a pass.
inline bool hasScores(RecurrenceKind kind)
{
    return kind == RecurrenceKind::NextThree || kind == RecurrenceKind::LastThree;
}

/// The draw tip: the 20 numbers in their stored order, each with at least two digits, joined by ",".
QString drawTip(const DrawnNumbers &numbers);

/// What a recurrence test found, and where it left navigation and the match check.
struct RecurrenceResult
{
    HitSums sums{};
    qint32 steps = 0; ///< N, the draws taken as the current draw
    /// Smallest and largest score of a pass, each with the draw date the pass ended on; day 0
    /// while no pass was scored.
    qint32 smallest = 1000;
    OleDate smallestDate = 0;
    qint32 largest = 0;
    OleDate largestDate = 0;

    bool cancelled = false;
    /// The step that failed, when one did; the test then ends without a report.
    std::optional<DrawFileError> error;

    /// Navigation as the last move left it (the start when there was none).
    NavigationState navigation;
    /// The TipList afterwards: the draw tip of the last draw tested (empty when nothing was tested).
    QString lastTip;
    /// Hit count of the last move's check (the HitList's one entry) and its histogram.
    int lastHits = 0;
    HitHistogram lastHistogram{};
    /// Moves whose check had 3 or more matches (each would have started the hit sound).
    int loudMoves = 0;
};

/// Runs a recurrence test over the history from where `walk` stands (where the draw search put
/// it). The passes go on as WalkLoop says: with one draw a day the test ends after the first pass
/// that leaves the draw-date picker's date unchanged.
RecurrenceResult runRecurrenceTest(RecurrenceKind kind, HistoryWalk walk, const WalkRule &rule,
                                   const RunControl &control = {});

} // namespace lucenta
