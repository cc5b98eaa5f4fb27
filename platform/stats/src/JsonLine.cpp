/*
 * Builds one JSON object as text. Key adds the separator and the quoted name, Text converts its
 * value to UTF-8 and escapes it, and Number writes a decimal. Finish closes the brace and adds the
 * line end. ToUtf8 keeps text that is valid UTF-8; anything else goes through UTF-16 from the ANSI
 * code page.
 */
#include "JsonLine.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace tstats {
namespace {

bool IsValidUtf8(const std::string& s)
{
    // An empty string counts as valid here, because MultiByteToWideChar returns 0 for zero length.
    return s.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.data(), static_cast<int>(s.size()), nullptr, 0) > 0;
}

std::string Escaped(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size() + 2);
    for (unsigned char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out;
}

}  // namespace

std::string ToUtf8(const std::string& text)
{
    if (IsValidUtf8(text)) return text;
    int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    // A failed conversion yields an empty string rather than the raw bytes.
    if (n <= 0) return std::string();
    std::vector<wchar_t> wide(static_cast<size_t>(n));
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    int m = WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, nullptr, 0, nullptr, nullptr);
    if (m <= 0) return std::string();
    std::string out(static_cast<size_t>(m), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, &out[0], m, nullptr, nullptr);
    return out;
}

void JsonLine::Key(const char* key)
{
    // body_ holds only "{" until the first field, so a longer body means a comma is needed.
    if (body_.size() > 1) body_ += ",";
    body_ += "\"";
    body_ += key;
    body_ += "\":";
}

JsonLine& JsonLine::Text(const char* key, const std::string& value)
{
    Key(key);
    body_ += "\"" + Escaped(ToUtf8(value)) + "\"";
    return *this;
}

JsonLine& JsonLine::Number(const char* key, long long value)
{
    Key(key);
    body_ += std::to_string(value);
    return *this;
}

}  // namespace tstats
