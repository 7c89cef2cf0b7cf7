// "Faturamento": the NF-e pages (contingency authorisations checked before a
// post and written at once, entities allowed to download the XML), the issuer
// chosen for good, the product groups' stock-exit flag and the products' volume
// flag (shared master data), and the DANFE's substitution fields.
#include "AbasFixture.h"

#include "platform/ui/GridView.h"

#include <QToolButton>

namespace {

class FaturamentoNfeTest : public AbasFixture {
protected:
    static void clica(TF_ParametrosVendaDetalhe &f, const char *button)
    {
        auto *b = f.engine->find<QAbstractButton>(S(button));
        ASSERT_NE(b, nullptr) << button;
        b->setEnabled(true);
        b->click();
    }

    // The first column of every row, joined by ",".
    QString linhas(const QString &sql)
    {
        QSqlQuery q(admin);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out.join(QLatin1Char(','));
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
    struct Caso {
        const char *autorizacao, *data, *inicial, *final_;
        const char *mensagem; // nullptr: written
        const char *quantidade;
    };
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
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.autorizacao) + "/" + c.data + "/" + c.inicial + "/" + c.final_);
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
                EXPECT_EQ(q->state(), kv::DatasetState::Insert);
                q->cancel();
            }
        }
        // Written at once, read again, the grid read-only again.
        EXPECT_EQ(q->state(), kv::DatasetState::Browse);
        EXPECT_TRUE(grade->isReadOnly());
        EXPECT_EQ(q->recordCount(), 1);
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
    answers = {kv::Variant(32), kv::Variant(31)};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        kv::Query *q = f.engine->child(S("Q_Autorizacao_Download_XML"));
        ASSERT_TRUE(q->active());
        EXPECT_EQ(q->recordCount(), 0); // company 12's entity is not listed for 13
        clica(f, "b_AdicionaAutorizacaoXml");
        EXPECT_EQ((*q)[S("CPF_CNPJ")].asString(), S("123.456.789-01"));
        EXPECT_EQ((*q)[S("NOME")].asString(), S("João Contador"));
        clica(f, "b_AdicionaAutorizacaoXml");
        EXPECT_EQ((*q)[S("CPF_CNPJ")].asString(), S("12.345.678/0001-90"));
        ASSERT_EQ(pesquisas.size(), 2);
        // The list offers only the entities not yet authorised for the company.
        QString oferta = pesquisas.back();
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
    script(S(R"(
        INSERT INTO KARVO_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (1, 12, 'Central');
        INSERT INTO KARVO_MAT.FAMILIA (CODIGO_FAMILIA, NOME, CODIGO_ALMOXARIFADO) VALUES (5, 'Bovinos', 1);
        INSERT INTO KARVO_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, BAIXA_ESTOQUE_IMPORTACAO_NOTA)
             VALUES (5, 1, 'Traseiro', 0);
        INSERT INTO KARVO_VEN.PRODUTO (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, DESCRICAO, ASSUME_VOLUME_NOTA)
             VALUES (70, 70, 'Caixa de costela', 1);
        UPDATE KARVO.USUARIO SET NO_UPDATE = 1 WHERE USUARIO = 'KARVO';
    )"));
    answers = {kv::Variant(70)};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        mostraSubAba(f, "tsImportacaoNotaSaida");
        clica(f, "btnMarcarGrupos");
        auto *grade = f.engine->find<kv::GridView>(S("cxGrid1"));
        // The user's click on the flag.
        grade->model()->setData(grade->model()->index(0, grade->columnOf(S("BAIXA_ESTOQUE_IMPORTACAO_NOTA"))),
                                Qt::Checked, Qt::CheckStateRole);
        mostraSubAba(f, "tsVolumeProduto");
        dialogs.answer(kv::DialogResult::Yes);
        clica(f, "b_ExcluiVolumeProduto");
        clica(f, "b_AdicionaContingencia");
        clica(f, "b_AdicionaAutorizacaoXml");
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
        EXPECT_EQ((*volumes)[S("DESCRICAO")].asString(), S("Alcatra")); // by description
        dialogs.answer(kv::DialogResult::Yes);
        clica(f, "b_ExcluiVolumeProduto"); // the first one: Alcatra
        EXPECT_EQ(textos(), QStringList{S("Deseja excluir o registro?")});
        EXPECT_EQ(volumes->recordCount(), 1);
        f.row().cancel();
    });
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
    for (const Caso &c : {Caso{kv::DialogResult::No, "2", true}, Caso{kv::DialogResult::Yes, "1", false}}) {
        altera([&](TF_ParametrosVendaDetalhe &f) {
            auto *emissor = f.engine->find<kv::DbRadioGroup>(S("cxDBRadioGroup4"));
            ASSERT_TRUE(emissor->isEnabled());
            dialogs.answer(c.resposta);
            emissor->findChildren<QAbstractButton *>().front()->click(); // "1 - Karvo"
            EXPECT_EQ(textos(), QStringList{S("Uma vez escolhido Emissor Karvo, não será possível voltar para "
                                              "Emissor Sefaz.\nDeseja Continuar?")});
            EXPECT_EQ(f.text(S("TIPO_EMISSOR")), S(c.gravado));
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
        QTextCursor cursor = memo->textCursor();
        cursor.movePosition(QTextCursor::End);
        memo->setTextCursor(cursor);
        QTest::keyClick(memo, Qt::Key_F3);
        EXPECT_EQ(f.text(S("DADOS_ADICIONAIS_DANFE")), S("Pedido: <numero_pedido>"));
        clica(f, "bAdicionaVariavelDados");
        const QString esperado =
            S("Pedido: <numero_pedido><inicio_trecho_consumidor_final> <final_trecho_consumidor_final>");
        EXPECT_EQ(f.text(S("DADOS_ADICIONAIS_DANFE")), esperado);
        EXPECT_EQ(memo->textCursor().position(), esperado.indexOf(S("<final_trecho")));
        ASSERT_EQ(pesquisas.size(), 2);
        EXPECT_TRUE(pesquisas.front().contains(S("PPL_VARIAVEIS_DADOS_INFCPL")));
        f.B_Grava->click();
    });
    EXPECT_EQ(valor(S("SELECT DADOS_ADICIONAIS_DANFE FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")),
              S("Pedido: <numero_pedido><inicio_trecho_consumidor_final> <final_trecho_consumidor_final>"));
}

TEST_F(FaturamentoNfeTest, StockExitWarehouseMustBeOneOfTheRowsCompany)
{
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
