// "Faturamento": the general grid (switches of dependent rows, the manual
// departure hour, lookups of typed values), the series, the cancellation
// codes, the stock return with its destination and the shipping file's auto text.
#include "platform/core/DateTime.h"
#include "AbasFixture.h"

#include "platform/ui/VerticalGrid.h"

#include <QAbstractButton>
#include <QDate>
#include <QRadioButton>

namespace {

// Opens the sales-parameters form on prepared database rows, works its billing grid, series,
// cancellation and stock-return controls, and checks what they leave in the edited row. The
// database is changed first, because the form reads it when it opens; each test then hands altera
// a callback that clicks and types, reads columns through f.text and compares the messages shown.
// Cases in a table usually share one open form, so a case starts from the values its predecessor
// left and the table order matters. Three tests save with B_Grava and read the parameters table
// afterwards; the other four cancel the row.
class FaturamentoTest : public AbasFixture {
protected:
    // The base set-up runs first and these inserts add to it. The parameters row of company 13 is
    // not inserted here, so the tests that update or read it rely on the base fixture for it.
    void SetUp() override
    {
        AbasFixture::SetUp();
        // The rows give each rule something to accept and something to refuse. Movement 51 is an
        // entry of a species with both cost flags at 0, while 52 is an exit, 53 has the first cost
        // flag and 54 the second. Model 21 has the SEQUENCIAL_ROMANEIO parameter and 22 has none;
        // destination 61 has no chamber and 62 has chamber 5; auto text 71 belongs to process 7
        // and 72 to process 3.
        script(S(R"(
            INSERT INTO KARVO_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO)
                 VALUES (1, 'DM', 'Duplicata Mercantil');
            INSERT INTO KARVO_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (4, 'Boleto Bancário');
            INSERT INTO KARVO.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO) VALUES (21, 'Termo de Entrega');
            INSERT INTO KARVO.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO) VALUES (22, 'Contrato');
            INSERT INTO KARVO.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO, NOME) VALUES (21, 'SEQUENCIAL_ROMANEIO');
            INSERT INTO KARVO_MAT.ESPECIE (CODIGO_ESPECIE, DESCRICAO, INCIDE_VALOR_CUSTO, SOBREPOR_VALOR_CUSTO)
                 VALUES (1, 'Neutra', 0, 0);
            INSERT INTO KARVO_MAT.ESPECIE (CODIGO_ESPECIE, DESCRICAO, INCIDE_VALOR_CUSTO, SOBREPOR_VALOR_CUSTO)
                 VALUES (2, 'Custo', 1, 0);
            INSERT INTO KARVO_MAT.ESPECIE (CODIGO_ESPECIE, DESCRICAO, INCIDE_VALOR_CUSTO, SOBREPOR_VALOR_CUSTO)
                 VALUES (3, 'Sobrepõe', 0, 1);
            INSERT INTO KARVO_MAT.TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO, DESCRICAO, OPERACAO, CODIGO_ESPECIE)
                 VALUES (51, 'Estorno', 'E', 1);
            INSERT INTO KARVO_MAT.TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO, DESCRICAO, OPERACAO, CODIGO_ESPECIE)
                 VALUES (52, 'Saída', 'S', 1);
            INSERT INTO KARVO_MAT.TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO, DESCRICAO, OPERACAO, CODIGO_ESPECIE)
                 VALUES (53, 'Entrada com custo', 'E', 2);
            INSERT INTO KARVO_MAT.TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO, DESCRICAO, OPERACAO, CODIGO_ESPECIE)
                 VALUES (54, 'Entrada que sobrepõe', 'E', 3);
            INSERT INTO KARVO_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, DESCRICAO,
                                                            ID_CAMARA, ATIVO) VALUES (61, 'D1', 'Doca um', NULL, 1);
            INSERT INTO KARVO_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, DESCRICAO,
                                                            ID_CAMARA, ATIVO) VALUES (62, 'C1', 'Câmara um', 5, 1);
            INSERT INTO KARVO.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (71, 'Expedição', 7);
            INSERT INTO KARVO.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (72, 'Cobrança', 3);
            INSERT INTO KARVO_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, TIPO_COMPLEMENTO,
                                                      GERA_REMESSA) VALUES (81, 'Baixar título', 'C', 1);
            INSERT INTO KARVO_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, TIPO_COMPLEMENTO,
                                                      GERA_REMESSA) VALUES (82, 'Protestar', 'P', 1);
        )"));
    }

    // Grid rows are looked up by the grid's name joined directly to the column, so "TIPO_CARGA"
    // becomes "DBVerticalGrid_FaturamentoTIPO_CARGA". The departure-hour row has "DBEditor"
    // between the two parts, so its test calls gridRow itself.
    static kv::VerticalGridRow *linha(TF_ParametrosVendaDetalhe &f, const char *column)
    {
        return f.engine->gridRow(S("DBVerticalGrid_Faturamento") + S(column));
    }
};

