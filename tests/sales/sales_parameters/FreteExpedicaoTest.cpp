// "Frete" and "Expedição": the freight codes and their descriptions, the
// entities that must be active, the credit expenses, the logistics e-mail
// text, the delivery fee, the CT-e group and issuer, the collection
// instruction; the shipping grid's dependent rows, its buttons and the texts
// of exceptions and workstations.
#include "AbasFixture.h"

#include "platform/ui/VerticalGrid.h"
#include "sales/sales_parameters/RegrasParametros.h"
#include "sales/sales_parameters/SubDialogosParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Checks the freight and shipping pages of the sales-parameters form: what leaving an edit or
// clicking a switch, search or list button does to the row, the controls and the messages. The
// freight tests put a code into the row, run the edit's exit and compare the description, the id
// and whether the exit was allowed. The shipping tests change grid rows through a second fixture,
// which also replaces the modal run of sub-dialogs by a hook, so a test can act as the user inside
// them. Database changes come before altera, because the form reads them as it opens.
class FreteTest : public AbasFixture {
protected:
    void SetUp() override
    {
        AbasFixture::SetUp();
        // Valid rows stand beside near misses. Expense 41 is of type 'C' and 42 of 'D'; order
        // category 8 is active and 9 is not; entity 501 is active, 502 inactive, and 503 is active
        // but its carrier has the CT-e flag at 0. Suppliers and agents point at the same entities
        // 501 and 502. Code 3 exists both as collection species and as title species, with
        // different names, so a lookup in the wrong table would show.
        script(S(R"(
            INSERT INTO KARVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (5352, 'Frete dentro');
            INSERT INTO KARVO_FRO.CATEGORIA_VIAGEM (ID_CATEGORIA_VIAGEM, CODIGO, DESCRICAO) VALUES (3, 'CV', 'Entrega');
            INSERT INTO KARVO_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA)
                 VALUES (41, '10', 'Descarga', 'C');
            INSERT INTO KARVO_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA)
                 VALUES (42, '20', 'Rastreador', 'D');
            INSERT INTO KARVO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO)
                 VALUES (7, 'Fretes a pagar', 1, 1);
            INSERT INTO KARVO_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO) VALUES (4, 'CTRC');
            INSERT INTO KARVO_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (8, 'Frete', 1);
            INSERT INTO KARVO_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (9, 'Velha', 0);
            INSERT INTO KARVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'Real');
            INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (6, 'Logística', 1);
            INSERT INTO KARVO_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (3, 'Carteira');
            INSERT INTO KARVO_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO)
                 VALUES (3, 'DM', 'Duplicata');
            INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (501, 51, 'Viação Ativa', 1);
            INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (502, 52, 'Viação Parada', 0);
            INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (503, 53, 'Sem CT-e', 1);
            INSERT INTO KARVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE,
                                                  GERAR_CONHECIMENTO_TRANSPORTE) VALUES (1, 'Viação Ativa', 501, 1);
            INSERT INTO KARVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE,
                                                  GERAR_CONHECIMENTO_TRANSPORTE) VALUES (2, 'Viação Parada', 502, 1);
            INSERT INTO KARVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE,
                                                  GERAR_CONHECIMENTO_TRANSPORTE) VALUES (3, 'Sem CT-e', 503, 0);
            INSERT INTO KARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (61, 'Viação Ativa', 501);
            INSERT INTO KARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (62, 'Viação Parada', 502);
            INSERT INTO KARVO_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (71, 'Agente Ativo', 501);
            INSERT INTO KARVO_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (72, 'Agente Parado', 502);
            INSERT INTO KARVO.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (15, 'Frete fechado', 5);
            INSERT INTO KARVO.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (16, 'Outro processo', 7);
            INSERT INTO KARVO_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO)
                 VALUES (90, 'Protestar', 'D');
            INSERT INTO KARVO_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO)
                 VALUES (91, 'Baixar', 'V');
        )"));
    }
};

