// "Pedido": the cancellation hour, the duplicate price-table numbers, the
// delivery-date rows that "Ativar" creates, and the quota settings of "Estoque".
#include "AbasFixture.h"

#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>

#include <memory>

namespace {

// Drives the order tab through its real controls. Each test hands altera() a lambda that runs
// while the editor is open on company 13's row, and checks placed after altera() see what is left
// once the editor has closed. Results are read from the row being edited (f.row()), from the
// database through valor(), and from the messages recorded in dialogs since the last clear. A
// failed ASSERT inside a lambda leaves only that lambda, so the rest of the test still runs. Tests
// that change the row without saving end their lambda with f.row().cancel().
class AbaPedidoTest : public AbasFixture {};

// An accepted hour is stored as hours/24 + minutes/1440, so "1030" becomes 0.4375. A refused one
// ends in kv::Abort plus one message.
TEST_F(AbaPedidoTest, CancellationHourIsValidatedAndStoredAsAFractionOfADay)
{
    struct Case {
        const char *typed;
        bool accepted;
        // Not compared for refused cases; the 0 there is only a filler.
        double stored; // HR_EXECUCAO_JOB_CANCEL_PEDIDO when accepted
    };
    // "2500" fails on the hour and "1075" on the minutes, while "1" and "173" leave blanks in the
    // mask. "0000" is a valid midnight, so a stored 0 alone does not tell acceptance from refusal.
    const Case cases[] = {
        {"1030", true, 10.0 / 24 + 30.0 / 1440},
        {"2359", true, 23.0 / 24 + 59.0 / 1440},
        {"0000", true, 0},
        {"2500", false, 0},
        {"1075", false, 0},
        {"1", false, 0},
        {"173", false, 0}, // "17:3" and a blank: not read as midnight
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        auto *e = f.engine->find<kv::DbEdit>(S("edtHorarioCancelamentoPedido"));
        ASSERT_NE(e, nullptr);
        // The hour stays disabled until automatic cancelling is ticked, so the click has to come
        // before any typing.
        EXPECT_FALSE(e->isEnabled());
        f.engine->find<QAbstractButton>(S("chkCancelarAutPedidos"))->click();
        ASSERT_TRUE(e->isEnabled());
        for (const Case &c : cases) {
            SCOPED_TRACE(c.typed);
            // mensagens() returns everything since the last clear, so a message left by an earlier
            // case would break the exact comparisons below.
            dialogs.clear();
            e->setFocus();
            // The same edit serves every case; selecting its text makes the new digits replace the
            // previous hour.
            e->selectAll();
            QTest::keyClicks(e, S(c.typed));
            bool recusado = false;
            try {
                // The exit check is called directly instead of moving the focus, so its Abort can
                // be caught here and the remaining cases still run.
                e->link().onExit();
            } catch (const kv::Abort &) {
                recusado = true;
            }
            EXPECT_EQ(recusado, !c.accepted);
            if (c.accepted) {
                // Reads the edited row, not the database, as nothing is saved in this test. The
                // tolerance is far below one minute, which is about 0.00069 of a day.
                EXPECT_NEAR(f.row()[S("HR_EXECUCAO_JOB_CANCEL_PEDIDO")].asFloat(), c.stored, 1e-9);
                EXPECT_TRUE(mensagens().isEmpty());
            } else {
                EXPECT_EQ(mensagens(), QStringList{S("Atenção! Hora Inválida. Por favor verifique.")});
            }
        }
    });
}

