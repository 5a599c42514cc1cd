#pragma once

#include "generator/TipOption.h"

class QWidget;

namespace lucenta {

/// Builds the option sub-pages of "Options" from the option lines: every check box, field and
/// list carries the name its option is stored under ("CheckBox9", "UpDown6", its edit box
/// "Edit42"), so the binder and tests find it by that name.
namespace OptionPageBuilder {

/// Fills `page` with the lines of `which`. The "statistical" page also gets the same-day date field
/// `DateTimePicker3` and the hidden weekday selector.
void fill(QWidget *page, OptionPage which);

} // namespace OptionPageBuilder
} // namespace lucenta
