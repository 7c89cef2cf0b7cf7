// Keys of the XE base forms and the list form's tool bar.
#include "SalesFixture.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/GridView.h"
#include "sales/shell/C_DetailGridXE.h"
#include "sales/shell/C_EntryGridXE.h"
#include "sales/shell/C_Single_FormXE.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Rows for a plain data grid: two columns.
struct Rows {
    kv::Dataset ds;
    Rows()
    {
        ds.addField(QStringLiteral("CODIGO"), kv::FieldType::Integer);
        ds.addField(QStringLiteral("NOME"), kv::FieldType::String, 30);
        // The dataset gets no connection and no SQL; its rows exist only in memory.
        ds.setCachedUpdates(true);
        ds.open();
        for (int i = 1; i <= 2; ++i) {
            ds.append();
            ds[QStringLiteral("CODIGO")].setAsInteger(i);
            ds[QStringLiteral("NOME")].setAsString(QStringLiteral("Nome %1").arg(i));
            ds.post();
        }
        // Appending leaves the cursor on the second row. The Enter test expects to start, and to
        // stay, on record 0.
        ds.first();
    }
};

// The controls every form of the table gets, in tab order.
struct Body {
    kv::DbEdit *edit;
    kv::DbMemo *memo;
    kv::DbGrid *grid;
    kv::DbEdit *last;
};

// The pointers in the result are valid only while the form lives. The grid reads from the given
// rows, so these must outlive the form.
Body fill(TCF_Global_FormXE &form, kv::Dataset &rows)
{
    Body b;
    b.edit = new kv::DbEdit(&form, QStringLiteral("Edit1"));
    b.memo = new kv::DbMemo(&form, QStringLiteral("Memo1"));
    b.grid = new kv::DbGrid(&form, QStringLiteral("DBGrid1"));
    b.grid->addColumn(QStringLiteral("CODIGO"), QStringLiteral("Código"));
    b.grid->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"));
    b.grid->setDataset(&rows);
    b.last = new kv::DbEdit(&form, QStringLiteral("Edit2"));
    // This order is the path Enter is expected to take: Edit1, Memo1, DBGrid1.
    for (QWidget *w : std::initializer_list<QWidget *>{b.edit, b.memo, b.grid, b.last})
        form.body()->addWidget(w);
    return b;
}

// Focus checks need an active window. The result is false if the window system does not activate
// the form in time, so callers assert it before they send keys.
bool showActive(QWidget &form)
{
    form.show();
    QApplication::setActiveWindow(&form);
    return QTest::qWaitForWindowActive(&form);
}

enum class Kind { List, Single, Consult, Detail };

std::unique_ptr<TCF_Global_FormXE> make(Kind kind)
{
    switch (kind) {
    // Each kind returns its own form class; Detail leaves the switch for the return below, so the
    // function has a result on every path.
    case Kind::List: return std::make_unique<TCF_EntryGridXE>();
    case Kind::Single: return std::make_unique<TCF_Single_FormXE>();
    case Kind::Consult: return std::make_unique<TCF_Consult_FormXE>();
    case Kind::Detail: break;
    }
    return std::make_unique<TCF_DetailGridXE>();
}

} // namespace

TEST(FormasBaseXE, EnterMovesOnAndOnlyTheDetailEditorLeavesItToTheMemo)
{
    struct Case {
        Kind kind;
        const char *name;
        bool memoKeepsEnter;
    } cases[] = {
        {Kind::List, "list", false},
        {Kind::Single, "single", false},
        {Kind::Detail, "detail", true},
    };
    for (const Case &c : cases) {
        // Declared before the form and therefore destroyed after it, since the form's grid still
        // refers to these rows.
        Rows rows;
        auto form = make(c.kind);
        const Body b = fill(*form, rows.ds);
        ASSERT_TRUE(showActive(*form)) << c.name;

        // An edit: the next control takes the focus, the key goes no further.
        b.edit->setFocus();
        b.edit->setText(QStringLiteral("abc"));
        QTest::keyClick(b.edit, Qt::Key_Return);
        EXPECT_TRUE(b.memo->hasFocus()) << c.name;
        EXPECT_EQ(b.edit->text(), QStringLiteral("abc")) << c.name;

        // A memo: a line break in the detail editor, the next control elsewhere.
        b.memo->setPlainText(QStringLiteral("linha"));
        // Puts the cursor behind the text, so that a line break gives "linha" followed by a new
        // line and not an empty line in front.
        b.memo->moveCursor(QTextCursor::End);
        QTest::keyClick(b.memo, Qt::Key_Return);
        if (c.memoKeepsEnter) {
            EXPECT_TRUE(b.memo->hasFocus()) << c.name;
            EXPECT_EQ(b.memo->toPlainText(), QStringLiteral("linha\n")) << c.name;
            // Enter stayed in the memo here, so the grid gets the focus by hand; in the other
            // forms the key has already moved it there.
            b.grid->setFocus();
        } else {
            EXPECT_TRUE(b.grid->hasFocus()) << c.name;
            EXPECT_EQ(b.memo->toPlainText(), QStringLiteral("linha")) << c.name;
        }

        // A plain data grid: the next column, from the last back to the first,
        // on the same row; the focus stays in the grid.
        b.grid->setSelectedColumn(0);
        // Three presses starting from column 0 of two: to 1, back to 0, then to 1 again. The third
        // shows that the walk goes on after the wrap.
        std::vector<int> columns;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(b.grid, Qt::Key_Return);
            columns.push_back(b.grid->selectedColumn());
        }
        EXPECT_EQ(columns, (std::vector<int>{1, 0, 1})) << c.name;
        EXPECT_TRUE(b.grid->hasFocus()) << c.name;
        // After going past the last column the cursor is still on the first record, so Enter does
        // not step to the next row.
        EXPECT_EQ(rows.ds.recNo(), 0) << c.name;
        EXPECT_TRUE(form->isVisible()) << c.name << ": Enter never closes the form";
        form->hide();
    }
}