// One pass covers many edits with the same rule: a known code fills its description. An empty code
// differs by edit: some keep the old description, some clear it, and the local company shows a
// fixed sentence.
TEST_F(FreteTest, CodesFillTheirDescriptionsAndEmptyCodesKeepOrClearThem)
{
    struct Caso {
        const char *edit, *coluna, *codigo, *descricao, *esperado;
    };
    // Category 9 exists but is inactive, so its description is emptied as if it had not been
    // found. Company 12 is not inserted by this fixture and comes from the base set-up.
    const Caso casos[] = {
        {"edtCfopFreteDe", "CFOP_FRETE_DE", "5352", "DESC_NATUREZA_DE", "Frete dentro"},
        {"edtCfopNotaFreteFe", "CFOP_NOTA_FRETE_FE", "5352", "DESC_NATUREZA_FE_N", "Frete dentro"},
        // An emptied nature leaves the old name on screen.
        {"edtCfopFreteFe", "CFOP_FRETE_FE", "", "DESC_NATUREZA_FE", "antes"},
        {"edtCategoriaViagem", "CODIGO_CATEGORIA_VIAGEM", "CV", "DESC_CATEGORIA_VIAGEM", "Entrega"},
        {"edtCategoriaViagem", "CODIGO_CATEGORIA_VIAGEM", "", "DESC_CATEGORIA_VIAGEM", ""},
        {"edtDespesaMonitoramento", "CODIGO_DESPESA", "20", "DESCRICAO_DESPESA", "Rastreador"},
        {"edtEmpenhoFrete", "EMPENHO_FRETE", "7", "DESC_EMPENHO_FRETE", "Fretes a pagar"},
        {"edtEmpenhoReceberFe", "EMPENHO_RECEBER_FE_FRETE", "", "DESC_EMPENHO_REC_FE_FRETE", "antes"},
        {"edtEmpresaLocal", "CODIGO_EMPRESA_LOCAL", "12", "EMPRESA_LOCAL", "Frigorífico Doze"},
        {"edtEmpresaLocal", "CODIGO_EMPRESA_LOCAL", "", "EMPRESA_LOCAL", "A Empresa Local será a mesma do título"},
        {"edtEmpresaLocalReceber", "CODIGO_EMPRESA_LOCAL_RECEBER", "", "EMPRESA_LOCAL_RECEBER",
         "A Empresa Local será a mesma do título"},
        {"edtCategoriaFreteTransferencia", "CATEGORIA_FRETE_TRANSFERENCIA", "4", "DESC_CATEGORIA_FRETE_TRANSF", "CTRC"},
        {"edtMoedaTituloFrete", "CODIGO_INDICE_TITULO_FRETE", "1", "DESC_INDICE_TITULO_FRETE", "Real"},
        {"edtObjetoCustoReceber", "OBJETO_CUSTO_RECEBER_FRETE", "6", "DESC_OBJETO_CUSTO_REC_FRETE", "Logística"},
        // The same code, each species its own description.
        {"edtEspecieCobrancaFrete", "ESPECIE_COBRANCA_FRETE", "3", "DESC_ESPECIE_COBRANCA_FRETE", "Carteira"},
        {"edtEspecieTituloFrete", "SEQUENCIAL_ESPECIE_TIT_FRETE", "3", "DESC_ESPECIE_COB_TIT_FRETE", "Duplicata"},
        {"DBEdit58", "CATEGORIA_FRETE_SAIDA", "8", "DESC_CATEGORIA_FRETE_SAIDA", "Frete"},
        {"DBEdit58", "CATEGORIA_FRETE_SAIDA", "9", "DESC_CATEGORIA_FRETE_SAIDA", ""},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.edit) + " = '" + c.codigo + "'");
            // "antes" is written first so that a description left alone can be told from one that
            // was cleared; both would otherwise read as empty.
            poe(f, c.descricao, kv::Variant("antes"));
            // An empty code in the table is stored as null, not as an empty string.
            poe(f, c.coluna, *c.codigo ? kv::Variant(c.codigo) : kv::Variant::null());
            EXPECT_TRUE(sai(f, c.edit));
            EXPECT_EQ(f.text(S(c.descricao)), S(c.esperado));
        }
        // Code 20 must also bring its sequential, 42. Reading it after the loop works because no
        // other case touches the monitoring expense.
        EXPECT_EQ(f.text(S("SEQUENCIAL_TIPO_DESPESA")), S("42"));
        EXPECT_EQ(textos(), QStringList{});
    });
}

// A code of an inactive entity holds the user in the edit, though its name is still shown. An
// unknown supplier only empties the description, and an issuer without CT-e gives a message but
// lets the user go on.
TEST_F(FreteTest, SuppliersAgentAndIssuerMustBeActiveEntities)
{
    const QString fornecedor =
        S("Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const QString titulo =
        S("Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const QString agente =
        S("Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const QString emitente =
        S("Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    // The field sai is the expected answer of the exit: true when the user may leave the edit.
    struct Caso {
        const char *edit, *coluna, *codigo, *descricao;
        bool sai;
        const char *esperado;
        QString mensagem;
    };
    // Supplier 99 is not seeded and must pass silently with an empty name. Issuer 53 is an active
    // entity, but its carrier has GERAR_CONHECIMENTO_TRANSPORTE at 0, so it is reported as not
    // found and not as inactive.
    const Caso casos[] = {
        {"edtFornecedorFrete", "FORNECEDOR_FRETE", "61", "DESC_FORNECEDOR_FRETE", true, "Viação Ativa", {}},
        {"edtFornecedorFrete", "FORNECEDOR_FRETE", "62", "DESC_FORNECEDOR_FRETE", false, "Viação Parada", fornecedor},
        {"edtFornecedorTituloFrete", "FORNECEDOR_TITULO_FRETE", "62", "DESC_FORNECEDOR_TITULO_FRETE", false,
         "Viação Parada", titulo},
        {"edtFornecedorImportFrete", "FORNECEDOR_IMPORT_FRETE", "99", "DESC_FORNECEDOR_IMPORT_FRETE", true, "", {}},
        {"edtAgenteReceberFrete",
         "CODIGO_AGENTE_RECEBER_FRETE",
         "71",
         "NOME_AGENTE_RECEBER_FRETE",
         true,
         "Agente Ativo",
         {}},
        {"edtAgenteReceberFrete", "CODIGO_AGENTE_RECEBER_FRETE", "72", "NOME_AGENTE_RECEBER_FRETE", false,
         "Agente Parado", agente},
        {"edtEmitente", "CODIGO_EMITENTE", "51", "RAZAO_EMITENTE", true, "Viação Ativa", {}},
        {"edtEmitente", "CODIGO_EMITENTE", "52", "RAZAO_EMITENTE", false, "Viação Parada", emitente},
        // Not a carrier issuing CT-e: told, and the exit goes on.
        {"edtEmitente", "CODIGO_EMITENTE", "53", "RAZAO_EMITENTE", true, "",
         S("ATENÇÃO! Emitente não localizado, por favor verifique!")},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.edit) + " = " + c.codigo);
            poe(f, c.coluna, kv::Variant(c.codigo));
            EXPECT_EQ(sai(f, c.edit), c.sai);
            EXPECT_EQ(f.text(S(c.coluna)), S(c.codigo)); // the code stays
            EXPECT_EQ(f.text(S(c.descricao)), S(c.esperado));
            // The loop does not clear the dialogs itself. Expecting exactly one message per case
            // therefore relies on the fixture's helpers dropping those of earlier cases.
            EXPECT_EQ(textos(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
        }
    });
}

// Saving with an issuer that issues no CT-e typed in the focused edit: the
// edit's exit tells the user, and the save stops without telling it again.
TEST_F(FreteTest, AnUnknownIssuerInTheFocusedEditStopsTheSaveWithOneMessage)
{
    // Set inside the callback and checked after it: the form must still be open once the save has
    // been stopped.
    bool aberto = false;
    altera([&](TF_ParametrosVendaDetalhe &f) {
        f.activateWindow();
        // An edit can only take the keyboard focus in an active window, so the test waits for that
        // before going to the edit.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        auto *e = f.engine->find<kv::DbEdit>(S("edtEmitente"));
        ASSERT_NE(e, nullptr);
        sales::parametros::levaAoControle(e);
        // The focus has to be there before the save. In Qt a click made from code does not move
        // it, so the edit is still focused when the save starts and its exit has to run as part of
        // the save.
        ASSERT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); }));
        e->selectAll();
        QTest::keyClicks(e, S("53"));
        // Cleared just before the click, so the single message expected at the end is counted from
        // the save onward.
        dialogs.clear();
        f.B_Grava->click();
        aberto = f.isVisible();
        // Drops the unsaved row, leaving no pending change when the form is closed. Visibility is
        // read before this, while the effect of the save is still untouched.
        f.row().cancel();
    });
    EXPECT_TRUE(aberto);
    EXPECT_EQ(textos(), QStringList{S("ATENÇÃO! Emitente não localizado, por favor verifique!")});
}

