/*
 * Writes small workbooks with the spreadsheet writers and reads the results back to check cells,
 * styles, sheet names and failures. XLSX files are unpacked with the external unzip program and
 * parsed into a Tree, where cells lead by index to shared strings and styles; the tests that need
 * this are skipped when unzip is not installed. XLS output goes through the reader in XlsReader.h
 * instead. Both formats are fed by sampleBook(), so their tables of expected cells describe the
 * same data. Failure cases also check what is left on disk.
 */
#include "platform/office/Spreadsheet.h"
#include "platform/office/XlsxLibrary.h"
#include "XlsReader.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using kv::SheetCell;

namespace {

// Mixes XML markup characters, quotes, Latin-1 letters and letters outside Latin-1, so one text
// exercises both XML escaping and the two-byte strings of XLS.
const QString kTricky = QString::fromUtf8("Ação & <Cliente> \"São João\" Ω€");

// The sheet of a grid export: header, text, number, date, Boolean and blank cells.
kv::Workbook sampleBook()
{
    // The tests rely on these positions: the header is row 1, so the first data row is row 2 in
    // XLSX references and row 1 in the zero-based XLS reader.
    kv::Sheet s;
    // The slash is not allowed in a sheet name, so the name reads back as "Pedidos_2024".
    s.name = "Pedidos/2024";
    s.header = {"Pedido", "Cliente", "Valor", "Data", "Ativo", "Obs"};
    // Only two of the six columns are given a width; the list may be shorter than the header.
    s.columnWidths = {10, 40};
    s.rows.push_back({SheetCell::fromNumber(1001), SheetCell::fromText(kTricky),
                      SheetCell::fromNumber(1234.5, "#,##0.00"),
                      SheetCell::fromDateTime(QDateTime(QDate(2024, 3, 1), QTime(6, 0)), "dd/mm/yyyy hh:mm"),
                      SheetCell::fromBool(true), SheetCell::blank()});
    // Covers the values that are easily lost: a negative fraction, a zero with a format, a false
    // Boolean and a date without a format of its own. 1 March 1900 is serial 61, not 60, because
    // the 1900 date system counts a 29 February that never existed.
    s.rows.push_back({SheetCell::fromNumber(-0.25), SheetCell::fromText("a&b<c>d"),
                      SheetCell::fromNumber(0, "#,##0.00"),
                      SheetCell::fromDateTime(QDateTime(QDate(1900, 3, 1), QTime())), SheetCell::fromBool(false),
                      SheetCell::fromText(kTricky)});
    kv::Workbook book;
    book.sheets.push_back(s);
    // The second sheet has no header, so its only text lands in the first row, at (0, 0).
    kv::Sheet second;
    second.name = "Pedidos/2024"; // same name: made unique
    second.rows.push_back({SheetCell::fromText("segunda")});
    book.sheets.push_back(second);
    return book;
}

// Returns the bytes of one archive member, which unzip -p writes to standard output without
// creating files. The checks are EXPECTs, so a failed run is recorded and the caller still goes on
// with whatever output there was.
QByteArray unzipMember(const QString &zip, const QString &member)
{
    QProcess p;
    p.start("unzip", {"-p", zip, member});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << member.toStdString();
    return p.readAllStandardOutput();
}

// A small element tree read with QXmlStreamReader (local names only).
struct Node {
    QString name;
    QXmlStreamAttributes attrs;
    QString text; // all text below the element
    // Indexes into Tree::nodes rather than pointers, because the vector may move its nodes while
    // the tree is still growing.
    std::vector<int> children;
    // Tells an absent attribute, which gives def, from one that is present but empty. XLSX leaves
    // out attributes with default values, so callers pass the default, such as "0" for a style
    // index.
    QString attribute(const QString &n, const QString &def = {}) const
    {
        return attrs.hasAttribute(n) ? attrs.value(n).toString() : def;
    }
};

// Holds the elements in document order. The pointers handed out by all() and childrenOf() point
// into nodes, so the Tree must outlive them and must not grow meanwhile.
struct Tree {
    std::vector<Node> nodes;
    // Finds elements at any depth, in document order. That order matters to callers which use the
    // position as an index, as for shared strings and fonts.
    std::vector<const Node *> all(const QString &name) const
    {
        std::vector<const Node *> out;
        for (const Node &n : nodes)
            if (n.name == name)
                out.push_back(&n);
        return out;
    }
    // Looks at direct children only; an empty name accepts every child.
    std::vector<const Node *> childrenOf(const Node &n, const QString &name = {}) const
    {
        std::vector<const Node *> out;
        for (int i : n.children)
            if (name.isEmpty() || nodes[i].name == name)
                out.push_back(&nodes[i]);
        return out;
    }
};

Tree xmlOf(const QByteArray &bytes)
{
    Tree t;
    // Indexes of the elements still open, outermost first; the last one is the parent of the next
    // start tag.
    std::vector<int> stack;
    QXmlStreamReader r(bytes);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            t.nodes.push_back({r.name().toString(), r.attributes(), {}, {}});
            // Taken after the push, so it is the index of the node just added.
            const int idx = int(t.nodes.size()) - 1;
            if (!stack.empty())
                t.nodes[stack.back()].children.push_back(idx);
            stack.push_back(idx);
        } else if (r.isEndElement()) {
            stack.pop_back();
        } else if (r.isCharacters()) {
            // Text is added to every open element, not just the innermost. A string split into
            // runs, such as <si><r><t>a</t></r><r><t>b</t></r></si>, therefore gives "ab" as the
            // text of si.
            for (int i : stack)
                t.nodes[i].text += r.text();
        }
    }
    // The loop also ends on malformed XML, since atEnd() turns true after an error; this check
    // tells the two endings apart.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return t;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

} // namespace

