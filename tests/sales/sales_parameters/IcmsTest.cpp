// "ICMS": the guide's supplier, the commitment's account deciding the cost
// object, the anticipated ICMS-ST account of the row's company, the searches
// restricted to the account's objects and the receivable-title switches.
#include "AbasFixture.h"

#include "sales/sales_parameters/SubDialogosParametrosVenda.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>

namespace {

// Drives the sales-parameters form the way a user would: each test seeds rows by SQL, opens
// company 13's row through altera, types in an edit, leaves it with sai or clicks a button, then
// reads the fields, enabled states and messages. The path under test is commitment or account
// number to account, then to the cost objects linked to that account, which decide whether the
// object is set, cleared or left to choose. SetUp supplies the accounts, objects and commitments
// shared by the tests, and individual tests add or change rows before opening the form. The
// searches are answered from the queue in answers and their SQL is kept in pesquisas, so both the
// choice made and the filter used can be checked.
class IcmsTest : public AbasFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the script starts with an UPDATE, which changes only rows
        // that already exist. The accounts then cover one case each: 201 has one object (71), 203
        // has two (71 and 72), 202 has no cost centre, 204 is inactive, 205 is hidden from finance
        // and 207 belongs to branch 14. Object 74 is active but linked to no account, so it is a
        // value no account here allows. Changing any of these links changes the results expected
        // in several tests.
        AbasFixture::SetUp();
        // Company 14 is a branch of 13. Account number 2101 exists in company 12 too (inactive, listed first).
        script(S(R"(
            UPDATE KARVO.CONFIG_KARVO SET PLANO_CONTAS_UNIFICADO = 1, UTILIZA_ICMS_ST_ANTECIPADO = 1;
            INSERT INTO KARVO_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (14, 13);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO, ATIVA, VISIVEL_FINANCEIRO)
                 VALUES (200, 12, '2101', 'Outra empresa', 0, 0, 1);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO, ATIVA, VISIVEL_FINANCEIRO)
                 VALUES (201, 13, '2101', 'ICMS a recolher', 1, 1, 1);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO, ATIVA, VISIVEL_FINANCEIRO)
                 VALUES (202, 13, '2102', 'ICMS sem centro', 0, 1, 1);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO, ATIVA, VISIVEL_FINANCEIRO)
                 VALUES (203, 13, '2103', 'ICMS rateado', 1, 1, 1);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO, ATIVA, VISIVEL_FINANCEIRO)
                 VALUES (204, 13, '2104', 'Inativa', 0, 0, 1);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO, ATIVA, VISIVEL_FINANCEIRO)
                 VALUES (205, 13, '2105', 'Fora do financeiro', 0, 1, 0);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO, ATIVA, VISIVEL_FINANCEIRO)
                 VALUES (206, 12, '2106', 'Só da empresa 12', 0, 1, 1);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO, ATIVA, VISIVEL_FINANCEIRO)
                 VALUES (207, 14, '2107', 'Da filial', 1, 1, 1);
            INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (71, 'Abate', 1);
            INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (72, 'Desossa', 1);
            INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (74, 'Expedição', 1);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (201, 71);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (203, 71);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (203, 72);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (207, 72);
            INSERT INTO KARVO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, ID_CONTA_CONTABIL) VALUES (301, 'ICMS', 1, 1, 201);
            INSERT INTO KARVO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, ID_CONTA_CONTABIL) VALUES (302, 'ICMS sem centro', 1, 1, 202);
            INSERT INTO KARVO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, ID_CONTA_CONTABIL) VALUES (303, 'ICMS rateado', 1, 1, 203);
            INSERT INTO KARVO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO) VALUES (304, 'Sem conta', 1, 1);
        )"));
    }
};

