/*
 * Drives the random run of the number selection. press() moves from idle to slot 1, then through
 * the slots, then stops. tick() redraws every slot from the current one on and leaves the slots
 * before it fixed. Both work on a NumberPool owned by the caller, and tick() rebuilds that pool
 * from the slots each time.
 */
#include "RandomPick.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lucenta {

void RandomPick::press(NumberPool &pool)
{
    if (!m_running) {
        m_running = true;
        // A new run starts from an empty pool and zeroed slots; zero is no number, so no slot
        // counts as kept yet.
        pool.clearAll();
        m_slots.fill(0);
        m_currentSlot = 1;
    } else if (m_currentSlot < slotsToFill()) {
        ++m_currentSlot;
    } else {
        stop();
    }
}

void RandomPick::tick(NumberPool &pool, RandomSource &random)
{
    if (!m_running)
        return;
    m_caption = QCoreApplication::translate("NumberSelection", "%1 Stopp").arg(m_currentSlot);
    // Numbers drawn for the open slots in the previous tick become free again here.
    pool.clearAll();
    const auto kept = [&](int slot) {
        return slot < m_currentSlot && NumberPool::isNumber(m_slots[size_t(slot)]);
    };
    for (int slot = 1; slot <= slotsToFill(); ++slot) {
        if (kept(slot)) {
            pool.setChosen(m_slots[size_t(slot)], true);
            pool.setColour(m_slots[size_t(slot)], NumberPool::Colour::Yellow);
        }
    }
    // The open slots; a slot that was kept before any tick drew it is drawn here as well.
    for (int slot = 1; slot <= slotsToFill(); ++slot) {
        if (kept(slot))
            continue;
        int n = 0;
        do {
            n = random.random(NumberPool::kNumbers) + 1;
        } while (pool.isChosen(n));
        m_slots[size_t(slot)] = n;
        pool.setChosen(n, true);
        pool.setColour(n, NumberPool::Colour::Yellow);
    }
}

void RandomPick::stop()
{
    m_running = false;
    m_caption = QCoreApplication::translate("NumberSelection", "Zufall");
    m_currentSlot = 1;
}

} // namespace lucenta