// Each switch is clicked off and on again: off locks the dependent row and resets its value, on
// unlocks the row without bringing the old value back. The billing-date switch differs, since
// turning it on fills in a missing date.
TEST_F(FaturamentoTest, GridSwitchesSetTheirRowsAndClearWhenSwitchedOff)
{
    // The three plain switches start on with values to lose. The date control starts off with a
    // date already stored, which shows that opening the form locks that row without clearing it.
    script(S("UPDATE KARVO_VEN.PARAMETROS SET IMPRIME_CANHOTO_PENDENTE_FAT = 1, CANHOTO_PENDENTE_DIAS = 8, "
             "ATIVAR_CONTROLE_DT_FATURAMENTO = 0, UTILIZA_FATURAMENTO_COTA = 1, NAO_UTILIZA_CONTA_ESPECPADRAO = 1, "
             "COTA_FATURAMENTO_ATE = 1, COTA_QUANTIDADE_DIAS = 4, "
             "DATA_INICIO_CONTROLE_FAT = TO_DATE('2026-01-02', 'YYYY-MM-DD') WHERE CODIGO_EMPRESA = 13"));
    // afterOff and afterOn are the dependent's texts after each click. Numeric dependents become
    // empty, while the flag NAO_UTILIZA_CONTA_ESPECPADRAO goes to "0".
    struct Case {
        const char *sw, *dependent;
        bool shownOn; // state set at show
        const char *afterOff, *afterOn;
    };
    // "Today" is the workstation clock's: fixed, so a run across midnight reads one day.
    kv::Clock::workstation().set(QDateTime(QDate(2026, 3, 15), QTime(23, 59, 59)));
    // 15 March minus 10 days is 5 March, written in the ISO form that the later comparisons
    // produce.
    const QString hojeMenos10 = QStringLiteral("2026-03-05");
    const Case cases[] = {
        {"IMPRIME_CANHOTO_PENDENTE_FAT", "CANHOTO_PENDENTE_DIAS", true, "", ""},
        {"UTILIZA_FATURAMENTO_COTA", "NAO_UTILIZA_CONTA_ESPECPADRAO", true, "0", "0"},
        {"COTA_FATURAMENTO_ATE", "COTA_QUANTIDADE_DIAS", true, "", ""},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // The show sets the states only: a switched-off row keeps its value.
        EXPECT_TRUE(linha(f, "DATA_INICIO_CONTROLE_FAT")->isReadOnly());
        EXPECT_EQ(f.row()[S("DATA_INICIO_CONTROLE_FAT")].asDateTime().date(), QDate(2026, 1, 2));
        for (const Case &c : cases) {
            SCOPED_TRACE(c.sw);
            kv::VerticalGridRow *dependente = linha(f, c.dependent);
            auto *chave = linha(f, c.sw)->editorAs<kv::DbCheckBox>();
            // An ASSERT returns from the callback only. The rest of the test, including the SELECT
            // after altera, still runs, so one failure here can bring a second one below.
            ASSERT_TRUE(dependente && chave);
            EXPECT_EQ(dependente->isReadOnly(), !c.shownOn);
            // The click takes the switch from the stored 1 to 0. For CANHOTO_PENDENTE_DIAS the
            // dependent goes from 8 to empty at this point.
            chave->click();
            EXPECT_EQ(f.text(S(c.sw)), S("0"));
            EXPECT_TRUE(dependente->isReadOnly());
            EXPECT_EQ(f.text(S(c.dependent)), S(c.afterOff));
            // Switching on again opens the row but restores nothing: the 8 days cleared above stay
            // empty, and the flag stays at "0".
            chave->click();
            EXPECT_FALSE(dependente->isReadOnly());
            EXPECT_EQ(f.text(S(c.dependent)), S(c.afterOn));
        }
        // The billing-date control: a date is kept; switched on without one, today minus 10 days.
        auto *controle = linha(f, "ATIVAR_CONTROLE_DT_FATURAMENTO")->editorAs<kv::DbCheckBox>();
        // First click, 0 to 1: the row opens and the stored 2 January 2026 is kept, because a date
        // is already there.
        controle->click();
        EXPECT_FALSE(linha(f, "DATA_INICIO_CONTROLE_FAT")->isReadOnly());
        EXPECT_EQ(f.row()[S("DATA_INICIO_CONTROLE_FAT")].asDateTime().date(), QDate(2026, 1, 2));
        // Switching off clears the date, which sets up the next click: with no date to keep,
        // switching on must supply 2026-03-05.
        controle->click();
        EXPECT_TRUE(f.row()[S("DATA_INICIO_CONTROLE_FAT")].isNull());
        controle->click();
        EXPECT_EQ(f.row()[S("DATA_INICIO_CONTROLE_FAT")].asDateTime().date().toString(Qt::ISODate), hojeMenos10);
        // The date and the days are written into the row as they are typed whole, before the row is left.
        auto *data = linha(f, "DATA_INICIO_CONTROLE_FAT")->editorAs<kv::DbDateEdit>();
        ASSERT_NE(data, nullptr);
        data->setFocus();
        // With everything selected, the first digit typed replaces the date shown instead of being
        // inserted into it.
        data->selectAll();
        // Seven of the eight digits of 03/01/2026 do not make a whole date yet, so the row must
        // still hold 5 March. The eighth digit completes 3 January, day first, and the row changes
        // at once.
        QTest::keyClicks(data, S("0301202"));
        EXPECT_EQ(f.row()[S("DATA_INICIO_CONTROLE_FAT")].asDateTime().date().toString(Qt::ISODate), hojeMenos10);
        QTest::keyClicks(data, S("6"));
        EXPECT_EQ(f.row()[S("DATA_INICIO_CONTROLE_FAT")].asDateTime().date(), QDate(2026, 1, 3));
        auto *dias = linha(f, "CANHOTO_PENDENTE_DIAS")->editorAs<kv::DbSpinEdit>();
        ASSERT_NE(dias, nullptr);
        dias->setFocus();
        // The switch cases left this column empty, so one step up gives 1, not 9 from the original
        // 8.
        QTest::keyClick(dias, Qt::Key_Up);
        EXPECT_EQ(f.text(S("CANHOTO_PENDENTE_DIAS")), S("1"));
        // The cases also emptied this column; the value 3 gives the saved row something definite
        // to compare.
        poe(f, "COTA_QUANTIDADE_DIAS", kv::Variant(3));
        f.B_Grava->click();
    });
    // COALESCE makes a missing number of days show as -1. The expected "1/0/3/1" is the day from
    // the Up key, the flag reset by its switch, the 3 written just before the save, and the date
    // control left on after its third click.
    EXPECT_EQ(valor(S("SELECT COALESCE(CANHOTO_PENDENTE_DIAS, -1) || '/' || NAO_UTILIZA_CONTA_ESPECPADRAO || '/' || "
                      "COTA_QUANTIDADE_DIAS || '/' || ATIVAR_CONTROLE_DT_FATURAMENTO FROM KARVO_VEN.PARAMETROS "
                      "WHERE CODIGO_EMPRESA = 13")),
              S("1/0/3/1"));
}

