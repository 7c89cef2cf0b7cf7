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

namespace {

// The UTC offset in force before the local wall clock `time` of `date`, which a change of the clocks skips.
int offsetBeforeGap(const QDate &date, const QTime &time)
{
    for (int back = 1; back <= 3; ++back) {
        const QDateTime before(date.addDays(-back), time, Qt::LocalTime);
        if (before.isValid())
            return before.offsetFromUtc();
    }
    return QDateTime(date, QTime(12, 0), Qt::LocalTime).offsetFromUtc();
}

// A value as wallClock makes it for a time the local clocks skip.
bool isSkippedWallClock(const QDateTime &dt)
{
    return dt.timeSpec() == Qt::OffsetFromUTC && dt.date().isValid() && dt.time().isValid()
           && !QDateTime(dt.date(), dt.time(), Qt::LocalTime).isValid()
           && dt.offsetFromUtc() == offsetBeforeGap(dt.date(), dt.time());
}

// The local wall clock of dt: a local time stands for its own date and time (one the clocks skip included).
QDateTime localWallClock(const QDateTime &dt)
{
    if (dt.timeSpec() == Qt::LocalTime || isSkippedWallClock(dt))
        return dt;
    return dt.toLocalTime();
}

} // namespace

QDateTime wallClock(const QDate &date, const QTime &time)
{
    QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid() || !date.isValid() || !time.isValid())
        return local;
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetBeforeGap(date, time));
}

QDate wallClockDate(const QDateTime &dt)
{
    return localWallClock(dt).date();
}

QTime wallClockTime(const QDateTime &dt)
{
    return localWallClock(dt).time();
}

double toDateValue(const QDateTime &dt)
{
    const QDateTime local = localWallClock(dt);
    if (!local.date().isValid() || !local.time().isValid())
        return 0;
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
    return wallClock(d, QTime::fromMSecsSinceStartOfDay(int(ms)));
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
    return source_ ? source_() : QDateTime::currentDateTime();
}

void Clock::set(const QDateTime &fixed)
{
    source_ = [fixed] { return fixed; };
}

void Clock::reset()
{
    source_ = nullptr;
}

} // namespace kv
