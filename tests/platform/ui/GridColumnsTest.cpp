// Grid columns fit their caption and the rows shown when the list is filled,
// one long name cannot take the screen, and the user's own widths win.
#include "platform/db/Dataset.h"
#include "platform/ui/GridView.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace kv;

namespace {

// An empty list of orders: number, city and company name.
void abrePedidos(Dataset &ds, int tamanhoRazao = 300)
{
    ds.addField(QStringLiteral("SEQUENCIAL_PEDIDO"), FieldType::Integer);
    ds.addField(QStringLiteral("CIDADE"), FieldType::String, 60);
    ds.addField(QStringLiteral("RAZAO_SOCIAL"), FieldType::String, tamanhoRazao);
    ds.setCachedUpdates(true);
    ds.open();
}

void enche(Dataset &ds, const QList<QStringList> &linhas)
{
    ds.disableControls();
    for (const QStringList &l : linhas) {
        ds.append();
        ds[QStringLiteral("SEQUENCIAL_PEDIDO")].setAsInteger(l[0].toInt());
        ds[QStringLiteral("CIDADE")].setAsString(l[1]);
        ds[QStringLiteral("RAZAO_SOCIAL")].setAsString(l[2]);
        ds.post();
    }
    ds.enableControls(); // the list is filled
}

} // namespace

TEST(GridViewColumns, FitContentsWhenFilledCappedAndTheUsersWidthWins)
{
    Dataset ds;
    abrePedidos(ds);
    GridView g(nullptr, QStringLiteral("cxGridPendentesDBTV"));
    const int pedido = g.addColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"));
    const int cidade = g.addColumn(QStringLiteral("CIDADE"), QStringLiteral("Cidade"));
    const int razao = g.addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"));
    g.setDataset(&ds);
    g.resize(900, 300);
    g.show();

    const QString longa = QStringLiteral("Frigorífico e Distribuidora ").repeated(8);
    enche(ds, {{"1", "Goiânia", "Açougue Bom Preço"}, {"2", "São José dos Campos", longa}});
    const QFontMetrics fm = g.fontMetrics();
    const int teto = fm.averageCharWidth() * GridView::kMaxFitChars;
    EXPECT_GE(g.columnWidth(cidade), fm.horizontalAdvance(QStringLiteral("São José dos Campos")));
    EXPECT_LT(g.columnWidth(cidade), teto);
    // One long name cannot take the screen: capped, it takes only the room the grid has left.
    const int resto = g.viewport()->width() - g.columnWidth(pedido) - g.columnWidth(cidade);
    EXPECT_EQ(g.columnWidth(razao), std::max(teto, resto)) << "one long name cannot take the screen";
    EXPECT_GE(g.columnWidth(pedido), g.horizontalHeader()->sectionSizeHint(pedido)) << "the caption stays whole";
    EXPECT_FALSE(g.isColumnUserSized(cidade));

    // The user widens one column and narrows another; a new search keeps both.
    g.horizontalHeader()->resizeSection(cidade, 333);
    g.horizontalHeader()->resizeSection(razao, 90);
    enche(ds, {{"3", "Rio Verde", "Casa de Carnes"}});
    EXPECT_EQ(g.columnWidth(cidade), 333);
    EXPECT_EQ(g.columnWidth(razao), 90);
    EXPECT_GE(g.columnWidth(pedido), g.horizontalHeader()->sectionSizeHint(pedido));
}

