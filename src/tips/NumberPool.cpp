/*
 * Keeps the pool in three parallel arrays of choice, colour and weight text, each indexed by
 * slot(n) = n - 1. setChosen is the one place that applies the weight rule, and clearAll and
 * fromListLines both go through it. toListLines and fromListLines turn the pool into the 70-line
 * list format and back.
 */
#include "NumberPool.h"

#include "common/IntegerText.h"

using namespace Qt::StringLiterals;

namespace lucenta {

NumberPool::NumberPool()
{
    // Every number starts chosen without passing through setChosen, so no weight rule runs and the
    // weights keep their default text.
    m_chosen.fill(true);
    m_colour.fill(Colour::Neutral);
}

void NumberPool::setChosen(int n, bool chosen)
{
    const size_t i = slot(n);
    // Only a change from not chosen to chosen raises the weight; choosing an already chosen number
    // leaves it alone. For example "4" becomes "5", and a text holding no integer becomes "1".
    if (chosen && !m_chosen[i]) {
        const auto weight = parseInteger(m_weight[i]);
        // 32-bit arithmetic: the largest weight wraps round, as an integer field would.
        m_weight[i] =
            weight ? QString::number(static_cast<qint32>(static_cast<quint32>(*weight) + 1u)) : u"1"_s;
    }
    m_chosen[i] = chosen;
}

void NumberPool::clearAll()
{
    for (int n = 1; n <= kNumbers; ++n) {
        setChosen(n, false);
        setColour(n, Colour::Neutral);
    }
}

void NumberPool::neutralAll()
{
    m_colour.fill(Colour::Neutral);
}

std::vector<int> NumberPool::chosenNumbers() const
{
    std::vector<int> numbers;
    for (int n = 1; n <= kNumbers; ++n) {
        if (isChosen(n))
            numbers.push_back(n);
    }
    return numbers;
}

QStringList NumberPool::toListLines()
{
    QStringList lines;
    for (int n = 1; n <= kNumbers; ++n) {
        if (!isChosen(n)) {
            lines << QString();
            continue;
        }
        // Writing the list also stores "1" back into the pool, so saving can change the pool
        // itself.
        if (weight(n).isEmpty())
            setWeight(n, u"1"_s);
        lines << weight(n);
    }
    return lines;
}

void NumberPool::fromListLines(const QStringList &lines)
{
    for (int n = 1; n <= kNumbers; ++n) {
        // A line past the end of a short list counts as empty.
        const QString line = n <= lines.size() ? lines[n - 1] : QString();
        if (line.isEmpty()) {
            setChosen(n, false);
            setWeight(n, u"1"_s);
        } else {
            // setChosen may raise the weight first, but setWeight then overwrites it, so the
            // weight is the line's text as read.
            setChosen(n, true);
            setWeight(n, line);
        }
    }
}

} // namespace lucenta
