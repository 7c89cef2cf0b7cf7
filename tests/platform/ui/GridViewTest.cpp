/*
 * Checks that a grid and its dataset stay in step although the view may be sorted, filtered or
 * have columns moved. The tests fill an in-memory list of five orders, put a grid over it, act
 * through the view, its model or simulated input, and then read the dataset back by its own row
 * numbers. View rows and dataset rows are therefore different numbers as soon as a sort or filter
 * applies. Writes made through the grid are expected to be posted at once, leaving the dataset in
 * Browse state.
 */
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/GridView.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kv;

namespace {

// Orders: SELECIONADO, SEQUENCIAL_PEDIDO, CIDADE, TOTAL_PESO, SITUACAO.
struct Orders {
    // Declared before the grid in each test, so the dataset is destroyed after the grid that
    // points to it.
    Dataset ds;
    Orders()
    {
        // The order of these calls fixes the field numbers that the tests pass to valueAt: 0 is
        // SELECIONADO, 1 SEQUENCIAL_PEDIDO, 2 CIDADE, 3 TOTAL_PESO and 4 SITUACAO.
        ds.addField(QStringLiteral("SELECIONADO"), FieldType::Integer);
        ds.addField(QStringLiteral("SEQUENCIAL_PEDIDO"), FieldType::Integer);
        ds.addField(QStringLiteral("CIDADE"), FieldType::String, 30);
        ds.addField(QStringLiteral("TOTAL_PESO"), FieldType::Float);
        ds.addField(QStringLiteral("SITUACAO"), FieldType::String, 1);
        ds.setCachedUpdates(true);
        ds.open();
        struct R {
            int seq;
            const char *city;
            double weight;
            // The orders are deliberately out of sequence and the cities repeat, so that dataset
            // order, sorted order and a filtered view all differ.
            const char *sit;
        } rows[] = {
            {30, "Goiânia", 10.5, "F"},      {10, "Anápolis", 2, "F"},   {40, "Goiânia", 7, "C"},
            {20, "Rio Verde", 1250.25, "R"}, {50, "Anápolis", 0.5, "F"},
        };
        for (const R &r : rows) {
            ds.append();
            ds[QStringLiteral("SELECIONADO")].setAsInteger(0);
            ds[QStringLiteral("SEQUENCIAL_PEDIDO")].setAsInteger(r.seq);
            ds[QStringLiteral("CIDADE")].setAsString(QString::fromUtf8(r.city));
            ds[QStringLiteral("TOTAL_PESO")].setAsFloat(r.weight);
            ds[QStringLiteral("SITUACAO")].setAsString(QString::fromUtf8(r.sit));
            ds.post();
        }
        ds[QStringLiteral("TOTAL_PESO")].setDisplayFormat(QStringLiteral("##,##0.00"));
        // Appending leaves the cursor on the last order; the tests start from row 0.
        ds.first();
    }
    // Takes a dataset row, not a view row.
    int seq(int row) const { return ds.valueAt(row, 1).toInt(); }
};

std::unique_ptr<GridView> makeGrid(Dataset &ds)
{
    auto g = std::make_unique<GridView>(nullptr, QStringLiteral("cxGridPendentesDBTV"));
    g->addCheckColumn(QStringLiteral("SELECIONADO"), QString());
    g->addColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"));
    g->addColumn(QStringLiteral("CIDADE"), QStringLiteral("Cidade"));
    g->addColumn(QStringLiteral("TOTAL_PESO"), QStringLiteral("Peso"));
    g->setDataset(&ds);
    // SITUACAO is the one field without a column above, so it is the one that gets a hidden
    // column.
    g->setHiddenColumnsForOtherFields(true);
    return g;
}

} // namespace

