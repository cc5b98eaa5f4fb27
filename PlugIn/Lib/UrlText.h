// URL encoding of texts, and the way back.
#pragma once
#include <string>

// Letters and digits stay, a blank becomes "+", every other byte "%xx" with
// two lower-case hexadecimal digits.
std::string UrlEncode(const char* text);
// "%xx" becomes the byte it denotes; everything else, "+" included, stays. A
// "%" without two hexadecimal digits after it stays as it is.
std::string UrlDecode(const char* text);