TEST(FormasBaseXE, CtrlF4ClosesThePlainDialogsButNotTheDetailEditor)
{
    struct Case {
        Kind kind;
        const char *name;
        bool closes;
    } cases[] = {
        {Kind::Single, "single", true},
        {Kind::Consult, "consultation", true},
        {Kind::Detail, "detail", false}, // its menu items carry no handler
    };
    for (const Case &c : cases) {
        Rows rows;
        auto form = make(c.kind);
        const Body b = fill(*form, rows.ds);
        ASSERT_TRUE(showActive(*form)) << c.name;
        b.edit->setFocus();
        // The key goes to the edit that has the focus, not to the form, so the form must react to
        // keys pressed in its controls.
        QTest::keyClick(b.edit, Qt::Key_F4, Qt::ControlModifier);
        EXPECT_EQ(!form->isVisible(), c.closes) << c.name;
        // The detail editor is still open at this point and must not stay visible behind the next
        // test's form.
        form->hide();
    }
}

// --- the list form's tool bar ---------------------------------------------------

namespace {

class ListFixture : public SalesFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the connection and the library must exist before
        // the form's table is set up on them.
        SalesFixture::SetUp();
        connect();
        list = std::make_unique<TCF_EntryGridXE>();
        list->MainTable->setSql(QStringLiteral("SELECT CODIGO_EMPRESA, LAYOUT_INTEGRACAO FROM KARVO_VEN.PARAMETROS"));
        list->MainTable->setUpdateTable(QStringLiteral("KARVO_VEN.PARAMETROS"));
        list->MainTable->setKeyFields(QStringLiteral("CODIGO_EMPRESA"));
        // Changes posted through the table wait in its cache, so the tests can add and delete
        // records without writing them to the database.
        list->MainTable->setCachedUpdates(true);
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down, because its table depends on what
        // that fixture provides.
        list.reset();
        SalesFixture::TearDown();
    }

    // Enabled states of New, Alter, Delete, Print, each checked against its menu item.
    std::vector<bool> buttons() const
    {
        const std::pair<kv::SpeedButton *, QAction *> pairs[] = {
            {list->btnNovo, list->Novo1},
            {list->btnAltera, list->Altera1},
            {list->btnExclui, list->Exclui1},
            {list->btnImprime, list->Imprime1},
        };
        std::vector<bool> out;
        // A menu item that differs from its button is reported under the button's name, but the
        // loop goes on, so the caller still gets all four states.
        for (const auto &[button, item] : pairs) {
            EXPECT_EQ(item->isEnabled(), button->isEnabled()) << button->objectName().toStdString();
            out.push_back(button->isEnabled());
        }
        return out;
    }

    std::unique_ptr<TCF_EntryGridXE> list;
};

} // namespace

TEST_F(ListFixture, HabilitaBotoesFollowsTheRowsAndTheNotFlags)
{
    // New depends only on notInsert and Print only on there being rows. Alter and Delete need both
    // a row and their own flag off: with rows and only notUpdate set, the result is true, false,
    // true, true.
    struct Case {
        bool notInsert, notUpdate, notDelete;
        bool rows;
        std::vector<bool> expected; // New, Alter, Delete, Print
    } cases[] = {
        {false, false, false, true, {true, true, true, true}},
        {false, false, false, false, {true, false, false, false}},
        {true, true, true, true, {false, false, false, true}},
        {true, true, true, false, {false, false, false, false}},
        {false, true, false, true, {true, false, true, true}},
        {false, false, true, true, {true, true, false, true}},
    };
    for (const Case &c : cases) {
        // Each pass starts from an empty table, so a row left by the one before cannot enable
        // buttons.
        script(QStringLiteral("DELETE FROM KARVO_VEN.PARAMETROS;"));
        if (c.rows)
            script(QStringLiteral(
                "INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA, LAYOUT_INTEGRACAO) VALUES (1, 'A');"));
        // The flags must be set before the table opens, because opening is what works out the
        // button states.
        list->notInsert = c.notInsert;
        list->notUpdate = c.notUpdate;
        list->notDelete = c.notDelete;
        // The table is still open from the previous pass and holds its old rows; closing it makes
        // open() run the query again.
        list->MainTable->close();
        list->MainTable->open(); // runs HabilitaBotoes
        EXPECT_EQ(buttons(), c.expected) << c.notInsert << c.notUpdate << c.notDelete << c.rows;
    }
}

TEST_F(ListFixture, HiddenButtonsKeepTheirStateAndPostAndDeleteUpdateTheBar)
{
    script(QStringLiteral("INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA, LAYOUT_INTEGRACAO) VALUES (1, 'A');"));
    list->MainTable->open();
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, true}));

    // The last row goes: the visible buttons follow, the hidden print button keeps its state.
    list->btnImprime->setVisible(false);
    // Deleting is enough to refresh the bar, with no closing and reopening. With no rows left a
    // visible Print button would be disabled, as in the table of the test above.
    list->MainTable->deleteRecord();
    EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, true}));

    // A new row posted brings the visible buttons back.
    list->btnAltera->setEnabled(false);
    list->MainTable->append();
    list->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->setAsInteger(2);
    // The states change with the post, which puts a row in the table again and so enables Alter
    // and Delete.
    list->MainTable->post();
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, true}));
    // The deletion of company 1 and the insertion of company 2 are still only cached; dropping
    // them leaves no pending changes when the form is destroyed.
    list->MainTable->cancelUpdates();
}
