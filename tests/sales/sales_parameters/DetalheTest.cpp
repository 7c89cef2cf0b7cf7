// The sales-parameter editor opened from the list as the host's user does it:
// the show sequence on new and existing rows, the save's client-label check
// against closing without saving, read-only rights, the close guard and the
// observation saved with the row.
#include "tests/sales/sales_parameters/AbasFixture.h"

#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "platform/ui/VerticalGrid.h"
#include "sales/shell/RotinasXE.h"
#include "tests/sales/sales_parameters/EditorComAcao.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <deque>

namespace {

using kv::S;

// The editor's fixture, with an observation on company 13's row and a carrier.
class DetalheTest : public AbasFixture {
protected:
    // The base set-up comes first because the UPDATE needs company 13's parameters row to exist
    // already. With the export layout NULL in that row, a default filled in while an existing row
    // is shown would count as a change, which the first test rules out; on a new row the same
    // column reads 1.
    void SetUp() override
    {
        AbasFixture::SetUp();
        script(S(R"(
            UPDATE KARVO_VEN.PARAMETROS SET OBSERVACAO = 'antes', LAYOUT_EXPORTACAO_DADOS = NULL
             WHERE CODIGO_EMPRESA = 13;
            INSERT INTO KARVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)
                 VALUES (1, 'Transportes Um', 1);
        )"));
    }
};

TEST_F(DetalheTest, ShowSequenceOnANewAndAnExistingRow)
{
    // Values copied out of the editor while it is shown, one set for each opening, so that they
    // can be compared once both openings are over.
    struct Estado {
        bool picker;
        QString firstField;
        QString empresa, tabelaFiltrada, layout, prefixo, dias, proxMes, recolhimento;
        bool alterado;
        bool modificado;
    };
    // Value-initialised: had an opening not run the lambda, empresa would still be empty and the
    // comparisons with 12 and 13 would fail, even though the false flags alone would pass.
    Estado novo{}, existente{};
    auto le = [](TF_ParametrosVendaDetalhe &f, Estado &e) {
        e.picker = f.DBLookupComboBox1->isEnabled();
        e.firstField = f.FirstTabField ? f.FirstTabField->objectName() : QString();
        EXPECT_EQ(f.PageControl1->activePage(), f.TabSheet2);
        e.empresa = f.text(S("CODIGO_EMPRESA"));
        e.tabelaFiltrada = f.text(S("TABELA_PRECO_DESCENTRALIZADA"));
        e.layout = f.text(S("LAYOUT_EXPORTACAO_DADOS"));
        e.prefixo = f.text(S("PREFIXO_DOCUMENTO_FUNDEINFRA"));
        e.dias = f.text(S("DIAS_VENCIMENTO_FUNDEINFRA"));
        e.proxMes = f.text(S("VENCIMENTO_PROX_MES_FUNDEINFRA"));
        e.recolhimento = f.text(S("RECOLHIMENTO_FUNDEINFRA"));
        e.alterado = RotinasXE::RegistroAlterado(f.MainTable);
        e.modificado = f.MainTable->modified();
        EXPECT_TRUE(f.vValidaObjetoCustoDaContaContabil);
    };
    act = [&](TF_ParametrosVendaDetalhe &f) { le(f, novo); };
    lista->btnNovoClick();
    altera([&](TF_ParametrosVendaDetalhe &f) { le(f, existente); });

    EXPECT_TRUE(novo.picker);
    EXPECT_EQ(novo.firstField, S("DBLookupComboBox1"));
    EXPECT_EQ(novo.empresa, S("12")); // the session's company
    EXPECT_EQ(novo.tabelaFiltrada, S("1"));
    EXPECT_EQ(novo.layout, S("1"));
    EXPECT_EQ(novo.prefixo, S("FUNDEINFRA / "));
    EXPECT_EQ(novo.dias, S("20"));
    EXPECT_EQ(novo.proxMes, S("1"));
    EXPECT_EQ(novo.recolhimento, S("A"));

    EXPECT_FALSE(existente.picker);
    // On an existing row the company picker is disabled, and a disabled widget cannot take the
    // focus, so the first field is DBEdit4, the edit the later tests use to change
    // PERCENTUAL_LIMITE_TROCA.
    EXPECT_EQ(existente.firstField, S("DBEdit4"));
    EXPECT_EQ(existente.empresa, S("13"));
    EXPECT_EQ(existente.prefixo, S(""));
    // Showing an existing row changes nothing in it, not even with equal values.
    EXPECT_FALSE(existente.alterado);
    EXPECT_FALSE(existente.modificado);
}

TEST_F(DetalheTest, AFractionOfTheRowReadsAsItsNumberWhateverTheDecimalSeparator)
{
    double hora = -1, vazio = -1;
    altera([&](TF_ParametrosVendaDetalhe &f) {
        hora = f.num(S("HR_EXECUCAO_MAIOR_ACUMULO"));
        vazio = f.num(S("HR_EXECUCAO_JOB_CANCEL_PEDIDO"));
    });
    EXPECT_DOUBLE_EQ(hora, 0.5);
    EXPECT_DOUBLE_EQ(vazio, 0);
}

TEST_F(DetalheTest, ClientLabelLayoutIsCheckedOnSaveNotOnADiscardingClose)
{
    struct Case {
        const char *imprime; // IMPRIME_ETQ_CLIENTE_EXPEDICAO ("NULL": empty)
        const char *layout;  // LAYOUT_ETQ_CLIENTE_EXPEDICAO
        bool saves;
    };
    // The save is refused when the layout is NULL, unless printing is 'N'. An empty printing
    // choice does not count as 'N': NULL with NULL is refused, while NULL with layout 3 is saved.
    // 'P' without a layout is refused and 'U' with layout 3 passes.
    const Case cases[] = {
        {"'N'", "NULL", true}, {"'N'", "3", true},     {"NULL", "NULL", false},
        {"NULL", "3", true},   {"'P'", "NULL", false}, {"'U'", "3", true},
    };
    script(S("INSERT INTO KARVO_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (3, 'Etiqueta', 1);"));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.imprime) + " x " + c.layout);
        // Written straight to the database, then read by btnLocalizaClick, so the editor opens on
        // the case's combination. The limit starts at 5: a stored 7 afterwards means saved and a
        // stored 5 means refused.
        script(S("UPDATE KARVO_VEN.PARAMETROS SET PERCENTUAL_LIMITE_TROCA = 5, IMPRIME_ETQ_CLIENTE_EXPEDICAO = %1, "
                 "LAYOUT_ETQ_CLIENTE_EXPEDICAO = %2 WHERE CODIGO_EMPRESA = 13;")
                   .arg(S(c.imprime), S(c.layout)));
        lista->btnLocalizaClick();

        // Save.
        dialogs.clear();
        bool aberto = false;
        QWidget *aba = nullptr;
        altera([&](TF_ParametrosVendaDetalhe &f) {
            digita(f, "DBEdit4", "7");
            f.B_Grava->click();
            aberto = f.isVisible();
            aba = f.PageControl1->activePage() == f.TabSheetExp ? f.TabSheetExp : nullptr;
        });
        EXPECT_EQ(valor(S("SELECT PERCENTUAL_LIMITE_TROCA FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")),
                  S(c.saves ? "7" : "5"));
        EXPECT_EQ(aberto, !c.saves);
        const auto messages = dialogs.messages();
        if (c.saves) {
            // The text after << is built only when the expectation fails, that is when the list is
            // not empty, so front() is not reached on an empty list.
            EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages.front().text, TF_ParametrosVendaDetalhe::mensagemEtiquetaCliente());
            EXPECT_NE(aba, nullptr);
        }

        // Closing without saving is always allowed.
        script(S("UPDATE KARVO_VEN.PARAMETROS SET PERCENTUAL_LIMITE_TROCA = 5 WHERE CODIGO_EMPRESA = 13;"));
        lista->btnLocalizaClick();
        dialogs.clear();
        // The answer is queued before the click that raises the question. Typing 8 over 5 makes
        // the row changed, so the close asks; No drops the 8 without running the label check,
        // which is why one message is expected even for the combinations the save refused.
        dialogs.answer(kv::DialogResult::No);
        altera([&](TF_ParametrosVendaDetalhe &f) {
            digita(f, "DBEdit4", "8");
            f.B_Sair->click();
            aberto = f.isVisible();
        });
        EXPECT_FALSE(aberto);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().front().text, S("Dados alterados. Deseja gravar o registro?"));
        EXPECT_EQ(valor(S("SELECT PERCENTUAL_LIMITE_TROCA FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")),
                  S("5"));
    }
}

