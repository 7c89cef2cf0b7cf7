// The record-editor protocol, the close guard, the title sort and the search dialog.
#include "SalesFixture.h"

#include "platform/db/Query.h"
#include "sales/shell/C_DetailGridXE.h"
#include "sales/shell/C_PesquisaGlobalXE.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/GridView.h"
#include "tests/support/QtPrint.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Gives each test a logged-on session, one PARAMETROS row (1, 'A') and a query open on that row.
// The fixture owns the query; the editors and the test lambdas borrow it by raw pointer, so an
// editor must be gone before TearDown, which holds because the tests create editors as locals.
class EditorFixture : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        connect();
        script(QStringLiteral("INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA, LAYOUT_INTEGRACAO) VALUES (1, 'A');"));
        table = std::make_unique<kv::Query>(QString::fromLatin1(TGlobal_Library::DatabaseName));
        table->setSql(QStringLiteral("SELECT CODIGO_EMPRESA, LAYOUT_INTEGRACAO FROM KARVO_VEN.PARAMETROS"));
        table->setUpdateTable(QStringLiteral("KARVO_VEN.PARAMETROS"));
        table->setKeyFields(QStringLiteral("CODIGO_EMPRESA"));
        // With cached updates a post changes only the dataset's own copy. The table changes when a
        // save applies the cache, and cancelUpdates() can still drop what was typed.
        table->setCachedUpdates(true);
        table->open();
    }
    void TearDown() override
    {
        // The query goes first, while the base fixture whose connection it uses is still set up.
        table.reset();
        SalesFixture::TearDown();
    }

    // The arguments are pasted in as SQL literals, not bound, which is how "NULL" becomes a real
    // null instead of a four-letter text. The columns are negative flags: "1" takes the right
    // away.
    void setRights(const char *noInsert, const char *noUpdate, const char *noDelete)
    {
        script(QStringLiteral(
                   "UPDATE KARVO.USUARIO SET NO_INSERT = %1, NO_UPDATE = %2, NO_DELETE = %3 WHERE USUARIO = 'KARVO';")
                   .arg(QLatin1String(noInsert), QLatin1String(noUpdate), QLatin1String(noDelete)));
    }

    // Reads through the admin connection, not the one the editor writes on, so a change shows here
    // only once it is committed. The tests use that to tell applied from committed.
    QString storedLayout(int company)
    {
        QSqlQuery q(admin);
        q.prepare(QStringLiteral("SELECT LAYOUT_INTEGRACAO FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :c"));
        q.bindValue(QStringLiteral(":c"), company);
        // A failed query and an empty result give the same no-row marker, while a row holding a
        // null gets a marker of its own.
        if (!q.exec() || !q.next())
            return QStringLiteral("<no row>");
        return q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString();
    }

    std::unique_ptr<kv::Query> table;
};

// An editor with a grid, one edit on LAYOUT_INTEGRACAO and the close guard bound.
class Editor : public TCF_DetailGridXE {
public:
    // Grid and edit share one dataset, so they show the same current record. Returning the result
    // of FormClose() through OnClose is what lets the guard's decision reach close().
    explicit Editor(kv::Query *table)
    {
        grid = new kv::DbGrid(this, QStringLiteral("Grid"));
        grid->addColumn(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"));
        grid->addColumn(QStringLiteral("LAYOUT_INTEGRACAO"), QStringLiteral("Layout"));
        grid->setDataset(table);
        body()->addWidget(grid);
        edit = new kv::DbEdit(this, QStringLiteral("DBEditLayout"));
        edit->setDataSource(table, QStringLiteral("LAYOUT_INTEGRACAO"));
        body()->addWidget(edit);
        OnActivate = [this] { FormActivate(); };
        OnClose = [this] { return FormClose(); };
    }
    kv::DbGrid *grid;
    kv::DbEdit *edit;
};

} // namespace

