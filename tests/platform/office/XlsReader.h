/*
 * Turns the bytes of an .xls file back into sheets of typed cells, so that tests can compare them
 * with what was written. read() has streamOf() join the sectors of the Workbook stream and
 * records() split it, then gathers the globals before the sheets, because cells refer to shared
 * strings and styles by index. Segments carries strings across record borders. A bad signature, a
 * looping chain or a string table that ends early throws std::runtime_error.
 */
#pragma once
// Minimal reader of what the XLS writer produces: the OLE2 compound file and
// the BIFF8 records of the cells, for reading files back in tests.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

namespace xlsread {

inline uint32_t u16(const QByteArray &b, qsizetype at)
{
    // Little-endian. The casts to uint8_t stop bytes from 0x80 up being sign-extended; at + 1 must
    // lie inside b.
    return uint8_t(b[at]) | uint32_t(uint8_t(b[at + 1])) << 8;
}
inline uint32_t u32(const QByteArray &b, qsizetype at)
{
    return u16(b, at) | u16(b, at + 2) << 16;
}

// The named stream of a compound file (version 3, 512-byte sectors).
inline QByteArray streamOf(const QByteArray &file, const QString &name)
{
    if (file.left(8) != QByteArray::fromHex("D0CF11E0A1B11AE1"))
        throw std::runtime_error("no OLE2 signature");
    // The header stores the sector size as a power of two: 9 means 512 bytes.
    const uint32_t shift = u16(file, 30);
    const uint32_t size = 1u << shift;
    // Sector 0 comes after the header, which takes up one sector, hence n + 1.
    auto sector = [&](uint32_t n) { return file.mid(qsizetype(n + 1) * size, size); };
    const uint32_t fatCount = u32(file, 44);
    std::vector<uint32_t> fatSectors;
    // The header lists the first 109 FAT sectors; further ones are found through the DIFAT chain.
    for (uint32_t i = 0; i < 109 && fatSectors.size() < fatCount; ++i)
        fatSectors.push_back(u32(file, 76 + 4 * i));
    for (uint32_t d = u32(file, 68); d != 0xFFFFFFFE && fatSectors.size() < fatCount;) {
        const QByteArray s = sector(d);
        // The last entry of a DIFAT sector is the number of the next one, so 512 bytes give 127
        // FAT sectors.
        for (uint32_t i = 0; i < size / 4 - 1 && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(u32(s, 4 * i));
        d = u32(s, size - 4);
    }
    // Entry n holds the number of the sector that follows sector n; 0xFFFFFFFE ends a chain.
    std::vector<uint32_t> fat;
    for (uint32_t f : fatSectors) {
        const QByteArray s = sector(f);
        for (uint32_t i = 0; i < size / 4; ++i)
            fat.push_back(u32(s, 4 * i));
    }
    auto chain = [&](uint32_t start) {
        QByteArray out;
        for (uint32_t n = start, guard = 0; n != 0xFFFFFFFE; n = fat.at(n)) {
            // A chain with more steps than the FAT has entries must have visited a sector twice.
            if (++guard > fat.size())
                throw std::runtime_error("FAT loop");
            out.append(sector(n));
        }
        return out;
    };
    const QByteArray dir = chain(u32(file, 48));
    for (qsizetype at = 0; at + 128 <= dir.size(); at += 128) {
        // The length is in bytes and counts the closing null: "Workbook" has 18, so 18 / 2 - 1
        // gives 8 characters. Unused entries have length 0.
        const int len = int(u16(dir, at + 64));
        if (len < 2)
            continue;
        QString entry;
        for (int i = 0; i < len / 2 - 1; ++i)
            entry += QChar(char16_t(u16(dir, at + 2 * i)));
        // Type 2 marks a stream. Its sectors are looked up in the FAT, so the stream must not be
        // kept in the mini stream; the recorded size then cuts off the padding of the last sector.
        if (entry == name && dir[at + 66] == 2)
            return chain(u32(dir, at + 116)).left(u32(dir, at + 120));
    }
    throw std::runtime_error("stream not found");
}

// kind tells which of text, number and boolean holds the value; xf is set for each cell that was
// read.
struct Cell {
    enum Kind { None, Text, Number, Boolean, Blank } kind = None;
    QString text;
    double number = 0;
    bool boolean = false;
    unsigned xf = 0;
};

struct SheetData {
    QString name;
    std::map<std::pair<int, int>, Cell> cells;
    const Cell &at(int r, int c) const
    {
        // One shared empty cell of kind None stands for every position without a record, so
        // callers need no null check.
        static const Cell none;
        auto it = cells.find({r, c});
        return it == cells.end() ? none : it->second;
    }
};

struct Book {
    std::vector<SheetData> sheets;
    std::vector<QString> sst;
    std::map<unsigned, QString> formats;            // custom number formats by index
    std::vector<std::pair<unsigned, unsigned>> xfs; // (font, format) by XF index
    std::vector<bool> fontBold;                     // by font record order

    QString formatOf(unsigned xf) const
    {
        // Built-in formats have no FORMAT record and give an empty text.
        auto it = formats.find(xfs.at(xf).second);
        return it == formats.end() ? QString() : it->second;
    }
    bool boldOf(unsigned xf) const
    {
        unsigned f = xfs.at(xf).first;
        // Index 5, for example, means the fifth record, at position 4 of fontBold.
        const unsigned record = f >= 4 ? f - 1 : f; // font index 4 is never written
        return fontBold.at(record);
    }
};

struct Record {
    uint16_t type;
    QByteArray data;
};

inline std::vector<Record> records(const QByteArray &s, qsizetype from)
{
    std::vector<Record> out;
    // Stops after the EOF record, so reading the globals from 0 does not run on into the sheets
    // that follow in the same stream.
    for (qsizetype at = from; at + 4 <= s.size();) {
        const uint16_t type = uint16_t(u16(s, at));
        const uint32_t len = u16(s, at + 2);
        out.push_back({type, s.mid(at + 4, len)});
        at += 4 + len;
        if (type == 0x000A)
            break; // EOF
    }
    return out;
}

// Reads strings across SST and CONTINUE records.
class Segments {
public:
    explicit Segments(std::vector<QByteArray> segs) : segs_(std::move(segs)) {}
    uint8_t byte()
    {
        // Moves on only when another byte is needed, so data ending exactly at a border does not
        // overrun the last segment.
        if (off_ == segs_[seg_].size())
            next();
        return uint8_t(segs_[seg_][off_++]);
    }
    uint32_t word() { return byte() | uint32_t(byte()) << 8; }
    QString chars(uint32_t n, bool high)
    {
        QString out;
        while (n > 0) {
            // A string broken by a record border resumes after a fresh option byte, which may
            // change the character width. byte() skips no such option byte, so characters must be
            // read here.
            if (off_ == segs_[seg_].size()) {
                next();
                high = segs_[seg_][off_++] & 1; // option byte of the continuation
            }
            uint16_t c = uint8_t(segs_[seg_][off_++]);
            if (high)
                c |= uint16_t(uint8_t(segs_[seg_][off_++])) << 8;
            out += QChar(char16_t(c));
            --n;
        }
        return out;
    }

private:
    void next()
    {
        if (++seg_ >= segs_.size())
            throw std::runtime_error("SST overrun");
        off_ = 0;
    }
    std::vector<QByteArray> segs_;
    size_t seg_ = 0;
    qsizetype off_ = 0;
};

inline QString unicodeString(const QByteArray &d, qsizetype at, bool shortLen)
{
    // The count is in characters, in one or two bytes, and the option byte after it gives their
    // width.
    const uint32_t n = shortLen ? uint8_t(d[at]) : u16(d, at);
    const qsizetype p = at + (shortLen ? 1 : 2);
    const bool high = d[p] & 1;
    QString s;
    for (uint32_t i = 0; i < n; ++i)
        s += QChar(char16_t(high ? u16(d, p + 1 + 2 * i) : uint8_t(d[p + 1 + i])));
    return s;
}

inline Book read(const QByteArray &file)
{
    const QByteArray wb = streamOf(file, QStringLiteral("Workbook"));
    Book book;
    const auto globals = records(wb, 0);
    // The stream must open with a BOF record of version 0x0600, which is BIFF8.
    if (globals.empty() || globals[0].type != 0x0809 || u16(globals[0].data, 0) != 0x0600)
        throw std::runtime_error("no BIFF8 BOF");
    std::vector<std::pair<uint32_t, QString>> bounds;
    for (size_t i = 0; i < globals.size(); ++i) {
        const Record &r = globals[i];
        switch (r.type) {
        // A weight of 700 is bold. Records are kept in file order, since boldOf() finds them by
        // position.
        case 0x0031: book.fontBold.push_back(u16(r.data, 6) >= 700); break;
        case 0x041E: book.formats[u16(r.data, 0)] = unicodeString(r.data, 2, false); break;
        case 0x00E0: book.xfs.emplace_back(u16(r.data, 0), u16(r.data, 2)); break;
        case 0x0085: bounds.emplace_back(u32(r.data, 0), unicodeString(r.data, 6, true)); break;
        case 0x00FC: {
            std::vector<QByteArray> segs{r.data};
            // Only the CONTINUE records directly after the SST belong to it.
            for (size_t k = i + 1; k < globals.size() && globals[k].type == 0x003C; ++k)
                segs.push_back(globals[k].data);
            Segments in(segs);
            in.word();
            in.word(); // total
            const uint32_t lo = in.word();
            const uint32_t unique = lo | in.word() << 16;
            for (uint32_t s = 0; s < unique; ++s) {
                const uint32_t cch = in.word();
                // Only the width bit is used, so strings are expected without rich-text or
                // phonetic data.
                const uint8_t flags = in.byte();
                book.sst.push_back(in.chars(cch, flags & 1));
            }
            break;
        }
        default: break;
        }
    }
    // Offsets count from the start of the Workbook stream.
    for (const auto &[offset, name] : bounds) {
        SheetData sheet;
        sheet.name = name;
        for (const Record &r : records(wb, offset)) {
            // LABELSST, NUMBER, BOOLERR and BLANK all begin with row, column and XF index, two
            // bytes each, so their value starts at offset 6.
            if (r.type != 0x00FD && r.type != 0x0203 && r.type != 0x0205 && r.type != 0x0201)
                continue;
            Cell c;
            c.xf = u16(r.data, 4);
            if (r.type == 0x00FD) {
                c.kind = Cell::Text;
                c.text = book.sst.at(u32(r.data, 6));
            } else if (r.type == 0x0203) {
                c.kind = Cell::Number;
                // Copies the bytes in file order, which relies on a little-endian host.
                std::memcpy(&c.number, r.data.constData() + 6, 8);
            } else if (r.type == 0x0205) {
                c.kind = Cell::Boolean;
                c.boolean = r.data[6] != 0;
            } else {
                c.kind = Cell::Blank;
            }
            sheet.cells[{int(u16(r.data, 0)), int(u16(r.data, 2))}] = c;
        }
        book.sheets.push_back(sheet);
    }
    return book;
}

} // namespace xlsread
