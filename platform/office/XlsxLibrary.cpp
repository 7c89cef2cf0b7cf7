/*
 * Looks up the libxlsxwriter functions that the XLSX writer calls and keeps them in one table.
 * Callers take the shared instance from system() and ask it for api(), which returns the filled
 * table or throws; creating the instance only stores the file name.
 */
#include "platform/office/XlsxLibrary.h"

#include "platform/office/Spreadsheet.h"

#include <utility>

namespace kv {

XlsxLibrary::XlsxLibrary(std::string fileName) : library_(std::move(fileName)) {}

const XlsxLibrary &XlsxLibrary::system()
{
    // Never destroyed: an export may still run while the process exits.
    static const XlsxLibrary *library = new XlsxLibrary("libxlsxwriter.so.4");
    return *library;
}

const XlsxApi &XlsxLibrary::api() const
{
    // Each line pairs a symbol name with the typed pointer that receives it. A function added to
    // XlsxApi needs a line here as well, or its pointer stays null.
    const bool loaded = library_.load([this](LoadedLibrary::Symbols &find) {
        find("workbook_new_opt", api_.workbook_new_opt);
        find("workbook_add_worksheet", api_.workbook_add_worksheet);
        find("workbook_add_format", api_.workbook_add_format);
        find("workbook_close", api_.workbook_close);
        find("worksheet_set_column", api_.worksheet_set_column);
        find("worksheet_write_blank", api_.worksheet_write_blank);
        find("worksheet_write_boolean", api_.worksheet_write_boolean);
        find("worksheet_write_number", api_.worksheet_write_number);
        find("worksheet_write_string", api_.worksheet_write_string);
        find("format_set_bold", api_.format_set_bold);
        find("format_set_num_format", api_.format_set_num_format);
        find("lxw_strerror", api_.lxw_strerror);
    });
    if (!loaded)
        throw SpreadsheetError("Biblioteca de planilhas XLSX (" + fileName() + ") indisponível: " + library_.error());
    return api_;
}

} // namespace kv