// The cargo query is open only between entering TabSheet5 and leaving it, whereas the
// decimal-places list is already filled before that tab is activated.
TEST_F(FaturamentoTest, TheGridsListsAreOpenWhileTheTabIsShown)
{
    // Cargo type 3 is stored beforehand, so the combo has to turn the code into "Carga Seca" once
    // its list opens.
    script(S(R"(
        INSERT INTO KARVO_FIS.TIPO_CARGA (ID_TIPO_CARGA, DESCRICAO) VALUES (2, 'Carga Frigorificada');
        INSERT INTO KARVO_FIS.TIPO_CARGA (ID_TIPO_CARGA, DESCRICAO) VALUES (3, 'Carga Seca');
        UPDATE KARVO_VEN.PARAMETROS SET TIPO_CARGA = 3, CASA_DECIMAL_PESO_NFE = 2 WHERE CODIGO_EMPRESA = 13;
    )"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        auto *carga = linha(f, "TIPO_CARGA")->editorAs<kv::DbLookupCombo>();
        auto *casas = linha(f, "CASA_DECIMAL_PESO_NFE")->editorAs<kv::DbLookupCombo>();
        ASSERT_TRUE(carga && casas);
        EXPECT_EQ(casas->count(), 4);
        EXPECT_EQ(casas->currentText(), S("2"));
        f.activateTab(f.TabSheet5);
        EXPECT_TRUE(f.Qr_TipoCarga->active());
        EXPECT_EQ(carga->count(), 2);
        EXPECT_EQ(carga->currentText(), S("Carga Seca"));
        // The item is found by its text, so the test does not depend on the order of the list. The
        // row receives the code 2, not the description.
        carga->choose(carga->findText(S("Carga Frigorificada")));
        EXPECT_EQ(f.text(S("TIPO_CARGA")), S("2"));
        f.activateTab(f.TabSheet2);
        EXPECT_FALSE(f.Qr_TipoCarga->active());
        // The engine's list of missing names is narrowed to this grid, so a gap elsewhere in the
        // form does not fail this test.
        EXPECT_TRUE(f.engine->missing().filter(S("DBVerticalGrid_Faturamento")).isEmpty())
            << f.engine->missing().join(S(",")).toStdString();
        // The show sequence finds the routines of the grid's switches.
        for (const char *routine : {"habilitaQuantidadeDiasPendentes", "HabilitaDataInicioControleFat",
                                    "HabilitaContaEspecPadrao", "HabilitaCotaFaturamentoDias"})
            EXPECT_TRUE(f.engine->hasRoutine(S(routine))) << routine;
        // The invoice body note keeps at most 400 characters.
        auto *memo = f.engine->find<kv::DbMemo>(S("DBMemo_ObsCorpoNota"));
        ASSERT_NE(memo, nullptr);
        memo->setFocus();
        // 398 letters plus "bcd" make 401 characters. The last one is dropped, leaving a text that
        // ends in "bc" and is exactly 400 long.
        QTest::keyClicks(memo, QString(398, QLatin1Char('a')) + S("bcd"));
        EXPECT_EQ(memo->toPlainText(), QString(398, QLatin1Char('a')) + S("bc"));
        // updateRecord moves the memo's text into the row; the column is read only after it.
        ASSERT_TRUE(memo->updateRecord());
        EXPECT_EQ(f.text(S("OBSERVACAO_CORPO_NOTA")).size(), 400);
        f.row().cancel();
    });
}

