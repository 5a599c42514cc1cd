#pragma once

#include "TipOption.h"

#include <QObject>
#include <array>

namespace lucenta {

/// The live values of all generator options: what the option controls show. The window binds its
/// controls to this model in both directions, the generator and the command line read it.
/// Values stay inside their current bounds; some bounds move while the user edits (the overlap and
/// even/odd rules).
class TipOptionsModel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TipOptionsModel)

public:
    explicit TipOptionsModel(QObject *parent = nullptr);

    int value(TipOption option) const { return m_values[index(option)]; }
    bool isOn(TipOption option) const { return value(option) != 0; }
    int minimum(TipOption option) const { return m_minimum[index(option)]; }
    int maximum(TipOption option) const { return m_maximum[index(option)]; }

    /// Sets a value, clamped to the option's current bounds; a list index it does not hold selects
    /// nothing (-1). Returns the value now in force.
    int setValue(TipOption option, int value);
    /// Moves the bounds; the value is clamped into them.
    void setBounds(TipOption option, int minimum, int maximum);
    /// Every value and bound back to the window design.
    void resetToDefaults();

    int numbersPerTip() const { return value(TipOption::NumbersPerTip); }
    int tipsPerTicket() const { return value(TipOption::TipsPerTicket); }
    int totalTips() const { return value(TipOption::TotalTips); }

Q_SIGNALS:
    void valueChanged(lucenta::TipOption option, int value);
    void boundsChanged(lucenta::TipOption option, int minimum, int maximum);

private:
    static size_t index(TipOption option) { return static_cast<size_t>(option); }

    std::array<int, kTipOptionCount> m_values{};
    std::array<int, kTipOptionCount> m_minimum{};
    std::array<int, kTipOptionCount> m_maximum{};
};

} // namespace lucenta