// These edits refuse a wrong code and also empty what an earlier code had filled in, description
// and id alike.
TEST_F(FreteTest, ExpensesMustBeOfCreditAndTheEmailTextOfLogistics)
{
    // A null id means that the edit has no separate id column to check, and a null mensagem means
    // that no message may appear.
    struct Caso {
        const char *edit, *coluna, *codigo, *descricao, *id;
        bool sai;
        const char *esperado, *idEsperado, *mensagem;
    };
    // Expense 20 exists but is of type 'D', so the unloading edit refuses it with an empty
    // description and id; 77 does not exist at all. Auto text 16 belongs to another process and 99
    // is unknown, and each has its own message. An auto text of "0" means none and passes.
    const Caso casos[] = {
        {"edtDespesaDescarga", "CODIGO_DESPESA_DESCARGA", "10", "DESCRICAO_DESPESA_DESCARGA",
         "SEQUENCIAL_TIPO_DESPESA_DESCAR", true, "Descarga", "41", nullptr},
        {"edtDespesaDescarga", "CODIGO_DESPESA_DESCARGA", "20", "DESCRICAO_DESPESA_DESCARGA",
         "SEQUENCIAL_TIPO_DESPESA_DESCAR", false, "", "",
         "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito."},
        {"edtDespesaDescarga", "CODIGO_DESPESA_DESCARGA", "", "DESCRICAO_DESPESA_DESCARGA",
         "SEQUENCIAL_TIPO_DESPESA_DESCAR", true, "", "", nullptr},
        {"edtDespesaTaxaEntrega", "CODIGO_DESPESA_TAXA_ENTREGA", "10", "DESCRICAO_DESPESA_TAXA_ENTREGA",
         "DESPESA_TAXA_ENTREGA", true, "Descarga", "41", nullptr},
        {"edtDespesaTaxaEntrega", "CODIGO_DESPESA_TAXA_ENTREGA", "77", "DESCRICAO_DESPESA_TAXA_ENTREGA",
         "DESPESA_TAXA_ENTREGA", false, "", "", "Tipo Despesa Taxa Entrega inválido ou não cadastrado."},
        {"edtAutoTextoEmail", "ID_AUTO_TEXTO_LOGISTICA", "15", "DESC_AUTO_TEXTO_EMAIL", nullptr, true, "Frete fechado",
         nullptr, nullptr},
        {"edtAutoTextoEmail", "ID_AUTO_TEXTO_LOGISTICA", "16", "DESC_AUTO_TEXTO_EMAIL", nullptr, false, "", nullptr,
         "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística."},
        {"edtAutoTextoEmail", "ID_AUTO_TEXTO_LOGISTICA", "99", "DESC_AUTO_TEXTO_EMAIL", nullptr, false, "", nullptr,
         "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado."},
        {"edtAutoTextoEmail", "ID_AUTO_TEXTO_LOGISTICA", "0", "DESC_AUTO_TEXTO_EMAIL", nullptr, true, "", nullptr,
         nullptr},
    };
    // The delivery fee is switched on first, because with the switch off its expense edit is
    // read-only.
    script(S("UPDATE KARVO_VEN.PARAMETROS SET TAXA_ENTREGA_SETOR = 1 WHERE CODIGO_EMPRESA = 13"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.edit) + " = '" + c.codigo + "'");
            poe(f, c.descricao, kv::Variant("antes"));
            // The id gets an arbitrary 5 beforehand, so an id that the exit failed to replace or
            // clear would show up as "5".
            if (c.id)
                poe(f, c.id, kv::Variant(5));
            poe(f, c.coluna, *c.codigo ? kv::Variant(c.codigo) : kv::Variant::null());
            EXPECT_EQ(sai(f, c.edit), c.sai);
            EXPECT_EQ(f.text(S(c.descricao)), S(c.esperado));
            if (c.id) {
                EXPECT_EQ(f.text(S(c.id)), S(c.idEsperado));
            }
            EXPECT_EQ(textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
        }
    });
}