// Choosing the second radio item is accepted when the billing method is METODO_M. Otherwise the
// user gets a message, and both the column and the button go back.
TEST_F(FaturamentoTest, ManualDepartureHourNeedsBillingMethodM)
{
    struct Case {
        const char *metodo;
        const char *stored;
        int messages;
    };
    const Case cases[] = {{"", "0", 1}, {"METODO_M", "1", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.metodo);
        // The update has no WHERE, so it sets the method on every configuration row. It runs
        // before altera because each pass opens a new form that has to see the new method.
        script(S("UPDATE KARVO.CONFIG_KARVO SET CALCULO_FATURAMENTO = '%1'").arg(S(c.metodo)));
        // Messages of the previous pass are dropped, since the checks count them and read the
        // first one.
        dialogs.clear();
        altera([&](TF_ParametrosVendaDetalhe &f) {
            kv::VerticalGridRow *r = f.engine->gridRow(S("DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO"));
            ASSERT_TRUE(r && r->editor());
            const auto botoes = r->editor()->findChildren<QRadioButton *>();
            ASSERT_EQ(botoes.size(), 2);
            // Index 1 is the item that stores "1". When it is refused, the column must read "0"
            // and this button must no longer be checked, so screen and row agree.
            botoes.at(1)->click();
            EXPECT_EQ(f.text(S("HORA_SAIDA_FATURAMENTO")), S(c.stored));
            ASSERT_EQ(int(dialogs.messages().size()), c.messages);
            if (c.messages) {
                EXPECT_EQ(
                    dialogs.messages().front().text,
                    S("Informar manualmente o horário de saída é permitido somente quando o método de faturamente "
                      "for \"M\""));
                EXPECT_FALSE(botoes.at(1)->isChecked());
            }
            f.row().cancel();
        });
    }
}