TEST(Xlsx, CellsReadBackWithTypesFormatsAndText)
{
    if (QStandardPaths::findExecutable("unzip").isEmpty())
        GTEST_SKIP() << "unzip not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.xlsx");
    // A file already stands at the path, so the write has to replace it and not merely create it.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    kv::writeSpreadsheet(sampleBook(), path, kv::SpreadsheetFormat::Xlsx);
    // An XLSX file is a ZIP archive, and those begin with the letters PK.
    EXPECT_EQ(readFile(path).left(2), "PK");

    const Tree wb = xmlOf(unzipMember(path, "xl/workbook.xml"));
    const auto sheets = wb.all("sheet");
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0]->attribute("name"), "Pedidos_2024");
    EXPECT_EQ(sheets[1]->attribute("name"), "Pedidos_2024 (2)");

    // Cells of type "s" hold a position in this list, so it must keep the order of the si
    // elements.
    std::vector<QString> strings;
    const Tree shared = xmlOf(unzipMember(path, "xl/sharedStrings.xml"));
    for (const Node *si : shared.all("si"))
        strings.push_back(si->text);

    // Number formats and boldness by style index.
    const Tree styles = xmlOf(unzipMember(path, "xl/styles.xml"));
    // Format id 0 is the built-in General format, which has no numFmt element. It is entered here
    // as an empty text, the value the table below expects for unformatted cells.
    std::map<QString, QString> numFmts{{"0", ""}};
    for (const Node *f : styles.all("numFmt"))
        numFmts[f->attribute("numFmtId")] = f->attribute("formatCode");
    std::vector<bool> fontBold;
    for (const Node *f : styles.all("font"))
        fontBold.push_back(!styles.childrenOf(*f, "b").empty());
    std::vector<QString> xfFormat;
    std::vector<bool> xfBold;
    // Only the xf children of cellXfs count: a cell's s attribute is an index into that list,
    // while cellStyleXfs holds xf elements of its own that would shift the numbering.
    for (const Node *x : styles.childrenOf(*styles.all("cellXfs").at(0), "xf")) {
        // The subscript adds an empty text for an id that has no numFmt element, so built-in
        // formats show up as "".
        xfFormat.push_back(numFmts[x->attribute("numFmtId", "0")]);
        // A font index outside the list makes at() throw, which fails the test instead of reading
        // a wrong font.
        xfBold.push_back(fontBold.at(x->attribute("fontId", "0").toInt()));
    }

    struct Got {
        QString type, value;
        QString format;
        bool bold;
    };
    // Cells keyed by their reference, such as "B2", with string and style indexes already
    // resolved.
    std::map<QString, Got> cells;
    const Tree sheet = xmlOf(unzipMember(path, "xl/worksheets/sheet1.xml"));
    for (const Node *c : sheet.all("c")) {
        const int s = c->attribute("s", "0").toInt();
        const auto v = sheet.childrenOf(*c, "v");
        QString value = v.empty() ? QString() : v[0]->text;
        // For a shared string the v element holds an index, so it is swapped for the text; numbers
        // and Booleans keep v as written.
        if (c->attribute("t") == "s")
            value = strings.at(value.toInt());
        cells[c->attribute("r")] = {c->attribute("t"), value, xfFormat.at(s), xfBold.at(s)};
    }
    struct Expect {
        const char *ref;
        QString type, value, format;
        bool bold;
    };
    // Numbers are compared as the text in the XML. D2 shows how a date is stored: 1 March 2024 is
    // day 45352 of the 1900 system and 06:00 is a quarter of a day, giving 45352.25.
    const Expect expected[] = {
        {"A1", "s", "Pedido", "", true},
        {"F1", "s", "Obs", "", true},
        {"A2", "", "1001", "", false},
        {"B2", "s", kTricky, "", false},
        {"C2", "", "1234.5", "#,##0.00", false},
        {"D2", "", "45352.25", "dd/mm/yyyy hh:mm", false},
        {"E2", "b", "1", "", false},
        {"A3", "", "-0.25", "", false},
        {"B3", "s", "a&b<c>d", "", false},
        {"D3", "", "61", "dd/mm/yyyy", false},
        {"E3", "b", "0", "", false},
        {"F3", "s", kTricky, "", false},
    };
    for (const Expect &e : expected) {
        // Checked first because the subscript on the next line would add an empty cell for a
        // missing reference.
        ASSERT_TRUE(cells.count(e.ref)) << e.ref;
        const Got &g = cells[e.ref];
        EXPECT_EQ(g.type, e.type) << e.ref;
        EXPECT_EQ(g.value, e.value) << e.ref;
        EXPECT_EQ(g.format, e.format) << e.ref;
        EXPECT_EQ(g.bold, e.bold) << e.ref;
    }
    EXPECT_FALSE(cells.count("F2")); // a blank without a style writes nothing

    // The directory holds only the result.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"grid.xlsx"});
}