// Turning the switch off by hand clears the expense as well as locking it. The same routine run on
// a row that is not being edited must lock it and leave the values alone.
TEST_F(FreteTest, DeliveryFeeOffClearsTheExpenseOnlyWhileEditing)
{
    // Only the expense id 41 is stored; its code "10" and description are looked up when the form
    // opens.
    script(S("UPDATE KARVO_VEN.PARAMETROS SET TAXA_ENTREGA_SETOR = 1, "
             "DESPESA_TAXA_ENTREGA = 41 WHERE CODIGO_EMPRESA = 13"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        auto *despesa = f.engine->find<kv::DbEdit>(S("edtDespesaTaxaEntrega"));
        auto *botao = f.engine->find<QAbstractButton>(S("btnDespesaTaxaEntrega"));
        ASSERT_TRUE(despesa && botao);
        EXPECT_FALSE(despesa->isReadOnly());
        EXPECT_TRUE(botao->isEnabled());
        // The switch goes from 1 to 0. Code, id and description must all become empty, since an id
        // left behind would still be saved without being visible.
        f.engine->find<QAbstractButton>(S("ckbCalcularTaxaEntregaSetor"))->click();
        EXPECT_EQ(f.text(S("TAXA_ENTREGA_SETOR")), S("0"));
        EXPECT_TRUE(despesa->isReadOnly());
        EXPECT_FALSE(botao->isEnabled());
        for (const char *c : {"CODIGO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA", "DESCRICAO_DESPESA_TAXA_ENTREGA"})
            EXPECT_EQ(f.text(S(c)), QString()) << c;
        // Switching on again is checked for the lock only: edit and button become usable again.
        f.engine->find<QAbstractButton>(S("ckbCalcularTaxaEntregaSetor"))->click();
        EXPECT_FALSE(despesa->isReadOnly());
        EXPECT_TRUE(botao->isEnabled());
    });
    // Browsing, the switch only locks the edit.
    script(S("UPDATE KARVO_VEN.PARAMETROS SET TAXA_ENTREGA_SETOR = 0 WHERE CODIGO_EMPRESA = 13"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // Cancelling ends the editing state, and then the routine is run by name. The edit is
        // locked while "10" and "41" stay, where the same lock during editing would have cleared
        // them.
        f.row().cancel();
        f.engine->runRoutine(S("HabilitaDespesaTaxaEntrega"));
        EXPECT_TRUE(f.engine->find<kv::DbEdit>(S("edtDespesaTaxaEntrega"))->isReadOnly());
        EXPECT_FALSE(f.engine->widget(S("btnDespesaTaxaEntrega"))->isEnabled());
        EXPECT_EQ(f.text(S("CODIGO_DESPESA_TAXA_ENTREGA")), S("10"));
        EXPECT_EQ(f.text(S("DESPESA_TAXA_ENTREGA")), S("41"));
    });
}

// Two independent rules share the test: the labels depend on the unified chart of accounts, and
// the CT-e group is enabled only while its box is checked.
TEST_F(FreteTest, CteGroupFollowsItsBoxAndTheChartOfAccountsRenamesTheCommitments)
{
    // The three texts of rotulos are in the order of Label35, Label65 and Label66 in the loop
    // below.
    struct Caso {
        const char *plano;
        const char *rotulos[3];
    };
    // plano is pasted into the SQL as it stands, so "NULL" sets a real null and not a text.
    const Caso casos[] = {
        {"NULL", {"Empenho", "Empenho Dentro do Estado", "Empenho Fora do Estado"}},
        {"1", {"Conta Contábil", "Conta Contábil Dentro do Estado", "Conta Contábil Fora do Estado"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.plano);
        script(S("UPDATE KARVO.CONFIG_KARVO SET PLANO_CONTAS_UNIFICADO = ") + S(c.plano));
        altera([&](TF_ParametrosVendaDetalhe &f) {
            f.activateTab(f.TabSheet6);
            const char *const nomes[] = {"Label35", "Label65", "Label66"};
            for (int i = 0; i < 3; ++i) {
                auto *l = f.findChild<QLabel *>(S(nomes[i]));
                ASSERT_NE(l, nullptr) << nomes[i];
                EXPECT_EQ(l->text(), S(c.rotulos[i]));
            }
            auto *cte = f.engine->find<QAbstractButton>(S("DBCheckBox57"));
            QWidget *grupo = f.engine->widget(S("GroupBox25"));
            // The box starts off in both passes. The first pass ends with it off and does not
            // save, so the second opens on the same state.
            EXPECT_FALSE(grupo->isEnabled());
            cte->click();
            EXPECT_EQ(f.text(S("UTILIZA_CTE")), S("1"));
            EXPECT_TRUE(grupo->isEnabled());
            cte->click();
            EXPECT_FALSE(grupo->isEnabled());
        });
    }
}

// The instruction is looked up when its edit is left, and a wrong code gives a message without
// holding the user. Search buttons are then checked for the pair they write, code and description.
TEST_F(FreteTest, CollectionInstructionAndSearches)
{
    struct Caso {
        const char *texto, *esperado, *mensagem;
    };
    // Instruction 91 exists but its CAMPO_MODIFICACAO is 'V', so it is treated like an unknown
    // one. For the empty text the description must remain "antes".
    const Caso casos[] = {
        {"90", "Protestar", nullptr},
        {"91", "", "Instrução de Cobrança inválida ou não cadastrada."}, // not a "D" instruction
        {"", "antes", nullptr},                                          // an empty edit is not looked up
    };
    // The answers are used in click order: 12 for the local company, then 90 for the instruction.
    answers = {kv::Variant(12), kv::Variant(90)};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.texto);
            poe(f, "DESC_INSTRUCAO_COBRANCA", kv::Variant("antes"));
            digita(f, "edtInstrucaoCobranca", c.texto);
            EXPECT_TRUE(sai(f, "edtInstrucaoCobranca")); // the exit goes on
            EXPECT_EQ(f.text(S("DESC_INSTRUCAO_COBRANCA")), S(c.esperado));
            EXPECT_EQ(textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
        }
        // A search writes the code and its description.
        f.engine->find<QAbstractButton>(S("btnEmpresaLocalReceber"))->click();
        EXPECT_EQ(f.text(S("CODIGO_EMPRESA_LOCAL_RECEBER")), S("12"));
        EXPECT_EQ(f.text(S("EMPRESA_LOCAL_RECEBER")), S("Frigorífico Doze"));
        // The description is emptied so that "Protestar" can only have come from the search.
        poe(f, "DESC_INSTRUCAO_COBRANCA", kv::Variant::null());
        f.engine->find<QAbstractButton>(S("btnInstrucaoCobranca"))->click();
        EXPECT_EQ(f.text(S("CODIGO_INSTRUCAO_COBRANCA")), S("90"));
        EXPECT_EQ(f.text(S("DESC_INSTRUCAO_COBRANCA")), S("Protestar"));
        // Exactly two searches are recorded, one per button; the lookups made on leaving the edit
        // do not count as searches.
        ASSERT_EQ(pesquisas.size(), 2);
        EXPECT_TRUE(pesquisas.at(0).startsWith(S("/*PRG#4512*/ SELECT codigo_empresa")));
        EXPECT_TRUE(pesquisas.at(1).contains(S("campo_modificacao = 'D' AND atualiza_titulo = 1")));
    });
}

