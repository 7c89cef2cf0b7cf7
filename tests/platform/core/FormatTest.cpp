#include "platform/core/Cp1252.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Variant.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {
FormatSettings comma()
{
    return FormatSettings::brazil();
}
FormatSettings dot()
{
    FormatSettings fs;
    fs.decimalSeparator = u'.';
    fs.thousandSeparator = u',';
    return fs;
}
} // namespace

TEST(FormatFloat, PicturesUnderDecimalComma)
{
    struct Case {
        const char *format;
        double value;
        const char *expected;
    };
    const Case cases[] = {
        {"##,##0.00", 1234.5, "1.234,50"},
        {"##,##0.00", 0, "0,00"},
        {"##,##0.00", 1.005, "1,01"}, // half away from zero, as typed
        {"##,##0.00", -1234567.891, "-1.234.567,89"},
        {"##,##0", 1234567, "1.234.567"},
        {"##,##0", 999.5, "1.000"},
        {"##,##0", 12, "12"},
        {"Total:,0", 1234, "Total:1.234"},
        {",0.000", 1234.5678, "1.234,568"},
        {",0.000", 0.1, "0,100"},
        {"##0.00", 7.1, "7,10"},
        {"R$###,###,##0.00", 1234567.8, "R$1.234.567,80"},
        {"R$###,###,##0.00", -5, "-R$5,00"},
        {"###,###,##0.000", 2.5, "2,500"},
        {"#.##", 0.5, ",5"},
        {"0.##", 3, "3"},
        {"000", 7, "007"},
        {"0.00;(0.00)", -3.5, "(3,50)"},
        {"0;-0;\"zero\"", 0, "zero"},
        {"0.00E+00", 12345, "1,23E+04"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatFloat(QString::fromUtf8(c.format), c.value, comma()), QString::fromUtf8(c.expected))
            << c.format << " " << c.value;
}

TEST(FormatFloat, SeparatorsComeFromTheSettingsPassedIn)
{
    EXPECT_EQ(formatFloat("##,##0.00", 1234.5, dot()), "1,234.50");
    EXPECT_EQ(floatToStr(1234.5, dot()), "1234.5");
    EXPECT_EQ(floatToStr(1234.5, comma()), "1234,5");
    // The platform's current settings, not the C locale.
    FormatSettings saved = formatSettings();
    formatSettings().decimalSeparator = u'.';
    EXPECT_EQ(formatFloat("0.0", 2.25), "2.3");
    formatSettings() = saved;
    EXPECT_EQ(formatFloat("0.0", 2.25), "2,3");
}

TEST(StrToFloat, ReadsOnlyTheDecimalSeparatorOfTheSettings)
{
    double d = 0;
    EXPECT_TRUE(tryStrToFloat(" 1234,56 ", d, comma()));
    EXPECT_DOUBLE_EQ(d, 1234.56);
    EXPECT_TRUE(tryStrToFloat("-1,5E2", d, comma()));
    EXPECT_DOUBLE_EQ(d, -150);
    EXPECT_FALSE(tryStrToFloat("1.234,56", d, comma()));
    EXPECT_FALSE(tryStrToFloat("abc", d, comma()));
    EXPECT_FALSE(tryStrToFloat("", d, comma()));
    EXPECT_TRUE(tryStrToFloat("1234.56", d, dot()));
    EXPECT_DOUBLE_EQ(d, 1234.56);
    EXPECT_THROW(strToFloat("12,3,4", comma()), ConvertError);
}

TEST(FormatDateTime, Pictures)
{
    const QDateTime dt(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
    struct Case {
        const char *format;
        const char *expected;
    };
    const Case cases[] = {
        {"dd/mm/yyyy", "05/03/2024"},     {"d/m/yy", "5/3/24"},
        {"dd-mm-yyyy", "05-03-2024"},     {"yymmdd", "240305"},
        {"hh:nn:ss", "14:07:09"},         {"dd/mm/yyyy hh:mm:ss", "05/03/2024 14:07:09"}, // m after h is minutes
        {"hh:nn:ss.zzz", "14:07:09.045"}, {"yyyy\"-\"mm", "2024-03"},
        {"c", "05/03/2024 14:07:09"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatDateTime(QString::fromUtf8(c.format), dt, comma()), QString::fromUtf8(c.expected)) << c.format;
    FormatSettings fs;
    fs.dateSeparator = u'-';
    EXPECT_EQ(formatDateTime("dd/mm/yyyy", dt, fs), "05-03-2024");
    EXPECT_EQ(dateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(0, 0)), comma()), "05/03/2024");
}

TEST(FormatDateTime, ReadsDatesInTheShortDateOrder)
{
    QDateTime dt;
    ASSERT_TRUE(tryStrToDateTime("05/03/2024", dt, comma()));
    EXPECT_EQ(dt, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    ASSERT_TRUE(tryStrToDateTime("5/3/24 8:30", dt, comma()));
    EXPECT_EQ(dt, QDateTime(QDate(2024, 3, 5), QTime(8, 30)));
    EXPECT_FALSE(tryStrToDateTime("31/02/2024", dt, comma()));
    EXPECT_FALSE(tryStrToDateTime("2024-03-05", dt, comma()));
}

TEST(DateValue, DaysSince18991230)
{
    struct Case {
        QDateTime dt;
        double days;
    };
    const Case cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0},      {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), 2},
        {QDateTime(QDate(2024, 1, 1), QTime(12, 0)), 45292.5}, {QDateTime(QDate(2024, 1, 1), QTime(18, 0)), 45292.75},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(toDateValue(c.dt), c.days) << c.dt.toString().toStdString();
        EXPECT_EQ(fromDateValue(c.days), c.dt) << c.days;
    }
    // A second's worth of floating-point noise comes back as the whole second.
    const QDateTime t(QDate(2023, 7, 9), QTime(23, 59, 59));
    EXPECT_EQ(fromDateValue(toDateValue(t) + 1e-10), t);
    EXPECT_DOUBLE_EQ(dateOnly(45292.75), 45292);
}