TEST(Xls, CellsReadBackFromTheCompoundFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.xls");
    kv::writeSpreadsheet(sampleBook(), path, kv::SpreadsheetFormat::Xls);
    const QByteArray file = readFile(path);
    // The eight-byte signature of an OLE2 compound file. It is an ASSERT because the reader throws
    // without it.
    ASSERT_EQ(file.left(8), QByteArray::fromHex("D0CF11E0A1B11AE1"));
    // Compound files of this version consist of whole 512-byte sectors, the header included.
    EXPECT_EQ(file.size() % 512, 0);

    const xlsread::Book book = xlsread::read(file);
    ASSERT_EQ(book.sheets.size(), 2u);
    EXPECT_EQ(book.sheets[0].name, "Pedidos_2024");
    EXPECT_EQ(book.sheets[1].name, "Pedidos_2024 (2)");
    EXPECT_EQ(book.sheets[1].at(0, 0).text, "segunda");

    using K = xlsread::Cell::Kind;
    struct Expect {
        int row, col;
        K kind;
        QString text;
        double number;
        QString format;
        bool bold;
    };
    // The same cells as in the XLSX test, with zero-based positions. Unlike there, the blank at
    // (1, 5) is present, as a cell of kind Blank. For Boolean rows the number column holds 1 or 0.
    const Expect expected[] = {
        {0, 0, K::Text, "Pedido", 0, "", true},
        {0, 5, K::Text, "Obs", 0, "", true},
        {1, 0, K::Number, "", 1001, "", false},
        {1, 1, K::Text, kTricky, 0, "", false},
        {1, 2, K::Number, "", 1234.5, "#,##0.00", false},
        {1, 3, K::Number, "", 45352.25, "dd/mm/yyyy hh:mm", false},
        {1, 4, K::Boolean, "", 1, "", false},
        {1, 5, K::Blank, "", 0, "", false},
        {2, 0, K::Number, "", -0.25, "", false},
        {2, 1, K::Text, "a&b<c>d", 0, "", false},
        {2, 2, K::Number, "", 0, "#,##0.00", false},
        {2, 3, K::Number, "", 61, "dd/mm/yyyy", false},
        {2, 4, K::Boolean, "", 0, "", false},
        {2, 5, K::Text, kTricky, 0, "", false},
    };
    const auto &sheet = book.sheets[0];
    for (const Expect &e : expected) {
        const auto &c = sheet.at(e.row, e.col);
        const std::string where = std::to_string(e.row) + "," + std::to_string(e.col);
        ASSERT_EQ(c.kind, e.kind) << where;
        if (e.kind == K::Text) {
            EXPECT_EQ(c.text, e.text) << where;
        } else if (e.kind == K::Number) {
            // Exact comparison works because each number used here, such as 1234.5 or 45352.25,
            // has an exact binary form.
            EXPECT_EQ(c.number, e.number) << where;
        } else if (e.kind == K::Boolean) {
            EXPECT_EQ(c.boolean, e.number != 0) << where;
        }
        // Checked for every kind, as each cell carries an XF index whatever its value.
        EXPECT_EQ(book.formatOf(c.xf), e.format) << where;
        EXPECT_EQ(book.boldOf(c.xf), e.bold) << where;
    }
    // Each distinct text is stored once.
    EXPECT_EQ(std::count(book.sst.begin(), book.sst.end(), kTricky), 1);
}

