// "Recepção de Produtos", "Devolução Nota de Saída" and "Certificado Inspeção
// Sanitária": label layouts, pallet and warehouses, the automatic block of
// returned labels, the shelf-life permissions written at once, the cancellation
// codes and the compensation account of returns, and the certificate
// observations kept through their dialog.
#include "AbasFixture.h"

#include "sales/sales_parameters/U_ParametrosVendaDetalheCertificadoInspecao.h"

#include <QAbstractButton>
#include <QAction>
#include <QSqlQuery>
#include <QToolButton>

namespace {

// The checks here read three places: the editor's row and controls, the messages, and the database
// itself. The certificate tests build on this class for its data and its two helpers.
class RecepcaoDevolucaoTest : public AbasFixture {
protected:
    void SetUp() override
    {
        AbasFixture::SetUp();
        // Each pair has one row to accept and one to refuse. Layout 5 is active and 7 is not.
        // Warehouse 1 belongs to company 13, whose row the tests edit, and warehouse 2 to company
        // 12.
        script(S(R"(
            INSERT INTO KARVO_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (5, 'Testeira', 1);
            INSERT INTO KARVO_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (7, 'Antigo', 0);
            INSERT INTO KARVO_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (1, 13, 'Câmara 13');
            INSERT INTO KARVO_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (2, 12, 'Câmara 12');
        )"));
    }

    // The users the search of a statement offers, as the database answers it.
    QStringList oferecidos(const QString &sql)
    {
        // Running the statement proves that it is valid for the database and that its filters
        // work, which looking for pieces of its text would not. A statement that fails is reported
        // with its text and gives an empty list. The first column has to be the code that the
        // search returns.
        QSqlQuery q(admin);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

    static QAbstractButton *botao(TF_ParametrosVendaDetalhe &f, const char *name)
    {
        auto *b = f.engine->find<QAbstractButton>(S(name));
        // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a
        // value. A wrong name is recorded and null is returned.
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
};

TEST_F(RecepcaoDevolucaoTest, TheOpeningFindsEveryRoutineListAndControlOfTheseTabs)
{
    altera([&](TF_ParametrosVendaDetalhe &f) {
        const QStringList missing = f.engine->missing();
        // Just the names that these tabs need are looked for, so a name missing elsewhere in the
        // form does not fail this test.
        for (const char *name :
             {"HabilitaPalletRecepcao", "HabilitaAlmoxarifadoPadraoRecepcao", "chbFormaDevolucaoClick",
              "HabilitaBloqueioDevolucao", "DBCheckBox16", "Q_PermissoesControleVida", "Q_Certificado_Inspecao",
              "DBEdit95", "DBEdit96", "DBEdit97", "SpeedButton44", "b_OcorrenciaPagar", "b_EspeciedebitoComissao"})
            EXPECT_FALSE(missing.contains(S(name))) << name;
        // The reception tab opens on "Geral"; the lists are open for the company.
        EXPECT_EQ(f.engine->find<kv::PageControl>(S("pgRecepcaoProdutos"))->activePage()->objectName(),
                  S("tsRecepcaoGeral"));
        EXPECT_TRUE(f.engine->child(S("Q_PermissoesControleVida"))->active());
        EXPECT_TRUE(f.engine->child(S("Q_Certificado_Inspecao"))->active());
        // Gives up the row's changes before the editor is left. The tests that do not save end in
        // this way.
        f.row().cancel();
    });
}

// The three layout edits follow the same rule, so each goes through the same four cases. A refused
// layout keeps the typed id and loses its description, while an empty one is accepted with no
// description.
TEST_F(RecepcaoDevolucaoTest, LabelLayoutsMustBeRegisteredAndActive)
{
    struct Caso {
        const char *typed;
        const char *message; // nullptr: accepted
        const char *description;
    };
    const Caso casos[] = {
        {"5", nullptr, "Testeira"},
        {"7", "O Layout (7) encontra-se inativo! Por favor, verifique! ", ""},
        {"99", "Layout (99) inexistente! Por favor, verifique!", ""},
        {"", nullptr, ""},
    };
    // In order: the edit, the column of its id and the column of its description.
    const std::tuple<const char *, const char *, const char *> edits[] = {
        {"dbLayoutTesteira", "ID_LAYOUT_TESTEIRA_RECEPCAO", "DESCRICAO_LAYOUT_TST_RECEPCAO"},
        {"dbLayoutTendal", "ID_LAYOUT_TENDAL_RECEPCAO", "DESCRICAO_LAYOUT_TND_RECEPCAO"},
        {"edtEtiquetaLote", "ID_LAYOUT_ETIQUETA_LOTE_RECEP", "DESC_LAYOUT_ETQ_LOTE_RECEP"},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const auto &[edit, column, description] : edits) {
            for (const Caso &c : casos) {
                SCOPED_TRACE(std::string(edit) + " " + c.typed);
                // A mark that must be gone afterwards: even the empty and the refused ids have to
                // clear the description, and without the mark an untouched one would look the same
                // as a cleared one.
                poe(f, description, kv::Variant(S("antes")));
                digita(f, edit, c.typed);
                EXPECT_EQ(sai(f, edit), c.message == nullptr);
                EXPECT_EQ(f.text(S(description)), S(c.description));
                const auto m = dialogs.messages();
                if (c.message) {
                    // Stops the lambda here when there is no message, because front() on an empty
                    // list is undefined.
                    ASSERT_EQ(m.size(), 1u);
                    EXPECT_EQ(m.front().text, S(c.message));
                    EXPECT_EQ(m.front().messageKind, kv::MessageKind::Error);
                    EXPECT_EQ(f.text(S(column)), S(c.typed)); // the id stays for the user to correct
                } else {
                    EXPECT_TRUE(m.empty());
                }
                // messages() leaves the list as it is, so it is cleared by hand before the next
                // case.
                dialogs.clear();
            }
        }
        // The search offers the active layouts and looks the chosen one up.
        answers = {kv::Variant(5)};
        botao(f, "bPsqLayoutTendal")->click();
        EXPECT_EQ(f.text(S("ID_LAYOUT_TENDAL_RECEPCAO")), S("5"));
        EXPECT_EQ(f.text(S("DESCRICAO_LAYOUT_TND_RECEPCAO")), S("Testeira"));
        // Layout 7 is in the table too, but inactive, so the statement must return 5 alone.
        EXPECT_EQ(oferecidos(pesquisas.back()), QStringList{S("5")});
        f.row().cancel();
    });
}

TEST_F(RecepcaoDevolucaoTest, PalletAndWarehousesFollowTheirSwitchesAndChecks)
{
    // The default warehouse is switched on in the stored row, so its edit is open from the start,
    // while palletising is left off. Pallet 8 has a sales order and two boxes, and pallet 9 has
    // neither, which gives the pallet search one full line and one with gaps.
    script(S(R"(
        UPDATE KARVO_VEN.PARAMETROS SET UTILIZA_ALMOX_PADRAO_RECEPCAO = 1, ALMOXARIFADO_PADRAO_RECEPCAO = 1
         WHERE CODIGO_EMPRESA = 13;
        INSERT INTO KARVO_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO) VALUES (3, 'Exportação');
        INSERT INTO KARVO_PCP.PALLET (ID_PALLET, TIPO, SITUACAO, ID_ORDEM_VENDA) VALUES (8, 'M', 'C', 3);
        INSERT INTO KARVO_PCP.PALLET (ID_PALLET, TIPO, SITUACAO) VALUES (9, 'N', 'I');
        INSERT INTO KARVO_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_PALLET) VALUES (1, 8);
        INSERT INTO KARVO_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_PALLET) VALUES (2, 8);
    )"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // Pallet: off at opening; palletising switches it on with its caption.
        EXPECT_FALSE(habilitado(f, "dbPalletRecepcaoPrd"));
        EXPECT_FALSE(habilitado(f, "Label_PalletRecepcao"));
        botao(f, "DbCbPalletizaAutomatico")->click();
        EXPECT_EQ(f.text(S("PALLETIZA_AUTOMATICO_RECEPCAO")), S("1"));
        EXPECT_TRUE(habilitado(f, "dbPalletRecepcaoPrd"));
        EXPECT_TRUE(habilitado(f, "btnPsqPallet"));
        EXPECT_TRUE(habilitado(f, "Label_PalletRecepcao"));
        // A pallet that does not exist only warns: the id stays and the exit goes on.
        digita(f, "dbPalletRecepcaoPrd", "77");
        // Unlike the layouts and the default warehouse, an unknown pallet does not hold the user
        // in the edit.
        EXPECT_TRUE(sai(f, "dbPalletRecepcaoPrd"));
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().front().title, S(".:: Advertência ::."));
        EXPECT_EQ(dialogs.messages().front().text, S("Pallet informado \"77\" não encontrado!"));
        EXPECT_EQ(dialogs.messages().front().messageKind, kv::MessageKind::Warning);
        EXPECT_EQ(f.text(S("ID_PALLET_RECEPCAO_PRODUTO")), S("77"));
        // Cleared so that the empty list expected after pallet 8 speaks of pallet 8 alone.
        dialogs.clear();
        digita(f, "dbPalletRecepcaoPrd", "8");
        EXPECT_TRUE(sai(f, "dbPalletRecepcaoPrd"));
        EXPECT_TRUE(dialogs.messages().empty());
        // The pallet search reads on the database: type, state, order and boxes.
        answers = {kv::Variant(9)};
        botao(f, "btnPsqPallet")->click();
        EXPECT_EQ(f.text(S("ID_PALLET_RECEPCAO_PRODUTO")), S("9"));
        {
            // The inner block ends this query before the next steps use the database.
            QSqlQuery q(admin);
            ASSERT_TRUE(q.exec(pesquisas.back())) << pesquisas.back().toStdString();
            QStringList linhas;
            while (q.next())
                linhas << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                      q.value(3).toString().trimmed(), q.value(4).toString()}
                              .join(S("|"));
            // Pallet 8 by example: type M reads "Misto", state C reads "COMPLETO", order 3 is
            // padded to eight digits and followed by its name, and its two rows in LOTE_ENTRADA
            // count as 2. Pallet 9 has no order and no boxes, so it ends in "-" and 0. The order
            // column is trimmed before the lines are compared.
            EXPECT_EQ(linhas,
                      (QStringList{S("8|Misto|COMPLETO|00000003 - Exportação|2"), S("9|Normal|IMCOMPLETO|-|0")}));
        }

        // Default warehouse: used, so open; one of another company is refused.
        EXPECT_TRUE(habilitado(f, "edtAlmoxarifadoPadrao"));
        EXPECT_EQ(f.text(S("DESCRICAO_ALMOX_DEFAULT")), S("Câmara 13"));
        digita(f, "edtAlmoxarifadoPadrao", "2");
        EXPECT_FALSE(sai(f, "edtAlmoxarifadoPadrao"));
        EXPECT_EQ(textos(), QStringList{S("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ")});
        // A refused warehouse is cleared together with its name, where a refused layout id stays
        // for correction.
        EXPECT_TRUE(f.row()[S("ALMOXARIFADO_PADRAO_RECEPCAO")].isNull());
        EXPECT_TRUE(f.row()[S("DESCRICAO_ALMOX_DEFAULT")].isNull());
        // The return warehouse may be of any company.
        digita(f, "DBEdit49", "2");
        EXPECT_TRUE(sai(f, "DBEdit49"));
        // Warehouse 2 was refused just above as the default one, so the same number shows that
        // this edit does not look at the company.
        EXPECT_EQ(f.text(S("NOME_ALMOXARIFADO_DEVOLUCAO")), S("Câmara 12"));
        // The default warehouse's search is restricted to the company.
        answers = {kv::Variant(1)};
        botao(f, "btnAlmoxarifadoPadrao")->click();
        EXPECT_EQ(oferecidos(pesquisas.back()), QStringList{S("1")});
        // The name had been cleared by the refusal, so its return shows that the chosen warehouse
        // was looked up.
        EXPECT_EQ(f.text(S("DESCRICAO_ALMOX_DEFAULT")), S("Câmara 13"));
        // Unchecked while editing: the warehouse is cleared and its edit locked.
        botao(f, "ckbUtilizaAlmoxarifadoPadrao")->click();
        // Unchecking does more than lock the edit: the id and the name leave the row, so a hidden
        // choice cannot be saved with the switch off.
        EXPECT_TRUE(f.row()[S("ALMOXARIFADO_PADRAO_RECEPCAO")].isNull());
        EXPECT_TRUE(f.row()[S("DESCRICAO_ALMOX_DEFAULT")].isNull());
        EXPECT_FALSE(habilitado(f, "edtAlmoxarifadoPadrao"));
        EXPECT_FALSE(habilitado(f, "Label_AlmoxarifadoPadrao"));
        // The pallet form of returns follows its box.
        EXPECT_FALSE(habilitado(f, "rdgFormaDevolucao"));
        botao(f, "chbFormaDevolucao")->click();
        EXPECT_TRUE(habilitado(f, "rdgFormaDevolucao"));
        f.row().cancel();
    });
    // The expected messages were cleared or taken along the way, so anything found here came from
    // a step that should have been silent.
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(RecepcaoDevolucaoTest, AutomaticBlockFillsTheStandardObservationOnlyWhenThereIsNone)
{
    struct Caso {
        const char *antes;
        const char *depois;
    };
    // A text of blanks counts as no observation and is replaced like an empty one. A text of the
    // user's own is left alone.
    const Caso casos[] = {
        {"", "Bloqueado automaticamente na Devolução para análise da Qualidade"},
        {"   ", "Bloqueado automaticamente na Devolução para análise da Qualidade"},
        {"Conferir com a expedição", "Conferir com a expedição"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.antes);
        // Written before the editor opens, as each round starts from the stored row. The text goes
        // between quotes in the statement, so a case must not contain an apostrophe.
        script(S("UPDATE KARVO_VEN.PARAMETROS SET OBSERVACAO = '%1' WHERE CODIGO_EMPRESA = 13;").arg(S(c.antes)));
        altera([&](TF_ParametrosVendaDetalhe &f) {
            auto *memo = f.engine->find<kv::DbMemo>(S("Memo_ObservacaoBloqueioEtiquetas"));
            ASSERT_NE(memo, nullptr);
            // The switch is off in the stored row, so the controls have to be locked before the
            // first click. Otherwise the click could not be seen to open them.
            EXPECT_TRUE(memo->isReadOnly());
            EXPECT_FALSE(habilitado(f, "Edit_CodigoSetor"));
            EXPECT_FALSE(habilitado(f, "SpB_MotivoBloqueio"));
            botao(f, "CkB_AtivaBloqueioAutomaticoEtiquetas")->click();
            EXPECT_FALSE(memo->isReadOnly());
            EXPECT_TRUE(habilitado(f, "Edit_CodigoSetor"));
            EXPECT_TRUE(habilitado(f, "SpB_MotivoBloqueio"));
            EXPECT_EQ(memo->toPlainText(), S(c.depois));
            // The text has to be in the list form's query as well as in the memo, since the two
            // are read separately here.
            EXPECT_EQ((*lista->Q_ObservacaoBloqueioDevolucao)[S("OBSERVACAO")].asString(), S(c.depois));
            // Off again: the observation stays, read-only.
            botao(f, "CkB_AtivaBloqueioAutomaticoEtiquetas")->click();
            EXPECT_TRUE(memo->isReadOnly());
            EXPECT_FALSE(habilitado(f, "Edit_CodigoSetor"));
            // Switching off locks the memo without undoing the text, even when the switch itself
            // had filled it in.
            EXPECT_EQ(memo->toPlainText(), S(c.depois));
            f.row().cancel();
        });
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(RecepcaoDevolucaoTest, SectorAndBlockReasonAreCheckedByTheirCode)
{
    // The block is already on, so the sector and reason edits are open. Sector 32 is inactive.
    // Reason 42 is inactive, and reason 43 is active but of type L where a block needs B, so each
    // refusal has one cause.
    script(S(R"(
        UPDATE KARVO_VEN.PARAMETROS SET ATIVA_BLOQUEIO_DEVOLUCAO = 1, OBSERVACAO = 'Bloqueio' WHERE CODIGO_EMPRESA = 13;
        INSERT INTO KARVO_PCP.SETOR_INDUSTRIA (ID_SETOR_INDUSTRIA, CODIGO_SETOR, DESCRICAO, ATIVO)
             VALUES (31, 'QLD', 'Qualidade', 1);
        INSERT INTO KARVO_PCP.SETOR_INDUSTRIA (ID_SETOR_INDUSTRIA, CODIGO_SETOR, DESCRICAO, ATIVO)
             VALUES (32, 'ABT', 'Abate', 0);
        INSERT INTO KARVO_PCP.MOTIVO_BLOQUEIO (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, DESCRICAO, ATIVO, TIPO)
             VALUES (41, 'DEV', 'Devolução', 1, 'B');
        INSERT INTO KARVO_PCP.MOTIVO_BLOQUEIO (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, DESCRICAO, ATIVO, TIPO)
             VALUES (42, 'VEL', 'Vencido', 0, 'B');
        INSERT INTO KARVO_PCP.MOTIVO_BLOQUEIO (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, DESCRICAO, ATIVO, TIPO)
             VALUES (43, 'LIB', 'Liberação', 1, 'L');
    )"));
    struct Caso {
        const char *edit, *typed, *id, *description;
        const char *message; // nullptr: accepted
        // Empty when the id has to be cleared. The user types a code such as "QLD" and the row
        // keeps the id, here 31.
        const char *storedId;
    };
    const Caso casos[] = {
        {"Edit_CodigoSetor", "QLD", "ID_SETOR_INDUSTRIA", "DESCRICAO_SETOR", nullptr, "31"},
        {"Edit_CodigoSetor", "XYZ", "ID_SETOR_INDUSTRIA", "DESCRICAO_SETOR",
         "Setor Responsável inválido ou não cadastrado.", ""},
        {"Edit_CodigoSetor", "ABT", "ID_SETOR_INDUSTRIA", "DESCRICAO_SETOR",
         "Setor Responsável Abate inativo no sistema.", ""},
        {"Edit_CodigoSetor", "", "ID_SETOR_INDUSTRIA", "DESCRICAO_SETOR", nullptr, ""},
        {"Edt_CodigoMotivoBloqueio", "DEV", "ID_MOTIVO_BLOQUEIO", "DESCRICAO_MOTIVO", nullptr, "41"},
        {"Edt_CodigoMotivoBloqueio", "ZZZ", "ID_MOTIVO_BLOQUEIO", "DESCRICAO_MOTIVO",
         "Motivo Bloqueio inválido ou não cadastrado.", ""},
        {"Edt_CodigoMotivoBloqueio", "VEL", "ID_MOTIVO_BLOQUEIO", "DESCRICAO_MOTIVO",
         "Motivo Bloqueio Vencido inativo no sistema.", ""},
        {"Edt_CodigoMotivoBloqueio", "LIB", "ID_MOTIVO_BLOQUEIO", "DESCRICAO_MOTIVO",
         "Motivo Bloqueio Liberação não é do tipo de Bloqueio.", ""},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
            // An id that neither table holds is put in first. An accepted code has to replace it
            // and a refused or empty one has to clear it, so an id left over from before cannot
            // pass for a result.
            poe(f, c.id, kv::Variant(99));
            digita(f, c.edit, c.typed);
            EXPECT_EQ(sai(f, c.edit), c.message == nullptr);
            EXPECT_EQ(textos(), c.message ? QStringList{S(c.message)} : QStringList{});
            EXPECT_EQ(f.text(S(c.id)), S(c.storedId));
            // The description is empty exactly when no id is kept.
            EXPECT_EQ(f.text(S(c.description)).isEmpty(), *c.storedId == 0);
        }
        // Sector and reason chosen in their searches, then saved by id.
        answers = {kv::Variant(S("QLD")), kv::Variant(S("DEV"))};
        // The answers are used in the order of the searches, so the sector has to be clicked
        // before the reason.
        botao(f, "SpB_SetorResponsavel")->click();
        botao(f, "SpB_MotivoBloqueio")->click();
        // The typed codes opened no search, so these are the first two. The inactive sector, the
        // inactive reason and the one of another type must not be offered.
        EXPECT_EQ(oferecidos(pesquisas.at(0)), QStringList{S("QLD")});
        EXPECT_EQ(oferecidos(pesquisas.at(1)), QStringList{S("DEV")});
        f.B_Grava->click();
    });
    EXPECT_EQ(valor(S("SELECT ID_SETOR_INDUSTRIA || '/' || ID_MOTIVO_BLOQUEIO FROM KARVO_VEN.PARAMETROS "
                      "WHERE CODIGO_EMPRESA = 13")),
              S("31/41"));
}

// These permissions do not wait for the save button: each insert and removal is looked up in the
// database right after the click, and the test ends by cancelling the row. The editor's own list
// has to follow each change too.
TEST_F(RecepcaoDevolucaoTest, ShelfLifeUsersAreWrittenAtOnceAndNoLongerOffered)
{
    script(S("INSERT INTO KARVO_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (2, 'Bia', 'BIA');"));
    const QString linhas = S("SELECT COUNT(*) FROM KARVO_VEN.PERMISSAO_CONTROLE_VIDA_RECEP WHERE CODIGO_EMPRESA = 13");
    // A single answer for two searches: the first click chooses ANA, and the second finds no
    // answer left and counts as cancelled.
    answers = {kv::Variant(S("ANA"))};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        kv::Query *q = f.engine->child(S("Q_PermissoesControleVida"));
        ASSERT_NE(q, nullptr);
        ASSERT_TRUE(q->active());
        botao(f, "btnUsuarioPermissaoPedido")->click();
        EXPECT_EQ(valor(S("SELECT USUARIO FROM KARVO_VEN.PERMISSAO_CONTROLE_VIDA_RECEP WHERE CODIGO_EMPRESA = 13")),
                  S("ANA"));
        EXPECT_EQ(q->recordCount(), 1);
        // The next search no longer offers her.
        botao(f, "btnUsuarioPermissaoPedido")->click(); // cancelled
        // ANA now has her permission and drops out, which leaves BIA, added at the top of this
        // test.
        EXPECT_EQ(oferecidos(pesquisas.back()), QStringList{S("BIA")});
        // Removal only after Yes, written at once.
        dialogs.answer(kv::DialogResult::No);
        botao(f, "btnExcluiUsuarioRecep")->click();
        // After No the row must still be there. Reading the table rather than the grid shows that
        // nothing was deleted and then merely hidden.
        EXPECT_EQ(valor(linhas), S("1"));
        dialogs.answer(kv::DialogResult::Yes);
        botao(f, "btnExcluiUsuarioRecep")->click();
        EXPECT_EQ(valor(linhas), S("0"));
        EXPECT_EQ(q->recordCount(), 0);
        EXPECT_EQ(textos(), (QStringList{S("Deseja excluir registro?"), S("Deseja excluir registro?")}));
        // With no users left, nothing is asked.
        botao(f, "btnExcluiUsuarioRecep")->click();
        // The two questions were taken by the check above, so an empty list means that this third
        // click asked nothing.
        EXPECT_TRUE(dialogs.messages().empty());
        f.row().cancel();
    });
}