// --- "Expedição" ---------------------------------------------------------------------------

class ExpedicaoTest : public AbasFixture {
protected:
    // The modal hook is shared and outlives a test, while the callbacks put in it capture local
    // variables by reference. It is emptied here, before the base tear-down, so nothing can call
    // it with those variables gone.
    void TearDown() override
    {
        sales::subdialogos::modal() = {};
        AbasFixture::TearDown();
    }

    // Tries the name with the grid's prefix first and then the bare name, so callers need not know
    // which form a row uses. A missing row is recorded as a failure and returned as null; ASSERT
    // is not possible in a function that returns a value.
    static kv::VerticalGridRow *linha(TF_ParametrosVendaDetalhe &f, const char *name)
    {
        kv::VerticalGridRow *r = f.engine->gridRow(S("cxDBVerticalGrid1") + S(name));
        if (!r)
            r = f.engine->gridRow(S(name));
        EXPECT_NE(r, nullptr) << name;
        return r;
    }

    // The user's choice in a row: a switch turned on (1) or off (0), or the item of a radio row.
    static void muda(TF_ParametrosVendaDetalhe &f, const char *column, int valor)
    {
        // From here valor is read by the kind of editor: on or off for a check box, the position
        // of the item for a radio row.
        kv::VerticalGridRow *r = linha(f, column);
        ASSERT_NE(r, nullptr);
        if (auto *c = r->editorAs<QCheckBox>()) {
            // A check box is clicked only if its state differs. Asking for the state it already
            // has therefore does nothing and runs no handler.
            if (c->isChecked() != (valor != 0))
                c->click();
            return;
        }
        const auto botoes = r->editor()->findChildren<QRadioButton *>();
        // The position is checked before at() is called with it, because at() requires a valid
        // index.
        ASSERT_LT(valor, botoes.size()) << column;
        botoes.at(valor)->click();
    }

    // Gives null both for a missing row and for a row without a button, so callers check the
    // result before clicking.
    static QToolButton *botao(TF_ParametrosVendaDetalhe &f, const char *name)
    {
        kv::VerticalGridRow *r = linha(f, name);
        return r && r->buttonEdit() ? r->buttonEdit()->button() : nullptr;
    }

    static QString texto(TF_ParametrosVendaDetalhe &f, const char *name)
    {
        kv::VerticalGridRow *r = linha(f, name);
        return r && r->buttonEdit() ? r->buttonEdit()->text() : S("<none>");
    }
};