// All cases run on one open form and the save comes after the last one. The stored result
// therefore comes from the last case of each column: species DM, collection species 4 and document
// 22.
TEST_F(FaturamentoTest, GridLookupsOfTypedValuesAndButtons)
{
    // value has two uses: for "type" it is the text keyed into the edit, for "button" it is the
    // answer given to the search dialog.
    struct Case {
        const char *row;
        const char *step; // "type" or "button"
        kv::Variant value;
        const char *codeColumn, *code, *descColumn, *description, *message;
    };
    // Order matters here. "XX" must empty the DM stored before it, and the empty text must clear
    // the 22 that "contrato" found. Model 22 is found when typed but gets no description through
    // the button, because it lacks the SEQUENCIAL_ROMANEIO parameter. The last case puts DM back
    // for the save.
    const Case cases[] = {
        // Typed in lower case: found, stored as found.
        {"CODIGO_ESPECIE_MEIA_NOTA", "type", kv::Variant("dm"), "CODIGO_ESPECIE_MEIA_NOTA", "DM",
         "DESCRICAO_ESPECIE_MEIA_NOTA", "Duplicata Mercantil", ""},
        {"CODIGO_ESPECIE_MEIA_NOTA", "type", kv::Variant("XX"), "CODIGO_ESPECIE_MEIA_NOTA", "",
         "DESCRICAO_ESPECIE_MEIA_NOTA", "", "Espécie Titulo não cadastrado !"},
        {"DESCRICAO_ESPECIE_COBRANCA", "type", kv::Variant("BOLETO BANCÁRIO"), "ESPECIE_COBRANCA_MEIA_NOTA", "4",
         "DESCRICAO_ESPECIE_COBRANCA", "Boleto Bancário", ""},
        {"DESCRICAO_TERMO_COMPROMISSO", "type", kv::Variant("contrato"), "ID_DOCUMENTO_TERMO_COMPROMISSO", "22",
         "DESCRICAO_TERMO_COMPROMISSO", "Contrato", ""},
        {"DESCRICAO_TERMO_COMPROMISSO", "type", kv::Variant(""), "ID_DOCUMENTO_TERMO_COMPROMISSO", "",
         "DESCRICAO_TERMO_COMPROMISSO", "", ""},
        // The button: a model with the load-sequence parameter gets its description.
        {"DESCRICAO_TERMO_COMPROMISSO", "button", kv::Variant(21), "ID_DOCUMENTO_TERMO_COMPROMISSO", "21",
         "DESCRICAO_TERMO_COMPROMISSO", "Termo de Entrega", ""},
        {"DESCRICAO_TERMO_COMPROMISSO", "button", kv::Variant(22), "ID_DOCUMENTO_TERMO_COMPROMISSO", "22",
         "DESCRICAO_TERMO_COMPROMISSO", "", ""},
        {"CODIGO_ESPECIE_MEIA_NOTA", "button", kv::Variant("DM"), "CODIGO_ESPECIE_MEIA_NOTA", "DM",
         "DESCRICAO_ESPECIE_MEIA_NOTA", "Duplicata Mercantil", ""},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        EXPECT_EQ(vJaValidado, S("N"));
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.row) + " " + c.value.toString().toStdString());
            dialogs.clear();
            kv::VerticalGridRow *r = linha(f, c.row);
            ASSERT_TRUE(r && r->buttonEdit());
            if (std::string(c.step) == "button") {
                answers = {c.value};
                r->buttonEdit()->button()->click();
            } else {
                kv::DbEdit *e = r->buttonEdit()->edit();
                e->setFocus();
                e->selectAll();
                // The Delete key matters for the case with an empty value: keyClicks then sends
                // nothing, and the old text would stay.
                QTest::keyClick(e, Qt::Key_Delete);
                QTest::keyClicks(e, c.value.toString());
                // The update must succeed even for the unknown "XX"; that case is reported by a
                // message and by the emptied columns.
                ASSERT_TRUE(e->updateRecord());
            }
            EXPECT_EQ(f.text(S(c.codeColumn)), S(c.code));
            EXPECT_EQ(f.text(S(c.descColumn)), S(c.description));
            EXPECT_EQ(mensagens(), *c.message ? QStringList{S(c.message)} : QStringList{});
        }
        // The first button case in the table is the document model, so the first search recorded
        // is the one that filters on the parameter name.
        EXPECT_TRUE(pesquisas.front().contains(S("MDP.NOME = 'SEQUENCIAL_ROMANEIO'")));
        f.B_Grava->click();
    });
    // The species code is stored as its sequential.
    EXPECT_EQ(valor(S("SELECT ESPECIE_TITULO_MEIA_NOTA || '/' || ESPECIE_COBRANCA_MEIA_NOTA || '/' || "
                      "ID_DOCUMENTO_TERMO_COMPROMISSO FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")),
              S("1/4/22"));
}

