// "Faturamento": the NF-e pages (contingency authorisations checked before a
// post and written at once, entities allowed to download the XML), the issuer
// chosen for good, the product groups' stock-exit flag and the products' volume
// flag (shared master data), and the DANFE's substitution fields.
#include "AbasFixture.h"

#include "platform/ui/GridView.h"
#include "sales/sales_parameters/SubDialogosParametrosVenda.h"

#include <QLabel>
#include <QToolButton>

namespace {

// This clica hides the base class's static one of the same name, so the tests here and in the
// derived class get the enabling version. A name that is not found falls through to the base
// version unchanged.
class FaturamentoNfeTest : public AbasFixture {
protected:
    // Clicks a button whatever its state (the pages' buttons follow the row's editing).
    static void clica(TF_ParametrosVendaDetalhe &f, const char *button)
    {
        if (auto *b = f.engine->find<QAbstractButton>(S(button)))
            b->setEnabled(true);
        AbasFixture::clica(f, button);
    }

    static void mostraSubAba(TF_ParametrosVendaDetalhe &f, const char *page)
    {
        auto *pc = f.engine->find<kv::PageControl>(S("PageControl4"));
        ASSERT_NE(pc, nullptr);
        pc->setActivePage(S(page));
    }
};

TEST_F(FaturamentoNfeTest, ContingencyRangeIsCheckedBeforeItIsWrittenAndDeletedAtOnce)
{
    // One contingency range as typed, each value as text. An empty text means the column is not
    // set and stays as the insert gave it; a null mensagem means the row is expected to be
    // written.
    struct Caso {
        const char *autorizacao, *data, *inicial, *final_;
        const char *mensagem; // nullptr: written
        const char *quantidade;
    };
    // Each of the first four cases leaves out one value and is stopped with the message for it.
    // The range must then grow: 100 to 100 is refused as well as 200 to 100, and 100 to 199 is the
    // single case that is written.
    const Caso casos[] = {
        {"", "2026-12-01", "100", "199", "É necessário informar o Número de Autorização", nullptr},
        {"A1", "", "100", "199", "É necessário informar a Data Início", nullptr},
        {"A1", "2026-12-01", "", "199", "É necessário informar o Número Inicial", nullptr},
        {"A1", "2026-12-01", "100", "", "É necessário informar o Número Final", nullptr},
        {"A1", "2026-12-01", "100", "100", "O Número Inicial deve ser menor que o Número Final", nullptr},
        {"A1", "2026-12-01", "200", "100", "O Número Inicial deve ser menor que o Número Final", nullptr},
        {"A1", "2026-12-01", "100", "199", nullptr, "100"},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        kv::Query *q = f.engine->child(S("Q_NFE_Contingencia"));
        ASSERT_NE(q, nullptr);
        ASSERT_TRUE(q->active());
        auto *grade = f.engine->find<kv::GridView>(S("DBGrid4"));
        // The cases share one open editor and one query, so each pass has to end with the query
        // out of insert mode: a refused row is cancelled below and the last one is posted.
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.autorizacao) + "/" + c.data + "/" + c.inicial + "/" + c.final_);
            // The same button has two meanings. In browse mode it starts a new row and unlocks the
            // grid; while a row is being added it checks and posts that row.
            clica(f, "b_AdicionaContingencia");
            ASSERT_EQ(q->state(), kv::DatasetState::Insert);
            EXPECT_FALSE(grade->isReadOnly());
            EXPECT_EQ((*q)[S("DESCRICAO_VENCIDO")].asString(), S("Não"));
            const std::pair<const char *, const char *> valores[] = {
                {"NUMERO_AUTORIZACAO", c.autorizacao}, {"NUMERO_INICIAL", c.inicial}, {"NUMERO_FINAL", c.final_}};
            for (const auto &[coluna, texto] : valores)
                if (*texto)
                    (*q)[S(coluna)].setValue(kv::Variant(S(texto)));
            if (*c.data)
                (*q)[S("DATA_INICIO")].setValue(kv::Variant::fromDate(QDate::fromString(S(c.data), Qt::ISODate)));
            clica(f, "b_AdicionaContingencia"); // a second click posts the row being added
            EXPECT_EQ(textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
            if (c.mensagem) {
                // A refusal keeps the row in insert mode, for the user to correct. It is cancelled
                // here because the next click would otherwise post it instead of starting a new
                // one.
                EXPECT_EQ(q->state(), kv::DatasetState::Insert);
                q->cancel();
            }
        }
        // Written at once, read again, the grid read-only again.
        EXPECT_EQ(q->state(), kv::DatasetState::Browse);
        EXPECT_TRUE(grade->isReadOnly());
        EXPECT_EQ(q->recordCount(), 1);
        // The quantity is worked out from the range with both ends counted: 199 - 100 + 1 = 100.
        // The other two parts are VENCIDO, 0, and the edited row's company, 13, not the session's.
        EXPECT_EQ(valor(S("SELECT QUANTIDADE || '/' || VENCIDO || '/' || CODIGO_EMPRESA FROM "
                          "KARVO_VEN.PARAMETROS_NFE_CONTINGENCIA")),
                  S("100/0/13"));

        // Deleting asks first; No keeps it.
        dialogs.answer(kv::DialogResult::No);
        clica(f, "b_ExcluiContingencia");
        EXPECT_EQ(textos(), QStringList{S("Deseja excluir o registro?")});
        EXPECT_EQ(valor(S("SELECT COUNT(*) FROM KARVO_VEN.PARAMETROS_NFE_CONTINGENCIA")), S("1"));
        dialogs.answer(kv::DialogResult::Yes);
        clica(f, "b_ExcluiContingencia");
        EXPECT_EQ(textos(), QStringList{S("Deseja excluir o registro?")});
        EXPECT_EQ(q->recordCount(), 0);
        // Cancelling the main row does not bring the range back: its deletion went to the database
        // on its own, as the count of 0 after the opening shows.
        f.row().cancel(); // the editor left without saving
    });
    EXPECT_EQ(valor(S("SELECT COUNT(*) FROM KARVO_VEN.PARAMETROS_NFE_CONTINGENCIA")), S("0"));
}

TEST_F(FaturamentoNfeTest, SavePostsAContingencyRowStillBeingAdded)
{
    altera([&](TF_ParametrosVendaDetalhe &f) {
        kv::Query *q = f.engine->child(S("Q_NFE_Contingencia"));
        clica(f, "b_AdicionaContingencia");
        (*q)[S("NUMERO_AUTORIZACAO")].setValue(kv::Variant(S("B7")));
        (*q)[S("DATA_INICIO")].setValue(kv::Variant::fromDate(QDate(2026, 12, 1)));
        (*q)[S("NUMERO_INICIAL")].setValue(kv::Variant(1));
        (*q)[S("NUMERO_FINAL")].setValue(kv::Variant(50));
        // The new range is still in insert mode, without the second click that would post it.
        // Saving the editor must post it too, with the quantity filled in: 1 to 50 gives 50.
        f.B_Grava->click();
        EXPECT_EQ(textos(), QStringList{});
    });
    EXPECT_EQ(valor(S("SELECT NUMERO_AUTORIZACAO || ':' || QUANTIDADE FROM KARVO_VEN.PARAMETROS_NFE_CONTINGENCIA")),
              S("B7:50"));
}

