// "Integração": the panels of the route-planning layout and of the monitoring
// provider, the credit toll expense, Safe Trace customers written at once,
// Multi CT-e cleared when switched off, the cost objects an account allows and
// the passwords masked on screen.
#include "AbasFixture.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// Drives the editor's integration settings through its own widgets and named routines, then checks
// what is shown, refused, cleared or written. Where a test needs data, it seeds the rows with a
// script before altera opens the editor, because the editor loads them on opening; edits and
// checks then run inside the lambda. Search results are queued in answers before the button that
// searches is clicked, and the SQL of each search is kept in pesquisas. Reading textos hands over
// the messages gathered so far and empties them, so a step that leaves a message behind must read
// it before the next check.
class IntegracaoTest : public AbasFixture {};

// Runs 5 layouts against 5 providers, 25 combinations in one open editor, so a panel left over
// from an earlier combination would show up as a failure in a later one.
TEST_F(IntegracaoTest, PanelsFollowTheLayoutAndTheMonitoringProvider)
{
    // "Z" is the value that matches none of the four monitoring pages; the other four have one
    // page each.
    const char *const provedores[] = {"R", "P", "T", "X", "Z"};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        auto *layout = f.engine->find<kv::DbLookupCombo>(S("cbxLayoutIntegracao"));
        ASSERT_NE(layout, nullptr);
        auto *monitoramento = f.engine->find<kv::PageControl>(S("pgMonitoramento"));
        ASSERT_NE(monitoramento, nullptr);
        for (int l = 1; l <= 5; ++l) {
            for (const char *m : provedores) {
                SCOPED_TRACE(QStringLiteral("layout %1, provedor %2").arg(l).arg(S(m)).toStdString());
                // A known state before the provider the tabs do not know.
                poe(f, "LAYOUT_INTEGRACAO", kv::Variant("P"));
                // Writing the field alone is not relied on to move the panels; the close-up
                // routine is run by hand after it. With "P" applied first, the pass for "Z" does
                // not start from the page that "X" left showing.
                f.engine->runRoutine(S("cbxLayoutIntegracaoCloseUp"));
                // choose takes a position counted from 0 while the stored layout starts at 1: for
                // l = 3 position 2 is chosen, and the field must then read "3".
                layout->choose(l - 1); // the user's choice: written, then the close-up
                ASSERT_EQ(f.text(S("LAYOUT_EXPORTACAO_DADOS")), QString::number(l));
                poe(f, "LAYOUT_INTEGRACAO", kv::Variant(m));
                f.engine->runRoutine(S("cbxLayoutIntegracaoCloseUp"));

                // These panels depend on the layout alone. Layout 4 swaps the export panel for its
                // own, 2 brings the web service, 3 brings both the toll expense and the
                // coordinates, and 1 and 5 add none of them.
                EXPECT_EQ(visivel(f, "pnlApiRavex"), l == 4);
                EXPECT_EQ(visivel(f, "pnlWebservice"), l == 2);
                EXPECT_EQ(visivel(f, "pnlDespesaPedagio"), l == 3);
                EXPECT_EQ(visivel(f, "pnlAtualizaCoordenadasCliente"), l == 3);
                EXPECT_EQ(visivel(f, "pnlExportacao"), l != 4);
                EXPECT_TRUE(visivel(f, "pnlCaminhoImportacao"));
                EXPECT_TRUE(visivel(f, "pnlRotaPedido"));
                const QString p = S(m);
                const bool conhecido = p != S("Z");
                EXPECT_EQ(monitoramento->isPageVisible(S("tsRavex1")), p == S("R"));
                // For "Z" the path-find page, put up by the "P" pass just before, must still be
                // the one showing.
                EXPECT_EQ(monitoramento->isPageVisible(S("tsPathFind")), p == S("P") || !conhecido);
                EXPECT_EQ(monitoramento->isPageVisible(S("tsTrafegus")), p == S("T"));
                EXPECT_EQ(monitoramento->isPageVisible(S("tsRavex2")), p == S("X"));
                // Ravex 1.0 offers the import folder only with the generic layout.
                QWidget *importacao = f.engine->widget(S("edtCaminhoArquivoImportacao"))->parentWidget();
                // The folder is checked for "R" alone. The other providers show it by hand, so
                // when "R" comes round again with layouts 2 to 5 the routine itself has to hide
                // it. isHidden reads the widget's own flag, which holds even while its tab is not
                // on screen.
                if (p == S("R"))
                    EXPECT_EQ(!importacao->isHidden(), l == 1);
                else
                    importacao->show();
            }
        }
    });
}