TEST_F(IcmsTest, CommitmentsAccountSetsLocksOrFreesTheCostObject)
{
    // One commitment typed and the state expected once the focus has left its edit.
    struct Caso {
        const char *empenho;
        const char *objeto; // OBJETO_CUSTO_ICMS after the exit
        const char *nomeObjeto;
        bool livre; // edit and search button enabled
    };
    // The number of objects linked to the account decides the outcome: 301 leads to account 201
    // with one object, so 72 is replaced by 71 and its name follows; 303 leads to account 203 with
    // two, so the seeded 72 and even the seeded name "x" remain.
    const Caso casos[] = {
        {"301", "71", "Abate", false}, // cost centres and exactly one object: set and locked
        {"303", "72", "x", true},      // several objects: the object typed stays, free to change
        {"302", "", "", false},        // no cost centre: cleared and locked
        {"304", "", "", false},        // a commitment without an account reads as no cost centre
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // The remaining expectations hold only under the unified chart of accounts, so the test
        // first checks that the form loaded the 1 written by SetUp. A failed ASSERT leaves the
        // lambda only, not the whole test.
        ASSERT_EQ(f.plano_contas_unificado, 1);
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.empenho);
            // Both fields are reset for each case, so that a result cannot be inherited from the
            // one before. Without this, 304 would find the object already emptied by 302 and pass
            // even if nothing cleared it.
            poe(f, "OBJETO_CUSTO_ICMS", kv::Variant(72));
            poe(f, "DESCRICAO_OBJETO_ICMS", kv::Variant(S("x")));
            digita(f, "DBEdit14", c.empenho);
            // Leaving the edit is what applies the commitment, so the fields are read only after
            // sai. A true result means the focus was allowed to go.
            EXPECT_TRUE(sai(f, "DBEdit14"));
            EXPECT_EQ(f.text(S("OBJETO_CUSTO_ICMS")), S(c.objeto));
            EXPECT_EQ(f.text(S("DESCRICAO_OBJETO_ICMS")), S(c.nomeObjeto));
            EXPECT_EQ(habilitado(f, "DBEdit15"), c.livre);
            EXPECT_EQ(habilitado(f, "SpeedButton6"), c.livre);
            // The commitment's own description is filled in for all four, including 304, which has
            // no account.
            EXPECT_FALSE(f.text(S("DESCRICAO_EMPENHO_ICMS")).isEmpty());
        }
        // A locked object cannot be searched: F3 in its edit does nothing.
        digita(f, "DBEdit14", "301");
        ASSERT_TRUE(sai(f, "DBEdit14"));
        // An empty pesquisas proves that the key opened no search, since each search would have
        // left its SQL there.
        QTest::keyClick(f.engine->widget(S("DBEdit15")), Qt::Key_F3);
        EXPECT_TRUE(pesquisas.isEmpty());
        EXPECT_TRUE(mensagens().isEmpty());
        f.row().cancel();
    });
}

TEST_F(IcmsTest, CostObjectSearchesListTheAccountsOwnObjectsWhenItAllowsSeveral)
{
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // A commitment whose account allows several objects: the search lists those.
        digita(f, "DBEdit14", "303");
        // The exit has to come before the search, because it ties the row to commitment 303 and
        // frees the button that the next step clicks.
        ASSERT_TRUE(sai(f, "DBEdit14"));
        answers = {kv::Variant(72)};
        clica(f, "SpeedButton6");
        // ASSERT rather than EXPECT, because pesquisas[0] below would be out of range if no search
        // had run.
        ASSERT_EQ(pesquisas.size(), 1);
        // The filter names both the account and the commitment. QString::contains is case
        // sensitive, so the fragment must match the spelling and spacing of the query exactly.
        EXPECT_TRUE(pesquisas[0].contains(S("co.codigo_conta_contabil = 203 AND E.Codigo_Empenho = 303")));
        EXPECT_EQ(f.text(S("OBJETO_CUSTO_ICMS")), S("72"));
        EXPECT_EQ(f.text(S("DESCRICAO_OBJETO_ICMS")), S("Desossa"));

        // The ICMS-ST account from its search (the row's company and the companies it heads), then its object.
        answers = {kv::Variant(S("2103")), kv::Variant(72)};
        // The two queued answers are used in click order: the account search takes "2103" and the
        // object search takes 72. The first answer is an account number, not a key, so the form
        // still has to resolve it to 203, which is checked below.
        clica(f, "b_empenho_ant");
        clica(f, "b_objeto_custo");
        // Three, because the SQL of the earlier commitment search is still the first entry.
        ASSERT_EQ(pesquisas.size(), 3);
        EXPECT_TRUE(pesquisas[1].contains(S("cc.codigo_empresa = 13 OR")));
        // This condition brings in the branches: the row linking company 14 to 13 matches it, so
        // an account such as 2107 can be listed for company 13.
        EXPECT_TRUE(pesquisas[1].contains(S("e.codigo_empresa_filial = 13")));
        EXPECT_TRUE(pesquisas[2].contains(S("co.codigo_conta_contabil = 203")));
        EXPECT_EQ(f.text(S("CONTA")), S("2103"));
        EXPECT_EQ(f.text(S("NOME_CONTA_ICMS_ANT")), S("ICMS rateado"));
        EXPECT_EQ(f.text(S("CONTA_CONTABIL_ICMSST_ANT")), S("203"));
        EXPECT_EQ(f.text(S("OBJETO_CUSTO_ICMSST_ANT")), S("72"));
        EXPECT_EQ(f.text(S("NOME_OBJETO_CST_ANT")), S("Desossa"));

        // Without the unified chart of accounts the searches list every active object.
        f.plano_contas_unificado = 0;
        // Emptied so that the count and the loop below see only the searches made with the switch
        // off. The null answers pick nothing, as only the SQL matters here.
        pesquisas.clear();
        answers = {kv::Variant::null(), kv::Variant::null()};
        clica(f, "SpeedButton6");
        clica(f, "b_objeto_custo");
        ASSERT_EQ(pesquisas.size(), 2);
        for (const QString &sql : pesquisas)
            EXPECT_FALSE(sql.contains(S("conta_contabil_objeto_custo"))) << sql.toStdString();
        EXPECT_TRUE(mensagens().isEmpty());
        f.row().cancel();
    });
}

