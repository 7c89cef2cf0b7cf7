// "Integração Pré Cadastro Cliente": the attendance cascade (area, employees,
// level, tray packing and sales channel from the attendance type), the customer
// and attendance types remembered per editor, the commercial-information
// lookups, the agent's regions and the searches that need an attendance type.
#include "AbasFixture.h"

#include <QCoreApplication>
#include <QToolButton>

namespace {

// Texts are compared exactly, capitals included: "Informar" has a capital here, while the message
// asking for the customer type writes "informar". The same constant serves the typed area and
// level codes and the three list buttons.
const char *const kSemAtendimento = "É Necessário Informar o Tipo de Atendimento!";

class PreCadastroTest : public AbasFixture {
protected:
    // The data is built so that each rule has a case of its own. Customer type 5 has sequential
    // 50, its own channel 70 and a separate channel 71 for attendance type 1, while type 6 has no
    // channel. Attendance types 1 and 2 have one item each, with no area, employees or level in
    // common, and type 3 has none. Changing one of these rows changes the expected values of
    // several tests.
    void SetUp() override
    {
        AbasFixture::SetUp();
        script(S(R"(
            INSERT INTO KARVO_VEN.CANAL_VENDAS (ID_CANAL_VENDAS, DESCRICAO) VALUES (70, 'Varejo');
            INSERT INTO KARVO_VEN.CANAL_VENDAS (ID_CANAL_VENDAS, DESCRICAO) VALUES (71, 'Atacado');
            INSERT INTO KARVO_FIN.TIPO_CLIENTE (CODIGO_TIPO_CLIENTE, DESCRICAO, SEQUENCIAL_TIPO_CLIENTE, DETALHES,
                                                ID_CANAL_VENDAS) VALUES (5, 'Supermercado', 50, 'Redes e lojas', 70);
            INSERT INTO KARVO_FIN.TIPO_CLIENTE (CODIGO_TIPO_CLIENTE, DESCRICAO, SEQUENCIAL_TIPO_CLIENTE)
                 VALUES (6, 'Açougue', 60);
            INSERT INTO KARVO_FIN.TIPO_CLIENTE_CANAL (SEQUENCIAL_TIPO_CLIENTE, ID_TIPO_ATENDIMENTO, ID_CANAL_VENDAS)
                 VALUES (50, 1, 71);
            INSERT INTO KARVO_VEN.TIPO_ATENDIMENTO (ID_TIPO_ATENDIMENTO, DESCRICAO) VALUES (1, 'Pronta entrega');
            INSERT INTO KARVO_VEN.TIPO_ATENDIMENTO (ID_TIPO_ATENDIMENTO, DESCRICAO) VALUES (2, 'Televendas');
            INSERT INTO KARVO_VEN.TIPO_ATENDIMENTO (ID_TIPO_ATENDIMENTO, DESCRICAO) VALUES (3, 'Sem itens');
            INSERT INTO KARVO_FIN.CLIENTE_METRAGEM (ID_CLIENTE_METRAGEM, DESCRICAO) VALUES (11, 'Até 100 m²');
            INSERT INTO KARVO_FIN.CLIENTE_METRAGEM (ID_CLIENTE_METRAGEM, DESCRICAO) VALUES (12, 'Acima de 100 m²');
            INSERT INTO KARVO_FIN.CLIENTE_FUNCIONARIOS (ID_CLIENTE_FUNCIONARIOS, DESCRICAO) VALUES (21, 'Até 10');
            INSERT INTO KARVO_FIN.CLIENTE_FUNCIONARIOS (ID_CLIENTE_FUNCIONARIOS, DESCRICAO) VALUES (22, 'Mais de 10');
            INSERT INTO KARVO_FIN.CLIENTE_NIVEIS (ID_CLIENTE_NIVEIS, DESCRICAO) VALUES (31, 'Bronze');
            INSERT INTO KARVO_FIN.CLIENTE_NIVEIS (ID_CLIENTE_NIVEIS, DESCRICAO) VALUES (32, 'Ouro');
            INSERT INTO KARVO_VEN.TIPO_ATENDIMENTO_ITEM (ID_TIPO_ATENDIMENTO, ID_CLIENTE_METRAGEM,
                                                         ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO)
                 VALUES (1, 11, 21, 31, 1);
            INSERT INTO KARVO_VEN.TIPO_ATENDIMENTO_ITEM (ID_TIPO_ATENDIMENTO, ID_CLIENTE_METRAGEM,
                                                         ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO)
                 VALUES (2, 12, 22, 32, 0);
            INSERT INTO KARVO_FIN.CLIENTE_TAMANHO (ID_CLIENTE_TAMANHO, DESCRICAO) VALUES (41, 'Pequeno');
            INSERT INTO KARVO_VEN.PUBLICO_VENDAS (ID_PUBLICO_VENDAS, DESCRICAO) VALUES (51, 'Consumidor final');
        )"));
    }

    // Shows the page, so that its controls can take the focus.
    static void mostra(TF_ParametrosVendaDetalhe &f)
    {
        // Needed just where focus is checked. The other tests run an edit's exit directly and
        // never show the page.
        f.activateTab(f.tabRoteirizacao);
        f.mostraPagina(S("pgIntegracao"), S("Integração Pré Cadastro Cliente"));
    }

    // Writes the code straight into the row's column and then runs the exit of the edit, returning
    // whether the exit was allowed. An empty code becomes null while "0" stays a value, so the two
    // can be tested as separate cases.
    static bool saiCom(TF_ParametrosVendaDetalhe &f, const char *column, const char *edit, const char *code)
    {
        // The first character is read to tell an empty code, so code must not be nullptr.
        poe(f, column, *code ? kv::Variant(S(code)) : kv::Variant::null());
        return sai(f, edit);
    }

    // The messages shown since the last call, readable in a failure.
    std::string ditos() { return textos().join(S(" | ")).toStdString(); }

    static QString focado(TF_ParametrosVendaDetalhe &f)
    {
        // QWidget::focusWidget gives the child of this form that last had setFocus called on it,
        // so the result does not depend on the window being active. With no such child the name is
        // empty and the comparison fails instead of crashing.
        QWidget *w = f.focusWidget();
        return w ? w->objectName() : QString();
    }
};

// The cases run in order on one editor, and each starts from the row the one before it left. That
// is how a refused or unknown attendance type can be seen to keep the earlier area, employees,
// level and channel. Moving or removing a case changes what the later ones should expect.
TEST_F(PreCadastroTest, AttendanceTypeFillsTheCommercialDefaultsAndTheSalesChannel)
{
    struct Caso {
        const char *tipoCliente; // typed before, nullptr: as it is
        const char *atendimento;
        bool sai;
        const char *mensagem;
        // Values expected in the row after the exit, as text. An emptied attendance type leaves
        // these empty except the tray packing, which goes to "0".
        const char *metragem, *funcionarios, *nivel, *bandejado, *canal;
        const char *descAtendimento, *descMetragem, *descFuncionarios, *descNivel, *descCanal;
    };
    // Channel by example: customer type 5 has sequential 50, and the pair 50 and 1 has channel 71,
    // so attendance type 1 gives "Atacado". The pair 50 and 2 has no row, so attendance type 2
    // falls back to the type's own channel 70, "Varejo". Type 6 has neither, so its channel stays
    // empty.
    const Caso casos[] = {
        // Without a customer type the attendance type is refused.
        {nullptr, "1", false, "É Necessário informar o Tipo de Cliente!", "", "", "", "", "", "", "", "", "", ""},
        // The type's channel for that attendance type.
        {"5", "1", true, nullptr, "11", "21", "31", "1", "71", "Pronta entrega", "Até 100 m²", "Até 10", "Bronze",
         "Atacado"},
        // No channel for this attendance type: the type's own.
        {nullptr, "2", true, nullptr, "12", "22", "32", "0", "70", "Televendas", "Acima de 100 m²", "Mais de 10",
         "Ouro", "Varejo"},
        // No items: refused, the row keeps what it had.
        {nullptr, "3", false, "Itens do Tipo de Atendimento não Cadastrado!", "12", "22", "32", "0", "70", "Sem itens",
         "Acima de 100 m²", "Mais de 10", "Ouro", "Varejo"},
        // Not registered: nothing else changes and no other type's name is shown.
        {nullptr, "99", true, nullptr, "12", "22", "32", "0", "70", "", "Acima de 100 m²", "Mais de 10", "Ouro",
         "Varejo"},
        // Emptied: area, employees, level and channel emptied with their descriptions.
        {nullptr, "", true, nullptr, "", "", "", "0", "", "", "", "", "", ""},
        {nullptr, "2", true, nullptr, "12", "22", "32", "0", "70", "Televendas", "Acima de 100 m²", "Mais de 10",
         "Ouro", "Varejo"},
        {nullptr, "0", true, nullptr, "", "", "", "0", "", "", "", "", "", ""},
        // A customer type with no channel at all.
        {"6", "1", true, nullptr, "11", "21", "31", "1", "", "Pronta entrega", "Até 100 m²", "Até 10", "Bronze", ""},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(QStringLiteral("tipo %1, atendimento %2")
                             .arg(S(c.tipoCliente ? c.tipoCliente : "-"), S(c.atendimento))
                             .toStdString());
            // An ASSERT inside the lambda ends the lambda, not the whole test. It is used here
            // because the rest of the case means nothing if the customer type was not accepted.
            if (c.tipoCliente) {
                ASSERT_TRUE(saiCom(f, "CODIGO_TIPO_CLIENTE", "edtTipoCliente", c.tipoCliente));
            }
            EXPECT_EQ(saiCom(f, "ID_TIPO_ATENDIMENTO", "edtTipoAtendimento", c.atendimento), c.sai);
            // Reading the messages also takes them, so this has to run in each round, even when
            // none is expected. A message left over would be counted against the next case.
            EXPECT_EQ(ditos(), std::string(c.mensagem ? c.mensagem : ""));
            EXPECT_EQ(f.text(S("ID_CLIENTE_METRAGEM")), S(c.metragem));
            EXPECT_EQ(f.text(S("ID_CLIENTE_FUNCIONARIOS")), S(c.funcionarios));
            EXPECT_EQ(f.text(S("ID_CLIENTE_NIVEIS")), S(c.nivel));
            EXPECT_EQ(f.text(S("BANDEJADO")), S(c.bandejado));
            EXPECT_EQ(f.text(S("ID_CANAL_VENDAS")), S(c.canal));
            EXPECT_EQ(f.text(S("DESCRICAO_TIPO_ATENDIMENTO")), S(c.descAtendimento));
            EXPECT_EQ(f.text(S("DESCRICAO_CLIENTE_METRAGEM")), S(c.descMetragem));
            EXPECT_EQ(f.text(S("DESCRICAO_CLIENTE_FUNCIONARIO")), S(c.descFuncionarios));
            EXPECT_EQ(f.text(S("DESCRICAO_NIVEIS")), S(c.descNivel));
            EXPECT_EQ(f.text(S("DESCRICAO_CANAL_VENDAS")), S(c.descCanal));
        }
        // Emptying the customer type empties it with its channel.
        ASSERT_TRUE(saiCom(f, "CODIGO_TIPO_CLIENTE", "edtTipoCliente", "0"));
        // The attendance type is not in this list: it is still 1 from the last case, and the next
        // step depends on that.
        for (const char *c : {"CODIGO_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE", "DESCRICAO_TIPO_CLIENTE",
                              "DETALHE_TIPO_CLIENTE", "ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"})
            EXPECT_EQ(f.text(S(c)), QString()) << c;
        // A new customer type refreshes the channel of the attendance type already chosen.
        ASSERT_TRUE(saiCom(f, "CODIGO_TIPO_CLIENTE", "edtTipoCliente", "5"));
        EXPECT_EQ(f.text(S("DETALHE_TIPO_CLIENTE")), S("Redes e lojas"));
        EXPECT_EQ(f.text(S("SEQUENCIAL_TIPO_CLIENTE")), S("50"));
        // "Atacado" is channel 71, found from sequential 50 with the attendance type 1 still in
        // the row. "Varejo" here would mean that only the type's own channel had been used.
        EXPECT_EQ(f.text(S("DESCRICAO_CANAL_VENDAS")), S("Atacado"));
        EXPECT_EQ(ditos(), "");
    });
}

