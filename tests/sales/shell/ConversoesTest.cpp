// Routines of the sales library that need no database.
#include "sales/shell/ConnectionText.h"
#include "sales/shell/Conversoes.h"
#include "platform/db/SqlText.h"
#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

using namespace RotinasXE;

TEST(ConnectionText, ReadsNamesWithoutRegardToCaseAndSplitsAtTheFirstEquals)
{
    // Expecting "" covers both a missing name and a name with nothing after the equals sign, since
    // value() returns the same for both. A single CR ends a line just as LF and CRLF do, and empty
    // lines are skipped. In the last text the first USER NAME wins even though it is empty.
    struct Case {
        const char *text;
        const char *name;
        const char *value;
    } cases[] = {
        {"SERVER NAME=/tmp/erp.db\r\nUSER NAME=ana\r\nPASSWORD=a=b==\r\nDEFAULT COMPANY=12", "PASSWORD", "a=b=="},
        {"server name=ORCL\nUser Name=ana", "SERVER NAME", "ORCL"},
        {"server name=ORCL\nUser Name=ana", "USER NAME", "ana"},
        {"SERVER NAME=ORCL\nCOLOR=blue\nROLE=x", "DEFAULT COMPANY", ""},
        {"SERVER NAME=ORCL\nCOLOR=blue", "COLOR", "blue"},
        {"PASSWORD= spaced \r\n", "PASSWORD", " spaced "},
        {" PASSWORD=x", "PASSWORD", ""}, // the name is taken as written
        {"PASSWORD=first\nPASSWORD=second", "PASSWORD", "first"},
        {"no equals sign\nPASSWORD", "PASSWORD", ""},
        {"", "SERVER NAME", ""},
        {"SERVER NAME=a\rUSER NAME=b\r\rPASSWORD=c", "USER NAME", "b"},
        {"SERVER NAME=a\rUSER NAME=b\r\rPASSWORD=c", "PASSWORD", "c"},
        {"SERVER NAME=a\n\r\nUSER NAME=b\r", "USER NAME", "b"},
        {"USER NAME=\r\nUSER NAME=b", "USER NAME", ""},
    };
    for (const Case &c : cases) {
        const sales::ConnectionText text(QString::fromUtf8(c.text));
        EXPECT_EQ(text.value(QString::fromUtf8(c.name)), QString::fromUtf8(c.value)) << c.text << " / " << c.name;
    }
}

TEST(ConnectionText, DriverDefaultsToOracle)
{
    // QOCI is the name of Qt's driver for Oracle.
    EXPECT_EQ(sales::ConnectionText("SERVER NAME=x").driverName(), "QOCI");
    EXPECT_EQ(sales::ConnectionText("DRIVER NAME=KVERPDB\nSERVER NAME=x").driverName(), "KVERPDB");
}

TEST(ConnectionText, CompanyIsZeroUnlessTheValueIsANumber)
{
    // The whole value must be a finite number, apart from blanks around it: " 7 " gives 7 and
    // "3.0" gives 3, but "12abc" is not cut down to 12, and "inf" and "nan" count as 0.
    const std::pair<const char *, double> cases[] = {
        {"12", 12}, {" 7 ", 7}, {"", 0}, {"abc", 0}, {"12abc", 0}, {"inf", 0}, {"nan", 0}, {"3.0", 3},
    };
    for (const auto &[text, company] : cases)
        EXPECT_EQ(sales::companyFromText(text), company) << text;
}

TEST(SqlText, PlainIdentifierIsAnAsciiLetterThenLettersDigitsAndUnderscoreDollarHash)
{
    // Letters outside ASCII are refused, as in "ação". So is a line break at the end, which a
    // pattern ending in $ could let through.
    const std::pair<const char *, bool> cases[] = {
        {"abc", true},   {"Senha_1$#", true}, {"Z", true},     {"", false},     {"1abc", false},
        {"_abc", false}, {"$abc", false},     {"ab c", false}, {"ab-c", false}, {"abc\n", false},
        {" abc", false}, {"senha'", false},   {"a;b", false},  {"ação", false}, {"x1y2", true},
    };
    for (const auto &[text, plain] : cases)
        EXPECT_EQ(kv::isPlainIdentifier(QString::fromUtf8(text)), plain) << text;
}