TEST_F(IcmsTest, AnticipatedAccountIsTheRowsCompanysActiveFinancialAccount)
{
    // One account number typed, with the message expected and the fields as they stand afterwards.
    // The null members belong to rejected accounts and are not read for them.
    struct Caso {
        const char *conta;
        const char *mensagem; // nullptr: the focus may leave
        const char *nome;     // NOME_CONTA_ICMS_ANT (accepted accounts)
        const char *id;       // CONTA_CONTABIL_ICMSST_ANT
        const char *objeto;   // OBJETO_CUSTO_ICMSST_ANT (accepted accounts)
        bool livre;           // its edit enabled
    };
    // A rejected account still leaves its key when company 13 can see it: 2104 gives 204 and 2105
    // gives 205. A number that cannot be found gives 0, and 2106 counts as not found because it
    // belongs to company 12, so it shares both the 0 and the message with 9999. An empty number
    // also gives 0 but is accepted without a message.
    const Caso casos[] = {
        {"2101", nullptr, "ICMS a recolher", "201", "71", false}, // not company 12's inactive one
        {"2103", nullptr, "ICMS rateado", "203", "72", true},
        {"2107", nullptr, "Da filial", "207", "72", false}, // a branch's account (one object)
        {"2102", nullptr, "ICMS sem centro", "202", "", false},
        {"2104", "Conta Desativada!!", nullptr, "204", nullptr, false},
        {"2105", "Conta não permitida para Financeiro!!", nullptr, "205", nullptr, false},
        {"2106", "Conta Desativada!!", nullptr, "0", nullptr, false}, // another company's
        {"9999", "Conta Desativada!!", nullptr, "0", nullptr, false},
        {"", nullptr, "", "0", "", false}, // emptied: name, object and its name cleared
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.conta);
            // Seeding 72 makes the outcomes distinct: 2101 must change it to 71, 2103 must keep it
            // because 72 is among its objects, and 2102 must clear it.
            poe(f, "OBJETO_CUSTO_ICMSST_ANT", kv::Variant(72));
            poe(f, "NOME_OBJETO_CST_ANT", kv::Variant(S("Desossa")));
            digita(f, "DBEdit85", c.conta);
            EXPECT_EQ(sai(f, "DBEdit85"), c.mensagem == nullptr);
            // The whole list is compared, so an extra message fails as well as a missing one.
            // Messages must not carry over between cases: 2105 comes straight after 2104 and still
            // expects a single entry.
            EXPECT_EQ(textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
            // Checked before the continue because the key is defined for rejected accounts too.
            EXPECT_EQ(f.text(S("CONTA_CONTABIL_ICMSST_ANT")), S(c.id));
            if (c.mensagem)
                continue;
            EXPECT_EQ(f.text(S("NOME_CONTA_ICMS_ANT")), S(c.nome));
            EXPECT_EQ(f.text(S("OBJETO_CUSTO_ICMSST_ANT")), S(c.objeto));
            // The expected name is derived from the expected object: none gives an empty name, 71
            // gives "Abate", and otherwise it is 72, "Desossa". A case with another object needs a
            // new branch here.
            EXPECT_EQ(f.text(S("NOME_OBJETO_CST_ANT")), S(!*c.objeto                     ? ""
                                                          : qstrcmp(c.objeto, "71") == 0 ? "Abate"
                                                                                         : "Desossa"));
            // For the emptied account the enabled state is not checked, so its livre value has no
            // effect.
            if (*c.conta) {
                EXPECT_EQ(habilitado(f, "DBEdit86"), c.livre);
            }
        }
        f.row().cancel();
    });
}