TEST_F(FaturamentoNfeTest, XmlDownloadEntitiesAreOfferedOnceAndShownWithTheirDocument)
{
    script(S(R"(
        INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ)
             VALUES (31, 310, 'Contabilidade Alfa', 'J', '12345678000190');
        INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ)
             VALUES (32, 320, 'João Contador', 'F', '12345678901');
        INSERT INTO KARVO_VEN.PARAMETROS_AUTORIZA_XML (ID_PARAMETROS_AUTORIZA_XML, CODIGO_EMPRESA, ID_ENTIDADE)
             VALUES (900, 12, 32);
    )"));
    // The answers are entity ids, used in this order: 32 by the first add and 31 by the second. 32
    // is already authorised for company 12, which must not stop it from being added for 13.
    answers = {kv::Variant(32), kv::Variant(31)};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        kv::Query *q = f.engine->child(S("Q_Autorizacao_Download_XML"));
        ASSERT_TRUE(q->active());
        EXPECT_EQ(q->recordCount(), 0); // company 12's entity is not listed for 13
        clica(f, "b_AdicionaAutorizacaoXml");
        // The stored digits are formatted by their kind: the 11 digits of a person become
        // 123.456.789-01 and the 14 of a company become 12.345.678/0001-90.
        EXPECT_EQ((*q)[S("CPF_CNPJ")].asString(), S("123.456.789-01"));
        EXPECT_EQ((*q)[S("NOME")].asString(), S("João Contador"));
        clica(f, "b_AdicionaAutorizacaoXml");
        EXPECT_EQ((*q)[S("CPF_CNPJ")].asString(), S("12.345.678/0001-90"));
        ASSERT_EQ(pesquisas.size(), 2);
        // The list offers only the entities not yet authorised for the company.
        QString oferta = pesquisas.back();
        // The search's own SQL is run again once both entities are added. For company 13 nothing
        // is left to offer; for company 12, which already has 32, entity 31 remains. replace()
        // changes oferta in place, so the query for 13 has to run first.
        EXPECT_EQ(valor(S("SELECT COUNT(*) FROM (") + oferta + S(")")), S("0"));
        EXPECT_EQ(valor(S("SELECT COUNT(*) FROM (") + oferta.replace(S("= 13"), S("= 12")) + S(")")), S("1"));
        // Removing asks, then writes at once.
        q->locate(S("ID_ENTIDADE"), kv::Variant(32));
        dialogs.answer(kv::DialogResult::Yes);
        clica(f, "b_ExcluiAutorizacaoXml");
        EXPECT_EQ(textos(), QStringList{S("Deseja excluir o registro?")});
        f.row().cancel();
    });
    EXPECT_EQ(linhas(S("SELECT CODIGO_EMPRESA || '-' || ID_ENTIDADE FROM KARVO_VEN.PARAMETROS_AUTORIZA_XML "
                       "ORDER BY CODIGO_EMPRESA")),
              S("12-32,13-31"));
}

TEST_F(FaturamentoNfeTest, GroupFlagsAreMarkedUnmarkedAndInvertedOnEveryGroupShown)
{
    // The groups start as 1,0,0. Their family hangs on a warehouse of company 12, yet the three
    // are expected in the editor of company 13's row. GERA_ESTOQUE_IMPORTACAO_NOTA at 1 is what
    // makes the group grid enabled from the opening.
    script(S(R"(
        INSERT INTO KARVO_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (1, 12, 'Central');
        INSERT INTO KARVO_MAT.FAMILIA (CODIGO_FAMILIA, NOME, CODIGO_ALMOXARIFADO) VALUES (5, 'Bovinos', 1);
        INSERT INTO KARVO_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, BAIXA_ESTOQUE_IMPORTACAO_NOTA)
             VALUES (5, 1, 'Traseiro', 1);
        INSERT INTO KARVO_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, BAIXA_ESTOQUE_IMPORTACAO_NOTA)
             VALUES (5, 2, 'Dianteiro', 0);
        INSERT INTO KARVO_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, BAIXA_ESTOQUE_IMPORTACAO_NOTA)
             VALUES (5, 3, 'Miúdos', 0);
        UPDATE KARVO_VEN.PARAMETROS SET GERA_ESTOQUE_IMPORTACAO_NOTA = 1 WHERE CODIGO_EMPRESA = 13;
    )"));
    const auto flags = [this] {
        return linhas(S("SELECT BAIXA_ESTOQUE_IMPORTACAO_NOTA FROM KARVO_MAT.GRUPO ORDER BY CODIGO_GRUPO"));
    };
    struct Passo {
        const char *botao, *depois;
    };
    // The steps build on each other: 1,0,0 inverted is 0,1,1; marking gives 1,1,1; unmarking gives
    // 0,0,0; inverting that gives 1,1,1. Reordering them changes the expected flags.
    const Passo passos[] = {{"btnInverterGrupos", "0,1,1"},
                            {"btnMarcarGrupos", "1,1,1"},
                            {"btnDesmarcarGrupos", "0,0,0"},
                            {"btnInverterGrupos", "1,1,1"}};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        EXPECT_TRUE(f.engine->widget(S("cxGrid1"))->isEnabled());
        mostraSubAba(f, "tsImportacaoNotaSaida");
        auto *grupos = f.findChild<kv::Query *>(S("Q_GeraSaidaEstoque"));
        ASSERT_NE(grupos, nullptr);
        ASSERT_TRUE(grupos->active());
        EXPECT_EQ(grupos->recordCount(), 3);
        for (const Passo &p : passos) {
            SCOPED_TRACE(p.botao);
            clica(f, p.botao);
            EXPECT_EQ(flags(), S(p.depois));
        }
        // Unchecking the section disables it.
        f.engine->find<QAbstractButton>(S("DBCheckBox63"))->click();
        EXPECT_FALSE(f.engine->widget(S("cxGrid1"))->isEnabled());
        EXPECT_FALSE(f.engine->widget(S("DBEdit93"))->isEnabled());
        f.row().cancel();
    });
    EXPECT_EQ(flags(), S("1,1,1")); // written at once, whatever becomes of the row
}