// Runs New, Alter and Delete under each flag value; a null flag allows just as "0" does. The three
// blocks share one query, so each has to leave it browsing a row (1, 'A') for the next.
TEST_F(EditorFixture, RightsDecideWhatTheEditorMayDo)
{
    struct Case {
        const char *value; // of every NO_* column
        bool denied;
    } cases[] = {{"1", true}, {"0", false}, {"NULL", false}};
    for (const Case &c : cases) {
        setRights(c.value, c.value, c.value);
        // New.
        {
            dialogs.clear();
            Editor e(table.get());
            bool shown = false;
            // Replaces the modal loop: the editor calls this function and it returns at once, so
            // nothing blocks. Here it only records whether the editor got as far as showing
            // itself.
            e.showModal = [&](QDialog &) {
                shown = true;
                return 0;
            };
            e.NovoRegistro(table.get());
            EXPECT_EQ(shown, !c.denied) << c.value;
            EXPECT_EQ(dialogs.messages().size(), c.denied ? 1u : 0u) << c.value;
            // Holds in both cases: refused, the insert never remains; allowed, the empty new
            // record is dropped once the modal call ends without a save.
            EXPECT_EQ(table->state(), kv::DatasetState::Browse);
        }
        // Alter: without the right the editor shows the record read-only.
        {
            dialogs.clear();
            Editor e(table.get());
            // exitEnabled starts false and is expected true in every case, so that check also
            // proves the lambda ran.
            bool saveEnabled = true, exitEnabled = false, gridReadOnly = false;
            e.showModal = [&](QDialog &d) {
                d.show();
                saveEnabled = e.B_Grava->isEnabled() && e.Grava1->isEnabled() && e.B_Novo->isEnabled();
                exitEnabled = e.B_Sair->isEnabled() && e.Sair1->isEnabled();
                gridReadOnly = e.grid->isReadOnly();
                // Set in code, past the disabled buttons and the read-only grid, so the denied
                // case shows that closing still asks nothing and no 'Z' reaches the table.
                table->fieldByName(QStringLiteral("LAYOUT_INTEGRACAO"))->setAsString(QStringLiteral("Z"));
                e.close();
                d.hide();
                return 0;
            };
            e.AlteraRegistro(table.get());
            EXPECT_EQ(saveEnabled, !c.denied) << c.value;
            EXPECT_TRUE(exitEnabled);
            EXPECT_EQ(gridReadOnly, c.denied);
            if (c.denied) {
                EXPECT_TRUE(dialogs.messages().empty()) << "closing asks nothing";
                EXPECT_EQ(table->state(), kv::DatasetState::Browse);
                EXPECT_EQ(storedLayout(1), "A");
                // Disabled buttons stop only the user interface. Calling Grava() directly checks
                // that the save routine tests the right itself.
                EXPECT_THROW(e.Grava(), kv::Abort) << "every write path refuses";
            } else {
                dialogs.answer(kv::DialogResult::No);
                // Discards whatever the allowed edit left in the cache, so the delete block cannot
                // apply it along with its own change.
                table->cancelUpdates();
            }
        }
        // Delete without a question.
        {
            dialogs.clear();
            Editor e(table.get());
            table->first();
            // False suppresses the question and the last argument stands for its answer, so No
            // keeps the row and Yes deletes it. Without the right both calls refuse with a
            // message, hence two messages in the denied case and none otherwise.
            e.ExcluiRegistro(table.get(), false, int(kv::DialogResult::No));
            EXPECT_EQ(storedLayout(1), "A");
            e.ExcluiRegistro(table.get(), false, int(kv::DialogResult::Yes));
            EXPECT_EQ(storedLayout(1), c.denied ? "A" : "<no row>") << c.value;
            EXPECT_EQ(dialogs.messages().size(), c.denied ? 2u : 0u);
            if (!c.denied)
                script(QStringLiteral(
                    "INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA, LAYOUT_INTEGRACAO) VALUES (1, 'A');"));
            // The row was deleted and inserted again by a script, behind the query's back.
            // Reopening makes its records match the table before the next case.
            table->close();
            table->open();
        }
    }
}

