// The plain search dialog (caller's SELECT with the WordSearch parameter) and
// the report search (single or multiple selection, active filter).
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "routing/shell/C_PesquisaGlobal.h"
#include "tests/routing/shell/ShellFixture.h"
#include "tests/support/QtPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace {

// Plays the user of the two search dialogs against the rows that the fixture inserts. A test sets
// up the dialog before Open, and the ModalCloser callback runs while Open is waiting: it types,
// searches, sorts, ticks boxes and closes the dialog. What the callback sees goes into locals of
// the test, which are checked after Open has returned. The tests of the report search first wait
// for the search that belongs to the show, so that their own clicks do not mix with it.
const QString kSqlAtivo =
    QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CASE WHEN CODIGO_EMPRESA = 2 THEN 0 ELSE 1 END ATIVO "
                   "FROM KARVO_FIS.EMPRESA");
// SEL is the mark column of the multiple selection. Being first, it moves CODIGO_EMPRESA one place
// to the right.
const QString kSqlSel = QStringLiteral("SELECT '0' SEL, CODIGO_EMPRESA, RAZAO_SOCIAL FROM KARVO_FIS.EMPRESA");

// Lines of the query's text that start with `inicio`.
int linhasCom(const QStringList &sql, const QString &inicio)
{
    // Counts list entries, not occurrences within a line, and respects case and blanks: " AND "
    // with its leading blank is a different start from "AND ".
    return int(std::count_if(sql.begin(), sql.end(), [&](const QString &l) { return l.startsWith(inicio); }));
}

// The search of the show has run.
bool buscou(TF_PesquisaGlobal5Report *d)
{
    // An open query alone would not prove it. The callers' SELECTs here have no WHERE line, so
    // exactly one such line shows that the search has added its own.
    return d->Query->active() && linhasCom(d->Query->sql(), QStringLiteral("WHERE ")) == 1;
}

} // namespace

class PesquisaRelatorio : public ShellDb {
protected:
    void SetUp() override
    {
        // The base comes first, because the inserts below need its open database.
        ShellDb::SetUp();
        QSqlQuery q(db);
        // The doubled quote is SQL for a single one, so row 1 is stored as Frigo D'Oeste. In
        // kSqlAtivo row 2, "Carnes Sul", is the inactive company, while 1 and 3 are active.
        for (const char *row : {"(1, 'Frigo D''Oeste')", "(2, 'Carnes Sul')", "(3, 'Carnes Norte')"})
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES ")
                               + QString::fromLatin1(row)));
    }
};

TEST_F(PesquisaRelatorio, PlainSearchBindsTheTextWithAQuote)
{
    kv::makeOnce(F_PesquisaGlobal)
        ->Query->setSql(QStringLiteral(
            "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KARVO_FIS.EMPRESA WHERE UPPER(RAZAO_SOCIAL) LIKE :WordSearch"));
    // This dialog counts the result columns from 1, so 2 means RAZAO_SOCIAL.
    kv::makeOnce(F_PesquisaGlobal)->ResultField = 2;
    kv::makeOnce(F_PesquisaGlobal)->WordSearch = true;
    ModalCloser closer;
    int todas = -1, achadas = -1;
    closer.onModal = [&](QWidget *) {
        todas = kv::makeOnce(F_PesquisaGlobal)->Query->recordCount(); // empty text: every row
        // The blanks must not be searched for literally: in the stored name "D'Oe" is followed by
        // "s", so a kept trailing blank would find nothing. The quote would end the literal early
        // if the text were pasted into the statement.
        kv::makeOnce(F_PesquisaGlobal)->Word_Search->setText(QStringLiteral(" d'oe "));
        kv::makeOnce(F_PesquisaGlobal)->B_PesquisaClick();
        achadas = kv::makeOnce(F_PesquisaGlobal)->Query->recordCount();
        kv::makeOnce(F_PesquisaGlobal)->B_OK->click();
    };
    const kv::Variant v = kv::makeOnce(F_PesquisaGlobal)->Open();
    EXPECT_EQ(todas, 3);
    EXPECT_EQ(achadas, 1);
    EXPECT_EQ(v.toString(), QStringLiteral("Frigo D'Oeste"));
    // The other columns of the chosen row stay readable after Open has returned, although the
    // query is closed by then.
    EXPECT_EQ(F_PesquisaGlobal->GetResults(1).toInt(), 1);
    EXPECT_FALSE(F_PesquisaGlobal->Query->active());
}