TEST_F(FaturamentoNfeTest, ReadOnlyEditorChangesNoSharedFlag)
{
    // Group flag 0 and product flag 1 are each the opposite of what the attempts below would
    // write, so one write that got through would show in the final checks.
    script(S(R"(
        INSERT INTO KARVO_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (1, 12, 'Central');
        INSERT INTO KARVO_MAT.FAMILIA (CODIGO_FAMILIA, NOME, CODIGO_ALMOXARIFADO) VALUES (5, 'Bovinos', 1);
        INSERT INTO KARVO_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, BAIXA_ESTOQUE_IMPORTACAO_NOTA)
             VALUES (5, 1, 'Traseiro', 0);
        INSERT INTO KARVO_VEN.PRODUTO (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, DESCRICAO, ASSUME_VOLUME_NOTA)
             VALUES (70, 70, 'Caixa de costela', 1);
        UPDATE KARVO.USUARIO SET NO_UPDATE = 1 WHERE USUARIO = 'KARVO';
    )"));
    // Neither this search answer nor the Yes given below is expected to be used. With them in
    // place, an attempt that was not refused would run to its end and leave a trace.
    answers = {kv::Variant(70)};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        mostraSubAba(f, "tsImportacaoNotaSaida");
        clica(f, "btnMarcarGrupos");
        // The grid is driven through its model with the check-state role, which is how a click on
        // a check box reaches a Qt model. This path does not go through a button, so its refusal
        // is separate from the buttons'.
        auto *grade = f.engine->find<kv::GridView>(S("cxGrid1"));
        // The user's click on the flag.
        grade->model()->setData(grade->model()->index(0, grade->columnOf(S("BAIXA_ESTOQUE_IMPORTACAO_NOTA"))),
                                Qt::Checked, Qt::CheckStateRole);
        mostraSubAba(f, "tsVolumeProduto");
        dialogs.answer(kv::DialogResult::Yes);
        clica(f, "b_ExcluiVolumeProduto");
        clica(f, "b_AdicionaContingencia");
        clica(f, "b_AdicionaAutorizacaoXml");
        // How many refusals appear is left open, but a message with another text fails, the delete
        // question included. The search list must stay empty: the refusal comes before the user is
        // asked to choose.
        for (const QString &m : textos())
            EXPECT_EQ(m, S("Usuário sem permissão para alterar registros."));
        EXPECT_TRUE(pesquisas.isEmpty());
        f.row().cancel();
    });
    EXPECT_EQ(valor(S("SELECT BAIXA_ESTOQUE_IMPORTACAO_NOTA FROM KARVO_MAT.GRUPO")), S("0"));
    EXPECT_EQ(valor(S("SELECT ASSUME_VOLUME_NOTA FROM KARVO_VEN.PRODUTO")), S("1"));
    EXPECT_EQ(valor(S("SELECT COUNT(*) FROM KARVO_VEN.PARAMETROS_NFE_CONTINGENCIA")), S("0"));
}

TEST_F(FaturamentoNfeTest, VolumeProductsAreFlaggedAndUnflaggedAtOnce)
{
    // CODIGO_PRODUTO and SEQUENCIAL_PRODUTO differ, 70 against 700, which shows the one the search
    // returns: the answer 700 is the sequence number, and it flags product 70.
    script(S(R"(
        INSERT INTO KARVO_VEN.PRODUTO (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, DESCRICAO, ASSUME_VOLUME_NOTA)
             VALUES (70, 700, 'Caixa de costela', 0);
        INSERT INTO KARVO_VEN.PRODUTO (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, DESCRICAO, ASSUME_VOLUME_NOTA)
             VALUES (71, 710, 'Alcatra', 1);
    )"));
    answers = {kv::Variant(700)};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        mostraSubAba(f, "tsVolumeProduto");
        auto *volumes = f.findChild<kv::Query *>(S("Q_VolumeProduto"));
        ASSERT_TRUE(volumes->active());
        EXPECT_EQ(volumes->recordCount(), 1);
        clica(f, "b_AdicionaVolumeProduto");
        EXPECT_EQ(volumes->recordCount(), 2);
        // After the add the list stands on its first row in order of description, so the current
        // product is Alcatra and not the one just added. The delete below therefore unflags
        // product 71.
        EXPECT_EQ((*volumes)[S("DESCRICAO")].asString(), S("Alcatra")); // by description
        dialogs.answer(kv::DialogResult::Yes);
        clica(f, "b_ExcluiVolumeProduto"); // the first one: Alcatra
        EXPECT_EQ(textos(), QStringList{S("Deseja excluir o registro?")});
        EXPECT_EQ(volumes->recordCount(), 1);
        f.row().cancel();
    });
    // Removing a product from the list only clears its flag: both products are still in the table,
    // with their flags exchanged.
    EXPECT_EQ(linhas(S("SELECT CODIGO_PRODUTO || '=' || ASSUME_VOLUME_NOTA FROM KARVO_VEN.PRODUTO ORDER BY "
                       "CODIGO_PRODUTO")),
              S("70=1,71=0"));
}

TEST_F(FaturamentoNfeTest, KarvoIssuerIsChosenForGoodOnlyWhenConfirmed)
{
    script(S("UPDATE KARVO_VEN.PARAMETROS SET UTILIZA_NFE = 1, TIPO_EMISSOR = 2 WHERE CODIGO_EMPRESA = 13;"));
    struct Caso {
        kv::DialogResult resposta;
        const char *gravado;
        bool habilitado;
    };
    // No has to come before Yes. After No the row keeps 2 and the choice can be made again; after
    // Yes the group is disabled and the choice saved, and the assertion that it is enabled would
    // stop a further case.
    for (const Caso &c : {Caso{kv::DialogResult::No, "2", true}, Caso{kv::DialogResult::Yes, "1", false}}) {
        altera([&](TF_ParametrosVendaDetalhe &f) {
            auto *emissor = f.engine->find<kv::DbRadioGroup>(S("cxDBRadioGroup4"));
            ASSERT_TRUE(emissor->isEnabled());
            dialogs.answer(c.resposta);
            emissor->findChildren<QAbstractButton *>().front()->click(); // "1 - Karvo"
            EXPECT_EQ(textos(), QStringList{S("Uma vez escolhido Emissor Karvo, não será possível voltar para "
                                              "Emissor Sefaz.\nDeseja Continuar?")});
            EXPECT_EQ(f.text(S("TIPO_EMISSOR")), S(c.gravado));
            // The radio group has to return with the row: item indexes start at 0 and the codes at
            // 1, so after No code 2 is item 1 and after Yes code 1 is item 0.
            EXPECT_EQ(emissor->itemIndex(), S(c.gravado).toInt() - 1);
            EXPECT_EQ(emissor->isEnabled(), c.habilitado);
            f.B_Grava->click();
        });
        EXPECT_EQ(valor(S("SELECT TIPO_EMISSOR FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")), S(c.gravado));
    }
}