TEST_F(RecepcaoDevolucaoTest, WriteOffTypeIsHiddenWithItsSwitchButKeptInTheRow)
{
    script(S(R"(
        INSERT INTO KARVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) VALUES (4, 'Abatimento', 'N');
        UPDATE KARVO_VEN.PARAMETROS SET ABATIMENTO_TITULO_DEVOLUCAO = 1, CODIGO_BAIXA_DEVOLUCAO = 4
         WHERE CODIGO_EMPRESA = 13;
    )"));
    // The caption, the edit, its button and the description have to appear and disappear together.
    const char *const partes[] = {"Label_TipoBaixaDevolucao", "DBEdit23", "b_BaixaDev",
                                  "desc_DESCRICAO_BAIXA_DEVOLUCAO"};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const char *p : partes)
            EXPECT_TRUE(visivel(f, p)) << p;
        EXPECT_EQ(f.text(S("DESCRICAO_BAIXA_DEVOLUCAO")), S("Abatimento"));
        botao(f, "DBCheckBox16")->click();
        for (const char *p : partes)
            EXPECT_FALSE(visivel(f, p)) << p;
        // Hiding is only for the eye: the stored code 4 stays, so switching on again brings back
        // the same choice. The default warehouse of the reception works the other way and is
        // cleared.
        EXPECT_EQ(f.text(S("CODIGO_BAIXA_DEVOLUCAO")), S("4"));
        botao(f, "DBCheckBox16")->click();
        EXPECT_TRUE(visivel(f, "DBEdit23"));
        // An empty type is looked up too and leaves no description.
        digita(f, "DBEdit23", "");
        EXPECT_TRUE(sai(f, "DBEdit23"));
        EXPECT_TRUE(f.row()[S("DESCRICAO_BAIXA_DEVOLUCAO")].isNull());
        f.row().cancel();
    });
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(RecepcaoDevolucaoTest, CancellationAndCompensationCodesAreRefusedWithTheirMessages)
{
    // For each code there is one row to accept and one or more to refuse. Instruction 22 is an
    // allowance like 21 but reverses the commission, so it gets its own message, while 23 changes
    // another field. Write-off types 51 and 52 differ in the side they serve, and 53 serves both
    // sides but is of the wrong type.
    script(S(R"(
        INSERT INTO KARVO_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, GERA_ESTORNO_COMISSAO,
                                                   CAMPO_MODIFICACAO, TIPO_MODIFICACAO)
             VALUES (21, 'Abatimento', 0, 'A', 'S');
        INSERT INTO KARVO_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, GERA_ESTORNO_COMISSAO,
                                                   CAMPO_MODIFICACAO, TIPO_MODIFICACAO)
             VALUES (22, 'Abatimento com estorno', 1, 'A', 'S');
        INSERT INTO KARVO_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, GERA_ESTORNO_COMISSAO,
                                                   CAMPO_MODIFICACAO, TIPO_MODIFICACAO)
             VALUES (23, 'Prorrogação', 0, 'V', 'S');
        INSERT INTO KARVO_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, CAMPO_MODIFICACAO)
             VALUES (31, 'Abatimento', 'A');
        INSERT INTO KARVO_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, CAMPO_MODIFICACAO)
             VALUES (32, 'Juros', 'J');
        INSERT INTO KARVO_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, CODIGO_ESPECIE, NOME, OPERACAO)
             VALUES (41, 'CR', 'Crédito', 'C');
        INSERT INTO KARVO_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, CODIGO_ESPECIE, NOME, OPERACAO)
             VALUES (42, 'DB', 'Débito', 'D');
        INSERT INTO KARVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, PAGAR)
             VALUES (51, 'Compensação receber', 'CD', 1, 0);
        INSERT INTO KARVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, PAGAR)
             VALUES (52, 'Compensação pagar', 'CD', 0, 1);
        INSERT INTO KARVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, PAGAR)
             VALUES (53, 'Normal', 'N', 1, 1);
    )"));
    struct Caso {
        const char *edit, *code, *typed, *description;
        const char *message; // nullptr: accepted with the description
        const char *shown;
    };
    // Types 51 and 52 are each accepted on one side and refused on the other, which shows that the
    // side is checked along with the type.
    const Caso casos[] = {
        {"DBEdit95", "INSTRUCAO_COB_CANCELAMENTO", "21", "DESC_CANC_COBRANCA_TITULO", nullptr, "Abatimento"},
        {"DBEdit95", "INSTRUCAO_COB_CANCELAMENTO", "22", "DESC_CANC_COBRANCA_TITULO",
         "Essa instrução esta configurada para gerar estorno na comissão do agente. Favor Verifique!", ""},
        {"DBEdit95", "INSTRUCAO_COB_CANCELAMENTO", "23", "DESC_CANC_COBRANCA_TITULO",
         "Instrução de cobrança inválida ou não cadastrada como abatimento!", ""},
        {"DBEdit96", "OCORRENCIA_PAGAR_CANCELAMENTO", "31", "DESC_OCORRENCIA_CANCELAMENTO", nullptr, "Abatimento"},
        {"DBEdit96", "OCORRENCIA_PAGAR_CANCELAMENTO", "32", "DESC_OCORRENCIA_CANCELAMENTO",
         "Ocorrência titulo pagar inválida ou não cadastrada como abatimento!", ""},
        {"DBEdit97", "CODIGO_ESPECIE_CREDITO", "CR", "DESC_ESPECIE_CANCEL", nullptr, "Crédito"},
        {"DBEdit97", "CODIGO_ESPECIE_CREDITO", "DB", "DESC_ESPECIE_CANCEL",
         "Espédie inválida ou não cadastrada como crédito!", ""},
        {"DBEDT_BaixaReceber", "TIPO_BAIXA_COMPEN_DEV_RECEBER", "51", "DESCRICAO_RECEBER", nullptr,
         "Compensação receber"},
        {"DBEDT_BaixaReceber", "TIPO_BAIXA_COMPEN_DEV_RECEBER", "52", "DESCRICAO_RECEBER",
         "Tipo de Baixa Receber não localizado ou não permitido para a Operação!", ""},
        {"DBEDT_BaixaReceber", "TIPO_BAIXA_COMPEN_DEV_RECEBER", "53", "DESCRICAO_RECEBER",
         "Tipo de Baixa Receber não localizado ou não permitido para a Operação!", ""},
        {"DBEDT_BaixaPagar", "TIPO_BAIXA_COMPEN_DEV_PAGAR", "52", "DESCRICAO_PAGAR", nullptr, "Compensação pagar"},
        {"DBEDT_BaixaPagar", "TIPO_BAIXA_COMPEN_DEV_PAGAR", "51", "DESCRICAO_PAGAR",
         "Tipo de Baixa Pagar não localizado ou não permitido para operação!", ""},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
            // The stored species is set again in each round, so that a refused "DB" can be seen to
            // clear it. The other codes and the accepted "CR" have to leave it filled.
            poe(f, "ESPECIE_COMISSAO_CANCELAMENTO", kv::Variant(41));
            digita(f, c.edit, c.typed);
            EXPECT_EQ(sai(f, c.edit), c.message == nullptr);
            const auto m = dialogs.messages();
            if (c.message) {
                ASSERT_EQ(m.size(), 1u);
                EXPECT_EQ(m.front().text, S(c.message));
                EXPECT_EQ(m.front().messageKind, kv::MessageKind::Warning);
                EXPECT_TRUE(f.row()[S(c.code)].isNull()); // the code is cleared with its description
            } else {
                EXPECT_TRUE(m.empty());
                // The accepted code stays as it was typed, for the species too: the edit shows
                // "CR" while the row stores the number in another column.
                EXPECT_EQ(f.text(S(c.code)), S(c.typed));
            }
            EXPECT_EQ(f.text(S(c.description)), S(c.shown));
            // A refused species also clears the species the row stores.
            EXPECT_EQ(f.row()[S("ESPECIE_COMISSAO_CANCELAMENTO")].isNull(),
                      S(c.edit) == S("DBEdit97") && c.message != nullptr);
            dialogs.clear();
        }
        f.row().cancel();
    });
}