// An empty outgoing series becomes "-" when certain series edits are left. The last case leaves
// another edit and the column stays empty, which shows that the dash comes from the exit and not
// from typing an empty text.
TEST_F(FaturamentoTest, LeavingTheSeriesWithTheOutgoingSeriesEmptyStoresADash)
{
    struct Case {
        const char *serie; // the outgoing series typed
        const char *left;  // the edit left
        const char *stored;
    };
    const Case cases[] = {
        {"", "edtSERIE", "-"},
        {"", "edtSERIE_NFSE", "-"},
        {"", "edtSERIE_MATERIA_PRIMA", "-"},
        {"U", "edtSERIE_DEVOLUCAO_SAIDA", "U"},
        {"", "edtSERIE_DEV_MATERIA_PRIMA", ""}, // not one of the five
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // Checks by its caption that the species and series page is the one in front when the form
        // opens.
        EXPECT_EQ(f.engine->find<kv::PageControl>(S("PageControl4"))
                      ->tabText(f.engine->find<kv::PageControl>(S("PageControl4"))->currentIndex()),
                  S("Espécie / Série Notas Fiscais"));
        for (const Case &c : cases) {
            SCOPED_TRACE(c.left);
            // The series is typed afresh for each case, so a dash stored by the case before cannot
            // satisfy the next one.
            digita(f, "edtSERIE", c.serie);
            // The exit handler of the edit is called directly, without moving the focus, and must
            // allow the exit in every case.
            EXPECT_TRUE(f.engine->find<kv::DbEdit>(S(c.left))->link().exit());
            EXPECT_EQ(f.text(S("SERIE")), S(c.stored));
        }
        f.row().cancel();
    });
}

