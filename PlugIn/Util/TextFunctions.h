// Small text helpers shared by the dialogs and the host requests.
#pragma once

#include <stddef.h>
#include <string>
#include <vector>

// Clears trailing blanks, CR, LF and zero bytes of a fixed-size text buffer of
// length bytes; returns buffer.
char* TrimRight(char* buffer, int length);

// Keeps the number in text (a buffer of textSize bytes) within [minimum,
// maximum]: a value below the minimum becomes the minimum, one above the
// maximum the maximum, written with "%.0f". A text that is no plain number
// (ReadPlainNumber: empty, "abc", "12abc", "NaN", "inf") becomes 0 held within
// the limits. Returns true when it rewrote the text; a limit whose text does
// not fit the buffer leaves the text unchanged (false).
bool ClampNumberText(char* text, size_t textSize, double minimum, double maximum);

// Whether text is one plain decimal number: blanks, a sign, digits with at
// most one point, an exponent, blanks. Its value into value (0 when it is
// none; a number too large for a double gives an infinity of its sign).
bool ReadPlainNumber(const char* text, double* value);

// The pieces of text between the occurrences of separator, in order, and the
// piece after the last one. An empty separator gives the whole text.
std::vector<std::string> SplitString(const std::string& text, const std::string& separator);

// Reads the numbers of a text whose numbers are divided by single blanks into
// values (up to capacity of them; an empty piece reads as 0). Returns the
// number stored, -1 without text, -2 without array, -3 for capacity <= 0.
int ParseDoubles(const char* text, double* values, int capacity);