TEST_F(DetalheTest, ReadOnlyRefusesEveryImmediateWrite)
{
    script(S("UPDATE KARVO.USUARIO SET NO_UPDATE = 1 WHERE USUARIO = 'KARVO';"));
    // An answer is ready for the user search: if the add button went ahead in spite of the missing
    // right, ANA would be written and the count of 0 below would fail.
    answers = {kv::Variant(S("ANA"))};
    bool aberto = true;
    altera([&](TF_ParametrosVendaDetalhe &f) {
        EXPECT_FALSE(f.B_Grava->isEnabled());
        // The button is enabled by force so that the click reaches its handler; a disabled Qt
        // button ignores click(). That tests the refusal in the handler itself and not just the
        // greyed control.
        f.engine->find<QToolButton>(S("B_AddUserRemovePedido"))->setEnabled(true);
        f.engine->find<QToolButton>(S("B_AddUserRemovePedido"))->click();
        EXPECT_THROW(f.B_GravaClick(), kv::Abort); // even when reached directly
        digita(f, "DBEdit4", "9");
        f.B_Sair->click();
        aberto = f.isVisible();
    });
    EXPECT_FALSE(aberto);
    EXPECT_EQ(valor(S("SELECT COUNT(*) FROM KARVO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM")), S("0"));
    EXPECT_EQ(valor(S("SELECT PERCENTUAL_LIMITE_TROCA FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")), S("5"));
    const auto messages = dialogs.messages();
    // Both messages are the refusal text, so closing with a typed 9 asked no question about
    // changed data, and the 9 was dropped: the stored limit is still 5.
    ASSERT_EQ(messages.size(), 2u);
    for (const auto &m : messages)
        EXPECT_EQ(m.text, S("Usuário sem permissão para alterar registros."));
}

