#pragma once

#include "TipOption.h"

#include <QString>

namespace lucenta {

class TipOptionsModel;

/// The small rules that keep related options consistent while the user edits them. The window
/// calls these at the user's own interactions only; a value the program sets starts no rule, and a
/// rule never re-checks the other fields afterwards.
class OptionCoupling final
{
public:
    explicit OptionCoupling(TipOptionsModel &options) : m_options(options) {}

    /// The user is about to move an up-down field to `newValue`. Each maximum of the last three
    /// draws drags its minimum down with it, and each minimum drags its maximum up.
    void valueAboutToChange(TipOption option, int newValue);
    /// A mouse button went down on the arrows of a field (after the arrow has stepped).
    void arrowsPressed(TipOption option);
    /// A mouse button went up on the arrows of a field.
    void arrowsReleased(TipOption option);
    /// After the settings are read: the overlap maximum is raised to the minimum.
    void applyStartUpRule();

    /// The text rule of "Total Tips": a decimal 1..120 is written back plainly ("007" -> "7"),
    /// anything else, the empty text too, becomes "120".
    static QString totalTipsText(const QString &text);

private:
    TipOptionsModel &m_options;
};

} // namespace lucenta