// Covers what the editor remembers of the last accepted types: it starts from the stored row, it
// spares a second lookup of the same code, it does not hold a refused code, and it does not pass
// to the next editor.
TEST_F(PreCadastroTest, RememberedTypesBelongToTheEditorAndStartFromTheRow)
{
    // The area 11 is deliberately not the one of attendance type 2, whose item has 12. If the
    // cascade ran again on an unchanged attendance type, the area would turn into 12 and show it.
    script(S(R"(
        UPDATE KARVO_VEN.PARAMETROS SET SEQUENCIAL_TIPO_CLIENTE = 60, ID_TIPO_ATENDIMENTO = 2, ID_CLIENTE_METRAGEM = 11
         WHERE CODIGO_EMPRESA = 13;
    )"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        EXPECT_EQ(f.text(S("CODIGO_TIPO_CLIENTE")), S("6"));
        // Leaving the attendance type as the row has it keeps the area chosen for it.
        EXPECT_TRUE(sai(f, "edtTipoAtendimento"));
        EXPECT_EQ(f.text(S("ID_CLIENTE_METRAGEM")), S("11"));
        // The same customer type twice: looked up only the first time.
        ASSERT_TRUE(saiCom(f, "CODIGO_TIPO_CLIENTE", "edtTipoCliente", "5"));
        // The row stores the sequential and the user types the code: code 5 is sequential 50, just
        // as the stored 60 was shown as code 6 above.
        EXPECT_EQ(f.text(S("SEQUENCIAL_TIPO_CLIENTE")), S("50"));
        script(S("UPDATE KARVO_FIN.TIPO_CLIENTE SET DESCRICAO = 'Rede' WHERE CODIGO_TIPO_CLIENTE = 5"));
        ASSERT_TRUE(saiCom(f, "CODIGO_TIPO_CLIENTE", "edtTipoCliente", "5"));
        // The name was changed in the database between the two exits, so a second lookup would
        // have brought "Rede". The old name proves that the remembered type was used.
        EXPECT_EQ(f.text(S("DESCRICAO_TIPO_CLIENTE")), S("Supermercado"));
        // An unknown type is refused every time it is left.
        for (int i = 0; i < 2; ++i) {
            // Twice, because a refused code that was remembered as the current one would pass
            // unnoticed the second time.
            EXPECT_FALSE(saiCom(f, "CODIGO_TIPO_CLIENTE", "edtTipoCliente", "77"));
            EXPECT_EQ(ditos(), std::string("Tipo Cliente não Cadastrado!"));
        }
        dialogs.answer(kv::DialogResult::No); // "Dados alterados. Deseja gravar o registro?"
        // The answer is queued before the click, since the question is asked while the click runs.
        // Clearing afterwards keeps the question out of the message check at the end of the test.
        f.B_Sair->click();
        dialogs.clear();
    });
    EXPECT_EQ(valor(S("SELECT SEQUENCIAL_TIPO_CLIENTE FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")), S("60"));
    // Another editor on the row as it was: type 5 is looked up again, and saved with its own id.
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // The stored 60 has to come back here, not the 50 typed and then given up in the first
        // editor. Without that, the lookup below would not be tested from a fresh start.
        ASSERT_EQ(f.text(S("SEQUENCIAL_TIPO_CLIENTE")), S("60"));
        ASSERT_TRUE(saiCom(f, "CODIGO_TIPO_CLIENTE", "edtTipoCliente", "5"));
        EXPECT_EQ(f.text(S("SEQUENCIAL_TIPO_CLIENTE")), S("50"));
        EXPECT_EQ(f.text(S("DESCRICAO_TIPO_CLIENTE")), S("Rede"));
        ASSERT_TRUE(saiCom(f, "ID_TIPO_ATENDIMENTO", "edtTipoAtendimento", "1"));
        f.B_Grava->click();
    });
    for (const auto &m : dialogs.messages())
        ADD_FAILURE() << m.text.toStdString();
    // One string checks seven columns at once. Attendance type 1 replaced the stored 2, so its
    // item gives 11, 21, 31 and tray packing 1, and the pair 50 and 1 gives channel 71. The first
    // value is the sequential 50, not the typed code 5.
    EXPECT_EQ(valor(S("SELECT SEQUENCIAL_TIPO_CLIENTE || '/' || ID_TIPO_ATENDIMENTO || '/' || ID_CLIENTE_METRAGEM || "
                      "'/' || ID_CLIENTE_FUNCIONARIOS || '/' || ID_CLIENTE_NIVEIS || '/' || BANDEJADO || '/' || "
                      "ID_CANAL_VENDAS FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")),
              S("50/1/11/21/31/1/71"));
}