// Leaving an edit looks its code up and may hold the user there. A refused code stays in the row;
// the exit result, the description and the message tell the outcomes apart.
TEST_F(FaturamentoTest, CancellationCodes)
{
    struct Case {
        const char *edit;
        kv::Variant code;
        bool leaves;
        const char *descColumn, *description, *message;
    };
    // Several descriptions carry over between cases. A refused movement type still shows its own
    // name, and emptying that code keeps the last one, "Entrada que sobrepõe". Auto text 72 is
    // refused with "Expedição" still showing from 71, while an empty auto text clears it.
    // Instruction 82 is neither refused nor reported: its description is just empty.
    const Case cases[] = {
        // The reversal movement type: an entry type whose species leaves the average cost alone.
        {"dbeTipoMovEstoqueEstorno", kv::Variant(51), true, "Desc_Mov_Cancelamento_Estorno", "Estorno", ""},
        {"dbeTipoMovEstoqueEstorno", kv::Variant(52), false, "Desc_Mov_Cancelamento_Estorno", "Saída",
         "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que não "
         "incida no Custo Médio."},
        {"dbeTipoMovEstoqueEstorno", kv::Variant(53), false, "Desc_Mov_Cancelamento_Estorno", "Entrada com custo",
         "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que não "
         "incida no Custo Médio."},
        {"dbeTipoMovEstoqueEstorno", kv::Variant(54), false, "Desc_Mov_Cancelamento_Estorno", "Entrada que sobrepõe",
         "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que não "
         "incida no Custo Médio."},
        {"dbeTipoMovEstoqueEstorno", kv::Variant::null(), true, "Desc_Mov_Cancelamento_Estorno", "Entrada que sobrepõe",
         ""},
        // The instruction: only cancellation instructions sent to the bank.
        {"DBEdit48", kv::Variant(81), true, "DESC_INSTRUCAO_CANCELAMENTO", "Baixar título", ""},
        {"DBEdit48", kv::Variant(82), true, "DESC_INSTRUCAO_CANCELAMENTO", "", ""},
        // The shipping file's auto text: of the commercial process only.
        {"dbedtAutoTexto", kv::Variant(71), true, "DESC_AUTO_TXT_EXPED_FAT_EMAIL", "Expedição", ""},
        {"dbedtAutoTexto", kv::Variant(72), false, "DESC_AUTO_TXT_EXPED_FAT_EMAIL", "Expedição",
         "Código Auto Texto informado não pertence ao Processo de Notificação 7 - Comercial!"},
        {"dbedtAutoTexto", kv::Variant::null(), true, "DESC_AUTO_TXT_EXPED_FAT_EMAIL", "", ""},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.edit) + " " + c.code.toString().toStdString());
            dialogs.clear();
            // The lookup record gives the column behind the edit, so a case names only the edit.
            const kv::desc::Lookup *l = f.engine->lookup(S(c.edit));
            ASSERT_NE(l, nullptr);
            // The temporary byte array lives until the end of this statement, so the pointer
            // passed to poe is valid during the call.
            poe(f, l->column.toUtf8().constData(), c.code);
            EXPECT_EQ(sai(f, c.edit), c.leaves);
            EXPECT_EQ(f.text(S(c.descColumn)), S(c.description));
            EXPECT_EQ(f.text(l->column), c.code.isNull() ? QString() : c.code.toString());
            EXPECT_EQ(mensagens(), *c.message ? QStringList{S(c.message)} : QStringList{});
        }
        // "Tipo Baixa": the search writes the code only.
        answers = {kv::Variant(9)};
        // Code 9 is answered by the search and only the code column is checked. The recorded SQL
        // must limit the search to type 'N'.
        f.engine->find<QAbstractButton>(S("SpeedButton22"))->click();
        EXPECT_EQ(f.text(S("CODIGO_BAIXA_CANCELAMENTO_NOTA")), S("9"));
        EXPECT_TRUE(pesquisas.back().contains(S("WHERE Tipo = 'N'")));
        f.row().cancel();
    });
}