// The user sees and types the account number, and the row stores the sequential. The three
// columns, sequential, number and name, are filled or cleared together. The second editor shows
// that the number can be found again from the sequential alone.
TEST_F(RecepcaoDevolucaoTest, CompensationAccountIsTheCompanysAccountStoredByItsSequential)
{
    // The first account belongs to another company and the third is closed, so the second is the
    // only one the search may offer to company 13.
    script(S(R"(
        INSERT INTO KARVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA, NOME, CODIGO_EMPRESA, ATIVA)
             VALUES (61, '1000-1', 'Conta Doze', 12, 'S');
        INSERT INTO KARVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA, NOME, CODIGO_EMPRESA, ATIVA)
             VALUES (62, '2000-2', 'Conta Treze', 13, 'S');
        INSERT INTO KARVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA, NOME, CODIGO_EMPRESA, ATIVA)
             VALUES (63, '3000-3', 'Encerrada', 13, 'N');
    )"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // Another company's number is not found for this one.
        digita(f, "DBEDT_Conta", "1000-1");
        EXPECT_FALSE(sai(f, "DBEDT_Conta"));
        EXPECT_EQ(textos(), QStringList{S("Conta Corrente não localizada ou não cadastrada!")});
        for (const char *column : {"CONTA_COMPENSACAO_DEV", "CONTA_BANCARIA", "DESCRICAO_CONTA"})
            EXPECT_TRUE(f.row()[S(column)].isNull()) << column;
        // The search lists the company's active accounts; the number chosen is stored as its sequential.
        answers = {kv::Variant(S("2000-2"))};
        // The search returns the number "2000-2", and its lookup has to turn that into sequential
        // 62.
        botao(f, "B_ContaBancaria")->click();
        EXPECT_EQ(oferecidos(pesquisas.back()), QStringList{S("2000-2")});
        EXPECT_EQ(f.text(S("CONTA_COMPENSACAO_DEV")), S("62"));
        EXPECT_EQ(f.text(S("DESCRICAO_CONTA")), S("Conta Treze"));
        EXPECT_TRUE(dialogs.messages().empty());
        f.B_Grava->click();
    });
    EXPECT_EQ(valor(S("SELECT CONTA_COMPENSACAO_DEV FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")), S("62"));
    // Reopened, the account shows its number; a blank number clears all three.
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // Only the sequential was checked in the database above, so this is the proof that
        // reopening brings the number back from it.
        EXPECT_EQ(f.text(S("CONTA_BANCARIA")), S("2000-2"));
        digita(f, "DBEDT_Conta", "");
        EXPECT_TRUE(sai(f, "DBEDT_Conta"));
        for (const char *column : {"CONTA_COMPENSACAO_DEV", "CONTA_BANCARIA", "DESCRICAO_CONTA"})
            EXPECT_TRUE(f.row()[S(column)].isNull()) << column;
        f.row().cancel();
    });
}

