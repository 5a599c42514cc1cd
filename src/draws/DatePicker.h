#pragma once

#include "common/OleDate.h"

#include <functional>
#include <utility>

namespace lucenta {

/// A date field with an earliest allowed date, as the date pickers of the main window are.
/// Setting a date before the earliest one is refused and leaves the field as it was. Whoever shows
/// the field learns of every change through the change handler.
class DatePicker final
{
public:
    explicit DatePicker(OleDate date = 0, OleDate earliest = 0) : m_date(date), m_earliest(earliest) {}

    OleDate date() const { return m_date; }
    OleDate earliest() const { return m_earliest; }

    /// Returns false (and changes nothing) when `date` lies before the earliest allowed date.
    bool setDate(OleDate date);
    /// A date already before the new limit is moved up to it.
    void setEarliest(OleDate earliest);

    /// Called after every change of the date or the limit.
    void setChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

private:
    void changed()
    {
        if (m_changed)
            m_changed();
    }

    std::function<void()> m_changed;
    OleDate m_date;
    OleDate m_earliest;
};

} // namespace lucenta
