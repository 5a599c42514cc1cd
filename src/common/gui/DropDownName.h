#pragma once

#include <QString>

class QComboBox;

namespace lucenta {

/// Names a drop-down list for screen readers. On Linux the accessible name of a drop-down list is
/// its value ("3"), whatever name it is given; a screen reader finds its caption through the
/// "labelled by" relation, which Qt draws from a label beside it whose buddy it is. So besides the
/// accessible name (read on other systems), a hidden label of that text is made its buddy (once;
/// later calls change its text).
void nameDropDown(QComboBox *list, const QString &name);

} // namespace lucenta
