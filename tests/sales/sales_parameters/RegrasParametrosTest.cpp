// The save rules of the parameter row that look codes up in other tables:
// one row that passes every rule, and one change per case with where the
// save stops, its message and kind, and the control that gets the focus.
#include "platform/core/DateTime.h"
#include "tests/sales/shell/SalesFixture.h"

#include "AbasFixture.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "sales/sales_parameters/RegrasParametros.h"
#include "sales/sales_parameters/U_ParametrosVenda.h"
#include "sales/shell/U_Global_Library.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QVBoxLayout>

#include <memory>

namespace {

using kv::S;

// The row's columns hold the values (null, text or number) a case expects after the rules.
void esperaColunas(const kv::Query &linha, const std::vector<std::pair<const char *, kv::Variant>> &depois)
{
    // The kind of the expected value picks the comparison: null needs a null column, text compares
    // as text, and anything else compares as a floating-point number, so an expected 31 matches a
    // numeric column holding 31. The checks are EXPECTs, so one wrong column does not hide the
    // others, and an empty list checks nothing.
    for (const auto &[coluna, valor] : depois) {
        const kv::Field &f = linha[QString::fromLatin1(coluna)];
        if (valor.isNull())
            EXPECT_TRUE(f.isNull()) << coluna << " = " << f.asString().toStdString();
        else if (valor.isText())
            EXPECT_EQ(f.asString(), valor.toString()) << coluna;
        else
            EXPECT_DOUBLE_EQ(f.asFloat(), valor.toDouble()) << coluna;
    }
}

// A stand-in for the detail editor: the controls the rules focus, by name, on
// the page shown; DBEdit23 on a page that is not shown.
class EditorFalso : public QWidget {
public:
    // Builds two pages, leaves the first one active and adds the three queries without opening
    // them. The object names matter more than the widgets: a plain line edit is enough, because
    // the tests check focus by name.
    EditorFalso()
    {
        auto *layout = new QVBoxLayout(this);
        PageControl1 = new kv::PageControl(this, S("PageControl1"));
        layout->addWidget(PageControl1);
        QWidget *gerais = PageControl1->addPage(S("TabSheet2"), S("Parâmetros Gerais"));
        QWidget *devolucao = PageControl1->addPage(S("TabSheet24"), S("Devolução Nota de Saída"));
        auto *naPagina = new QVBoxLayout(gerais);
        for (const char *nome : {"DBEdit57", "DBEdit58", "DBEdit97", "edtEmitente", "dbLayoutTesteira",
                                 "dbLayoutTendal", "edtDespesaDescarga", "edtDespesaTaxaEntrega"}) {
            auto *e = new QLineEdit(gerais);
            e->setObjectName(S(nome));
            naPagina->addWidget(e);
        }
        // This edit goes on the second page, which is not the active one, so the write-off case
        // can end with the focus here only if the rules reach a control on another tab.
        auto *escondido = new QLineEdit(devolucao);
        escondido->setObjectName(S("DBEdit23"));
        // The expected message of the inactive-layout case contains "(82)", and this is the text
        // the edit shows for it. The same number is written to the row by that case.
        findChild<QLineEdit *>(S("dbLayoutTesteira"))->setText(S("82"));
        PageControl1->setActivePage(gerais);
        // The editor's lists the rules read.
        lista("Q_Empresa", "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL NOME FROM KARVO_FIS.EMPRESA ORDER BY CODIGO_EMPRESA");
        // The condition yields one row for parameter 2 and none for another value. abreListas
        // passes 1, so this list is empty, and the first case expects VISUALIZAR_TIPO_AGENTE to go
        // from 1 to 0.
        lista("Q_Permissao_Agente", "SELECT 1 X FROM DUAL WHERE :id_parametro = 2");
        // Gives one fixed row: account 7, with both the cost-centre and the cost-object flag set.
        // Account 7 is the seeded '3101', so the cases that enter '3101' meet an account that
        // demands a cost object.
        lista("Q_ContaContabilAnt",
              "SELECT 7 codigo_conta_contabil, 1 possui_centro_custo, 1 possui_objeto_custo FROM DUAL");
    }
    // Closes and reopens the queries that lista() created. They are found because they were given
    // this widget as their parent. Call it after the tables are filled, since the lists show what
    // was there when they were opened.
    void abreListas()
    {
        for (kv::Query *q : findChildren<kv::Query *>()) {
            q->close();
            // Of the three queries only Q_Permissao_Agente has this parameter. For the others find
            // gives null, and they are opened as they are.
            if (kv::Param *p = q->params().find(S("id_parametro")))
                p->setAsFloat(1);
            q->open();
        }
    }
    // The widget is the query's parent, so Qt deletes the query with the editor. The object name
    // lets it be looked up the way a control is.
    void lista(const char *nome, const char *sql)
    {
        auto *q = new kv::Query(QString::fromLatin1(TGlobal_Library::DatabaseName), this);
        q->setObjectName(S(nome));
        q->setSql(S(sql));
    }
    // Reads the focus recorded inside this window, which does not depend on the window being the
    // active one on the desktop. The editor has no object name, so focus on the editor itself and
    // no focus at all both read as an empty string.
    QString focado() const { return focusWidget() ? focusWidget()->objectName() : QString(); }

