#pragma once
// libxlsxwriter, loaded when the first .xlsx file is written.
//
// The plug-ins do not link libxlsxwriter: mapping it and what it brings
// (minizip, zlib, libcrypto) would slow every start, though most sessions
// export no spreadsheet. The first .xlsx written loads it with dlopen and finds
// the functions the writer calls; every later one uses the same table. Only
// the headers of libxlsxwriter are used at build time, for its types and
// constants.

#include "platform/core/LoadedLibrary.h"

#include <xlsxwriter.h>

#include <string>

namespace kv {

// The libxlsxwriter functions writeXlsx calls.
struct XlsxApi {
    decltype(&::workbook_new_opt) workbook_new_opt = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
    decltype(&::worksheet_write_blank) worksheet_write_blank = nullptr;
    decltype(&::worksheet_write_boolean) worksheet_write_boolean = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::format_set_bold) format_set_bold = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::lxw_strerror) lxw_strerror = nullptr;
};

class XlsxLibrary {
public:
    // The library of that file name (as dlopen takes it); nothing is loaded yet.
    explicit XlsxLibrary(std::string fileName);
    XlsxLibrary(const XlsxLibrary &) = delete;
    XlsxLibrary &operator=(const XlsxLibrary &) = delete;

    // The system's libxlsxwriter (libxlsxwriter.so.4), shared by every export.
    static const XlsxLibrary &system();

    // The functions. The first call (from any thread; the others wait for it)
    // loads the library; when it cannot be loaded or lacks a function, this
    // and every later call throw SpreadsheetError saying so.
    const XlsxApi &api() const;

    const std::string &fileName() const { return library_.fileName(); }

private:
    LoadedLibrary library_;
    mutable XlsxApi api_; // filled once the library is loaded
};

} // namespace kv
