/*
 * Writes a workbook as an .xlsx file through the table of libxlsxwriter functions. The size limits
 * are checked first, then the library is loaded, and only then is a temporary file made beside the
 * target. Sheets and cells go into the library's workbook, and closing it produces the file that
 * is finally put in place. A library call that reports an error on the way ends in a
 * SpreadsheetError, and the target is not replaced.
 */
#include "platform/office/Spreadsheet.h"
#include "platform/office/SpreadsheetDetail.h"
#include "platform/office/XlsxLibrary.h"

#include <QRegularExpression>

#include <map>
#include <memory>

namespace kv {

namespace {

constexpr lxw_row_t kMaxRows = 1048576;
constexpr lxw_col_t kMaxCols = 16384;

// Closes the workbook when an exception leaves writeXlsx early, which frees its memory. The normal
// path releases the pointer first, to check the result of the close. The function table is not
// owned and must outlive the workbook.
struct WorkbookCloser {
    const XlsxApi *api;
    void operator()(lxw_workbook *wb) const
    {
        if (wb)
            api->workbook_close(wb);
    }
};

// Characters XML 1.0 cannot carry: C0 controls other than tab, line feed and
// carriage return are dropped; lone surrogates, U+FFFE and U+FFFF become U+FFFD.
QString xmlSafe(const QString &t)
{
    QString out;
    out.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        const char16_t u = c.unicode();
        // A proper pair is copied whole and its low half skipped, so a surrogate that reaches the
        // next branch is known to be alone.
        if (c.isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate()) {
            out += c;
            out += t.at(++i);
        } else if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF) {
            out += QChar(0xFFFD);
        } else if (u >= 0x20 || u == u'\t' || u == u'\n' || u == u'\r') {
            out += c;
        }
    }
    return out;
}

// Readers take "_xHHHH_" in a cell for an escaped character: a literal one has
// its underscore written as "_x005F_".
QString escapeUnderscoreForm(const QString &t)
{
    // Every underscore that starts such a form, overlapping ones included.
    static const QRegularExpression form(QStringLiteral("_(?=x[0-9A-Fa-f]{4}_)"));
    if (!t.contains(QLatin1String("_x")))
        return t;
    // The lookahead does not consume the closing underscore, which may start the next form:
    // "_x0041_x0042_" becomes "_x005F_x0041_x005F_x0042_".
    return QString(t).replace(form, QStringLiteral("_x005F_"));
}

// The text of a cell as written: safe for XML, cut to what a cell holds (the
// escapes do not count against the reader's limit, but the writer counts them).
QByteArray xlsxCellText(const QString &text)
{
    // Cleaning comes before cutting, so dropped control characters do not use up room in the cell.
    QString safe = detail::cellText(xmlSafe(text));
    QString out = escapeUnderscoreForm(safe);
    // The excess is cut from the unescaped text, which is then escaped anew, so an escape is never
    // split. Each one adds 6 characters: a text at the limit that starts with "_x0041_" and has no
    // other form loses its last 6. The text gets shorter on each pass, so the loop ends.
    while (out.size() > kMaxCellText) {
        qsizetype n = safe.size() - (out.size() - kMaxCellText);
        if (n > 0 && safe.at(n - 1).isHighSurrogate())
            --n;
        safe.truncate(n);
        out = escapeUnderscoreForm(safe);
    }
    return out.toUtf8();
}

void check(const XlsxApi &api, lxw_error err, const char *what)
{
    if (err != LXW_NO_ERROR)
        throw SpreadsheetError(std::string(what) + ": " + api.lxw_strerror(err));
}

} // namespace

void writeXlsx(const Workbook &book, const QString &path)
{
    writeXlsx(book, path, XlsxLibrary::system());
}

