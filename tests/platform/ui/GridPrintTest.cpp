// A list wider than the page prints scaled to the printable width, fonts
// included, so every value prints whole; only a table so wide that even the
// smallest scale cannot hold it elides cells.
#include "platform/ui/GridPrint.h"

#include <QPrinter>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kv;

namespace {

// A list of blocked orders as an operator sees it: thirteen columns of real
// names, dates and weights.
void encheBloqueados(QStandardItemModel &m, int linhas)
{
    const QStringList titulos = {"Pedido", "Romaneio", "Motivo",      "Razão Social", "Nome Fantasia",
                                 "Bairro", "Cidade",   "Vendedor",    "Emissão",      "Entrega",
                                 "Peso",   "Volumes",  "Região Venda"};
    m.setColumnCount(int(titulos.size()));
    m.setRowCount(linhas);
    m.setHorizontalHeaderLabels(titulos);
    for (int r = 0; r < linhas; ++r) {
        // The two numbers differ by row, so a row printed in another's place is noticed: row 0 has
        // order 1234560 and row 59 has 1234619.
        const QStringList v = {QString::number(1234560 + r),
                               QString::number(98760 + r),
                               "Bloqueado na SEFAZ",
                               "Frigorífico e Distribuidora de Carnes Estrela do Sul Ltda",
                               "Açougue Estrela do Sul",
                               "Jardim das Nações Unidas",
                               "São José dos Campos",
                               "Representações Comerciais Oliveira",
                               "11/12/2024 08:15:00",
                               "12/12/2024 14:30:00",
                               "12.345,67",
                               "1.234",
                               "Vale do Paraíba e Litoral Norte"};
        // The model takes ownership of each item.
        for (int c = 0; c < v.size(); ++c)
            m.setItem(r, c, new QStandardItem(v[c]));
    }
}

// Lists every model column in model order with its header as caption, so position c in a printed
// row can be compared directly with model column c.
std::vector<PrintColumn> todas(const QStandardItemModel &m)
{
    std::vector<PrintColumn> cols;
    for (int c = 0; c < m.columnCount(); ++c)
        cols.push_back({c, m.headerData(c, Qt::Horizontal).toString()});
    return cols;
}

// Only the orientation is set; the remaining settings keep their defaults, and the width expected
// below counts on side margins of 12.7 mm.
PrintSetup paisagem()
{
    PrintSetup s;
    s.orientation = QPageLayout::Landscape;
    return s;
}

} // namespace

TEST(GridPrintScale, AListWiderThanThePagePrintsEveryValueWhole)
{
    QStandardItemModel model;
    encheBloqueados(model, 60);
    // The printer object is given the model's address, so the model is declared first and outlives
    // it.
    const GridPrinter gp(&model, todas(model), paisagem());
    QPrinter printer(QPrinter::HighResolution);
    // Sets up the page before the plan is made, because the plan is measured against the printer
    // it is given.
    gp.preparePrinter(&printer);
    const PrintPlan plan = gp.plan(&printer);

    // Column widths are in printer dots and 25.4 mm make an inch, so this is dots per millimetre.
    // The landscape page is 297 mm wide and leaves 297 - 25.4 = 271.6 mm for the table, checked to
    // within half a millimetre.
    const double dpmm = printer.logicalDpiX() / 25.4;
    double largura = 0;
    for (double w : plan.columnWidths)
        largura += w;
    EXPECT_NEAR(largura, (297 - 2 * 12.7) * dpmm, dpmm * 0.5) << "the table takes the printable width";
    EXPECT_LT(plan.scale, 1.0) << "the natural table is wider than the page";
    // Strictly above the limit: the scale was chosen to fit the table and not stopped at the
    // smallest one, which is why no cell may be elided below.
    EXPECT_GT(plan.scale, kMinPrintScale);
    // Smaller rows: more of them on a page than at the natural size.
    const PrintPlan natural = GridPrinter(&model, {{0, QStringLiteral("Pedido")}}, paisagem()).plan(&printer);
    // The comparison plan has a single narrow column, so nothing forces it to shrink; the paper
    // and the row count are the same.
    EXPECT_GT(plan.rowsPerPage, natural.rowsPerPage);

    std::vector<QString> titulos;
    for (const PrintColumn &c : gp.columns())
        titulos.push_back(c.caption);
    // Row -1 stands for the caption row.
    EXPECT_EQ(gp.printedRow(plan, -1, &printer), titulos);
    for (int r = 0; r < model.rowCount(); ++r) {
        const std::vector<QString> impressos = gp.printedRow(plan, r, &printer);
        // Stops the test on a short row before the loop indexes past its end.
        ASSERT_EQ(int(impressos.size()), model.columnCount());
        for (int c = 0; c < model.columnCount(); ++c)
            EXPECT_EQ(impressos[c], model.item(r, c)->text()) << "row " << r << " column " << c;
    }

    QTemporaryDir dir;
    EXPECT_TRUE(gp.writePdf(dir.filePath(QStringLiteral("bloqueados.pdf"))));
}

