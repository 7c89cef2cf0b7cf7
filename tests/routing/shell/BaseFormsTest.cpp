// Keyboard behaviour of the library's base forms.
#include "platform/db/Dataset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "routing/shell/C_Filter.h"
#include "routing/shell/C_Form5.h"
#include "tests/support/QtPrint.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A working form whose "&Sair" does something of its own.
class FormComSair : public TF_Single_Form5 {
public:
    // Each widget has the client area as its parent, so the form destroys them. They are created
    // in the order e1, e2, memo, which is also Qt's default tab order; the Enter test below counts
    // on e2 coming right after e1.
    FormComSair()
    {
        auto *l = clientLayout();
        e1 = new QLineEdit(clientArea());
        e2 = new QLineEdit(clientArea());
        memo = new QPlainTextEdit(clientArea());
        l->addWidget(e1);
        l->addWidget(e2);
        l->addWidget(memo);
    }
    // Counts the calls and leaves out the base handler, so the form stays open and a test can read
    // how often it ran.
    void B_SairClick() override { ++sair; }

    QLineEdit *e1;
    QLineEdit *e2;
    QPlainTextEdit *memo;
    int sair = 0;
};

// The fatal assertion leaves just this function, so the calling test goes on even when the window
// did not become active. The wait is needed because QApplication::focusWidget() gives null while
// no window of the application is active.
void mostra(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

} // namespace

TEST(BaseForms, ComponentsOfTheWorkingForm)
{
    TF_Single_Form5 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("<Inserir um Título>"));
    EXPECT_EQ(f.B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(f.B_Sair->toolTip(), QStringLiteral("Fechar a tela"));
    EXPECT_EQ(f.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(f.Panel_ToolBar->height(), 37);
    for (const char *name :
         {"Panel_ToolBar", "Panel_TopToolBar", "ToolBar1", "Panel_Separator_1", "Bevel_Panel", "B_Sair", "PopupMenu3"})
        EXPECT_NE(f.findChild<QObject *>(QString::fromLatin1(name)), nullptr) << name;
}

TEST(BaseForms, SairCaptionIsBoldNavyInTheFormsFont)
{
    TF_Single_Form5 f;
    mostra(&f);
    const QColor navy(0x00, 0x00, 0x80);
    EXPECT_EQ(f.B_Sair->palette().color(QPalette::ButtonText), navy);
    EXPECT_EQ(f.B_Sair->palette().color(QPalette::WindowText), navy);
    EXPECT_TRUE(f.B_Sair->font().bold());
    EXPECT_EQ(f.B_Sair->font().family(), f.font().family());
    // pointSize() gives -1 for a font sized in pixels, so this also demands a size set in points.
    EXPECT_EQ(f.B_Sair->font().pointSize(), 8);
    // The other buttons keep the form's black, regular caption.
    auto *outro = f.ToolBar1->addButton(QStringLiteral("B_Outro"), QStringLiteral("&Outro"));
    // The button is added after the form was shown; polishing applies the style to its font and
    // palette before they are read.
    outro->ensurePolished();
    EXPECT_FALSE(outro->font().bold());
    EXPECT_NE(outro->palette().color(QPalette::ButtonText), navy);
}

TEST(BaseForms, EnterMovesOnInAnEditAndStaysInAMemo)
{
    FormComSair f;
    mostra(&f);
    f.e1->setFocus();
    f.e1->setText(QStringLiteral("abc"));
    QTest::keyClick(f.e1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.e2);
    EXPECT_EQ(f.e1->text(), QStringLiteral("abc"));

    f.memo->setFocus();
    QTest::keyClick(f.memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
    // An empty document is one block; Enter splits it in two, which toPlainText() joins with a
    // single line feed.
    EXPECT_EQ(f.memo->toPlainText(), QStringLiteral("\n"));
}

TEST(BaseForms, EscapeReachesTheDescendantsSair)
{
    FormComSair f;
    mostra(&f);
    f.e2->setFocus();
    // The key goes to a child editor, so the form has to pick it up from there; a count of 1 also
    // rules out a second delivery.
    QTest::keyClick(f.e2, Qt::Key_Escape);
    EXPECT_EQ(f.sair, 1);
    EXPECT_TRUE(f.isVisible()); // the descendant's handler does not close

    TF_Single_Form5 base;
    mostra(&base);
    QTest::keyClick(&base, Qt::Key_Escape);
    EXPECT_FALSE(base.isVisible());
}

TEST(BaseForms, FilterEnterAndButtons)
{
    TFilter f;
    auto *a = new QLineEdit(f.clientArea());
    auto *b = new QLineEdit(f.clientArea());
    auto *l = new QVBoxLayout(f.clientArea());
    l->addWidget(a);
    l->addWidget(b);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Filter"));
    EXPECT_EQ(f.B_OK->text(), QStringLiteral("&OK"));
    EXPECT_EQ(f.B_Cancela->text(), QStringLiteral("&Cancela"));
    mostra(&f);
    a->setFocus();
    // Key_Enter is the keypad's key, distinct from the Key_Return sent in the other tests.
    QTest::keyClick(a, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), b);
    f.B_OK->click();
    EXPECT_FALSE(f.isVisible());
    mostra(&f);
    f.B_Cancela->click();
    EXPECT_FALSE(f.isVisible());
}

TEST(BaseForms, EnterInThePlainGridWrapsTheColumn)
{
    kv::Dataset ds;
    ds.addField(QStringLiteral("A"), kv::FieldType::String, 10);
    ds.addField(QStringLiteral("B"), kv::FieldType::String, 10);
    ds.setCachedUpdates(true);
    ds.open();
    ds.append();
    ds.fieldByName(QStringLiteral("A"))->setAsString(QStringLiteral("a"));
    ds.post();
    // Declared after ds and so destroyed before it, together with the grid that points at the
    // dataset.
    TF_Single_Form5 f;
    auto *grid = new kv::DbGrid(f.clientArea(), QStringLiteral("DBGrid1"));
    grid->addColumn(QStringLiteral("A"), QStringLiteral("A"));
    grid->addColumn(QStringLiteral("B"), QStringLiteral("B"));
    grid->setDataset(&ds);
    f.clientLayout()->addWidget(grid);
    auto *depois = new QLineEdit(f.clientArea());
    f.clientLayout()->addWidget(depois);
    mostra(&f);
    grid->setFocus();
    // Columns count from 0, so with two columns 1 is the last. The edit below the grid offers
    // another place for the focus to go, which gives the focus check its meaning.
    grid->setSelectedColumn(1);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->selectedColumn(), 0); // from the last column back to the first
    EXPECT_EQ(QApplication::focusWidget(), grid);
}