// A round trip: the first editor types and saves the hours, and a second one opened afterwards
// must show them again from the stored fractions.
TEST_F(AbaPedidoTest, OrderEntryHoursAreStoredAsFractionsOfADayAndShownAgain)
{
    altera([&](TF_ParametrosVendaDetalhe &f) {
        clica(f, "dbchkAtivaHorario");
        digita(f, "edtHoraInicialPedidos", "0800");
        digita(f, "edtHoraFinalPedidos", "1730");
        // Checked before saving, so a complaint about the typing is reported apart from one raised
        // by the save.
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(S("|")).toStdString();
        f.B_Grava->click();
    });
    for (const auto &m : dialogs.messages())
        ADD_FAILURE() << m.text.toStdString();
    // Multiplying by 1440 and rounding gives whole minutes, free of floating-point noise: 08:00 is
    // 480 and 17:30 is 17 * 60 + 30 = 1050.
    EXPECT_EQ(valor(S("SELECT ROUND(HORA_INICIAL * 1440) || '/' || ROUND(HORA_FINAL * 1440) || '/' || "
                      "ATIVA_HORARIO_PEDIDOS FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")),
              S("480/1050/1"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        EXPECT_EQ(f.engine->find<kv::DbEdit>(S("edtHoraInicialPedidos"))->text(), S("08:00"));
        EXPECT_EQ(f.engine->find<kv::DbEdit>(S("edtHoraFinalPedidos"))->text(), S("17:30"));
    });
}

TEST_F(AbaPedidoTest, DuplicatePriceTableNumbersAreListed)
{
    // Number 5 repeats inside company 13, while number 7 repeats only between companies 12 and 13.
    // The two calls below can therefore be told apart by which numbers they list.
    script(S(R"(
        INSERT INTO KARVO_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, CODIGO_EMPRESA, NUMERO_TABELA, DESCRICAO)
             VALUES (1, 13, 5, 'Varejo');
        INSERT INTO KARVO_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, CODIGO_EMPRESA, NUMERO_TABELA, DESCRICAO)
             VALUES (2, 13, 5, 'Atacado');
        INSERT INTO KARVO_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, CODIGO_EMPRESA, NUMERO_TABELA, DESCRICAO)
             VALUES (3, 12, 7, 'Doze');
        INSERT INTO KARVO_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, CODIGO_EMPRESA, NUMERO_TABELA, DESCRICAO)
             VALUES (4, 13, 7, 'Treze');
    )"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        f.row().edit();
        // Within the company only number 5 repeats.
        EXPECT_TRUE(sales::abas::existeInconsistenciaNumeroTabela(f, 1, 13));
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().front().title, S(".:: Advertência ::."));
        // The whole text is compared, including the order: Atacado comes before Varejo although it
        // was inserted after it.
        EXPECT_EQ(
            dialogs.messages().front().text,
            S("As Tabelas à seguir estão com número idênticos:\n-> 5 - Atacado\n-> 5 - Varejo\n\nVocê não pode ter "
              "\"Tabelas de Preço\" com mesmo número na mesma Empresa marcando a opção \"Filtrar Tabela de Preço "
              "por Empresa\"."));
        // Across companies number 7 repeats too.
        dialogs.clear();
        // With 0 as the second argument, tables are compared across companies, and the closing
        // advice changes from "marcando" to "desmarcando" the option.
        EXPECT_TRUE(sales::abas::existeInconsistenciaNumeroTabela(f, 0, 13));
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_TRUE(dialogs.messages().front().text.contains(S("-> 7 - Doze\n-> 7 - Treze")));
        EXPECT_TRUE(dialogs.messages().front().text.endsWith(
            S("desmarcando a opção \"Filtrar Tabela de Preço por Empresa\".")));
        f.row().cancel();
    });
}