TEST_F(FaturamentoNfeTest, ServiceInvoiceOnPaperNeedsNfeInProduction)
{
    script(S("UPDATE KARVO_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1, "
             "IMPRIME_NOTA_AVULSA_PAPEL = 1 WHERE CODIGO_EMPRESA = 13;"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // The paper box needs both conditions at once: NF-e in use and IDENTIFICACAO_AMBIENTE_NFE
        // at 1. The steps below break first one and then the other, and end with both met.
        QWidget *papel = f.engine->widget(S("CB_Imprime_NSServicoFormulario"));
        EXPECT_TRUE(papel->isEnabled());
        EXPECT_TRUE(f.engine->widget(S("GroupBox17"))->isEnabled());
        EXPECT_FALSE(f.engine->widget(S("cxDBRadioGroup1"))->isEnabled()); // production is for good
        // NF-e off: the group is locked and the box unchecked, 0 in the row.
        f.engine->find<QAbstractButton>(S("DBCheckBox47"))->click();
        EXPECT_FALSE(f.engine->widget(S("GroupBox17"))->isEnabled());
        EXPECT_FALSE(papel->isEnabled());
        EXPECT_EQ(f.text(S("IMPRIME_NOTA_AVULSA_PAPEL")), S("0"));
        // Back on, in homologation: still not allowed.
        poe(f, "IDENTIFICACAO_AMBIENTE_NFE", kv::Variant(2));
        f.engine->find<QAbstractButton>(S("DBCheckBox47"))->click();
        EXPECT_TRUE(f.engine->widget(S("GroupBox17"))->isEnabled());
        EXPECT_FALSE(papel->isEnabled());
        poe(f, "IDENTIFICACAO_AMBIENTE_NFE", kv::Variant(1));
        f.engine->find<QAbstractButton>(S("chkNaoEnviarTranspIntermun"))->click(); // the same check
        EXPECT_TRUE(papel->isEnabled());
        f.row().cancel();
    });
}

TEST_F(FaturamentoNfeTest, SubstitutionFieldGoesAtTheCursorAndTheConsumerExcerptGetsBothDelimiters)
{
    script(S("UPDATE KARVO_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE = 'Pedido: ' WHERE CODIGO_EMPRESA = 13;"));
    answers = {kv::Variant(S("<numero_pedido>")), kv::Variant(S("<trecho_observacoes_consumidor_final>"))};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        auto *memo = f.engine->find<kv::DbMemo>(S("mmDados"));
        // textCursor() returns a copy, so moving it does nothing until setTextCursor() hands it
        // back. Without this the field might not be inserted after 'Pedido: '.
        QTextCursor cursor = memo->textCursor();
        cursor.movePosition(QTextCursor::End);
        memo->setTextCursor(cursor);
        QTest::keyClick(memo, Qt::Key_F3);
        EXPECT_EQ(f.text(S("DADOS_ADICIONAIS_DANFE")), S("Pedido: <numero_pedido>"));
        clica(f, "bAdicionaVariavelDados");
        // The excerpt's own name is not inserted. It is turned into an opening and a closing
        // delimiter with one space between them.
        const QString esperado =
            S("Pedido: <numero_pedido><inicio_trecho_consumidor_final> <final_trecho_consumidor_final>");
        EXPECT_EQ(f.text(S("DADOS_ADICIONAIS_DANFE")), esperado);
        // The cursor ends right before the closing delimiter, so that text typed next falls inside
        // the excerpt.
        EXPECT_EQ(memo->textCursor().position(), esperado.indexOf(S("<final_trecho")));
        ASSERT_EQ(pesquisas.size(), 2);
        EXPECT_TRUE(pesquisas.front().contains(S("PPL_VARIAVEIS_DADOS_INFCPL")));
        // The search lists the fields the database's function gives, the consumer excerpt among them.
        EXPECT_EQ(linhas(S("SELECT \"Campo\" FROM (") + pesquisas.front() + S(") WHERE \"Campo\" LIKE '<trecho%'")),
                  S("<trecho_observacoes_consumidor_final>"));
        f.B_Grava->click();
    });
    EXPECT_EQ(valor(S("SELECT DADOS_ADICIONAIS_DANFE FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")),
              S("Pedido: <numero_pedido><inicio_trecho_consumidor_final> <final_trecho_consumidor_final>"));
}

TEST_F(FaturamentoNfeTest, StockExitWarehouseMustBeOneOfTheRowsCompany)
{
    // Warehouse 3 belongs to the edited row's company and 4 to the session's. The flag at 1 keeps
    // DBEdit93 enabled, and a disabled edit would take no typing.
    script(S(R"(
        INSERT INTO KARVO_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (3, 13, 'Expedição');
        INSERT INTO KARVO_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (4, 12, 'Outra');
        UPDATE KARVO_VEN.PARAMETROS SET GERA_ESTOQUE_IMPORTACAO_NOTA = 1 WHERE CODIGO_EMPRESA = 13;
    )"));
    struct Caso {
        const char *codigo;
        bool sai;
        const char *nome;
    };
    // Warehouse 4 exists but is company 12's, and it is refused with the same message as 9, which
    // does not exist. An empty code is accepted, with an empty name.
    const Caso casos[] = {
        {"3", true, "Expedição"},
        {"4", false, ""},
        {"9", false, ""},
        {"", true, ""},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.codigo);
            digita(f, "DBEdit93", c.codigo);
            EXPECT_EQ(sai(f, "DBEdit93"), c.sai);
            EXPECT_EQ(f.text(S("NOME_ALMOXARIFADO_ESTOQUE_NOTA")), S(c.nome));
            EXPECT_EQ(textos(), c.sai ? QStringList{}
                                      : QStringList{S("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ")});
        }
        f.row().cancel();
    });
}

} // namespace

// --- " Fundeinfra " and "Frete" -------------------------------------------------------------------

namespace {

class FaturamentoFreteTest : public FaturamentoNfeTest {
protected:
    void SetUp() override
    {
        FaturamentoNfeTest::SetUp();
        // CONTA is the number the user types and CODIGO_CONTA_CONTABIL the key behind it. Account
        // 31 (key 100) keeps cost centres and is linked to object 7 alone; 32 (key 102) keeps
        // none; 33 is company 12's; 34 is company 15's, which FILIAL makes a branch of 13. Cost
        // object 9 is inactive.
        script(S(R"(
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO,
                                                  POSSUI_CENTRO_CUSTO) VALUES (100, 13, '31', 'Fundeinfra a pagar', 1);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO,
                                                  POSSUI_CENTRO_CUSTO) VALUES (102, 13, '32', 'Impostos', 0);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO)
                 VALUES (103, 12, '33', 'Da sessão');
            INSERT INTO KARVO_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (15, 13);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO)
                 VALUES (104, 15, '34', 'Da filial');
            INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (7, 'Fiscal');
            INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (8, 'Vendas');
            INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (9, 'Antigo', 0);
            INSERT INTO KARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO)
                 VALUES (100, 7);
            INSERT INTO KARVO_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES (4, 'Fundeinfra');
            INSERT INTO KARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (21, 'Estado de Goiás');
            INSERT INTO KARVO_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO)
                 VALUES (5, 'GUIA', 'Guia de recolhimento');
        )"));
    }

    static QString rotulo(TF_ParametrosVendaDetalhe &f, const char *label)
    {
        auto *l = f.engine->find<QLabel>(S(label));
        EXPECT_NE(l, nullptr) << label;
        return l ? l->text() : QString();
    }
};

