#pragma once
// The exports of a dataset to a spreadsheet and of a report to PDF, used by
// the report forms and the export dialog alike.
#include <QString>

class Relatorio;

namespace kv {
class Dataset;
} // namespace kv

namespace sales {

// The dataset's first `colunas` fields (all when 0) as a spreadsheet, each
// value written by its field's type; asks before replacing a file. Errors
// are passed on.
void exportar_excel(kv::Dataset *dataset, const QString &path, int colunas);
// Every field of the dataset as a spreadsheet on the sheet "Relatório",
// written by field type; offers to open it afterwards. Errors are shown.
void exportar_excel2(kv::Dataset *dataset, const QString &path);
// The report as a PDF file; asks before replacing a file. Errors are passed on.
void exportar_pdf(Relatorio *relatorio, const QString &path);
// Opens a spreadsheet file in the user's spreadsheet program.
void AbrePlanilha(const QString &arquivo);

} // namespace sales