// Each case sets its own attendance type and description first, so unlike the cascade cases these
// do not build on one another. They tell apart a code that is accepted, one that is refused after
// a lookup and one that is refused before any lookup.
TEST_F(PreCadastroTest, CommercialCodesMustBeRegistered)
{
    struct Caso {
        const char *edit, *column, *code;
        // 0 stands for no attendance type and is written as null.
        int atendimento;
        bool sai;
        // An expected description of "antes" means that the exit stopped before touching it, as
        // happens when the attendance type is missing. An empty one means that the lookup ran and
        // cleared it. The code a user typed wrongly stays in the row, and a typed 0 is emptied
        // except for the sales public, which keeps "0".
        const char *descricao, *descricaoEsperada, *codigoDepois, *mensagem;
    };
    const char *const metragem = "DESCRICAO_CLIENTE_METRAGEM";
    const char *const funcionarios = "DESCRICAO_CLIENTE_FUNCIONARIO";
    const Caso casos[] = {
        {"edtTamanho", "ID_CLIENTE_TAMANHO", "41", 0, true, "DESCRICAO_CLIENTE_TAMANHO", "Pequeno", "41", nullptr},
        {"edtTamanho", "ID_CLIENTE_TAMANHO", "99", 0, false, "DESCRICAO_CLIENTE_TAMANHO", "", "99",
         "Tamanho Cliente não Cadastrado!"},
        {"edtTamanho", "ID_CLIENTE_TAMANHO", "0", 0, true, "DESCRICAO_CLIENTE_TAMANHO", "", "", nullptr},
        {"edtMetragem", "ID_CLIENTE_METRAGEM", "11", 1, true, metragem, "Até 100 m²", "11", nullptr},
        // Registered, but not an item of this attendance type.
        {"edtMetragem", "ID_CLIENTE_METRAGEM", "12", 1, false, metragem, "", "12",
         "Metragem Cliente não Cadastrada para este Tipo de Atendimento!"},
        {"edtMetragem", "ID_CLIENTE_METRAGEM", "11", 0, false, metragem, "antes", "11", kSemAtendimento},
        {"edtMetragem", "ID_CLIENTE_METRAGEM", "0", 1, true, metragem, "", "", nullptr},
        {"edtFuncionarios", "ID_CLIENTE_FUNCIONARIOS", "21", 1, true, funcionarios, "Até 10", "21", nullptr},
        {"edtFuncionarios", "ID_CLIENTE_FUNCIONARIOS", "22", 1, false, funcionarios, "", "22",
         "Funcionário Cliente não Cadastrado!"},
        // The level is not limited to the attendance type's items, but needs one.
        {"edtNivel", "ID_CLIENTE_NIVEIS", "32", 1, true, "DESCRICAO_NIVEIS", "Ouro", "32", nullptr},
        {"edtNivel", "ID_CLIENTE_NIVEIS", "99", 1, false, "DESCRICAO_NIVEIS", "", "99",
         "Níveis Cliente não Cadastrado!"},
        {"edtNivel", "ID_CLIENTE_NIVEIS", "31", 0, false, "DESCRICAO_NIVEIS", "antes", "31", kSemAtendimento},
        {"edtNivel", "ID_CLIENTE_NIVEIS", "0", 1, true, "DESCRICAO_NIVEIS", "", "", nullptr},
        {"edtPublico", "ID_PUBLICO_VENDAS", "51", 0, true, "DESCRICAO_PUBLICO_VENDAS", "Consumidor final", "51",
         nullptr},
        {"edtPublico", "ID_PUBLICO_VENDAS", "99", 0, false, "DESCRICAO_PUBLICO_VENDAS", "", "99",
         "Publico Vendas não Cadastrado!"},
        {"edtPublico", "ID_PUBLICO_VENDAS", "0", 0, true, "DESCRICAO_PUBLICO_VENDAS", "", "0", nullptr},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(
                QStringLiteral("%1 %2, atendimento %3").arg(S(c.edit), S(c.code)).arg(c.atendimento).toStdString());
            // The column is written without running the exit of its edit, so the cascade does not
            // fill in the area, employees and level that the case is about to test.
            poe(f, "ID_TIPO_ATENDIMENTO", c.atendimento ? kv::Variant(c.atendimento) : kv::Variant::null());
            poe(f, c.descricao, kv::Variant("antes"));
            EXPECT_EQ(saiCom(f, c.column, c.edit, c.code), c.sai);
            EXPECT_EQ(f.text(S(c.descricao)), S(c.descricaoEsperada));
            EXPECT_EQ(f.text(S(c.column)), S(c.codigoDepois));
            // Copied before ditos takes the messages away, because their kind is checked after
            // their text.
            const auto mensagens = dialogs.messages();
            EXPECT_EQ(ditos(), std::string(c.mensagem ? c.mensagem : ""));
            for (const auto &m : mensagens)
                EXPECT_EQ(m.messageKind, kv::MessageKind::Warning);
        }
    });
}