    kv::PageControl *PageControl1 = nullptr;
};

// Fixture for the rules run by regrasAntesDoBloco. It seeds one parameter row for company 1 that
// passes, so a case needs to state just what it changes, and a stop can be traced to that change.
class RegrasTest : public SalesFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because connect and script rely on what it prepares.
        SalesFixture::SetUp();
        connect(S("DEFAULT COMPANY=1"));
        // Many lookups get an accepted and a refused row. Category 2 has operation 'R' and passes
        // as the transfer category, 1 is 'V' and 3 is inactive; layout 81 is active and 82 is not;
        // movement 71 is an entry and 72 an exit. In the discount table company 1 has customers 1
        // and 2 once each, while company 2 has customer 1 twice. The final insert points company
        // 1's row at accepted rows, and changing one of those references breaks the first case.
        script(S(R"(
            INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'EMPRESA UM');
            INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'EMPRESA DOIS');
            INSERT INTO KARVO_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, OPERACAO) VALUES (1, 'VENDA', 1, 'V');
            INSERT INTO KARVO_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, OPERACAO) VALUES (2, 'TRANSF', 1, 'R');
            INSERT INTO KARVO_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, OPERACAO) VALUES (3, 'VELHA', 0, 'V');
            INSERT INTO KARVO_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO) VALUES (31, 'BLQ');
            INSERT INTO KARVO_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO) VALUES (32, 'DES');
            INSERT INTO KARVO_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE) VALUES (41, 'DUP');
            INSERT INTO KARVO_FRO.CATEGORIA_VIAGEM (ID_CATEGORIA_VIAGEM, CODIGO) VALUES (51, 'LONGA');
            INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (1, 500, 'TRANSP', 1);
            INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (2, 501, 'FORNEC', 1);
            INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (3, 502, 'INATIVA', 0);
            INSERT INTO KARVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, GERAR_CONHECIMENTO_TRANSPORTE) VALUES (1, 1, 1);
            INSERT INTO KARVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, GERAR_CONHECIMENTO_TRANSPORTE) VALUES (2, 3, 0);
            INSERT INTO KARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE) VALUES (5, 2);
            INSERT INTO KARVO_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE) VALUES (6, 2);
            INSERT INTO KARVO_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, CODIGO_ESPECIE) VALUES (9, 'EST');
            INSERT INTO KARVO_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES (61, 'DESC', 'DESCARGA', 'C');
            INSERT INTO KARVO_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES (62, 'DEB', 'MULTA', 'D');
            INSERT INTO KARVO_MAT.ESPECIE (CODIGO_ESPECIE, INCIDE_VALOR_CUSTO, SOBREPOR_VALOR_CUSTO) VALUES (1, 0, 0);
            INSERT INTO KARVO_MAT.TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO, OPERACAO, CODIGO_ESPECIE) VALUES (71, 'E', 1);
            INSERT INTO KARVO_MAT.TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO, OPERACAO, CODIGO_ESPECIE) VALUES (72, 'S', 1);
            INSERT INTO KARVO_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (81, 'TESTEIRA', 1);
            INSERT INTO KARVO_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (82, 'ANTIGO', 0);
            INSERT INTO KARVO_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (10, 1, 'RECEPCAO');
            INSERT INTO KARVO_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (11, 2, 'OUTRA');
            INSERT INTO KARVO_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (1, 1, 1);
            INSERT INTO KARVO_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (2, 1, 2);
            INSERT INTO KARVO_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (3, 2, 1);
            INSERT INTO KARVO_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (4, 2, 1);
            INSERT INTO KARVO_GER.EMPENHO (CODIGO_EMPENHO, ATIVO, TIPO_EMPENHO_FINANCEIRO) VALUES (91, 1, 1);
            INSERT INTO KARVO_GER.EMPENHO (CODIGO_EMPENHO, ATIVO, TIPO_EMPENHO_FINANCEIRO) VALUES (92, 1, 0);
            INSERT INTO KARVO_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, ATIVA) VALUES (95, 1);
            INSERT INTO KARVO_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, ATIVA) VALUES (96, 0);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA) VALUES (7, 1, '3101');
            INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (98, 'ABATE', 1);
            INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (99, 'OUTRO', 1);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (7, 98);
            INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO,
                CATEGORIA_FRETE_SAIDA, CATEGORIA_TRANSFERENCIA, SITUACAO_CLIENTE_AUTO_BLOQUEIO, ESPECIE_TITULO_ICMS,
                ID_CATEGORIA_VIAGEM, SEQUENCIAL_TRANSPORTADORA, EMITENTE_ID_ENTIDADE, ESPECIE_COMISSAO_CANCELAMENTO,
                OCORRENCIA_PAGAR_CANCELAMENTO, SEQUENCIAL_TIPO_DESPESA_DESCAR, TIPO_MOV_ESTOQUE_CANCELAMENTO,
                ID_LAYOUT_TESTEIRA_RECEPCAO, UTILIZA_ALMOX_PADRAO_RECEPCAO, ALMOXARIFADO_PADRAO_RECEPCAO,
                CONDICAO_DESCONTO, FORNECEDOR_ICMS, CODIGO_AGENTE_RECEBER_FRETE, TAXA_ENTREGA_SETOR,
                DESPESA_TAXA_ENTREGA, EMPENHO_ICMS, CATEGORIA_ENTRADA)
            VALUES (1, 1, 1, 1, 2, 31, 41, 51, 1, 1, 9, 3, 61, 71, 81, 1, 10, 'C', 5, 6, 1, 61, 91, 95);
        )"));
        // Both objects are created after the seed, so the lists opened below find the rows just
        // inserted.
        lista = std::make_unique<TF_ParametrosVenda>();
        editor = std::make_unique<EditorFalso>();
        editor->abreListas();
        // Qt counts a child as visible only when its window is shown. Without this call the edits
        // on the active page would be as invisible as DBEdit23 on the other one.
        editor->show();
    }
    void TearDown() override
    {
        // The editor and the list form own queries, so they are destroyed before the base fixture
        // takes down what it set up.
        editor.reset();
        lista.reset();
        SalesFixture::TearDown();
    }

    // Refers to the list form's own query, not to a copy of a row. It is valid while lista exists,
    // and what it reads depends on the last locate, edit or cancel.
    kv::Query &linha() { return *lista->MainTable; }

    std::unique_ptr<TF_ParametrosVenda> lista;
    std::unique_ptr<EditorFalso> editor;
};

// One change to the passing row and its expected outcome. The cases are filled by position, so one
// that sets planoContas must also spell out the kind, the focus and the row columns before it. A
// field inserted in the middle would shift the existing cases.
struct Caso {
    const char *nome;
    // Written to the row in this order after it enters edit mode and before the rules run.
    std::vector<std::pair<const char *, kv::Variant>> valores;
    const char *mensagem = nullptr; // nullptr: every rule passes
    kv::MessageKind tipo = kv::MessageKind::Error;
    // Compared just when a message is expected. Empty means that the focus stays on the editor,
    // which has no name.
    const char *focado = "";
    // Checked after a stop as well as after a pass, because some rules clear columns before they
    // stop.
    std::vector<std::pair<const char *, kv::Variant>> depois = {}; // the row after the rules
    // Copied into Editor::planoContasUnificado. With 0 the commitment and entry-category checks
    // are skipped.
    int planoContas = 0;
};