TEST_F(IcmsTest, GuideSupplierMustBeActiveWithAnActiveEntity)
{
    // Each supplier after 51 breaks one condition: 52 has an inactive entity, 53 has none, and 54
    // is itself inactive although its entity 401 is active. Code 99 is left out so that it can
    // serve as the unknown supplier.
    script(S(R"(
        INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (401, 401, 'Ativa', 1);
        INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (402, 402, 'Inativa', 0);
        INSERT INTO KARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO) VALUES (51, 'Fornecedor Ativo', 401, 'A');
        INSERT INTO KARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO) VALUES (52, 'Entidade Inativa', 402, 'A');
        INSERT INTO KARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO) VALUES (53, 'Sem Entidade', NULL, 'A');
        INSERT INTO KARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO) VALUES (54, 'Fornecedor Inativo', 401, 'I');
    )"));
    // Compared as a whole, so the space at the end is part of the expected text.
    const char *inativo =
        "Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
    struct Caso {
        const char *codigo;
        bool sai;
        const char *mensagem;
        const char *codigoDepois, *nome;
    };
    // The two kinds of refusal behave differently. With an inactive or absent entity (52, 53) the
    // focus is held and the code and name stay in place; with an inactive or unknown supplier (54,
    // 99) the message appears, both fields are emptied and the focus may leave.
    const Caso casos[] = {
        {"51", true, nullptr, "51", "Fornecedor Ativo"},
        {"52", false, inativo, "52", "Entidade Inativa"},
        {"53", false, inativo, "53", "Sem Entidade"},
        {"54", true, "Fornecedor inexistente ou inativo!", "", ""},
        {"99", true, "Fornecedor inexistente ou inativo!", "", ""},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.codigo);
            digita(f, "DBEdit12", c.codigo);
            EXPECT_EQ(sai(f, "DBEdit12"), c.sai);
            EXPECT_EQ(textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
            EXPECT_EQ(f.text(S("FORNECEDOR_ICMS")), S(c.codigoDepois));
            EXPECT_EQ(f.text(S("RAZAO_SOCIAL_FORNECEDOR_ICMS")), S(c.nome));
        }
        f.row().cancel();
    });
}

TEST_F(IcmsTest, ReceivableTitleSwitchesClearWhatTheyTurnOff)
{
    // Everything starts switched on with day 10 filled in, so each later click has something to
    // turn off and to clear.
    script(S("UPDATE KARVO_VEN.PARAMETROS SET INCLUI_ICMS_ANTECIPADO_RECEBER = 1, GERAR_TITULO_RECEBER_SEPARADO = 1, "
             "DIA_VENCIMENTO_TITULO = 10 WHERE CODIGO_EMPRESA = 13;"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        EXPECT_TRUE(habilitado(f, "DBCheckBox68"));
        EXPECT_TRUE(visivel(f, "DBEdit98"));
        EXPECT_TRUE(visivel(f, "Label106"));
        // Not a separate title: no days.
        clica(f, "DBCheckBox68");
        // The click unticked the box, and the day 10 loaded from the row must go with it, not
        // merely be hidden along with its edit and label.
        EXPECT_EQ(f.text(S("GERAR_TITULO_RECEBER_SEPARADO")), S("0"));
        EXPECT_EQ(f.text(S("DIA_VENCIMENTO_TITULO")), QString());
        EXPECT_FALSE(visivel(f, "DBEdit98"));
        EXPECT_FALSE(visivel(f, "Label106"));
        // Ticked again and given a new day, so that the next step starts with both dependent
        // values present and shows that one click clears the two of them.
        clica(f, "DBCheckBox68");
        EXPECT_TRUE(visivel(f, "DBEdit98"));
        digita(f, "DBEdit98", "15");
        // The anticipated value not included: no separate title either.
        clica(f, "DBcheckIncluiICMSAntecipado");
        EXPECT_EQ(f.text(S("INCLUI_ICMS_ANTECIPADO_RECEBER")), S("0"));
        EXPECT_EQ(f.text(S("GERAR_TITULO_RECEBER_SEPARADO")), S("0"));
        EXPECT_EQ(f.text(S("DIA_VENCIMENTO_TITULO")), QString());
        // The dependency has two levels: the outer switch disables the separate-title box, and
        // that box, now 0, hides the day.
        EXPECT_FALSE(habilitado(f, "DBCheckBox68"));
        EXPECT_FALSE(visivel(f, "DBEdit98"));
        // Turning the outer switch back on only has to make the inner box available again; no
        // restored value is expected.
        clica(f, "DBcheckIncluiICMSAntecipado");
        EXPECT_TRUE(habilitado(f, "DBCheckBox68"));
        EXPECT_TRUE(mensagens().isEmpty());
        f.row().cancel();
    });
}