// A save that fails must report one error, keep the form open with the dataset still inserting, so
// the typed data can be corrected, and leave no transaction behind.
TEST_F(EditorFixture, FailingSaveRollsBackAndKeepsTheEditorOpen)
{
    Editor e(table.get());
    // NovoRegistro leaves the key unset here, so marking it required makes the post itself fail.
    table->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->setRequired(true);
    bool stillOpen = false;
    kv::DatasetState stateAfter = kv::DatasetState::Inactive;
    e.showModal = [&](QDialog &d) {
        d.show();
        // A new record without its key: the post raises.
        e.B_Grava->click();
        // Read inside the lambda, before hide(), because afterwards the form would look closed
        // whatever the save did.
        stillOpen = d.isVisible();
        stateAfter = table->state();
        d.hide();
        return 0;
    };
    e.NovoRegistro(table.get());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(stateAfter, kv::DatasetState::Insert);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].messageKind, kv::MessageKind::Error);
    // None was open before the save, so a transaction the save started must have been ended when
    // the post failed.
    EXPECT_FALSE(Global_Library->DBXConnection->inTransaction());
}

// Saves while the caller already has a transaction open. The save must write inside it without
// ending it, and must run the edit's exit handler one time, after the typed text has reached the
// field.
TEST_F(EditorFixture, SaveLeavesTheCallersTransactionOpenAndRunsTheExitHandlerOnce)
{
    Editor e(table.get());
    int exits = 0;
    QString seen;
    e.edit->setOnExit([&] {
        ++exits;
        seen = table->fieldByName(QStringLiteral("LAYOUT_INTEGRACAO"))->asString();
    });
    kv::Database &db = *Global_Library->DBXConnection;
    db.startTransaction();
    // The serial is compared instead of just asking whether a transaction is open, which would
    // look the same had the save ended this one and started another.
    const quint64 doChamador = db.transactionSerial();
    e.showModal = [&](QDialog &d) {
        d.show();
        // A widget gets the keyboard focus only in the active window, and the exit handler depends
        // on the edit having had it.
        QApplication::setActiveWindow(&d);
        e.edit->setFocus();
        // Selecting the text makes the typed 'B' replace the stored 'A' instead of joining it.
        e.edit->selectAll();
        QTest::keyClicks(e.edit, QStringLiteral("B"));
        // click() does not move the focus, so the edit is not left in the usual way. The save has
        // to bring the pending text to the field itself, and closing must not run the handler a
        // second time.
        e.B_Grava->click();
        return 0;
    };
    e.AlteraRegistro(table.get());
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(seen, "B");
    EXPECT_EQ(db.transactionSerial(), doChamador) << "the caller's transaction is the caller's to end";
    EXPECT_EQ(storedLayout(1), "A") << "nothing committed yet";
    // The same stored value is read on both sides of this commit: 'A' before it, since the admin
    // connection cannot see the open transaction, and 'B' after.
    db.commit();
    EXPECT_EQ(storedLayout(1), "B");
    EXPECT_FALSE(table->updatesPending());
}

// The same rule for the two other ways out of a write: a delete and a save whose post raises. Both
// must leave the caller's transaction under the same serial, still to be committed or rolled back
// by the caller.
TEST_F(EditorFixture, DeleteAndFailingSaveLeaveTheCallersTransactionOpen)
{
    kv::Database &db = *Global_Library->DBXConnection;
    {
        Editor e(table.get());
        table->first();
        db.startTransaction();
        const quint64 doChamador = db.transactionSerial();
        e.ExcluiRegistro(table.get(), false, int(kv::DialogResult::Yes));
        EXPECT_EQ(db.transactionSerial(), doChamador) << "delete";
        EXPECT_EQ(storedLayout(1), "A") << "nothing committed yet";
        db.rollback();
        EXPECT_EQ(storedLayout(1), "A");
        // The rollback brought the row back in the table, but the dataset has already dropped it.
        // Reopening loads it again for the second half.
        table->close();
        table->open();
    }
    {
        Editor e(table.get());
        table->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->setRequired(true);
        db.startTransaction();
        const quint64 doChamador = db.transactionSerial();
        e.showModal = [&](QDialog &d) {
            d.show();
            // A new record without its key: the post raises.
            e.B_Grava->click();
            d.hide();
            return 0;
        };
        e.NovoRegistro(table.get());
        // The messages are not cleared between the halves, so a count of one also shows that the
        // delete said nothing.
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(db.transactionSerial(), doChamador) << "failing save";
        db.rollback();
    }
}