// The cases run against one form and one editor, so each turn of the loop has to restore the
// messages, the focus and the row. The page in view is not put back: the cases after the write-off
// case must find their controls whichever page it left.
TEST_F(RegrasTest, LookupRulesStopOrCompleteTheRow)
{
    using K = kv::MessageKind;
    // Used in both directions: as a value that empties a column before the rules, and as the
    // expectation that a rule emptied it.
    const kv::Variant nulo = kv::Variant::null();
    // Some cases work in pairs. Commitment 92 and entry category 96 are refused with planoContas 1
    // and pass with 0. The ICMS-ST account without a cost object stops either way, but with a
    // different message. In the second case "DES" becomes id 32, while the unknown "ZZ" and the
    // empty code both become null without stopping the save.
    const Caso casos[] = {
        {"passes and translates every code",
         {{"VISUALIZAR_TIPO_AGENTE", 1}, {"RAZAO_SOCIAL", "?"}},
         nullptr,
         K::Error,
         "",
         {{"RAZAO_SOCIAL", "EMPRESA UM"},
          {"VISUALIZAR_TIPO_AGENTE", 0},
          {"SITUACAO_CLIENTE_AUTO_BLOQUEIO", 31},
          {"ESPECIE_TITULO_ICMS", 41},
          {"ID_CATEGORIA_VIAGEM", 51},
          {"EMITENTE_ID_ENTIDADE", 1},
          {"ESPECIE_COMISSAO_CANCELAMENTO", 9},
          {"SEQUENCIAL_TIPO_DESPESA_DESCAR", 61},
          {"DESPESA_TAXA_ENTREGA", 61}}},
        {"a changed code takes its id, an unknown code none",
         {{"CODIGO_SITUACAO", "DES"}, {"CODIGO_CATEGORIA_VIAGEM", "ZZ"}, {"CODIGO_ESPECIE", ""}},
         nullptr,
         K::Error,
         "",
         {{"SITUACAO_CLIENTE_AUTO_BLOQUEIO", 32}, {"ID_CATEGORIA_VIAGEM", nulo}, {"ESPECIE_TITULO_ICMS", nulo}}},
        {"outgoing freight category changed to an inactive one",
         {{"CATEGORIA_FRETE_SAIDA", 3}},
         "Atenção! Esta categoria está desativada!",
         K::Error,
         "DBEdit58"},
        {"transfer category changed to an unknown one",
         {{"CATEGORIA_TRANSFERENCIA", 99}},
         "Categoria não cadastrada!",
         K::Warning,
         "DBEdit57"},
        {"transfer category that is not a transfer",
         {{"CATEGORIA_TRANSFERENCIA", 1}},
         "Categoria de Saída de Transferência inválida! "},
        {"write-off of returns on a tab not shown: the tab is shown and the edit focused",
         {{"ABATIMENTO_TITULO_DEVOLUCAO", 1}},
         "Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!",
         K::Error,
         "DBEdit23"},
        {"unknown commission species is refused, not stored as 0",
         {{"CODIGO_ESPECIE_CREDITO", "XX"}},
         "A espécie de estorno do conta corrente agente informada não está cadastrada! Verifique!",
         K::Error,
         "DBEdit97"},
        {"payable occurrence without a commission species",
         {{"CODIGO_ESPECIE_CREDITO", nulo}},
         "Não foi configurado a espécie de estorno do conta corrente agente para os casos de devolução com titulo a "
         "pagar! "},
        {"issuer that issues no CT-e",
         {{"CODIGO_EMITENTE", 501}},
         "ATENÇÃO! Emitente não localizado, por favor verifique!",
         K::Warning,
         "edtEmitente"},
        {"inactive reception layout names what the edit shows",
         {{"ID_LAYOUT_TESTEIRA_RECEPCAO", 82}},
         "O \"Layout Testeira\" (82) da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, verifique! ",
         K::Warning,
         "dbLayoutTesteira"},
        {"reversal movement of exit",
         {{"TIPO_MOV_ESTOQUE_CANCELAMENTO", 72}},
         "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que não "
         "incida no Custo Médio. "},
        {"unloading expense of debit",
         {{"CODIGO_DESPESA_DESCARGA", "DEB"}},
         "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.",
         K::Warning,
         "edtDespesaDescarga",
         {{"SEQUENCIAL_TIPO_DESPESA_DESCAR", nulo}, {"DESCRICAO_DESPESA_DESCARGA", nulo}}},
        {"unknown delivery fee expense",
         {{"CODIGO_DESPESA_TAXA_ENTREGA", "NADA"}},
         "Tipo Despesa Taxa Entrega inválido ou não cadastrado.",
         K::Warning,
         "edtDespesaTaxaEntrega",
         {{"DESPESA_TAXA_ENTREGA", nulo}}},
        {"delivery fee off clears its expense",
         {{"TAXA_ENTREGA_SETOR", 0}},
         nullptr,
         K::Error,
         "",
         {{"DESPESA_TAXA_ENTREGA", nulo}}},
        {"reception warehouse of another company",
         {{"ALMOXARIFADO_PADRAO_RECEPCAO", 11}},
         "Almoxarifado Informado na Recepção não Pertence a esta Empresa!",
         K::Warning},
        {"inactive carrier",
         {{"SEQUENCIAL_TRANSPORTADORA", 2}},
         "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. Verificar o Cadastro "
         "de Entidades! "},
        {"unified chart: ICMS commitment not visible to finance",
         {{"EMPENHO_ICMS", 92}},
         "Conta Contábil ICMS inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
         "Plano de Contas! ",
         K::Error,
         "",
         {},
         1},
        {"unified chart: inactive entry category",
         {{"CATEGORIA_ENTRADA", 96}},
         "Categoria de Entrada não está ativa! ",
         K::Error,
         "",
         {},
         1},
        {"without the unified chart those checks are skipped", {{"EMPENHO_ICMS", 92}, {"CATEGORIA_ENTRADA", 96}}},
        {"unified chart: ICMS-ST account that needs a cost centre",
         {{"EMPRESA_LOCAL_ICMSST_ANT", 1}, {"CONTA", "3101"}, {"CODIGO_ESPECIE_ANT", "DUP"}},
         "É necessário informar o Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST "
         "Antecipado! ",
         K::Error,
         "",
         {},
         1},
        {"unified chart: cost object not allowed for the ICMS-ST account",
         {{"EMPRESA_LOCAL_ICMSST_ANT", 1},
          {"CONTA", "3101"},
          {"CODIGO_ESPECIE_ANT", "DUP"},
          {"OBJETO_CUSTO_ICMSST_ANT", 99}},
         "Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado não permitido para "
         "esta Conta Contábil! Verificar Tabela de Rateio! ",
         K::Error,
         "",
         {},
         1},
        {"unified chart: cost object allowed for the ICMS-ST account",
         {{"EMPRESA_LOCAL_ICMSST_ANT", 1},
          {"CONTA", "3101"},
          {"CODIGO_ESPECIE_ANT", "DUP"},
          {"OBJETO_CUSTO_ICMSST_ANT", 98}},
         nullptr,
         K::Error,
         "",
         {{"CONTA_CONTABIL_ICMSST_ANT", 7}, {"ESPECIE_TITULO_ICMSST_ANT", 41}},
         1},
        {"ICMS-ST account without its cost object",
         {{"EMPRESA_LOCAL_ICMSST_ANT", 1}, {"CONTA", "3101"}, {"CODIGO_ESPECIE_ANT", "DUP"}},
         "Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado estiver preenchido, os "
         "demais também deverão conter valores! "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The check for exactly one message below must count this case's messages only.
        dialogs.clear();
        // Moves the focus off the control an earlier case left it on. Otherwise a rule that sets
        // no focus would appear to have chosen that control.
        editor->setFocus();
        lista->btnLocalizaClick();
        // A failed ASSERT leaves the whole test, not just this case. Without the right row the
        // remaining checks would mean nothing.
        ASSERT_TRUE(linha().locate(S("CODIGO_EMPRESA"), kv::Variant(1)));
        // The row must be in edit mode before its fields can be set. Nothing here posts it, so the
        // changes live until the cancel at the end of the turn.
        linha().edit();
        for (const auto &[coluna, valor] : c.valores)
            linha()[QString::fromLatin1(coluna)].setValue(valor);
        // Created anew in each turn, so the unified-chart setting of one case cannot reach the
        // next. The window remains owned by the fixture.
        sales::parametros::Editor e;
        e.janela = editor.get();
        e.planoContasUnificado = c.planoContas;
        bool passou = true;
        // The rules stop a save by throwing kv::Abort, and just that type is caught. Another
        // exception would end the test as a failure instead of passing for a refused save.
        try {
            sales::parametros::regrasAntesDoBloco(linha(), e);
        } catch (const kv::Abort &) {
            passou = false;
        }
        // In this table a message and a stop go together: a case with a message must abort, and
        // one without must run to the end.
        EXPECT_EQ(passou, c.mensagem == nullptr);
        const auto mensagens = dialogs.messages();
        if (c.mensagem) {
            // One message shows that the rules stopped at the first failure and did not go on to
            // report others. It is an ASSERT because the next lines read element 0.
            ASSERT_EQ(mensagens.size(), 1u);
            EXPECT_EQ(mensagens[0].text, S(c.mensagem));
            EXPECT_EQ(mensagens[0].messageKind, c.tipo);
            EXPECT_EQ(editor->focado(), S(c.focado));
        } else {
            EXPECT_TRUE(mensagens.empty()) << (mensagens.empty() ? "" : mensagens[0].text.toStdString());
        }
        // Also runs after a stop. With "DEB" as the unloading expense, for example, the rules
        // refuse the row and must have emptied both the expense id and its description.
        esperaColunas(linha(), c.depois);
        // Throws the edits away, so the next case starts again from the stored row that passes.
        linha().cancel();
    }
}

// Runs the same stored row twice, before and after company 1 gets a duplicate of its own. The
// row's CONDICAO_DESCONTO is 'C', and company 2 has a duplicated customer from the start.
TEST_F(RegrasTest, DuplicateDiscountCustomersAreCountedInTheRowsCompanyOnly)
{
    lista->btnLocalizaClick();
    ASSERT_TRUE(linha().locate(S("CODIGO_EMPRESA"), kv::Variant(1)));
    linha().edit();
    // Left at its defaults, without a window or the unified chart. The seeded row passes like
    // this, so the later stop comes from the added discount row.
    sales::parametros::Editor e;
    EXPECT_NO_THROW(sales::parametros::regrasAntesDoBloco(linha(), e)) << "company 2's duplicates do not count";
    // Ends the edit before the insert and the new search, which have to work on a row that is not
    // being changed.
    linha().cancel();

    // Customer 2 of company 1 now has rows 2 and 5. No parameter column changes, so the rule has
    // to find the duplicate in the discount table itself.
    script(S("INSERT INTO KARVO_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, CODIGO_CLIENTE) "
             "VALUES (5, 1, 2);"));
    lista->btnLocalizaClick();
    ASSERT_TRUE(linha().locate(S("CODIGO_EMPRESA"), kv::Variant(1)));
    linha().edit();
    EXPECT_THROW(sales::parametros::regrasAntesDoBloco(linha(), e), kv::Abort);
    // The messages are not cleared between the two runs, so a count of one also proves that the
    // first run showed none.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              S("Não é possível definir a Condição de Desconto por Cliente pois no cadastro de Desconto por Condição "
                "existem clientes cadastrados mais de uma vez! Verifique!"));
    linha().cancel();
}

} // namespace

