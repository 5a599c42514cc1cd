/*
 * Parses a signed 32-bit decimal integer, skipping leading blanks and tabs.
 */
#include "IntegerText.h"

#include <limits>

namespace lucenta {

std::optional<qint32> parseInteger(QStringView text)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // A text of only blanks, or of only a sign, has no digits and is no integer.
    if (i == size)
        return std::nullopt;
    qint64 value = 0;
    for (; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // Accumulation stops past 2^31, the magnitude of -2147483648, so the 64-bit value cannot
        // overflow. The later check then refuses +2147483648.
        if (value > qint64(1) << 31)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

} // namespace lucenta
