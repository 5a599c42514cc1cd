#include "DatePicker.h"

#include <cmath>

namespace lucenta {

bool DatePicker::setDate(OleDate date)
{
    // The limit is a day: any time on the earliest day itself is accepted.
    if (!isCalendarDay(date) || std::floor(date) < std::floor(m_earliest))
        return false;
    m_date = date;
    return true;
}

void DatePicker::setEarliest(OleDate earliest)
{
    m_earliest = earliest;
    if (std::floor(m_date) < std::floor(m_earliest))
        m_date = m_earliest;
}

} // namespace lucenta