TEST_F(PreCadastroTest, RegionsAreTheAgentsAndThoseTheUserSees)
{
    // Agent 8 has regions 81 and 82 and agent 9 has none. The user KARVO is tied to region 81
    // alone, and 82 belongs to another user, so region 82 is found only while the flag to see all
    // regions is on.
    script(S(R"(
        INSERT INTO KARVO_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME_FANTASIA) VALUES (8, 'Agente Oito');
        INSERT INTO KARVO_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME_FANTASIA) VALUES (9, 'Agente Nove');
        INSERT INTO KARVO_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (81, 'Norte');
        INSERT INTO KARVO_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (82, 'Sul');
        INSERT INTO KARVO_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (81, 8);
        INSERT INTO KARVO_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (82, 8);
        INSERT INTO KARVO_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (81, 'KARVO');
        INSERT INTO KARVO_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (82, 'OUTRO');
        INSERT INTO KARVO_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_REGIOES)
             VALUES (2, 'Karvo', 'KARVO', 0);
    )"));
    const char *const naoLocalizada = "ATENÇÃO! Região de Venda não localizado. Por favor verifique.";
    struct Caso {
        int todas; // VISUALIZAR_REGIOES of the user
        const char *agente, *regiao, *descricao, *mensagem;
    };
    // Both limits apply together: with the flag at 1, region 82 is accepted for agent 8, but
    // region 81 is still refused for agent 9, who does not have it. With no agent no region is
    // found, and a typed 0 clears the name without a message.
    const Caso casos[] = {
        {1, "8", "82", "Sul", nullptr},   {0, "8", "82", "", naoLocalizada}, // not one of the user's regions
        {0, "8", "81", "Norte", nullptr}, {1, "9", "81", "", naoLocalizada}, // not one of the agent's regions
        {1, "", "81", "", naoLocalizada}, {1, "8", "0", "", nullptr},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(QStringLiteral("todas %1, agente %2, regiao %3")
                             .arg(c.todas)
                             .arg(S(c.agente), S(c.regiao))
                             .toStdString());
            script(QStringLiteral("UPDATE KARVO_RH.FUNCIONARIO SET VISUALIZAR_REGIOES = %1 WHERE USERNAME = 'KARVO'")
                       .arg(c.todas));
            // The flag was changed in the database, and an open query would still hold the old
            // value.
            f.reopen(S("Q_PermissaoUsuario"));
            digita(f, "DBEditagente", c.agente);
            poe(f, "DESCRICAO_REGIAO_VENDA", kv::Variant("antes"));
            // The region's error box still lets the user leave the edit.
            EXPECT_TRUE(saiCom(f, "SEQUENCIAL_REGIAO_VENDA", "dbregiaovendaprecad", c.regiao));
            EXPECT_EQ(f.text(S("DESCRICAO_REGIAO_VENDA")), S(c.descricao));
            const auto mensagens = dialogs.messages();
            EXPECT_EQ(ditos(), std::string(c.mensagem ? c.mensagem : ""));
            for (const auto &m : mensagens)
                EXPECT_EQ(m.messageKind, kv::MessageKind::Error);
        }
        // The search lists the agent's regions the user sees.
        script(S("UPDATE KARVO_RH.FUNCIONARIO SET VISUALIZAR_REGIOES = 0 WHERE USERNAME = 'KARVO'"));
        f.reopen(S("Q_PermissaoUsuario"));
        digita(f, "DBEditagente", "8");
        // The code the search will return as chosen, set before the click because the search runs
        // inside it.
        answers = {kv::Variant(81)};
        f.engine->find<QToolButton>(S("btnregiaovenda"))->click();
        // Exactly one: the regions typed in the cases above are looked up without opening a
        // search.
        ASSERT_EQ(pesquisas.size(), 1);
        EXPECT_TRUE(pesquisas.back().contains(S("RR.CODIGO_REPRESENTANTE = 8")));
        EXPECT_TRUE(pesquisas.back().contains(S("U.USUARIO = USER")));
        EXPECT_EQ(f.text(S("SEQUENCIAL_REGIAO_VENDA")), S("81"));
        EXPECT_EQ(f.text(S("DESCRICAO_REGIAO_VENDA")), S("Norte"));

        // An unknown agent: its error box, the name emptied, and the edit may be left.
        struct Agente {
            const char *codigo, *nome, *mensagem;
        };
        const Agente agentes[] = {
            {"8", "Agente Oito", nullptr},
            {"7", "", "ATENÇÃO! Agente não localizado. Por favor verifique."},
            {"0", "", nullptr},
        };
        for (const Agente &a : agentes) {
            SCOPED_TRACE(a.codigo);
            poe(f, "NOME_FANTASIA_AGENTE", kv::Variant("antes"));
            EXPECT_TRUE(saiCom(f, "CODIGO_REPRESENTANTE", "DBEditagente", a.codigo));
            EXPECT_EQ(f.text(S("NOME_FANTASIA_AGENTE")), S(a.nome));
            EXPECT_EQ(ditos(), std::string(a.mensagem ? a.mensagem : ""));
        }
    });
}