// The observation dialog is modal and would stop the test at the click that opens it. Its
// showModal hook is therefore replaced by steps that run at once, after which the click returns
// and the results can be checked.
class CertificadoTest : public RecepcaoDevolucaoTest {
protected:
    // What the observation dialog does while it is shown.
    void noDialogo(std::function<void(TF_ParametrosVendaDetalheCertificadoInspecao &)> passos)
    {
        ASSERT_NE(F_ParametrosVendaDetalheCertificadoInspecao, nullptr);
        // The steps are copied into the hook because it runs later, when a button opens the
        // dialog. The hook stays in place until the next call replaces it, so a test whose next
        // opening needs other steps has to set them first.
        F_ParametrosVendaDetalheCertificadoInspecao->showModal = [passos](QDialog &d) {
            d.show();
            // The cast holds because the hook is set on this very dialog, so no other kind can
            // arrive here.
            passos(static_cast<TF_ParametrosVendaDetalheCertificadoInspecao &>(d));
            // Saving may have closed the dialog already. If it is still open, it is hidden so that
            // it does not stay on screen for the next steps.
            if (d.isVisible())
                d.hide();
            return 0;
        };
    }

    static void grava(TF_ParametrosVendaDetalheCertificadoInspecao &d, const QString &geral, const QString &corpo)
    {
        // A null QString means "leave this field as it is", so a caller can change one text and
        // check that the other survives.
        if (!geral.isNull())
            (*d.MainTable)[S("OBSERVACAO_GERAL")].setValue(kv::Variant(geral));
        if (!corpo.isNull())
            (*d.MainTable)[S("OBSERVACAO_CORPO")].setValue(kv::Variant(corpo));
        d.B_Grava->click();
    }