// Leaving the code edit looks the code up and fills the id and the description, or refuses the
// exit with a message.
TEST_F(IntegracaoTest, TollExpenseMustBeACreditExpense)
{
    script(S(R"(
        INSERT INTO KARVO_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA)
             VALUES (41, '10', 'Pedágio', 'C');
        INSERT INTO KARVO_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA)
             VALUES (42, '20', 'Combustível', 'D');
    )"));
    // sai is the expected answer to leaving the edit; a null mensagem means that no message may
    // appear.
    struct Caso {
        const char *codigo;
        bool sai;
        const char *descricao, *id, *mensagem;
    };
    // Code 10 is of type 'C' and resolves to id 41; 20 exists but is of type 'D'; 99 is in no row.
    // An empty code is accepted, since the expense is optional here.
    const Caso casos[] = {
        {"10", true, "Pedágio", "41", nullptr},
        {"20", false, "", "", "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito."},
        {"99", false, "", "", "Tipo Despesa inválido ou não cadastrado."},
        {"", true, "", "", nullptr},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.codigo);
            // Stale values go in first, so the empty results expected for "20", "99" and "" prove
            // that the exit clears the old id 7 and "antes", even when it refuses the code.
            poe(f, "ID_TIPO_DESPESA_PEDAGIO", kv::Variant(7));
            poe(f, "DESCRICAO_DESPESA_PEDAGIO", kv::Variant("antes"));
            poe(f, "CODIGO_DESPESA_PEDAGIO", *c.codigo ? kv::Variant(c.codigo) : kv::Variant::null());
            EXPECT_EQ(sai(f, "edtDespesaPedagio"), c.sai);
            EXPECT_EQ(f.text(S("DESCRICAO_DESPESA_PEDAGIO")), S(c.descricao));
            EXPECT_EQ(f.text(S("ID_TIPO_DESPESA_PEDAGIO")), S(c.id));
            EXPECT_EQ(textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
        }
    });
}

TEST_F(IntegracaoTest, SafeTraceCustomersAreWrittenAtOnceEvenWhenTheRowIsNotSaved)
{
    script(S(R"(
        UPDATE KARVO_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1 WHERE CODIGO_EMPRESA = 13;
        INSERT INTO KARVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ATIVO_SAFE_TRACE) VALUES (5, 'Bravo', '1', 1);
        INSERT INTO KARVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ATIVO_SAFE_TRACE) VALUES (6, 'Alfa', '2', 0);
    )"));
    // The customer the search will hand back when the include button is clicked: 6, "Alfa", whose
    // flag is still 0.
    answers = {kv::Variant(6)};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // The customer list is read once its tab is activated and the integration is on, which the
        // script saw to; it starts with "Bravo" alone.
        f.activateTab(f.tabRoteirizacao);
        auto *clientes = f.findChild<kv::Query *>(S("Q_ClientesSafeTrace"));
        ASSERT_NE(clientes, nullptr);
        ASSERT_TRUE(clientes->active());
        EXPECT_EQ(clientes->recordCount(), 1);
        f.engine->find<QToolButton>(S("btnIncluirClienteSafeTrace"))->click();
        EXPECT_EQ(clientes->recordCount(), 2);
        // The list stands on "Alfa" after the inclusion, and that is the record the delete button
        // acts on next.
        EXPECT_EQ((*clientes)[S("RAZAO_SOCIAL")].asString(), S("Alfa")); // ordered by name
        ASSERT_EQ(pesquisas.size(), 1);
        // Customers already flagged are left out of the search, so one cannot be included twice.
        EXPECT_TRUE(pesquisas.front().contains(S("ativo_safe_trace, 0) = 0")));
        // Removing the first one listed: "Alfa".
        dialogs.answer(kv::DialogResult::Yes);
        f.engine->find<QToolButton>(S("btnExcluirClienteSafeTrace"))->click();
        EXPECT_EQ(textos(), QStringList{S("Deseja excluir o Cliente selecionado?")});
        // The Yes above took the list from 2 to 1; answering No to the same question must leave it
        // at 1.
        dialogs.answer(kv::DialogResult::No);
        f.engine->find<QToolButton>(S("btnExcluirClienteSafeTrace"))->click();
        EXPECT_EQ(clientes->recordCount(), 1);
        // Switching the integration off locks the section and closes the list.
        f.engine->find<QAbstractButton>(S("ckbRealizaIntegracaoSafeTrace"))->click();
        EXPECT_FALSE(clientes->active());
        EXPECT_FALSE(f.engine->widget(S("btnIncluirClienteSafeTrace"))->isEnabled());
        EXPECT_FALSE(f.engine->widget(S("edtHostSafeTrace"))->isEnabled());
        f.B_Sair->click(); // closed without saving
        dialogs.clear();
    });
    // The list's changes go straight to the customer table: "Alfa" was flagged and unflagged
    // again, "Bravo" was never touched. The switch belongs to the parameter row, so turning it off
    // is lost with the unsaved row and it still reads 1.
    EXPECT_EQ(valor(S("SELECT ATIVO_SAFE_TRACE FROM KARVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 5")), S("1"));
    EXPECT_EQ(valor(S("SELECT ATIVO_SAFE_TRACE FROM KARVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 6")), S("0"));
    EXPECT_EQ(valor(S("SELECT INTEGRA_SAFE_TRACE FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")), S("1"));
}