TEST_F(DetalheTest, UserListWritesAtOnceAndCloseGuardKeepsListsUntilConfirmed)
{
    answers = {kv::Variant(S("ANA"))};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        f.engine->find<QToolButton>(S("B_AddUserRemovePedido"))->click();
        EXPECT_EQ(valor(S("SELECT USUARIO FROM KARVO_VEN.PERMISSAO_REMOVER_PEDIDO_ROM WHERE CODIGO_EMPRESA = 13")),
                  S("ANA"));
        EXPECT_EQ(f.engine->child(S("Q_RemocaoPedido"))->recordCount(), 1);

        // Cancel in the close question: still open, the observation list too.
        digita(f, "DBEdit4", "6");
        // Cancel must stop the close before anything is shut. The observation query belongs to the
        // list form, not to the editor, and is edited right after this, so it has to be still
        // open.
        dialogs.answer(kv::DialogResult::Cancel);
        f.B_Sair->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(lista->Q_ObservacaoBloqueioDevolucao->active());
        // The observation is saved with the row.
        lista->Q_ObservacaoBloqueioDevolucao->edit();
        (*lista->Q_ObservacaoBloqueioDevolucao)[S("OBSERVACAO")].setValue(kv::Variant(S("depois")));
        // One click posts two datasets: the editor's row with the typed 6 and the observation
        // still being edited in the list's query, which is closed along with the editor.
        f.B_Grava->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(valor(S("SELECT PERCENTUAL_LIMITE_TROCA FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")), S("6"));
    EXPECT_EQ(valor(S("SELECT OBSERVACAO FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")), S("depois"));
    EXPECT_FALSE(lista->Q_ObservacaoBloqueioDevolucao->active());
}

TEST_F(DetalheTest, SubDialogsComeFromTheFactoryAndBillingListsFollowTheTab)
{
    auto &factories = TF_ParametrosVendaDetalhe::subDialogFactories();
    // subDialogFactories() returns a reference to a shared list, so it is copied here and put back
    // after the opening. The added factories refer to the local created and must not outlive it.
    const auto saved = factories;
    QStringList created;
    for (const char *name : {"F_ParametrosVendaDetalheAgente", "F_ParametrosVendaDetalheCertificadoInspecao"})
        factories.emplace_back(S(name), [&created, name](QWidget *owner) {
            created << S(name);
            auto *d = new QDialog(owner);
            d->setObjectName(S(name));
            return d;
        });
    // A QPointer turns null by itself when its object is deleted, which lets the wait near the end
    // see the dialog go without touching freed memory. The wait runs the event loop, so a deferred
    // deletion gets its turn.
    QPointer<QDialog> agente;
    altera([&](TF_ParametrosVendaDetalhe &f) {
        agente = f.subDialog(S("F_ParametrosVendaDetalheAgente"));
        ASSERT_NE(agente, nullptr);
        EXPECT_EQ(agente->parent(), &f);
        f.PageControl1->setActivePage(f.TabSheet5);
        EXPECT_TRUE(f.Qr_TipoCarga->active());
        EXPECT_TRUE(f.Qr_ProdutoPredominante->active());
        f.PageControl1->setActivePage(f.TabSheetExp);
        EXPECT_FALSE(f.Qr_TipoCarga->active());
    });
    factories = saved;
    // Just the first dialog is asked for by the test. The second is created by the editor on its
    // own, after the first, and the exact list also proves that neither is created twice.
    EXPECT_EQ(created,
              (QStringList{S("F_ParametrosVendaDetalheAgente"), S("F_ParametrosVendaDetalheCertificadoInspecao")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return agente.isNull(); }));
    for (const auto &m : dialogs.messages())
        ADD_FAILURE() << m.text.toStdString();
}