TEST_F(IcmsTest, ShowingTheEditorChecksTheAccountsAndTheAnticipatedGroup)
{
    // The settings are kept as text because they are pasted into the SQL, which lets a case use
    // NULL as well as a number.
    struct Caso {
        const char *plano, *antecipado;
        bool grupo;
        const char *legenda;
        const char *objeto; // OBJETO_CUSTO_ICMS once shown (commitment 301 allows only object 71)
    };
    // Only 1 turns a setting on: NULL gives the same result as 0, and 2 hides the anticipated
    // group. With the unified chart on, the stored object 74 is replaced by 71 as soon as the form
    // is shown, because 301 leads to account 201; with it off, 74 is kept.
    const Caso casos[] = {
        {"1", "1", true, "Conta Contábil", "71"},
        {"0", "0", false, "Empenho", "74"},
        {"NULL", "NULL", false, "Empenho", "74"},
        {"1", "2", false, "Conta Contábil", "71"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.plano) + "/" + c.antecipado);
        // Runs before altera in each round because the form has to open on the new settings. It
        // also writes 74 back, so every case starts from the same stored object.
        script(
            S("UPDATE KARVO.CONFIG_KARVO SET PLANO_CONTAS_UNIFICADO = %1, UTILIZA_ICMS_ST_ANTECIPADO = %2;"
              "UPDATE KARVO_VEN.PARAMETROS SET EMPENHO_ICMS = 301, OBJETO_CUSTO_ICMS = 74 WHERE CODIGO_EMPRESA = 13;")
                .arg(S(c.plano), S(c.antecipado)));
        altera([&](TF_ParametrosVendaDetalhe &f) {
            EXPECT_EQ(visivel(f, "GroupBox20"), c.grupo);
            auto *legenda = qobject_cast<QLabel *>(f.engine->widget(S("Label18")));
            // The cast gives null if the widget is absent or is not a QLabel, so this guards the
            // dereference that follows.
            ASSERT_NE(legenda, nullptr);
            EXPECT_EQ(legenda->text(), S(c.legenda));
            EXPECT_EQ(f.text(S("OBJETO_CUSTO_ICMS")), S(c.objeto));
            f.row().cancel();
        });
    }
}

TEST_F(IcmsTest, SuppliersByStateOpenFromTheTab)
{
    QString aberto;
    // The hook takes the place of showing the dialog: it notes which one was about to open and
    // returns 0, so the test does not wait for a user.
    sales::subdialogos::modal() = [&](QDialog &d) {
        aberto = d.objectName();
        return 0;
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        auto *b = f.engine->find<QAbstractButton>(S("b_configurarUF"));
        ASSERT_NE(b, nullptr);
        // The ampersand marks the shortcut letter and is part of what text() returns.
        EXPECT_EQ(b->text(), S("&Configurar por UF..."));
        EXPECT_EQ(b->toolTip(), S("Abre tela de Configuração de fornecedor por UF"));
        b->click();
    });
    // The hook is reached through a shared accessor and captures the local aberto by reference, so
    // it must be reset before this test returns; otherwise a later dialog would write to a
    // variable that no longer exists.
    sales::subdialogos::modal() = {};
    EXPECT_EQ(aberto, S("F_ParametrosVendaDetalheFornecedorUF"));
}

} // namespace