TEST(RotinasXE, TextoParaFloatReadsTheGivenSeparator)
{
    // The character that is not the decimal separator is dropped as a thousands mark: with a comma
    // as separator, "1.234.567" reads as 1234567. A decimal separator that occurs twice makes the
    // text invalid.
    struct Case {
        const char *text;
        QChar separator;
        double expected;
    } cases[] = {
        {"1.234,56", ',', 1234.56}, {"1234,56", ',', 1234.56},
        {"-0,5", ',', -0.5},        {" 12 ", ',', 12},
        {"abc", ',', -1},           {"", ',', -1},
        {"1,2,3", ',', -1},         {"1.234.567", ',', 1234567},
        {"1,234.56", '.', 1234.56}, {"1234.56", '.', 1234.56},
        {"1.2.3", '.', -1},         {"inf", '.', -1},
    };
    // The -1 is the default handed in, returned when the text is not a number; no valid text in
    // the table has that value.
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(TextoParaFloat(QString::fromUtf8(c.text), -1, c.separator), c.expected) << c.text;
}

TEST(RotinasXE, HoraParaFracaoDiaConvertsAndFlagsWhatIsNotAnHour)
{
    // The result is hours / 24 plus minutes / 1440, so "12:30" gives 0.5 + 0.0208. A text of the
    // wrong shape gives 0, but one with numbers out of range is still converted: "12:60" gives
    // 0.5417, the same as 13:00. Only the flag tells such a result from a good one.
    struct Case {
        const char *text;
        double expected;
        bool ok;
    } cases[] = {
        {"12:30", 12 / 24.0 + 30 / 1440.0, true},
        {"00:00", 0, true},
        {"23:59", 23 / 24.0 + 59 / 1440.0, true},
        {"12:30:45", 12 / 24.0 + 30 / 1440.0, true}, // seconds are ignored
        {"8:30", 0, false},
        {"ab:30", 0, false},
        {"12:3", 0, false},
        {"24:00", 1.0, false}, // converted, flagged
        {"36:15", 36 / 24.0 + 15 / 1440.0, false},
        {"12:60", 12 / 24.0 + 60 / 1440.0, false},
        {"", 0, false},
    };
    for (const Case &c : cases) {
        // Starts as the opposite of what is expected, so the check fails if the function leaves
        // the flag unset.
        bool ok = !c.ok;
        EXPECT_DOUBLE_EQ(HoraParaFracaoDia(c.text, &ok), c.expected) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

TEST(RotinasXE, SubstituiTextoDoesNotRescanWhatItInserted)
{
    EXPECT_EQ(SubstituiTexto("aXbXc", "X", "XX"), "aXXbXXc");
    // The first two letters become "a" and the search goes on behind them, where a single "a" is
    // left. Reading the inserted letter again would shorten the result to "a".
    EXPECT_EQ(SubstituiTexto("aaa", "aa", "a"), "aa");
    EXPECT_EQ(SubstituiTexto("Abc abc", "abc", "x"), "Abc x");
    // An empty search text leaves the input as it is.
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), "abc");
}

TEST(RotinasXE, NomeEstacaoClienteFallsBackToTheComputer)
{
    // "Console" is rejected only in exactly this spelling, while "console" is taken as a real
    // name. The literal with \xbf is split because the digits 01 would otherwise be read as part
    // of the hex escape.
    const std::pair<const char *, const char *> cases[] = {
        {"caixa-07", "CAIXA-07"},
        {"Console", "SERVIDOR-LONGO-NOME"},
        {"  ", "SERVIDOR-LONGO-NOME"},
        {"MS Sans Serif", "SERVIDOR-LONGO-NOME"},
        {"abc", "SERVIDOR-LONGO-NOME"},
        {"est?01", "SERVIDOR-LONGO-NOME"},
        {"est\xc3\xbf"
         "01",
         "SERVIDOR-LONGO-NOME"},
        {"console", "CONSOLE"},
    };
    // Names come out in capitals and cut to 15 characters, so the computer's name ends as
    // "SERVIDOR-LONGO-".
    for (const auto &[client, expected] : cases)
        EXPECT_EQ(NomeEstacaoCliente(QString::fromUtf8(client), "servidor-longo-nome-demais"),
                  QString::fromUtf8(expected).left(15))
            << client;
}

TEST(RotinasXE, ClockCheckAllowsExactlyThreeHours)
{
    const QDateTime local(QDate(2024, 3, 10), QTime(10, 0));
    // The limit is inclusive and holds both ways: 10800 seconds pass, 10801 do not, whichever
    // clock is ahead.
    const std::pair<int, bool> cases[] = {
        {0, true}, {3 * 3600, true}, {-3 * 3600, true}, {3 * 3600 + 1, false}, {-3 * 3600 - 1, false},
    };
    for (const auto &[offset, ok] : cases)
        EXPECT_EQ(RelogioConfere(local.addSecs(offset), local), ok) << offset;
}
