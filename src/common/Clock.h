#pragma once

#include "OleDate.h"

#include <QDateTime>

namespace lucenta {

/// The program's idea of "now". Tests and the command line fix it; otherwise it is the system clock.
class Clock final
{
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    static OleDate nowOle() { return toOleDateTime(now()); }
    static OleDate todayOle() { return toOleDate(today()); }

    /// Fixes the clock at the given moment until reset() (a null value also resets).
    static void setFixed(const QDateTime &moment);
    static void reset();
    static bool isFixed();
};

} // namespace lucenta
