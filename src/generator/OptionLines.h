#pragma once

#include "TipOption.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace lucenta {

/// One line of an option sub-page, read as one sentence: a caption (a check box's or a plain
/// label's) whose runs of blanks hold the value fields, in order. Fields beyond the caption's gaps
/// follow the caption, then the `after` text. A second check box may stand at the right end.
struct OptionLine
{
    OptionPage page;
    std::optional<TipOption> check; ///< the check box that carries the caption
    const char *label;              ///< the caption when there is no check box
    std::array<std::optional<TipOption>, 2> fields;
    const char *after;               ///< text after the fields ("thousand")
    std::optional<TipOption> beside; ///< check box at the right end ("rarest")
    const char *heading;             ///< bold heading above the line ("Extra-Option:")
    bool hidden;                     ///< on the page but never shown

    QString captionText() const;
    QList<TipOption> fieldList() const;
};

/// A run of blanks in a caption that holds a value field: [start, end) in characters.
struct CaptionGap
{
    qsizetype start;
    qsizetype end;
};

namespace TipOptions {

/// The lines of the four sub-pages of "Options", top to bottom within each page.
const QList<OptionLine> &lines();
/// The line that shows `option` (as its check box, a field or the box beside), if any.
const OptionLine *lineOf(TipOption option);
/// The runs of three or more blanks in a caption.
QList<CaptionGap> captionGaps(const QString &caption);
/// The caption that describes an option: a check box's own caption, or for a value field the
/// caption of its line with this field's gap shown as "[#]" and other gaps as "[ ]".
QString describe(TipOption option);

} // namespace TipOptions
} // namespace lucenta