// Changes the field, closes the form and answers the guard. Yes saves and closes, No closes
// without saving, Cancel stays open. When Yes leads to a failing save the form stays open too, and
// 'A' is still stored.
TEST_F(EditorFixture, CloseGuardAsksAboutChanges)
{
    struct Case {
        kv::DialogResult answer;
        bool failingSave;
        bool closes;
        const char *stored;
    } cases[] = {
        {kv::DialogResult::Yes, false, true, "Y"},
        {kv::DialogResult::No, false, true, "A"},
        {kv::DialogResult::Cancel, false, false, "A"},
        {kv::DialogResult::Yes, true, false, "A"},
    };
    for (const Case &c : cases) {
        dialogs.clear();
        table->close();
        table->open();
        // Set on every pass, so the flag follows the case. In the failing case the field is both
        // required and cleared, which makes the post raise.
        table->fieldByName(QStringLiteral("LAYOUT_INTEGRACAO"))->setRequired(c.failingSave);
        Editor e(table.get());
        // Queued before the form opens, because close() asks its question from inside the modal
        // function.
        dialogs.answer(c.answer);
        bool closed = false;
        e.showModal = [&](QDialog &d) {
            d.show();
            kv::Field *f = table->fieldByName(QStringLiteral("LAYOUT_INTEGRACAO"));
            if (c.failingSave)
                f->clear();
            else
                f->setAsString(QStringLiteral("Y"));
            e.close();
            // Has to be read before hide(), which would make the form look closed in the Cancel
            // and failing cases as well.
            closed = !d.isVisible();
            d.hide();
            return 0;
        };
        e.AlteraRegistro(table.get());
        EXPECT_EQ(closed, c.closes) << int(c.answer) << c.failingSave;
        // At least one, not exactly one: a failing save can add its own error after the question,
        // so only the first message is compared.
        ASSERT_GE(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, "Dados alterados. Deseja gravar o registro?");
        EXPECT_EQ(dialogs.messages()[0].buttons, kv::MessageButtons::YesNoCancel);
        EXPECT_EQ(storedLayout(1), QString::fromLatin1(c.stored));
        // Cancel and the failing save leave the change pending. Without this it would still be in
        // the cache when the case ends.
        table->cancelUpdates();
        // Only the first case stores 'Y'. The later ones expect to find 'A', so the row is put
        // back.
        if (storedLayout(1) != "A")
            script(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'A';"));
    }
}

// Whether closing asks depends on NO_UPDATE alone: a new row goes unasked without that right
// although inserting is allowed, and a record opened for consulting is guarded when the right is
// there.
TEST_F(EditorFixture, CloseGuardFollowsTheUpdateRightNotTheOperation)
{
    struct Case {
        const char *noUpdate;
        bool consulta; // ConsultaRegistro, else NovoRegistro
        bool asks;
    } cases[] = {
        {"1", false, false}, // a new row without the update right closes without asking
        {"0", false, true},
        {"0", true, true}, // consulting a record still guards what was typed
        {"1", true, false},
    };
    for (const Case &c : cases) {
        dialogs.clear();
        setRights("0", c.noUpdate, "0");
        table->close();
        table->open();
        Editor e(table.get());
        // Answering No means nothing may be written in any case, so the same two checks on the
        // stored rows fit them all.
        dialogs.answer(kv::DialogResult::No);
        e.showModal = [&](QDialog &d) {
            d.show();
            // A new row is already in insert state when the form shows, while a consulted record
            // has to be put into edit by the test.
            if (c.consulta)
                table->edit();
            table->fieldByName(QStringLiteral("LAYOUT_INTEGRACAO"))->setAsString(QStringLiteral("Q"));
            // Key 7 is not in the table, so a row saved by mistake would be found by
            // storedLayout(7).
            if (!c.consulta)
                table->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->setAsInteger(7);
            e.close();
            d.hide();
            return 0;
        };
        if (c.consulta)
            e.ConsultaRegistro(table.get());
        else
            e.NovoRegistro(table.get());
        EXPECT_EQ(dialogs.messages().size(), c.asks ? 1u : 0u) << c.noUpdate << c.consulta;
        // A record still being edited is not in the cache yet, so it is cancelled first and the
        // cached changes are dropped after it.
        if (table->isEditing())
            table->cancel();
        table->cancelUpdates();
        EXPECT_EQ(storedLayout(1), "A");
        EXPECT_EQ(storedLayout(7), "<no row>");
    }
}

// A plain QDialog rejects itself on Escape, so the form has to override that for this to hold.
TEST_F(EditorFixture, EscapeDoesNotCloseTheForms)
{
    Editor e(table.get());
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    QTest::keyClick(&e, Qt::Key_Escape);
    EXPECT_TRUE(e.isVisible());
    e.hide();
}

TEST_F(EditorFixture, CliqueTituloReplacesOnlyTheOrdering)
{
    // '0' sorts before 'A' while code 2 comes after 1, so each ordering puts a different row
    // first: 2 by layout, 1 by code.
    script(QStringLiteral("INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA, LAYOUT_INTEGRACAO) VALUES (2, '0');"));
    table->close();
    table->open();
    TCF_DetailGridXE::CliqueTitulo(table.get(), QStringLiteral("LAYOUT_INTEGRACAO"));
    EXPECT_EQ(table->sql(),
              (QStringList{"SELECT CODIGO_EMPRESA, LAYOUT_INTEGRACAO FROM KARVO_VEN.PARAMETROS", "/* Clausula WHERE */",
                           "/* Clausula ORDER BY */", "ORDER BY \"LAYOUT_INTEGRACAO\""}));
    table->first();
    EXPECT_EQ(table->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asInteger(), 2);
    TCF_DetailGridXE::CliqueTitulo(table.get(), QStringLiteral("CODIGO_EMPRESA"));
    // Still four lines after the second sort, so the old ORDER BY line was replaced and not
    // followed by another.
    EXPECT_EQ(table->sql().size(), 4);
    EXPECT_EQ(table->sql().last(), "ORDER BY \"CODIGO_EMPRESA\"");
    table->first();
    EXPECT_EQ(table->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asInteger(), 1);
}

// --- search dialog ------------------------------------------------------------

namespace {

// The names are picked for the search modes: one holds an apostrophe, and two share a word that
// differs only in the case of its first letter.
class SearchFixture : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        connect();
        script(QStringLiteral("INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (1, 'Casa D''Oeste');"
                              "INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (2, 'Frigorifico Sul');"
                              "INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (3, 'frigorifico norte');"));
    }

    // Opens the dialog and runs `act` inside it.
    kv::Variant open(const std::function<void(TF_PesquisaGlobalXE &)> &act, pgStyle style = pgWordSearch)
    {
        // The dialog stays in the global F_PesquisaGlobalXE and is not deleted here, so a test can
        // still look at it after Open() returns.
        TF_PesquisaGlobalXE &dlg = *kv::makeOnce(F_PesquisaGlobalXE);
        // Open() blocks in its own event loop, so the action is queued beforehand and runs once
        // that loop turns. The action has to end with the dialog closed, or Open() never returns.
        QTimer::singleShot(0, &dlg, [&dlg, act] { act(dlg); });
        // The first number is the position, counted from 1, of the column whose value is returned:
        // here ID_ENTIDADE.
        return dlg.Open(QStringLiteral("SELECT ID_ENTIDADE, NOME FROM KARVO_VEN.ENTIDADE"), 1, 2, 3, style);
    }
};

} // namespace