    static QAction *item(TF_ParametrosVendaDetalhe &f, const char *name)
    {
        // The menu is found by name among the form's children. Null comes back when there is no
        // such menu.
        auto *menu = f.findChild<kv::PopupMenu *>(S("PopupMenu4"));
        EXPECT_NE(menu, nullptr);
        return menu ? menu->item(S(name)) : nullptr;
    }
};

// Goes through the menu rather than the buttons, since each menu item clicks its button and so
// tests both. The database is read after each step because the observations are written at once,
// and the row is cancelled at the end.
TEST_F(CertificadoTest, ObservationsAreAddedChangedAndDeletedThroughTheirDialogAndTheGridMenu)
{
    // 303 characters in all. The comparison is by length, so a body cut short on its way to the
    // database or back shows as a smaller number.
    const QString corpoLongo = QString(300, QLatin1Char('x')) + S("fim");
    const QString observacoes = S("SELECT ID_PARAMETROS_OBS_CERTIFICADO || '/' || CODIGO_EMPRESA || '/' || "
                                  "OBSERVACAO_GERAL || '/' || LENGTH(OBSERVACAO_CORPO) "
                                  "FROM KARVO_VEN.PARAMETROS_OBS_CERTIFICADO");
    altera([&](TF_ParametrosVendaDetalhe &f) {
        kv::Query *q = f.engine->child(S("Q_Certificado_Inspecao"));
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(q->sql().front().startsWith(S("/*PRG#4512*/")));
        // The menu's "Ad&iciona" clicks "Adiciona": a new observation, written by the dialog.
        ASSERT_NE(item(f, "MenuItem1"), nullptr);
        EXPECT_EQ(item(f, "MenuItem1")->text(), S("Ad&iciona"));
        EXPECT_EQ(item(f, "MenuItem1")->shortcut(), QKeySequence(Qt::Key_Insert));
        noDialogo([&](TF_ParametrosVendaDetalheCertificadoInspecao &d) { grava(d, S("Geral"), corpoLongo); });
        // The dialog's steps run inside this call, which is why they are set beforehand.
        item(f, "MenuItem1")->trigger();
        EXPECT_EQ(valor(observacoes), S("1/13/Geral/303"));
        EXPECT_EQ(q->recordCount(), 1);
        // Changing the general text keeps the whole body.
        noDialogo([&](TF_ParametrosVendaDetalheCertificadoInspecao &d) {
            // The body has to arrive whole in the dialog: it is not written again here, and the
            // length read afterwards has to be 303 still.
            EXPECT_EQ((*d.MainTable)[S("OBSERVACAO_CORPO")].asString(), corpoLongo);
            grava(d, S("Outra"), QString());
        });
        item(f, "MenuItem2")->trigger();
        EXPECT_EQ(valor(observacoes), S("1/13/Outra/303"));
        // A disabled button is not clicked by its menu item.
        botao(f, "b_ExcluiObs")->setEnabled(false);
        item(f, "MenuItem3")->trigger();
        // Had the disabled button been clicked, the question about deleting would be in the list.
        EXPECT_TRUE(dialogs.messages().empty());
        botao(f, "b_ExcluiObs")->setEnabled(true);
        // "Excl&ui": asked, deleted at once only after Yes.
        dialogs.answer(kv::DialogResult::No);
        item(f, "MenuItem3")->trigger();
        EXPECT_EQ(valor(observacoes), S("1/13/Outra/303"));
        dialogs.answer(kv::DialogResult::Yes);
        item(f, "MenuItem3")->trigger();
        // The text that valor gives when the statement finds no row.
        EXPECT_EQ(valor(observacoes), S("<none>"));
        EXPECT_EQ(textos(), (QStringList{S("Deseja excluir registro?"), S("Deseja excluir registro?")}));
        // With no observation left, change and delete do nothing.
        botao(f, "b_ModificaObs")->click();
        botao(f, "b_ExcluiObs")->click();
        EXPECT_TRUE(dialogs.messages().empty());
        f.row().cancel();
    });
}

