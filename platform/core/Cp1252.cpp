/*
 * Converts between UTF-16 text and Windows-1252 bytes: codes below 0x80 and from 0xA0 to 0xFF
 * stand for themselves, and the 32 between go through one table, indexed by decode and searched by
 * encode and canEncode.
 */
#include "platform/core/Cp1252.h"

namespace kv::cp1252 {

namespace {
// 0x80..0x9F; 0 marks the bytes the code page leaves undefined.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

int byteFor(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u)
            return 0x80 + i;
        // An undefined slot takes only the control character of its own code: at i = 1, U+0081
        // becomes 0x81, and decode turns it back into U+0081.
        if (kHigh[i] == 0 && u == char16_t(0x80 + i))
            return 0x80 + i;
    }
    return -1;
}
} // namespace

bool canEncode(QChar c)
{
    return byteFor(c.unicode()) >= 0;
}

QByteArray encode(const QString &text, char substitute)
{
    QByteArray out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += substitute; // one character outside the plane: one substitute
            ++i;
            continue;
        }
        const int b = byteFor(c.unicode());
        out += b >= 0 ? char(b) : substitute;
    }
    return out;
}

QString decode(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        // char may be signed, and a byte from 0x80 up would then be negative in the comparisons
        // below.
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0)
            out += QChar(kHigh[b - 0x80] ? kHigh[b - 0x80] : char16_t(b));
        else
            out += QChar(char16_t(b));
    }
    return out;
}

} // namespace kv::cp1252