// Follows the destination through typing, searching and clearing, then checks that automatic
// return and physical reception cannot both stay on.
TEST_F(FaturamentoTest, StockReturnAndItsDestination)
{
    // Only the id 61 is stored, so the code "D1" seen on opening has to be looked up from it.
    script(S("UPDATE KARVO_VEN.PARAMETROS SET REALIZA_RECEPCAO_AUTO = 1, ID_DESTINO_RECEPCAO = 61 "
             "WHERE CODIGO_EMPRESA = 13"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        auto *exige = f.engine->find<QAbstractButton>(S("chkExigeRecepcaoCancelamento"));
        auto *automatico = f.engine->find<QAbstractButton>(S("cxRetornoAutomatico"));
        ASSERT_TRUE(exige && automatico);
        EXPECT_TRUE(automatico->isChecked());
        EXPECT_TRUE(f.engine->widget(S("edtDestinoRecep"))->isEnabled());
        EXPECT_EQ(f.text(S("CODIGO_DESTINO")), S("D1"));

        // The destination typed as its code: description and id; an unknown code refused.
        struct Case {
            kv::Variant code;
            bool leaves;
            const char *description, *id, *message;
        };
        // "ZZ" is refused and clears the description, yet the id stays at 62 from "C1" before it.
        // "0" counts as no destination: it is accepted without a message and clears both.
        const Case cases[] = {
            {kv::Variant("C1"), true, "Câmara um", "62", ""},
            {kv::Variant("ZZ"), false, "", "62", "Destino de Recepção não encontrado. Por favor, verifique!"},
            {kv::Variant("D1"), true, "Doca um", "61", ""},
            {kv::Variant("0"), true, "", "", ""},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.code.toString().toStdString());
            dialogs.clear();
            poe(f, "CODIGO_DESTINO", c.code);
            EXPECT_EQ(sai(f, "edtDestinoRecep"), c.leaves);
            EXPECT_EQ(f.text(S("DESC_DESTINO_RECEP")), S(c.description));
            EXPECT_EQ(f.text(S("ID_DESTINO_RECEPCAO")), S(c.id));
            EXPECT_EQ(mensagens(), *c.message ? QStringList{S(c.message)} : QStringList{});
        }
        // The search lists the destinations of this workstation's kind and writes the id chosen.
        f.permite_enderecar_camara = 1;
        answers = {kv::Variant(62)};
        f.engine->find<QAbstractButton>(S("btnDestino"))->click();
        EXPECT_TRUE(pesquisas.back().contains(S("id_camara is not null"))) << pesquisas.back().toStdString();
        EXPECT_EQ(f.text(S("ID_DESTINO_RECEPCAO")) + S("/") + f.text(S("CODIGO_DESTINO")) + S("/")
                      + f.text(S("DESC_DESTINO_RECEP")),
                  S("62/C1/Câmara um"));

        // Automatic return and physical reception exclude each other.
        automatico->click();
        EXPECT_TRUE(exige->isEnabled());
        EXPECT_FALSE(f.engine->widget(S("edtDestinoRecep"))->isEnabled());
        EXPECT_FALSE(f.engine->widget(S("btnDestino"))->isEnabled());
        EXPECT_EQ(f.text(S("ID_DESTINO_RECEPCAO")) + f.text(S("CODIGO_DESTINO")), QString());
        automatico->click();
        EXPECT_FALSE(exige->isEnabled());
        EXPECT_TRUE(f.engine->widget(S("edtDestinoRecep"))->isEnabled());
        exige->click(); // disabled: nothing
        EXPECT_EQ(f.text(S("EXIGE_RECEPCAO_CANCELAMENTO")), QString());
        // Both open (as a show leaves them): checking the physical reception turns the automatic return off.
        poe(f, "CODIGO_DESTINO", kv::Variant("D1"));
        EXPECT_TRUE(sai(f, "edtDestinoRecep"));
        // The box is enabled by hand because turning the automatic return on had just disabled it.
        exige->setEnabled(true);
        exige->click();
        EXPECT_EQ(f.text(S("EXIGE_RECEPCAO_CANCELAMENTO")), S("1"));
        EXPECT_FALSE(automatico->isEnabled());
        EXPECT_FALSE(automatico->isChecked());
        EXPECT_EQ(f.text(S("REALIZA_RECEPCAO_AUTO")), S("0"));
        EXPECT_EQ(f.text(S("ID_DESTINO_RECEPCAO")) + f.text(S("CODIGO_DESTINO")), QString());
        f.B_Grava->click();
    });
    // The expected "1/0/0" is reception on, automatic return off and no destination; COALESCE
    // turns the cleared id into 0.
    EXPECT_EQ(valor(S("SELECT EXIGE_RECEPCAO_CANCELAMENTO || '/' || REALIZA_RECEPCAO_AUTO || '/' || "
                      "COALESCE(ID_DESTINO_RECEPCAO, 0) FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")),
              S("1/0/0"));
}

} // namespace
