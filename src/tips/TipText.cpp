#include "TipText.h"

#include "common/IntegerText.h"

namespace lucenta::TipText {

QVarLengthArray<QStringView, kMaxElements> checkedElements(QStringView text)
{
    // Works on positions: the text ends in a virtual "," at position size, so the trimming in front
    // of an element never runs past it.
    QVarLengthArray<QStringView, kMaxElements> elements;
    const qsizetype size = text.size();
    const auto at = [&](qsizetype i) { return i < size ? text[i].unicode() : u','; };
    qsizetype pos = 0;
    while (pos <= size && elements.size() < kMaxElements) {
        while (at(pos) <= 32)
            ++pos;
        qsizetype comma = pos;
        while (at(comma) != u',')
            ++comma;
        elements.append(text.mid(pos, comma - pos));
        pos = comma + 1;
    }
    return elements;
}

QStringList editedElements(const QString &line)
{
    QStringList result;
    const QString text = line + u',';
    qsizetype start = 0;
    while (start < text.size() && result.size() < kMaxElements) {
        const qsizetype comma = text.indexOf(u',', start);
        result << text.mid(start, comma - start);
        start = comma + 1;
    }
    return result;
}

std::optional<qint32> elementValue(QStringView element)
{
    if (element.size() > kMaxElementLength)
        return std::nullopt;
    return parseInteger(element);
}

} // namespace lucenta::TipText
