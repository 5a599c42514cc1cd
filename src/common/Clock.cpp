/*
 * Keeps one process-wide fixed moment. While it is a valid QDateTime, now() returns it instead of
 * the system time, and setting an invalid one unfixes the clock.
 */
#include "Clock.h"

namespace lucenta {

namespace {
QDateTime &fixedMoment()
{
    static QDateTime moment;
    return moment;
}
} // namespace

QDateTime Clock::now()
{
    return fixedMoment().isValid() ? fixedMoment() : QDateTime::currentDateTime();
}

void Clock::setFixed(const QDateTime &moment)
{
    fixedMoment() = moment;
}

void Clock::reset()
{
    fixedMoment() = QDateTime();
}

bool Clock::isFixed()
{
    return fixedMoment().isValid();
}

} // namespace lucenta
