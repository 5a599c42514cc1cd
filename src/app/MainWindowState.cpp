/*
 * Copies a draw record's fields into the on-screen draw and sums its numbers.
 */
#include "MainWindowState.h"

#include <numeric>

namespace lucenta {

void CurrentDraw::take(const DrawRecord &record)
{
    takeDateAndNumbers(record);
    extras = record.extraValues();
}

void CurrentDraw::takeDateAndNumbers(const DrawRecord &record)
{
    date = record.date;
    // Exactly kNumbers values are copied, each widened to int.
    for (size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = record.numbers[i];
}

int CurrentDraw::crossSum() const
{
    // The sum is an int starting at 0.
    return std::accumulate(numbers.begin(), numbers.end(), 0);
}

} // namespace lucenta
