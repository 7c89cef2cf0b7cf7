#pragma once
// Text put into the XML answers of the fakes.
#include <string>

namespace standin::peers {

// &, <, > and " written as character references.
inline std::string escapeXml(const std::string &s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace standin::peers
