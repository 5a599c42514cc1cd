/*
 * Keeps each option's value and current bounds in parallel arrays indexed by option. Every change
 * passes through setValue, which clamps the value and emits valueChanged only when the stored
 * value actually changes.
 */
#include "TipOptionsModel.h"

#include <algorithm>

namespace lucenta {

TipOptionsModel::TipOptionsModel(QObject *parent) : QObject(parent)
{
    // Starts from the table defaults, so a new model already holds valid values.
    resetToDefaults();
}

void TipOptionsModel::resetToDefaults()
{
    for (int i = 0; i < kTipOptionCount; ++i) {
        const TipOptionInfo &info = TipOptions::all()[i];
        const auto idx = static_cast<size_t>(i);
        m_minimum[idx] = info.minimum;
        m_maximum[idx] = info.maximum;
        m_values[idx] = info.defaultValue;
    }
}

int TipOptionsModel::setValue(TipOption option, int value)
{
    const size_t i = index(option);
    // A list shows no item for an index it does not hold; an up-down field stops at its bounds.
    const bool isChoice = TipOptions::info(option).kind == OptionKind::Choice;
    const bool outside = value < m_minimum[i] || value > m_maximum[i];
    // For a Choice, an out-of-range index becomes -1: WeekdayChoice with range -1..7 and value 9
    // gives -1. Any other kind is clamped: NumbersPerTip with value 20 and range 2..10 gives 10.
    const int clamped = isChoice && outside ? -1 : std::clamp(value, m_minimum[i], m_maximum[i]);
    if (m_values[i] != clamped) {
        m_values[i] = clamped;
        Q_EMIT valueChanged(option, clamped);
    }
    return clamped;
}

void TipOptionsModel::setBounds(TipOption option, int minimum, int maximum)
{
    const size_t i = index(option);
    if (maximum < minimum)
        maximum = minimum;
    if (m_minimum[i] != minimum || m_maximum[i] != maximum) {
        m_minimum[i] = minimum;
        m_maximum[i] = maximum;
        Q_EMIT boundsChanged(option, minimum, maximum);
    }
    // Runs even when the bounds did not change. The current value is re-clamped into the new
    // range, and a Choice value outside it becomes -1.
    setValue(option, m_values[i]);
}

} // namespace lucenta