TEST_F(PesquisaRelatorio, PlainSortAscendingThenDescendingKeepingTheFilter)
{
    kv::makeOnce(F_PesquisaGlobal)
        ->Query->setSql(QStringLiteral(
            "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KARVO_FIS.EMPRESA where UPPER(RAZAO_SOCIAL) LIKE :WordSearch"));
    kv::makeOnce(F_PesquisaGlobal)->ResultField = 1;
    kv::makeOnce(F_PesquisaGlobal)->WordSearch = true;
    ModalCloser closer;
    QStringList primeiras;
    QString sql;
    closer.onModal = [&](QWidget *) {
        auto *d = F_PesquisaGlobal.data();
        d->Word_Search->setText(QStringLiteral("carnes"));
        d->B_PesquisaClick();
        for (int i = 0; i < 2; ++i) {
            // Sorting twice by the same column turns the order round: the first pass puts "Carnes
            // Norte" on top, the second "Carnes Sul". A sort that lost the filter would show three
            // rows, with "Frigo D'Oeste" on top in the second pass.
            d->OrdenaPorColuna(1);
            d->Query->first();
            primeiras << d->Query->fieldByName(QStringLiteral("RAZAO_SOCIAL"))->asString();
            EXPECT_EQ(d->Query->recordCount(), 2);
        }
        sql = d->Query->sqlText();
        d->B_Cancela->click();
    };
    EXPECT_TRUE(F_PesquisaGlobal->Open().isNull());
    EXPECT_EQ(primeiras, (QStringList{QStringLiteral("Carnes Norte"), QStringLiteral("Carnes Sul")}));
    EXPECT_TRUE(sql.endsWith(QStringLiteral("order by \"RAZAO_SOCIAL\" DESC /* ORDER DESC */"))) << sql.toStdString();
    // The caller wrote "where" in lower case, so the count ignores case to catch an upper-case
    // WHERE added beside it.
    EXPECT_EQ(sql.count(QStringLiteral("where"), Qt::CaseInsensitive), 1) << sql.toStdString();
}

TEST_F(PesquisaRelatorio, ThreeSearchesThenASortLeaveOneWhereAndOneOrderBy)
{
    ModalCloser closer;
    QStringList sql;
    int linhas = -1;
    closer.onModal = [&](QWidget *w) {
        auto *d = static_cast<TF_PesquisaGlobal5Report *>(w);
        EXPECT_TRUE(QTest::qWaitFor([&] { return buscou(d); }));
        d->ComboBox1->setCurrentText(QStringLiteral("RAZAO_SOCIAL"));
        d->ComboBox2->setCurrentText(QStringLiteral("Contendo"));
        // None of these texts leaves exactly one active row, which would press OK and end the test
        // early: "x" finds none, "o" finds companies 1 and 3, and "e" is in all three names, of
        // which two are active.
        for (const char *texto : {"x", "o", "e"}) {
            d->Word_Search->setText(QString::fromLatin1(texto));
            d->B_BuscaClick();
        }
        // Title 2 is RAZAO_SOCIAL here, as the expected ORDER BY shows.
        d->DBGrid1TitleClick(2);
        sql = d->Query->sql();
        linhas = d->Query->recordCount();
        d->B_Cancela->click();
    };
    kv::makeOnce(F_PesquisaGlobal5Report)->parametrosPesquisa.Sql = kSqlAtivo;
    EXPECT_FALSE(F_PesquisaGlobal5Report->Open().has_value());
    const std::string texto = sql.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(linhasCom(sql, QStringLiteral("WHERE ")), 1) << texto;
    EXPECT_EQ(linhasCom(sql, QStringLiteral("ORDER BY ")), 1) << texto;
    EXPECT_EQ(sql.last(), QStringLiteral("ORDER BY \"RAZAO_SOCIAL\"")) << texto;
    EXPECT_EQ(linhas, 2) << texto; // the sort keeps the situation: "Carnes Sul" is inactive
    EXPECT_TRUE(F_PesquisaGlobal5Report->parametrosPesquisa.Sql.isEmpty()); // reset after use
}