TEST_F(IntegracaoTest, MultiCTeSwitchedOffWhileEditingClearsItsColumns)
{
    // All six columns start filled, so an empty field after the click can only come from the
    // clearing.
    script(S(R"(
        UPDATE KARVO_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1, CODIGO_FILIAL_INTEG_MULTI_CTE = 21,
               ID_INTEGRACAO_API_MULTI_CTE = 3, MULTICTE_CATEGORIA = 4, MULTICTE_COMP_CATEGORIA = 5,
               MULTICTE_CONTA_CONTABIL = 11, MULTICTE_OBJETO_CUSTO = 6 WHERE CODIGO_EMPRESA = 13;
    )"));
    // The six stored columns, then two description fields that must not go on showing a name whose
    // code is gone.
    const char *const colunas[] = {
        "CODIGO_FILIAL_INTEG_MULTI_CTE", "ID_INTEGRACAO_API_MULTI_CTE",  "MULTICTE_CATEGORIA",
        "MULTICTE_COMP_CATEGORIA",       "MULTICTE_CONTA_CONTABIL",      "MULTICTE_OBJETO_CUSTO",
        "DESCR_CATEGORIA_CTE",           "DESC_INTEGRACAO_API_MULTI_CTE"};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // Checked before the click, so that the disabled state found later is known to be its
        // effect.
        EXPECT_TRUE(f.engine->widget(S("dbeCategoriaCTe"))->isEnabled());
        EXPECT_TRUE(f.engine->widget(S("sbObjetoCustoMultiCteDistribuicaoFinanceira"))->isEnabled());
        f.engine->find<QAbstractButton>(S("ckbAtivarIntegracaoMultiCTe"))->click();
        EXPECT_EQ(f.text(S("ATIVAR_INTEGRACAO_MULTI_CTE")), S("0"));
        for (const char *c : colunas)
            EXPECT_EQ(f.text(S(c)), QString()) << c;
        for (const char *w :
             {"edtAPIIntegracaoMultiCTe", "btnAPIIntegracaoMultiCTe", "edtCodigoFilialMultiCTe", "dbeCategoriaCTe",
              "btnCategoriaCTeComplementar", "sbObjetoCustoMultiCteDistribuicaoFinanceira"})
            EXPECT_FALSE(f.engine->widget(S(w))->isEnabled()) << w;
    });
}

