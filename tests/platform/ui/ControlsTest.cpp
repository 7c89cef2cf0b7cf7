/*
 * Exercises the page control, popup menu, tool bar button, progress panel and grid printer with
 * real widgets, signal spies and simulated keys and clicks. Each test builds its own form or
 * model, so no state passes from one test to another. The keyboard test first shows the form and
 * waits for it to become active, because shortcuts are only dispatched in the active window. The
 * printing tests go from a table view through GridPrinter to a PDF file, a page plan or a preview
 * dialog.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/GridPrint.h"
#include "platform/ui/Progress.h"

#include <QFile>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kv;

TEST(PageControl, HiddenTabsKeepTheirPagesAndHidingTheActiveOneMovesOn)
{
    PageControl pc(nullptr, QStringLiteral("pgPedidos"));
    pc.addPage(QStringLiteral("tabPedidoPendente"), QStringLiteral("Pendentes"));
    pc.addPage(QStringLiteral("tabPedidosInconsistente"), QStringLiteral("Inconsistentes"));
    pc.addPage(QStringLiteral("tabPedidoRoteirizado"), QStringLiteral("Roteirizados"));
    // The spy starts after the pages are added, so nothing emitted while adding them is counted.
    QSignalSpy shown(&pc, &PageControl::pageShown);

    pc.setActivePage(QStringLiteral("tabPedidoRoteirizado"));
    ASSERT_EQ(shown.count(), 1);
    // Hides the page that is active, which forces the control to choose another. The page is kept:
    // two tabs remain visible out of a count of three.
    pc.setPageVisible(QStringLiteral("tabPedidoRoteirizado"), false);
    EXPECT_FALSE(pc.isPageVisible(QStringLiteral("tabPedidoRoteirizado")));
    EXPECT_EQ(pc.visiblePageCount(), 2);
    EXPECT_EQ(pc.count(), 3);
    // The replacement for the hidden third page is the first page, not the neighbour
    // "Inconsistentes".
    EXPECT_EQ(pc.activePage()->objectName(), QStringLiteral("tabPedidoPendente"));

    // Showing a hidden page makes its tab visible again.
    pc.setActivePage(QStringLiteral("tabPedidoRoteirizado"));
    EXPECT_TRUE(pc.isPageVisible(QStringLiteral("tabPedidoRoteirizado")));
    EXPECT_EQ(pc.activePage()->objectName(), QStringLiteral("tabPedidoRoteirizado"));
    // Reads the last emission instead of a fixed index, so the check does not depend on whether
    // the earlier hiding also emitted the signal.
    EXPECT_EQ(qvariant_cast<QWidget *>(shown.last().at(0))->objectName(), QStringLiteral("tabPedidoRoteirizado"));
}

TEST(PopupMenu, ShortcutsActInTheFormAndItemsWithoutHandlerTakeTheKey)
{
    QWidget form;
    auto *edit = new QLineEdit(&form);
    new QVBoxLayout(&form);
    form.layout()->addWidget(edit);
    auto *menu = new PopupMenu(&form, QStringLiteral("Detail_PopupMenu"));
    int saved = 0;
    menu->addItem(QStringLiteral("Grava1"), QStringLiteral("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S),
                  [&] { ++saved; });
    menu->addSeparatorItem(QStringLiteral("N1"));
    // Attaching is what lets the form react to the shortcuts although the menu is never opened.
    menu->attachTo(&form);
    // Added after attaching: still acts.
    menu->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();

    // The key goes to the line edit, not to the menu; the handler must still run, exactly once.
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved, 1);
    // "Sair1" was added without a handler, so its triggered signal is the only trace that the key
    // reached it.
    QSignalSpy sair(menu->item(QStringLiteral("Sair1")), &QAction::triggered);
    QTest::keyClick(edit, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(sair.count(), 1);
    // A disabled item does not act.
    menu->item(QStringLiteral("Grava1"))->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved, 1);
}

TEST(SpeedButton, TakesNoFocusAndKeepsCaptionAndHint)
{
    QWidget form;
    auto *edit = new QLineEdit(&form);
    ToolBar bar(&form);
    SpeedButton *b =
        bar.addButton(QStringLiteral("B_Gerar"), QStringLiteral("&Gerar"), QStringLiteral("Gerar Arquivo Exportação"));
    new QVBoxLayout(&form);
    form.layout()->addWidget(&bar);
    form.layout()->addWidget(edit);
    form.show();
    edit->setFocus();
    QTest::mouseClick(b, Qt::LeftButton);
    // findChild matches the object name and searches nested children, so it finds the button
    // inside the bar.
    EXPECT_EQ(form.findChild<SpeedButton *>(QStringLiteral("B_Gerar")), b);
    EXPECT_EQ(b->caption(), QStringLiteral("&Gerar"));
    EXPECT_EQ(b->hint(), QStringLiteral("Gerar Arquivo Exportação"));
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    // The bar is a local object, not a heap child, so it is taken out of the form before both go
    // out of scope.
    bar.setParent(nullptr);
}

TEST(ProgressPanel, StepsShowAndFinishHides)
{
    QWidget form;
    auto *panel = new ProgressPanel(&form);
    form.show();
    // Hidden by hand so that the visibility seen after start() comes from start() itself. The form
    // is already shown, since a child of a hidden window never reports itself visible.
    panel->hide();
    panel->start(3, QStringLiteral("Gerando arquivo de clientes..."));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(form.findChild<QProgressBar *>(QStringLiteral("cxProgressBar")), panel->bar());
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("cxLblProgressBar"))->text(),
              QStringLiteral("Gerando arquivo de clientes..."));
    panel->step();
    panel->step(5); // stops at the maximum
    // step(5) alone would pass the maximum of 3, so the position must be held at 3.
    EXPECT_EQ(panel->position(), 3);
    panel->finish();
    EXPECT_FALSE(panel->isVisible());
}

TEST(GridPrinter, PrintsTheRowsAndColumnsTheViewShowsToPdf)
{
    QStandardItemModel model(120, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("Pedido"), QStringLiteral("Oculto"), QStringLiteral("Cidade")});
    for (int r = 0; r < model.rowCount(); ++r) {
        model.setItem(r, 0, new QStandardItem(QString::number(r)));
        model.setItem(r, 1, new QStandardItem(QStringLiteral("x")));
        model.setItem(r, 2, new QStandardItem(QStringLiteral("São Paulo")));
    }
    QTableView view;
    view.setModel(&model);
    view.setColumnHidden(1, true);
    // Visual order is now Cidade, Pedido, Oculto. With Oculto hidden, the printer must list Cidade
    // first although it is model column 2.
    view.horizontalHeader()->moveSection(2, 0);

    PrintSetup setup;
    setup.orientation = QPageLayout::Landscape;
    GridPrinter gp = GridPrinter::fromView(&view, setup);
    ASSERT_EQ(gp.columns().size(), 2u);
    EXPECT_EQ(gp.columns()[0].caption, QStringLiteral("Cidade"));
    EXPECT_EQ(gp.columns()[1].caption, QStringLiteral("Pedido"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("grid.pdf"));
    ASSERT_TRUE(gp.writePdf(pdf));
    // Declared after the temporary directory, so the file is closed before the directory and its
    // contents are removed.
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));

    QPrinter printer(QPrinter::HighResolution);
    // Puts the landscape setup on the printer before plan() measures it; the width checked below
    // is that of a landscape page.
    gp.preparePrinter(&printer);
    const PrintPlan plan = gp.plan(&printer);
    EXPECT_GT(plan.pageCount, 1);
    // Division rounded up, so a part-filled last page counts: 50 rows per page would give (120 +
    // 49) / 50 = 3 pages.
    EXPECT_EQ(plan.pageCount, (120 + plan.rowsPerPage - 1) / plan.rowsPerPage);
    // Fit to width: the columns fill the printable width of landscape A4.
    const double dpmm = printer.logicalDpiX() / 25.4;
    // 297 mm less a 12.7 mm margin on each side leaves 271.6 mm, converted to dots. Half a
    // millimetre of tolerance absorbs rounding of the column widths.
    EXPECT_NEAR(plan.columnWidths[0] + plan.columnWidths[1], (297 - 2 * 12.7) * dpmm, dpmm * 0.5);
}

TEST(GridPrinter, PreviewOpensMaximizedWithoutBlocking)
{
    QStandardItemModel model(3, 1);
    model.setHorizontalHeaderLabels({QStringLiteral("Pedido")});
    QTableView view;
    view.setModel(&model);
    // The dialog outlives the GridPrinter, a temporary destroyed at the end of this statement.
    QPrintPreviewDialog *dlg = GridPrinter::fromView(&view).preview(nullptr);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->isModal());
    EXPECT_TRUE(dlg->windowState() & Qt::WindowMaximized);
    dlg->close(); // deletes itself
}

// Qt names the main Enter key "Return" in every language; menus show "Enter" and both keys act.
TEST(PopupMenu, ReturnShortcutsShowAsEnterAndAnswerToBothKeys)
{
    struct Caso {
        QKeySequence dado;
        QString mostrado;
    };
    // The Insert row is the counterexample: its expected text comes from Qt itself, so a key other
    // than Return must show unchanged.
    const Caso casos[] = {
        {QKeySequence(Qt::Key_Return), QStringLiteral("Enter")},
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QStringLiteral("Ctrl+Enter")},
        {QKeySequence(Qt::ALT | Qt::Key_Return), QStringLiteral("Alt+Enter")},
        {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::Key_Insert).toString(QKeySequence::NativeText)},
    };
    QWidget form;
    PopupMenu menu(&form, QStringLiteral("PopupMenu4"));
    menu.attachTo(&form);
    for (const Caso &c : casos) {
        // Every pass reuses the same item name, so the checks use the returned action instead of
        // looking it up by name.
        QAction *a = menu.addItem(QStringLiteral("MenuItem"), QStringLiteral("Modi&fica"), c.dado);
        EXPECT_EQ(a->shortcut().toString(QKeySequence::NativeText), c.mostrado) << c.dado.toString().toStdString();
        // shortcut() gives only the first sequence of the list; the Return form that was passed in
        // must still be in the list for the main key to act.
        EXPECT_TRUE(a->shortcuts().contains(c.dado)) << c.dado.toString().toStdString();
        EXPECT_EQ(a->text(), QStringLiteral("Modi&fica"));
    }
    // A shortcut given after the item was added shows the same way.
    QAction *depois = menu.addItem(QStringLiteral("MenuItem9"), QStringLiteral("Excl&ui"));
    // Called on the action, not the menu, and it replaces the whole shortcut list, so the menu has
    // to notice the change and supply both forms again.
    depois->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    EXPECT_EQ(depois->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Ctrl+Enter"));
    EXPECT_TRUE(depois->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Return)));
}
