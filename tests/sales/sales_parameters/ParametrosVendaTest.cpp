// The sales-parameter list: which companies it lists, the columns it adds to
// the row, what a save writes, and a new company's row.
#include "tests/sales/shell/SalesFixture.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "sales/shell/RotinasXE.h"
#include "sales/sales_parameters/U_ParametrosVenda.h"
#include "standin/erpdb/Builder.h"

#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

// Fixture with four companies, of which only the first three have a parameter row. Company 4 stays
// free for the tests that add one.
class ListaParametros : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        connect(QStringLiteral("DEFAULT COMPANY=1"));
        standin::erpdb::Builder b(admin);
        for (int e : {1, 2, 3, 4})
            b.insert(QStringLiteral("KARVO_FIS.EMPRESA"),
                     {{"CODIGO_EMPRESA", e}, {"RAZAO_SOCIAL", QStringLiteral("EMPRESA %1").arg(e)}});
        // The two cancellation codes are needed for a later save to pass; "antigo" is the text
        // that a rolled-back save must leave in place.
        for (int e : {1, 2, 3})
            b.insert(QStringLiteral("KARVO_VEN.PARAMETROS"), {{"CODIGO_EMPRESA", e},
                                                              {"DADOS_ADICIONAIS_DANFE", "antigo"},
                                                              {"CODIGO_BAIXA_CANCELAMENTO_NOTA", 1},
                                                              {"CODIGO_INSTRUCAO_CANCELAMENTO", 1}});
        form = std::make_unique<TF_ParametrosVenda>();
    }
    void TearDown() override
    {
        // The hook is static, and the lambda a test puts there refers to that test's local
        // variables, so it is cleared after each test.
        TF_ParametrosVenda::criaDetalhe = nullptr;
        form.reset();
        SalesFixture::TearDown();
    }

    kv::Query &tabela() { return *form->MainTable; }
    // Reads the company of each row by its index, so the current row stays where the test put it.
    QList<int> empresasListadas()
    {
        QList<int> out;
        for (int r = 0; r < tabela().recordCount(); ++r)
            out << tabela().valueAt(r, tabela().fieldByName(QStringLiteral("CODIGO_EMPRESA"))->index()).toInt();
        return out;
    }
    // Reads what the table really holds, past the dataset. A missing row gives "<sem linha>",
    // which keeps it apart from a null column; a query that fails gives the same text.
    QVariant gravado(const QString &coluna, int empresa)
    {
        QSqlQuery q(admin);
        q.prepare(QStringLiteral("SELECT %1 FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E").arg(coluna));
        q.bindValue(QStringLiteral(":E"), empresa);
        if (!q.exec() || !q.next())
            return QStringLiteral("<sem linha>");
        return q.value(0);
    }

    std::unique_ptr<TF_ParametrosVenda> form;
};