TEST_F(AbaPedidoTest, AtivarCreatesTheSevenGeneralRowsOnceAndNoRevertsOnlyTheBox)
{
    // Counted again after each click, because ticking and unticking the box change this table at
    // once, without B_Grava.
    const QString linhas = S("SELECT COUNT(*) FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = 13");
    altera([&](TF_ParametrosVendaDetalhe &f) {
        auto *ativar = f.engine->find<QAbstractButton>(S("ckbValidarDataEntregaPedido"));
        ASSERT_NE(ativar, nullptr);
        ativar->click();
        EXPECT_EQ(valor(linhas), S("7"));
        // Times 24 turns the fraction into hours, so "2/3/11" is a cut-off at 11:00 with 2 days up
        // to it and 3 after. Day 2 below has its own defaults, 17:00 with 1 and 2 days.
        EXPECT_EQ(valor(S("SELECT ATE_NUMERO_DIAS || '/' || APOS_NUMERO_DIAS || '/' || ROUND(ATE_HORARIO * 24, 4) "
                          "FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE DIA_SEMANA = 7")),
                  S("2/3/11"));
        EXPECT_EQ(valor(S("SELECT ATE_NUMERO_DIAS || '/' || APOS_NUMERO_DIAS || '/' || ROUND(ATE_HORARIO * 24, 4) "
                          "FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE DIA_SEMANA = 2")),
                  S("1/2/17"));
        // The flag is written with its rows.
        EXPECT_EQ(valor(S("SELECT VALIDAR_DATA_ENTREGA_PEDIDO FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")),
                  S("1"));
        // The editor's own query must show the new rows too, not just the table.
        EXPECT_EQ(f.engine->child(S("Q_TabelaHorariosDataEntrega"))->recordCount(), 7);
        EXPECT_EQ(f.engine->find<QTabBar>(S("tabControlDataEntrega"))->tabText(0), S("Geral"));
        EXPECT_TRUE(f.engine->widget(S("rdgTipoValidacaoData"))->isEnabled());

        // Off, answering No: only the box comes back, the other change stays.
        digita(f, "DBEdit4", "9");
        // The answer has to be set before the click, because the question is asked while click()
        // is still running.
        dialogs.answer(kv::DialogResult::No);
        ativar->click();
        EXPECT_EQ(f.text(S("VALIDAR_DATA_ENTREGA_PEDIDO")), S("1"));
        // The fixture starts this column at 5, so 9 shows that answering No did not cancel the
        // whole row.
        EXPECT_EQ(f.text(S("PERCENTUAL_LIMITE_TROCA")), S("9"));
        // On again: no second set.
        ativar->click();
        ativar->click();
        EXPECT_EQ(valor(linhas), S("7"));
        // Off, Yes: every row goes, with the flag.
        dialogs.answer(kv::DialogResult::Yes);
        ativar->click();
        EXPECT_EQ(valor(linhas), S("0"));
        EXPECT_EQ(valor(S("SELECT VALIDAR_DATA_ENTREGA_PEDIDO FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")),
                  S("0"));
        // The flag and its rows are already written; this drops what is still pending in the row,
        // such as the 9 typed above.
        f.row().cancel();
    });
}

TEST_F(AbaPedidoTest, DeliveryDateGridEditsOnlyTheUntilHourAndItsDaysAndItsButtonsCarryTheirCaptions)
{
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // Ticking the box creates the weekday rows. Without them the grid would have no row 0
        // whose flags could be read.
        f.engine->find<QAbstractButton>(S("ckbValidarDataEntregaPedido"))->click();
        auto *grid = f.engine->find<kv::GridView>(S("grdDataEntrega"));
        ASSERT_NE(grid, nullptr);
        ASSERT_GT(grid->viewRowCount(), 0);
        QStringList editaveis;
        // Collects every editable column as caption=field, so the exact comparison fails both when
        // a column becomes editable and when one stops being so.
        for (int c = 0; c < grid->datasetModel()->columnCount(); ++c)
            if (grid->model()->flags(grid->model()->index(0, c)) & Qt::ItemIsEditable)
                editaveis << grid->column(c).caption + S("=") + grid->column(c).fieldName;
        EXPECT_EQ(editaveis, (QStringList{S("Até Horário=DESC_ATE_HORARIO"), S("Dias=ATE_NUMERO_DIAS")}));

        struct Botao {
            const char *nome, *legenda;
        };
        for (const Botao &b : {Botao{"btnAdicionaExcecaoDataEntrega", "A&diciona Exceções"},
                               Botao{"btnExcluiExcecaoDataEntrega", "E&xclui Exceção"}}) {
            auto *botao = f.engine->find<QAbstractButton>(S(b.nome));
            ASSERT_NE(botao, nullptr) << b.nome;
            EXPECT_EQ(botao->text(), S(b.legenda));
            // In a button's text "&" marks the shortcut letter, but a tool tip would show it as a
            // plain character.
            EXPECT_FALSE(botao->toolTip().contains(u'&')) << b.nome;
        }
        f.row().cancel();
    });
}

