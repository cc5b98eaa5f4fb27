// Building one JSON object per line from texts of the plug-in's code page.
#pragma once

#include <string>

namespace tstats {

class JsonLine {
public:
    JsonLine& Text(const char* key, const std::string& value);
    JsonLine& Number(const char* key, long long value);
    // The finished object with its line end.
    std::string Finish() const { return body_ + "}\n"; }

private:
    void Key(const char* key);
    std::string body_ = "{";
};

// Valid UTF-8 is kept; anything else is read in the ANSI code page.
std::string ToUtf8(const std::string& text);

}  // namespace tstats