TEST(GridView, ColumnsShowCaptionsAndHiddenColumnsStayReadable)
{
    Orders o;
    auto g = makeGrid(o.ds);
    const int sit = g->columnOf(QStringLiteral("SITUACAO"));
    ASSERT_GE(sit, 0);
    EXPECT_FALSE(g->isColumnVisible(sit));
    EXPECT_TRUE(g->isColumnHidden(sit));
    // Nothing is sorted or filtered yet, so view row 2 is the third order, number 40, with
    // situation C.
    EXPECT_EQ(g->viewValue(2, QStringLiteral("SITUACAO")).toString(), QStringLiteral("C"));
    EXPECT_EQ(g->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Pedido"));
    // The weight 1250.25 shown through the dataset's display format, with a point for thousands
    // and a comma for decimals.
    EXPECT_EQ(g->model()->index(3, 3).data().toString(), QStringLiteral("1.250,25"));
    // A column is named after the grid followed by its field.
    EXPECT_EQ(g->column(0).name, QStringLiteral("cxGridPendentesDBTVSELECIONADO"));
}

TEST(GridView, WalkFollowsViewOrderAndSkipsFilteredRows)
{
    Orders o;
    auto g = makeGrid(o.ds);
    const int city = g->columnOf(QStringLiteral("CIDADE"));
    const int seq = g->columnOf(QStringLiteral("SEQUENCIAL_PEDIDO"));
    struct Case {
        const char *name;
        QStringList cities; // empty: no filter
        int sortColumn;     // -1: dataset order
        Qt::SortOrder order;
        std::vector<int> expected; // SEQUENCIAL_PEDIDO in walk order
    } cases[] = {
        {"no filter, dataset order", {}, -1, Qt::AscendingOrder, {30, 10, 40, 20, 50}},
        {"sorted by order", {}, seq, Qt::AscendingOrder, {10, 20, 30, 40, 50}},
        {"filtered and sorted down",
         {QStringLiteral("Goiânia"), QStringLiteral("Rio Verde")},
         seq,
         Qt::DescendingOrder,
         {40, 30, 20}},
        {"sorted by city (then stable)", {QStringLiteral("Anápolis")}, city, Qt::AscendingOrder, {10, 50}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one grid, so the filter and sort of the previous case must be undone
        // first.
        g->filterProxy()->clearFilter();
        g->clearSort();
        if (!c.cities.isEmpty())
            g->filterProxy()->setColumnFilter(city, c.cities);
        if (c.sortColumn >= 0)
            g->sortByColumn(c.sortColumn, c.order);
        std::vector<int> walked;
        // The walk moves the dataset cursor to each row before the call, so reading a field of the
        // dataset inside gives that row's value.
        g->forEachViewRow([&](int viewRow) {
            EXPECT_EQ(o.ds.recNo(), g->datasetRow(viewRow)); // the row is focused
            walked.push_back(o.ds[QStringLiteral("SEQUENCIAL_PEDIDO")].asInteger());
        });
        // Equal sort keys keep dataset order: both Anápolis orders tie on the city, and 10 (row 1)
        // comes before 50 (row 4).
        EXPECT_EQ(walked, c.expected);
    }
}

TEST(GridView, SelectingAllThroughAFilteredViewFlagsOnlyTheShownRowsAndPosts)
{
    Orders o;
    auto g = makeGrid(o.ds);
    g->filterProxy()->setColumnFilter(g->columnOf(QStringLiteral("CIDADE")), QStringList{QStringLiteral("Anápolis")});
    // Sorted by the flag itself: setting it must not disturb the walk.
    g->sortByColumn(g->columnOf(QStringLiteral("SELECIONADO")), Qt::DescendingOrder);
    g->forEachViewRow([&](int viewRow) { g->setViewValue(viewRow, QStringLiteral("SELECIONADO"), Variant(1)); });
    // Browse means that no edit is left open after the last row.
    EXPECT_EQ(o.ds.state(), DatasetState::Browse);
    g->filterProxy()->clearFilter();
    std::map<int, int> flags;
    // Reads the dataset without the filter and keys by order number, so the result does not depend
    // on row order. Only 10 and 50, the Anápolis orders, may carry the flag.
    for (int r = 0; r < o.ds.recordCount(); ++r)
        flags[o.seq(r)] = o.ds.valueAt(r, 0).toInt();
    EXPECT_EQ(flags, (std::map<int, int>{{10, 1}, {20, 0}, {30, 0}, {40, 0}, {50, 1}}));
}

TEST(GridView, CheckColumnPostsAtOnceWithItsValues)
{
    Orders o;
    Dataset &ds = o.ds;
    GridView g;
    // Ticking writes S and unticking writes N, instead of numbers. The situations in the list are
    // neither, so all boxes start unticked.
    g.addCheckColumn(QStringLiteral("SITUACAO"), QStringLiteral("Ativo"), Variant("S"), Variant("N"));
    g.addColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"));
    g.setDataset(&ds);
    QAbstractItemModel *m = g.model();
    const QModelIndex cell = m->index(3, 0);
    EXPECT_TRUE(m->flags(cell) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(m->data(cell, Qt::CheckStateRole).toInt(), Qt::Unchecked); // "R" is neither value

    ASSERT_TRUE(m->setData(cell, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    // Ticking a cell also moves the cursor to its row, here from 0 to 3.
    EXPECT_EQ(ds.recNo(), 3);
    EXPECT_EQ(ds.valueAt(3, 4).toString(), QStringLiteral("S"));
    EXPECT_EQ(m->data(cell, Qt::CheckStateRole).toInt(), Qt::Checked);
    ASSERT_TRUE(m->setData(cell, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(ds.valueAt(3, 4).toString(), QStringLiteral("N"));

    // A refused post is reported and leaves the value as it was.
    ScriptedDialogs dialogs;
    // While this object lives, messages go to the scripted dialogs, where they can be counted and
    // no window waits for an answer.
    DialogsScope scope(dialogs);
    // The error thrown here must not escape from setData: it comes back as false plus one message
    // with the same text.
    ds.beforePost = [](Dataset &) { throw Error(QStringLiteral("Não pode")); };
    EXPECT_FALSE(m->setData(m->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("Não pode"));
    // The hook is removed before the cancel, which drops any edit the refused post left open; only
    // then is the stored value read.
    ds.beforePost = nullptr;
    ds.cancel();
    EXPECT_EQ(ds.valueAt(0, 4).toString(), QStringLiteral("F"));

    // Read-only grid: nothing can be ticked.
    g.setReadOnly(true);
    EXPECT_FALSE(m->flags(cell) & Qt::ItemIsUserCheckable);
}

TEST(GridView, CursorAndCurrentRowFollowEachOther)
{
    Orders o;
    auto g = makeGrid(o.ds);
    g->sortByColumn(g->columnOf(QStringLiteral("SEQUENCIAL_PEDIDO")), Qt::AscendingOrder);
    o.ds.moveTo(0); // order 30: third in the view
    EXPECT_EQ(g->currentIndex().row(), 2);
    // Sorted ascending, the top row is order 10, which is row 1 of the dataset.
    g->setCurrentIndex(g->model()->index(0, 1)); // order 10
    EXPECT_EQ(o.ds.recNo(), 1);
}

TEST(GridView, CellColourHookSeesRowAndSelection)
{
    Orders o;
    auto g = makeGrid(o.ds);
    std::vector<CellInfo> seen;
    g->onCustomDrawCell = [&](const CellInfo &cell, CellStyle &style) {
        seen.push_back(cell);
        // The row in the cell information is used as a dataset row, so the hook can look up a
        // field that has no visible column.
        const QString sit = o.ds.valueAt(cell.row, 4).toString();
        style.text = (sit == QLatin1String("C") || sit == QLatin1String("R")) ? Qt::red : Qt::black;
    };
    g->resize(600, 300);
    g->show();
    // Grabbing paints the grid within the call, so the hook has run for the shown cells by the
    // next line.
    QImage img = g->grab().toImage();
    ASSERT_FALSE(img.isNull());
    ASSERT_FALSE(seen.empty());
    bool sawSelected = false, sawRow3 = false;
    for (const CellInfo &c : seen) {
        // The hook runs once per cell, so one matching cell among many is enough.
        sawSelected |= c.selected;
        sawRow3 |= c.row == 3;
    }
    EXPECT_TRUE(sawSelected);
    EXPECT_TRUE(sawRow3);
}

TEST(GridView, TableHandsTheShownRowsAndColumnsAsTypedValues)
{
    Orders o;
    auto g = makeGrid(o.ds);
    g->setColumnVisible(0, false);
    // moveSection takes positions on screen, while 3 is the column's own number, hence the
    // conversion. The hidden check column still holds position 0, so position 1 is the first one
    // shown.
    g->horizontalHeader()->moveSection(g->horizontalHeader()->visualIndex(3), 1); // Peso before Pedido
    // Weights 10.5, 7 and 1250.25 pass, which leaves orders 30, 40 and 20 in that order; the last
    // row of the table is order 20.
    g->filterProxy()->setColumnFilter(g->columnOf(QStringLiteral("TOTAL_PESO")),
                                      [](const Variant &v) { return v.toDouble() > 5; });
    const GridTable t = g->table();
    ASSERT_EQ(t.columns.size(), 3u);
    EXPECT_EQ(t.columns[0].caption, QStringLiteral("Peso"));
    EXPECT_EQ(t.columns[0].displayFormat, QStringLiteral("##,##0.00"));
    EXPECT_EQ(t.columns[1].caption, QStringLiteral("Pedido"));
    EXPECT_EQ(t.columns[2].caption, QStringLiteral("Cidade"));
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[2][0].toDouble(), 1250.25);
    // The table carries the field's own type and not the text on screen, so an order number
    // arrives as an integer.
    EXPECT_EQ(t.rows[2][1].type(), VarType::Integer);
    EXPECT_EQ(t.rows[2][1].toInt(), 20);
}

TEST(DbGrid, EnterMovesTheSelectedColumnAndWrapsToTheFirst)
{
    Orders o;
    QWidget form;
    auto *grid = new DbGrid(&form, QStringLiteral("DBGrid1"));
    grid->addColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"));
    grid->addColumn(QStringLiteral("SITUACAO"), QStringLiteral("Situação"), false);
    grid->addColumn(QStringLiteral("CIDADE"), QStringLiteral("Cidade"));
    grid->addColumn(QStringLiteral("TOTAL_PESO"), QStringLiteral("Peso"));
    grid->setDataset(&o.ds);
    auto *after = new QLineEdit(&form);
    new QVBoxLayout(&form);
    form.layout()->addWidget(grid);
    form.layout()->addWidget(after);
    // Declared after the form so that it is destroyed first. In the other order the form would
    // delete it as a child, although it lives on the stack.
    FormKeys keys(&form);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    grid->setFocus();
    grid->setSelectedColumn(0);
    std::vector<int> columns;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(grid, Qt::Key_Return);
        columns.push_back(grid->selectedColumn());
        // The edit below the grid could take the focus, so this shows that Enter was used inside
        // the grid, also when wrapping.
        EXPECT_TRUE(grid->hasFocus());
    }
    EXPECT_EQ(columns, (std::vector<int>{2, 3, 0, 2})); // the hidden column is skipped
    EXPECT_EQ(o.ds.recNo(), 0);                         // same row
}

TEST(GridView, ClickingTheCheckBoxOfARowFlagsItAndPosts)
{
    Orders o;
    auto g = makeGrid(o.ds);
    g->resize(600, 300);
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    const QModelIndex cell = g->model()->index(2, 0);
    QStyleOptionViewItem opt;
    // Rebuilds what the style needs to place the check box inside the cell. Without the indicator
    // feature the style would reserve no room for a box, and the click would have no target.
    opt.initFrom(g->viewport());
    opt.rect = g->visualRect(cell);
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = g->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, g.get());
    // The cell's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the grid.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(o.ds.recNo(), 2);
    EXPECT_EQ(o.ds.state(), DatasetState::Browse);
    EXPECT_EQ(o.ds.valueAt(2, 0).toInt(), 1);
    // The list is unsorted, so the row has not moved and the same point unticks the box.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(o.ds.valueAt(2, 0).toInt(), 0);
}