TEST_F(PreCadastroTest, AttendanceListsAskForTheAttendanceTypeFirst)
{
    altera([&](TF_ParametrosVendaDetalhe &f) {
        mostra(f);
        // Without an attendance type: the warning, no search, the focus on the attendance type.
        for (const char *botao : {"btnMetragem", "btnFuncionarios", "btnNivel"}) {
            SCOPED_TRACE(botao);
            // Focus is moved away before each click, so finding it on the attendance type
            // afterwards can only be the result of that click.
            f.engine->widget(S("edtPublico"))->setFocus();
            f.engine->find<QToolButton>(S(botao))->click();
            EXPECT_EQ(ditos(), std::string(kSemAtendimento));
            EXPECT_EQ(focado(f), S("edtTipoAtendimento"));
        }
        // F3 in the edit clicks its button.
        QTest::keyClick(f.engine->widget(S("edtNivel")), Qt::Key_F3);
        EXPECT_EQ(ditos(), std::string(kSemAtendimento));
        // None of the four attempts, three clicks and one key, may have reached a search.
        EXPECT_TRUE(pesquisas.isEmpty());

        // With one, the area search lists its items; the chosen one is written and checked.
        poe(f, "ID_TIPO_ATENDIMENTO", kv::Variant(1));
        answers = {kv::Variant(11)};
        f.engine->find<QToolButton>(S("btnMetragem"))->click();
        ASSERT_EQ(pesquisas.size(), 1);
        EXPECT_TRUE(pesquisas.back().contains(S("TM.ID_TIPO_ATENDIMENTO = 1")));
        // The description was not part of the answer, so it shows that the chosen 11 went through
        // the same check as a typed one.
        EXPECT_EQ(f.text(S("ID_CLIENTE_METRAGEM")), S("11"));
        EXPECT_EQ(f.text(S("DESCRICAO_CLIENTE_METRAGEM")), S("Até 100 m²"));
        EXPECT_EQ(ditos(), "");

        // An attendance type before the customer type: the focus goes to the customer type.
        poe(f, "ID_TIPO_ATENDIMENTO", kv::Variant(2));
        auto *atendimento = f.engine->find<kv::DbEdit>(S("edtTipoAtendimento"));
        atendimento->setFocus();
        EXPECT_FALSE(atendimento->link().exit());
        // The focus is checked after the event loop has run twice, so that a focus change posted
        // during the exit, and what that change posts in turn, have been handled.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(ditos(), std::string("É Necessário informar o Tipo de Cliente!"));
        EXPECT_EQ(focado(f), S("edtTipoCliente"));
        // Moving there leaves the attendance type without asking again.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(ditos(), "");
        EXPECT_EQ(focado(f), S("edtTipoCliente"));
        // Items missing: the focus stays on the attendance type.
        ASSERT_TRUE(saiCom(f, "CODIGO_TIPO_CLIENTE", "edtTipoCliente", "5"));
        poe(f, "ID_TIPO_ATENDIMENTO", kv::Variant(3));
        // The focus was left on the customer type above, so it is put back before the exit.
        // Otherwise the last check could not tell whether it stays.
        atendimento->setFocus();
        EXPECT_FALSE(atendimento->link().exit());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(ditos(), std::string("Itens do Tipo de Atendimento não Cadastrado!"));
        EXPECT_EQ(focado(f), S("edtTipoAtendimento"));
    });
}

} // namespace