// An observation carries the code of its company, so the company's row has to be saved before it.
// Adding one in a new editor therefore saves the row first, and the editor goes from new to
// editing without being closed.
TEST_F(CertificadoTest, AddingToACompanyStillBeingCreatedSavesTheCompanyFirst)
{
    // The steps are stored first and run when the list opens its editor for a new row.
    act = [&](TF_ParametrosVendaDetalhe &f) {
        ASSERT_TRUE(f.isNew());
        // What the save of any row asks for.
        poe(f, "CODIGO_BAIXA_CANCELAMENTO_NOTA", kv::Variant(1));
        poe(f, "CODIGO_INSTRUCAO_CANCELAMENTO", kv::Variant(1));
        poe(f, "IMPRIME_ETQ_CLIENTE_EXPEDICAO", kv::Variant(S("N")));
        noDialogo([&](TF_ParametrosVendaDetalheCertificadoInspecao &d) { grava(d, S("Nova"), S("Corpo")); });
        botao(f, "b_AdicionaObs")->click();
        // Still in the same editor: the click on the button has saved the new row, so it now
        // counts as an existing one.
        EXPECT_TRUE(f.isEdit());
    };
    lista->btnNovoClick();
    // Cleared so that the steps are not run again, since they refer to this test's own scope.
    act = {};
    // A save refused for a missing field would leave a message, and its text is then shown in the
    // failure.
    for (const auto &m : dialogs.messages())
        ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(valor(S("SELECT COUNT(*) FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 12")), S("1"));
    // The observation has company 12, the new one, and not 13, which the other tests edit.
    EXPECT_EQ(valor(S("SELECT CODIGO_EMPRESA || '/' || OBSERVACAO_GERAL FROM KARVO_VEN.PARAMETROS_OBS_CERTIFICADO")),
              S("12/Nova"));
}

