#include "platform/core/DateTime.h"

#include <cmath>

namespace kv {

// Day 0 of the date values: 1899-12-30 (a compile-time constant, so it is
// there before any static object of a library runs).
constexpr QDate kEpoch = QDate::fromJulianDay(2415019);

double toDateValue(const QDate &d)
{
    return double(kEpoch.daysTo(d));
}

double toDateValue(const QDateTime &dt)
{
    if (!dt.isValid())
        return 0;
    const QDateTime local = dt.toLocalTime();
    const double days = double(kEpoch.daysTo(local.date()));
    const double frac = double(local.time().msecsSinceStartOfDay()) / kMsPerDay;
    // Before the epoch the fraction still counts forward from the date's
    // midnight, as the system keeps it: -1.25 is 1899-12-29 06:00.
    return days >= 0 ? days + frac : days - frac;
}

QDateTime fromDateValue(double days)
{
    const double whole = std::trunc(days);
    double frac = std::fabs(days - whole);
    qint64 ms = qint64(std::llround(frac * kMsPerDay));
    qint64 dayCount = qint64(whole);
    if (ms >= qint64(kMsPerDay)) {
        ms -= qint64(kMsPerDay);
        dayCount += days >= 0 ? 1 : -1;
    }
    const QDate d = kEpoch.addDays(dayCount);
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

double dateOnly(double days)
{
    return std::trunc(days);
}

Clock &Clock::workstation()
{
    static Clock c;
    return c;
}

Clock &Clock::server()
{
    static Clock c;
    return c;
}

QDateTime Clock::now() const
{
    return m_source ? m_source() : QDateTime::currentDateTime();
}

void Clock::set(const QDateTime &fixed)
{
    m_source = [fixed] { return fixed; };
}

void Clock::setSource(Source source)
{
    m_source = std::move(source);
}

void Clock::reset()
{
    m_source = nullptr;
}

} // namespace kv
