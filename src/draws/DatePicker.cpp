#include "DatePicker.h"

#include <cmath>

namespace lucenta {

bool DatePicker::setDate(OleDate date)
{
    // The limit is a day: any time on the earliest day itself is accepted.
    if (std::floor(date) < std::floor(m_earliest))
        return false;
    if (m_date != date) {
        m_date = date;
        changed();
    }
    return true;
}

void DatePicker::setEarliest(OleDate earliest)
{
    const OleDate before = m_date;
    const bool limitChanged = m_earliest != earliest;
    m_earliest = earliest;
    if (std::floor(m_date) < std::floor(m_earliest))
        m_date = m_earliest;
    if (limitChanged || m_date != before)
        changed();
}

} // namespace lucenta