namespace {

// A stand-in for the detail editor with the tabs the rules after the jobs
// switch to: the controls stand on pages that are not shown.
class EditorAbas : public QWidget {
public:
    // Puts most targets behind a tab that is not current, some of them two levels deep. Inside
    // both inner page controls the first page is empty and the target is on the second, so opening
    // the outer tab alone does not bring the control into view.
    EditorAbas()
    {
        auto *layout = new QVBoxLayout(this);
        PageControl1 = new kv::PageControl(this, S("PageControl1"));
        layout->addWidget(PageControl1);
        QWidget *gerais = PageControl1->addPage(S("TabSheet2"), S("Parâmetros Gerais"));
        // The registration type code is read from this edit rather than from a row column, which
        // is why the cases carry it apart from their column values.
        auto *tipo = new QLineEdit(gerais);
        tipo->setObjectName(S("DBEdittipocadastro"));
        (new QVBoxLayout(gerais))->addWidget(tipo);
        QWidget *faturamento = PageControl1->addPage(S("TabSheet5"), S("Faturamento"));
        // A line edit is enough here, since the tests look at the object name that receives the
        // focus and never at the contents of a grid.
        auto *grade = new QLineEdit(faturamento);
        grade->setObjectName(S("DBVerticalGrid_Faturamento"));
        (new QVBoxLayout(faturamento))->addWidget(grade);
        QWidget *frete = PageControl1->addPage(S("TabSheet6"), S("Frete"));
        // A page control inside the "Frete" page. Showing edtAutoTextoEmail takes two switches,
        // "Frete" outside and "Fechamento Frete de Venda" inside.
        auto *pc10 = new kv::PageControl(frete, S("PageControl10"));
        (new QVBoxLayout(frete))->addWidget(pc10);
        pc10->addPage(S("tabCte"), S("CT-e"));
        adiciona(pc10->addPage(S("tabFechamento"), S("Fechamento Frete de Venda")), {"edtAutoTextoEmail"});
        QWidget *recepcao = PageControl1->addPage(S("TabSheet15"), S("Recepção de Produtos"));
        // The same nesting for the return-block controls, which sit on the second inner page of
        // "Recepção de Produtos".
        auto *pc7 = new kv::PageControl(recepcao, S("PageControl7"));
        (new QVBoxLayout(recepcao))->addWidget(pc7);
        pc7->addPage(S("tabGeral"), S("Geral"));
        adiciona(pc7->addPage(S("tabDevolucao"), S("Devolução Entrada Física")),
                 {"Edit_CodigoSetor", "Edt_CodigoMotivoBloqueio", "Memo_ObservacaoBloqueioEtiquetas"});
    }
    // Creates the page's layout as well as its edits, so call it once for a page: a Qt widget
    // holds one layout, and a second would not be installed.
    static void adiciona(QWidget *pagina, std::initializer_list<const char *> nomes)
    {
        auto *l = new QVBoxLayout(pagina);
        for (const char *nome : nomes) {
            auto *e = new QLineEdit(pagina);
            e->setObjectName(S(nome));
            l->addWidget(e);
        }
    }
    // Returns the editor to a known state before a case: first tabs, the registration code given,
    // and the focus on the nameless editor. The expected tab and focus are compared even when a
    // case passes, so leftovers would make it fail.
    void inicia(const QString &tipoCadastro)
    {
        PageControl1->setCurrentIndex(0);
        // Going back to the first outer tab does not reset the inner ones. Without this loop a
        // case could start with its target page already open and would no longer prove that the
        // rules open it. The lookup result is used unchecked, so both names must match those given
        // in the constructor.
        for (const char *pc : {"PageControl10", "PageControl7"})
            findChild<QTabWidget *>(S(pc))->setCurrentIndex(0);
        findChild<QLineEdit *>(S("DBEdittipocadastro"))->setText(tipoCadastro);
        // Done last, so that nothing above can leave the focus on a child control.
        setFocus();
    }
    QString focado() const { return focusWidget() ? focusWidget()->objectName() : QString(); }
    // Gives the caption of the outer tab only. The inner tab is not compared anywhere.
    QString aba() const { return PageControl1->tabText(PageControl1->currentIndex()); }