// "Até Horário" of a weekday takes the cancellation hour's mask and rule: an
// hour typed is written with its row; a blank left in the mask or a text that
// is not an hour is refused and the weekday keeps its cut-off.
TEST_F(AbaPedidoTest, DeliveryDateUntilHourIsMaskedAndAnythingButAnHourIsRefused)
{
    // One string covers both hours and the days after, so each case also checks that APOS_HORARIO
    // follows ATE_HORARIO while the days stay at 2.
    const QString segunda = S("SELECT ROUND(ATE_HORARIO * 1440) || '/' || ROUND(APOS_HORARIO * 1440) || '/' || "
                              "APOS_NUMERO_DIAS FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED "
                              "WHERE CODIGO_EMPRESA = 13 AND DIA_SEMANA = 2");
    struct Caso {
        const char *texto;
        // The two routes differ: typed digits pass through the editor's mask, so "1730" becomes
        // 17:30, while the same text written straight into the field has no colon and is refused.
        bool digitado;       // typed into the cell's editor, else written into the cell as it stands
        const char *gravado; // minutes of ATE and APOS and the days after, as written; empty: refused
    };
    // Accepted hours become minutes: 08:05 is 8 * 60 + 5 = 485 and 09:15 is 555. "7:30" is refused
    // when written directly, as the hour needs two digits.
    const Caso casos[] = {
        {"1730", true, "1050/1050/2"},
        {"0805", true, "485/485/2"},
        {"17:3", true, ""}, // "17:3_"
        {"2500", true, ""},
        {"1075", true, ""},
        {"1730", false, ""},
        {"17:3", false, ""},
        {"ab:cd", false, ""},
        {"7:30", false, ""},
        {"09:15", false, "555/555/2"},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        f.engine->find<QAbstractButton>(S("ckbValidarDataEntregaPedido"))->click();
        auto *grid = f.engine->find<kv::GridView>(S("grdDataEntrega"));
        ASSERT_NE(grid, nullptr);
        kv::Query *q = f.engine->child(S("Q_TabelaHorariosDataEntrega"));
        const int coluna = grid->columnOf(S("DESC_ATE_HORARIO"));
        ASSERT_GE(coluna, 0);
        // The weekday is found by its description, so the test does not depend on the grid's row
        // order; -1 stops it at the assertion below.
        int linha = -1;
        for (int r = 0; r < grid->viewRowCount(); ++r)
            if (grid->viewValue(r, S("DESCRICAO_SEMANA")).toString() == S("Segunda-Feira"))
                linha = r;
        ASSERT_GE(linha, 0);
        // Holds the last accepted value, at first the default 17:00 (1020). A refused case must
        // leave exactly this, for example 485/485/2 after "0805".
        QString antes = valor(segunda);
        EXPECT_EQ(antes, S("1020/1020/2"));
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.texto) + (c.digitado ? " typed" : " written"));
            dialogs.clear();
            bool recusado = false;
            if (c.digitado) {
                // The cell's editor, as the grid opens it and writes it back.
                const QModelIndex cell = grid->model()->index(linha, coluna);
                grid->setCurrentIndex(cell);
                QAbstractItemDelegate *delegate = grid->itemDelegateForIndex(cell);
                // The delegate is called directly, so the view does not manage this editor; the
                // unique_ptr deletes it at the end of the case.
                std::unique_ptr<QWidget> aberto(delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), cell));
                auto *editor = qobject_cast<QLineEdit *>(aberto.get());
                ASSERT_NE(editor, nullptr);
                delegate->setEditorData(editor, cell);
                editor->selectAll();
                // Empties the mask first. If "17:3" were typed over a remaining 08:05, the old
                // last digit could complete it to 17:35, a valid hour.
                QTest::keyClick(editor, Qt::Key_Delete);
                QTest::keyClicks(editor, S(c.texto));
                delegate->setModelData(editor, grid->model(), cell);
            } else {
                // edit() works on the query's current record, so the weekday's row must be focused
                // first.
                grid->focusViewRow(linha);
                q->edit();
                (*q)[S("DESC_ATE_HORARIO")].setValue(kv::Variant(S(c.texto)));
            }
            // The row is posted (leaving it, or Enter on the grid).
            try {
                // The hour is judged when the row is posted, and a refusal arrives as Abort,
                // whichever way the text was entered.
                q->post();
            } catch (const kv::Abort &) {
                recusado = true;
            }
            EXPECT_EQ(recusado, !*c.gravado);
            if (*c.gravado) {
                EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(S(" | ")).toStdString();
                EXPECT_EQ(valor(segunda), S(c.gravado));
                antes = valor(segunda);
            } else {
                EXPECT_EQ(mensagens(), QStringList{S("Atenção! Hora Inválida. Por favor verifique.")});
                EXPECT_EQ(valor(segunda), antes);
                // A refused row is still being edited; cancelling drops the bad text so that the
                // next case starts from the stored hour.
                q->cancel();
            }
        }
        f.row().cancel();
    });
}

