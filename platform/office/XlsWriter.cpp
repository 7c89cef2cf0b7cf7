// XLS files: a BIFF8 workbook stream inside an OLE2 compound file.

#include "platform/office/Spreadsheet.h"
#include "platform/office/SpreadsheetDetail.h"

#include <QHash>

#include <cmath>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

namespace kv {

namespace {

// Largest data part of one BIFF8 record; longer content goes on in CONTINUE records.
constexpr int kMaxRecordData = 8224;
constexpr int kXlsRows = 65536;
constexpr int kXlsCols = 256;

// Record types
constexpr uint16_t rBOF = 0x0809, rEOF = 0x000A, rCODEPAGE = 0x0042, rWINDOW1 = 0x003D, rDATE1904 = 0x0022,
                   rFONT = 0x0031, rFORMAT = 0x041E, rXF = 0x00E0, rSTYLE = 0x0293, rBOUNDSHEET = 0x0085, rSST = 0x00FC,
                   rCONTINUE = 0x003C, rEXTSST = 0x00FF, rDIMENSIONS = 0x0200, rWINDOW2 = 0x023E, rCOLINFO = 0x007D,
                   rLABELSST = 0x00FD, rNUMBER = 0x0203, rBOOLERR = 0x0205, rBLANK = 0x0201;

// Builds little-endian data. Integers are split by shifts, so the result does not depend on the
// byte order of the host.
class Bytes {
public:
    QByteArray data;
    void u8(unsigned v) { data.append(char(v & 0xFF)); }
    void u16(unsigned v)
    {
        u8(v);
        u8(v >> 8);
    }
    void u32(uint32_t v)
    {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    // The bits of the double go out low half first: 1.0 is 0x3FF0000000000000 and becomes 00 00 00
    // 00 00 00 F0 3F.
    void f64(double v)
    {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        u32(uint32_t(bits));
        u32(uint32_t(bits >> 32));
    }
    void raw(const QByteArray &b) { data.append(b); }
};

bool fitsLatin1(const QString &s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

// Characters of a string in the compressed (Latin-1) or UTF-16LE form.
QByteArray chars(const QString &s, bool high)
{
    QByteArray out;
    out.reserve(s.size() * (high ? 2 : 1));
    for (QChar c : s) {
        out.append(char(c.unicode() & 0xFF));
        if (high)
            out.append(char(c.unicode() >> 8));
    }
    return out;
}

// XLUnicodeString (16-bit length) or ShortXLUnicodeString (8-bit length).
QByteArray unicodeString(const QString &s, bool shortLength)
{
    Bytes b;
    // The length counts UTF-16 units, not bytes, and the flag byte after it tells the reader
    // whether each unit takes one byte or two: "Ab" with a 16-bit length gives 02 00 00 41 62. The
    // short form keeps only the low 8 bits of the length, so its strings must stay under 256
    // units; sheet names are cut to 31.
    const bool high = !fitsLatin1(s);
    if (shortLength)
        b.u8(unsigned(s.size()));
    else
        b.u16(unsigned(s.size()));
    b.u8(high ? 1 : 0);
    b.raw(chars(s, high));
    return b.data;
}

// Writes type, length and data as one record and never splits it, so the caller has to keep the
// data within kMaxRecordData.
void record(QByteArray &out, uint16_t type, const QByteArray &data)
{
    Bytes h;
    h.u16(type);
    h.u16(unsigned(data.size()));
    out.append(h.data);
    out.append(data);
}

QByteArray bof(uint16_t kind)
{
    Bytes b;
    b.u16(0x0600); // BIFF8
    b.u16(kind);   // 0x0005 workbook globals, 0x0010 worksheet
    b.u16(0x0DBB); // build
    b.u16(0x07CC); // year
    b.u32(0);      // file history
    b.u32(0x06);   // lowest BIFF version
    return b.data;
}

QByteArray font(bool bold)
{
    Bytes b;
    b.u16(200);          // 10 pt in twips
    b.u16(bold ? 1 : 0); // attributes (bit 0 read as bold by older readers)
    b.u16(0x7FFF);       // automatic colour
    b.u16(bold ? 700 : 400);
    b.u16(0); // super/subscript
    b.u8(0);  // underline
    b.u8(0);  // family
    b.u8(0);  // charset
    b.u8(0);
    b.raw(unicodeString(QStringLiteral("Arial"), true));
    return b.data;
}

QByteArray xf(unsigned fontIndex, unsigned formatIndex, bool style, unsigned usedAttributes)
{
    Bytes b;
    b.u16(fontIndex);
    b.u16(formatIndex);
    b.u16(style ? 0xFFF5 : 0x0001); // locked; style XF with no parent, or cell XF of style 0
    b.u8(0x20);                     // bottom-aligned
    b.u8(0);                        // rotation
    b.u8(0);                        // indent
    b.u8(usedAttributes);
    b.u32(0);      // borders
    b.u32(0);      // borders, fill pattern
    b.u16(0x20C0); // pattern colours: system foreground / background
    return b.data;
}

// Key of the style table. Ordering by format and then by weight makes cells with the same pair
// share one XF.
struct CellStyle {
    QString format;
    bool bold = false;
    bool operator<(const CellStyle &o) const { return format != o.format ? format < o.format : bool(bold < o.bold); }
};

} // namespace

// Builds the complete workbook stream. The sheets are serialised first, because writing their
// cells is what fills the style and string tables. The globals, which precede the sheets in the
// stream, are then written from those tables, and the sheet offsets are patched in last, when the
// size of the globals is known.
QByteArray xlsWorkbookStream(const Workbook &book)
{
    // A workbook needs at least one sheet, so an empty book is written with a single default one.
    const std::vector<Sheet> fallback{Sheet{}};
    const std::vector<Sheet> &sheets = book.sheets.empty() ? fallback : book.sheets;

    // Limits of the format.
    for (const Sheet &s : sheets) {
        // The header takes up a row of its own: with one, 65535 data rows still fit and 65536 do
        // not.
        const size_t rows = s.rows.size() + (s.header.empty() ? 0 : 1);
        size_t cols = s.header.size();
        for (const auto &r : s.rows)
            cols = std::max(cols, r.size());
        if (rows > size_t(kXlsRows) || cols > size_t(kXlsCols))
            throw SpreadsheetError("A planilha excede o limite do formato XLS (65536 linhas e 256 colunas).");
    }

    // Styles: XF 15 is the default cell style; the others follow.
    std::map<CellStyle, unsigned> xfIndex;
    std::map<QString, unsigned> formatIndex; // custom formats from 164 on
    // Gives the XF index for a format and weight, adding it on first use. Plain cells get 15 and
    // leave the tables alone; the first other style gets 16. The bold and normal styles of one
    // format have separate XFs but share its format number.
    auto styleOf = [&](const QString &fmt, bool bold) -> unsigned {
        if (fmt.isEmpty() && !bold)
            return 15;
        const CellStyle key{fmt, bold};
        auto it = xfIndex.find(key);
        if (it != xfIndex.end())
            return it->second;
        if (!fmt.isEmpty() && !formatIndex.count(fmt)) {
            const unsigned next = 164 + unsigned(formatIndex.size());
            formatIndex[fmt] = next;
        }
        const unsigned idx = 16 + unsigned(xfIndex.size());
        xfIndex[key] = idx;
        return idx;
    };

    // Shared strings.
    QHash<QString, uint32_t> sstIndex;
    std::vector<QString> sst;
    uint32_t sstTotal = 0;
    // Every use raises the total, while only a new string gets an index: writing "a", "b", "a"
    // leaves a total of 3 and 2 entries. The SST record begins with these two numbers.
    auto stringOf = [&](const QString &s) -> uint32_t {
        ++sstTotal;
        auto it = sstIndex.find(s);
        if (it != sstIndex.end())
            return it.value();
        const auto idx = uint32_t(sst.size());
        sstIndex.insert(s, idx);
        sst.push_back(s);
        return idx;
    };

    // Sheet substreams (offsets of their BOF are patched into BOUNDSHEET later).
    std::vector<QByteArray> sheetStreams;
    std::vector<QString> names;
    for (size_t si = 0; si < sheets.size(); ++si) {
        const Sheet &s = sheets[si];
        // The list holds the names of the earlier sheets, so two sheets called "A" come out as "A"
        // and "A (2)".
        names.push_back(fitSheetName(s.name, names));
        QByteArray out;
        record(out, rBOF, bof(0x0010));

        for (size_t c = 0; c < s.columnWidths.size() && c < size_t(kXlsCols); ++c) {
            // A width of zero or less means none was chosen; without a COLINFO record the column
            // keeps the default width.
            if (s.columnWidths[c] <= 0)
                continue;
            Bytes b;
            b.u16(unsigned(c));
            b.u16(unsigned(c));
            // Widths are stored in 1/256 of a character: 12.5 becomes 3200. The cap of 255 keeps
            // the product at 65280 or less, which fits the 16-bit field.
            b.u16(unsigned(std::min(255.0, s.columnWidths[c]) * 256));
            b.u16(15);
            b.u16(0);
            b.u16(0);
            record(out, rCOLINFO, b.data);
        }

        int rowCount = int(s.rows.size()) + (s.header.empty() ? 0 : 1);
        size_t colCount = s.header.size();
        for (const auto &r : s.rows)
            colCount = std::max(colCount, r.size());
        {
            // The ends are one past the last row and column: 3 rows of 2 cells give 0, 3, 0, 2.
            // The row end takes 32 bits because a full sheet has 65536 rows, one more than 16 bits
            // can hold.
            Bytes b;
            b.u32(0);
            b.u32(uint32_t(rowCount));
            b.u16(0);
            b.u16(unsigned(colCount));
            b.u16(0);
            record(out, rDIMENSIONS, b.data);
        }

        int row = 0;
        // Writes the six bytes that every cell record starts with. It captures row by reference,
        // so it uses the row current at the time of the call.
        auto header = [&](Bytes &b, int col, unsigned x) {
            b.u16(unsigned(row));
            b.u16(unsigned(col));
            b.u16(x);
        };
        if (!s.header.empty()) {
            const unsigned boldXf = styleOf({}, true);
            for (size_t c = 0; c < s.header.size(); ++c) {
                Bytes b;
                header(b, int(c), boldXf);
                b.u32(stringOf(detail::cellText(s.header[c])));
                record(out, rLABELSST, b.data);
            }
            ++row;
        }
        for (const auto &cells : s.rows) {
            for (size_t c = 0; c < cells.size(); ++c) {
                const SheetCell &cell = cells[c];
                // The style is looked up for blank cells too, so an empty cell keeps its format
                // and weight.
                const unsigned x = styleOf(detail::effectiveFormat(cell), cell.bold);
                Bytes b;
                header(b, int(c), x);
                switch (cell.type) {
                case SheetCell::Type::Text:
                    // An empty text becomes a BLANK record, which carries the style without taking
                    // a shared string.
                    if (cell.text.isEmpty()) {
                        record(out, rBLANK, b.data);
                    } else {
                        b.u32(stringOf(detail::cellText(cell.text)));
                        record(out, rLABELSST, b.data);
                    }
                    break;
                case SheetCell::Type::Number:
                case SheetCell::Type::Date:
                    // A NUMBER record cannot show NaN or an infinity as a value, so such a cell is
                    // written blank with its style.
                    if (std::isfinite(cell.number)) {
                        b.f64(cell.number);
                        record(out, rNUMBER, b.data);
                    } else {
                        record(out, rBLANK, b.data);
                    }
                    break;
                case SheetCell::Type::Boolean:
                    b.u8(cell.boolean ? 1 : 0);
                    // This byte tells a boolean (0) from an error code (1), since both use the
                    // same record type.
                    b.u8(0);
                    record(out, rBOOLERR, b.data);
                    break;
                case SheetCell::Type::Blank: record(out, rBLANK, b.data); break;
                }
            }
            // Advances after an empty row as well, so the rows below it stay in place.
            ++row;
        }
        {
            Bytes b;
            b.u16(si == 0 ? 0x06B6 : 0x00B6); // grid, headers, zeros, outline; first sheet selected
            b.u16(0);
            b.u16(0);
            b.u16(64); // grid colour: automatic
            b.u16(0);
            b.u16(0);
            b.u16(0);
            b.u32(0);
            record(out, rWINDOW2, b.data);
        }
        record(out, rEOF, {});
        sheetStreams.push_back(out);
    }

    // Workbook globals.
    QByteArray g;
    record(g, rBOF, bof(0x0005));
    {
        Bytes b;
        b.u16(1200); // UTF-16
        record(g, rCODEPAGE, b.data);
    }
    {
        Bytes b;
        // Left and top of the window, then its width and height, in twips.
        b.u16(0);
        b.u16(0);
        b.u16(0x4000);
        b.u16(0x2000);
        b.u16(0x0038); // horizontal and vertical scroll bars, sheet tabs
        b.u16(0);      // active sheet
        b.u16(0);      // first visible tab
        b.u16(1);      // selected sheets
        b.u16(600);    // tab width ratio
        record(g, rWINDOW1, b.data);
    }
    {
        Bytes b;
        b.u16(0); // 1900 date system
        record(g, rDATE1904, b.data);
    }
    for (int i = 0; i < 4; ++i)
        record(g, rFONT, font(false)); // fonts 0-3 (4 is never used)
    record(g, rFONT, font(true));      // font 5: bold
    // The map runs in order of format text, not of number. That is harmless, because each FORMAT
    // record carries its own number and XFs refer to that.
    for (const auto &[fmt, idx] : formatIndex) {
        Bytes b;
        b.u16(idx);
        b.raw(unicodeString(fmt, false));
        record(g, rFORMAT, b.data);
    }
    // Style XFs 0-14, default cell XF 15, then the cell styles in index order.
    record(g, rXF, xf(0, 0, true, 0x00));
    // XFs 1 and 2 take font 1, XFs 3 and 4 font 2 and the rest font 0. These fonts are identical
    // here, so the choice does not change how cells look.
    for (int i = 1; i < 15; ++i)
        record(g, rXF, xf(i <= 2 ? 1 : i <= 4 ? 2 : 0, 0, true, 0xF4));
    record(g, rXF, xf(0, 0, false, 0x00));
    // Cells refer to an XF by its position among the XF records, so these must go out in the order
    // in which styleOf numbered them. The map is sorted by format text, hence the copy sorted by
    // index.
    std::vector<std::pair<unsigned, CellStyle>> byIndex;
    for (const auto &[style, idx] : xfIndex)
        byIndex.emplace_back(idx, style);
    std::sort(byIndex.begin(), byIndex.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // The lookup by format finds an existing entry, because styleOf registered each non-empty
    // format before giving out the XF index.
    for (const auto &[idx, style] : byIndex)
        record(g, rXF, xf(style.bold ? 5 : 0, style.format.isEmpty() ? 0 : formatIndex[style.format], false, 0xFC));
    {
        Bytes b;
        b.u16(0x8000); // built-in style of XF 0
        b.u8(0);       // "Normal"
        b.u8(0xFF);
        record(g, rSTYLE, b.data);
    }
    std::vector<qsizetype> boundsheetOffsets;
    for (const QString &name : names) {
        Bytes b;
        // Position of the offset field in the record about to be written, past the 4 bytes of its
        // type and length.
        boundsheetOffsets.push_back(g.size() + 4);
        b.u32(0); // patched below
        b.u8(0);  // visible
        b.u8(0);  // worksheet
        b.raw(unicodeString(name, true));
        record(g, rBOUNDSHEET, b.data);
    }

    // SST with CONTINUE records; EXTSST points at every dsst-th string.
    const uint32_t dsst = std::max<uint32_t>(8, uint32_t((sst.size() + 127) / 128));
    std::vector<std::pair<uint32_t, uint16_t>> buckets; // stream position, offset in record
    {
        QByteArray rec;
        uint16_t type = rSST;
        {
            Bytes b;
            b.u32(sstTotal);
            b.u32(uint32_t(sst.size()));
            rec = b.data;
        }
        // Writes out the pending data. The first record is the SST and the later ones are
        // CONTINUE, which is why the type changes here.
        auto flush = [&] {
            record(g, type, rec);
            rec.clear();
            type = rCONTINUE;
        };
        for (size_t i = 0; i < sst.size(); ++i) {
            const QString &s = sst[i];
            const bool high = !fitsLatin1(s);
            const int charSize = high ? 2 : 1;
            // String header (and its first character) never split.
            if (rec.size() + 3 + charSize > kMaxRecordData)
                flush();
            // Must come after the possible flush above, so that the position is in the record
            // where the string really starts. Both numbers count the 4-byte record header: the
            // first string follows the two counts and has 12 as its offset in the record.
            // Positions in g are positions in the stream, as the globals come first.
            if (i % dsst == 0)
                buckets.emplace_back(uint32_t(g.size() + 4 + rec.size()), uint16_t(4 + rec.size()));
            Bytes h;
            h.u16(unsigned(s.size()));
            h.u8(high ? 1 : 0);
            rec.append(h.data);
            const QByteArray body = chars(s, high);
            qsizetype pos = 0;
            while (pos < body.size()) {
                // Rounded down to whole characters, so a two-byte one is never cut in half: 11
                // free bytes give a room of 10.
                qsizetype room = (kMaxRecordData - rec.size()) / charSize * charSize;
                if (room <= 0) {
                    flush();
                    rec.append(char(high ? 1 : 0)); // option byte at the start of the continuation
                    // The option byte leaves 8223 bytes, of which two-byte characters can use
                    // 8222.
                    room = (kMaxRecordData - rec.size()) / charSize * charSize;
                }
                const qsizetype n = std::min(room, body.size() - pos);
                rec.append(body.mid(pos, n));
                pos += n;
            }
        }
        // Runs even when there are no strings; the SST then holds just its two zero counts.
        flush();
    }
    {
        Bytes b;
        b.u16(dsst);
        for (const auto &[ib, cb] : buckets) {
            b.u32(ib);
            b.u16(cb);
            b.u16(0);
        }
        record(g, rEXTSST, b.data);
    }
    record(g, rEOF, {});

    // Place the sheets after the globals and patch their offsets.
    QByteArray stream = g;
    for (size_t i = 0; i < sheetStreams.size(); ++i) {
        // Offsets count from the start of the stream to the BOF of the sheet. Patching overwrites
        // the four zero bytes without changing any length, so offsets already stored stay right.
        const auto offset = uint32_t(stream.size());
        // Lowest byte first: 0x1234 is stored as 34 12 00 00.
        for (int k = 0; k < 4; ++k)
            stream[boundsheetOffsets[i] + k] = char((offset >> (8 * k)) & 0xFF);
        stream.append(sheetStreams[i]);
    }
    return stream;
}

// Wraps the stream in an OLE2 container laid out as header, stream, directory, FAT and DIFAT
// sectors. Sector numbers do not count the header, so sector n starts at byte (n + 1) * 512. The
// order of the output below has to match the start sectors computed here.
QByteArray compoundFile(const QByteArray &workbookStream)
{
    constexpr uint32_t kSector = 512;
    constexpr uint32_t FREESECT = 0xFFFFFFFF, ENDOFCHAIN = 0xFFFFFFFE, FATSECT = 0xFFFFFFFD, DIFSECT = 0xFFFFFFFC,
                       NOSTREAM = 0xFFFFFFFF;
    QByteArray stream = workbookStream;
    // Streams under 4096 bytes would belong in the mini stream; keep this one in
    // ordinary sectors by padding it (readers stop at the last EOF record).
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    // Rounded up to whole sectors: 5000 bytes take 10.
    const uint32_t streamSectors = uint32_t((stream.size() + kSector - 1) / kSector);
    const uint32_t dirSectors = 1;

    // The FAT also has to cover its own sectors and those of the DIFAT, so the counts are
    // recomputed until they settle. With 127 stream sectors the first pass has 127 + 1 + 1 = 129
    // in total and needs 2 FAT sectors; the second has 130, still needs 2, and stops.
    uint32_t fatSectors = 1, difatSectors = 0;
    for (;;) {
        const uint32_t total = streamSectors + dirSectors + fatSectors + difatSectors;
        const uint32_t needFat = (total + 127) / 128;
        // The header lists the first 109 FAT sectors; the 110th calls for one DIFAT sector, (1 +
        // 126) / 127 = 1.
        const uint32_t needDifat = needFat > 109 ? (needFat - 109 + 126) / 127 : 0;
        if (needFat == fatSectors && needDifat == difatSectors)
            break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    const uint32_t dirStart = streamSectors;
    const uint32_t fatStart = dirStart + dirSectors;
    const uint32_t difatStart = fatStart + fatSectors;
    const uint32_t totalSectors = difatStart + difatSectors;

    // Sized in whole FAT sectors of 128 entries, so the entries past the last sector in use stay
    // marked free.
    std::vector<uint32_t> fat(size_t(fatSectors) * 128, FREESECT);
    // The stream is one unbroken run, so each entry names the next sector: with 8 sectors, entries
    // 0 to 6 hold 1 to 7 and entry 7 ends the chain.
    for (uint32_t i = 0; i < streamSectors; ++i)
        fat[i] = i + 1 < streamSectors ? i + 1 : ENDOFCHAIN;
    fat[dirStart] = ENDOFCHAIN;
    // The FAT and DIFAT sectors are in no chain but need their own marks, or they would count as
    // free space.
    for (uint32_t i = 0; i < fatSectors; ++i)
        fat[fatStart + i] = FATSECT;
    for (uint32_t i = 0; i < difatSectors; ++i)
        fat[difatStart + i] = DIFSECT;

    Bytes out;
    // Header
    out.raw(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    out.raw(QByteArray(16, '\0'));
    // Minor version, major version 3 and the little-endian byte order mark.
    out.u16(0x003E);
    out.u16(0x0003);
    out.u16(0xFFFE);
    out.u16(9); // 512-byte sectors
    out.u16(6); // 64-byte mini sectors
    out.raw(QByteArray(6, '\0'));
    out.u32(0); // directory sectors (version 3)
    out.u32(fatSectors);
    out.u32(dirStart);
    out.u32(0);
    // Size below which a stream belongs in the mini stream.
    out.u32(4096);
    out.u32(ENDOFCHAIN); // no mini FAT
    out.u32(0);
    out.u32(difatSectors ? difatStart : ENDOFCHAIN);
    out.u32(difatSectors);
    // All 109 slots are written, used or not, which fills the header to 76 + 109 * 4 = 512 bytes.
    for (uint32_t i = 0; i < 109; ++i)
        out.u32(i < fatSectors ? fatStart + i : FREESECT);

    // Stream sectors
    out.raw(stream);
    // Fills up the last stream sector, so that the directory starts on a sector boundary.
    out.raw(QByteArray(qsizetype(streamSectors) * kSector - stream.size(), '\0'));

    // Directory: root, Workbook, two unused entries.
    auto entry = [&out](const QString &name, uint8_t type, uint32_t child, uint32_t start, uint32_t size) {
        QByteArray n(64, '\0');
        for (qsizetype i = 0; i < name.size() && i < 31; ++i) {
            n[i * 2] = char(name.at(i).unicode() & 0xFF);
            n[i * 2 + 1] = char(name.at(i).unicode() >> 8);
        }
        out.raw(n);
        // Length in bytes with the closing null: "Workbook" gives (8 + 1) * 2 = 18. An unused
        // entry has 0.
        out.u16(name.isEmpty() ? 0 : unsigned(name.size() + 1) * 2);
        out.u8(type);
        out.u8(type ? 1 : 0); // black
        out.u32(NOSTREAM);    // left sibling
        out.u32(NOSTREAM);    // right sibling
        out.u32(child);
        out.raw(QByteArray(16, '\0')); // CLSID
        out.u32(0);                    // state bits
        out.raw(QByteArray(16, '\0')); // times
        out.u32(start);
        out.u32(size);
        out.u32(0);
    };
    // The child is entry 1, the workbook. The start is an end mark because the root would point at
    // a mini stream, and there is none.
    entry(QStringLiteral("Root Entry"), 5, 1, ENDOFCHAIN, 0);
    // The stream starts at sector 0, and its size includes the padding to 4096 bytes, which keeps
    // it out of the mini stream.
    entry(QStringLiteral("Workbook"), 2, NOSTREAM, 0, uint32_t(stream.size()));
    entry({}, 0, NOSTREAM, 0, 0);
    entry({}, 0, NOSTREAM, 0, 0);

    // FAT
    for (uint32_t v : fat)
        out.u32(v);
    // DIFAT sectors: FAT sectors beyond the 109 of the header, 127 per sector and a link.
    for (uint32_t d = 0; d < difatSectors; ++d) {
        for (uint32_t k = 0; k < 127; ++k) {
            // Continues the numbering where the header stops: the first DIFAT sector begins with
            // FAT sector 109, the second with 236.
            const uint32_t fatNo = 109 + d * 127 + k;
            out.u32(fatNo < fatSectors ? fatStart + fatNo : FREESECT);
        }
        out.u32(d + 1 < difatSectors ? difatStart + d + 1 : ENDOFCHAIN);
    }
    Q_ASSERT(out.data.size() == qsizetype(kSector) * (totalSectors + 1));
    return out.data;
}

// The whole file is built in memory before the temporary one is made, so a book over the limits
// throws without touching the disk.
void writeXls(const Workbook &book, const QString &path)
{
    const QByteArray bytes = compoundFile(xlsWorkbookStream(book));
    detail::ReplacingFile file(path);
    file.write(bytes);
    file.commit();
}

} // namespace kv
