#pragma once

#include <QLocale>
#include <QString>

namespace lucenta {

/// Numbers as the window shows them: in the locale of the window's language ("10,646" and
/// "17,767.64" in English, "10 646" and "17 767,64" in French). Files and the command line keep
/// their fixed forms (Formats), as other programs read them.
namespace ShownNumbers {

/// The locale of the window's language, named by its catalogue: en_CA without one.
QLocale locale();
/// A whole number with the locale's group separator: "39,694".
QString count(qint64 value);
/// An amount with `decimals` decimals and group separators: "17,767.64".
QString amount(double value, int decimals = 2);
/// A p-value with three significant digits and no exponent: "0.72", "0.000312".
QString pValue(double value);

} // namespace ShownNumbers
} // namespace lucenta
