/*
 * Prints a table model page by page, to a printer, a PDF file or a preview dialog. plan() measures
 * the texts on the target device and settles the scale, the column widths and the page count;
 * paintPage() draws one page from that plan, and print() runs through the pages. writePdf() and
 * preview() call preparePrinter() first, because the plan starts from the paper it sets. The model
 * is held by pointer, so it has to outlive the printing or the preview.
 */
#include "platform/ui/GridPrint.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Rows looked at to size the columns.
constexpr int kSampleRows = 200;

QString cellText(const QAbstractItemModel *m, int row, int column)
{
    return m->data(m->index(row, column), Qt::DisplayRole).toString();
}

Qt::Alignment cellAlignment(const QAbstractItemModel *m, int row, int column)
{
    // Only the horizontal part of the model's alignment is kept, left when it gives none; a cell
    // is one line, centred in its height.
    const QVariant a = m->data(m->index(row, column), Qt::TextAlignmentRole);
    Qt::Alignment al = a.isValid() ? Qt::Alignment(a.toInt()) : Qt::Alignment(Qt::AlignLeft);
    return (al & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
}

QFont printFont()
{
    QFont f = QApplication::font();
    f.setPointSizeF(8);
    return f;
}

} // namespace

GridPrinter::GridPrinter(const QAbstractItemModel *model, std::vector<PrintColumn> columns, PrintSetup setup)
    : model_(model), columns_(std::move(columns)), setup_(std::move(setup))
{}

// Walks the header in visual order but stores model columns, so moved columns print where the user
// sees them and hidden ones are left out. A view without a model gives no columns.
GridPrinter GridPrinter::fromView(const QTableView *view, PrintSetup setup)
{
    std::vector<PrintColumn> cols;
    const QAbstractItemModel *m = view->model();
    const QHeaderView *h = view->horizontalHeader();
    for (int visual = 0; m && visual < h->count(); ++visual) {
        const int logical = h->logicalIndex(visual);
        if (logical < 0 || view->isColumnHidden(logical))
            continue;
        cols.push_back({logical, m->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString()});
    }
    return GridPrinter(m, std::move(cols), std::move(setup));
}

