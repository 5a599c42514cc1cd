/*
 * Keeps coupled tip options consistent: the minimum and maximum match limits of the three latest
 * draws, the overlap bounds, and the even and odd minimums, which together may not exceed 6. A
 * value change, arrow presses and releases, and start-up each adjust the partner option. It also
 * turns a total-tips text into a count from 1 to 120.
 */
#include "OptionCoupling.h"

#include "TipOptionsModel.h"

using namespace Qt::StringLiterals;

namespace lucenta {

namespace {

using O = TipOption;

struct LimitPair
{
    TipOption maximum;
    TipOption minimum;
};

constexpr LimitPair kDrawLimits[] = {
    {O::LastDrawMax, O::LastDrawMin},
    {O::PenultimateMax, O::PenultimateMin},
    {O::AntepenultimateMax, O::AntepenultimateMin},
};

constexpr int kTotalTipsFallback = 120;

} // namespace

void OptionCoupling::valueAboutToChange(TipOption option, int newValue)
{
    for (const LimitPair &pair : kDrawLimits) {
        // Setting LastDrawMax to 2 while LastDrawMin is 3 lowers LastDrawMin to 2; raising a
        // minimum past its maximum lifts the maximum the same way.
        if (option == pair.maximum && newValue < m_options.value(pair.minimum))
            m_options.setValue(pair.minimum, newValue);
        else if (option == pair.minimum && newValue > m_options.value(pair.maximum))
            m_options.setValue(pair.maximum, newValue);
    }
}

void OptionCoupling::arrowsPressed(TipOption option)
{
    if (option == O::MaxOverlap) {
        m_options.setBounds(O::MinOverlap, m_options.minimum(O::MinOverlap), m_options.value(O::MaxOverlap));
    } else if (option == O::MinOdd) {
        // With MinOdd at 4, MinEven may reach at most 2.
        m_options.setBounds(O::MinEven, m_options.minimum(O::MinEven), 6 - m_options.value(O::MinOdd));
    }
}

void OptionCoupling::arrowsReleased(TipOption option)
{
    switch (option) {
    case O::MinOverlap:
        // On release, MaxOverlap may not go below the current MinOverlap.
        m_options.setBounds(O::MaxOverlap, m_options.value(O::MinOverlap), m_options.maximum(O::MaxOverlap));
        break;
    case O::MinEven:
        m_options.setBounds(O::MinEven, m_options.minimum(O::MinEven), 6 - m_options.value(O::MinOdd));
        break;
    case O::MinOdd:
        m_options.setBounds(O::MinOdd, m_options.minimum(O::MinOdd), 6 - m_options.value(O::MinEven));
        break;
    default:
        break;
    }
}

void OptionCoupling::applyStartUpRule()
{
    if (m_options.value(O::MaxOverlap) < m_options.value(O::MinOverlap))
        m_options.setValue(O::MaxOverlap, m_options.value(O::MinOverlap));
}

QString OptionCoupling::totalTipsText(const QString &text)
{
    // Decimal digits with an optional sign only; "$10" or "1e2" are no decimal integers.
    const QString trimmed = text.trimmed();
    const qsizetype digitsFrom = trimmed.startsWith(u'+') || trimmed.startsWith(u'-') ? 1 : 0;
    const QStringView digits = QStringView(trimmed).mid(digitsFrom);
    // A lone sign leaves no digits and counts as not decimal.
    bool decimal = !digits.isEmpty();
    for (const QChar c : digits)
        decimal = decimal && c >= u'0' && c <= u'9';
    bool ok = false;
    const qlonglong value = decimal ? trimmed.toLongLong(&ok, 10) : 0;
    // Unparsed or out-of-range text gives the fallback: "0" or "500" becomes "120", while " 007 "
    // becomes "7".
    if (!ok || value < 1 || value > kTotalTipsFallback)
        return QString::number(kTotalTipsFallback);
    return QString::number(value);
}

} // namespace lucenta