// The first hour of a day when the clocks change to daylight-saving time (America/Sao_Paulo, the tests'
// zone: 04/11/2018 went from 00:00 straight to 01:00) is still a date: its wall clock, valid.
TEST(DateValue, ADayWhoseFirstHourTheClocksSkipKeepsItsWallClock)
{
    const QDate day(2018, 11, 4);
    ASSERT_FALSE(QDateTime(day, QTime(0, 0)).isValid()) << "the tests run in America/Sao_Paulo";
    for (const QTime &time : {QTime(0, 0), QTime(0, 30, 15)}) {
        const double days = toDateValue(day) + time.msecsSinceStartOfDay() / kMsPerDay;
        const QDateTime dt = fromDateValue(days);
        EXPECT_TRUE(dt.isValid()) << time.toString().toStdString();
        EXPECT_EQ(dt.date(), day);
        EXPECT_EQ(dt.time(), time);
        EXPECT_DOUBLE_EQ(toDateValue(dt), days);
        // The value a caller makes of that wall clock itself (not valid as local time) means the same day and time.
        EXPECT_DOUBLE_EQ(toDateValue(QDateTime(day, time)), days);
        // As an instant it is where the clocks went on to.
        EXPECT_EQ(dt.toMSecsSinceEpoch(), QDateTime(day, time.addSecs(3600)).toMSecsSinceEpoch());
        EXPECT_FALSE(Variant::fromDateTime(dt).isNull());
        EXPECT_EQ(Variant::fromDateTime(dt).toDateTime(), dt);
    }
    // The hour after the gap is local time; a UTC value is converted to the local clock.
    EXPECT_EQ(fromDateValue(toDateValue(day) + 1.5 / 24), QDateTime(day, QTime(1, 30)));
    EXPECT_DOUBLE_EQ(toDateValue(QDateTime(day, QTime(3, 0), Qt::UTC)), toDateValue(day) + 1.0 / 24);
}

TEST(Clocks, TestsSetAndResetEachClock)
{
    const QDateTime fixed(QDate(2024, 2, 29), QTime(10, 0));
    Clock::server().set(fixed);
    EXPECT_EQ(Clock::server().now(), fixed);
    EXPECT_NE(Clock::workstation().now(), fixed);
    Clock::server().reset();
    EXPECT_NE(Clock::server().now(), fixed);
}

TEST(Cp1252, EncodesAndDecodes)
{
    EXPECT_EQ(cp1252::encode(QStringLiteral("ç")), QByteArray("\xE7"));
    EXPECT_EQ(cp1252::encode(QStringLiteral("€")), QByteArray("\x80"));
    EXPECT_EQ(cp1252::encode(QStringLiteral("´")), QByteArray("\xB4"));
    // Outside the code page: one substitute per character, also beyond the BMP.
    EXPECT_EQ(cp1252::encode(QStringLiteral("aĀb")), QByteArray("a?b"));
    EXPECT_EQ(cp1252::encode(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
    EXPECT_EQ(cp1252::encode(QStringLiteral("Ā"), '_'), QByteArray("_"));
    EXPECT_EQ(cp1252::decode(QByteArray("\x80\xE7\xE3o")), QStringLiteral("€ção"));
    // Every byte survives decode then encode.
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all += char(i);
    EXPECT_EQ(cp1252::encode(cp1252::decode(all)), all);
}

TEST(Variant, KeepsItsType)
{
    EXPECT_EQ(Variant::fromQVariant(QVariant(qlonglong(5))).type(), VarType::Integer);
    EXPECT_EQ(Variant::fromQVariant(QVariant(qlonglong(1) << 40)).type(), VarType::Int64);
    EXPECT_EQ(Variant::fromQVariant(QVariant(QMetaType(QMetaType::Int))).type(), VarType::Null);
    EXPECT_EQ(Variant::fromQVariant(QVariant(QDateTime(QDate(2024, 1, 1), QTime(0, 0)))).type(), VarType::Date);
    EXPECT_EQ(Variant::fromQVariant(QVariant(2.5)).type(), VarType::Double);
    EXPECT_EQ(Variant(true).type(), VarType::Boolean);
    EXPECT_EQ(Variant::fromCurrency(1.23456).toDouble(), 1.2346);
    EXPECT_EQ(Variant(3), Variant(3.0));
    EXPECT_NE(Variant(3), Variant("3"));
    EXPECT_EQ(Variant::null(), Variant::null());
    EXPECT_NE(Variant::null(), Variant());
}

TEST(Variant, ConvertsToTextWithThePlatformSettings)
{
    EXPECT_EQ(Variant(1.5).toString(), "1,5");
    EXPECT_EQ(Variant(12).toString(), "12");
    EXPECT_EQ(Variant::fromDate(QDate(2024, 3, 5)).toString(), "05/03/2024");
    EXPECT_EQ(Variant::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 5))).toString(), "05/03/2024 08:05:00");
    EXPECT_EQ(Variant::null().toString(), "");
    EXPECT_DOUBLE_EQ(Variant("2,5").toDouble(), 2.5);
    EXPECT_EQ(Variant("17").toInt(), 17);
    EXPECT_THROW(Variant("abc").toDouble(), ConvertError);
    EXPECT_EQ(Variant("05/03/2024").toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
}