TEST_F(AbaPedidoTest, StockQuotaSettingsSaveLikeAnyColumn)
{
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // The option is picked by its caption within the group. If no caption matched, nothing
        // would be clicked and the "R" expected below would be missing.
        for (auto *b : f.engine->widget(S("rdgSegmentarCota"))->findChildren<QAbstractButton *>())
            if (b->text() == S("Região de Venda"))
                b->click();
        f.engine->find<QAbstractButton>(S("chkDeduzirPedCarteira"))->click();
        digita(f, "edtQtdeConsultaInicial", "10");
        digita(f, "edtQtdeSobConsultaFinal", "20");
        f.B_Grava->click();
    });
    // Read after the editor has closed, so it shows what B_Grava wrote: "R" for the sales region,
    // 1 for the ticked box, then the two quantities.
    EXPECT_EQ(valor(S("SELECT COTA_ESTOQUE_SEGMENTAR || '/' || DEDUZIR_PED_CARTEIRA_COTA_DIA || '/' || "
                      "QTDE_INICIAL_SOB_CONSULTA || '/' || QTDE_FINAL_SOB_CONSULTA FROM KARVO_VEN.PARAMETROS "
                      "WHERE CODIGO_EMPRESA = 13")),
              S("R/1/10/20"));
    for (const auto &m : dialogs.messages())
        ADD_FAILURE() << m.text.toStdString();
}

} // namespace

