// The parameter list's column table: the query it makes is the text the list
// has always sent, and a plain new field is one row of it.
#include "tests/sales/sales_parameters/AbasFixture.h"

#include "sales/sales_parameters/ParametrosSql.h"
#include "tests/support/TestPaths.h"

#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>

namespace {

// The list query as the list has always sent it, one line of the query per line of the file.
QString textoConhecido()
{
    QFile f(testDataDir() + S("/sales_parameters/lista_parametros.sql"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
    text.chop(1);
    return text;
}

class ColunasParametros : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        connect();
    }
};

} // namespace

TEST_F(ColunasParametros, TheListSendsTheKnownQueryText)
{
    TF_ParametrosVenda lista;
    const QString sent = lista.MainTable->sqlText();
    const QString known = textoConhecido();
    EXPECT_EQ(sent.size(), known.size());
    // Line by line first, so a difference names its line.
    const QStringList a = sent.split(QLatin1Char('\n')), b = known.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        EXPECT_EQ(a.at(i), b.at(i)) << "line " << i + 1;
    EXPECT_EQ(a.size(), b.size());
    EXPECT_TRUE(sent == known);
}

TEST_F(ColunasParametros, TheAddedColumnsAreThoseTheQueryReadsUnderANameOfTheirOwn)
{
    // In the known text a saved column is read as P.<name> or NVL(P.<name>, default) <name>;
    // every other line of the SELECT adds a column under its alias.
    const QRegularExpression salva(S("^(?:P\\.(\\w+)|NVL\\(P\\.(\\w+), [^)]*\\) (\\w+))$"));
    QStringList adicionadas;
    int salvas = 0;
    for (const QString &line : textoConhecido().split(QLatin1Char('\n'))) {
        if (!line.startsWith(S("SELECT ")) && !line.startsWith(S("     , ")))
            continue;
        const QString leitura = line.mid(7);
        const auto m = salva.match(leitura);
        if (m.hasMatch() && (m.captured(1).size() || m.captured(2) == m.captured(3))) {
            ++salvas;
            continue;
        }
        adicionadas << leitura.section(QLatin1Char(' '), -1).section(QLatin1Char('.'), -1);
    }
    EXPECT_EQ(TF_ParametrosVenda::colunasExibicao(), adicionadas);
    EXPECT_EQ(salvas, 516);
    int naTabela = 0;
    for (const auto &c : sales::parametros::colunas())
        naTabela += c.salva() ? 1 : 0;
    EXPECT_EQ(naTabela, salvas);
}

namespace {

// A company's row with one more column, "AVISA_PEDIDO_SEM_ROTA", which the
// list reads and "Parâmetros Gerais" shows as a check box, declared by one row
// of the column table.
class CampoNovo : public AbasFixture {
protected:
    void SetUp() override
    {
        AbasFixture::SetUp();
        script(S("ALTER TABLE KARVO_VEN.PARAMETROS ADD (AVISA_PEDIDO_SEM_ROTA NUMBER(1));"
                 "UPDATE KARVO_VEN.PARAMETROS SET AVISA_PEDIDO_SEM_ROTA = 1 WHERE CODIGO_EMPRESA = 13;"));
        auto &colunas = sales::parametros::colunas();
        const auto primeiraMostrada =
            std::find_if(colunas.begin(), colunas.end(), [](const auto &c) { return !c.salva(); });
        colunas.insert(primeiraMostrada,
                       sales::parametros::campo(S("TabSheet2"),
                                                sales::abas::caixa("Panel1", "Avisar Pedido sem Rota no Faturamento",
                                                                   "AVISA_PEDIDO_SEM_ROTA", "chkAvisaPedidoSemRota")));
        delete lista;
        lista = new TF_ParametrosVenda;
        lista->btnLocalizaClick();
    }

    void TearDown() override
    {
        auto &colunas = sales::parametros::colunas();
        std::erase_if(colunas, [](const auto &c) { return c.nome == S("AVISA_PEDIDO_SEM_ROTA"); });
        AbasFixture::TearDown();
    }
};

} // namespace

