#pragma once

#include <QStringView>
#include <optional>

namespace lucenta {

/// Reads a 32-bit decimal integer the way the program converts tip elements, weights and the lucky
/// number: leading blanks or tabs, an optional sign, then digits only up to the end. A trailing
/// blank, letters, an empty text or a value outside the 32-bit range make it no integer.
std::optional<qint32> parseInteger(QStringView text);

} // namespace lucenta
