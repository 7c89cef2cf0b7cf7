/*
 * Turns the visible part of a grid into an Excel workbook. ExportaGridExcel asks for the target
 * file, settles the format from its extension, copies captions and values into a sheet in memory,
 * and calls the spreadsheet writer only when that sheet is complete. The helpers make one typed
 * cell from one value and find a sheet name among the widgets around the grid. An empty file name
 * from the dialog ends the export without a message.
 */
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/db/Dataset.h"
#include "platform/office/Spreadsheet.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "routing/shell/Rotinas.h"

#include <QFileInfo>
#include <QTabWidget>

#include <cmath>

QString EscolheArquivoExportacao()
{
    kv::FileRequest req;
    req.title = QStringLiteral("Exportar dados do grid");
    req.filter = QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    req.defaultExt = QStringLiteral("Null");
    req.overwritePrompt = true;
    req.overwriteText = QStringLiteral("Arquivo já existe. Deseja substituí-lo?");
    return kv::dialogs().saveFile(req);
}

namespace {

// The first test that matches decides the cell's type, and text takes whatever is left. field may
// be null; it matters only for numbers, where it supplies the display format.
kv::SheetCell celula(const kv::Variant &v, const kv::Field *field)
{
    if (v.isNullOrEmpty())
        return kv::SheetCell::blank();
    if (v.type() == kv::VarType::Boolean)
        return kv::SheetCell::fromBool(v.toBool());
    if (v.isDate()) {
        const double dias = v.toDateValue();
        // A date counts days, with the time of day as the fraction: 45000.5 leaves 0.5 and gets
        // the format with hours, 45000.0 shows the date alone. A fraction up to 1e-9 of a day,
        // under a tenth of a millisecond, counts as no time.
        const bool comHora = std::abs(dias - std::floor(dias)) > 1e-9;
        return kv::SheetCell::fromSerialDate(dias, comHora ? QStringLiteral("dd/mm/yyyy hh:mm:ss")
                                                           : QStringLiteral("dd/mm/yyyy"));
    }
    if (v.isNumeric()) {
        QString formato;
        if (field && !field->displayFormat().isEmpty())
            formato = field->displayFormat();
        return kv::SheetCell::fromNumber(v.toDouble(), formato);
    }
    return kv::SheetCell::fromText(v.toString());
}

// The sheet is named as the operator knows the list: the caption of the tab
// that holds the grid, else the title of its window.
QString nomeDaPlanilha(const kv::GridView *grid)
{
    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
    // grandparent. Each step up tests w as a possible page, and the innermost tab with a caption
    // wins.
    for (const QWidget *w = grid; w; w = w->parentWidget()) {
        const QWidget *pilha = w->parentWidget();
        if (auto *abas = pilha ? qobject_cast<const QTabWidget *>(pilha->parentWidget()) : nullptr) {
            const int aba = abas->indexOf(const_cast<QWidget *>(w));
            // Qt marks the shortcut letter of a tab with an ampersand, so "&Rotas" must become
            // "Rotas".
            if (aba >= 0 && !abas->tabText(aba).isEmpty())
                return abas->tabText(aba).remove(QLatin1Char('&'));
        }
    }
    const QString titulo = grid->window() != grid ? grid->window()->windowTitle() : QString();
    return titulo.isEmpty() ? QStringLiteral("Plan1") : titulo;
}

} // namespace

void ExportaGridExcel(kv::GridView *grid)
{
    const QString arquivo = EscolheArquivoExportacao();
    if (arquivo.isEmpty())
        return;
    // Upper case makes the comparison ignore how the extension was typed: "rotas.v2.xlsx" gives
    // ".XLSX". A name without an extension gives just "." and ends in the error below.
    const QString extensao = QLatin1Char('.') + QFileInfo(arquivo).suffix().toUpper();
    kv::SpreadsheetFormat formato;
    if (extensao == QLatin1String(".XLS"))
        formato = kv::SpreadsheetFormat::Xls;
    else if (extensao == QLatin1String(".XLSX"))
        formato = kv::SpreadsheetFormat::Xlsx;
    else
        throw kv::Error(QStringLiteral("Extensão de arquivo não suportada!"));

    kv::Sheet sheet;
    sheet.name = nomeDaPlanilha(grid);
    // The tick column is the operator's choice of rows, not data of the list.
    std::vector<int> colunas;
    for (int c : grid->visibleColumns())
        if (!grid->column(c).checkBox)
            colunas.push_back(c);
    kv::Dataset *ds = grid->dataset();
    // Runs parallel to colunas, so index i means the same column in both and in the header. An
    // entry may be null, which celula accepts.
    std::vector<const kv::Field *> campos;
    for (int c : colunas) {
        sheet.header.push_back(grid->column(c).caption);
        campos.push_back(ds ? ds->findField(grid->column(c).fieldName) : nullptr);
    }
    for (int linha : grid->viewRows()) {
        std::vector<kv::SheetCell> cells;
        for (size_t i = 0; i < colunas.size(); ++i)
            cells.push_back(celula(grid->datasetModel()->value(linha, colunas[i]), campos[i]));
        sheet.rows.push_back(std::move(cells));
    }
    kv::Workbook book;
    book.sheets.push_back(std::move(sheet));
    // Standard exceptions from the writer leave here as kv::Error with their text read as UTF-8,
    // and the closing message appears only after a write that did not throw.
    try {
        kv::writeSpreadsheet(book, arquivo, formato);
    } catch (const std::exception &e) {
        throw kv::Error(QString::fromUtf8(e.what()));
    }
    kv::dialogs().information(QStringLiteral("Exportação do grid concluída."));
}