TEST_F(IntegracaoTest, CostObjectMustBeLinkedToAnAccountThatRequiresOne)
{
    // Account 31 is a child of account 3, requires a cost object and is linked to object 7 alone;
    // object 8 exists but has no link. The parent is set by a separate update because account 101
    // is inserted after 100.
    script(S(R"(
        INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO)
             VALUES (100, 12, '31', 'Fretes', 1);
        INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO)
             VALUES (101, 12, '3', 'Despesas');
        UPDATE KARVO_FIS.CONTA_CONTABIL SET CODIGO_CONTA_PAI = 101 WHERE CODIGO_CONTA_CONTABIL = 100;
        INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (7, 'Logística');
        INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (8, 'Vendas');
        INSERT INTO KARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (100, 7);
        UPDATE KARVO_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1 WHERE CODIGO_EMPRESA = 13;
    )"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // The accounts seeded above belong to company 12 while the edited row is company 13's; the
        // flag is set before any account is typed.
        f.plano_contas_unificado = 1;
        // Types as a user would. Selecting all first makes the text replace what the edit holds
        // instead of joining it, and updateRecord moves it into the field before the exit check
        // reads it. Returns whether the exit was accepted.
        auto digita = [&](const char *edit, const char *text) {
            auto *e = f.engine->find<kv::DbEdit>(S(edit));
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, S(text));
            EXPECT_TRUE(e->updateRecord());
            return sai(f, edit);
        };
        // A parent account is not a leaf: refused.
        EXPECT_FALSE(digita("dbeContaContabilMultiCteDistribuicaoFinanceira", "3"));
        EXPECT_EQ(textos(), QStringList{S("Conta Contábil não encontrada, por favor, verifique")});
        // Asserted rather than expected, since the cost object checks below all depend on account
        // 31 being in place.
        ASSERT_TRUE(digita("dbeContaContabilMultiCteDistribuicaoFinanceira", "31"));
        EXPECT_EQ(f.text(S("DESCR_CONTA_CONTABIL_MC")), S("Fretes"));
        // The account requires a cost object and lists one: only that one passes.
        EXPECT_FALSE(digita("dbeObjetoCustoMultiCteDistribuicaoFinanceira", "8"));
        EXPECT_EQ(textos(), QStringList{S("O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" "
                                          "informada.")});
        // The refused object is also taken out of the field, so it cannot be saved later.
        EXPECT_EQ(f.text(S("MULTICTE_OBJETO_CUSTO")), QString());
        EXPECT_TRUE(digita("dbeObjetoCustoMultiCteDistribuicaoFinanceira", "7"));
        EXPECT_EQ(f.text(S("DESCR_OBJETO_CUSTO_MC")), S("Logística"));
        // The search lists the account's objects, and a typed object afterwards is checked again.
        answers = {kv::Variant(7)};
        f.engine->find<QAbstractButton>(S("sbObjetoCustoMultiCteDistribuicaoFinanceira"))->click();
        ASSERT_EQ(pesquisas.size(), 1);
        // The search filters by the account's internal code 100, not by the number 31 that was
        // typed.
        EXPECT_TRUE(pesquisas.front().contains(S("CONTA_CONTABIL_OBJETO_CUSTO L WHERE L.CODIGO_CONTA_CONTABIL = 100")));
        EXPECT_TRUE(f.vValidaObjetoCustoDaContaContabil);
        EXPECT_FALSE(digita("dbeObjetoCustoMultiCteDistribuicaoFinanceira", "8"));
        // Discards the refusal of object 8, which would otherwise turn up in the next message
        // check.
        textos();
        // Without an account the search asks for one.
        poe(f, "MULTICTE_CONTA_CONTABIL", kv::Variant::null());
        f.engine->find<QAbstractButton>(S("sbObjetoCustoMultiCteDistribuicaoFinanceira"))->click();
        EXPECT_EQ(textos(), QStringList{S("Informe o campo \"Conta Contábil\".")});
        // Still 1: without an account the click stops at the message and no second search is
        // opened.
        EXPECT_EQ(pesquisas.size(), 1);
    });
}

