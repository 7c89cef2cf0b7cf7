// "Parâmetros Gerais": the code lookups on exit, the pesquisas (the form's
// second warehouse button too), the day-limit switch and the company's lists.
#include "AbasFixture.h"

#include <QAbstractButton>
#include <QToolButton>

namespace {

class AbaGeralTest : public AbasFixture {
protected:
    void SetUp() override
    {
        AbasFixture::SetUp();
        script(S(R"(
            INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (1, 'Um', 1);
            INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (2, 'Dois', 0);
            INSERT INTO KARVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)
                 VALUES (1, 'Transportes Um', 1);
            INSERT INTO KARVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)
                 VALUES (2, 'Transportes Dois', 2);
            INSERT INTO KARVO_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (7, 13, 'Central');
            INSERT INTO KARVO_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (8, 12, 'Outra');
            INSERT INTO KARVO_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, CODIGO_EMPRESA, NUMERO_TABELA, DESCRICAO)
                 VALUES (40, 12, 5, 'Cinco da Doze');
            INSERT INTO KARVO_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, CODIGO_EMPRESA, NUMERO_TABELA, DESCRICAO)
                 VALUES (50, 13, 5, 'Cinco da Treze');
            INSERT INTO KARVO_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (3, 'Transf', 1);
            INSERT INTO KARVO_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO) VALUES (4, 'Entrada');
        )"));
    }
};

TEST_F(AbaGeralTest, CodeLookupsOnExit)
{
    const QString inativa = S("Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. "
                              "Verificar o Cadastro de Entidades! ");
    const QString inativaTransf =
        S("Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se inativada no Sistema. "
          "Verificar o Cadastro de Entidades! ");
    const QString almox = S("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ");
    struct Case {
        const char *edit, *typed;
        const char *column, *code;       // the code column after the exit
        const char *description, *shown; // a description column after it
        bool aborts;
        QString message;
    };
    const Case cases[] = {
        {"DBEdit5", "1", "SEQUENCIAL_TRANSPORTADORA", "1", "RAZAO_SOCIAL_TRANSPORTADORA", "Transportes Um", false, {}},
        {"DBEdit5", "2", "SEQUENCIAL_TRANSPORTADORA", "2", "RAZAO_SOCIAL_TRANSPORTADORA", "Transportes Dois", true,
         inativa},
        {"DBEdit5", "99", "SEQUENCIAL_TRANSPORTADORA", "99", "RAZAO_SOCIAL_TRANSPORTADORA", "", false, {}},
        {"DBEdit16", "2", "TRANSPORTADORA_TRANSFERENCIA", "2", "DESC_TRANSPORTADORA_TRANSF", "Transportes Dois", true,
         inativaTransf},
        {"DBEdit9", "7", "ALMOXARIFADO_PADRAO", "7", "DESCRICAO_ALMOXARIFADO", "Central", false, {}},
        // Another company's warehouse is refused, as the search would not list it.
        {"DBEdit9", "8", "ALMOXARIFADO_PADRAO", "", "DESCRICAO_ALMOXARIFADO", "", true, almox},
        {"DBEdit9", "", "ALMOXARIFADO_PADRAO", "", "DESCRICAO_ALMOXARIFADO", "", false, {}},
        // The row's company's table of that number.
        {"DBEdit46", "5", "NUMERO_TABELA", "5", "TABELA_PRECO_ESTOQUE", "50", false, {}},
        {"DBEdit46", "5", "NUMERO_TABELA", "5", "DESC_TABELA_PRECO", "Cinco da Treze", false, {}},
        {"DBEdit57", "3", "CATEGORIA_TRANSFERENCIA", "3", "DESC_CATEGORIA_TRANSF", "Transf", false, {}},
        {"DBEdit10", "4", "CATEGORIA_ENTRADA", "4", "DESCRICAO_CATEGORIA_ENTRADA", "Entrada", false, {}},
        {"DBEdit10", "", "CATEGORIA_ENTRADA", "", "DESCRICAO_CATEGORIA_ENTRADA", "", false, {}},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.edit) + " = '" + c.typed + "'");
            dialogs.clear();
            digita(f, c.edit, c.typed);
            EXPECT_EQ(!sai(f, c.edit), c.aborts);
            EXPECT_EQ(f.text(S(c.column)), S(c.code));
            EXPECT_EQ(f.text(S(c.description)), S(c.shown));
            EXPECT_EQ(mensagens(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        }
        // Clearing the transfer category leaves its description.
        digita(f, "DBEdit57", "");
        EXPECT_TRUE(sai(f, "DBEdit57"));
        EXPECT_EQ(f.text(S("DESC_CATEGORIA_TRANSF")), S("Transf"));
    });
}