// Runs the same steps on two user lists: No keeps the row, while Yes deletes it from both the
// table and the list without B_Grava.
TEST_F(AbaPedidoTest, UserListRowsAreDeletedAtOnceAndOnlyAfterYes)
{
    // Gives each list exactly one user, and sets the block flag that the shipping-form delete
    // button depends on.
    script(S(R"(
        INSERT INTO KARVO_VEN.USUARIO_FORMA_EXPEDICAO (ID_USUARIO_FORMA_EXPEDICAO, CODIGO_EMPRESA, USUARIO)
             VALUES (1, 13, 'ANA');
        INSERT INTO KARVO_VEN.USUARIO_EXCECAO_DT_ENTREGA (ID_USUARIO_EXCECAO_DT_ENTREGA, CODIGO_EMPRESA, USUARIO)
             VALUES (1, 13, 'ANA');
        UPDATE KARVO_VEN.PARAMETROS SET BLOQUEIA_FORMA_EXPEDICAO = 1 WHERE CODIGO_EMPRESA = 13;
    )"));
    struct Caso {
        const char *lista, *botao, *tabela;
    };
    const Caso casos[] = {
        {"Q_UsuarioFormaExpedicao", "btn_ExcluirUsuarioExpedicao", "KARVO_VEN.USUARIO_FORMA_EXPEDICAO"},
        {"Q_ExcecoesUsuarioDataEntrega", "SpeedButton46", "KARVO_VEN.USUARIO_EXCECAO_DT_ENTREGA"},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.lista);
            const QString linhas = S("SELECT COUNT(*) FROM %1 WHERE CODIGO_EMPRESA = 13").arg(S(c.tabela));
            // Loads the list before the click, and the count below makes sure there is a row to
            // delete.
            f.reopen(S(c.lista));
            ASSERT_EQ(f.engine->child(S(c.lista))->recordCount(), 1);
            // The shipping-form users may be removed only while the form is blocked.
            f.engine->runRoutine(S("HabilitaUsuariosFormaExpedicao"));
            auto *excluir = f.engine->find<QAbstractButton>(S(c.botao));
            ASSERT_NE(excluir, nullptr);
            dialogs.answer(kv::DialogResult::No);
            excluir->click();
            EXPECT_EQ(valor(linhas), S("1"));
            dialogs.answer(kv::DialogResult::Yes);
            excluir->click();
            EXPECT_EQ(valor(linhas), S("0"));
            EXPECT_EQ(f.engine->child(S(c.lista))->recordCount(), 0);
        }
        f.row().cancel();
    });
}

// Adding an agent writes its row at once with 0 days, whereas days typed in the grid reach the
// table only with B_Grava.
TEST_F(AbaPedidoTest, AgentExceptionDaysAreEditedInTheGridAndWrittenByTheSave)
{
    // The representative refers to entity 8, so the entity is inserted first. The update switches
    // automatic cancelling on with an hour of 0.25, which is 06:00, and 2 days.
    script(S("INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (8, 8, 'Agente', 1);"
             "INSERT INTO KARVO_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME_FANTASIA, ID_ENTIDADE) "
             "VALUES (6, 'Representante Seis', 8);"
             "UPDATE KARVO_VEN.PARAMETROS SET CANCELAR_AUT_PEDIDOS = 1, HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.25, "
             "DIAS_CANCELAMENTO_PEDIDO = 2 WHERE CODIGO_EMPRESA = 13;"));
    const QString dias = S("SELECT CODIGO_REPRESENTANTE || '/' || DIAS_CANCELAMENTO FROM "
                           "KARVO_VEN.PARAMETROS_EXCECAO_AGENTE_CAN WHERE CODIGO_EMPRESA = 13");
    answers = {kv::Variant(6)};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        f.engine->find<QAbstractButton>(S("btnAdicionarExcecaoAgente"))->click();
        EXPECT_EQ(valor(dias), S("6/0"));
        auto *grid = f.engine->find<kv::GridView>(S("grdExcecaoAgente"));
        ASSERT_NE(grid, nullptr);
        QAbstractItemModel *m = grid->model();
        ASSERT_EQ(m->rowCount(), 1);
        // Only the days are typed in place.
        for (const char *coluna : {"CODIGO_REPRESENTANTE", "NOME_FANTASIA"})
            EXPECT_FALSE(m->flags(m->index(0, grid->columnOf(S(coluna)))) & Qt::ItemIsEditable) << coluna;
        const QModelIndex celula = m->index(0, grid->columnOf(S("DIAS_CANCELAMENTO")));
        ASSERT_TRUE(m->flags(celula) & Qt::ItemIsEditable);
        // Changes only the row held by the grid, which is why the table still reads "6/0" until
        // the save posts it.
        EXPECT_TRUE(m->setData(celula, S("4"), Qt::EditRole));
        EXPECT_EQ(valor(dias), S("6/0")); // not yet posted
        f.B_Grava->click();
    });
    // The save must write this pending grid row along with the main row, turning "6/0" into "6/4".
    EXPECT_EQ(valor(dias), S("6/4"));
    for (const auto &m : dialogs.messages())
        ADD_FAILURE() << m.text.toStdString();
}