    kv::PageControl *PageControl1 = nullptr;
};

// Fixture for regrasAposBloco and regrasSafeTrace. Company 1's row is the one edited, while
// company 2's is there because it still has the Safe Trace integration on.
class RegrasAposJobsTest : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        connect(S("DEFAULT COMPANY=1"));
        // Registration types have a code, a number and an id that all differ, such as 'A', 1 and
        // 100, so storing the wrong one would show. The user KARVO has permission for id 300
        // alone. The row uses auto text 7 for price release and 5 for logistics, and the cases
        // swap them to get a text of the wrong process. Sector 2 is inactive, and reason 2 has
        // type 'L' where the row's reason 1 has 'B'.
        script(S(R"(
            INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'EMPRESA UM');
            INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'EMPRESA DOIS');
            INSERT INTO KARVO_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES (63, 'PED', 'PEDAGIO', 'C');
            INSERT INTO KARVO_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES (62, 'DEB', 'MULTA', 'D');
            INSERT INTO KARVO.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (5, 'FRETE', 5);
            INSERT INTO KARVO.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (7, 'PRECO', 7);
            INSERT INTO KARVO_FIN.TIPO_CADASTRO (CODIGO_TIPO_CADASTRO, ID_TIPO_CADASTRO, CODIGO) VALUES (1, 100, 'A');
            INSERT INTO KARVO_FIN.TIPO_CADASTRO (CODIGO_TIPO_CADASTRO, ID_TIPO_CADASTRO, CODIGO) VALUES (2, 200, 'B');
            INSERT INTO KARVO_FIN.TIPO_CADASTRO (CODIGO_TIPO_CADASTRO, ID_TIPO_CADASTRO, CODIGO) VALUES (3, 300, 'C');
            INSERT INTO KARVO_FIN.TIPO_CADASTRO_USUARIO (ID_TIPO_CADASTRO, USUARIO) VALUES (300, 'KARVO');
            INSERT INTO KARVO_PCP.SETOR_INDUSTRIA (ID_SETOR_INDUSTRIA, CODIGO_SETOR, DESCRICAO, ATIVO) VALUES (1, 'S1', 'ABATE', 1);
            INSERT INTO KARVO_PCP.SETOR_INDUSTRIA (ID_SETOR_INDUSTRIA, CODIGO_SETOR, DESCRICAO, ATIVO) VALUES (2, 'S2', 'CORTE', 0);
            INSERT INTO KARVO_PCP.MOTIVO_BLOQUEIO (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, DESCRICAO, ATIVO, TIPO) VALUES (1, 'M1', 'DEVOLVIDO', 1, 'B');
            INSERT INTO KARVO_PCP.MOTIVO_BLOQUEIO (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, DESCRICAO, ATIVO, TIPO) VALUES (2, 'M2', 'LIBERA', 1, 'L');
            INSERT INTO KARVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ATIVO_SAFE_TRACE) VALUES (1, 'CLIENTE', 1);
            INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO,
                LAYOUT_EXPORTACAO_DADOS, ID_TIPO_CADASTRO, ID_AUTO_TEXTO_LIBERACAO_PRECO,
                ID_AUTO_TEXTO_LOGISTICA, ATIVA_BLOQUEIO_DEVOLUCAO, ID_SETOR_INDUSTRIA, ID_MOTIVO_BLOQUEIO,
                COTA_FATURAMENTO_ATE, COTA_QUANTIDADE_DIAS, REALIZA_RECEPCAO_AUTO,
                ATIVAR_CONTROLE_DT_FATURAMENTO, DATA_INICIO_CONTROLE_FAT, INTEGRA_SAFE_TRACE, USUARIO_SAFE_TRACE)
            VALUES (1, 1, 1, 3, 100, 7, 5, 1, 1, 1, 1, 3, 1, 1, TO_DATE('01/01/2026', 'DD/MM/YYYY'), 0, 'usuario');
            INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO,
                INTEGRA_SAFE_TRACE) VALUES (2, 1, 1, 1);
        )"));
        lista = std::make_unique<TF_ParametrosVenda>();
        editor = std::make_unique<EditorAbas>();
        editor->show();
    }
    void TearDown() override
    {
        editor.reset();
        lista.reset();
        SalesFixture::TearDown();
    }
    kv::Query &linha() { return *lista->MainTable; }
    // Reads the first column of the first row. When the statement fails or finds nothing, the
    // result is an invalid QVariant, whose toInt gives 0. A comparison with 0 would then pass by
    // accident, so the EXPECT reports the failure itself.
    QVariant valor(const QString &sql)
    {
        QSqlQuery q(admin);
        EXPECT_TRUE(q.exec(sql) && q.next()) << sql.toStdString();
        return q.value(0);
    }

    std::unique_ptr<TF_ParametrosVenda> lista;
    std::unique_ptr<EditorAbas> editor;
};

// Filled by position like the cases of the earlier test, but with other defaults: the kind is
// Warning, and the tab and the registration code are part of the expectation.
struct CasoApos {
    const char *nome;
    std::vector<std::pair<const char *, kv::Variant>> valores;
    const char *mensagem = nullptr;
    kv::MessageKind tipo = kv::MessageKind::Warning;
    // Has a meaning only together with a message. The registration type "B" is the case that sets
    // it to false: the user is warned and the save goes on.
    bool para = true; // a message stops the save
    const char *focado = "";
    // The default is the first tab, where inicia starts, so a case that leaves it alone also
    // checks that the rules did not switch tabs.
    const char *aba = "Parâmetros Gerais";
    std::vector<std::pair<const char *, kv::Variant>> depois = {};
    // Typed into the registration edit. "A" is the type the stored row already has, id 100, so by
    // default there is no change for the permission rule to judge.
    const char *tipoCadastro = "A";
};