TEST_F(FaturamentoFreteTest, ExitLookupsFillTheLabelsOrRefuseTheCode)
{
    struct Caso {
        const char *edit, *codigo, *rotulo;
        const char *texto;    // the label's text after it
        const char *mensagem; // nullptr: the focus may leave
    };
    // A code that is found fills the label; one that is not empties it and holds the focus. The
    // company is optional: an empty code may be left. Accounts are searched in company 13 and its
    // branch 15, so 34 is found and 33 is not.
    const Caso casos[] = {
        {"dbeTipoImpostoFundeinfra", "4", "lblDescricaoImpostoFundeinfra", "Fundeinfra", nullptr},
        {"dbeTipoImpostoFundeinfra", "5", "lblDescricaoImpostoFundeinfra", "",
         "Tipo de Imposto Fundeinfra não localizado, por favor verifique!"},
        {"dbeFornecedor", "21", "lblDescricaoFornecedor", "Estado de Goiás", nullptr},
        {"dbeFornecedor", "22", "lblDescricaoFornecedor", "", "Fornecedor não encontrado. por favor, verifique!"},
        {"dbeEspecie", "5", "lblDescricaoEspecie", "GUIA - Guia de recolhimento", nullptr},
        {"dbeEspecie", "6", "lblDescricaoEspecie", "", "Espécie não encontrada, por favor, verifique!"},
        {"dbeEmpresaLocal", "12", "lblDescricaoEmpresaLocal", "Frigorífico Doze", nullptr},
        {"dbeEmpresaLocal", "99", "lblDescricaoEmpresaLocal", "", "Empresa não encontrada. Verifique!"},
        {"dbeEmpresaLocal", "", "lblDescricaoEmpresaLocal", "", nullptr},
        {"dbeContaContabil", "32", "lblDescricaoContaContabil", "Impostos", nullptr},
        {"dbeContaContabil", "34", "lblDescricaoContaContabil", "Da filial", nullptr}, // the row's branch
        // The session's company (12) is not the edited row's (13).
        {"dbeContaContabil", "33", "lblDescricaoContaContabil", "",
         "Conta Contábil não encontrada, por favor, verifique"},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        clica(f, "cbkGerarFundeinfra"); // the section takes codes while its box is on
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.edit) + "=" + c.codigo);
            digita(f, c.edit, c.codigo);
            EXPECT_EQ(sai(f, c.edit), c.mensagem == nullptr);
            // The label is checked on refusals too: the description left by the previous valid
            // code must be gone, or the user would read the name of a code that was not accepted.
            EXPECT_EQ(rotulo(f, c.rotulo), S(c.texto));
            EXPECT_EQ(textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
        }
        // An account refused is cleared from the row.
        EXPECT_EQ(f.text(S("CONTA_CONTABIL_FUNDEINFRA")), QString());
        f.row().cancel();
    });
}

TEST_F(FaturamentoFreteTest, CostObjectMustBeActiveAndOneTheAccountAllows)
{
    struct Caso {
        int plano;
        const char *conta, *objeto;
        const char *rotulo;
        const char *mensagem;
    };
    // Object 8 is active but not linked to account 31, so it gets another message than 9,
    // inactive, and 99, absent. The same object 8 passes with account 32, which keeps no cost
    // centres, and with account 31 when plano is 0.
    const Caso casos[] = {
        {1, "31", "7", "Fiscal", nullptr},
        {1, "31", "8", "", "O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada."},
        {1, "31", "9", "", "Objeto Custo não encontrado, por favor, verifique!"},
        {1, "31", "99", "", "Objeto Custo não encontrado, por favor, verifique!"},
        {1, "32", "8", "Vendas", nullptr}, // an account without cost centres allows any
        {0, "31", "8", "Vendas", nullptr}, // the commitment plan has no links to follow
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        clica(f, "cbkGerarFundeinfra");
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::to_string(c.plano) + "/" + c.conta + "/" + c.objeto);
            // The plan setting is a member of the form and is changed on the open editor, so one
            // opening serves both values. The account is put in before the object is typed,
            // because the exit check compares the object with the account in the row.
            f.plano_contas_unificado = c.plano;
            poe(f, "CONTA_CONTABIL_FUNDEINFRA", kv::Variant(S(c.conta)));
            digita(f, "dbeObjetoCusto", c.objeto);
            EXPECT_EQ(sai(f, "dbeObjetoCusto"), c.mensagem == nullptr);
            EXPECT_EQ(rotulo(f, "lblDescricaoObjetoCusto"), S(c.rotulo));
            // A refused object is also cleared from the row; the code typed does not stay behind
            // for a later save.
            EXPECT_EQ(f.text(S("OBJETO_CUSTO_FUNDEINFRA")), c.mensagem ? QString() : S(c.objeto));
            EXPECT_EQ(textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
        }
        // The search offers the account's objects, and what it gives is not checked again.
        f.plano_contas_unificado = 1;
        poe(f, "CONTA_CONTABIL_FUNDEINFRA", kv::Variant(S("31")));
        answers = {kv::Variant(7)};
        clica(f, "btnObjetoCustoFundeinfra");
        // One search in all: typing codes and leaving the edit, in the six cases above, opened
        // none.
        ASSERT_EQ(pesquisas.size(), 1);
        // The offer is filtered by the account's key, 100, not by the number 31 the user sees.
        EXPECT_TRUE(pesquisas.front().contains(S("L.CODIGO_CONTA_CONTABIL = 100")));
        EXPECT_EQ(rotulo(f, "lblDescricaoObjetoCusto"), S("Fiscal"));
        EXPECT_TRUE(f.vValidaObjetoCustoDaContaContabil);
        f.row().cancel();
    });
}

