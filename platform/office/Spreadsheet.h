#pragma once
// Spreadsheet files written from a sheet of typed cells.
//
// The grid export fills a Workbook (one or more sheets, an optional header row
// and rows of cells) and writes it as .xlsx (through libxlsxwriter, loaded
// with the first .xlsx written: platform/office/XlsxLibrary.h) or as .xls
// (BIFF8 in an OLE2 compound file, written here). Both formats carry the same
// cells: text, number, date-time with its display format, Boolean and blank.

#include <QDateTime>
#include <QString>

#include <stdexcept>
#include <vector>

namespace kv {

struct SheetCell {
    enum class Type { Blank, Text, Number, Date, Boolean };
    Type type = Type::Blank;
    QString text;
    double number = 0; // Number; Date as days since 1899-12-30 (fraction = time of day)
    bool boolean = false;
    QString format; // Excel number format ("#,##0.00", "dd/mm/yyyy hh:mm"); empty: General
                    // (a Date without format is shown as "dd/mm/yyyy")
    bool bold = false;

    static SheetCell blank() { return {}; }
    static SheetCell fromText(const QString &t)
    {
        SheetCell c;
        c.type = Type::Text;
        c.text = t;
        return c;
    }
    static SheetCell fromNumber(double v, const QString &fmt = {})
    {
        SheetCell c;
        c.type = Type::Number;
        c.number = v;
        c.format = fmt;
        return c;
    }
    static SheetCell fromSerialDate(double days, const QString &fmt = {})
    {
        SheetCell c;
        c.type = Type::Date;
        c.number = days;
        c.format = fmt;
        return c;
    }
    // Wall-clock date and time as shown (no time-zone shift); an invalid value gives a blank.
    static SheetCell fromDateTime(const QDateTime &v, const QString &fmt = {});
    static SheetCell fromBool(bool v)
    {
        SheetCell c;
        c.type = Type::Boolean;
        c.boolean = v;
        return c;
    }
};

// Days since 1899-12-30 of a date-time's wall-clock value.
double serialDate(const QDateTime &value);

struct Sheet {
    QString name;                // fitted to the format's rules when written
    std::vector<QString> header; // first row, bold; none when empty
    std::vector<std::vector<SheetCell>> rows;
    std::vector<double> columnWidths; // in characters; 0 or missing: the default width
};

struct Workbook {
    std::vector<Sheet> sheets;
};

enum class SpreadsheetFormat { Xlsx, Xls };

class XlsxLibrary;

class SpreadsheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the file, replacing any file of that name. Throws SpreadsheetError
// (nothing is left at path then). Texts longer than a cell holds (32767
// characters) are cut; a sheet larger than the format holds is refused.
void writeXlsx(const Workbook &book, const QString &path);
// Through that libxlsxwriter (the one above: the system's); when it cannot
// be loaded, throws SpreadsheetError naming it.
void writeXlsx(const Workbook &book, const QString &path, const XlsxLibrary &library);
void writeXls(const Workbook &book, const QString &path);
void writeSpreadsheet(const Workbook &book, const QString &path, SpreadsheetFormat format);

// The BIFF8 workbook stream and the compound file around it, for tests.
QByteArray xlsWorkbookStream(const Workbook &book);
QByteArray compoundFile(const QByteArray &workbookStream);

// A valid, unique sheet name: forbidden characters []:*?/\ become "_", at most
// 31 characters, never empty.
QString fitSheetName(const QString &name, const std::vector<QString> &taken);

constexpr int kMaxCellText = 32767;

} // namespace kv