TEST_F(IntegracaoTest, PasswordsAreMaskedAndTheRavexApiHasItsOwnName)
{
    script(S(R"(
        INSERT INTO KARVO_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME) VALUES (1, 'Trafegus');
        INSERT INTO KARVO_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME) VALUES (2, 'Ravex');
        UPDATE KARVO_VEN.PARAMETROS SET ID_API_CARGA_TRAFEGUS = 1, ID_API_RAVEX = 2, SENHA_WS_VISILOG = 'segredo'
         WHERE CODIGO_EMPRESA = 13;
    )"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // Masking changes what is drawn, not the text the edit holds, so the stored password is
        // unaffected.
        for (const char *senha : {"edtSenhaWebService", "edtWebServiceSenha", "edtSenhaSafeTrace"})
            EXPECT_EQ(f.engine->find<QLineEdit>(S(senha))->echoMode(), QLineEdit::Password) << senha;
        // Both names are already resolved from ids 1 and 2 when the editor opens, before any edit
        // is left.
        EXPECT_EQ(f.text(S("DSC_API_CARGA_TRAFEGUS")), S("Trafegus"));
        EXPECT_EQ(f.text(S("DSC_API_RAVEX")), S("Ravex"));
        poe(f, "ID_API_RAVEX", kv::Variant(1));
        EXPECT_TRUE(sai(f, "dbApiIntegracaoRavex2"));
        EXPECT_EQ(f.text(S("DSC_API_RAVEX")), S("Trafegus"));
        poe(f, "ID_API_RAVEX", kv::Variant(9));
        // A second edit works on the same id and refreshes the same name. Id 9 matches no API: the
        // exit is still accepted, but the old name is emptied.
        EXPECT_TRUE(sai(f, "dbIdApiRav2"));
        EXPECT_EQ(f.text(S("DSC_API_RAVEX")), QString());
        // The Trafegus name stays its own.
        EXPECT_EQ(f.text(S("DSC_API_CARGA_TRAFEGUS")), S("Trafegus"));
    });
}

} // namespace

TEST_F(IntegracaoTest, SaveNeedsTheMultiCteAccountAndTheCostObjectItsAccountRequires)
{
    // Account 31 requires a cost object and 32 does not. The two categories are filled in, so the
    // account and the cost object are what the cases vary.
    script(S(R"(
        INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO)
             VALUES (100, 12, '31', 'Fretes', 1);
        INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO)
             VALUES (102, 12, '32', 'Seguros', 0);
        INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (7, 'Logística');
        UPDATE KARVO_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1, MULTICTE_CATEGORIA = 4,
               MULTICTE_COMP_CATEGORIA = 5 WHERE CODIGO_EMPRESA = 13;
    )"));
    struct Caso {
        const char *conta, *objeto, *mensagem;
    };
    // With 31 the object may not be empty, while 32 passes without one. The pair 31 and 7 passes
    // although no link between them is seeded, so here the object's presence is enough.
    const Caso casos[] = {
        {"", "",
         "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar o campo \"Conta "
         "Contábil\"."},
        {"31", "",
         "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Integração "
         "-> Multi CTe\"."},
        {"31", "7", nullptr},
        {"32", "", nullptr},
        // An account the filter does not find passes.
        {"99", "", nullptr},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            // The std::string comes first so that + joins text; two plain char pointers could not
            // be added.
            SCOPED_TRACE(std::string(c.conta) + "/" + c.objeto);
            poe(f, "MULTICTE_CONTA_CONTABIL", *c.conta ? kv::Variant(c.conta) : kv::Variant::null());
            poe(f, "MULTICTE_OBJETO_CUSTO", *c.objeto ? kv::Variant(c.objeto) : kv::Variant::null());
            bool recusou = false;
            try {
                // The routine refuses by showing its message and throwing kv::Abort, which is what
                // stops a save. The catch turns that into a flag to compare; an exception of
                // another type would still fail the test.
                f.engine->runRoutine(S("VerificaContasFundeinfraMultiCTe"));
            } catch (const kv::Abort &) {
                recusou = true;
            }
            EXPECT_EQ(recusou, c.mensagem != nullptr);
            EXPECT_EQ(textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
        }
        // The save runs the check: refused, the row stays in the editor unsaved.
        poe(f, "MULTICTE_CONTA_CONTABIL", kv::Variant::null());
        // The same check reached through the save button: with no account the first case's message
        // appears and the row stays in editing, so the user can correct it.
        f.B_Grava->click();
        EXPECT_EQ(textos(), QStringList{S(casos[0].mensagem)});
        EXPECT_TRUE(f.row().isEditing());
        EXPECT_EQ(valor(S("SELECT NVL(TO_CHAR(MULTICTE_CONTA_CONTABIL), '-') FROM KARVO_VEN.PARAMETROS WHERE "
                          "CODIGO_EMPRESA = 13")),
                  S("-"));
        // Drops the edits that the refused save left pending in the row.
        f.row().cancel();
    });
}
