/*
 * Reference match counting: the text is split at commas with low control characters trimmed, and
 * its leading elements are matched against the drawn numbers.
 */
#include "MatchCheck.h"

#include "tips/TipText.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {
/// Removes characters of code 32 or less at both ends (not the wider Unicode idea of blanks).
QString trimControls(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}
} // namespace

int countMatches(const QString &text, const DrawnNumbers &drawn, int numbersPerTip)
{
    QStringList elements;
    // With the added comma, every element, the last included, is cut off at a comma.
    QString rest = text + u',';
    while (!rest.isEmpty() && elements.size() < TipText::kMaxElements) {
        rest = trimControls(rest);
        const qsizetype comma = rest.indexOf(u',');
        if (comma < 0) {
            elements << rest;
            rest.clear();
        } else {
            elements << rest.left(comma);
            rest.remove(0, comma + 1);
        }
    }

    // A negative numbersPerTip counts nothing.
    const qsizetype count = std::min<qsizetype>(elements.size(), std::max(numbersPerTip, 0));
    int hits = 0;
    // E.g. "5, 12,x,7" with 4 per tip gives elements 5, 12, x, 7; counting stops at x, so 7 is
    // never compared.
    for (qsizetype i = 0; i < count; ++i) {
        const QString &element = elements[i];
        const auto value = TipText::elementValue(element);
        if (!value)
            break;
        for (const int number : drawn) {
            if (*value == number)
                ++hits;
        }
    }
    return hits;
}

} // namespace lucenta
