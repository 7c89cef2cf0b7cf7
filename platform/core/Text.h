#pragma once
// Texts written in the source: names of columns, controls and queries and the
// system's messages, in UTF-8.
#include <QString>

namespace kv {

inline QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace kv