// Every switch of the editor, with the row's boxes all checked and then all
// unchecked: when the row is shown, each switch's dependents follow its box.
// The hand-written steps of the show sequence that set a dependent otherwise
// are listed with their reason.
TEST_F(DetalheTest, EverySwitchFollowsTheShownRow)
{
    // A dependent the show sequence sets by a rule of its own, whatever its box.
    const QStringList aMao = {
        // The shipping-form users' remove button also waits for a user in the list.
        S("dbchk_bloqueia_formaexpedicao/btn_ExcluirUsuarioExpedicao"),
    };
    // What a switch's box stores: its column and the values for checked and unchecked. They are
    // taken from the box because a column may hold something other than 1 and 0; grid rows are
    // given 1 and 0.
    struct Caixa {
        QString coluna;
        kv::Variant marcada, desmarcada;
    };
    std::map<QString, Caixa> caixas;
    QStringList chaves;
    altera([&](TF_ParametrosVendaDetalhe &f) {
        // Every tab, each built when first needed.
        f.constroiTodas();
        for (const QString &box : f.engine->switchOrder()) {
            chaves << box;
            if (auto *c = f.engine->find<kv::DbCheckBox>(box); c && c->field())
                caixas[box] = {c->link().fieldName(), c->valueChecked(), c->valueUnchecked()};
        }
        for (const QString &row : f.engine->gridSwitchOrder())
            if (kv::VerticalGridRow *r = f.engine->gridRow(row))
                caixas[row] = {r->fieldName(), kv::Variant(1), kv::Variant(0)};
    });
    // Guards against an empty pass: with no switches listed, the loops below would find nothing
    // wrong and the test would succeed.
    ASSERT_GT(chaves.size(), 20);
    for (const bool marcadas : {true, false}) {
        SCOPED_TRACE(marcadas ? "every box checked" : "every box unchecked");
        for (const auto &[nome, caixa] : caixas) {
            QSqlQuery q(admin);
            q.prepare(S("UPDATE KARVO_VEN.PARAMETROS SET %1 = :V WHERE CODIGO_EMPRESA = 13").arg(caixa.coluna));
            const kv::Variant &v = marcadas ? caixa.marcada : caixa.desmarcada;
            q.bindValue(S(":V"), v.isNumeric() ? QVariant(v.toDouble()) : QVariant(v.toString()));
            // A column the list reads from elsewhere is not the table's: the box keeps what the row gives.
            if (!q.exec()) {
                EXPECT_TRUE(q.lastError().text().contains(S("no such column"))) << q.lastError().text().toStdString();
            }
        }
        lista->btnLocalizaClick();
        QStringList erradas;
        altera([&](TF_ParametrosVendaDetalhe &f) {
            // The tabs not in view are built after the row is shown: each follows it when built.
            f.constroiTodas();
            for (const QString &box : f.engine->switchOrder()) {
                const kv::desc::Switch *sw = f.engine->switchOf(box);
                auto *b = f.engine->find<QAbstractButton>(box);
                if (!b || !sw)
                    continue;
                // An inverted switch turns its dependents on when it is unchecked: checked with
                // inverted true gives off, unchecked with inverted true gives on. Without
                // inversion the box's state is used as it is.
                const bool ligada = b->isChecked() != sw->inverted;
                for (const QString &dep : sw->dependents) {
                    QWidget *w = f.engine->widget(dep);
                    if (!w || aMao.contains(box + S("/") + dep))
                        continue;
                    // isHidden() and not isVisible(): a widget on a page that is not in front is
                    // not visible although nothing hid it. isEnabled() also counts disabled
                    // parents, so a dependent inside a disabled group reads as off.
                    const bool estado = sw->shows ? !w->isHidden() : w->isEnabled();
                    if (estado != ligada)
                        erradas << S("%1 (%2) -> %3").arg(box, ligada ? S("on") : S("off"), dep);
                }
            }
            for (const QString &nome : f.engine->gridSwitchOrder()) {
                const kv::desc::GridSwitch *sw = f.engine->gridSwitchOf(nome);
                kv::VerticalGridRow *r = f.engine->gridRow(nome);
                if (!sw || !r)
                    continue;
                const kv::Field *campo = f.row().findField(r->fieldName());
                const bool ligada = campo && !campo->isNull() && campo->asFloat() != 0;
                // For grid rows, on means editable: a dependent that is read-only while the switch
                // is on, or writable while it is off, is recorded. A NULL or missing field counts
                // as off.
                for (const QString &dep : sw->dependents)
                    if (kv::VerticalGridRow *d = f.engine->gridRow(dep); d && d->isReadOnly() == ligada)
                        erradas << S("%1 (%2) -> %3").arg(nome, ligada ? S("on") : S("off"), dep);
            }
        });
        EXPECT_EQ(erradas, QStringList{}) << erradas.join(S("\n")).toStdString();
    }
}