// Most dependents are locked and cleared when their switch goes off, but two are only locked:
// LIMITE_DIAS_ENTREGA and TIPO_MOV_DEV_ARMAZEM.
TEST_F(ExpedicaoTest, DependentRowsFollowTheirSwitchAndTurnedOffForgetTheirValue)
{
    // Each dependent starts with a value, so a clearing can be seen. Only the expiry-date switch
    // starts off, which gives one row that opens locked while holding its 5 days.
    script(S(R"(
        UPDATE KARVO_VEN.PARAMETROS SET TRAVA_DATA_VALIDADE_EXPEDICAO = 0, LIMITE_DIAS_ENTREGA = 5,
               UTILIZA_REMESSA_ARMAZENAGEM = 1, DIRETORIO_ARQUIVO_ARMAZENAGEM = '/troca', TIPO_MOV_DEV_ARMAZEM = 3,
               UTILIZA_AREA_SEPARACAO = 1, ID_CAMARA_SEPARACAO = 4,
               TIPO_TAMANHO_ETIQUETA_LOTE = 1, QUANTIDADE_ITENS_ETQ_LOTE = 10,
               TIPO_TAMANHO_CARRINHO = 1, QUANTIDADE_ITENS_CARRINHO = 12,
               UTILIZA_ETIQUETA_VEICULO = 1, ID_LAYOUT_ETQ_CAMINHAO = 2
         WHERE CODIGO_EMPRESA = 13;
    )"));
    struct Caso {
        const char *chave;
        int valor;
        const char *dependente;
        bool editavel;
        const char *valorDependente;
    };
    // The cases build on each other. The second line with UTILIZA_REMESSA_ARMAZENAGEM at 0 clicks
    // nothing, as the switch is already off, and checks the other row that depends on it. The
    // label quantity goes from 10 to empty and stays empty when its switch returns to 1.
    const Caso casos[] = {
        {"TRAVA_DATA_VALIDADE_EXPEDICAO", 1, "LIMITE_DIAS_ENTREGA", true, "5"},
        {"TRAVA_DATA_VALIDADE_EXPEDICAO", 0, "LIMITE_DIAS_ENTREGA", false, "5"}, // locked, not cleared
        {"UTILIZA_REMESSA_ARMAZENAGEM", 0, "DIRETORIO_ARQUIVO_ARMAZENAGEM", false, ""},
        {"UTILIZA_REMESSA_ARMAZENAGEM", 0, "TIPO_MOV_DEV_ARMAZEM", false, "3"},
        {"UTILIZA_REMESSA_ARMAZENAGEM", 1, "TIPO_MOV_DEV_ARMAZEM", true, "3"},
        {"UTILIZA_AREA_SEPARACAO", 0, "ID_CAMARA_SEPARACAO", false, ""},
        {"TIPO_TAMANHO_ETIQUETA_LOTE", 0, "QUANTIDADE_ITENS_ETQ_LOTE", false, ""},
        {"TIPO_TAMANHO_ETIQUETA_LOTE", 1, "QUANTIDADE_ITENS_ETQ_LOTE", true, ""},
        {"TIPO_TAMANHO_CARRINHO", 0, "QUANTIDADE_ITENS_CARRINHO", false, ""},
        {"UTILIZA_ETIQUETA_VEICULO", 0, "ID_LAYOUT_ETQ_CAMINHAO", false, ""},
        {"UTILIZA_ETIQUETA_VEICULO", 1, "ID_LAYOUT_ETQ_CAMINHAO", true, ""},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // The opening sets every sub-row from the row's values.
        EXPECT_TRUE(linha(f, "LIMITE_DIAS_ENTREGA")->isReadOnly());
        for (const char *d : {"DIRETORIO_ARQUIVO_ARMAZENAGEM", "ID_CAMARA_SEPARACAO", "QUANTIDADE_ITENS_CARRINHO",
                              "ID_LAYOUT_ETQ_CAMINHAO"})
            EXPECT_FALSE(linha(f, d)->isReadOnly()) << d;
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.chave) + " = " + std::to_string(c.valor));
            muda(f, c.chave, c.valor);
            // The table says whether the row can be edited, so the flag is inverted for
            // isReadOnly.
            EXPECT_EQ(linha(f, c.dependente)->isReadOnly(), !c.editavel);
            EXPECT_EQ(f.text(S(c.dependente)), S(c.valorDependente));
        }
        EXPECT_EQ(f.text(S("QUANTIDADE_ITENS_CARRINHO")), QString());
        EXPECT_EQ(textos(), QStringList{});
    });
}

// Here a change can hide a row and reset its column, or set the automatic label printing. Showing
// a row again does not bring its old value back.
TEST_F(ExpedicaoTest, ShippingKindTraceLabelAndScaleSetTheRowsThatDependOnThem)
{
    // Everything starts on the side the steps will leave: trace label and sex check on, scale 'L',
    // automatic printing off.
    script(S(R"(
        UPDATE KARVO_VEN.PARAMETROS SET TIPO_EXPEDICAO = 'B', UTILIZA_ETIQUETA_RAST = 1,
               VALIDAR_SEXO_PRODUTO_EXPEDICAO = 1, TIPO_BALANCA_EXPEDICAO = 'L', FECHAMENTO_EXPEDICAO = 'E',
               IMPRESSAO_ETIQUETA_AUTOMATICO = 0
         WHERE CODIGO_EMPRESA = 13;
    )"));
    // Each step checks one column and the visibility of one row, which need not belong to the same
    // switch.
    struct Passo {
        const char *coluna;
        int valor;
        const char *confere, *esperado; // a column and its value after the change
        const char *linhaConferida;     // a row and whether it shows
        bool visivel;
    };
    // The steps run in sequence. Label off resets the sex check to 0 and hides it; label on shows
    // it, still 0. Shipping item 0 does the same to the trace label, and item 1 shows it again
    // with 0. Scale item 1 sets automatic printing to 1 and item 0 sets it back to 0; closing item
    // 1 then leaves it at 0.
    const Passo passos[] = {
        {"UTILIZA_ETIQUETA_RAST", 0, "VALIDAR_SEXO_PRODUTO_EXPEDICAO", "0", "VALIDAR_SEXO_PRODUTO_EXPEDICAO", false},
        {"UTILIZA_ETIQUETA_RAST", 1, "VALIDAR_SEXO_PRODUTO_EXPEDICAO", "0", "VALIDAR_SEXO_PRODUTO_EXPEDICAO", true},
        {"TIPO_EXPEDICAO", 0, "UTILIZA_ETIQUETA_RAST", "0", "UTILIZA_ETIQUETA_RAST", false}, // "Leitor"
        {"TIPO_EXPEDICAO", 1, "UTILIZA_ETIQUETA_RAST", "0", "UTILIZA_ETIQUETA_RAST", true},  // "Balança"
        {"TIPO_BALANCA_EXPEDICAO", 1, "IMPRESSAO_ETIQUETA_AUTOMATICO", "1", "UTILIZA_ETIQUETA_RAST", true},
        {"TIPO_BALANCA_EXPEDICAO", 0, "IMPRESSAO_ETIQUETA_AUTOMATICO", "0", "UTILIZA_ETIQUETA_RAST", true},
        {"FECHAMENTO_EXPEDICAO", 1, "IMPRESSAO_ETIQUETA_AUTOMATICO", "0", "UTILIZA_ETIQUETA_RAST", true},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        EXPECT_TRUE(linha(f, "UTILIZA_ETIQUETA_RAST")->isVisible());
        for (const Passo &p : passos) {
            SCOPED_TRACE(std::string(p.coluna) + " -> " + std::to_string(p.valor));
            muda(f, p.coluna, p.valor);
            EXPECT_EQ(f.text(S(p.confere)), S(p.esperado));
            EXPECT_EQ(linha(f, p.linhaConferida)->isVisible(), p.visivel);
        }
        // Closing while the scale is not "Líder" prints the label by itself.
        muda(f, "TIPO_BALANCA_EXPEDICAO", 1);
        // Choosing scale item 1 has just set the printing to 1 by itself. It is put back to 0 so
        // that the 1 expected below can only come from the closing change.
        poe(f, "IMPRESSAO_ETIQUETA_AUTOMATICO", kv::Variant(0));
        // The last step left the closing on item 1, so this click is a real change and not a
        // repeat.
        muda(f, "FECHAMENTO_EXPEDICAO", 0);
        EXPECT_EQ(f.text(S("IMPRESSAO_ETIQUETA_AUTOMATICO")), S("1"));
    });
}