// Many and long strings span CONTINUE records; the text survives whole.
TEST(Xls, LongAndManyStringsSpanContinuationRecords)
{
    kv::Sheet s;
    // é still fits in one byte, so this text can be stored with one byte per character. Being the
    // last character, it shows whether the tail survives the record borders.
    QString longLatin(20000, u'x');
    longLatin[19999] = u'é';
    QString longWide;
    // Cycles through 20 Greek code points from U+03B1 to U+03C4. None fits in one byte, so the
    // 9000 characters take 18000 bytes, more than one record can hold.
    for (int i = 0; i < 9000; ++i)
        longWide += QChar(char16_t(0x3B1 + i % 20));
    // Ten characters over the limit; the reader must get back exactly the first kMaxCellText of
    // them.
    QString tooLong(kv::kMaxCellText + 10, u'z');
    s.rows.push_back({SheetCell::fromText(longLatin), SheetCell::fromText(longWide), SheetCell::fromText(tooLong)});
    // Adds 6000 more distinct strings, so record borders also fall among many short strings. There
    // is no header, hence text i is in row i + 1, after the row of long texts.
    for (int i = 0; i < 3000; ++i)
        s.rows.push_back({SheetCell::fromText(QString("Cliente número %1 & <filial>").arg(i)),
                          SheetCell::fromText(QString("Ω%1").arg(i))});
    kv::Workbook book;
    book.sheets.push_back(s);
    const xlsread::Book back = xlsread::read(kv::compoundFile(kv::xlsWorkbookStream(book)));
    const auto &sheet = back.sheets.at(0);
    EXPECT_EQ(sheet.at(0, 0).text, longLatin);
    EXPECT_EQ(sheet.at(0, 1).text, longWide);
    EXPECT_EQ(sheet.at(0, 2).text, tooLong.left(kv::kMaxCellText));
    for (int i : {0, 1, 1234, 2999}) {
        EXPECT_EQ(sheet.at(i + 1, 0).text, QString("Cliente número %1 & <filial>").arg(i));
        EXPECT_EQ(sheet.at(i + 1, 1).text, QString("Ω%1").arg(i));
    }
}