TEST_F(CampoNovo, IsSelectedShownSwitchedAndSaved)
{
    EXPECT_TRUE(lista->MainTable->sqlText().contains(S("\n     , P.AVISA_PEDIDO_SEM_ROTA\n")));
    EXPECT_FALSE(TF_ParametrosVenda::colunasExibicao().contains(S("AVISA_PEDIDO_SEM_ROTA")));
    bool aberto = false;
    altera([&](TF_ParametrosVendaDetalhe &f) {
        aberto = true;
        auto *caixa = f.engine->find<QCheckBox>(S("chkAvisaPedidoSemRota"));
        ASSERT_NE(caixa, nullptr);
        EXPECT_EQ(caixa->text(), S("Avisar Pedido sem Rota no Faturamento"));
        EXPECT_TRUE(f.TabSheet2->isAncestorOf(caixa));
        EXPECT_TRUE(caixa->isChecked()) << "the row's 1";
        caixa->click();
        EXPECT_FALSE(caixa->isChecked());
        EXPECT_EQ(f.row()[S("AVISA_PEDIDO_SEM_ROTA")].asFloat(), 0);
        f.B_Grava->click();
    });
    EXPECT_TRUE(aberto);
    for (const auto &m : dialogs.messages())
        ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(valor(S("SELECT AVISA_PEDIDO_SEM_ROTA FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")), S("0"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        auto *caixa = f.engine->find<QCheckBox>(S("chkAvisaPedidoSemRota"));
        ASSERT_NE(caixa, nullptr);
        EXPECT_FALSE(caixa->isChecked());
        caixa->click();
        f.B_Grava->click();
    });
    EXPECT_EQ(valor(S("SELECT AVISA_PEDIDO_SEM_ROTA FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")), S("1"));
}

namespace {

using CodigoDaTabela = AbasFixture;

} // namespace

// A code row and its lookup on exit that name no description read the one the
// list query reads for the row's column: its table, field and key.
TEST_F(CodigoDaTabela, ARowsDescriptionAndLookupAreTheListsSubquery)
{
    const char *const edits[] = {"DBEdit15", "DBEdit86", "edtEmpenhoFrete", "DBEdit20", "DBEdit88"};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const char *edit : edits) {
            SCOPED_TRACE(edit);
            const kv::desc::FieldRow *row = f.engine->fieldRow(S(edit));
            ASSERT_NE(row, nullptr);
            const auto *d = sales::parametros::descricao(row->description);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->codigo, row->column);
            const kv::desc::Lookup *l = f.engine->lookup(S(edit));
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->column, row->column);
            ASSERT_EQ(l->steps.size(), 1u);
            const kv::desc::LookupStep &s = l->steps.front();
            EXPECT_EQ(s.table + S(".") + s.field + S("/") + s.key + S("/") + s.extra + S("->") + s.into,
                      d->tabela + S(".") + d->campo + S("/") + d->chave + S("/->") + d->nome);
        }
        f.row().cancel();
    });
}

// The lookups the ERP spells otherwise than the list query keep its spelling.
TEST_F(CodigoDaTabela, LookupsSpelledOtherwiseKeepTheirText)
{
    const struct {
        const char *edit, *lookup;
    } casos[] = {
        {"DBEdit5", "KARVO_VEN.transportadora.Razao_social/Sequencial_Transportadora->Razao_Social_Transportadora"},
        {"DBEdit16", "KARVO_VEN.transportadora.Razao_social/Sequencial_Transportadora->desc_transportadora_transf"},
        {"DBEdit10",
         "KARVO_MAT.categoria_nota_entrada.Descricao/Sequencial_Categoria_Entrada->descricao_categoria_entrada"},
        {"DBEdit23", "KARVO_FIN.Tipo_Baixa.Descricao/Codigo_Tipo_Baixa->DESCRICAO_BAIXA_DEVOLUCAO"},
        {"DBEdit94", "KARVO_MAT.tipo_movimentacao.descricao/codigo_tipo_movimentacao->DESCRICAO_TIPO_MOV_IMPORTACAO"},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const auto &c : casos) {
            SCOPED_TRACE(c.edit);
            const kv::desc::Lookup *l = f.engine->lookup(S(c.edit));
            ASSERT_NE(l, nullptr);
            ASSERT_EQ(l->steps.size(), 1u);
            const kv::desc::LookupStep &st = l->steps.front();
            EXPECT_EQ(st.table + S(".") + st.field + S("/") + st.key + S("->") + st.into, S(c.lookup));
        }
        f.row().cancel();
    });
}

// The carrier typed into its code edit: leaving it writes the name the list shows.
TEST_F(CodigoDaTabela, LeavingTheCodeWritesTheListsDescription)
{
    script(S("INSERT INTO KARVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE) "
             "VALUES (7, 'Transportes Sete', 1);"
             "INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (1, 1, 'E', 1);"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        digita(f, "DBEdit5", "7");
        EXPECT_TRUE(sai(f, "DBEdit5"));
        EXPECT_EQ(f.row()[S("RAZAO_SOCIAL_TRANSPORTADORA")].asString(), S("Transportes Sete"));
        f.row().cancel();
    });
}
