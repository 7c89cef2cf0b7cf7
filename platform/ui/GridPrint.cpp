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
{
}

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
    printer->setFullPage(true);
    printer->setPageSize(QPageSize(setup_.pageSize));
    printer->setPageOrientation(setup_.orientation);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

PrintPlan GridPrinter::plan(QPagedPaintDevice *device) const
{
    PrintPlan plan;
    const QPageLayout layout = device->pageLayout();
    const QRectF paper = layout.fullRectPixels(device->logicalDpiX());
    const double dpmm = device->logicalDpiX() / 25.4;
    const double width = paper.width() - (setup_.marginsMm.left() + setup_.marginsMm.right()) * dpmm;
    const double height = paper.height() - (setup_.marginsMm.top() + setup_.marginsMm.bottom()) * dpmm;

    QFontMetricsF fm(printFont(), device);
    const double pad = 1.5 * dpmm;
    plan.rowHeight = fm.height() + pad;
    const int rows = model_ ? model_->rowCount() : 0;
    for (const PrintColumn &c : columns_) {
        double w = fm.horizontalAdvance(c.caption);
        for (int r = 0; r < std::min(rows, kSampleRows); ++r)
            w = std::max(w, fm.horizontalAdvance(cellText(model_, r, c.modelColumn)));
        plan.columnWidths.push_back(w + 2 * pad);
    }
    double total = 0;
    for (double w : plan.columnWidths)
        total += w;
    if (setup_.fitToWidth && total > 0) {
        const double k = width / total;
        for (double &w : plan.columnWidths)
            w *= k;
    }
    // One line for the column header on every page.
    plan.rowsPerPage = std::max(1, int(std::floor(height / plan.rowHeight)) - 1);
    plan.pageCount = std::max(1, (rows + plan.rowsPerPage - 1) / plan.rowsPerPage);
    return plan;
}

void GridPrinter::paintPage(QPainter &p, const PrintPlan &plan, int page, const QRectF &paper, double dpmm) const
{
    const double left = setup_.marginsMm.left() * dpmm;
    const double top = setup_.marginsMm.top() * dpmm;
    const double pad = 1.5 * dpmm;
    p.setFont(printFont());
    QFontMetricsF fm(p.font());

    // Page header and footer.
    if (!setup_.title.isEmpty())
        p.drawText(QRectF(left, setup_.headerMm * dpmm, paper.width() - 2 * left, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, setup_.title);
    p.drawText(QRectF(left, paper.height() - setup_.footerMm * dpmm - fm.height(),
                      paper.width() - left - setup_.marginsMm.right() * dpmm, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 / %2").arg(page + 1).arg(plan.pageCount));

    double tableWidth = 0;
    for (double w : plan.columnWidths)
        tableWidth += w;

    const QPen gridPen(QColor(160, 160, 160), 0);
    auto drawRow = [&](double y, auto textOf, auto alignOf, bool header, bool band) {
        if (setup_.shading && (header || band))
            p.fillRect(QRectF(left, y, tableWidth, plan.rowHeight), header ? QColor(200, 200, 200) : QColor(238, 238, 238));
        double x = left;
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            const QRectF cell(x, y, plan.columnWidths[c], plan.rowHeight);
            p.setPen(gridPen);
            p.drawRect(cell);
            p.setPen(Qt::black);
            const QRectF inner = cell.adjusted(pad, 0, -pad, 0);
            p.drawText(inner, alignOf(int(c)), fm.elidedText(textOf(int(c)), Qt::ElideRight, inner.width()));
            x += plan.columnWidths[c];
        }
    };

    QFont bold = p.font();
    bold.setBold(true);
    p.setFont(bold);
    drawRow(top, [&](int c) { return columns_[c].caption; },
            [](int) { return Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter); }, true, false);
    p.setFont(printFont());

    const int rows = model_ ? model_->rowCount() : 0;
    const int first = page * plan.rowsPerPage;
    const int last = std::min(rows, first + plan.rowsPerPage);
    for (int r = first; r < last; ++r) {
        const double y = top + (r - first + 1) * plan.rowHeight;
        drawRow(y, [&](int c) { return cellText(model_, r, columns_[c].modelColumn); },
                [&](int c) { return cellAlignment(model_, r, columns_[c].modelColumn); }, false, (r - first) % 2 == 1);
    }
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

QPrintPreviewDialog *GridPrinter::preview(QWidget *parent, bool modal, bool maximized) const
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    preparePrinter(printer);
    auto *dlg = new QPrintPreviewDialog(printer, parent);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dlg, &QObject::destroyed, [printer] { delete printer; });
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