// Streams large enough to need several FAT sectors and DIFAT sectors.
TEST(Xls, CompoundFileCarriesLargeStreams)
{
    // A FAT sector maps 128 sectors. 70000 bytes need 137 sectors and so a second FAT sector; 8
    // MiB + 7 needs 16385 and so at least 129 FAT sectors, more than the 109 the header can list,
    // which brings in DIFAT sectors.
    for (qsizetype size : {qsizetype(100), qsizetype(70000), qsizetype(8 * 1024 * 1024 + 7)}) {
        QByteArray stream(size, '\0');
        // The i / 513 term makes neighbouring sectors differ. With i * 7 alone all sectors would
        // be equal, since 512 * 7 is a multiple of 256, and sectors joined in the wrong order
        // would go unnoticed.
        for (qsizetype i = 0; i < size; ++i)
            stream[i] = char((i * 7 + i / 513) & 0xFF);
        const QByteArray back = xlsread::streamOf(kv::compoundFile(stream), "Workbook");
        ASSERT_GE(back.size(), size);
        // Compared inside EXPECT_TRUE, so that a mismatch does not print megabytes of bytes.
        EXPECT_TRUE(back.left(size) == stream) << size;
        // Streams under 4096 bytes are padded to that length, so 100 bytes come back as 4096;
        // longer ones keep their exact size.
        EXPECT_EQ(back.size(), std::max<qsizetype>(size, 4096)) << size;
    }
}

TEST(Spreadsheet, SheetsBeyondTheFormatAreRefusedAndLeaveNoFile)
{
    QTemporaryDir dir;
    kv::Workbook book;
    book.sheets.push_back({});
    // An XLS sheet holds 65536 rows. The data alone would just fit, and the header added next
    // makes it 65537.
    book.sheets[0].rows.assign(65536, {SheetCell::fromNumber(1)});
    book.sheets[0].header = {"A"};
    const QString xls = dir.filePath("big.xls");
    EXPECT_THROW(kv::writeXls(book, xls), kv::SpreadsheetError);
    EXPECT_FALSE(QFile::exists(xls));
    // XLSX holds it.
    const QString xlsx = dir.filePath("big.xlsx");
    kv::writeXlsx(book, xlsx);
    EXPECT_TRUE(QFile::exists(xlsx));

    kv::Workbook wide;
    wide.sheets.push_back({});
    // One column more than the 256 of an XLS sheet.
    wide.sheets[0].rows.push_back(std::vector<SheetCell>(257, SheetCell::fromNumber(1)));
    EXPECT_THROW(kv::writeXls(wide, xls), kv::SpreadsheetError);
    EXPECT_THROW(kv::writeXls(book, dir.filePath("no/such/dir.xls")), kv::SpreadsheetError);
    // 257 columns are within what XLSX allows, so here it is the missing directory that makes the
    // write fail.
    EXPECT_THROW(kv::writeXlsx(wide, dir.filePath("no/such/dir.xlsx")), kv::SpreadsheetError);
}