TEST_F(FaturamentoFreteTest, SaveNeedsTheFundeinfraAccountAndTheCostObjectItRequires)
{
    struct Caso {
        const char *conta, *objeto, *mensagem;
    };
    const Caso casos[] = {
        {"", "",
         "Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é obrigatório informar o campo "
         "\"Conta Contábil\"."},
        {"31", "",
         "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Faturamento -> "
         "Fundeinfra\"."},
        {"31", "7", nullptr},
        {"32", "", nullptr},
    };
    // An editor is opened for each case because a save that succeeds closes it. The row carries
    // over from one to the next: the two refused cases store nothing, the third stores the switch
    // on, and the fourth starts from there.
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.conta) + "/" + c.objeto);
        altera([&](TF_ParametrosVendaDetalhe &f) {
            auto *gera = f.engine->find<QAbstractButton>(S("cbkGerarFundeinfra"));
            // A blind click would switch the section off in the fourth case, where the saved row
            // already has the box checked.
            if (!gera->isChecked())
                gera->click();
            // The title's other columns, which the save rules ask for.
            poe(f, "EMPRESA_LOCAL_FUNDEINFRA", kv::Variant(12));
            poe(f, "ESPECIE_FUNDEINFRA", kv::Variant(S("5")));
            poe(f, "FORNECEDOR_FUNDEINFRA", kv::Variant(21));
            poe(f, "CONTA_CONTABIL_FUNDEINFRA", *c.conta ? kv::Variant(S(c.conta)) : kv::Variant::null());
            poe(f, "OBJETO_CUSTO_FUNDEINFRA", *c.objeto ? kv::Variant(S(c.objeto)) : kv::Variant::null());
            f.B_Grava->click();
            EXPECT_EQ(textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
            // A refused save leaves the editor open; its row is then cancelled so that the closing
            // has no changes left to deal with.
            EXPECT_EQ(f.isVisible(), c.mensagem != nullptr);
            if (f.isVisible())
                f.row().cancel();
        });
        EXPECT_EQ(valor(S("SELECT NVL(TO_CHAR(CONTA_CONTABIL_FUNDEINFRA), '-') FROM KARVO_VEN.PARAMETROS "
                          "WHERE CODIGO_EMPRESA = 13")),
                  c.mensagem ? S("-") : S(c.conta));
    }
    // Switched off, the six columns and their labels are emptied and the save asks for nothing.
    altera([&](TF_ParametrosVendaDetalhe &f) {
        ASSERT_TRUE(f.isChecked(S("cbkGerarFundeinfra")));
        f.engine->find<QAbstractButton>(S("cbkGerarFundeinfra"))->click();
        for (const char *c : {"EMPRESA_LOCAL_FUNDEINFRA", "ESPECIE_FUNDEINFRA", "FORNECEDOR_FUNDEINFRA",
                              "CONTA_CONTABIL_FUNDEINFRA", "OBJETO_CUSTO_FUNDEINFRA", "TIPO_IMPOSTO_FUNDEINFRA"})
            EXPECT_EQ(f.text(S(c)), QString()) << c;
        EXPECT_EQ(rotulo(f, "lblDescricaoContaContabil"), QString());
        for (const char *w : {"dbeContaContabil", "btnContaContabilFundeinfra", "dbeObjetoCusto"})
            EXPECT_FALSE(f.engine->widget(S(w))->isEnabled()) << w;
        // With the switch off the account and the other columns are no longer required, so the
        // save goes through with the six of them empty.
        f.B_Grava->click();
        EXPECT_EQ(textos(), QStringList{});
    });
    EXPECT_EQ(valor(S("SELECT GERAR_CONTRIBUICAO_FUNDEINFRA || '/' || NVL(TO_CHAR(CONTA_CONTABIL_FUNDEINFRA), '-') "
                      "FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")),
              S("0/-"));
}

// The session's company (12) differs from the edited row's (13, whose branch is 15): Fundeinfra's
// account is one of the row's company, Multi CT-e's one of the session's.
TEST_F(FaturamentoFreteTest, FundeinfraAccountIsOfTheEditedRowsCompanyAndMultiCteOfTheSessions)
{
    // Account 35 keeps cost centres only in the session's company, 36 only in the row's branch.
    script(S(R"(
        INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO,
                                              POSSUI_CENTRO_CUSTO) VALUES (105, 12, '35', 'Sessão 35', 1);
        INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO,
                                              POSSUI_CENTRO_CUSTO) VALUES (106, 13, '35', 'Linha 35', 0);
        INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO,
                                              POSSUI_CENTRO_CUSTO) VALUES (107, 12, '36', 'Sessão 36', 0);
        INSERT INTO KARVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO,
                                              POSSUI_CENTRO_CUSTO) VALUES (108, 15, '36', 'Filial 36', 1);
        INSERT INTO KARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO)
             VALUES (108, 8);
        UPDATE KARVO_VEN.PARAMETROS SET MULTICTE_CATEGORIA = 4, MULTICTE_COMP_CATEGORIA = 5 WHERE CODIGO_EMPRESA = 13;
    )"));
    // Accounts 35 and 36 exist in two companies each, with the cost-centre setting reversed, so
    // looking in the wrong company gives the opposite result and cannot pass unnoticed.
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // The search lists the row's company's accounts and its branch's; the one chosen is looked up.
        mostraSubAba(f, "tsFundeinfra");
        clica(f, "cbkGerarFundeinfra");
        ASSERT_TRUE(f.isChecked(S("cbkGerarFundeinfra")));
        answers = {kv::Variant(S("36"))};
        clica(f, "btnContaContabilFundeinfra");
        ASSERT_EQ(pesquisas.size(), 1);
        // In order of account: 31, 32, 34, 35 and 36. Account 33 is missing because it is company
        // 12's alone, and 35 and 36 appear once each, as the row's company or its branch has them.
        EXPECT_EQ(linhas(pesquisas.front() + S(" ORDER BY CC.CONTA, CC.CODIGO_EMPRESA")),
                  S("Fundeinfra a pagar,Impostos,Da filial,Linha 35,Filial 36"));
        EXPECT_EQ(rotulo(f, "lblDescricaoContaContabil"), S("Filial 36"));
        EXPECT_EQ(textos(), QStringList{});
        // The cost objects are those the branch's account allows.
        f.plano_contas_unificado = 1;
        answers = {kv::Variant(8)};
        clica(f, "btnObjetoCustoFundeinfra");
        ASSERT_EQ(pesquisas.size(), 2);
        // 36 stands for two keys, 107 in the session's company and 108 in the branch; the cost
        // objects must follow 108, whose single link is object 8.
        EXPECT_TRUE(pesquisas.back().contains(S("L.CODIGO_CONTA_CONTABIL = 108")));
        EXPECT_EQ(rotulo(f, "lblDescricaoObjetoCusto"), S("Vendas"));
        digita(f, "dbeObjetoCusto", "7");
        EXPECT_FALSE(sai(f, "dbeObjetoCusto"));
        EXPECT_EQ(textos(), QStringList{S("O \"Objeto Custo\" informado não pode ser usado para a \"Conta "
                                          "Contábil\" informada.")});

        // The save check: each title's account looked up in its own company.
        struct Caso {
            const char *caixa, *conta, *edit, *mensagem;
        };
        const char *semObjetoFundeinfra = "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" "
                                          "informada na aba \"Faturamento -> Fundeinfra\".";
        const char *semObjetoMultiCte = "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" "
                                        "informada na aba \"Integração -> Multi CTe\".";
        // Account 35 needs no object as Fundeinfra's, since company 13 keeps no cost centres on
        // it, but does as Multi CT-e's, where company 12 does. Account 36 is the reverse: the
        // branch's needs one, the session's does not.
        const Caso casos[] = {
            {"GERAR_CONTRIBUICAO_FUNDEINFRA", "35", "CONTA_CONTABIL_FUNDEINFRA", nullptr},
            {"GERAR_CONTRIBUICAO_FUNDEINFRA", "36", "CONTA_CONTABIL_FUNDEINFRA", semObjetoFundeinfra},
            {"ATIVAR_INTEGRACAO_MULTI_CTE", "35", "MULTICTE_CONTA_CONTABIL", semObjetoMultiCte},
            {"ATIVAR_INTEGRACAO_MULTI_CTE", "36", "MULTICTE_CONTA_CONTABIL", nullptr},
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.caixa) + "/" + c.conta);
            // One switch is on at a time, so that a refusal can come from that title alone. The
            // accounts and objects of both are emptied for the same reason, or the previous case's
            // account would still be in the row.
            for (const char *caixa : {"GERAR_CONTRIBUICAO_FUNDEINFRA", "ATIVAR_INTEGRACAO_MULTI_CTE"})
                poe(f, caixa, kv::Variant(qstrcmp(caixa, c.caixa) == 0 ? 1 : 0));
            for (const char *coluna : {"CONTA_CONTABIL_FUNDEINFRA", "OBJETO_CUSTO_FUNDEINFRA",
                                       "MULTICTE_CONTA_CONTABIL", "MULTICTE_OBJETO_CUSTO"})
                poe(f, coluna, kv::Variant::null());
            poe(f, c.edit, kv::Variant(S(c.conta)));
            bool recusou = false;
            try {
                // The check is run by its name instead of through a save, so one open editor
                // serves the four cases and the other save rules do not get in the way. It signals
                // a refusal by throwing kv::Abort.
                f.engine->runRoutine(S("VerificaContasFundeinfraMultiCTe"));
            } catch (const kv::Abort &) {
                recusou = true;
            }
            EXPECT_EQ(recusou, c.mensagem != nullptr);
            EXPECT_EQ(textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
        }
        f.row().cancel();
    });
}