// A refused code is cleared and the focus comes back; the next code typed is
// looked up when the user leaves again, whether the focus had come back to the
// edit before the typing or not.
TEST_F(AbaGeralTest, ACodeTypedAfterARefusedOneIsLookedUpToo)
{
    const QString almox = S("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ");
    for (const bool esperaOFoco : {true, false}) {
        SCOPED_TRACE(esperaOFoco ? "typed once the focus is back" : "typed before the focus is back");
        dialogs.clear();
        altera([&](TF_ParametrosVendaDetalhe &f) {
            f.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            auto *e = f.engine->find<kv::DbEdit>(S("DBEdit9"));
            ASSERT_NE(e, nullptr);
            e->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); }));
            e->selectAll();
            QTest::keyClicks(e, S("9999"));
            QTest::keyClick(e, Qt::Key_Tab);
            EXPECT_EQ(mensagens(), QStringList{almox});
            EXPECT_EQ(f.text(S("ALMOXARIFADO_PADRAO")), S(""));
            if (esperaOFoco) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); }));
            }
            QTest::keyClicks(e, S("8")); // company 12's warehouse
            QTest::keyClick(e, Qt::Key_Tab);
            QTest::qWait(0);
            EXPECT_EQ(mensagens(), (QStringList{almox, almox}));
            EXPECT_EQ(f.text(S("ALMOXARIFADO_PADRAO")), S(""));
            EXPECT_EQ(f.text(S("DESCRICAO_ALMOXARIFADO")), S(""));
            f.row().cancel();
        });
    }
}

// A code typed into an edit the focus never left (typed, then "&Grava" clicked
// at once) is looked up before the row is written: a refused code stops the
// save with its message and the focus goes back to its edit, an accepted one is
// saved with its description.
TEST_F(AbaGeralTest, ACodeTypedIntoAnEditTheFocusNeverLeftIsLookedUpBeforeTheSave)
{
    const QString almox = S("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ");
    const QString inativa = S("Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. "
                              "Verificar o Cadastro de Entidades! ");
    struct Case {
        const char *edit, *typed;
        const char *column, *saved;      // the code column and what the database holds after "&Grava"
        const char *description, *shown; // a description column of the row and what it shows then
        QString message;                 // the refusal (the editor stays open)
    };
    const Case cases[] = {
        {"DBEdit9", "8", "ALMOXARIFADO_PADRAO", "", "DESCRICAO_ALMOXARIFADO", "", almox},
        {"DBEdit5", "2", "SEQUENCIAL_TRANSPORTADORA", "", "RAZAO_SOCIAL_TRANSPORTADORA", "Transportes Dois", inativa},
        {"DBEdit9", "7", "ALMOXARIFADO_PADRAO", "7", "DESCRICAO_ALMOXARIFADO", "Central", {}},
        {"DBEdit57", "3", "CATEGORIA_TRANSFERENCIA", "3", "DESC_CATEGORIA_TRANSF", "Transf", {}},
        {"DBEdit5", "1", "SEQUENCIAL_TRANSPORTADORA", "1", "RAZAO_SOCIAL_TRANSPORTADORA", "Transportes Um", {}},
    };
    // Nothing else stops the save: one price table per number, a transfer category that is one.
    script(S("DELETE FROM KARVO_VEN.TABELA_PRECO;"
             "UPDATE KARVO_VEN.CATEGORIA_PEDIDO SET OPERACAO = 'R' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 3;"));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " = '" + c.typed + "'");
        script(S("UPDATE KARVO_VEN.PARAMETROS SET %1 = NULL WHERE CODIGO_EMPRESA = 13").arg(S(c.column)));
        dialogs.clear();
        altera([&](TF_ParametrosVendaDetalhe &f) {
            f.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            auto *e = f.engine->find<kv::DbEdit>(S(c.edit));
            ASSERT_NE(e, nullptr);
            ASSERT_FALSE(e->hasFocus());
            QTest::keyClicks(e, S(c.typed));
            f.B_Grava->click();
            EXPECT_EQ(mensagens(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
            EXPECT_EQ(f.isVisible(), !c.message.isEmpty());
            EXPECT_EQ(f.text(S(c.description)), S(c.shown));
            if (f.isVisible()) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); }));
                f.row().cancel();
            }
        });
        EXPECT_EQ(valor(S("SELECT NVL(TO_CHAR(%1), 'nulo') FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")
                            .arg(S(c.column))),
                  S(*c.saved ? c.saved : "nulo"));
    }
}

// Closing the editor after typing a refused code into an edit the focus never
// left: the lookup refuses it and the editor stays open, nothing asked.
TEST_F(AbaGeralTest, ClosingLooksUpACodeTypedIntoAnEditTheFocusNeverLeft)
{
    altera([&](TF_ParametrosVendaDetalhe &f) {
        auto *e = f.engine->find<kv::DbEdit>(S("DBEdit9"));
        ASSERT_NE(e, nullptr);
        ASSERT_FALSE(e->hasFocus());
        QTest::keyClicks(e, S("8"));
        f.reject();
        EXPECT_EQ(mensagens(), QStringList{S("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ")});
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.text(S("ALMOXARIFADO_PADRAO")), QString());
        f.row().cancel();
    });
}

