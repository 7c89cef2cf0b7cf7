/*
 * Writes a dataset to a spreadsheet, or a report to PDF, after asking before an existing file is
 * replaced. For spreadsheets folha walks the records and celula picks each cell's type, then the
 * finished workbook goes to the writer. exportar_excel and exportar_pdf let errors reach the
 * caller, while exportar_excel2 shows them and can pass the file on to AbrePlanilha. Building a
 * sheet moves the dataset's cursor and leaves it at the end.
 */
#include "sales/shell/ExportacaoRelatorio.h"

#include "platform/core/Error.h"
#include "platform/db/Dataset.h"
#include "platform/office/Spreadsheet.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "sales/shell/Relatorio.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

const QString kSobrescrever =
    QStringLiteral("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?");
const QString kExportado = QStringLiteral("Relatório exportado com sucesso");

// False when the file exists and the user does not want it replaced.
bool podeGravar(const QString &path)
{
    if (!kv::dialogs().fileExists(path))
        return true;
    return kv::dialogs().yesNo(kSobrescrever, {}, kv::MessageKind::Warning);
}

// A value written by its field's type: numbers as numbers, dates as dates,
// everything else (codes included) as the text shown, leading zeros kept.
kv::SheetCell celula(const kv::Field *f)
{
    const kv::Variant v = f->value();
    // Tested before the type, so an empty number or date becomes a blank cell and not a zero.
    if (v.isNullOrEmpty())
        return kv::SheetCell::blank();
    switch (f->dataType()) {
    case kv::FieldType::Float:
    case kv::FieldType::Currency: return kv::SheetCell::fromNumber(f->asFloat());
    case kv::FieldType::Integer:
    // Goes through double, which holds integers exactly up to 2^53.
    case kv::FieldType::Int64: return kv::SheetCell::fromNumber(double(f->asLargeInt()));
    case kv::FieldType::DateTime: {
        const double dias = v.toDateValue();
        // The fraction of the day number is the time: 45000.25 is written with 06:00:00, 45000.0
        // as a date alone. The tolerance of 1e-9 day is under a tenth of a millisecond.
        const bool comHora = std::abs(dias - std::floor(dias)) > 1e-9;
        return kv::SheetCell::fromSerialDate(dias, comHora ? QStringLiteral("dd/mm/yyyy hh:mm:ss")
                                                           : QStringLiteral("dd/mm/yyyy"));
    }
    default: return kv::SheetCell::fromText(f->displayText());
    }
}

// The dataset from its first record: a header of display names and one row
// per record. With `larguras` the columns are widened to their texts.
kv::Sheet folha(kv::Dataset *dataset, int colunas, const QString &nome, bool larguras)
{
    if (!dataset || !dataset->active())
        throw kv::Error(QStringLiteral("Não há dados para exportar."));
    // Zero or a negative count takes all fields, and a count above fieldCount is cut to it: 5
    // asked of 3 gives 3.
    const int n = colunas > 0 ? std::min(colunas, dataset->fieldCount()) : dataset->fieldCount();
    kv::Sheet sheet;
    sheet.name = nome;
    for (int i = 0; i < n; ++i) {
        sheet.header.push_back(dataset->field(i)->displayLabel());
        // The header sets the starting width, its length plus 3, and longer values raise it below.
        // A 6-character header gives 9, and a 12-character value then lifts the column to 17.
        if (larguras)
            sheet.columnWidths.push_back(double(sheet.header.back().size() + 3));
    }
    // The fields give the values of the current record, so the cursor itself has to walk through
    // the dataset.
    dataset->first();
    while (!dataset->eof()) {
        std::vector<kv::SheetCell> linha;
        linha.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            const kv::Field *f = dataset->field(i);
            linha.push_back(celula(f));
            if (larguras && !f->isNull())
                sheet.columnWidths[size_t(i)] =
                    std::max(sheet.columnWidths[size_t(i)], double(f->displayText().size() + 5));
        }
        sheet.rows.push_back(std::move(linha));
        dataset->next();
    }
    return sheet;
}

kv::SpreadsheetFormat formatoDe(const QString &path)
{
    // Only the last suffix counts, in either case: "a.b.XLS" gives Xls, while any other suffix or
    // none gives Xlsx.
    return QFileInfo(path).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0
               ? kv::SpreadsheetFormat::Xls
               : kv::SpreadsheetFormat::Xlsx;
}

} // namespace

namespace sales {

void exportar_excel(kv::Dataset *dataset, const QString &path, int colunas)
{
    if (!podeGravar(path))
        return;
    kv::Workbook book;
    {
        // Lives only in this block, so the wait cursor is gone before the success message opens,
        // and also when an exception leaves it.
        const kv::WaitCursor espera;
        book.sheets.push_back(folha(dataset, colunas, QStringLiteral("Plan1"), true));
        try {
            kv::writeSpreadsheet(book, path, formatoDe(path));
        } catch (const kv::SpreadsheetError &e) {
            throw kv::Error(QString::fromUtf8(e.what()));
        }
    }
    kv::dialogs().information(kExportado);
}

void exportar_excel2(kv::Dataset *dataset, const QString &path)
{
    // The overwrite question and the reading of the dataset are inside the try as well, so their
    // exceptions are shown here too.
    try {
        if (!podeGravar(path))
            return;
        kv::Workbook book;
        // 0 takes every field, and false leaves the column widths unset.
        book.sheets.push_back(folha(dataset, 0, QStringLiteral("Relatório"), false));
        kv::writeXlsx(book, path);
    } catch (const std::exception &e) {
        kv::dialogs().information(QStringLiteral("Erro ao Gerar Arquivo!\n") + QString::fromUtf8(e.what()));
        return;
    }
    // Reached only after the file was written, since a refusal or an error has already returned.
    if (kv::dialogs().yesNo(QStringLiteral("Exportação concluída! \nDeseja visualizar a planilha?"),
                            QStringLiteral(".:: Processo Concluído ::.")))
        AbrePlanilha(path);
}

void exportar_pdf(Relatorio *relatorio, const QString &path)
{
    if (!relatorio)
        throw kv::Error(QStringLiteral("Não há relatório para exportar."));
    if (!podeGravar(path))
        return;
    // An exception from here skips the success message.
    relatorio->writePdf(path);
    kv::dialogs().information(kExportado);
}

void AbrePlanilha(const QString &arquivo)
{
    // The path is made absolute because a file URL has no working directory to resolve a relative
    // name against.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath())))
        return;
    kv::dialogs().warning(QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                                         "Verifique se algum destes softwares estão instalado!"),
                          QStringLiteral(".:: Advertência ::."));
}

} // namespace sales
