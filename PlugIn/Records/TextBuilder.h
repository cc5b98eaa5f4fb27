// Appending to standard strings: plain text with generous growth, printf-style
// formatting of any length, formatting with XML escaping, and bytes as
// hexadecimal. The dialogs build their XML records with these, the host
// requests their XML and their uploaded bytes.
#pragma once

#include <stddef.h>

#include <string>

// Appends text (nothing for NULL). When the capacity is too small for the new
// length it first grows to the new length plus 1024.
void AppendText(std::string& out, const char* text);

// Appends the printf-style formatted text, whole whatever its length. A format
// the formatter cannot handle (an encoding error) appends nothing.
void AppendFormat(std::string& out, const char* format, ...)
#ifdef __GNUC__
    __attribute__((format(gnu_printf, 2, 3)))
#endif
    ;

// The formatted text with & < > " ' replaced by their XML entities. Outside
// texts go in as arguments ("%s"), never as the format. NULL format: "".
std::string FormatXmlEscaped(const char* format, ...)
#ifdef __GNUC__
    __attribute__((format(gnu_printf, 1, 2)))
#endif
    ;

// Appends each byte as two upper-case hexadecimal digits, high half first.
void AppendHex(std::string& out, const void* bytes, size_t count);