TEST_F(SearchFixture, OneRowFoundClosesWithIt)
{
    struct Case {
        const char *text;
        // A pointer to member lets the table name a radio button before any dialog exists; it is
        // applied to the dialog inside the lambda.
        QRadioButton *TF_PesquisaGlobalXE::*mode;
        kv::Variant expected; // Null: the dialog stays open with several or no rows
        int rows;
    } cases[] = {
        {"d'oeste", &TF_PesquisaGlobalXE::RadioMaiuscula, kv::Variant(1), 1},
        {"FRIGORIFICO", &TF_PesquisaGlobalXE::RadioMaiuscula, kv::Variant::null(), 2},
        {"frigorifico", &TF_PesquisaGlobalXE::RadioIdentico, kv::Variant(3), 1},
        {"Frigorifico", &TF_PesquisaGlobalXE::RadioIdentico, kv::Variant(2), 1},
        {"%", &TF_PesquisaGlobalXE::RadioMinuscula, kv::Variant::null(), 3},
        {"nada", &TF_PesquisaGlobalXE::RadioMaiuscula, kv::Variant::null(), 0},
    };
    // With RadioMaiuscula "d'oeste" finds only 'Casa D'Oeste', so the dialog closes by itself with
    // 1, while "FRIGORIFICO" finds rows 2 and 3 and leaves it open. RadioIdentico respects case
    // and separates those two. "%" acts as a wildcard and finds all three.
    for (const Case &c : cases) {
        int rows = -1;
        const kv::Variant result = open([&](TF_PesquisaGlobalXE &d) {
            (d.*c.mode)->setChecked(true);
            d.Word_Search->setText(QString::fromUtf8(c.text));
            d.B_Localiza->click();
            // Taken right after the click, even when the dialog has already closed itself, because
            // the dataset is closed again by the time Open() returns. -1 means that no search ran.
            rows = d.cdsMain->active() ? d.cdsMain->recordCount() : -1;
            if (d.isVisible())
                d.B_Cancela->click();
        });
        EXPECT_EQ(rows, c.rows) << c.text;
        EXPECT_EQ(result.isNull(), c.expected.isNull()) << c.text;
        if (!c.expected.isNull()) {
            EXPECT_EQ(result.toInt(), c.expected.toInt()) << c.text;
        }
    }
    // Finding nothing is not reported with a message; the dialog just stays open on an empty list.
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_FALSE(F_PesquisaGlobalXE->cdsMain->active());
}

