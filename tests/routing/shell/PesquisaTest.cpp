// The word-search dialogs.
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "routing/shell/C_PesquisaGlobal.h"
#include "tests/routing/shell/ShellFixture.h"
#include "tests/support/QtPrint.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

namespace {
// Tests the word-search dialogs through PesquisaPalavra, the type they share. Open blocks while
// the ModalCloser callback works the controls and notes what it sees, and its return value is the
// key of the chosen row, or null after a cancel. The same SELECT serves both tests, so the
// differences come from the dialog and from the arguments of Open.
const QString kSql = QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KARVO_FIS.EMPRESA");
}

class Pesquisa : public ShellDb {
protected:
    void SetUp() override
    {
        ShellDb::SetUp();
        QSqlQuery q(db);
        for (const char *row : {"(1, 'Frigo D''Oeste')", "(2, 'Carnes Sul')", "(3, 'Carnes Norte')"})
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES ")
                               + QString::fromLatin1(row)));
    }
};

TEST_F(Pesquisa, OneRowFoundClosesOnlyTheReferenceDialog)
{
    struct Case {
        PesquisaPalavra *dialog;
        bool closesItself;
    };
    // Building both dialogs here also fills F_PesquisaGlobal5 before the comparison that picks the
    // Open call below.
    const Case cases[] = {{kv::makeOnce(F_PesquisaGlobal5), true}, {kv::makeOnce(F_PesquisaGlobal2), false}};
    for (const auto &c : cases) {
        ModalCloser closer;
        bool aberto = false;
        int linhas = -1;
        closer.onModal = [&](QWidget *w) {
            auto *d = static_cast<PesquisaPalavra *>(w);
            d->ComboBox1->setCurrentText(QStringLiteral("RAZAO_SOCIAL"));
            d->ComboBox2->setCurrentText(QStringLiteral("Contendo"));
            d->Word_Search->setText(QStringLiteral("d'oe")); // a quote in the text: a bound value
            d->B_Busca->click();
            // Read straight after the click, since a dialog that closes on a single row does so
            // within it. The other one waits for OK.
            aberto = d->isVisible();
            linhas = d->Query->recordCount();
            if (aberto)
                d->B_OK->click();
        };
        // The first call passes a column name padded with blanks, which must not disturb the
        // search.
        const kv::Variant v =
            c.dialog == F_PesquisaGlobal5
                ? kv::makeOnce(F_PesquisaGlobal5)->Open(kSql, 1, 2, 1, pgWordSearch, QStringLiteral(" RAZAO_SOCIAL "))
                : kv::makeOnce(F_PesquisaGlobal2)->Open(kSql, 1, 2, 1, pgWordSearch);
        EXPECT_EQ(linhas, 1) << c.dialog->objectName().toStdString();
        EXPECT_EQ(aberto, !c.closesItself) << c.dialog->objectName().toStdString();
        EXPECT_EQ(v.toInt(), 1) << c.dialog->objectName().toStdString();
        EXPECT_FALSE(c.dialog->Query->active());
    }
}

TEST_F(Pesquisa, SortRewritesTheOrderAndCancelGivesNull)
{
    ModalCloser closer;
    QStringList sql;
    QString primeira;
    closer.onModal = [&](QWidget *w) {
        auto *d = static_cast<PesquisaPalavra *>(w);
        // Titles count from 0 here: 1 is RAZAO_SOCIAL, the second column of kSql.
        d->DBGrid1TitleClick(1);
        sql = d->Query->sql();
        d->Query->first();
        primeira = d->Query->fieldByName(QStringLiteral("RAZAO_SOCIAL"))->asString();
        d->B_Cancela->click();
    };
    const kv::Variant v =
        kv::makeOnce(F_PesquisaGlobal5)->Open(kSql, 1, 2, 1, pgSingle, QStringLiteral("CODIGO_EMPRESA"));
    EXPECT_TRUE(v.isNull());
    // Stops the test before the start position for mid could become negative.
    ASSERT_GE(sql.size(), 2);
    EXPECT_EQ(sql.mid(sql.size() - 2),
              (QStringList{QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"RAZAO_SOCIAL\"")}));
    // Open had ordered by CODIGO_EMPRESA. A single marker line shows that the sort replaced that
    // clause instead of adding a second one.
    EXPECT_EQ(sql.count(QStringLiteral("/* Clausula ORDER BY */")), 1);
    EXPECT_EQ(primeira, QStringLiteral("Carnes Norte"));
}
