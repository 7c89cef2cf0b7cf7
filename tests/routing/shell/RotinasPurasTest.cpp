// Routines of the shell that need no database.
#include "routing/shell/Biblioteca.h"
#include "platform/db/SqlText.h"
#include "routing/shell/Rotinas.h"
#include "routing/shell/RotinasTexto.h"
#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

// Pins down routines that work on their arguments alone: text replacement, the clock comparison,
// the check of names put into SQL, and the replacement of nulls. The tests share no state and need
// no fixture. Most of the cases sit at a limit, where a small change of a rule would show first.
TEST(Rotinas, SubstituiTexto)
{
    struct Case {
        QString texto, procura, troca, esperado;
    };
    const Case cases[] = {
        {"aXbXc", "X", "XX", "aXXbXXc"}, // inserted text is not searched again
        {"aXbXc", "", "Y", "aXbXc"},     // empty search: unchanged
        {"abc", "x", "y", "abc"},        {"XaX", "X", "", "a"},
        {"aaaa", "aa", "a", "aa"},       {"Xx", "x", "y", "Xy"}, // case-sensitive
    };
    for (const auto &c : cases)
        EXPECT_EQ(SubstituiTexto(c.texto, c.procura, c.troca), c.esperado) << c.texto.toStdString();
}

TEST(Rotinas, ClockCheckBoundary)
{
    // Times are in days, so an hour is 1/24. Adding three hours to such a fraction rounds, and the
    // check must still accept exactly three hours either way while refusing one second more.
    const double local = 46000.4321; // a time of day that is not a binary fraction
    const double hora = 1.0 / 24, segundo = 1.0 / 86400;
    struct Case {
        double servidor;
        bool divergente;
    };
    const Case cases[] = {
        {local, false},
        {local + 3 * hora, false},
        {local - 3 * hora, false},
        {local + 3 * hora + segundo, true},
        {local - 3 * hora - segundo, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(routing::relogioDivergente(c.servidor, local), c.divergente) << (c.servidor - local) * 24;
}

TEST(Rotinas, IdentifiersPutIntoSql)
{
    // The 2 is the highest number of parts between dots: "KARVO.CONFIG_KARVO" passes, "A.B.C" does
    // not.
    for (const char *ok : {"CAMPO", "KARVO.CONFIG_KARVO", "SQ_X$1", "a#b"})
        EXPECT_TRUE(kv::isQualifiedName(QString::fromLatin1(ok), 2)) << ok;
    for (const char *bad : {"", "1A", "A B", "A;DROP", "A.B.C", "X) OR (1=1", "A--", "\"A\""})
        EXPECT_FALSE(kv::isQualifiedName(QString::fromLatin1(bad), 2)) << bad;
}

TEST(RotinasTexto, Nvl)
{
    EXPECT_EQ(Nvl(kv::Variant::null(), kv::Variant(5)), kv::Variant(5));
    // Only null is replaced. Zero and the empty text are values and come back as they are.
    EXPECT_EQ(Nvl(kv::Variant(0), kv::Variant(5)), kv::Variant(0));
    EXPECT_EQ(Nvl(kv::Variant(QStringLiteral("")), kv::Variant(5)), kv::Variant(QStringLiteral("")));
}