// The exceptions button follows the weight-confirmation switch, and the row's text is built again
// after the dialog closes.
TEST_F(ExpedicaoTest, ExceptionsOpenOnlyWithWeightConfirmationAndTheirTextKeepsCommas)
{
    // Product 90 is inserted second with the higher sequential, yet it must be listed first: the
    // order is by numeric code, as a text order would put "100" before "90". The row of company 12
    // must not appear in the list of company 13.
    script(S(R"(
        INSERT INTO KARVO_VEN.PRODUTO (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, DESCRICAO) VALUES (100, 7, 'Carcaça, dianteiro');
        INSERT INTO KARVO_VEN.PRODUTO (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, DESCRICAO) VALUES (90, 8, 'Costela');
        INSERT INTO KARVO_VEN.PARAMETRO_EXPEDICAO_TENDAL (ID_PARAMETRO_EXPEDICAO_TENDAL, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO)
             VALUES (1, 13, 7);
        INSERT INTO KARVO_VEN.PARAMETRO_EXPEDICAO_TENDAL (ID_PARAMETRO_EXPEDICAO_TENDAL, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO)
             VALUES (2, 13, 8);
        INSERT INTO KARVO_VEN.PARAMETRO_EXPEDICAO_TENDAL (ID_PARAMETRO_EXPEDICAO_TENDAL, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO)
             VALUES (3, 12, 8);
    )"));
    int abertos = 0;
    // The hook stands in for running the dialog: it receives the dialog that would be shown, acts
    // on the database in the user's place and returns the result.
    sales::subdialogos::modal() = [&](QDialog &d) {
        ++abertos;
        EXPECT_EQ(d.objectName(), S("F_ParametrosVendaDetalheExcecoes"));
        // The user removes every product of the company.
        script(S("DELETE FROM KARVO_VEN.PARAMETRO_EXPEDICAO_TENDAL WHERE CODIGO_EMPRESA = 13"));
        return 0;
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        f.activateTab(f.TabSheetExp);
        // The entries are joined with ";", so the comma inside "Carcaça, dianteiro" stays part of
        // the name.
        EXPECT_EQ(texto(f, "VG_EXCECOES"), S("90-Costela;100-Carcaça, dianteiro"));
        QToolButton *b = botao(f, "VG_EXCECOES");
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isEnabled());
        // A stale enabled button does nothing while the confirmation is off.
        b->setEnabled(true);
        b->click();
        EXPECT_EQ(abertos, 0);
        muda(f, "CONFIRMA_PESO_EXPEDICAO_TENDAL", 1);
        EXPECT_TRUE(b->isEnabled());
        // With the confirmation on, the dialog opens for the first time; the earlier click on the
        // disabled feature left the count at 0.
        b->click();
        EXPECT_EQ(abertos, 1);
        // The hook deleted the company's products, so the row's text and vExcecoesExpedicao must
        // both be empty after the dialog returns.
        EXPECT_EQ(texto(f, "VG_EXCECOES"), QString());
        EXPECT_EQ(vExcecoesExpedicao, QString());
        muda(f, "CONFIRMA_PESO_EXPEDICAO_TENDAL", 0);
        EXPECT_FALSE(b->isEnabled());
    });
}

