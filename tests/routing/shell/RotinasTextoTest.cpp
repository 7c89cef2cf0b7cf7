#include "routing/shell/RotinasTexto.h"
#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

TEST(RotinasTexto, RemoveAcentos)
{
    struct Case {
        QString in;
        bool sinais;
        QString out;
    };
    const Case cases[] = {
        {u"Ação Útil"_qs, false, u"Acao Util"_qs},
        {u"Rua São João, 12 (fundos)"_qs, true, u"Rua Sao Joao 12 fundos"_qs},
        // letters outside the table stay
        {u"Você êÊëîïû"_qs, true, u"Você êÊëîïû"_qs},
        // digits, blank, full stop, hyphen, slash, apostrophe and backslash survive
        {u"0-9 ./'\\"_qs, true, u"0-9 ./'\\"_qs},
        // letters of the signs list are deleted, not replaced
        {u"æÆøØßýÝþµ"_qs, true, QString()},
        {u"<>!@#$%¨&*()_+={}[]?;:,|\"~^´`£ƒªº¿®½¼"_qs, true, QString()},
        // without removeSinais the signs stay
        {u"a,b;ç"_qs, false, u"a,b;c"_qs},
        {u"ÁÀÃÂÄáàãâäÉÈéèÍÌíìÓÒÖÕÔóòöõôÚÙÜúùüÇçÑñ"_qs, false, u"AAAAAaaaaaEEeeIIiiOOOOOoooooUUUuuuCcNn"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RemoveAcentos(c.in, c.sinais), c.out) << c.in.toStdString();
}

TEST(RotinasTexto, SomenteNumerosEspacosTrocaCaractere)
{
    EXPECT_EQ(SomenteNumeros(u"12.345.678/0001-90"_qs), u"12345678000190"_qs);
    EXPECT_EQ(SomenteNumeros(QString()), QString());
    EXPECT_EQ(SomenteNumeros(u"a١b"_qs), QString()); // only 0-9, not other digit sets
    EXPECT_EQ(Espacos(15), QString(15, u' '));
    EXPECT_EQ(Espacos(0), QString());
    EXPECT_EQ(Espacos(-1), QString());
    EXPECT_EQ(TrocaCaractere(u"01/02/2024"_qs, u'/', u'-'), u"01-02-2024"_qs);
    EXPECT_EQ(TrocaCaractere(u"1.5"_qs, u',', u'.'), u"1.5"_qs);
}