// Checks that a stop also leads the user to the right control, tab included, and that the rules
// fill or clear the columns they own.
TEST_F(RegrasAposJobsTest, RulesAfterTheJobsStopTakeTheUserToTheTabOrCompleteTheRow)
{
    using K = kv::MessageKind;
    const kv::Variant nulo = kv::Variant::null();
    // "Today" is the workstation clock's: fixed, so a run across midnight reads one day.
    const QDate hoje(2026, 3, 15);
    // The last second of the day is the hardest moment for the date rule: tomorrow at midnight is
    // one second away and must still be refused, while today at midnight must pass.
    kv::Clock::workstation().set(QDateTime(hoje, QTime(23, 59, 59)));
    // 16 March 2026 at 00:00, the smallest value that falls on a later day than the fixed clock.
    const QDateTime amanha(hoje.addDays(1), QTime(0, 0));
    // With stored type 100, "C" is id 300 and is saved because the user has permission, "B" is id
    // 200 and leaves 100 in place with a warning, "Z" is unknown and stops, and an empty code
    // stores null. The toll code "PED" becomes id 63 under layout 3, but under layout 1 both the
    // id and the code are emptied. Quota days pass with the stored 3 and are refused at 0.
    const CasoApos casos[] = {
        {"passes and takes the toll expense",
         {},
         nullptr,
         K::Warning,
         true,
         "",
         "Parâmetros Gerais",
         {{"ID_TIPO_DESPESA_PEDAGIO", 63}, {"DESCRICAO_DESPESA_PEDAGIO", "PEDAGIO"}, {"ID_TIPO_CADASTRO", 100}}},
        {"toll expense of debit",
         {{"CODIGO_DESPESA_PEDAGIO", "DEB"}},
         "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.",
         K::Warning,
         true,
         "",
         "Parâmetros Gerais",
         {{"ID_TIPO_DESPESA_PEDAGIO", nulo}, {"DESCRICAO_DESPESA_PEDAGIO", nulo}}},
        {"no toll expense outside Pathfind",
         {{"LAYOUT_EXPORTACAO_DADOS", 1}},
         nullptr,
         K::Warning,
         true,
         "",
         "Parâmetros Gerais",
         {{"ID_TIPO_DESPESA_PEDAGIO", nulo}, {"CODIGO_DESPESA_PEDAGIO", nulo}}},
        {"quota days zero",
         {{"COTA_QUANTIDADE_DIAS", 0}},
         "ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. Por favor verifique.",
         K::Warning,
         true,
         "DBVerticalGrid_Faturamento",
         "Faturamento"},
        {"manual exit hour without method M",
         {{"HORA_SAIDA_FATURAMENTO", 1}},
         "Informar manualmente o horário de saída é permitido somente quando o método de faturamente for \"M\"",
         K::Warning,
         true,
         "DBVerticalGrid_Faturamento",
         "Faturamento"},
        {"unknown registration type",
         {},
         "Tipo Cadastro não encontrado!",
         K::Plain,
         true,
         "DBEdittipocadastro",
         "Parâmetros Gerais",
         {},
         "Z"},
        {"registration type changed without permission: warned, saved, kept",
         {},
         "Você não possui Permissão para Alterar o Tipo Cadastro!",
         K::Warning,
         false,
         "",
         "Parâmetros Gerais",
         {{"ID_TIPO_CADASTRO", 100}},
         "B"},
        {"registration type changed with permission",
         {},
         nullptr,
         K::Warning,
         true,
         "",
         "Parâmetros Gerais",
         {{"ID_TIPO_CADASTRO", 300}},
         "C"},
        {"registration type emptied",
         {},
         nullptr,
         K::Warning,
         true,
         "",
         "Parâmetros Gerais",
         {{"ID_TIPO_CADASTRO", nulo}},
         ""},
        {"price release auto text of another process",
         {{"ID_AUTO_TEXTO_LIBERACAO_PRECO", 5}},
         "Auto Texto Liberação Preço Pedido não localizado. Por favor verifique."},
        {"automatic return without destination",
         {{"CODIGO_DESTINO", nulo}},
         "O parâmetro \"Realiza retorno automático do estoque\" na aba Faturamento - Cancelamento Nota, está marcado. "
         "Informe o destino recepção!"},
        {"billing control date after today",
         {{"DATA_INICIO_CONTROLE_FAT", kv::Variant::fromDateTime(amanha)}},
         "A Data informada para o Controle de Data de Faturamento é inválida, porque é maior que a data atual!",
         K::Error},
        {"billing control date today passes",
         {{"DATA_INICIO_CONTROLE_FAT", kv::Variant::fromDateTime(QDateTime(hoje, QTime(0, 0)))}}},
        {"freight closing auto text not of logistics",
         {{"ID_AUTO_TEXTO_LOGISTICA", 7}},
         "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística.",
         K::Warning,
         true,
         "edtAutoTextoEmail",
         "Frete"},
        {"return block without sector",
         {{"ID_SETOR_INDUSTRIA", nulo}},
         "Atenção! Não foi informado o Setor Responsável para a aba Recepção de Produtos- > Devolução Entrada Física.",
         K::Error,
         true,
         "Edit_CodigoSetor",
         "Recepção de Produtos"},
        {"return block with an inactive sector",
         {{"CODIGO_SETOR", "S2"}},
         "Setor Responsável CORTE inativo no sistema.",
         K::Warning,
         true,
         "Edit_CodigoSetor",
         "Recepção de Produtos"},
        {"return block reason that does not block",
         {{"CODIGO_MOTIVO_BLOQUEIO", "M2"}},
         "Motivo Bloqueio LIBERA não é do tipo de Bloqueio.",
         K::Warning,
         true,
         "Edt_CodigoMotivoBloqueio",
         "Recepção de Produtos"},
    };
    for (const CasoApos &c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        // Comes before the row is opened, so the rules find this case's registration code and the
        // first tabs in view.
        editor->inicia(S(c.tipoCadastro));
        lista->btnLocalizaClick();
        ASSERT_TRUE(linha().locate(S("CODIGO_EMPRESA"), kv::Variant(1)));
        linha().edit();
        // The seed does not supply the toll code. With "PED" in the row, the first case can expect
        // id 63 and the description "PEDAGIO".
        linha()[S("CODIGO_DESPESA_PEDAGIO")].setValue(kv::Variant(S("PED")));
        // The stored row has the automatic return on, which demands a destination, so without this
        // value the passing cases would stop. The case values are written afterwards and may
        // replace both defaults, as the case that sets CODIGO_DESTINO to null does.
        linha()[S("CODIGO_DESTINO")].setValue(kv::Variant(S("D1")));
        for (const auto &[coluna, v] : c.valores)
            linha()[QString::fromLatin1(coluna)].setValue(v);
        // The observation list is not handed over here. The row has the return block on, yet no
        // case expects the message about a missing observation; the next test passes the list in
        // and covers it.
        sales::parametros::Editor e;
        e.janela = editor.get();
        bool parou = false;
        try {
            sales::parametros::regrasAposBloco(linha(), e);
        } catch (const kv::Abort &) {
            parou = true;
        }
        const auto mensagens = dialogs.messages();
        // Stopping needs a message and para together. A warning with para false must let the rules
        // finish, and a case without a message ignores para.
        EXPECT_EQ(parou, c.mensagem != nullptr && c.para);
        if (c.mensagem) {
            ASSERT_EQ(mensagens.size(), 1u);
            EXPECT_EQ(mensagens[0].text, S(c.mensagem));
            EXPECT_EQ(mensagens[0].messageKind, c.tipo);
        } else {
            EXPECT_TRUE(mensagens.empty()) << (mensagens.empty() ? "" : mensagens[0].text.toStdString());
        }
        // Compared for passing cases too, unlike in the earlier test: rules that let the row
        // through must not move the user.
        EXPECT_EQ(editor->focado(), S(c.focado));
        EXPECT_EQ(editor->aba(), S(c.aba));
        // For the type changed without permission this is the proof that the warning also kept the
        // old value: the column must still hold 100.
        esperaColunas(linha(), c.depois);
        linha().cancel();
    }
}