// The two buttons open the same kind of dialog for different lists. Opening one must first save
// the row being edited, and afterwards the row's text must show what changed in the dialog.
TEST_F(ExpedicaoTest, WorkstationButtonsFollowThePermissionAndOpenOnASavedRow)
{
    // Stations 1 to 3 of company 13 all allow boxes and only station 3 allows bone-in meat;
    // station 4 belongs to company 12 and must not be listed. The aliases are out of order by id
    // and one holds a comma, so both sorting and separator are put to the test.
    script(S(R"(
        UPDATE KARVO_VEN.PARAMETROS SET PERMISSAO_ESTACAO_EXPEDICAO = 1 WHERE CODIGO_EMPRESA = 13;
        INSERT INTO KARVO_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, NOME_ALIAS) VALUES (1, 'PC-01', 13, 'Doca 2');
        INSERT INTO KARVO_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, NOME_ALIAS) VALUES (2, 'PC-02', 13, 'Doca, 3');
        INSERT INTO KARVO_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, NOME_ALIAS) VALUES (3, 'PC-03', 13, 'Doca 1');
        INSERT INTO KARVO_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, NOME_ALIAS) VALUES (4, 'PC-04', 12, 'Outra');
        INSERT INTO KARVO_VEN.PARAMETROS_ESTACAO_EXPEDICAO (ID_PARAMETRO_ESTACAO_EXPEDICAO, ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, PERMITE_CAIXARIA, PERMITE_CARNE_COM_OSSO) VALUES (1, 1, 13, 1, 0);
        INSERT INTO KARVO_VEN.PARAMETROS_ESTACAO_EXPEDICAO (ID_PARAMETRO_ESTACAO_EXPEDICAO, ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, PERMITE_CAIXARIA, PERMITE_CARNE_COM_OSSO) VALUES (2, 2, 13, 1, 0);
        INSERT INTO KARVO_VEN.PARAMETROS_ESTACAO_EXPEDICAO (ID_PARAMETRO_ESTACAO_EXPEDICAO, ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, PERMITE_CAIXARIA, PERMITE_CARNE_COM_OSSO) VALUES (3, 3, 13, 1, 1);
        INSERT INTO KARVO_VEN.PARAMETROS_ESTACAO_EXPEDICAO (ID_PARAMETRO_ESTACAO_EXPEDICAO, ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, PERMITE_CAIXARIA, PERMITE_CARNE_COM_OSSO) VALUES (4, 4, 12, 1, 1);
    )"));
    int abertos = 0;
    QString trocaNoBanco;
    sales::subdialogos::modal() = [&](QDialog &d) {
        ++abertos;
        // A cast to a reference throws if another kind of dialog is opened, so a wrong dialog
        // cannot pass unnoticed.
        auto &e = dynamic_cast<TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao &>(d);
        // v_caixaria is 0 because the bone-in button is the one clicked in this test.
        EXPECT_EQ(e.v_caixaria, 0);
        EXPECT_EQ(e.empresa, 13);
        // Read while the dialog is open: if the row had not been saved before opening, the table
        // would not hold the new 9 yet.
        trocaNoBanco = valor(S("SELECT PERCENTUAL_LIMITE_TROCA FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13"));
        // Station 2 gains the bone-in permission here, so the text must grow from "Doca 1" to
        // "Doca 1;Doca, 3" once the dialog closes.
        script(S("UPDATE KARVO_VEN.PARAMETROS_ESTACAO_EXPEDICAO SET PERMITE_CARNE_COM_OSSO = 1 WHERE "
                 "ID_PARAMETRO_ESTACAO_EXPEDICAO = 2"));
        return 0;
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        f.activateTab(f.TabSheetExp);
        EXPECT_EQ(texto(f, "VG_ESTACOES_TRABALHO_CAIXARIA"), S("Doca 1;Doca 2;Doca, 3"));
        EXPECT_EQ(texto(f, "VG_ESTACOES_TRABALHO_CARNE_OSSO"), S("Doca 1"));
        QToolButton *caixaria = botao(f, "VG_ESTACOES_TRABALHO_CAIXARIA");
        QToolButton *osso = botao(f, "VG_ESTACOES_TRABALHO_CARNE_OSSO");
        ASSERT_TRUE(caixaria && osso);
        EXPECT_TRUE(caixaria->isEnabled());
        EXPECT_TRUE(osso->isEnabled());
        // Opening a list saves the row being edited first, and editing goes on.
        poe(f, "PERCENTUAL_LIMITE_TROCA", kv::Variant(9));
        osso->click();
        EXPECT_EQ(abertos, 1);
        EXPECT_EQ(trocaNoBanco, S("9"));
        EXPECT_TRUE(f.isEdit());
        EXPECT_EQ(texto(f, "VG_ESTACOES_TRABALHO_CARNE_OSSO"), S("Doca 1;Doca, 3"));
        // Without the permission both buttons are off, and a stale one does nothing.
        muda(f, "PERMISSAO_ESTACAO_EXPEDICAO", 0);
        EXPECT_FALSE(caixaria->isEnabled());
        EXPECT_FALSE(osso->isEnabled());
        // The button is enabled by hand to show that the click checks the permission again; the
        // count must stay at 1.
        osso->setEnabled(true);
        osso->click();
        EXPECT_EQ(abertos, 1);
        EXPECT_EQ(textos(), QStringList{});
    });
}

// A user without the right to change records may click the buttons, but each click ends in a
// message and no dialog opens.
TEST_F(ExpedicaoTest, AReadOnlyEditorOpensNoShippingList)
{
    // Both switches are on so that the buttons are enabled. What stops the dialogs is then the
    // user's NO_UPDATE flag and not a switch that is off.
    script(S(R"(
        UPDATE KARVO.USUARIO SET NO_UPDATE = 1 WHERE USUARIO = 'KARVO';
        UPDATE KARVO_VEN.PARAMETROS SET CONFIRMA_PESO_EXPEDICAO_TENDAL = 1, PERMISSAO_ESTACAO_EXPEDICAO = 1
         WHERE CODIGO_EMPRESA = 13;
    )"));
    int abertos = 0;
    // This hook only counts. If a dialog did open, it would return at once and not block the test.
    sales::subdialogos::modal() = [&](QDialog &) {
        ++abertos;
        return 0;
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const char *name : {"VG_EXCECOES", "VG_ESTACOES_TRABALHO_CAIXARIA", "VG_ESTACOES_TRABALHO_CARNE_OSSO"}) {
            QToolButton *b = botao(f, name);
            ASSERT_NE(b, nullptr) << name;
            EXPECT_TRUE(b->isEnabled()) << name;
            b->click();
        }
        EXPECT_EQ(abertos, 0);
        // Three clicks must give three equal messages, one for each button.
        EXPECT_EQ(textos(), QStringList(3, S("Usuário sem permissão para alterar registros.")));
    });
}

} // namespace