// Columns added one by one to a grid already shown (and on a reopen, the hidden
// columns of the other fields) end laid out as if added at once: header above
// the rows, hidden ones hidden, the scroll range over every shown column.
TEST(GridViewColumns, ColumnsAddedOneByOneEndLaidOut)
{
    Dataset ds;
    abrePedidos(ds, 60);
    enche(ds, {{"1", "Goiânia", "Açougue Bom Preço"}});
    GridView g(nullptr, QStringLiteral("cxGridEnviadosDBTV"));
    g.resize(400, 300);
    g.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    g.setDataset(&ds);
    g.show();
    QCoreApplication::processEvents();

    for (int i = 0; i < 30; ++i)
        g.addColumn(QStringLiteral("CIDADE"), QStringLiteral("Cidade de entrega %1").arg(i), i % 3 != 0);
    g.setHiddenColumnsForOtherFields(true);
    // Asked for a position at once, the view lays itself out first.
    const QRect celula = g.visualRect(g.model()->index(0, 1));
    EXPECT_EQ(celula.left(), g.horizontalHeader()->sectionViewportPosition(1));
    EXPECT_EQ(g.indexAt(celula.center()).column(), 1);
    QHeaderView *h = g.horizontalHeader();
    const auto dispostas = [&] {
        ASSERT_EQ(h->count(), 32); // and the two other fields, hidden
        for (int c = 0; c < 30; ++c)
            EXPECT_EQ(h->isSectionHidden(c), c % 3 == 0) << c;
        EXPECT_TRUE(h->isSectionHidden(30));
        EXPECT_TRUE(h->isSectionHidden(31));
        EXPECT_EQ(g.columnOf(QStringLiteral("RAZAO_SOCIAL")), 31);
        EXPECT_EQ(h->height(), h->sizeHint().height());
        EXPECT_EQ(g.viewport()->geometry().top(), g.frameWidth() + h->height());
        EXPECT_GT(h->length(), g.viewport()->width());
        EXPECT_EQ(g.horizontalScrollBar()->maximum(), h->length() - g.viewport()->width());
    };
    dispostas();
    QCoreApplication::processEvents();
    dispostas();
    const std::vector<int> esperadas = [] {
        std::vector<int> v;
        for (int c = 0; c < 30; ++c)
            if (c % 3 != 0)
                v.push_back(c);
        return v;
    }();
    EXPECT_EQ(g.visibleColumns(), esperadas);
}

// A text that repeats down the column is measured again where the row draws it in bold.
TEST(GridViewColumns, FitMeasuresARepeatedTextAgainInBold)
{
    Dataset ds;
    abrePedidos(ds);
    GridView g(nullptr, QStringLiteral("cxGridPendentesDBTV"));
    g.addColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"));
    const int cidade = g.addColumn(QStringLiteral("CIDADE"), QStringLiteral("Cidade"));
    g.onCustomDrawCell = [&ds](const CellInfo &cell, CellStyle &style) {
        style.bold = ds.valueAt(cell.row, 0).toInt() == 3;
    };
    g.setDataset(&ds);
    g.resize(900, 300);
    g.show();

    const QString nome = QStringLiteral("São José dos Campos do Sul");
    enche(ds, {{"1", nome, "A"}, {"2", nome, "B"}, {"3", nome, "C"}});
    QFont negrito = g.font();
    negrito.setBold(true);
    const int largo = QFontMetrics(negrito).horizontalAdvance(nome);
    ASSERT_GT(largo, g.fontMetrics().horizontalAdvance(nome) + 8) << "the bold face must be wider for the case to tell";
    EXPECT_GE(g.columnWidth(cidade), largo);
}

namespace {

// Every visible column is at least as wide as the text of each row it shows.
void esperaTextosInteiros(GridView &g)
{
    for (int c : g.visibleColumns())
        for (int r = 0; r < g.model()->rowCount(); ++r) {
            const QModelIndex i = g.model()->index(r, c);
            const QString texto = i.data(Qt::DisplayRole).toString();
            EXPECT_GE(g.columnWidth(c), g.fontMetrics().horizontalAdvance(texto))
                << "column " << c << " row " << r << ": " << texto.toStdString();
        }
}

} // namespace

// A list filled row by row after the grid opened (the SEFAZ check's results)
// is fitted once its rows are there, before the grid is painted again.
TEST(GridViewColumns, RowsAddedOneByOneAreFitted)
{
    Dataset ds;
    abrePedidos(ds, 200);
    GridView g(nullptr, QStringLiteral("cxGridConsultaView"));
    g.addColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"));
    g.addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cliente"));
    g.setDataset(&ds);
    g.resize(760, 300);
    g.show();
    for (int i = 0; i < 3; ++i) {
        ds.append();
        ds[QStringLiteral("SEQUENCIAL_PEDIDO")].setAsInteger(2001 + i);
        ds[QStringLiteral("RAZAO_SOCIAL")].setAsString(QStringLiteral("103 - Supermercado Bom Preço Ltda %1").arg(i));
        ds.post();
    }
    EXPECT_TRUE(QTest::qWaitFor([&g] { return !g.isFitPending(); }, 5000));
    esperaTextosInteiros(g);

    // Hidden, the grid fits before it shows again.
    g.hide();
    ds.first();
    ds.edit();
    ds[QStringLiteral("RAZAO_SOCIAL")].setAsString(QStringLiteral("103 - Distribuidora de Carnes do Centro-Oeste"));
    ds.post();
    EXPECT_TRUE(g.isFitPending());
    g.show();
    EXPECT_FALSE(g.isFitPending());
    esperaTextosInteiros(g);
}

