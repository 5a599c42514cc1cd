#pragma once

#include "NumberPool.h"
#include "common/RandomSource.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace lucenta {

/// The random run of the number selection window. The first press starts it; every tick (25 ms)
/// draws the numbers of the open slots anew with Random(70); each further press keeps the number of
/// the current slot, and the press on the last slot stops the run with its numbers chosen. A run
/// over k numbers takes k + 1 presses.
class RandomPick final
{
public:
    static constexpr int kSlots = 10;
    static constexpr int kTickMilliseconds = 25;

    /// How many numbers a run picks; at most kSlots take part.
    void setPickCount(int count) { m_pickCount = count; }
    int pickCount() const { return m_pickCount; }

    bool isRunning() const { return m_running; }
    int currentSlot() const { return m_currentSlot; }
    /// The random button's caption: "&Random" until the first run ends, "n Stopp" while it runs,
    /// "Zufall" after it.
    QString caption() const { return m_caption; }

    void press(NumberPool &pool);
    void tick(NumberPool &pool, RandomSource &random);
    /// Ends a run the way leaving the window does: the numbers of the last tick stay chosen.
    void stop();

private:
    int slotsToFill() const { return std::clamp(m_pickCount, 0, kSlots); }

    std::array<int, kSlots + 1> m_slots{}; ///< slots 1..10
    int m_currentSlot = 1;
    int m_pickCount = 0;
    bool m_running = false;
    QString m_caption = QCoreApplication::translate("NumberSelection", "&Random");
};

} // namespace lucenta