// Opening the editor and visiting every tab and sub-tab asks for no routine,
// control or list the editor does not have.
TEST_F(DetalheTest, EveryNameTheEditorAsksForExists)
{
    QStringList faltam;
    auto visita = [&](TF_ParametrosVendaDetalhe &f) {
        for (int i = 0; i < f.PageControl1->count(); ++i) {
            // The page is made current before its inner tab widgets are searched for, because
            // pages are built when first needed and an unbuilt one has none to find.
            f.PageControl1->setCurrentIndex(i);
            for (QTabWidget *sub : f.PageControl1->widget(i)->findChildren<QTabWidget *>())
                for (int j = 0; j < sub->count(); ++j)
                    sub->setCurrentIndex(j);
        }
        faltam = f.engine->missing();
        f.row().cancel();
    };
    altera(visita);
    EXPECT_EQ(faltam, QStringList{});
    act = visita;
    lista->btnNovoClick();
    // visita refers to locals of this test, and act is a member that outlives them, so it is
    // emptied as soon as the opening is over.
    act = {};
    EXPECT_EQ(faltam, QStringList{});
}

// Every hour and date edit of the editor takes what the user types into its
// column, whatever the column's type, and shows it again.
TEST_F(DetalheTest, EveryHourAndDateEditStoresWhatIsTypedInItsColumnsOwnType)
{
    QStringList vistos;
    altera([&](TF_ParametrosVendaDetalhe &f) {
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.constroiTodas(); // every tab, each built when first needed
        for (kv::DbEdit *e : f.findChildren<kv::DbEdit *>()) {
            const bool hora = qobject_cast<kv::DbHourEdit *>(e) != nullptr;
            if (!hora && !qobject_cast<kv::DbDateEdit *>(e))
                continue;
            if (!e->field())
                continue;
            SCOPED_TRACE(e->objectName().toStdString() + " on " + e->link().fieldName().toStdString());
            vistos << e->objectName();
            dialogs.clear();
            f.PageControl1->setCurrentIndex(0);
            // Brings the edit's page to the front at each level of nesting. A QTabWidget keeps its
            // pages in an inner stacked widget, so from a page the tab widget is two parents up,
            // not one.
            for (QWidget *w = e; w; w = w->parentWidget())
                if (auto *tabs =
                        w->parentWidget() ? qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()) : nullptr)
                    tabs->setCurrentWidget(w);
            // Whatever switch holds it back, the edit is given the typing.
            e->setEnabled(true);
            e->setReadOnly(false);
            e->setFocus();
            e->selectAll();
            e->setCursorPosition(0);
            // Digits alone are typed, from position 0; the edit supplies the separators. 0800
            // becomes 08:00 and 15012027, day first, becomes 15/01/2027 and the date 2027-01-15.
            QTest::keyClicks(e, hora ? S("0800") : S("15012027"));
            EXPECT_TRUE(e->updateRecord());
            for (const auto &m : dialogs.messages())
                ADD_FAILURE() << m.text.toStdString();
            if (hora) {
                EXPECT_EQ(e->text(), S("08:00"));
            } else {
                EXPECT_EQ(e->field()->asDateTime().date(), QDate(2027, 1, 15));
                EXPECT_EQ(e->text(), S("15/01/2027"));
            }
        }
        f.row().cancel();
    });
    EXPECT_GE(vistos.size(), 3) << vistos.join(S(", ")).toStdString();
}

} // namespace