// Runs the rules twice on one open edit, first without the observation and then with it. The
// second pass also shows that a refused save can be corrected and tried again without reopening
// the row.
TEST_F(RegrasAposJobsTest, ReturnBlockNeedsTheObservationOfTheListForm)
{
    editor->inicia(S("A"));
    lista->btnLocalizaClick();
    ASSERT_TRUE(linha().locate(S("CODIGO_EMPRESA"), kv::Variant(1)));
    // Opened after the list form stands on company 1, before the rules get to read it.
    lista->Q_ObservacaoBloqueioDevolucao->open();
    linha().edit();
    // The stored row demands a destination for its automatic return. Without one the second run
    // below could not pass.
    linha()[S("CODIGO_DESTINO")].setValue(kv::Variant(S("D1")));
    sales::parametros::Editor e;
    e.janela = editor.get();
    // Hands over the list form's own query, so the text entered further down reaches the rules
    // without setting this again.
    e.observacaoBloqueio = lista->Q_ObservacaoBloqueioDevolucao;
    EXPECT_THROW(sales::parametros::regrasAposBloco(linha(), e), kv::Abort);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              S("Atenção! Não foi informado a Observação do Bloqueio Automático de Etiquetas Recepcionadas por "
                "Devolução para a aba Recepção de Produtos- > Devolução Entrada Física."));
    // The memo is on an inner page that inicia left hidden, so the focus and the outer tab are
    // checked together.
    EXPECT_EQ(editor->focado(), S("Memo_ObservacaoBloqueioEtiquetas"));
    EXPECT_EQ(editor->aba(), S("Recepção de Produtos"));

    dialogs.clear();
    // The observation is edited but not posted before the rules run again, so they have to accept
    // the value still pending in the query.
    lista->Q_ObservacaoBloqueioDevolucao->edit();
    (*lista->Q_ObservacaoBloqueioDevolucao)[S("OBSERVACAO")].setValue(kv::Variant(S("Bloqueio por devolução")));
    EXPECT_NO_THROW(sales::parametros::regrasAposBloco(linha(), e));
    EXPECT_TRUE(dialogs.messages().empty());
    // Both edits are dropped, leaving neither the observation nor the parameter row changed in the
    // database.
    lista->Q_ObservacaoBloqueioDevolucao->cancel();
    linha().cancel();
}

// Three steps on company 1's row: off while company 2 still integrates, off with no other company
// integrating, and on with incomplete settings. The customer flag is shared by the companies,
// which is why the first step must leave it alone.
TEST_F(RegrasAposJobsTest, SafeTraceOffClearsTheRowAndReleasesCustomersOnlyWithTheLastCompany)
{
    sales::parametros::Editor e;
    // Runs the Safe Trace rules on a freshly opened row. On true the row is still in edit, so the
    // caller can look at what the rules changed and then has to cancel it. On false it is already
    // cancelled.
    auto aplica = [&](const std::vector<std::pair<const char *, kv::Variant>> &valores) {
        dialogs.clear();
        lista->btnLocalizaClick();
        // An EXPECT, because a fatal ASSERT returns without a value and cannot be used in a lambda
        // that returns bool.
        EXPECT_TRUE(linha().locate(S("CODIGO_EMPRESA"), kv::Variant(1)));
        linha().edit();
        for (const auto &[coluna, v] : valores)
            linha()[QString::fromLatin1(coluna)].setValue(v);
        try {
            sales::parametros::regrasSafeTrace(linha(), e);
        } catch (const kv::Abort &) {
            linha().cancel();
            return false;
        }
        return true;
    };
    // No changes are needed: the stored row already has the integration off, with a user name left
    // in USUARIO_SAFE_TRACE for the rule to clear.
    ASSERT_TRUE(aplica({}));
    EXPECT_TRUE(linha()[S("USUARIO_SAFE_TRACE")].isNull());
    EXPECT_EQ(valor(S("SELECT ATIVO_SAFE_TRACE FROM KARVO_FIN.CLIENTE")).toInt(), 1) << "company 2 still uses it";
    // Brings the stored user name back, so the next step starts from the same row as this one.
    linha().cancel();

    // Now no company has the integration on, which is the condition for releasing the customers.
    script(S("UPDATE KARVO_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 0 WHERE CODIGO_EMPRESA = 2;"));
    ASSERT_TRUE(aplica({}));
    // The flag is already 0 here although the parameter row was never posted, so the rule updates
    // the customer table itself. Cancelling the row afterwards does not go through that update.
    EXPECT_EQ(valor(S("SELECT ATIVO_SAFE_TRACE FROM KARVO_FIN.CLIENTE")).toInt(), 0);
    linha().cancel();

    // A host and a URL alone are not enough to turn the integration on. The row needs no cancel
    // here, because aplica did it when the rules stopped.
    EXPECT_FALSE(aplica({{"INTEGRA_SAFE_TRACE", 1}, {"HOST_SAFE_TRACE", "h"}, {"URL_SAFE_TRACE", "u"}}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // Compares the start of the text only, so the rest of the message can change without touching
    // this test.
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(S("Atenção! O parâmetro Realiza Integração Safe Trace")));
}

} // namespace