// Without libxlsxwriter writing an .xlsx fails naming the library, and the
// file already there is left as it was, with nothing beside it.
TEST(Xlsx, WithoutTheSpreadsheetLibraryTheWriteFailsNamingItAndLeavesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pedidos.xlsx");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Known contents, compared at the end to show that the failed writes did not touch the file.
    old.write("anterior");
    old.close();
    struct Case {
        std::string file;
        std::string reason;
    };
    const Case cases[] = {
        {"libkv-no-such-xlsxwriter.so.4", "libkv-no-such-xlsxwriter.so.4"}, // not installed
        {"libz.so.1", "workbook_new_opt"}, // not libxlsxwriter: its functions are missing
    };
    for (const Case &c : cases) {
        // One library object serves both attempts, so the second shows that an earlier failed load
        // is reported again in full.
        const kv::XlsxLibrary library(c.file);
        for (int attempt = 0; attempt < 2; ++attempt) { // and again on the next write
            try {
                kv::writeXlsx(sampleBook(), path, library);
                ADD_FAILURE() << c.file << " wrote the file";
            } catch (const kv::SpreadsheetError &e) {
                const std::string text = e.what();
                // rfind() with position 0 can only match at the start, so this checks that the
                // message begins with the prefix.
                EXPECT_EQ(text.rfind("Biblioteca de planilhas XLSX (" + c.file + ") indisponível: ", 0), 0u) << text;
                EXPECT_NE(text.find(c.reason), std::string::npos) << text;
            }
        }
    }
    EXPECT_EQ(readFile(path), "anterior");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"pedidos.xlsx"});
    // The system's libxlsxwriter is loaded apart and still writes it.
    kv::writeXlsx(sampleBook(), path);
    EXPECT_EQ(readFile(path).left(2), "PK");
}