TEST_F(CertificadoTest, ReadOnlyEditorOpensNoObservationDialog)
{
    // An observation is there from the start, so changing and deleting have something to act on
    // and nothing but the missing permission can stop them.
    script(S(R"(
        UPDATE KARVO.USUARIO SET NO_UPDATE = 1 WHERE USUARIO = 'KARVO';
        INSERT INTO KARVO_VEN.PARAMETROS_OBS_CERTIFICADO (ID_PARAMETROS_OBS_CERTIFICADO, CODIGO_EMPRESA,
                                                           OBSERVACAO_GERAL, OBSERVACAO_CORPO)
             VALUES (9, 13, 'Geral', 'Corpo');
    )"));
    bool aberto = false;
    altera([&](TF_ParametrosVendaDetalhe &f) {
        noDialogo([&](TF_ParametrosVendaDetalheCertificadoInspecao &) { aberto = true; });
        for (const char *b : {"b_AdicionaObs", "b_ModificaObs", "b_ExcluiObs"}) {
            // In Qt, click() does nothing on a disabled button. Enabling it by force lets the
            // click reach its handler, so the check of the permission there is tested and not just
            // the greyed button.
            botao(f, b)->setEnabled(true);
            botao(f, b)->click();
        }
    });
    EXPECT_FALSE(aberto);
    EXPECT_EQ(valor(S("SELECT COUNT(*) FROM KARVO_VEN.PARAMETROS_OBS_CERTIFICADO")), S("1"));
    // The number of messages is left open, but one that does appear has to be about the
    // permission. A question about deleting would fail here.
    for (const auto &m : dialogs.messages())
        EXPECT_EQ(m.text, S("Usuário sem permissão para alterar registros."));
}

} // namespace