TEST_F(FaturamentoFreteTest, ShowingTheFundeinfraPageLooksTheLabelsUpAndTheFreightPageOpensOnGeral)
{
    script(S("UPDATE KARVO_VEN.PARAMETROS SET GERAR_CONTRIBUICAO_FUNDEINFRA = 1, FORNECEDOR_FUNDEINFRA = 21, "
             "ESPECIE_FUNDEINFRA = '5', TIPO_IMPOSTO_FUNDEINFRA = 4 WHERE CODIGO_EMPRESA = 13;"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // The box is on: the section follows it from the opening.
        EXPECT_TRUE(f.engine->widget(S("btnFornecedorFundeinfra"))->isEnabled());
        // Showing the page is enough to look the labels up; no edit is left here. The codes in the
        // row exist, so no message is expected.
        mostraSubAba(f, "tsFundeinfra");
        EXPECT_EQ(rotulo(f, "lblDescricaoFornecedor"), S("Estado de Goiás"));
        EXPECT_EQ(rotulo(f, "lblDescricaoEspecie"), S("GUIA - Guia de recolhimento"));
        EXPECT_EQ(rotulo(f, "lblDescricaoImpostoFundeinfra"), S("Fundeinfra"));
        EXPECT_TRUE(f.engine->widget(S("btnFornecedorFundeinfra"))->isEnabled());
        EXPECT_EQ(textos(), QStringList{});
        // Clearing an edit's text empties its label.
        digita(f, "dbeFornecedor", "");
        // sai is not called: the label is emptied as soon as the code is cleared, not when the
        // edit is left.
        EXPECT_EQ(rotulo(f, "lblDescricaoFornecedor"), QString());

        // The freight pages are first put on another page, so that the return to Geral when
        // tsFrete is shown can be seen.
        f.mostraPagina(S("pgFrete"), S("Modalidade"));
        mostraSubAba(f, "tsFrete");
        EXPECT_EQ(f.engine->find<kv::PageControl>(S("pgFrete"))->activePage(), f.engine->widget(S("tsFreteGeral")));
        f.row().cancel();
    });
}

TEST_F(FaturamentoFreteTest, ChoosingFundeinfraWithANewRowSelectsPeriodicCollection)
{
    struct Visto {
        QString novo, existente;
    } visto;
    const auto escolhe = [this](TF_ParametrosVendaDetalhe &f, QString &recolhimento) {
        // A new row already starts with A, so E is written first; otherwise a page that selected
        // nothing would pass. Showing the page turns E into A on the new row and leaves E on the
        // existing one.
        poe(f, "RECOLHIMENTO_FUNDEINFRA", kv::Variant(S("E")));
        mostraSubAba(f, "tsFundeinfra");
        recolhimento = f.text(S("RECOLHIMENTO_FUNDEINFRA"));
        f.row().cancel();
    };
    act = [&](TF_ParametrosVendaDetalhe &f) { escolhe(f, visto.novo); };
    lista->btnNovoClick();
    altera([&](TF_ParametrosVendaDetalhe &f) { escolhe(f, visto.existente); });
    EXPECT_EQ(visto.novo, S("A"));
    EXPECT_EQ(visto.existente, S("E"));
}

