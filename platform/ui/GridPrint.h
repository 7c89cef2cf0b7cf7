#pragma once
// Print preview and PDF output of a grid's rows.

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class QAbstractItemModel;
class QFontMetricsF;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPrinter;
class QPrintPreviewDialog;
class QTableView;
class QWidget;

namespace kv {

struct PrintSetup {
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm{12.7, 12.7, 12.7, 12.7}; // left, top, right, bottom
    double headerMm = 6.35;                      // from the top edge to the page header
    double footerMm = 6.35;                      // from the bottom edge to the page footer
    bool shading = true;                         // grey column header and banded rows
    bool fitToWidth = true;                      // a narrower table widened to the printable width (a wider
                                                 // one is always scaled down to it, fonts included)
    QString title;                               // page header text
    QStringList heading;                         // lines under the page header, above the table, on
                                                 // every page (what the list is of: company, period)
};

struct PrintColumn {
    int modelColumn = 0;
    QString caption;
};

// What the pages hold, computed for a device.
struct PrintPlan {
    std::vector<double> columnWidths; // device pixels on the page
    double rowHeight = 0;             // device pixels on the page
    // Size of the table (text, padding, lines) against its natural size: below 1
    // when the natural table is wider than the printable width. It never goes
    // below kMinPrintScale; cells are elided only then.
    double scale = 1;
    int rowsPerPage = 0;
    int pageCount = 0;
};

constexpr double kMinPrintScale = 0.4;

class GridPrinter {
public:
    // Rows of the model in its own order; columns as listed.
    GridPrinter(const QAbstractItemModel *model, std::vector<PrintColumn> columns, PrintSetup setup = {});
    // The rows and visible columns of a view as it shows them (order, sort,
    // filter), with its header captions.
    static GridPrinter fromView(const QTableView *view, PrintSetup setup = {});

    const PrintSetup &setup() const { return setup_; }
    PrintSetup &setup() { return setup_; }
    const std::vector<PrintColumn> &columns() const { return columns_; }

    // Applies page size, orientation and full-page mode to the printer.
    void preparePrinter(QPrinter *printer) const;
    PrintPlan plan(QPagedPaintDevice *device) const;
    // The texts a row prints in its cells (row -1: the column header), elided
    // only where the scaled text does not fit its cell.
    std::vector<QString> printedRow(const PrintPlan &plan, int row, const QPaintDevice *device) const;
    // Paints every page on a prepared printer; false when it cannot be opened.
    bool print(QPrinter *printer) const;
    // Writes a PDF file; false when it cannot be written.
    bool writePdf(const QString &fileName) const;
    // Print preview window (not modal unless asked); deleted when closed.
    QPrintPreviewDialog *preview(QWidget *parent, bool modal = false, bool maximized = true) const;

private:
    double headingHeight(const QFontMetricsF &fm, double dpmm) const;
    void paintPage(QPainter &p, const PrintPlan &plan, int page, const QRectF &paper, double dpmm) const;

    const QAbstractItemModel *model_;
    std::vector<PrintColumn> columns_;
    PrintSetup setup_;
};

} // namespace kv
