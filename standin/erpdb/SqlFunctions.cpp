/*
 * Implements on SQLite the Oracle functions and operators that statements use, and registers them
 * on a database handle with the connection whose session, sequences and routines they read. A call
 * turns its SQLite values into QVariants or Operands, converts between text and numbers by the
 * session's settings, and hands back an SQLite value. Failures travel as DbError and become SQL
 * errors at the edge. Dates are plain day numbers with the time as the fraction, so date functions
 * take and return numbers. SUM, AVG and LISTAGG keep heap state between rows, which their final
 * step frees.
 */
#include "standin/erpdb/SqlFunctions.h"

#include "standin/erpdb/Connection.h"
#include "standin/erpdb/Decimal.h"
#include "standin/erpdb/Routines.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace standin::erpdb {

namespace {

// The user data is the pointer given at registration, so each function works on the session of the
// connection its handle was registered for.
Connection *conn(sqlite3_context *ctx)
{
    return static_cast<Connection *>(sqlite3_user_data(ctx));
}

// Dates need no case of their own, as they arrive as numbers. NULL becomes an invalid QVariant,
// for which isNull() is true. Text is read by its byte length, so an embedded zero byte does not
// cut it short.
QVariant arg(sqlite3_value **argv, int i)
{
    sqlite3_value *v = argv[i];
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return qlonglong(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    case SQLITE_BLOB: return QByteArray(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default: return QVariant();
    }
}

bool isNull(sqlite3_value **argv, int i)
{
    return sqlite3_value_type(argv[i]) == SQLITE_NULL;
}
// True for just the two numeric types that arg() makes. A text such as '12' is not a number here,
// and DECODE, GREATEST and LEAST rely on that to choose between comparing values and comparing
// texts.
bool isNumber(const QVariant &v)
{
    return v.metaType().id() == QMetaType::LongLong || v.metaType().id() == QMetaType::Double;
}

void result(sqlite3_context *ctx, const QVariant &raw)
{
    const QVariant v = normalizeBind(raw);
    if (!v.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    switch (v.metaType().id()) {
    case QMetaType::LongLong: sqlite3_result_int64(ctx, v.toLongLong()); break;
    case QMetaType::Double: sqlite3_result_double(ctx, v.toDouble()); break;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns; the byte array
        // they belong to dies at the end of this block. The text case below needs it for the same
        // reason.
        sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray u = v.toString().toUtf8();
        sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    }
}

// Oracle's NUMBER holds magnitudes below 1e126.
constexpr double kNumberLimit = 1e126;

// NaN needs its own test, because each comparison with it is false and it would pass the limit. An
// infinity is caught by the limit: POWER(-8, 0.5) ends in ORA-01428, while POWER(10, 400) ends in
// ORA-01426.
void checkNumberRange(double v)
{
    if (std::isnan(v))
        throw DbError(ora(1428, QStringLiteral("argument is out of range")));
    if (std::fabs(v) >= kNumberLimit)
        throw DbError(ora(1426, QStringLiteral("numeric overflow")));
}

// Whole results go back as integers, so 4.0 shows and compares as 4. The bound of 9e15 lies below
// 2^53, where a double still holds each whole number exactly and the cast loses nothing; larger
// values stay real.
void resultNumber(sqlite3_context *ctx, double v)
{
    checkNumberRange(v);
    if (v == std::floor(v) && std::fabs(v) < 9e15)
        sqlite3_result_int64(ctx, qint64(v));
    else
        sqlite3_result_double(ctx, v);
}

// The integer case comes before the general number case so that a large integer is printed digit
// by digit and not by way of a double. Reals take the session's decimal character. NULL becomes an
// empty text, which lets concatenation ignore it.
QString text(sqlite3_context *ctx, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.metaType().id() == QMetaType::LongLong)
        return QString::number(v.toLongLong());
    if (isNumber(v))
        return numberText(v.toDouble(), conn(ctx)->session().nls);
    return v.toString();
}

// Callers test for NULL first: an invalid QVariant would reach parseNumber() as an empty text.
double number(sqlite3_context *ctx, const QVariant &v)
{
    if (isNumber(v))
        return v.toDouble();
    return parseNumber(v.toString(), conn(ctx)->session().nls);
}

// A number used as a count, a position or a number of places: truncated
// toward zero and kept within +-9e15, so that no huge or non-finite value
// reaches an integer cast.
qint64 integral(double v)
{
    // Tested before the bounds, since qBound() compares and cannot bring a NaN into range.
    if (std::isnan(v))
        throw DbError(ora(1722, QStringLiteral("invalid number")));
    constexpr double kLimit = 9e15;
    return qint64(std::trunc(qBound(-kLimit, v, kLimit)));
}

// Longest text a SQL function returns, as Oracle's VARCHAR2 in SQL.
constexpr qint64 kMaxText = 4000;

using Fn = void (*)(sqlite3_context *, int, sqlite3_value **);

// Wraps a function body so that DbError becomes an SQL error.
template <typename F> void guarded(sqlite3_context *ctx, F &&f)
{
    // No exception may unwind through SQLite's C frames, so each body that can throw runs in here.
    // The error set on the context makes the running statement fail with that message.
    try {
        f();
    } catch (const DbError &e) {
        const QByteArray m = e.message().toUtf8();
        sqlite3_result_error(ctx, m.constData(), int(m.size()));
    } catch (const std::exception &e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// Functions taking any number of arguments check that they have their least.
void needArgs(int argc, int least)
{
    if (argc < least)
        throw DbError(ora(938, QStringLiteral("not enough arguments for function")));
}

// The signature is SQLite's xFunc, so that each function fits the Fn pointer in the registration
// table at the end.
#define FN(name) void name(sqlite3_context *ctx, int argc, sqlite3_value **argv)
#define UNUSED_ARGS                                                                                                    \
    (void)argc;                                                                                                        \
    (void)argv

FN(fnSysdate)
{
    UNUSED_ARGS;
    sqlite3_result_double(ctx, conn(ctx)->statementNow());
}
FN(fnUser)
{
    UNUSED_ARGS;
    result(ctx, conn(ctx)->session().user);
}
FN(fnUid)
{
    UNUSED_ARGS;
    sqlite3_result_int64(ctx, conn(ctx)->session().userId);
}
FN(fnNextval)
{
    (void)argc;
    guarded(ctx, [&] {
        // With the reference's number: one value per row of the statement.
        sqlite3_result_int64(ctx, argc > 1 ? conn(ctx)->nextValOfRow(arg(argv, 0).toString(), arg(argv, 1).toInt())
                                           : conn(ctx)->nextVal(arg(argv, 0).toString()));
    });
}
FN(fnCurrval)
{
    (void)argc;
    guarded(ctx, [&] { sqlite3_result_int64(ctx, conn(ctx)->currVal(arg(argv, 0).toString())); });
}

// Looks the routine up on each call, so a replacement registered later takes effect at once. The
// arguments after the name go by position only, hence the loop from 1, and a.named stays empty. A
// DbError thrown by the routine becomes the error of the calling statement through guarded().
FN(fnCall)
{
    guarded(ctx, [&] {
        needArgs(argc, 1);
        const QString name = arg(argv, 0).toString();
        const Routine r = findRoutine(name);
        if (!r)
            throw DbError(ora(904, QStringLiteral("%1: invalid identifier").arg(name)));
        RoutineArgs a;
        for (int i = 1; i < argc; ++i)
            a.positional << arg(argv, i);
        RoutineContext c(*conn(ctx));
        result(ctx, r(c, a));
    });
}

// A text of more than 4000 bytes is a CLOB (or LONG): what is made of VARCHAR2 texts only holds 4000 bytes at most.
bool isLongText(sqlite3_value **argv, int i)
{
    return sqlite3_value_type(argv[i]) == SQLITE_TEXT && sqlite3_value_bytes(argv[i]) > kMaxText;
}

FN(fnConcat)
{
    guarded(ctx, [&] {
        QString s;
        bool longText = false;
        for (int i = 0; i < argc; ++i) {
            longText = longText || isLongText(argv, i);
            s += text(ctx, arg(argv, i));
        }
        // The size test is a cheap filter ahead of the conversion: a QChar takes at most three
        // bytes in UTF-8, so up to 1000 of them cannot pass 4000 bytes. One long argument lifts
        // the limit for the whole result, as it makes the result a CLOB.
        if (!longText && s.size() > kMaxText / 4 && s.toUtf8().size() > kMaxText)
            throw DbError(ora(1489, QStringLiteral("result of string concatenation is too long")));
        result(ctx, s);
    });
}

FN(fnDivisor)
{
    (void)argc;
    guarded(ctx, [&] {
        // A NULL divisor passes, so that the division around it gives NULL and not an error. A
        // nonzero value comes back through sqlite3_result_value() and so keeps its SQLite type.
        if (!isNull(argv, 0) && number(ctx, arg(argv, 0)) == 0)
            throw DbError(ora(1476, QStringLiteral("divisor is equal to zero")));
        sqlite3_result_value(ctx, argv[0]);
    });
}

// The column checks of a stored row (see Connection::addColumnTriggers).
FN(fnTooLarge)
{
    (void)argc;
    guarded(ctx, [&] {
        throw DbError(ora(12899, QStringLiteral("value too large for column %1 (actual: %2, maximum: %3)")
                                     .arg(arg(argv, 0).toString(), arg(argv, 1).toString(), arg(argv, 2).toString())));
    });
}

FN(fnPrecision)
{
    (void)argc;
    (void)argv;
    guarded(ctx, [&] {
        throw DbError(ora(1438, QStringLiteral("value larger than specified precision allowed for this column")));
    });
}

FN(fnNvl)
{
    (void)argc;
    // Passing the SQLite value on untouched keeps its type, with no trip through QVariant or the
    // session's number format.
    sqlite3_result_value(ctx, isNull(argv, 0) ? argv[1] : argv[0]);
}
FN(fnNvl2)
{
    (void)argc;
    sqlite3_result_value(ctx, isNull(argv, 0) ? argv[2] : argv[1]);
}

// Two NULLs count as equal here, unlike in a SQL comparison: DECODE(x, NULL, 'none', x) depends on
// it. A NULL against a value is unequal before any conversion is tried.
bool same(sqlite3_context *ctx, const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    return text(ctx, a) == text(ctx, b);
}

FN(fnDecode)
{
    guarded(ctx, [&] {
        // An expression, one search value and one result are the least that make sense; the reads
        // of argv[0] and argv[1] below rely on this check.
        needArgs(argc, 3);
        // The expression and every search value take the type of the first search value: DECODE('01', 1, ...)
        // compares numbers.
        const bool numeric = isNumber(arg(argv, 1));
        // NULL stays NULL and is not converted, since number() would try to parse it as an empty
        // text. When the first search value is itself NULL, numeric is false and the whole call
        // compares texts.
        const auto asType = [&](const QVariant &v) -> QVariant {
            if (v.isNull())
                return v;
            return numeric ? QVariant(number(ctx, v)) : QVariant(text(ctx, v));
        };
        const QVariant e = asType(arg(argv, 0));
        int i = 1;
        // Steps over search and result pairs and stops at the first match, so later search values
        // are not converted. With four arguments the loop ends at i = 3, which is then the
        // default; with five it ends at i = 5, past the last argument, and the result is NULL.
        for (; i + 1 < argc; i += 2)
            if (same(ctx, e, asType(arg(argv, i)))) {
                sqlite3_result_value(ctx, argv[i + 1]);
                return;
            }
        if (i < argc)
            sqlite3_result_value(ctx, argv[i]);
        else
            sqlite3_result_null(ctx);
    });
}

// Takes a day number and returns the start of the unit the format names; an empty format means the
// day. An unknown format is refused with ORA-01898 so that it cannot pass as a truncation to the
// day.
double truncDate(double d, const QString &fmtIn)
{
    const QString fmt = fmtIn.toUpper();
    const double day = std::floor(d);
    if (fmt.isEmpty() || fmt == QLatin1String("DD") || fmt == QLatin1String("DDD") || fmt == QLatin1String("J"))
        return day;
    const QDate date = fromDays(d).date();
    if (fmt == QLatin1String("MM") || fmt == QLatin1String("MON") || fmt == QLatin1String("MONTH"))
        return toDays(QDate(date.year(), date.month(), 1));
    if (fmt == QLatin1String("YYYY") || fmt == QLatin1String("YEAR") || fmt == QLatin1String("YY")
        || fmt == QLatin1String("Y") || fmt == QLatin1String("RR"))
        return toDays(QDate(date.year(), 1, 1));
    // A time of day is rarely exact as a fraction of a day: 10:00 may come out as 9.9999999999
    // hours and would fall to 9. The small addition lifts such values over the edge before the
    // floor; the minutes below do the same.
    if (fmt == QLatin1String("HH") || fmt == QLatin1String("HH24"))
        return std::floor(d * 24 + 1e-9) / 24;
    if (fmt == QLatin1String("MI"))
        return std::floor(d * 1440 + 1e-9) / 1440;
    // Qt numbers Monday 1 to Sunday 7, so the remainder is the number of days since Sunday: a
    // Wednesday goes back 3 days and a Sunday 0.
    if (fmt == QLatin1String("D") || fmt == QLatin1String("DAY") || fmt == QLatin1String("DY"))
        return day - (date.dayOfWeek() % 7); // weeks start on Sunday
    throw DbError(ora(1898, QStringLiteral("too many precision specifiers: %1").arg(fmtIn)));
}

// Decimal places of ROUND and TRUNC: beyond +-38 nothing changes any more.
int places(double v)
{
    return int(std::clamp<qint64>(integral(v), -38, 38));
}

// The last argument of roundDecimal() picks the mode: false rounds here, true cuts off in
// truncNumber() below.
double roundNumber(double v, int places)
{
    return roundDecimal(v, places, false);
}

double truncNumber(double v, int places)
{
    return roundDecimal(v, places, true);
}

// Serves both of Oracle's TRUNCs, told apart by the second argument: a text is a date format, a
// number is a count of places. With one argument the value is treated as a number, and as a date's
// day number also loses its fraction that way, the result is midnight of the day.
FN(fnTrunc)
{
    guarded(ctx, [&] {
        if (isNull(argv, 0))
            return sqlite3_result_null(ctx);
        const QVariant fmt = argc > 1 ? arg(argv, 1) : QVariant();
        if (fmt.metaType().id() == QMetaType::QString)
            return sqlite3_result_double(ctx, truncDate(number(ctx, arg(argv, 0)), fmt.toString()));
        // A NULL second argument has no type to tell a date from a number, but both forms give
        // NULL for it. The test has to come before places(), which would try to parse the NULL.
        if (argc > 1 && isNull(argv, 1))
            return sqlite3_result_null(ctx);
        resultNumber(ctx, truncNumber(number(ctx, arg(argv, 0)), argc > 1 ? places(number(ctx, fmt)) : 0));
    });
}

// For values known to be dates, so the format needs no guess from its type. Unlike in TRUNC, a
// NULL format becomes an empty text here and truncates to the day.
FN(fnTruncDate)
{
    guarded(ctx, [&] {
        if (isNull(argv, 0))
            return sqlite3_result_null(ctx);
        sqlite3_result_double(ctx,
                              truncDate(number(ctx, arg(argv, 0)), argc > 1 ? text(ctx, arg(argv, 1)) : QString()));
    });
}

FN(fnRound)
{
    guarded(ctx, [&] {
        if (isNull(argv, 0))
            return sqlite3_result_null(ctx);
        const QVariant fmt = argc > 1 ? arg(argv, 1) : QVariant();
        if (fmt.metaType().id() == QMetaType::QString) {
            const QString f = fmt.toString().toUpper();
            const double d = number(ctx, arg(argv, 0));
            // Adding half a day before the floor sends noon and later to the next midnight: 100.5
            // becomes 101 and 100.49 becomes 100. Other formats raise an error, so that no date is
            // silently rounded to the wrong unit.
            if (f == QLatin1String("DD") || f.isEmpty())
                return sqlite3_result_double(ctx, std::floor(d + 0.5));
            throw DbError(QStringLiteral("ERPDB: unsupported Oracle construct: ROUND(date, '%1')").arg(fmt.toString()));
        }
        if (argc > 1 && isNull(argv, 1))
            return sqlite3_result_null(ctx);
        resultNumber(ctx, roundNumber(number(ctx, arg(argv, 0)), argc > 1 ? places(number(ctx, fmt)) : 0));
    });
}

// The declared sizes of a table's checked columns, as its size triggers pass
// them: "<table>|<column>:L<length>|<column>:N<precision>,<scale>|...", read
// once per statement (the text is a constant of the trigger).
struct DeclaredSizes {
    // One of length and precision is set for each column and the other stays -1; fnCheckSizes()
    // takes a length of 0 or more as the mark of a text column.
    struct Column {
        QString name;
        int length = -1;
        int precision = -1;
        int scale = 0;
    };
    QString table;
    std::vector<Column> columns;
};

// The table's size triggers run for each stored row, so the parsed list is kept as auxiliary data
// of argument 0, which SQLite holds on to while that argument is a constant. The object belongs to
// SQLite, which deletes it through the given function.
const DeclaredSizes &declaredSizes(sqlite3_context *ctx, sqlite3_value **argv)
{
    if (auto *cached = static_cast<const DeclaredSizes *>(sqlite3_get_auxdata(ctx, 0)))
        return *cached;
    auto *sizes = new DeclaredSizes;
    const QStringList parts = arg(argv, 0).toString().split(QLatin1Char('|'));
    sizes->table = parts.value(0);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        // The last colon is taken, so a column name may itself contain one. For "PRICE:N5,2" the
        // colon is at 5, the letter N at 6, and the size text "5,2" begins at 7.
        const qsizetype colon = parts.at(i).lastIndexOf(QLatin1Char(':'));
        DeclaredSizes::Column c;
        c.name = parts.at(i).left(colon);
        const QString size = parts.at(i).mid(colon + 2);
        if (parts.at(i).at(colon + 1) == QLatin1Char('L')) {
            c.length = size.toInt();
        } else {
            c.precision = size.section(QLatin1Char(','), 0, 0).toInt();
            c.scale = size.section(QLatin1Char(','), 1, 1).toInt();
        }
        sizes->columns.push_back(std::move(c));
    }
    sqlite3_set_auxdata(ctx, 0, sizes, [](void *p) { delete static_cast<DeclaredSizes *>(p); });
    // SQLite may drop the cache at once (a value that is not a constant): read it back or keep it for this call.
    if (auto *cached = static_cast<const DeclaredSizes *>(sqlite3_get_auxdata(ctx, 0)))
        return *cached;
    thread_local DeclaredSizes once;
    once = DeclaredSizes{};
    return once;
}

bool isStoredNumber(sqlite3_value *v)
{
    const int type = sqlite3_value_type(v);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// KV_CHECK_SIZES(sizes, NEW.c1, NEW.c2, ...): a text longer than its column's
// size is ORA-12899, a number needing more digits than its NUMBER(p, s) holds
// once rounded to s places is ORA-01438, checked in the columns' order.
FN(fnCheckSizes)
{
    guarded(ctx, [&] {
        needArgs(argc, 1);
        const DeclaredSizes &sizes = declaredSizes(ctx, argv);
        // Sizes and values are paired by position, the value of column i being argument i + 1. The
        // smaller count bounds the loop, so neither list is read past its end.
        const int n = std::min<int>(argc - 1, int(sizes.columns.size()));
        for (int i = 0; i < n; ++i) {
            const DeclaredSizes::Column &c = sizes.columns[size_t(i)];
            sqlite3_value *v = argv[i + 1];
            if (c.length >= 0) {
                if (sqlite3_value_type(v) == SQLITE_NULL)
                    continue;
                // Counts the characters of the text as the session would print the value, so a
                // number stored in a text column is measured by its printed form.
                const qsizetype length = text(ctx, arg(argv, i + 1)).size();
                if (length > c.length)
                    throw DbError(ora(12899, QStringLiteral("value too large for column %1.\"%2\" (actual: %3, "
                                                            "maximum: %4)")
                                                 .arg(sizes.table, c.name)
                                                 .arg(length)
                                                 .arg(c.length)));
            } else if (isStoredNumber(v)
                       && std::fabs(roundNumber(number(ctx, arg(argv, i + 1)), c.scale))
                              >= std::pow(10.0, c.precision - c.scale)) {
                // Reached when the rounded value needs more than p - s digits before the decimal
                // point. For NUMBER(5, 2) the limit is 10^3: 999.99 fits, while 999.996 rounds to
                // 1000 and is refused. A text stored in a NUMBER column is not tested.
                throw DbError(
                    ora(1438, QStringLiteral("value larger than specified precision allowed for this column")));
            }
        }
        sqlite3_result_null(ctx);
    });
}

// A real stored in a NUMBER(p, s) column with more than s places.
bool needsRounding(sqlite3_value *v, int scale)
{
    // Integers have no places to lose, and NULL and text are left alone. This also ends the matter
    // quickly for the ordinary row, as the triggers use the answer to skip their UPDATE.
    if (sqlite3_value_type(v) != SQLITE_FLOAT)
        return false;
    // A NUMBER(5, 2) keeps 0.3 of 0.30000000000000004.
    const double d = sqlite3_value_double(v);
    // An exact comparison is right here: a value already at its scale comes back from the rounding
    // unchanged, so a second pass finds nothing to do.
    return d != roundNumber(d, scale);
}

// KV_NEEDS_ROUNDING('s1,s2,...', NEW.c1, NEW.c2, ...): 1 when a column needs rounding.
FN(fnNeedsRounding)
{
    guarded(ctx, [&] {
        needArgs(argc, 1);
        const QStringList scales = arg(argv, 0).toString().split(QLatin1Char(','));
        // The scale list has one entry per value, entry i - 1 for argument i. An entry that is
        // absent reads as an empty text and so as scale 0.
        for (int i = 1; i < argc; ++i)
            if (needsRounding(argv[i], scales.value(i - 1).toInt()))
                return sqlite3_result_int(ctx, 1);
        sqlite3_result_int(ctx, 0);
    });
}

// KV_ROUND_COLUMN(c, s): the column's value rounded to s places where it needs
// it (an integer when s is 0), else the value as it is.
FN(fnRoundColumn)
{
    (void)argc;
    guarded(ctx, [&] {
        const int scale = int(sqlite3_value_int(argv[1]));
        // A row's UPDATE sets each NUMBER column of the table as soon as one of them needs
        // rounding, so the others must come back with value and type unchanged.
        if (!needsRounding(argv[0], scale))
            return sqlite3_result_value(ctx, argv[0]);
        const double r = roundNumber(sqlite3_value_double(argv[0]), scale);
        if (scale != 0)
            return resultNumber(ctx, r);
        // As a double this constant is 2^63, one above the largest qint64. Casting a double of
        // that size or beyond is undefined in C++, so such values are held at the ends of the
        // range first.
        constexpr double kTop = 9223372036854775807.0;
        sqlite3_result_int64(ctx, r >= kTop    ? std::numeric_limits<qint64>::max()
                                  : r <= -kTop ? std::numeric_limits<qint64>::min()
                                               : qint64(r));
    });
}

FN(fnRoundDate)
{
    (void)argc;
    guarded(ctx, [&] {
        if (isNull(argv, 0))
            return sqlite3_result_null(ctx);
        // Midday is the turning point: day 200.5 gives 201, day 200.25 gives 200.
        sqlite3_result_double(ctx, std::floor(number(ctx, arg(argv, 0)) + 0.5));
    });
}

FN(fnToChar)
{
    guarded(ctx, [&] {
        if (isNull(argv, 0))
            return sqlite3_result_null(ctx);
        const QVariant v = arg(argv, 0);
        const Nls &nls = conn(ctx)->session().nls;
        // A missing format and a NULL one are treated alike: the value is printed as text() prints
        // it, a date therefore as its day number. KV_TO_CHAR_DATE is the form for values known to
        // be dates.
        if (argc < 2 || isNull(argv, 1))
            return result(ctx, text(ctx, v));
        const QString fmt = text(ctx, arg(argv, 1));
        // A date is stored as a number, so the value cannot tell which kind it is; the format
        // decides. The same number 45000 is printed as a day with 'DD/MM/YYYY' and as a quantity
        // with '999G999'.
        if (isDateFormat(fmt))
            return result(ctx, formatDate(number(ctx, v), fmt));
        result(ctx, formatNumber(number(ctx, v), fmt, nls));
    });
}

FN(fnToCharDate)
{
    guarded(ctx, [&] {
        if (isNull(argv, 0))
            return sqlite3_result_null(ctx);
        // Without a format the session's date format is read at each call, so a change of it
        // during the session shows in the next row.
        const QString fmt = argc > 1 ? text(ctx, arg(argv, 1)) : conn(ctx)->session().nls.dateFormat;
        result(ctx, formatDate(number(ctx, arg(argv, 0)), fmt));
    });
}

FN(fnToDate)
{
    guarded(ctx, [&] {
        if (isNull(argv, 0))
            return sqlite3_result_null(ctx);
        const QVariant v = arg(argv, 0);
        // A number is already a day number, so the format is not looked at. This lets TO_DATE be
        // applied to a value that is a date already.
        if (isNumber(v))
            return sqlite3_result_double(ctx, v.toDouble());
        const QString fmt = argc > 1 ? text(ctx, arg(argv, 1)) : conn(ctx)->session().nls.dateFormat;
        sqlite3_result_double(ctx, parseDate(v.toString(), fmt));
    });
}

FN(fnTextToDate)
{
    (void)argc;
    guarded(ctx, [&] {
        if (isNull(argv, 0))
            return sqlite3_result_null(ctx);
        // A bound date arrives as its day number already.
        if (sqlite3_value_type(argv[0]) != SQLITE_TEXT)
            return sqlite3_result_value(ctx, argv[0]);
        // The session's date format only: a time the format has no place for is ORA-01830.
        sqlite3_result_double(ctx, parseDate(arg(argv, 0).toString(), conn(ctx)->session().nls.dateFormat));
    });
}

FN(fnToNumber)
{
    guarded(ctx, [&] {
        if (isNull(argv, 0))
            return sqlite3_result_null(ctx);
        const QVariant v = arg(argv, 0);
        if (isNumber(v))
            return sqlite3_result_value(ctx, argv[0]);
        QString s = v.toString();
        if (argc > 1) {
            // Group separators of the format are dropped; D is the session's decimal character.
            const Nls &nls = conn(ctx)->session().nls;
            const QString fmt = text(ctx, arg(argv, 1)).toUpper();
            if (fmt.contains(QLatin1Char('G')))
                s.remove(nls.group);
            // A format written with a literal point, such as '999,999.99', fixes the separators
            // whatever the session uses. Commas are taken out as group marks and a default Nls
            // replaces the session's: '1,234.50' is parsed as 1234.50.
            if (fmt.contains(QLatin1Char('.')) && !fmt.contains(QLatin1Char('D'))) {
                Nls dot;
                return resultNumber(ctx, parseNumber(s.remove(QLatin1Char(',')), dot));
            }
        }
        resultNumber(ctx, parseNumber(s, conn(ctx)->session().nls));
    });
}

// KV_CAST_NUMBER(x, p, s): CAST(x AS NUMBER(p, s)); -1 for a size not given. A text converts with the session's
// numeric characters; the value is rounded to s places and refused beyond p digits.
FN(fnCastNumber)
{
    (void)argc;
    guarded(ctx, [&] {
        if (isNull(argv, 0))
            return sqlite3_result_null(ctx);
        const int precision = sqlite3_value_int(argv[1]), scale = sqlite3_value_int(argv[2]);
        const QVariant v = arg(argv, 0);
        // With no scale there is nothing to round, so a number is handed on as it is; a large
        // integer would otherwise lose digits on its way through a double.
        if (scale < 0 && isNumber(v))
            return sqlite3_result_value(ctx, argv[0]);
        double d = number(ctx, v);
        if (scale >= 0)
            d = roundNumber(d, scale);
        // Tested after the rounding, which can add a digit: for NUMBER(4, 1) the limit is 10^3,
        // and 999.96 rounds to 1000 and fails while 999.94 becomes 999.9 and passes.
        if (precision >= 0 && std::fabs(d) >= std::pow(10.0, precision - scale))
            throw DbError(ora(1438, QStringLiteral("value larger than specified precision allowed for this column")));
        resultNumber(ctx, d);
    });
}

// KV_CAST_TEXT(x, n): CAST(x AS VARCHAR2(n)). A longer text is cut to n characters; a number that needs more is
// ORA-25137.
FN(fnCastText)
{
    (void)argc;
    guarded(ctx, [&] {
        if (isNull(argv, 0))
            return sqlite3_result_null(ctx);
        const qint64 size = sqlite3_value_int64(argv[1]);
        const QVariant v = arg(argv, 0);
        const QString s = text(ctx, v);
        if (s.size() <= size)
            return result(ctx, s);
        // Cutting a text only shortens it, but cutting a number would change its value: 12345 as
        // VARCHAR2(3) would read 123.
        if (isNumber(v))
            throw DbError(ora(25137, QStringLiteral("Data value out of range")));
        result(ctx, s.left(size));
    });
}

FN(fnSubstr)
{
    guarded(ctx, [&] {
        if (isNull(argv, 0) || isNull(argv, 1) || (argc > 2 && isNull(argv, 2)))
            return sqlite3_result_null(ctx);
        const QString s = text(ctx, arg(argv, 0));
        qint64 pos = integral(number(ctx, arg(argv, 1)));
        // Positions count from 1 and 0 means 1. A negative one counts from the end: for 'ABCDE'
        // and -2 the sum below gives 5 - 2 + 1 = 4, so the result starts at 'D'.
        if (pos == 0)
            pos = 1;
        if (pos < 0)
            pos = s.size() + pos + 1;
        // A start outside the text gives NULL and is not moved to the nearest end: -9 on 'ABCDE'
        // comes to -3 and ends here, as does 6.
        if (pos < 1 || pos > s.size())
            return sqlite3_result_null(ctx);
        if (argc > 2) {
            const qint64 len = integral(number(ctx, arg(argv, 2)));
            if (len < 1)
                return sqlite3_result_null(ctx);
            return result(ctx, s.mid(pos - 1, len));
        }
        result(ctx, s.mid(pos - 1));
    });
}

FN(fnInstr)
{
    guarded(ctx, [&] {
        for (int i = 0; i < argc; ++i)
            if (isNull(argv, i))
                return sqlite3_result_null(ctx);
        const QString s = text(ctx, arg(argv, 0));
        const QString sub = text(ctx, arg(argv, 1));
        const qint64 pos = argc > 2 ? integral(number(ctx, arg(argv, 2))) : 1;
        const qint64 occ = argc > 3 ? integral(number(ctx, arg(argv, 3))) : 1;
        if (occ < 1)
            throw DbError(ora(1428, QStringLiteral("argument '%1' is out of range").arg(occ)));
        // A position of 0 and an empty search text give 0, not NULL; NULL arguments were dealt
        // with above.
        if (pos == 0 || sub.isEmpty())
            return sqlite3_result_int64(ctx, 0);
        // Every occurrence found moves the search on, so the loops end within the text's length.
        qint64 found = 0;
        if (pos > 0) {
            // The next search starts one character after the last hit, not after its end, so hits
            // may overlap: INSTR('aaa', 'aa', 1, 2) finds 'aa' at index 0, searches from 1 and
            // returns 2.
            qint64 from = pos - 1;
            for (qint64 k = 0; k < occ; ++k) {
                if (from >= s.size())
                    return sqlite3_result_int64(ctx, 0);
                found = s.indexOf(sub, from);
                if (found < 0)
                    return sqlite3_result_int64(ctx, 0);
                from = found + 1;
            }
        } else {
            // A negative position searches backwards, with -1 as the last character.
            // INSTR('banana', 'an', -1, 2) starts at index 5, finds 3, goes on from 2, finds 1 and
            // returns 2, still counted from the front.
            qint64 from = s.size() + pos;
            for (qint64 k = 0; k < occ; ++k) {
                if (from < 0) // before the start: Qt would read a negative start as counted from the end
                    return sqlite3_result_int64(ctx, 0);
                found = s.lastIndexOf(sub, from);
                if (found < 0)
                    return sqlite3_result_int64(ctx, 0);
                from = found - 1;
            }
        }
        sqlite3_result_int64(ctx, found + 1);
    });
}

void pad(sqlite3_context *ctx, int argc, sqlite3_value **argv, bool left)
{
    guarded(ctx, [&] {
        for (int i = 0; i < argc; ++i)
            if (isNull(argv, i))
                return sqlite3_result_null(ctx);
        const QString s = text(ctx, arg(argv, 0));
        // The cap also bounds the fill loop below, so a huge length costs no more than a text of
        // 4000 characters.
        const qint64 n = qMin(integral(number(ctx, arg(argv, 1))), kMaxText);
        const QString p = argc > 2 ? text(ctx, arg(argv, 2)) : QStringLiteral(" ");
        if (n <= 0 || p.isEmpty())
            return sqlite3_result_null(ctx);
        // A text already long enough is cut to the first n characters by LPAD and RPAD alike; the
        // side matters for the fill only.
        if (s.size() >= n)
            return result(ctx, s.left(n));
        QString fill;
        // The pattern is repeated until it covers the gap and then trimmed to fit: LPAD('7', 4,
        // 'ab') needs 3 characters, builds 'abab', keeps 'aba' and gives 'aba7'. An empty pattern
        // was sent away above, or this loop would not end.
        while (fill.size() < n - s.size())
            fill += p;
        fill = fill.left(n - s.size());
        result(ctx, left ? fill + s : s + fill);
    });
}
FN(fnLpad)
{
    pad(ctx, argc, argv, true);
}
FN(fnRpad)
{
    pad(ctx, argc, argv, false);
}

FN(fnReplace)
{
    guarded(ctx, [&] {
        if (isNull(argv, 0))
            return sqlite3_result_null(ctx);
        const QString s = text(ctx, arg(argv, 0));
        if (isNull(argv, 1))
            return result(ctx, s);
        // A missing or NULL replacement is an empty text, so the matches are removed.
        const QString with = argc > 2 ? text(ctx, arg(argv, 2)) : QString();
        QString out = s;
        out.replace(text(ctx, arg(argv, 1)), with);
        // Replacing can make the text grow, so the 4000-byte limit is tested on the result. A
        // source that was long to begin with is exempt, by the same rule and with the same quick
        // size filter as in fnConcat().
        if (!isLongText(argv, 0) && out.size() > kMaxText / 4 && out.toUtf8().size() > kMaxText)
            throw DbError(ora(1489, QStringLiteral("result of string concatenation is too long")));
        result(ctx, out);
    });
}

FN(fnTranslate)
{
    (void)argc;
    guarded(ctx, [&] {
        if (isNull(argv, 0) || isNull(argv, 1) || isNull(argv, 2))
            return sqlite3_result_null(ctx);
        const QString s = text(ctx, arg(argv, 0)), from = text(ctx, arg(argv, 1)), to = text(ctx, arg(argv, 2));
        QString out;
        for (QChar c : s) {
            // The first place of the character in `from` counts. A character of `from` with no
            // partner in `to` is dropped: TRANSLATE('a-b', 'ab-', 'xy') gives 'xy'.
            const int k = from.indexOf(c);
            if (k < 0)
                out += c;
            else if (k < to.size())
                out += to.at(k);
        }
        result(ctx, out);
    });
}

FN(fnUpper)
{
    (void)argc;
    guarded(ctx, [&] { isNull(argv, 0) ? sqlite3_result_null(ctx) : result(ctx, text(ctx, arg(argv, 0)).toUpper()); });
}
FN(fnLower)
{
    (void)argc;
    guarded(ctx, [&] { isNull(argv, 0) ? sqlite3_result_null(ctx) : result(ctx, text(ctx, arg(argv, 0)).toLower()); });
}
FN(fnLength)
{
    (void)argc;
    guarded(ctx, [&] {
        isNull(argv, 0) ? sqlite3_result_null(ctx) : sqlite3_result_int64(ctx, text(ctx, arg(argv, 0)).size());
    });
}

void trimImpl(sqlite3_context *ctx, int argc, sqlite3_value **argv, bool left, bool right)
{
    guarded(ctx, [&] {
        if (isNull(argv, 0) || (argc > 1 && isNull(argv, 1)))
            return sqlite3_result_null(ctx);
        QString s = text(ctx, arg(argv, 0));
        // The second argument is a set of characters and not a word: LTRIM('xyxA', 'yx') removes
        // x, y and x in turn and leaves 'A'.
        const QString set = argc > 1 ? text(ctx, arg(argv, 1)) : QStringLiteral(" ");
        int a = 0, b = int(s.size());
        // Both loops test a < b first, so a text made up of nothing but set characters ends with a
        // equal to b and an empty middle, without reading outside it.
        if (left)
            while (a < b && set.contains(s.at(a)))
                ++a;
        if (right)
            while (b > a && set.contains(s.at(b - 1)))
                --b;
        result(ctx, s.mid(a, b - a));
    });
}
FN(fnTrim)
{
    trimImpl(ctx, argc, argv, true, true);
}
FN(fnLtrim)
{
    trimImpl(ctx, argc, argv, true, false);
}
FN(fnRtrim)
{
    trimImpl(ctx, argc, argv, false, true);
}

FN(fnAddMonths)
{
    (void)argc;
    guarded(ctx, [&] {
        if (isNull(argv, 0) || isNull(argv, 1))
            return sqlite3_result_null(ctx);
        const double d = number(ctx, arg(argv, 0));
        // Beyond 240,000 months every date is out of the calendar's range anyway.
        const int n = int(std::clamp<qint64>(integral(number(ctx, arg(argv, 1))), -240000, 240000));
        const QDateTime dt = fromDays(d);
        const QDate date = dt.date();
        // Months are added to the first of the month, which exists in each month, so Qt has no day
        // to adjust; the day is chosen afterwards.
        QDate target = QDate(date.year(), date.month(), 1).addMonths(n);
        // The last day of a month maps to the last day of the target: 28 February 2023 plus 1
        // month is 31 March. Another day is kept where the month has it: 30 January 2023 plus 1
        // gives 28 February.
        const bool lastDay = date.day() == date.daysInMonth();
        const int day = lastDay ? target.daysInMonth() : qMin(date.day(), target.daysInMonth());
        target = QDate(target.year(), target.month(), day);
        checkDateRange(toDays(target));
        // The time of day is the fraction of the day number and is carried over unchanged.
        sqlite3_result_double(ctx, toDays(target) + (d - std::floor(d)));
    });
}

FN(fnLastDay)
{
    (void)argc;
    guarded(ctx, [&] {
        if (isNull(argv, 0))
            return sqlite3_result_null(ctx);
        const double d = number(ctx, arg(argv, 0));
        const QDate date = fromDays(d).date();
        // Only the day changes; the fraction added back keeps the time of day.
        sqlite3_result_double(ctx, toDays(QDate(date.year(), date.month(), date.daysInMonth())) + (d - std::floor(d)));
    });
}

FN(fnMonthsBetween)
{
    (void)argc;
    guarded(ctx, [&] {
        if (isNull(argv, 0) || isNull(argv, 1))
            return sqlite3_result_null(ctx);
        const double a = number(ctx, arg(argv, 0)), b = number(ctx, arg(argv, 1));
        const QDate da = fromDays(a).date(), db = fromDays(b).date();
        double months = (da.year() - db.year()) * 12 + (da.month() - db.month());
        // Equal days, or two last days of a month, give a whole number and the times are ignored:
        // 31 March against 28 February 2023 is exactly 1.
        const bool bothLast = da.day() == da.daysInMonth() && db.day() == db.daysInMonth();
        // The remainder is measured in months of 31 days, whatever the month, with the times as
        // fractions of a day. 15 March against 1 February, both at midnight, is 1 + 14 / 31, about
        // 1.45; the remainder is negative when the first day is the smaller.
        if (da.day() != db.day() && !bothLast)
            months += ((da.day() - db.day()) + ((a - std::floor(a)) - (b - std::floor(b)))) / 31.0;
        sqlite3_result_double(ctx, months);
    });
}

void extreme(sqlite3_context *ctx, int argc, sqlite3_value **argv, bool greatest)
{
    guarded(ctx, [&] {
        needArgs(argc, 1);
        for (int i = 0; i < argc; ++i)
            if (isNull(argv, i))
                return sqlite3_result_null(ctx);
        // The first argument sets the type for all the others, as the first search value does in
        // DECODE. GREATEST(9, '10') compares numbers and gives 10, while GREATEST('9', 10)
        // compares texts and gives '9'.
        const bool numeric = isNumber(arg(argv, 0));
        int best = 0;
        for (int i = 1; i < argc; ++i) {
            bool better;
            if (numeric)
                better = greatest ? number(ctx, arg(argv, i)) > number(ctx, arg(argv, best))
                                  : number(ctx, arg(argv, i)) < number(ctx, arg(argv, best));
            else {
                const int c = text(ctx, arg(argv, i)).compare(text(ctx, arg(argv, best)));
                better = greatest ? c > 0 : c < 0;
            }
            // Only a strictly better value takes over, so the earliest of equal arguments is
            // returned.
            if (better)
                best = i;
        }
        if (numeric)
            resultNumber(ctx, number(ctx, arg(argv, best)));
        else
            result(ctx, text(ctx, arg(argv, best)));
    });
}
FN(fnGreatest)
{
    extreme(ctx, argc, argv, true);
}
FN(fnLeast)
{
    extreme(ctx, argc, argv, false);
}

FN(fnSysContext)
{
    (void)argc;
    guarded(ctx, [&] {
        const QString ns = text(ctx, arg(argv, 0)).toUpper();
        const QString attr = text(ctx, arg(argv, 1)).toUpper();
        // An unknown namespace or attribute raises an error and does not give NULL, so a statement
        // that relies on one stops here and does not go on with an empty value.
        if (ns != QLatin1String("USERENV"))
            throw DbError(QStringLiteral("ERPDB: unsupported Oracle construct: SYS_CONTEXT('%1', ...)").arg(ns));
        Connection *c = conn(ctx);
        // The session has a single user, which answers for the logged-on user, the current user
        // and the schema alike.
        if (attr == QLatin1String("SESSION_USER") || attr == QLatin1String("CURRENT_USER")
            || attr == QLatin1String("CURRENT_SCHEMA"))
            return result(ctx, c->session().user);
        if (attr == QLatin1String("OS_USER"))
            return result(ctx, qEnvironmentVariable("USER", QStringLiteral("erp")));
        if (attr == QLatin1String("TERMINAL") || attr == QLatin1String("HOST"))
            return result(ctx, QStringLiteral("ERPHOST"));
        if (attr == QLatin1String("SERVER_HOST"))
            return result(ctx, QStringLiteral("erpdb"));
        if (attr == QLatin1String("IP_ADDRESS"))
            return result(ctx, QStringLiteral("127.0.0.1"));
        if (attr == QLatin1String("DB_NAME") || attr == QLatin1String("INSTANCE_NAME"))
            return result(ctx, QStringLiteral("KARVO"));
        if (attr == QLatin1String("SESSIONID") || attr == QLatin1String("SID"))
            return sqlite3_result_int64(ctx, qint64(reinterpret_cast<quintptr>(c) % 1000000));
        if (attr == QLatin1String("LANGUAGE"))
            return result(ctx, QStringLiteral("BRAZILIAN PORTUGUESE_BRAZIL.WE8MSWIN1252"));
        if (attr == QLatin1String("MODULE"))
            return result(ctx, c->session().values.value(QStringLiteral("MODULE")));
        throw DbError(QStringLiteral("ERPDB: unsupported Oracle construct: SYS_CONTEXT('USERENV', '%1')").arg(attr));
    });
}

// LIMIT of "ROWNUM <= :v" (mode 0), "< :v" (1) or "= :v" (2).
FN(fnRownumLimit)
{
    (void)argc;
    guarded(ctx, [&] {
        // A comparison with NULL holds for no row, hence a limit of 0.
        if (isNull(argv, 0))
            return sqlite3_result_int64(ctx, 0);
        const double v = number(ctx, arg(argv, 0));
        const qint64 mode = sqlite3_value_int64(argv[1]);
        // ROWNUM > v and >= v: every row (no limit, -1) or none.
        if (mode >= 3)
            return sqlite3_result_int64(ctx, (mode == 3 ? v < 1 : v <= 1) ? -1 : 0);
        // Row numbers are whole, so a fractional bound is turned into a count: "< 2.5" gives
        // ceil(2.5) - 1 = 2 rows and "< 3" gives 2 as well. "= v" can hold for the first row only,
        // since ROWNUM does not reach 2 before a row was accepted as 1.
        const double rows = mode == 0 ? std::floor(v) : mode == 1 ? std::ceil(v) - 1 : (v == 1 ? 1 : 0);
        // A negative count must become 0 here, because SQLite reads a negative LIMIT as no limit
        // at all.
        sqlite3_result_int64(ctx, integral(qMax(0.0, rows)));
    });
}

// A NUMBER operand: a whole number as an integer, else a double standing for its shortest decimal; a text
// converts with the session's decimal character (ORA-01722).
struct Operand {
    // Says which of the two fields below holds the value. A whole operand read from an SQLite
    // integer leaves real at 0, so real may be read only when this is false.
    bool whole = true;
    qint64 integer = 0;
    double real = 0;
    Decimal decimal() const { return whole ? Decimal::fromInteger(integer) : Decimal::fromDouble(real); }
    bool isZero() const { return whole ? integer == 0 : real == 0; }
};

// False for NULL.
bool operand(sqlite3_context *ctx, sqlite3_value *v, Operand &out)
{
    // The stored type decides, not the value: a real 5.0 is not whole, and 5.0 + 1 therefore goes
    // through Decimal and gives a real. Throws DbError when a text is no number.
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return false;
    case SQLITE_INTEGER:
        out.whole = true;
        out.integer = sqlite3_value_int64(v);
        return true;
    case SQLITE_FLOAT:
        out.whole = false;
        out.real = sqlite3_value_double(v);
        return true;
    default: {
        const double d = parseNumber(
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v)),
            conn(ctx)->session().nls);
        // A text has no numeric type of its own, so its value decides: '5' counts as whole and
        // '5.5' does not. From 9e15 on it stays real, since a double may no longer be exact there.
        out.whole = d == std::floor(d) && std::fabs(d) < 9e15;
        out.integer = out.whole ? qint64(d) : 0;
        out.real = d;
        return true;
    }
    }
}

// `whole` says that the operands were whole, so the result goes back as an integer when it fits 64
// bits. Otherwise it becomes a double, which has to pass the NUMBER limit first.
void resultDecimal(sqlite3_context *ctx, const Decimal &d, bool whole)
{
    qint64 n = 0;
    if (whole && d.toInteger(n))
        return sqlite3_result_int64(ctx, n);
    const double r = d.toDouble();
    checkNumberRange(r);
    sqlite3_result_double(ctx, r);
}

// KV_ADD, KV_SUB, KV_MUL, KV_DIV: whole numbers stay whole (but for a quotient), as SQLite's own operators.
void arithmetic(sqlite3_context *ctx, sqlite3_value **argv, char op)
{
    guarded(ctx, [&] {
        Operand a, b;
        const bool hasA = operand(ctx, argv[0], a);
        const bool hasB = operand(ctx, argv[1], b);
        // Both operands are read before this test, so a text that is no number raises its error
        // even when the other side is NULL. NULL / 0 gives NULL, as the zero test comes after.
        if (!hasA || !hasB)
            return sqlite3_result_null(ctx);
        if (op == '/' && b.isZero())
            throw DbError(ora(1476, QStringLiteral("divisor is equal to zero")));
        const bool whole = a.whole && b.whole && op != '/';
        // The quick way for integers. The builtins report an overflow and do not wrap, and the
        // calculation is then done again in Decimal. Division is left out because 1 / 2 must give
        // 0.5.
        if (whole) {
            qint64 r = 0;
            const bool overflow = op == '+'   ? __builtin_add_overflow(a.integer, b.integer, &r)
                                  : op == '-' ? __builtin_sub_overflow(a.integer, b.integer, &r)
                                              : __builtin_mul_overflow(a.integer, b.integer, &r);
            if (!overflow)
                return sqlite3_result_int64(ctx, r);
        }
        // Decimal arithmetic on the shortest decimal of each double avoids binary residue: 0.1 +
        // 0.2 gives 0.3 and not 0.30000000000000004.
        const Decimal x = a.decimal(), y = b.decimal();
        const Decimal r = op == '+' ? x + y : op == '-' ? x - y : op == '*' ? x * y : x / y;
        resultDecimal(ctx, r, whole);
    });
}
FN(fnAdd)
{
    (void)argc;
    arithmetic(ctx, argv, '+');
}
FN(fnSub)
{
    (void)argc;
    arithmetic(ctx, argv, '-');
}
FN(fnMul)
{
    (void)argc;
    arithmetic(ctx, argv, '*');
}
FN(fnDiv)
{
    (void)argc;
    arithmetic(ctx, argv, '/');
}

// KV_CMP(a, b): -1, 0 or 1 as Oracle compares a and b (NULL when either is): a number with a text as numbers (the
// text converted with the session's decimal character, ORA-01722), texts and bytes as their bytes.
FN(fnCompare)
{
    (void)argc;
    guarded(ctx, [&] {
        const int ta = sqlite3_value_type(argv[0]), tb = sqlite3_value_type(argv[1]);
        if (ta == SQLITE_NULL || tb == SQLITE_NULL)
            return sqlite3_result_null(ctx);
        const bool na = ta == SQLITE_INTEGER || ta == SQLITE_FLOAT, nb = tb == SQLITE_INTEGER || tb == SQLITE_FLOAT;
        // One number is enough to make this a numeric comparison: 10 against '9' gives 1, although
        // as texts '10' would come before '9'. The NULL test above means both operands are filled
        // in here.
        if (na || nb) {
            Operand a, b;
            operand(ctx, argv[0], a);
            operand(ctx, argv[1], b);
            // Integers are compared as integers, since two large neighbours can become the same
            // double. The subtraction of two tests gives -1, 0 or 1 without the overflow that a -
            // b could have.
            if (a.whole && b.whole)
                return sqlite3_result_int(ctx, (a.integer > b.integer) - (a.integer < b.integer));
            const double x = a.whole ? double(a.integer) : a.real, y = b.whole ? double(b.integer) : b.real;
            return sqlite3_result_int(ctx, (x > y) - (x < y));
        }
        const void *pa = ta == SQLITE_BLOB ? sqlite3_value_blob(argv[0]) : sqlite3_value_text(argv[0]);
        const void *pb = tb == SQLITE_BLOB ? sqlite3_value_blob(argv[1]) : sqlite3_value_text(argv[1]);
        const int na2 = sqlite3_value_bytes(argv[0]), nb2 = sqlite3_value_bytes(argv[1]);
        // memcmp() gets only the length both sides have, and is not called for an empty side,
        // whose pointer may be null.
        const int c = std::min(na2, nb2) > 0 ? std::memcmp(pa, pb, size_t(std::min(na2, nb2))) : 0;
        // With an equal common part the shorter value comes first, so 'AB' is less than 'ABC'.
        // Trailing blanks count as bytes like any others.
        sqlite3_result_int(ctx, c != 0 ? (c > 0) - (c < 0) : (na2 > nb2) - (na2 < nb2));
    });
}

// SUM and AVG add in decimal (ten times 0.1 is 1); as window functions too. Whole numbers add as integers
// until they overflow.
struct SumState {
    // Set by the first value that is not NULL, so that a sum over nothing but NULLs stays NULL and
    // does not become 0.
    bool any = false;
    bool whole = true; // every value so far a whole number, and their sum within 64 bits
    qint64 integer = 0;
    Decimal decimal;
    // The number of values now in the sum: AVG divides by it, and a window's inverse step lowers
    // it.
    qint64 count = 0;
    // The first failure of a step. Later steps then do nothing, and the text is raised when the
    // result is asked for.
    QString error;
};

SumState *sumState(sqlite3_context *ctx, bool create)
{
    // SQLite hands out zeroed memory and later frees it without running destructors, so it holds
    // just a pointer to the C++ object. Size 0 asks for existing memory only: a group that had no
    // step gives a null pointer and allocates nothing.
    auto **slot = static_cast<SumState **>(sqlite3_aggregate_context(ctx, create ? sizeof(SumState *) : 0));
    if (!slot)
        return nullptr;
    if (!*slot && create)
        *slot = new SumState;
    return *slot;
}

void sumAdd(sqlite3_context *ctx, sqlite3_value **argv, bool add)
{
    SumState *st = sumState(ctx, true);
    if (!st)
        return sqlite3_result_error_nomem(ctx);
    if (!st->error.isEmpty())
        return;
    try {
        Operand v;
        // NULL is skipped before any or count changes, both when a row enters and when it leaves,
        // so the two steps stay in balance.
        if (!operand(ctx, argv[0], v))
            return;
        st->any = true;
        st->count += add ? 1 : -1;
        if (st->whole && v.whole) {
            // The result goes to a temporary first: on overflow st->integer must still hold the
            // old sum, which the change to decimal below starts from.
            qint64 r = 0;
            if (!(add ? __builtin_add_overflow(st->integer, v.integer, &r)
                      : __builtin_sub_overflow(st->integer, v.integer, &r))) {
                st->integer = r;
                return;
            }
        }
        // Happens once, at the first real value or the first overflow; whole does not become true
        // again. The value that caused the change is not lost, as it is added in decimal just
        // below.
        if (st->whole) {
            st->decimal = Decimal::fromInteger(st->integer);
            st->whole = false;
        }
        st->decimal = add ? st->decimal + v.decimal() : st->decimal - v.decimal();
    } catch (const DbError &e) {
        st->error = e.message();
    }
}

void fnSumStep(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    sumAdd(ctx, argv, true);
}

void fnSumInverse(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    sumAdd(ctx, argv, false);
}

void sumResult(sqlite3_context *ctx, bool average)
{
    SumState *st = sumState(ctx, false);
    guarded(ctx, [&] {
        if (st && !st->error.isEmpty())
            throw DbError(st->error);
        // count returns to 0 when a window frame has slid past its last value. any remains true
        // then, so the count is needed as well to give NULL, and to keep AVG from dividing by
        // zero.
        if (!st || !st->any || st->count == 0)
            return sqlite3_result_null(ctx);
        if (!average) {
            if (st->whole)
                return sqlite3_result_int64(ctx, st->integer);
            return resultDecimal(ctx, st->decimal, false);
        }
        const Decimal total = st->whole ? Decimal::fromInteger(st->integer) : st->decimal;
        // The average is a real even when it comes out even: 2 and 4 give 3.0. 1 and 2 give 3 / 2
        // = 1.5, as the division is done in Decimal.
        resultDecimal(ctx, total / Decimal::fromInteger(st->count), false);
    });
}

void fnSumValue(sqlite3_context *ctx)
{
    sumResult(ctx, false);
}

void fnSumFinal(sqlite3_context *ctx)
{
    // The result is read from the state, so it has to be set before the state is deleted. Without
    // any step the second call gives null, which delete accepts.
    sumResult(ctx, false);
    delete sumState(ctx, false);
}

void fnAvgValue(sqlite3_context *ctx)
{
    sumResult(ctx, true);
}

void fnAvgFinal(sqlite3_context *ctx)
{
    sumResult(ctx, true);
    delete sumState(ctx, false);
}

FN(fnMod)
{
    (void)argc;
    guarded(ctx, [&] {
        if (isNull(argv, 0) || isNull(argv, 1))
            return sqlite3_result_null(ctx);
        Operand a, b;
        operand(ctx, argv[0], a);
        operand(ctx, argv[1], b);
        // MOD(11, 0) is 11 and not a division error, so this test must come before the quotient
        // below.
        if (b.isZero())
            return sqlite3_result_value(ctx, argv[0]);
        const Decimal x = a.decimal(), y = b.decimal();
        // The quotient is cut toward zero, so the result has the sign of the first argument: for
        // -7 and 3 it is -2, and -7 - 3 * -2 = -1. Two whole operands give an integer again.
        resultDecimal(ctx, x - y * (x / y).truncated(), a.whole && b.whole);
    });
}

// The lambdas passed in capture nothing and so convert to a plain function pointer. resultNumber()
// turns the double they return into an integer where it is whole, so FLOOR(2.7) is 2 and not 2.0.
void math(sqlite3_context *ctx, sqlite3_value **argv, double (*f)(double))
{
    guarded(ctx, [&] { isNull(argv, 0) ? sqlite3_result_null(ctx) : resultNumber(ctx, f(number(ctx, arg(argv, 0)))); });
}
FN(fnFloor)
{
    (void)argc;
    math(ctx, argv, [](double v) { return std::floor(v); });
}
FN(fnCeil)
{
    (void)argc;
    math(ctx, argv, [](double v) { return std::ceil(v); });
}
FN(fnSign)
{
    (void)argc;
    math(ctx, argv, [](double v) { return double((v > 0) - (v < 0)); });
}
FN(fnPower)
{
    (void)argc;
    guarded(ctx, [&] {
        if (isNull(argv, 0) || isNull(argv, 1))
            return sqlite3_result_null(ctx);
        // The range check in resultNumber() catches what pow() signals by value: NaN for a
        // fractional power of a negative base, infinity for 0 to a negative power.
        resultNumber(ctx, std::pow(number(ctx, arg(argv, 0)), number(ctx, arg(argv, 1))));
    });
}
FN(fnChr)
{
    (void)argc;
    guarded(ctx, [&] {
        if (isNull(argv, 0))
            return sqlite3_result_null(ctx);
        const qint64 n = integral(number(ctx, arg(argv, 0)));
        if (n < 0)
            throw DbError(ora(1722, QStringLiteral("invalid number")));
        // The database character set has one byte per character: CHR takes n mod 256.
        result(ctx, QString(QChar(int(n % 256))));
    });
}
FN(fnInitcap)
{
    (void)argc;
    guarded(ctx, [&] {
        if (isNull(argv, 0))
            return sqlite3_result_null(ctx);
        QString s = text(ctx, arg(argv, 0)).toLower();
        bool start = true;
        for (QChar &c : s) {
            // A digit ends the start of a word without being changed, so '2nd' keeps its small n,
            // while any other sign begins a new word: "o'neil 2nd" becomes "O'Neil 2nd".
            if (start && c.isLetter())
                c = c.toUpper();
            start = !c.isLetterOrNumber();
        }
        result(ctx, s);
    });
}

// LISTAGG(value, separator) WITHIN GROUP (ORDER BY key [ASC|DESC] [NULLS FIRST|LAST], ...),
// as the rewriter passes it: KV_LISTAGG(value, separator, key1, order1, key2, order2, ...),
// each order 1 for descending plus 2 for NULLs first. The rows' values in the
// keys' order (rows of equal keys as they came) joined by the separator; NULL
// values are left out, and a group without any value gives NULL.
struct ListaggKey {
    // After listaggKey() this is SQLITE_NULL, SQLITE_FLOAT for both kinds of number, or the type
    // of a value kept as bytes in text.
    int type = SQLITE_NULL;
    double number = 0;
    QByteArray text;
};

struct ListaggRow {
    QString value;
    std::vector<ListaggKey> keys;
};

struct ListaggState {
    QString separator;
    bool separatorSet = false;
    // One entry per key, in step with ListaggRow::keys; the comparison reads both by the same
    // index.
    std::vector<int> orders;
    std::vector<ListaggRow> rows;
    QString error;
};

ListaggKey listaggKey(sqlite3_value *v)
{
    ListaggKey k;
    k.type = sqlite3_value_type(v);
    if (k.type == SQLITE_INTEGER || k.type == SQLITE_FLOAT) {
        // Integers and reals are brought to one type so that 2 and 2.5 compare by value. With
        // their own types they would meet the rule for different types in compareListaggKeys().
        k.type = SQLITE_FLOAT;
        k.number = sqlite3_value_double(v);
    } else if (k.type != SQLITE_NULL) {
        k.text = QByteArray(reinterpret_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    }
    return k;
}

// <0, 0, >0 as SQLite's BINARY order (numbers before texts); NULLs by the key's order.
int compareListaggKeys(const ListaggKey &a, const ListaggKey &b, int order)
{
    const bool desc = order & 1, nullsFirst = order & 2;
    if (a.type == SQLITE_NULL || b.type == SQLITE_NULL) {
        if (a.type == b.type)
            return 0;
        // The place of NULLs does not turn with the direction, so this returns before desc is
        // applied. With order 1, descending without NULLs first, a NULL on the left gives 1 and
        // goes last; with order 3 it gives -1 and goes first.
        return (a.type == SQLITE_NULL) == nullsFirst ? -1 : 1;
    }
    int c = 0;
    if (a.type != b.type)
        c = a.type == SQLITE_FLOAT ? -1 : 1;
    else if (a.type == SQLITE_FLOAT)
        c = a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    else
        c = a.text < b.text ? -1 : (a.text > b.text ? 1 : 0);
    return desc ? -c : c;
}

ListaggState *listaggState(sqlite3_context *ctx, bool create)
{
    auto **slot = static_cast<ListaggState **>(sqlite3_aggregate_context(ctx, create ? sizeof(ListaggState *) : 0));
    if (!slot)
        return nullptr;
    if (!*slot && create)
        *slot = new ListaggState;
    return *slot;
}

FN(fnListaggStep)
{
    ListaggState *st = listaggState(ctx, true);
    if (!st) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    if (!st->error.isEmpty())
        return;
    try {
        // Value and separator followed by pairs of key and order always make an even count. The
        // check protects the loops below, which read a pair at a time.
        if (argc < 2 || argc % 2 != 0)
            throw DbError(ora(909, QStringLiteral("invalid number of arguments")));
        // Separator and orders are taken from the first row of the group, before its value is
        // tested for NULL, so they are set even if that row is left out.
        if (!st->separatorSet) {
            st->separator = text(ctx, arg(argv, 1));
            st->separatorSet = true;
            for (int i = 3; i < argc; i += 2)
                st->orders.push_back(int(sqlite3_value_int(argv[i])));
        }
        if (isNull(argv, 0))
            return;
        ListaggRow row;
        row.value = text(ctx, arg(argv, 0));
        for (int i = 2; i < argc; i += 2)
            row.keys.push_back(listaggKey(argv[i]));
        // Rows can only be joined after sorting, so each value is held in memory until the group
        // ends.
        st->rows.push_back(std::move(row));
    } catch (const DbError &e) {
        st->error = e.message();
    }
}

void fnListaggFinal(sqlite3_context *ctx)
{
    ListaggState *st = listaggState(ctx, false);
    if (!st) {
        sqlite3_result_null(ctx);
        return;
    }
    // Takes over the state, so it is freed on each way out, also when the body ends in an error.
    // SQLite calls the final step once for a group, so no later call sees the old pointer.
    const std::unique_ptr<ListaggState> owned(st);
    guarded(ctx, [&] {
        if (!st->error.isEmpty())
            throw DbError(st->error);
        if (st->rows.empty())
            return sqlite3_result_null(ctx);
        // The sort is stable, which keeps rows with equal keys in the order they arrived; with no
        // keys at all the comparison is false throughout and that order is the result. The first
        // key that differs decides.
        std::stable_sort(st->rows.begin(), st->rows.end(), [st](const ListaggRow &a, const ListaggRow &b) {
            for (size_t k = 0; k < st->orders.size(); ++k)
                if (const int c = compareListaggKeys(a.keys[k], b.keys[k], st->orders[k]))
                    return c < 0;
            return false;
        });
        QString out;
        for (size_t i = 0; i < st->rows.size(); ++i) {
            // The separator goes before each value but the first, so none trails at the end.
            if (i)
                out += st->separator;
            out += st->rows[i].value;
            // Tested as the text grows, so a large group stops at the first value that passes the
            // limit and is not joined in full first.
            if (out.size() > kMaxText)
                throw DbError(ora(1489, QStringLiteral("result of string concatenation is too long")));
        }
        result(ctx, out);
    });
}

} // namespace

// Call it for each database handle before statements that use these functions are prepared on it.
// The connection is stored as a bare pointer, so it has to live as long as the handle can still
// run them. Names that SQLite has already, such as SUBSTR, ROUND or SUM, are replaced on this
// handle for the argument counts given here.
void registerSqlFunctions(sqlite3 *db, Connection *connection)
{
    struct Def {
        const char *name;
        // The exact argument count, by which SQLite picks among entries of the same name; a body
        // may therefore read that many arguments without a check. With -1 it takes any number, and
        // the body has to look at argc.
        int args;
        Fn fn;
        // Lets SQLite compute a call with constant arguments once per statement and accept the
        // function in an index. It must stay false for what gives a new value from call to call,
        // such as KV_NEXTVAL.
        bool deterministic;
    };
    static const Def defs[] = {
        {"KV_SYSDATE", 0, fnSysdate, false},
        {"KV_USER", 0, fnUser, false},
        {"KV_UID", 0, fnUid, false},
        {"KV_NEXTVAL", -1, fnNextval, false},
        {"KV_CURRVAL", -1, fnCurrval, false},
        {"KV_CALL", -1, fnCall, false},
        {"KV_CONCAT", -1, fnConcat, false},
        {"KV_DIVISOR", 1, fnDivisor, true},
        {"CONCAT", 2, fnConcat, false},
        {"KV_TEXT_TO_DATE", 1, fnTextToDate, false},
        {"KV_TOO_LARGE", 3, fnTooLarge, false},
        {"KV_PRECISION", 0, fnPrecision, false},
        {"KV_CHECK_SIZES", -1, fnCheckSizes, false},
        {"KV_NEEDS_ROUNDING", -1, fnNeedsRounding, false},
        {"KV_ROUND_COLUMN", 2, fnRoundColumn, false},
        {"KV_TRUNC_DATE", 1, fnTruncDate, true},
        {"KV_TRUNC_DATE", 2, fnTruncDate, true},
        {"KV_ROUND_DATE", 1, fnRoundDate, true},
        {"KV_TO_CHAR_DATE", 1, fnToCharDate, false},
        {"KV_TO_CHAR_DATE", 2, fnToCharDate, false},
        {"NVL", 2, fnNvl, true},
        {"NVL2", 3, fnNvl2, true},
        {"DECODE", -1, fnDecode, false},
        {"TRUNC", 1, fnTrunc, true},
        {"TRUNC", 2, fnTrunc, true},
        {"ROUND", 1, fnRound, true},
        {"ROUND", 2, fnRound, true},
        {"TO_CHAR", 1, fnToChar, false},
        {"TO_CHAR", 2, fnToChar, false},
        {"TO_DATE", 1, fnToDate, false},
        {"TO_DATE", 2, fnToDate, false},
        {"TO_NUMBER", 1, fnToNumber, false},
        {"TO_NUMBER", 2, fnToNumber, false},
        {"SUBSTR", 2, fnSubstr, false},
        {"SUBSTR", 3, fnSubstr, false},
        {"INSTR", 2, fnInstr, false},
        {"INSTR", 3, fnInstr, false},
        {"INSTR", 4, fnInstr, false},
        {"LPAD", 2, fnLpad, false},
        {"LPAD", 3, fnLpad, false},
        {"RPAD", 2, fnRpad, false},
        {"RPAD", 3, fnRpad, false},
        {"REPLACE", 2, fnReplace, false},
        {"REPLACE", 3, fnReplace, false},
        {"TRANSLATE", 3, fnTranslate, false},
        {"UPPER", 1, fnUpper, false},
        {"LOWER", 1, fnLower, false},
        {"LENGTH", 1, fnLength, false},
        {"TRIM", 1, fnTrim, false},
        {"LTRIM", 1, fnLtrim, false},
        {"LTRIM", 2, fnLtrim, false},
        {"RTRIM", 1, fnRtrim, false},
        {"RTRIM", 2, fnRtrim, false},
        {"ADD_MONTHS", 2, fnAddMonths, true},
        {"LAST_DAY", 1, fnLastDay, true},
        {"MONTHS_BETWEEN", 2, fnMonthsBetween, true},
        {"GREATEST", -1, fnGreatest, false},
        {"LEAST", -1, fnLeast, false},
        {"SYS_CONTEXT", 2, fnSysContext, false},
        {"MOD", 2, fnMod, false},
        {"FLOOR", 1, fnFloor, false},
        {"CEIL", 1, fnCeil, false},
        {"SIGN", 1, fnSign, false},
        {"POWER", 2, fnPower, false},
        {"CHR", 1, fnChr, false},
        {"INITCAP", 1, fnInitcap, false},
        {"KV_ROWNUM_LIMIT", 2, fnRownumLimit, false},
        {"KV_CAST_NUMBER", 3, fnCastNumber, false},
        {"KV_CAST_TEXT", 2, fnCastText, false},
    };
    for (const Def &d : defs)
        sqlite3_create_function_v2(db, d.name, d.args, SQLITE_UTF8 | (d.deterministic ? SQLITE_DETERMINISTIC : 0),
                                   connection, d.fn, nullptr, nullptr, nullptr);
    for (const Def &d : {Def{"KV_CMP", 2, fnCompare, true}, Def{"KV_ADD", 2, fnAdd, true},
                         Def{"KV_SUB", 2, fnSub, true}, Def{"KV_MUL", 2, fnMul, true}, Def{"KV_DIV", 2, fnDiv, true}})
        sqlite3_create_function_v2(db, d.name, d.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, connection, d.fn, nullptr,
                                   nullptr, nullptr);
    // A window function needs all four callbacks: SQLite calls value and inverse as the frame
    // moves and final at the end. SUM and AVG share the state and both steps and differ only in
    // how the result is read.
    sqlite3_create_window_function(db, "SUM", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, connection, fnSumStep, fnSumFinal,
                                   fnSumValue, fnSumInverse, nullptr);
    sqlite3_create_window_function(db, "AVG", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, connection, fnSumStep, fnAvgFinal,
                                   fnAvgValue, fnSumInverse, nullptr);
    // Registered as a plain aggregate, without value and inverse, so SQLite refuses it with an
    // OVER clause.
    sqlite3_create_function_v2(db, "KV_LISTAGG", -1, SQLITE_UTF8, connection, nullptr, fnListaggStep, fnListaggFinal,
                               nullptr);
}

} // namespace standin::erpdb