TEST_F(FaturamentoFreteTest, FreightClosingOffTurnsTheWithholdingAndTheAutomaticValueOff)
{
    script(S(R"(
        INSERT INTO KARVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) VALUES (5353, 'Frete', 'S');
        INSERT INTO KARVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) VALUES (1353, 'Entrada', 'E');
        UPDATE KARVO_VEN.PARAMETROS SET FECHAMENTO_FRETE_FATURAMENTO = 1, CALCULA_FRETE_AUTOMATICO = 1,
               RETENCAO_ICMS_FRETE = 1, RETENCAO_ICMS_FRETE_ALIQUOTA = 12, RETENCAO_ICMS_FRETE_CFOP = 5353
         WHERE CODIGO_EMPRESA = 13;
    )"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // Opening keeps the rate; the withholding's edits are writable.
        EXPECT_EQ(f.text(S("RETENCAO_ICMS_FRETE_ALIQUOTA")), S("12"));
        EXPECT_FALSE(f.engine->find<kv::DbEdit>(S("edtAliquotaICMSFrete"))->isReadOnly());
        // The nature of operation must be an exit one.
        struct Caso {
            const char *cfop;
            bool sai;
            const char *descricao;
        };
        // 1353 exists but is an entry operation, so it is refused like 9999, which does not exist.
        // The valid 5353 comes last and leaves the row with a code for the clicks below to clear;
        // its name 'Frete' is shown in capitals.
        for (const Caso &c : {Caso{"1353", false, ""}, Caso{"9999", false, ""}, Caso{"5353", true, "FRETE"}}) {
            SCOPED_TRACE(c.cfop);
            digita(f, "edtCFOPICMSFrete", c.cfop);
            EXPECT_EQ(sai(f, "edtCFOPICMSFrete"), c.sai);
            EXPECT_EQ(f.text(S("RETENCAO_ICMS_FRETE_CFOP_DESC")), S(c.descricao));
            EXPECT_EQ(textos(), c.sai ? QStringList{}
                                      : QStringList{S("Natureza de Operação de Saída informada não foi encontrada!")});
        }
        // Checking the withholding by hand starts the rate at 0.
        auto *retencao = f.engine->find<QAbstractButton>(S("chkRetencaoICMSFrete"));
        // The row was opened with the withholding on, so the first click switches it off, which
        // empties the code and locks the rate. The second switches it on again with the rate at 0,
        // not the 12 it had.
        retencao->click();
        EXPECT_EQ(f.text(S("RETENCAO_ICMS_FRETE_CFOP")), QString());
        EXPECT_TRUE(f.engine->find<kv::DbEdit>(S("edtAliquotaICMSFrete"))->isReadOnly());
        retencao->click();
        EXPECT_EQ(f.text(S("RETENCAO_ICMS_FRETE_ALIQUOTA")), S("0"));
        // Fresh values, 7 and 5353, are put in so that their removal by the next click can be
        // seen; the clicks above left the rate at 0 and had emptied the code.
        poe(f, "RETENCAO_ICMS_FRETE_ALIQUOTA", kv::Variant(7));
        poe(f, "RETENCAO_ICMS_FRETE_CFOP", kv::Variant(5353));
        // Freight closing off.
        f.engine->find<QAbstractButton>(S("DBCheckBox37"))->click();
        for (const char *c : {"CALCULA_FRETE_AUTOMATICO", "RETENCAO_ICMS_FRETE"})
            EXPECT_EQ(f.text(S(c)), S("0")) << c;
        // The two switches go to 0, but the rate and the code are emptied: the rate is stored as
        // NULL, as the final query shows.
        for (const char *c : {"RETENCAO_ICMS_FRETE_ALIQUOTA", "RETENCAO_ICMS_FRETE_CFOP"})
            EXPECT_EQ(f.text(S(c)), QString()) << c;
        EXPECT_FALSE(retencao->isChecked());
        EXPECT_FALSE(retencao->isEnabled());
        EXPECT_FALSE(f.engine->widget(S("DBCheckBox52"))->isEnabled());
        f.B_Grava->click();
    });
    EXPECT_EQ(valor(S("SELECT FECHAMENTO_FRETE_FATURAMENTO || '/' || RETENCAO_ICMS_FRETE || '/' || "
                      "NVL(TO_CHAR(RETENCAO_ICMS_FRETE_ALIQUOTA), '-') FROM KARVO_VEN.PARAMETROS "
                      "WHERE CODIGO_EMPRESA = 13")),
              S("0/0/-"));
}

TEST_F(FaturamentoFreteTest, FreightModalitiesAreWrittenAtOnceThroughTheirDialog)
{
    script(S("INSERT INTO KARVO_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO, TIPO_TRANSPORTE) "
             "VALUES (0, 'Por conta do Remetente', 'T');"));
    struct Caso {
        const char *codigo, *descricao, *tipo, *mensagem;
    };
    const Caso casos[] = {
        {"", "Sem frete", "X", "Atenção! É necessário informar a Código da Modalidade do Frete."},
        {"9", "", "X", "Atenção! É necessário informar a Descrição da Modalidade do Frete."},
        {"9", "Sem frete", "", "Atenção! É necessário informar a Tipo Transporte da Modalidade do Frete."},
        {"9", "Sem frete", "X", nullptr},
    };
    // Tells the replaced modal step what to do: with a case it fills the dialog and saves, with
    // null it does neither. It is set before each click because the dialog runs inside that click.
    const Caso *atual = nullptr;
    sales::subdialogos::modal() = [&](QDialog &d) {
        auto &m = dynamic_cast<TCF_DetailGridXE &>(d);
        EXPECT_EQ(d.windowTitle(), S("Detalhes Modalidade Frete"));
        if (atual) {
            for (const auto &[coluna, texto] :
                 {std::pair{"CODIGO_MODALIDADE_FRETE", atual->codigo}, std::pair{"DESCRICAO", atual->descricao},
                  std::pair{"TIPO_TRANSPORTE", atual->tipo}})
                if (*texto)
                    (*m.MainTable)[S(coluna)].setValue(kv::Variant(S(texto)));
            m.B_Grava->click();
        }
        return 0;
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        f.activateTab(f.TabSheet5);
        auto *modalidades = f.findChild<kv::Query *>(S("Q_ModalidadeFrete"));
        ASSERT_TRUE(modalidades->active());
        EXPECT_EQ((*modalidades)[S("TIPO_TRANSPORTE_DESC")].asString(), S("Terceiro"));
        auto *padrao = f.findChild<kv::Query *>(S("Q_ModalidadePadrao"));
        EXPECT_EQ((*padrao)[S("DESC_MODALIDADE")].asString(), S("0 - Por conta do Remetente"));
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.codigo) + "/" + c.descricao + "/" + c.tipo);
            atual = &c;
            clica(f, "btnIncluiModalidadeFrete");
            const QStringList t = textos();
            // A refusal may come with other messages, so the case's text has just to be among
            // them; a valid case must show none.
            if (c.mensagem)
                EXPECT_TRUE(t.contains(S(c.mensagem))) << t.join(S("|")).toStdString();
            else
                EXPECT_EQ(t, QStringList{});
        }
        // The modality the script put in plus the last case: the three refusals wrote nothing.
        EXPECT_EQ(modalidades->recordCount(), 2);
        // Deleting the current one (the first) asks the protocol's question.
        atual = nullptr;
        dialogs.answer(kv::DialogResult::Yes);
        // The query stands on code 0, so that is the one deleted; 9:X is what remains, although
        // the editor's row is cancelled.
        clica(f, "btnExcluiModalidadeFrete");
        EXPECT_EQ(textos(), QStringList{S("Deseja excluir registro?")});
        f.row().cancel(); // the editor left without saving
    });
    // The replacement refers to locals of this test, so it is removed before they go out of scope.
    sales::subdialogos::modal() = {};
    EXPECT_EQ(linhas(S("SELECT CODIGO_MODALIDADE_FRETE || ':' || TIPO_TRANSPORTE FROM KARVO_FIS.MODALIDADE_FRETE_NFE")),
              S("9:X"));
}

} // namespace
