#pragma once
// Date values as the system keeps them (days since 1899-12-30, the fraction is
// the time of day) and the two clocks the routines read: the workstation's and
// the database server's. Tests set either clock.
#include <QDateTime>

#include <functional>

namespace kv {

// A date and time of the local wall clock as a valid QDateTime: local time, or,
// for a time that a change to daylight-saving time skips (the clocks of
// America/Sao_Paulo went from 04/11/2018 00:00 straight to 01:00), the same
// date and time at the UTC offset in force before the change, so that date()
// and time() still give the wall clock and the instant is where the day's
// clocks moved on to.
QDateTime wallClock(const QDate &date, const QTime &time);
// The local wall-clock date and time of dt (of a wall-clock value as wallClock makes it, its own).
QDate wallClockDate(const QDateTime &dt);
QTime wallClockTime(const QDateTime &dt);

// Local wall-clock time <-> days since 1899-12-30. Milliseconds are rounded.
double toDateValue(const QDateTime &dt);
double toDateValue(const QDate &d);
QDateTime fromDateValue(double days);
inline constexpr double kMsPerDay = 86400000.0;

// Days since 1899-12-30 without the time of day (negative values as in the
// system: the integer part is the date, the fraction the time).
double dateOnly(double days);

class Clock {
public:
    using Source = std::function<QDateTime()>;

    // The workstation's clock (Now).
    static Clock &workstation();
    // The server's clock: what the ERP database reports as SYSDATE. Routines
    // that ask the database read it there; the database stand-in reads this.
    static Clock &server();

    QDateTime now() const;
    void set(const QDateTime &fixed);
    void reset(); // back to the system clock

private:
    Source source_;
};

} // namespace kv