void GridPrinter::preparePrinter(QPrinter *printer) const
{
    // The origin becomes the corner of the paper and the printer adds no margins, so those of the
    // setup, taken off in plan() and paintPage(), count once.
    printer->setFullPage(true);
    printer->setPageSize(QPageSize(setup_.pageSize));
    printer->setPageOrientation(setup_.orientation);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

namespace {

QFont headerFont()
{
    QFont f = printFont();
    f.setBold(true);
    return f;
}

// Cell padding, in device pixels of the natural size.
double cellPadding(double dpmm)
{
    return 1.5 * dpmm;
}

} // namespace

double GridPrinter::headingHeight(const QFontMetricsF &fm, double dpmm) const
{
    // Its lines and a gap of 2 mm above the table.
    return setup_.heading.isEmpty() ? 0 : setup_.heading.size() * fm.height() + 2 * dpmm;
}

PrintPlan GridPrinter::plan(QPagedPaintDevice *device) const
{
    PrintPlan plan;
    const QPageLayout layout = device->pageLayout();
    const QRectF paper = layout.fullRectPixels(device->logicalDpiX());
    const double dpmm = device->logicalDpiX() / 25.4;
    const double width = paper.width() - (setup_.marginsMm.left() + setup_.marginsMm.right()) * dpmm;
    const QFontMetricsF fm(printFont(), device);
    const double height =
        paper.height() - (setup_.marginsMm.top() + setup_.marginsMm.bottom()) * dpmm - headingHeight(fm, dpmm);

    const QFontMetricsF fmHeader(headerFont(), device);
    const double pad = cellPadding(dpmm);
    const int rows = model_ ? model_->rowCount() : 0;
    // Natural widths: the widest of the caption and the sampled cells, whole.
    std::vector<double> natural;
    double total = 0;
    for (const PrintColumn &c : columns_) {
        double w = fmHeader.horizontalAdvance(c.caption);
        for (int r = 0; r < std::min(rows, kSampleRows); ++r)
            w = std::max(w, fm.horizontalAdvance(cellText(model_, r, c.modelColumn)));
        // Rounding up plus one pixel leaves slack, so that dividing the scale back out in
        // printedRow() does not cut a text that fits.
        natural.push_back(std::ceil(w) + 1 + 2 * pad);
        total += natural.back();
    }
    double k = 1; // page width over natural width
    // With a natural width of 1000 on a page 800 wide, k is 0.8 and the table shrinks. With
    // fitToWidth, a natural width of 500 gives k = 1.6: the columns widen, but the text stays at
    // scale 1.
    if (total > width || (setup_.fitToWidth && total > 0))
        k = total > 0 ? width / total : 1;
    // Below kMinPrintScale the text shrinks no further while the columns still follow k, so the
    // table keeps to the page width and printedRow() shortens what no longer fits.
    plan.scale = k < 1 ? std::max(k, kMinPrintScale) : 1;
    for (double w : natural)
        plan.columnWidths.push_back(w * k);
    // This is the height on the page, scale included; paintPage() divides the scale out again
    // before drawing.
    plan.rowHeight = (std::max(fm.height(), fmHeader.height()) + pad) * plan.scale;
    // One line for the column header on every page.
    plan.rowsPerPage = std::max(1, int(std::floor(height / plan.rowHeight)) - 1);
    // Rounds up: at 32 rows a page, 65 rows give (65 + 31) / 32 = 3 pages. An empty table still
    // gets one page, with its column header.
    plan.pageCount = std::max(1, (rows + plan.rowsPerPage - 1) / plan.rowsPerPage);
    return plan;
}

// Gives the texts of a row as they will be printed, a negative row meaning the captions. The
// device must be the one the plan was made for, since the widths are in its pixels. A text below
// the sampled rows may be wider than its column and end in an ellipsis.
std::vector<QString> GridPrinter::printedRow(const PrintPlan &plan, int row, const QPaintDevice *device) const
{
    const QFontMetricsF fm(row < 0 ? headerFont() : printFont(), const_cast<QPaintDevice *>(device));
    const double pad = cellPadding(device->logicalDpiX() / 25.4);
    std::vector<QString> out;
    for (std::size_t c = 0; c < columns_.size() && c < plan.columnWidths.size(); ++c) {
        const QString text = row < 0 ? columns_[c].caption : cellText(model_, row, columns_[c].modelColumn);
        // The cell at the table's natural size.
        const double inner = plan.columnWidths[c] / plan.scale - 2 * pad;
        out.push_back(fm.horizontalAdvance(text) <= inner ? text : fm.elidedText(text, Qt::ElideRight, inner));
    }
    return out;
}

void GridPrinter::paintPage(QPainter &p, const PrintPlan &plan, int page, const QRectF &paper, double dpmm) const
{
    const double left = setup_.marginsMm.left() * dpmm;
    const double top = setup_.marginsMm.top() * dpmm;
    const double pad = cellPadding(dpmm);
    p.setFont(printFont());
    const QFontMetricsF pageFm(printFont(), p.device());

    // Page header (the title, in bold), the heading lines and the footer.
    if (!setup_.title.isEmpty()) {
        p.setFont(headerFont());
        p.drawText(QRectF(left, setup_.headerMm * dpmm, paper.width() - 2 * left, pageFm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, setup_.title);
        p.setFont(printFont());
    }
    for (int i = 0; i < setup_.heading.size(); ++i)
        p.drawText(QRectF(left, top + i * pageFm.height(), paper.width() - 2 * left, pageFm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, setup_.heading.at(i));
    const double tableTop = top + headingHeight(pageFm, dpmm);
    p.drawText(QRectF(left, paper.height() - setup_.footerMm * dpmm - pageFm.height(),
                      paper.width() - left - setup_.marginsMm.right() * dpmm, pageFm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 / %2").arg(page + 1).arg(plan.pageCount));

    // The table is drawn at its natural size and scaled onto the page.
    p.save();
    // From here y = 0 is the top of the table and sizes are natural ones. The plan's sizes are
    // divided by the scale because the painter multiplies it back: a column 80 wide at scale 0.8
    // is drawn as 100.
    p.translate(left, tableTop);
    p.scale(plan.scale, plan.scale);
    const double rowHeight = plan.rowHeight / plan.scale;
    double tableWidth = 0;
    for (double w : plan.columnWidths)
        tableWidth += w / plan.scale;

    // A pen of width 0 is cosmetic: one pixel wide whatever the painter's scale.
    const QPen gridPen(QColor(160, 160, 160), 0);
    auto drawRow = [&](double y, const std::vector<QString> &texts, auto alignOf, bool header, bool band) {
        // The shading goes first, so the grid lines and texts stay on top of it.
        if (setup_.shading && (header || band))
            p.fillRect(QRectF(0, y, tableWidth, rowHeight), header ? QColor(200, 200, 200) : QColor(238, 238, 238));
        double x = 0;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            const double w = plan.columnWidths[c] / plan.scale;
            const QRectF cell(x, y, w, rowHeight);
            p.setPen(gridPen);
            p.drawRect(cell);
            p.setPen(Qt::black);
            p.drawText(cell.adjusted(pad, 0, -pad, 0), alignOf(int(c)) | Qt::TextSingleLine, texts[c]);
            x += w;
        }
    };

    p.setFont(headerFont());
    drawRow(
        0, printedRow(plan, -1, p.device()), [](int) { return Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter); }, true,
        false);
    p.setFont(printFont());

    const int rows = model_ ? model_->rowCount() : 0;
    const int first = page * plan.rowsPerPage;
    const int last = std::min(rows, first + plan.rowsPerPage);
    for (int r = first; r < last; ++r) {
        // The header fills the first row's place, so the page's first record starts one row down.
        // Banding counts from the top of the page, not of the table.
        const double y = (r - first + 1) * rowHeight;
        drawRow(
            y, printedRow(plan, r, p.device()),
            [&](int c) { return cellAlignment(model_, r, columns_[c].modelColumn); }, false, (r - first) % 2 == 1);
    }
    p.restore();
}

bool GridPrinter::print(QPrinter *printer) const
{
    const PrintPlan pl = plan(printer);
    QPainter p;
    if (!p.begin(printer))
        return false;
    const QRectF paper = printer->pageLayout().fullRectPixels(printer->logicalDpiX());
    const double dpmm = printer->logicalDpiX() / 25.4;
    for (int page = 0; page < pl.pageCount; ++page) {
        // The printer already stands on its first page, so a new one is asked for only between
        // pages.
        if (page > 0)
            printer->newPage();
        paintPage(p, pl, page, paper, dpmm);
    }
    return p.end();
}

bool GridPrinter::writePdf(const QString &fileName) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    preparePrinter(&printer);
    return print(&printer);
}

// A modal preview returns null, as its dialog is gone once closed. Otherwise the caller gets a
// dialog that deletes itself on closing, so the pointer must not be kept beyond that.
QPrintPreviewDialog *GridPrinter::preview(QWidget *parent, bool modal, bool maximized) const
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    preparePrinter(printer);
    auto *dlg = new QPrintPreviewDialog(printer, parent);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog uses the printer but does not own it, so the printer is freed once the dialog is
    // destroyed.
    QObject::connect(dlg, &QObject::destroyed, [printer] { delete printer; });
    // The dialog may ask for painting again after this object is gone, hence its own copy. Each
    // request makes a new plan, so a change of paper or orientation in the preview is followed.
    const GridPrinter copy = *this;
    QObject::connect(dlg, &QPrintPreviewDialog::paintRequested, [copy](QPrinter *pr) { copy.print(pr); });
    if (maximized)
        dlg->setWindowState(dlg->windowState() | Qt::WindowMaximized);
    if (modal) {
        dlg->exec();
        return nullptr;
    }
    dlg->show();
    return dlg;
}

} // namespace kv