// The column list shows each column's whole name, whichever search filled it.
TEST_F(SearchFixture, TheColumnListShowsEachWholeColumnName)
{
    TF_PesquisaGlobalXE &dlg = *kv::makeOnce(F_PesquisaGlobalXE);
    QStringList cortados;
    int vistos = 0;
    QTimer::singleShot(0, &dlg, [&] {
        // Lets pending layout events finish, so the widths measured below are the final ones.
        QApplication::processEvents();
        QStyleOptionComboBox opt;
        opt.initFrom(dlg.ComboBox1);
        opt.editable = false;
        // Asks the style for the part of the combo box that shows text, without the arrow and the
        // frame, since that is the room a name really has.
        const QRect campo = dlg.ComboBox1->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                                   QStyle::SC_ComboBoxEditField, dlg.ComboBox1);
        for (int i = 0; i < dlg.ComboBox1->count(); ++i) {
            ++vistos;
            const QString nome = dlg.ComboBox1->itemText(i);
            if (dlg.ComboBox1->fontMetrics().horizontalAdvance(nome) > campo.width())
                cortados << nome;
        }
        dlg.B_Cancela->click();
    });
    // The quoted aliases become the names in the list, one short and one long enough to be cut off
    // in a narrow box.
    dlg.Open(QStringLiteral("SELECT ID_ENTIDADE \"Código\", NOME \"Descrição da Entidade\" FROM KARVO_VEN.ENTIDADE"), 1,
             2, 3, pgWordSearch);
    // Without this count an empty list would pass, having no name to cut.
    EXPECT_EQ(vistos, 2);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(QLatin1Char(',')).toStdString();
}