// The rows a filter lets through after the open are fitted too: a list
// reopened under the last filter (no row shown) and filtered again afterwards
// shows its names whole; so does a column shown after the fit.
TEST(GridViewColumns, RowsLetThroughByAFilterAndColumnsShownAreFitted)
{
    Dataset ds;
    abrePedidos(ds);
    GridView g(nullptr, QStringLiteral("cxGridPedidos"));
    g.addColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"));
    const int cidade = g.addColumn(QStringLiteral("CIDADE"), QStringLiteral("ID Ravex"));
    g.addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cliente"));
    g.setDataset(&ds);
    g.resize(900, 300);
    g.show();
    g.setColumnVisible(cidade, false);
    g.filterProxy()->setColumnFilter(0, [](const Variant &v) { return v.toInt() == 99; });
    enche(ds, {{"1", "São José dos Campos", "Açougue e Mercearia Bom Preço"}, {"2", "Goiânia", "Casa de Carnes"}});
    EXPECT_EQ(g.viewRowCount(), 0);
    g.filterProxy()->setColumnFilter(0, [](const Variant &v) { return v.toInt() == 1; });
    g.setColumnVisible(cidade, true);
    EXPECT_TRUE(QTest::qWaitFor([&g] { return !g.isFitPending(); }, 5000));
    EXPECT_EQ(g.viewRowCount(), 1);
    esperaTextosInteiros(g);
}

// A column may show part of its value (a file's name out of its path); the
// whole value is the cell's tool tip.
TEST(GridViewColumns, ShownTextOfAColumnWithTheWholeValueAsToolTip)
{
    Dataset ds;
    abrePedidos(ds);
    GridView g(nullptr, QStringLiteral("cxGridEnviadosDBTV"));
    const int arquivo = g.addColumn(QStringLiteral("CIDADE"), QStringLiteral("Arquivo"));
    g.column(arquivo).displayText = [](const Variant &v) { return v.toString().section(QLatin1Char('/'), -1); };
    g.setDataset(&ds);
    enche(ds, {{"1", "/saida/REMESSA_PEDIDO-15-03-2024.txt", "x"}, {"2", "sem_pasta.txt", "y"}});
    const QModelIndex a = g.model()->index(0, arquivo);
    const QModelIndex b = g.model()->index(1, arquivo);
    EXPECT_EQ(a.data(Qt::DisplayRole).toString(), QStringLiteral("REMESSA_PEDIDO-15-03-2024.txt"));
    EXPECT_EQ(a.data(Qt::ToolTipRole).toString(), QStringLiteral("/saida/REMESSA_PEDIDO-15-03-2024.txt"));
    EXPECT_EQ(b.data(Qt::DisplayRole).toString(), QStringLiteral("sem_pasta.txt"));
    EXPECT_FALSE(b.data(Qt::ToolTipRole).isValid());
}

// A name longer than the cap is not cut beside empty grid: it takes the room
// left, and gives it back when the grid narrows.
TEST(GridViewColumns, ACutNameTakesTheRoomLeftInTheGrid)
{
    Dataset ds;
    abrePedidos(ds);
    GridView g(nullptr, QStringLiteral("cxGridConsultaView"));
    const int pedido = g.addColumn(QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("Pedido"));
    const int razao = g.addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cliente"));
    g.setDataset(&ds);
    g.resize(760, 300);
    g.show();
    const QString nome = QStringLiteral("103 - FRIGORÍFICO E DISTRIBUIDORA DE CARNES ESTRELA DO SUL LTDA");
    enche(ds, {{"2001", "Goiânia", nome}});
    const int teto = g.fontMetrics().averageCharWidth() * GridView::kMaxFitChars;
    ASSERT_GT(g.fontMetrics().horizontalAdvance(nome), teto) << "the name must be longer than the cap";
    esperaTextosInteiros(g);
    EXPECT_LE(g.columnWidth(pedido) + g.columnWidth(razao), g.viewport()->width());

    g.resize(200, 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return g.columnWidth(razao) == teto; }, 5000));
}