void writeXlsx(const Workbook &book, const QString &path, const XlsxLibrary &library)
{
    // Runs on the book as given, before anything is loaded or created. The header counts as a row.
    for (const Sheet &s : book.sheets) {
        const size_t rows = s.rows.size() + (s.header.empty() ? 0 : 1);
        size_t cols = s.header.size();
        for (const auto &r : s.rows)
            cols = std::max(cols, r.size());
        if (rows > kMaxRows || cols > kMaxCols)
            throw SpreadsheetError("A planilha excede o limite de linhas ou colunas do formato XLSX.");
    }

    // Before the file is made: without the library nothing is left at path.
    const XlsxApi &api = library.api();
    detail::ReplacingFile file(path);
    // The library takes the path as bytes, so the name is put in the encoding of the file system.
    const QByteArray tmpName = QFile::encodeName(file.tempPath());
    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    options.use_zip64 = LXW_TRUE;
    std::unique_ptr<lxw_workbook, WorkbookCloser> wb(api.workbook_new_opt(tmpName.constData(), &options),
                                                     WorkbookCloser{&api});
    if (!wb)
        throw SpreadsheetError("Não foi possível criar o arquivo: " + path.toStdString());

    // One library format for each pair of number format and weight. The workbook owns them and
    // frees them on closing, so the map holds plain pointers.
    std::map<std::pair<QString, bool>, lxw_format *> formats;
    auto formatFor = [&](const QString &numFormat, bool bold) -> lxw_format * {
        if (numFormat.isEmpty() && !bold)
            return nullptr;
        // A pair not seen before is inserted with a null pointer, and the reference lets the new
        // format be stored in that same entry.
        auto &f = formats[{numFormat, bold}];
        if (!f) {
            f = api.workbook_add_format(wb.get());
            if (!numFormat.isEmpty())
                api.format_set_num_format(f, numFormat.toUtf8().constData());
            if (bold)
                api.format_set_bold(f);
        }
        return f;
    };

    std::vector<QString> names;
    const std::vector<Sheet> fallback{Sheet{}};
    const std::vector<Sheet> &sheets = book.sheets.empty() ? fallback : book.sheets;
    for (const Sheet &s : sheets) {
        // Cleaned first, so that the length limit and the check for duplicates apply to the name
        // as it is written.
        const QString name = fitSheetName(xmlSafe(s.name), names);
        names.push_back(name);
        lxw_worksheet *ws = api.workbook_add_worksheet(wb.get(), name.toUtf8().constData());
        if (!ws)
            throw SpreadsheetError("Nome de planilha inválido: " + name.toStdString());

        for (size_t c = 0; c < s.columnWidths.size() && c < kMaxCols; ++c)
            if (s.columnWidths[c] > 0)
                check(api, api.worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), s.columnWidths[c], nullptr),
                      "Largura de coluna");

        lxw_row_t row = 0;
        if (!s.header.empty()) {
            lxw_format *bold = formatFor({}, true);
            for (size_t c = 0; c < s.header.size(); ++c)
                check(api,
                      api.worksheet_write_string(ws, row, lxw_col_t(c), xlsxCellText(s.header[c]).constData(), bold),
                      "Cabeçalho");
            ++row;
        }
        for (const auto &cells : s.rows) {
            for (size_t c = 0; c < cells.size(); ++c) {
                const SheetCell &cell = cells[c];
                lxw_format *fmt = formatFor(detail::effectiveFormat(cell), cell.bold);
                const auto col = lxw_col_t(c);
                lxw_error err = LXW_NO_ERROR;
                switch (cell.type) {
                case SheetCell::Type::Text:
                    if (cell.text.isEmpty())
                        err = api.worksheet_write_blank(ws, row, col, fmt);
                    else
                        err = api.worksheet_write_string(ws, row, col, xlsxCellText(cell.text).constData(), fmt);
                    break;
                case SheetCell::Type::Number:
                case SheetCell::Type::Date:
                    if (std::isfinite(cell.number))
                        err = api.worksheet_write_number(ws, row, col, cell.number, fmt);
                    else
                        err = api.worksheet_write_blank(ws, row, col, fmt);
                    break;
                case SheetCell::Type::Boolean:
                    err = api.worksheet_write_boolean(ws, row, col, cell.boolean ? 1 : 0, fmt);
                    break;
                // The library ignores a blank cell without a format, so only styled blanks end up
                // in the file.
                case SheetCell::Type::Blank: err = api.worksheet_write_blank(ws, row, col, fmt); break;
                }
                check(api, err, "Célula");
            }
            ++row;
        }
    }
    // Closing writes the file and frees the workbook even on failure, so the pointer is released
    // first; otherwise WorkbookCloser would close it again.
    const lxw_error err = api.workbook_close(wb.release());
    check(api, err, "Gravação do arquivo XLSX");
    // Only after a successful close does the temporary file hold the complete archive, so it is
    // put in place last.
    file.commit();
}

} // namespace kv