namespace {

// The rules that read the editor's own lists and checks (the accounts of
// "ICMS", the agent permissions of "Parâmetros Gerais", the price-table
// numbers of "Pedido"), through the editor's "&Grava" on company 13's row.
class RegrasDoEditorTest : public AbasFixture {
protected:
    // Adds to the base fixture's data the accounts, cost objects and commitment the cases need,
    // and turns on both the unified chart and the anticipated ICMS-ST.
    void SetUp() override
    {
        AbasFixture::SetUp();
        // Account '2101' exists twice, as 200 in company 12 and 201 in company 13, to show that
        // the company decides the match. Account 201 allows cost object 71 alone, while 203 allows
        // 71 and 72. Object 74 is active but allowed for neither, so it is refused because of the
        // account and not because it is unknown. Commitment 303 leads to account 203.
        script(S(R"(
            UPDATE KARVO.CONFIG_KARVO SET PLANO_CONTAS_UNIFICADO = 1, UTILIZA_ICMS_ST_ANTECIPADO = 1;
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO)
                 VALUES (200, 12, '2101', 'Da empresa 12', 0);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO)
                 VALUES (201, 13, '2101', 'ICMS a recolher', 1);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO)
                 VALUES (203, 13, '2103', 'ICMS rateado', 1);
            INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (71, 'Abate', 1);
            INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (72, 'Desossa', 1);
            INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (74, 'Expedição', 1);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (201, 71);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (203, 71);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (203, 72);
            INSERT INTO KARVO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, ID_CONTA_CONTABIL)
                 VALUES (303, 'ICMS rateado', 1, 1, 203);
            INSERT INTO KARVO_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (41, 'DUP', 'Duplicata');
        )"));
    }

    // Types into a code edit and leaves it.
    static void informa(TF_ParametrosVendaDetalhe &f, const char *edit, const char *text)
    {
        // Typing alone is not enough: the edit must also be left, as a user would do, and leaving
        // it has to be accepted. The edit's name is printed when it is not.
        digita(f, edit, text);
        EXPECT_TRUE(sai(f, edit)) << edit;
    }
    // The anticipated ICMS-ST group filled with the account given.
    static void antecipado(TF_ParametrosVendaDetalhe &f, const char *conta)
    {
        // The company goes in first and the account last, because an account number such as '2101'
        // means a different account in each company. The cost object is left for the case to fill
        // in or omit.
        informa(f, "DBEdit88", "13");
        informa(f, "DBEdit87", "DUP");
        informa(f, "DBEdit85", conta);
    }
};

// Drives the real editor through its save button instead of calling the rules directly. Each case
// also changes one harmless percentage, and its stored value afterwards tells whether the save
// went through.
TEST_F(RegrasDoEditorTest, SaveReadsTheEditorsAccountsPermissionsAndPriceTables)
{
    struct Caso {
        const char *nome;
        // Run before the editor opens; an empty string means nothing to run. The pointer is
        // dereferenced without a check, so it must not be null.
        const char *antes; // SQL before the editor opens
        // May only enter data the edits accept, since a message shown before the save button is
        // pressed fails the case.
        std::function<void(TF_ParametrosVendaDetalhe &)> edita;
        const char *mensagem; // nullptr: saved
        // Columns read back from the database after a successful save and compared as text.
        std::vector<std::pair<const char *, const char *>> gravado = {};
    };
    // Account '2103' allows two cost objects, so leaving the object empty stops the save. '2101'
    // of company 13 allows just 71, and the case expects 71 to be stored although it never enters
    // it. The price-table case is last for a reason: its duplicated number 5 and the option it
    // turns on stay in the database, and would make the save of a later case fail too.
    const Caso casos[] = {
        {"ICMS cost object outside the commitment account's allowed ones", "",
         [](TF_ParametrosVendaDetalhe &f) {
             // Commitment 303 belongs to account 203, which sets the cost objects allowed in the
             // next edit.
             informa(f, "DBEdit14", "303");
             // 74 is a registered, active object, so the edit accepts it. The refusal must come
             // when saving, where it is compared with 71 and 72.
             informa(f, "DBEdit15", "74");
         },
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        {"anticipated account with cost centres and no cost object", "",
         [](TF_ParametrosVendaDetalhe &f) { antecipado(f, "2103"); },
         "É necessário informar o Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST "
         "Antecipado! "},
        {"anticipated cost object outside the account's allowed ones", "",
         [](TF_ParametrosVendaDetalhe &f) {
             antecipado(f, "2103");
             // Again an object the edit accepts and the save refuses, this time against the list
             // of the anticipated account.
             informa(f, "DBEdit86", "74");
         },
         "Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado não permitido para "
         "esta Conta Contábil! Verificar Tabela de Rateio! "},
        {"the row's company's account and its only object, with agent permissions",
         "INSERT INTO KARVO_VEN.PERMISSAO_TIPO_AGENTE (ID_PERMISSAO_TIPO_AGENTE, ID_PARAMETRO, USUARIO) "
         "VALUES (1, 13, 'ANA');",
         [](TF_ParametrosVendaDetalhe &f) { antecipado(f, "2101"); },
         nullptr,
         {{"CONTA_CONTABIL_ICMSST_ANT", "201"},
          {"OBJETO_CUSTO_ICMSST_ANT", "71"},
          {"ESPECIE_TITULO_ICMSST_ANT", "41"},
          {"VISUALIZAR_TIPO_AGENTE", "1"}}},
        {"price tables of the company sharing a number",
         "UPDATE KARVO_VEN.PARAMETROS SET TABELA_PRECO_DESCENTRALIZADA = 1 WHERE CODIGO_EMPRESA = 13;"
         "INSERT INTO KARVO_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, CODIGO_EMPRESA, NUMERO_TABELA, DESCRICAO) "
         "VALUES (1, 13, 5, 'Varejo');"
         "INSERT INTO KARVO_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, CODIGO_EMPRESA, NUMERO_TABELA, DESCRICAO) "
         "VALUES (2, 13, 5, 'Atacado');",
         [](TF_ParametrosVendaDetalhe &) {},
         "As Tabelas à seguir estão com número idênticos:\n-> 5 - Atacado\n-> 5 - Varejo\n\nVocê não pode ter "
         "\"Tabelas de Preço\" com mesmo número na mesma Empresa marcando a opção \"Filtrar Tabela de Preço por "
         "Empresa\"."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts the marker back to 5, because a case that saves leaves 7 behind.
        script(S("UPDATE KARVO_VEN.PARAMETROS SET PERCENTUAL_LIMITE_TROCA = 5 WHERE CODIGO_EMPRESA = 13;"));
        if (*c.antes)
            script(S(c.antes));
        dialogs.clear();
        // Filled inside the callback, since the editor is looked at there, and compared once
        // altera has returned.
        bool aberto = false;
        altera([&](TF_ParametrosVendaDetalhe &f) {
            // Changes the marker from 5 to 7. It has nothing to do with the rules under test and
            // gives every case something to save, including the one that edits nothing else.
            digita(f, "DBEdit4", "7");
            c.edita(f);
            // Filling in the fields must stay silent. Otherwise a message from leaving an edit
            // could be taken for one from the save.
            EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(S("|")).toStdString();
            dialogs.clear();
            f.B_Grava->click();
            // An editor still visible after the click means that the save was refused, as a
            // successful one closes it.
            aberto = f.isVisible();
            // A refused save leaves the row in edit mode, so the pending changes are dropped
            // before the callback returns.
            if (aberto)
                f.row().cancel();
        });
        EXPECT_EQ(aberto, c.mensagem != nullptr);
        // Compares the whole list, so a second message fails the case just as a missing one does.
        EXPECT_EQ(mensagens(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
        // Asks the database and not the screen: 7 proves that the row was written, and 5 that a
        // refusal left it untouched.
        EXPECT_EQ(valor(S("SELECT PERCENTUAL_LIMITE_TROCA FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")),
                  S(c.mensagem ? "5" : "7"));
        for (const auto &[coluna, esperado] : c.gravado)
            EXPECT_EQ(valor(S("SELECT %1 FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13").arg(S(coluna))),
                      S(esperado))
                << coluna;
    }
}

} // namespace