// Sorting by a title must keep the current search, a second title must replace the first, and
// cancelling must give Null even with rows found.
TEST_F(SearchFixture, SortKeepsTheSearchAndCancelGivesNull)
{
    QStringList sql;
    kv::Variant first;
    const kv::Variant result = open([&](TF_PesquisaGlobalXE &d) {
        d.RadioMaiuscula->setChecked(true);
        d.Word_Search->setText(QStringLiteral("frig"));
        d.ComboBox2->setCurrentIndex(0); // Iniciado
        d.B_Localiza->click();
        d.DBGrid1TitleClick(d.cdsMain->fieldByName(QStringLiteral("NOME")));
        d.DBGrid1TitleClick(d.cdsMain->fieldByName(QStringLiteral("ID_ENTIDADE")));
        sql = d.query->sql();
        d.cdsMain->first();
        first = d.cdsMain->field(0)->value();
        d.B_Cancela->click();
    });
    EXPECT_TRUE(result.isNull());
    // The caller's SELECT is wrapped as a subquery, so the search and the sort apply to its result
    // columns. The search text is a bound parameter, which is why an apostrophe in it needs no
    // escaping.
    EXPECT_EQ(sql, (QStringList{"SELECT * FROM (", "SELECT ID_ENTIDADE, NOME FROM KARVO_VEN.ENTIDADE", ")",
                                "/* Clausula WHERE */", "WHERE Upper(\"NOME\") LIKE :VALOR_PESQUISA",
                                "/* Clausula ORDER BY */", "ORDER BY \"ID_ENTIDADE\""}));
    // Row 1 would come first by code if the sort had lost the search; 2 is the lowest code among
    // the names starting with "frig".
    EXPECT_EQ(first.toInt(), 2);
}

// In this style the search panel is hidden and the rows are there without a search, so the user
// only picks one. The last row is the entity inserted last, 3.
TEST_F(SearchFixture, SingleStyleReturnsTheChosenRow)
{
    const kv::Variant result = open(
        [](TF_PesquisaGlobalXE &d) {
            EXPECT_FALSE(d.Panel1->isVisible());
            d.cdsMain->last();
            d.B_OK->click();
        },
        pgSingle);
    EXPECT_EQ(result.toInt(), 3);
}

TEST_F(SearchFixture, RowidIsNeitherListedNorShownYetCountsAndTitlesSort)
{
    TF_PesquisaGlobalXE &dlg = *kv::makeOnce(F_PesquisaGlobalXE);
    QStringList listed, sql;
    // Both start at the opposite of what is expected, so the checks fail if the lambda never runs.
    bool rowidShown = true, nameShown = false;
    QTimer::singleShot(0, &dlg, [&] {
        for (int i = 0; i < dlg.ComboBox1->count(); ++i)
            listed << dlg.ComboBox1->itemText(i);
        kv::DbGrid *grid = dlg.DBGrid1;
        // columnOf still finds ROWID: the column is hidden in the grid, not taken out, so the
        // positions of the others do not shift.
        rowidShown = !grid->isColumnHidden(grid->columnOf(QStringLiteral("ROWID")));
        nameShown = !grid->isColumnHidden(grid->columnOf(QStringLiteral("NOME")));
        // A click on the title of NOME sorts by it.
        emit grid->horizontalHeader()->sectionClicked(grid->columnOf(QStringLiteral("NOME")));
        sql = dlg.query->sql();
        dlg.cdsMain->first();
        dlg.B_OK->click();
    });
    // The 2 counts ROWID as column 1, which makes ID_ENTIDADE the returned column.
    const kv::Variant result = dlg.Open(
        QStringLiteral("SELECT ID_ENTIDADE ROWID, ID_ENTIDADE, NOME FROM KARVO_VEN.ENTIDADE"), 2, 3, 1, pgWordSearch);
    EXPECT_EQ(listed, (QStringList{"ID_ENTIDADE", "NOME"}));
    EXPECT_FALSE(rowidShown);
    EXPECT_TRUE(nameShown);
    ASSERT_FALSE(sql.isEmpty());
    EXPECT_EQ(sql.last(), "ORDER BY \"NOME\"");
    EXPECT_EQ(result.toInt(), 1) << "ResultField counts the hidden ROWID column; 'Casa D'Oeste' sorts first";
}