TEST_F(PesquisaRelatorio, OneRowPressesOkAndNeitherSituationAsksForOne)
{
    struct Caso {
        const char *texto;
        bool ativos, inativos;
        int linhas;  // rows after the search
        bool fechou; // pressed OK by itself
        bool mensagem;
    };
    const Caso casos[] = {
        {"frigo", true, false, 1, true, false},
        {"carnes", true, false, 1, true, false}, // "Carnes Sul" is inactive
        {"carnes", true, true, 2, false, false},
        {"carnes", false, false, 3, false, true}, // the message; the grid keeps its rows
    };
    for (const Caso &c : casos) {
        // Messages pile up across the loop, so they are cleared to make the count below belong to
        // this case alone.
        dialogs.clear();
        ModalCloser closer;
        int linhas = -1;
        bool fechou = false;
        closer.onModal = [&](QWidget *w) {
            auto *d = static_cast<TF_PesquisaGlobal5Report *>(w);
            EXPECT_TRUE(QTest::qWaitFor([&] { return buscou(d); }));
            // A search that has already closed the dialog leaves nothing to operate. The row count
            // then stays at -1 and the checks below report it.
            if (!d->isVisible())
                return;
            d->ComboBox1->setCurrentText(QStringLiteral("RAZAO_SOCIAL"));
            d->ComboBox2->setCurrentText(QStringLiteral("Contendo"));
            d->Word_Search->setText(QString::fromLatin1(c.texto));
            d->chkAtivos->setChecked(c.ativos);
            d->chkInativos->setChecked(c.inativos);
            // The search reads the text and both boxes, so they are all set before this call. With
            // "carnes" and only the active box ticked, "Carnes Norte" remains and the dialog
            // closes within the call.
            d->B_BuscaClick();
            fechou = !d->isVisible();
            // Still readable after the dialog has closed itself, because Open has not returned yet
            // at this point.
            linhas = d->Query->recordCount();
            if (!fechou)
                d->B_Cancela->click();
        };
        kv::makeOnce(F_PesquisaGlobal5Report)->parametrosPesquisa.Sql = kSqlAtivo;
        const auto lista = kv::makeOnce(F_PesquisaGlobal5Report)->Open();
        EXPECT_EQ(fechou, c.fechou) << c.texto;
        EXPECT_EQ(lista.has_value(), c.fechou) << c.texto;
        // The EXPECT lines above do not stop the test, so the list is tested again before it is
        // dereferenced.
        if (c.fechou && lista) {
            EXPECT_EQ(lista->size(), 1) << c.texto;
        }
        EXPECT_EQ(dialogs.messages().size(), c.mensagem ? 1u : 0u) << c.texto;
        if (c.mensagem && !dialogs.messages().empty()) {
            EXPECT_EQ(dialogs.messages().front().text,
                      QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        }
        // When the message appears no new search has run, so the query still holds companies 1 and
        // 3, the active ones.
        if (c.mensagem)
            EXPECT_EQ(linhas, 2) << "rows of the search before"; // active rows of the opening search
        else
            EXPECT_EQ(linhas, c.linhas) << c.texto;
    }
}

TEST_F(PesquisaRelatorio, MultipleSelectionGivesTheMarkedRows)
{
    ModalCloser closer;
    closer.onModal = [&](QWidget *w) {
        auto *d = static_cast<TF_PesquisaGlobal5Report *>(w);
        EXPECT_TRUE(QTest::qWaitFor([&] { return buscou(d); }));
        // isHidden looks at the widget's own state, so the answer does not depend on whether its
        // parents are on screen.
        EXPECT_FALSE(d->pnlMultiplasSelecao->isHidden());
        EXPECT_TRUE(d->pnlAtivo->isHidden()); // no ATIVO column
        // The marks of companies 1, 2 and 3 go from all set, to all but the first, to the first
        // alone. This proves that the inversion works row by row and respects a mark changed by
        // hand.
        d->b_SelecionarTodos->click();
        // Unmark the first row, then flip everything: only the first is marked.
        d->Query->first();
        d->Query->edit();
        d->Query->fieldByName(QStringLiteral("SEL"))->setAsString(QStringLiteral("0"));
        d->Query->post();
        d->b_InverterSelecao->click();
        d->B_OK->click();
    };
    // Without a fixed order the first row, the one unmarked by hand, could be any company and the
    // expected "1" would not hold.
    kv::makeOnce(F_PesquisaGlobal5Report)->parametrosPesquisa.Sql =
        kSqlSel + QStringLiteral(" ORDER BY CODIGO_EMPRESA");
    kv::makeOnce(F_PesquisaGlobal5Report)->parametrosPesquisa.ResultField = kv::Variant(1); // after SEL: CODIGO_EMPRESA
    kv::makeOnce(F_PesquisaGlobal5Report)->parametrosPesquisa.utilizaMultiplasSelecao = true;
    const auto lista = kv::makeOnce(F_PesquisaGlobal5Report)->Open();
    ASSERT_TRUE(lista.has_value());
    EXPECT_EQ(*lista, QStringList{QStringLiteral("1")});
    // The flag lasts for one Open only, so the next caller starts without multiple selection
    // unless it asks for it.
    EXPECT_FALSE(F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao);
}

// The situation line names the active column as it stands, unquoted, so an
// upper-case column of the server matches whatever case the caller wrote.
TEST_F(PesquisaRelatorio, SituationLineNamesTheActiveColumnUnquoted)
{
    struct Caso {
        bool ativos, inativos;
        const char *linha; // empty: no situation line
    };
    const Caso casos[] = {
        {true, false, " AND ATIVO = 1 "},
        {false, true, " AND ATIVO = 0 "},
        {true, true, ""},
    };
    for (const Caso &c : casos) {
        ModalCloser closer;
        QStringList sql;
        closer.onModal = [&](QWidget *w) {
            auto *d = static_cast<TF_PesquisaGlobal5Report *>(w);
            EXPECT_TRUE(QTest::qWaitFor([&] { return buscou(d); }));
            d->chkAtivos->setChecked(c.ativos);
            d->chkInativos->setChecked(c.inativos);
            d->B_BuscaClick();
            sql = d->Query->sql();
            // With only the inactive box ticked, "Carnes Sul" is the single row and the dialog has
            // closed itself. Cancel is needed in the other cases.
            if (d->isVisible())
                d->B_Cancela->click();
        };
        kv::makeOnce(F_PesquisaGlobal5Report)->parametrosPesquisa.Sql = kSqlAtivo;
        kv::makeOnce(F_PesquisaGlobal5Report)->Open();
        const std::string texto = sql.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(linhasCom(sql, QStringLiteral(" AND ")), c.linha[0] ? 1 : 0) << texto;
        if (c.linha[0]) {
            // contains on a list compares whole entries, so the blanks at both ends of the line
            // count too.
            EXPECT_TRUE(sql.contains(QString::fromLatin1(c.linha))) << texto;
        }
    }
}