TEST_F(ListaParametros, ListsOnlyPermittedCompaniesInOrderWithTheirNames)
{
    form->btnLocalizaClick();
    // With no permission rows for the user, each company with a parameter row is listed. Company 4
    // is absent because it has none.
    EXPECT_EQ(empresasListadas(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Parâmetros Módulo de Vendas"));
    EXPECT_EQ(form->cxGridParametrosDBTV->viewRowCount(), 3);
    tabela().first();
    EXPECT_EQ(tabela()[QStringLiteral("RAZAO_SOCIAL")].asString(), QStringLiteral("EMPRESA 1"));

    // As soon as the user has permission rows, they limit the list: 1 and 3 remain, and company 2
    // drops out.
    script(QStringLiteral("INSERT INTO KARVO.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('KARVO', 1);"
                          "INSERT INTO KARVO.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('KARVO', 3);"));
    form->btnLocalizaClick();
    EXPECT_EQ(empresasListadas(), (QList<int>{1, 3})) << "company 2 is not permitted";
    EXPECT_TRUE(form->btnAltera->isEnabled());

    // The only permitted company is 4, which has no parameter row. The list is empty, and the
    // buttons that need a current row must be off.
    script(QStringLiteral("DELETE FROM KARVO.USUARIO_EMPRESA; INSERT INTO KARVO.USUARIO_EMPRESA (USUARIO, "
                          "CODIGO_EMPRESA) VALUES ('KARVO', 4);"));
    form->btnLocalizaClick();
    EXPECT_TRUE(empresasListadas().isEmpty());
    EXPECT_FALSE(form->btnAltera->isEnabled());
    EXPECT_FALSE(form->btnExclui->isEnabled());
}

TEST_F(ListaParametros, WarehouseSlotsShowTheirDatabaseLinkOrItsAbsence)
{
    standin::erpdb::Builder b(admin);
    // Warehouse 10 belongs to company 2, which gets no unit row, and warehouse 11 to company 3,
    // whose unit has a link. The link is found through the warehouse's company, not through the
    // one whose parameters are shown.
    b.insert(QStringLiteral("KARVO_MAT.ALMOXARIFADO"),
             {{"CODIGO_ALMOXARIFADO", 10}, {"CODIGO_EMPRESA", 2}, {"NOME", "CAMARA FRIA"}})
        .insert(QStringLiteral("KARVO_MAT.ALMOXARIFADO"),
                {{"CODIGO_ALMOXARIFADO", 11}, {"CODIGO_EMPRESA", 3}, {"NOME", "EXPEDICAO"}})
        .insert(QStringLiteral("KARVO.UNIDADE"), {{"CODIGO_EMPRESA", 3}, {"DBLINK", "LNK_UNIDADE3"}});
    // Slots 3 and 1 are filled and slot 2 is left null, which gives the three outcomes: a
    // warehouse without a link, one with a link, and no warehouse.
    script(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET ALMOXARIFADO_PRODUTO_3 = 10, ALMOXARIFADO_PRODUTO_1 = 11 "
                          "WHERE CODIGO_EMPRESA = 1;"));
    form->btnLocalizaClick();
    tabela().first();
    EXPECT_EQ(tabela()[QStringLiteral("DESCRICAO_DBLINK03")].asString(), QStringLiteral("DBLink não cadastrado!"));
    EXPECT_EQ(tabela()[QStringLiteral("DESCRICAO_ALMOX_PRODUTO_03")].asString(), QStringLiteral("CAMARA FRIA"));
    EXPECT_EQ(tabela()[QStringLiteral("CODIGO_ALMOX_PRODUTO_03")].asInteger(), 10);
    EXPECT_EQ(tabela()[QStringLiteral("DESCRICAO_DBLINK01")].asString(), QStringLiteral("LNK_UNIDADE3"));
    EXPECT_TRUE(tabela()[QStringLiteral("DESCRICAO_DBLINK02")].isNull()) << "an empty slot shows nothing";
}

TEST_F(ListaParametros, DescriptionsJobDatesHourTextsAndTheMultiCteAccount)
{
    standin::erpdb::Builder b(admin);
    // Both accounts belong to company 4, and the branch row ties company 4 to company 1 only.
    // Account 3101 can therefore be described for company 1, while 3102 can't be for company 2.
    b.insert(QStringLiteral("KARVO_VEN.TRANSPORTADORA"),
             {{"SEQUENCIAL_TRANSPORTADORA", 5}, {"RAZAO_SOCIAL", "TRANSPORTES SUL"}})
        .insert(
            QStringLiteral("KARVO_FIS.CONTA_CONTABIL"),
            {{"CODIGO_CONTA_CONTABIL", 1}, {"CODIGO_EMPRESA", 4}, {"CONTA", "3101"}, {"DESCRICAO", "FRETES DA FILIAL"}})
        .insert(
            QStringLiteral("KARVO_FIS.CONTA_CONTABIL"),
            {{"CODIGO_CONTA_CONTABIL", 2}, {"CODIGO_EMPRESA", 4}, {"CONTA", "3102"}, {"DESCRICAO", "OUTRA EMPRESA"}})
        .insert(QStringLiteral("KARVO_FIS.FILIAL"), {{"CODIGO_EMPRESA", 4}, {"CODIGO_EMPRESA_FILIAL", 1}})
        .insert(QStringLiteral("SYS.DBA_JOBS"), {{"JOB", 77}, {"WHAT", "x;"}});
    // The next date is set by its own statement, with TO_DATE and an explicit format, so it
    // doesn't depend on the session's date format.
    b.exec(QStringLiteral(
        "UPDATE SYS.DBA_JOBS SET NEXT_DATE = TO_DATE('02/01/2027 06:30', 'DD/MM/YYYY HH24:MI') WHERE JOB = 77"));
    // 0.2708333333333333 is 6.5/24, that is 06:30. Company 1 points to job 77, and each of the two
    // companies gets one of the accounts.
    script(QStringLiteral(
        "UPDATE KARVO_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = 5, MULTICTE_CONTA_CONTABIL = 3101, "
        "NUMERO_JOB_INADIMPLENCIA = 77, HORA_BLOQUEIO_INADIMPLENCIA = 0.2708333333333333 WHERE CODIGO_EMPRESA = 1;"
        "UPDATE KARVO_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 3102 WHERE CODIGO_EMPRESA = 2;"));
    form->btnLocalizaClick();
    // An account that can't be described must leave only its description empty, not remove the
    // company's row from the list.
    EXPECT_EQ(empresasListadas(), (QList<int>{1, 2, 3})) << "an account of another company hides no company";
    tabela().first();
    EXPECT_EQ(tabela()[QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")].asString(), QStringLiteral("TRANSPORTES SUL"));
    EXPECT_EQ(tabela()[QStringLiteral("DESCR_CONTA_CONTABIL_MC")].asString(), QStringLiteral("FRETES DA FILIAL"));
    // This date comes from the queue, through job number 77. The hour text below comes from the
    // fraction stored in the row, so the two can differ in real data.
    EXPECT_EQ(tabela()[QStringLiteral("DESC_PROXIMA_EXEC_INADIMPLE")].asDateTime(),
              QDateTime(QDate(2027, 1, 2), QTime(6, 30)));
    EXPECT_EQ(tabela()[QStringLiteral("DESC_HR_EXECUCAO_INADIMPLE")].asString(), QStringLiteral("06:30"));
    // Nothing was stored for the local company, and the column still shows a text for that case.
    EXPECT_EQ(tabela()[QStringLiteral("EMPRESA_LOCAL")].asString(),
              QStringLiteral("A Empresa Local será a mesma do título"));
    EXPECT_EQ(tabela()[QStringLiteral("UTILIZA_NOTIFICACAO_LIB_PRECO")].asInteger(), 0);
    // Company 2 is on the second row; its account 3102 finds no description.
    tabela().next();
    EXPECT_TRUE(tabela()[QStringLiteral("DESCR_CONTA_CONTABIL_MC")].isNull());
}

TEST_F(ListaParametros, SavingWritesBaseColumnsOnlyAndTheDanfeTextWithTheSave)
{
    form->btnLocalizaClick();
    tabela().first();
    // One base column, one display column and the DANFE text are changed together, so the
    // statement below has something to write and something to leave out.
    tabela().edit();
    tabela()[QStringLiteral("PERCENTUAL_LIMITE_TROCA")].setValue(kv::Variant(2.5));
    tabela()[QStringLiteral("RAZAO_SOCIAL")].setValue(kv::Variant(QStringLiteral("OUTRO NOME")));
    tabela()[QStringLiteral("DADOS_ADICIONAIS_DANFE")].setValue(kv::Variant(QStringLiteral("novo texto")));

    // The new and old values are collected in field order, one for each field, as generatedSql
    // takes them.
    std::vector<kv::Variant> values, old;
    for (int i = 0; i < tabela().fieldCount(); ++i) {
        values.push_back(tabela().field(i)->value());
        old.push_back(tabela().field(i)->oldValue());
    }
    const QString update = tabela().generatedSql(kv::Dataset::WriteKind::Modify, values, old);
    // The name is matched as a whole word. An underscore counts as a word character, so
    // RAZAO_SOCIAL is not found inside RAZAO_SOCIAL_TRANSPORTADORA.
    for (const QString &coluna : TF_ParametrosVenda::colunasExibicao())
        EXPECT_FALSE(update.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(coluna))))
            << coluna.toStdString();
    // Without this, an empty statement would pass the checks above.
    EXPECT_TRUE(update.contains(QStringLiteral("PERCENTUAL_LIMITE_TROCA")));

    // A save that fails after the post leaves nothing behind, the DANFE text included.
    kv::Database &db = sales::dbxConnection();
    // The row is posted and then rolled back, as when a later step of a save fails. The old DANFE
    // text can come back only if it was written in this transaction.
    db.startTransaction();
    tabela().post();
    db.rollback();
    EXPECT_EQ(gravado(QStringLiteral("DADOS_ADICIONAIS_DANFE"), 1).toString(), QStringLiteral("antigo"));

    // The dataset took the post as done, so the list is read again to start from the stored row.
    form->btnLocalizaClick();
    tabela().first();
    tabela().edit();
    tabela()[QStringLiteral("PERCENTUAL_LIMITE_TROCA")].setValue(kv::Variant(2.5));
    tabela()[QStringLiteral("DADOS_ADICIONAIS_DANFE")].setValue(kv::Variant(QStringLiteral("novo texto")));
    // The same edit and the same calls, this time with a commit: both the base column and the
    // DANFE text must be in the table.
    db.startTransaction();
    tabela().post();
    db.commit();
    EXPECT_EQ(gravado(QStringLiteral("DADOS_ADICIONAIS_DANFE"), 1).toString(), QStringLiteral("novo texto"));
    EXPECT_DOUBLE_EQ(gravado(QStringLiteral("PERCENTUAL_LIMITE_TROCA"), 1).toDouble(), 2.5);
}

TEST_F(ListaParametros, NewRowTakesItsDefaults)
{
    form->btnLocalizaClick();
    // The insert alone fills in the defaults; nothing is typed before they are checked.
    tabela().insert();
    // A column and its expected default. The type of the value decides below whether it is
    // compared as text or as a number.
    struct Caso {
        const char *coluna;
        QVariant esperado;
    };
    // Numbers and texts are mixed on purpose: the series is the text "1", while the export layout
    // is the number 1. The two hours of 0.25 mean 06:00.
    const Caso casos[] = {
        {"LAYOUT_INTEGRACAO", "R"},
        {"TIPO_MONITORAMENTO", "DRI"},
        {"LAYOUT_EXPORTACAO_DADOS", 1},
        {"IDENTIFICACAO_AMBIENTE_NFE", 1},
        {"IDENTIFICACAO_AMBIENTE_CTE", 2},
        {"PESO_MINIMO_EXPEDICAO", 60},
        {"PESO_MAXIMO_EXPEDICAO", 40},
        {"PESO_LIMITE_EXPEDICAO", 100},
        {"ESPECIE_NOTA_FRETE", "CTRC"},
        {"SERIE_DEVOLUCAO_SAIDA", "1"},
        {"ESPECIE", "NF"},
        {"FRETE_PADRAO", "C"},
        {"HORA_NOTIFICACAO_LEMBRETE_TIT", 0.25},
        {"HR_EXECUCAO_JOB_CANCEL_PEDIDO", 0.25},
        {"BLOQUEIO_CLIENTE_NOVO", 0},
        {"PROCESSA_MAIOR_EXPOSICAO", 0},
        {"RECOLHIMENTO_FUNDEINFRA", "A"},
        {"TIPO_VALIDACAO_DATA_ENTREGA", "R"},
        {"TIPO_DIAS_MAXIMO_ENTREGA", "C"},
        {"UTILIZA_NOTIFICACAO_LIB_PRECO", 0},
        {"MODELO_IMPRESSAO_PEDIDO", "A"},
    };
    for (const Caso &c : casos) {
        const kv::Field *f = tabela().fieldByName(QString::fromLatin1(c.coluna));
        // A literal in quotes becomes a QString in the QVariant and is compared as text; integers
        // and fractions are compared as doubles.
        if (c.esperado.typeId() == QMetaType::QString)
            EXPECT_EQ(f->asString(), c.esperado.toString()) << c.coluna;
        else
            EXPECT_DOUBLE_EQ(f->asFloat(), c.esperado.toDouble()) << c.coluna;
        // Asked apart from the value, since several defaults are 0 and a 0 that is really set must
        // be told from a column left null.
        EXPECT_FALSE(f->isNull()) << c.coluna;
    }
    // These must start null: the company, the optional codes and series, and display columns with
    // nothing to describe yet.
    for (const char *nulo : {"RETENCAO_ICMS_FRETE_ALIQUOTA", "RETENCAO_ICMS_FRETE_CFOP", "CODIGO_EMPRESA",
                             "RAZAO_SOCIAL", "RAZAO_SOCIAL_TRANSPORTADORA", "DESCRICAO_DBLINK01",
                             "SERIE_NFE_ENT_PRODUTOR_RURAL", "SERIE_NFE_SAI_PRODUTOR_RURAL"})
        EXPECT_TRUE(tabela().fieldByName(QString::fromLatin1(nulo))->isNull()) << nulo;
    // The new row was only looked at, so it is dropped and not left pending when the fixture ends.
    tabela().cancel();
}

TEST_F(ListaParametros, NewRowWithOnlyTheCompanyAndTheMandatoryCodesIsSaved)
{
    form->btnLocalizaClick();
    tabela().insert();
    // Company 4 and the two cancellation codes are all that a user has to give; the rest comes
    // from the defaults.
    tabela()[QStringLiteral("CODIGO_EMPRESA")].setValue(kv::Variant(4));
    tabela()[QStringLiteral("CODIGO_BAIXA_CANCELAMENTO_NOTA")].setValue(kv::Variant(1));
    tabela()[QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO")].setValue(kv::Variant(1));
    // A display column gets a value on purpose, to show that the insert leaves it out.
    tabela()[QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")].setValue(kv::Variant(QStringLiteral("NAO GRAVAR")));
    std::vector<kv::Variant> values, old;
    for (int i = 0; i < tabela().fieldCount(); ++i) {
        values.push_back(tabela().field(i)->value());
        // A new row has no earlier values, so the old side is null for each field.
        old.push_back(kv::Variant::null());
    }
    const QString insert = tabela().generatedSql(kv::Dataset::WriteKind::Insert, values, old);
    // The base table has to receive only its own columns, so no display column may appear in the
    // insert, not even one that holds a value.
    for (const QString &coluna : TF_ParametrosVenda::colunasExibicao())
        EXPECT_FALSE(insert.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(coluna))))
            << coluna.toStdString();
    kv::Database &db = sales::dbxConnection();
    db.startTransaction();
    tabela().post();
    db.commit();
    tabela().commitUpdates();
    // The defaults set by the insert reach the table although nobody typed them, and a column
    // without a default stays null.
    EXPECT_EQ(gravado(QStringLiteral("TIPO_MONITORAMENTO"), 4).toString(), QStringLiteral("DRI"));
    EXPECT_EQ(gravado(QStringLiteral("PESO_MINIMO_EXPEDICAO"), 4).toInt(), 60);
    EXPECT_TRUE(gravado(QStringLiteral("RETENCAO_ICMS_FRETE_CFOP"), 4).isNull());
    form->btnLocalizaClick();
    // Once it has a row, company 4 is listed in its place by number.
    EXPECT_EQ(empresasListadas(), (QList<int>{1, 2, 3, 4}));
}

TEST_F(ListaParametros, ToolbarOpensTheRecordEditorOnTheCurrentRow)
{
    // What is noted each time an editor opens: its owner and the company of the row that was
    // current at that moment.
    struct Aberto {
        QWidget *dono;
        int empresa;
    };
    std::vector<Aberto> abertos;
    // What a test does while the editor is open. While it is empty, opening only makes a note.
    std::function<void(TCF_DetailGridXE &)> noEditor;
    // Puts a plain record editor in the place of the real one, to test how the list opens and
    // releases it without the real editor's fields.
    TF_ParametrosVenda::criaDetalhe = [&](QWidget *dono) {
        auto *editor = new TCF_DetailGridXE(dono);
        // Runs in place of the modal loop, so the click returns at once. The editor and its owner
        // are captured by value because they are locals of the outer lambda, which has returned by
        // then.
        editor->showModal = [&, editor, dono](QDialog &) {
            abertos.push_back({dono, tabela()[QStringLiteral("CODIGO_EMPRESA")].asInteger()});
            if (noEditor)
                noEditor(*editor);
            return 0;
        };
        return editor;
    };
    form->btnLocalizaClick();
    // Rows count from 0, so this is the second one, company 2. The first editor opens on it; the
    // list is then reloaded, and the double click finds company 1.
    tabela().moveTo(1);
    form->btnAltera->click();
    form->cxGridParametrosDBTVDblClick();
    ASSERT_EQ(abertos.size(), 2u);
    // An alteration opens its editor without an owner, whereas a new row's editor belongs to the
    // list, as checked further down.
    EXPECT_EQ(abertos[0].dono, nullptr) << "an alteration's editor belongs to the application";
    EXPECT_EQ(abertos[0].empresa, 2);
    EXPECT_EQ(abertos[1].empresa, 1) << "the list was reloaded and stands on its first row";
    EXPECT_EQ(form->detalhe(), nullptr) << "the editor is released after the call";

    // Plays the user in the new row's editor: fills in what is mandatory and saves through Grava,
    // so the row passes along the same path as a real save.
    noEditor = [&](TCF_DetailGridXE &editor) {
        tabela()[QStringLiteral("CODIGO_EMPRESA")].setValue(kv::Variant(4));
        tabela()[QStringLiteral("CODIGO_BAIXA_CANCELAMENTO_NOTA")].setValue(kv::Variant(1));
        tabela()[QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO")].setValue(kv::Variant(1));
        editor.Grava();
    };
    // The row is already being inserted when the editor opens, so the action above can set its
    // fields right away.
    form->btnNovo->click();
    EXPECT_EQ(abertos.back().dono, form.get());
    EXPECT_EQ(empresasListadas(), (QList<int>{1, 2, 3, 4}));
    // The table holds a default that the editor's action never set, so the row made by the button
    // got its defaults too.
    EXPECT_EQ(gravado(QStringLiteral("TIPO_MONITORAMENTO"), 4).toString(), QStringLiteral("DRI"));

    // The action would write company 4 into whatever row is current, so it is removed before the
    // next step.
    noEditor = nullptr;
    // The deletion asks first, so the answer is queued before the click.
    dialogs.answer(kv::DialogResult::Yes);
    tabela().moveTo(1);
    form->btnExclui->click();
    // The row is gone from the table itself, not just from the list.
    EXPECT_EQ(gravado(QStringLiteral("CODIGO_EMPRESA"), 2).toString(), QStringLiteral("<sem linha>"));
    EXPECT_EQ(empresasListadas(), (QList<int>{1, 3, 4}));
}

TEST_F(ListaParametros, SaveRulesStopWithTheirMessageOrCompleteTheRow)
{
    // One save with its values; the message decides whether a refusal or a saved row is expected.
    struct Caso {
        const char *nome;
        std::vector<std::pair<const char *, kv::Variant>> valores;
        const char *mensagem; // nullptr: the row is saved
    };
    // The rural series must be a number from 920 to 969: "1" and "A1" are refused and the upper
    // end, 969, passes. The order of the consumer tags is checked only when both are there, so the
    // end tag alone passes. The order hours are fractions of a day: 1/3 is 08:00 and 0.375 is
    // 09:00, so the last pair starts after it ends.
    const Caso casos[] = {
        {"passes", {}, nullptr},
        {"days to limit the load date",
         {{"LIMITA_DATA_ROMANEIO", 1}, {"DIAS_DATA_ROMANEIO", 0}},
         "Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0"},
        {"negative days pass", {{"LIMITA_DATA_ROMANEIO", 1}, {"DIAS_DATA_ROMANEIO", -1}}, nullptr},
        {"rural series out of range",
         {{"SERIE_NFE_ENT_PRODUTOR_RURAL", "1"}},
         "Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!"},
        {"rural series not a number",
         {{"SERIE_NFE_SAI_PRODUTOR_RURAL", "A1"}},
         "Série de NF-e Saída Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!"},
        {"rural series in range", {{"SERIE_NFE_SAI_PRODUTOR_RURAL", "969"}}, nullptr},
        {"cancellation write-off",
         {{"CODIGO_BAIXA_CANCELAMENTO_NOTA", kv::Variant::null()}},
         "É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!"},
        {"cancellation instruction",
         {{"CODIGO_INSTRUCAO_CANCELAMENTO", kv::Variant::null()}},
         "É necessário informar a \"Instrução\", aba Faturamento / Cancelamento Nota. Verifique!"},
        {"consumer section out of order",
         {{"DADOS_ADICIONAIS_DANFE", "<final_trecho_consumidor_final> x <inicio_trecho_consumidor_final>"}},
         "Atenção: Verifique nos Dados Adicionais DANFE, o trecho de observação para consumidor final.\nA variável "
         "<inicio_trecho_consumidor_final> deve estar posicionada ANTES da variável <final_trecho_consumidor_final> "},
        {"only the end tag", {{"DADOS_ADICIONAIS_DANFE", "x <final_trecho_consumidor_final>"}}, nullptr},
        {"one ICMS-ST field alone",
         {{"EMPRESA_LOCAL_ICMSST_ANT", 2}},
         "Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado estiver preenchido, os "
         "demais também deverão conter valores! "},
        {"order hours equal",
         {{"ATIVA_HORARIO_PEDIDOS", 1}, {"HORA_INICIAL", 1 / 3.0}, {"HORA_FINAL", 1 / 3.0}},
         "Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"},
        {"order start after end",
         {{"ATIVA_HORARIO_PEDIDOS", 1}, {"HORA_INICIAL", 0.375}, {"HORA_FINAL", 1 / 3.0}},
         "Atenção! Hora inicial não pode ser maior que a hora final, por favor verifique."},
        {"Multi CT-e without its API",
         {{"ATIVAR_INTEGRACAO_MULTI_CTE", 1},
          {"CODIGO_FILIAL_INTEG_MULTI_CTE", 3},
          {"ID_INTEGRACAO_API_MULTI_CTE", 99}},
         "API Integração Multi CTe não localizada. Por favor verifique."},
    };
    kv::Database &db = sales::dbxConnection();
    // A refused case leaves the table as it was, but a passing one commits. Its values stay in
    // company 1's row for the cases after it, so a new case has to be placed with that in mind.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        form->btnLocalizaClick();
        tabela().first();
        tabela().edit();
        // Each case starts with export layout 1 and a toll expense of 7. That pair is not refused;
        // the save has to clear the expense, which the saved cases check below.
        tabela()[QStringLiteral("LAYOUT_EXPORTACAO_DADOS")].setValue(kv::Variant(1));
        tabela()[QStringLiteral("ID_TIPO_DESPESA_PEDAGIO")].setValue(kv::Variant(7));
        // Set after the common values, so that a case could replace them.
        for (const auto &[coluna, valor] : c.valores)
            tabela()[QString::fromLatin1(coluna)].setValue(valor);
        db.startTransaction();
        bool salvo = true;
        try {
            tabela().post();
            db.commit();
        } catch (const kv::Abort &) {
            salvo = false;
            db.rollback();
        }
        EXPECT_EQ(salvo, c.mensagem == nullptr);
        if (c.mensagem) {
            // Exactly one message: the first broken rule ends the save, and no later rule speaks
            // as well.
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages()[0].text, QString::fromUtf8(c.mensagem));
            // The rollback concerns the database only; the dataset keeps what the user typed. The
            // test therefore cancels the edit itself before the next case reads the list again.
            EXPECT_TRUE(tabela().isEditing()) << "the row stays for correction";
            tabela().cancel();
            tabela().cancelUpdates();
        } else {
            EXPECT_TRUE(dialogs.messages().empty());
            // A saved row is also completed: the 7 set above was cleared, and the web order flag,
            // which no case sets, is stored as 0.
            EXPECT_TRUE(gravado(QStringLiteral("ID_TIPO_DESPESA_PEDAGIO"), 1).isNull())
                << "toll expense only for Pathfind";
            EXPECT_EQ(gravado(QStringLiteral("VALIDA_LINHA_PROD_PEDIDO_WEB"), 1).toInt(), 0);
            tabela().commitUpdates();
        }
    }
}

TEST_F(ListaParametros, BillingCalculationMethodM)
{
    // The stock configuration doesn't choose the method. The same form answers differently right
    // after the update, so the setting is read at the call and not kept from when the form was
    // built.
    EXPECT_FALSE(form->Fn_CalculoFaturamentoMetodoM());
    script(QStringLiteral("UPDATE KARVO.CONFIG_KARVO SET CALCULO_FATURAMENTO = 'METODO_M';"));
    EXPECT_TRUE(form->Fn_CalculoFaturamentoMetodoM());
}

} // namespace