TEST(GridPrintScale, OnlyATableBeyondTheSmallestScaleElidesCells)
{
    // Forty texts of 28 or 29 characters make 1150 characters across. In the 271.6 mm of the page
    // above that is under 0.24 mm for each, too little even at the smallest scale.
    QStandardItemModel model(3, 40);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 40; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("Frigorífico Estrela do Sul %1").arg(c)));
    const GridPrinter gp(&model, todas(model), paisagem());
    QPrinter printer(QPrinter::HighResolution);
    gp.preparePrinter(&printer);
    const PrintPlan plan = gp.plan(&printer);
    EXPECT_DOUBLE_EQ(plan.scale, kMinPrintScale);
    const std::vector<QString> impressos = gp.printedRow(plan, 0, &printer);
    ASSERT_EQ(impressos.size(), 40u);
    // The cut text ends in an ellipsis and keeps its beginning.
    EXPECT_TRUE(impressos[0].endsWith(QChar(0x2026))) << impressos[0].toStdString();
    EXPECT_TRUE(impressos[0].startsWith(QStringLiteral("Frigor")));

    // A narrow list keeps its natural size and is widened to the page.
    QStandardItemModel estreito(2, 1);
    estreito.setItem(0, 0, new QStandardItem(QStringLiteral("1")));
    const GridPrinter gp2(&estreito, {{0, QStringLiteral("Pedido")}}, paisagem());
    const PrintPlan plan2 = gp2.plan(&printer);
    // Exactly 1.0: spare width goes to the column and does not enlarge the font.
    EXPECT_DOUBLE_EQ(plan2.scale, 1.0);
    EXPECT_EQ(gp2.printedRow(plan2, -1, &printer), std::vector<QString>{QStringLiteral("Pedido")});
}

// Heading lines (company, period) take their room above the table on every
// page: fewer rows fit a page, none is lost.
TEST(GridPrintHeading, HeadingLinesTakeTheirRoomAboveTheTable)
{
    QStandardItemModel m;
    // Enough rows to need several pages, so that a heading repeated on each one affects the page
    // count.
    encheBloqueados(m, 300);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    // With PDF output the test needs no real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("a.pdf")));
    PrintSetup semCabecalho = paisagem();
    PrintSetup comCabecalho = paisagem();
    comCabecalho.title = QStringLiteral("Pedidos Inconsistentes");
    comCabecalho.heading << QStringLiteral("Empresa: 03 - Frigorífico Estrela")
                         << QStringLiteral("Período: 14/02/2024 a 15/03/2024");
    GridPrinter sem(&m, todas(m), semCabecalho);
    GridPrinter com(&m, todas(m), comCabecalho);
    // One call serves both plans: the two setups share the orientation, so they are measured on
    // the same page and differ only by title and heading.
    sem.preparePrinter(&printer);
    const PrintPlan a = sem.plan(&printer);
    const PrintPlan b = com.plan(&printer);
    EXPECT_LT(b.rowsPerPage, a.rowsPerPage);
    // The last page may be partly empty, hence at least 300: 40 rows a page, for example, would
    // need 8 pages with room for 320.
    EXPECT_GE(b.rowsPerPage * b.pageCount, 300);
    EXPECT_TRUE(com.writePdf(dir.filePath(QStringLiteral("b.pdf"))));
}