TEST(Spreadsheet, SheetNamesAreFittedToTheRules)
{
    struct Case {
        QString name;
        std::vector<QString> taken;
        QString expected;
    };
    // Forbidden characters become underscores, an empty name gets a default, enclosing apostrophes
    // go and 31 characters is the limit. Names are compared without regard to case, so "Dados"
    // clashes with "dados". A suffix has to fit in the limit too: in the last case 31 letters and
    // the " (2)" form are both taken, so the name is cut to 27 letters and " (3)" makes it 31
    // again.
    const Case cases[] = {
        {"Pedidos", {}, "Pedidos"},
        {"a[b]c:d*e?f/g\\h", {}, "a_b_c_d_e_f_g_h"},
        {"", {}, "Planilha"},
        {"'x'", {}, "x"},
        {QString(40, u'n'), {}, QString(31, u'n')},
        {"Dados", {"dados"}, "Dados (2)"},
        {QString(31, u'n'), {QString(31, u'n'), QString(27, u'n') + " (2)"}, QString(27, u'n') + " (3)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(kv::fitSheetName(c.name, c.taken), c.expected) << c.name.toStdString();
}

// Texts XML cannot carry still give a readable workbook: forbidden characters
// are dropped or replaced, and a literal "_xHHHH_" reads back literally.
TEST(Xlsx, CellTextThatXmlCannotCarryReadsBackSafely)
{
    if (QStandardPaths::findExecutable("unzip").isEmpty())
        GTEST_SKIP() << "unzip not installed";
    // U+FFFE, U+FFFF and unpaired surrogates are not valid XML characters; U+FFFD is the
    // replacement character expected in their place.
    const QChar nul(0), fffe(0xFFFE), ffff(0xFFFF), high(0xD800), low(0xDC00), repl(0xFFFD);
    struct Case {
        QString text;
        QString readBack; // after the reader's "_xHHHH_" decoding; empty: no cell
        QString rawPart;  // must appear in the sheet XML as written (empty: no check)
    };
    // Control characters vanish, except tab and newline, and a text made of nothing else leaves no
    // cell. A surrogate pair is kept, each half alone is replaced. In "_x0041_" the first
    // underscore is written as "_x005F_", so a reader turns it back into "_" and leaves "x0041_"
    // alone. "_x41_" has too few digits to be an escape and stays as it is.
    const Case cases[] = {
        {QString("a") + nul + "b", "ab", {}},
        {QString("x") + QChar(1) + QChar(0x1F) + QChar(0x0B) + "y", "xy", {}},
        {QString(QChar(1)), {}, {}},
        {"tab\tline\nend", "tab\tline\nend", {}},
        {QString("a") + fffe + "b" + ffff, QString("a") + repl + "b" + repl, {}},
        {QString("lone ") + high + " and " + low, QString("lone ") + repl + " and " + repl, {}},
        {QString("par ") + high + low, QString("par ") + high + low, {}},
        {QString::fromUtf8("emoji \xF0\x9F\x98\x80"), QString::fromUtf8("emoji \xF0\x9F\x98\x80"), {}},
        {"_x0041_", "_x0041_", "_x005F_x0041_"},
        {"_x0041_x0042_", "_x0041_x0042_", "_x005F_x0041_x005F_x0042_"},
        {"a_x00e9_b _x41_", "a_x00e9_b _x41_", "a_x005F_x00e9_b _x41_"},
    };
    kv::Sheet s;
    s.name = QString("Dados") + fffe;
    s.header = {QString("Cabeçalho") + ffff + nul};
    for (const Case &c : cases)
        s.rows.push_back({SheetCell::fromText(c.text)});
    kv::Workbook book;
    book.sheets.push_back(s);
    QTemporaryDir dir;
    const QString path = dir.filePath("texts.xlsx");
    kv::writeXlsx(book, path);

    // What a reader makes of the "_xHHHH_" escapes.
    const auto decode = [](const QString &raw) {
        // Matches do not overlap, so "_x005F_x0041_" yields one match: its escape gives "_" and
        // the remaining "x0041_" is copied.
        static const QRegularExpression esc("_x([0-9A-Fa-f]{4})_");
        QString out;
        qsizetype last = 0;
        for (auto it = esc.globalMatch(raw); it.hasNext();) {
            const auto m = it.next();
            out += raw.mid(last, m.capturedStart() - last) + QChar(char16_t(m.captured(1).toUInt(nullptr, 16)));
            last = m.capturedEnd();
        }
        return out + raw.mid(last);
    };
    const QByteArray sharedXml = unzipMember(path, "xl/sharedStrings.xml");
    std::vector<QString> strings;
    const Tree shared = xmlOf(sharedXml);
    for (const Node *si : shared.all("si"))
        strings.push_back(si->text);
    std::map<QString, QString> cells;
    const Tree sheet = xmlOf(unzipMember(path, "xl/worksheets/sheet1.xml"));
    for (const Node *c : sheet.all("c")) {
        const auto v = sheet.childrenOf(*c, "v");
        // Every cell in this sheet is text, so each must be a shared string with an index in v.
        ASSERT_EQ(c->attribute("t"), "s");
        ASSERT_FALSE(v.empty());
        cells[c->attribute("r")] = strings.at(v[0]->text.toInt());
    }
    // The header loses its null character and has U+FFFF replaced, by the same rules as the cells.
    EXPECT_EQ(decode(cells["A1"]), QString("Cabeçalho") + repl);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        // Row 1 is the header, so case 0 is in A2.
        const QString ref = QString("A%1").arg(i + 2);
        if (c.readBack.isEmpty()) {
            EXPECT_FALSE(cells.count(ref)) << ref.toStdString();
            continue;
        }
        ASSERT_TRUE(cells.count(ref)) << ref.toStdString();
        EXPECT_EQ(decode(cells[ref]), c.readBack) << ref.toStdString();
        if (!c.rawPart.isEmpty()) {
            // Searched in the raw bytes, since decoding would hide whether the underscore had been
            // escaped.
            EXPECT_TRUE(sharedXml.contains(c.rawPart.toUtf8())) << c.rawPart.toStdString();
        }
    }
    const Tree wb = xmlOf(unzipMember(path, "xl/workbook.xml"));
    // Sheet names follow the same replacement rule, and a bad one would make workbook.xml
    // unreadable.
    EXPECT_EQ(wb.all("sheet").at(0)->attribute("name"), QString("Dados") + repl);
}