TEST_F(AbaGeralTest, SearchesListTheRowsCompanyAndTheFormButtonSearchesTheWarehouse)
{
    answers = {kv::Variant(7), kv::Variant(5), kv::Variant::null()};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        f.SpeedButton23->click();
        EXPECT_EQ(f.text(S("ALMOXARIFADO_PADRAO")), S("7"));
        EXPECT_EQ(f.text(S("DESCRICAO_ALMOXARIFADO")), S("Central"));
        f.engine->find<QAbstractButton>(S("SpeedButton24"))->click();
        EXPECT_EQ(f.text(S("DESC_TABELA_PRECO")), S("Cinco da Treze"));
        // A cancelled search changes nothing.
        f.engine->find<QAbstractButton>(S("SpeedButton11"))->click();
        EXPECT_EQ(f.text(S("TRANSPORTADORA_TRANSFERENCIA")), S(""));
    });
    ASSERT_EQ(pesquisas.size(), 3);
    EXPECT_TRUE(pesquisas[0].endsWith(S("WHERE codigo_empresa = 13"))) << pesquisas[0].toStdString();
    EXPECT_TRUE(pesquisas[1].endsWith(S("WHERE t.codigo_empresa = 13"))) << pesquisas[1].toStdString();
    for (const auto &m : dialogs.messages())
        ADD_FAILURE() << m.text.toStdString();
}

TEST_F(AbaGeralTest, DayLimitSwitchAndTheCompanysLists)
{
    script(S(R"(
        INSERT INTO KARVO_VEN.PERMISSAO_TIPO_AGENTE (ID_PERMISSAO_TIPO_AGENTE, ID_PARAMETRO, USUARIO, GERENTE)
             VALUES (1, 13, 'ANA', 1);
        INSERT INTO KARVO_VEN.PERMISSAO_TIPO_AGENTE (ID_PERMISSAO_TIPO_AGENTE, ID_PARAMETRO, USUARIO, GERENTE)
             VALUES (2, 12, 'BIA', 1);
    )"));
    answers = {kv::Variant(S("ANA"))};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        QWidget *dias = f.engine->widget(S("DBEDT_DiasLimiteRomaneio"));
        EXPECT_FALSE(dias->isEnabled());
        f.engine->find<QAbstractButton>(S("DBCHK_LimitarDias"))->click();
        EXPECT_TRUE(dias->isEnabled());
        EXPECT_EQ(f.text(S("LIMITA_DATA_ROMANEIO")), S("1"));

        // The agent-type permissions of the row's company, their texts and a new one's defaults.
        kv::Query *agentes = f.engine->child(S("Q_Permissao_Agente"));
        ASSERT_NE(agentes, nullptr);
        ASSERT_EQ(agentes->recordCount(), 1);
        EXPECT_EQ((*agentes)[S("DESCRICAO_GERENTE")].asString(), S("Sim"));
        EXPECT_EQ((*agentes)[S("DESCRICAO_VENDEDOR")].asString(), S("Não"));
        agentes->append();
        EXPECT_EQ((*agentes)[S("ID_PARAMETRO")].asString(), S("13"));
        EXPECT_FALSE((*agentes)[S("ID_PERMISSAO_TIPO_AGENTE")].isNull());
        EXPECT_EQ((*agentes)[S("SUPLENTE")].asString(), S("0"));
        (*agentes)[S("SUPLENTE")].setValue(kv::Variant(1));
        agentes->post();
        EXPECT_EQ((*agentes)[S("DESCRICAO_SUPLENTE")].asString(), S("Sim"));
        agentes->cancelUpdates();

        // The load-cancellation users: added and removed at once.
        f.engine->find<QToolButton>(S("B_AddUserCancelRomaneio"))->click();
        EXPECT_EQ(valor(S("SELECT USUARIO FROM KARVO_VEN.PERMISSAO_CANCELAR_ROMANEIO WHERE CODIGO_EMPRESA = 13")),
                  S("ANA"));
        dialogs.answer(kv::DialogResult::Yes);
        f.engine->find<QToolButton>(S("B_ExcluiUserCancelRomaneio"))->click();
        EXPECT_EQ(valor(S("SELECT COUNT(*) FROM KARVO_VEN.PERMISSAO_CANCELAR_ROMANEIO")), S("0"));
    });
    EXPECT_TRUE(pesquisas.at(0).contains(S("PC.CODIGO_EMPRESA = 13"))) << pesquisas.at(0).toStdString();
    ASSERT_EQ(mensagens(), QStringList{S("Deseja excluir registro?")});
}

} // namespace
