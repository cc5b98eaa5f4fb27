/*
 * Text helpers for fixed-size buffers and typed number fields: trimming, clamping a typed number,
 * reading one plain decimal, splitting, and reading blank-separated numbers. ClampNumberText
 * depends on ReadPlainNumber to reject anything but one whole plain number. It depends on
 * WriteLimit to rewrite the buffer only when the limit's text fits. ParseDoubles builds on
 * SplitString.
 */
#include "TextFunctions.h"

#include <ctype.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

char* TrimRight(char* buffer, int length) {
  if (!buffer) return buffer;
  // Walks back from length - 1 and stops at the first other character, so inner blanks stay; a
  // length of 0 or less changes nothing.
  for (int i = length - 1; i >= 0; --i) {
    char c = buffer[i];
    if (c != ' ' && c != '\r' && c != '\n' && c != 0) break;
    buffer[i] = 0;
  }
  return buffer;
}

namespace {
bool WriteLimit(char* text, size_t textSize, double limit) {
  char number[512];
  int n = snprintf(number, sizeof number, "%.0f", limit);
  // n is the full length snprintf wanted, so the text and its terminating zero fit only when n is
  // below both sizes; e.g. textSize 4 takes "999" but not "1000".
  if (n < 0 || static_cast<size_t>(n) >= textSize || static_cast<size_t>(n) >= sizeof number)
    return false;
  memcpy(text, number, static_cast<size_t>(n) + 1);
  return true;
}
}  // namespace

bool ClampNumberText(char* text, size_t textSize, double minimum, double maximum) {
  if (!text || textSize == 0) return false;
  double value;
  if (!ReadPlainNumber(text, &value)) {
    // Not a number (empty, "abc", "12abc", "NaN", "inf"): never handed on as
    // typed. It becomes 0 held within the limits, as an out-of-range value
    // becomes its limit.
    const double zero = 0.0 < minimum ? minimum : 0.0 > maximum ? maximum : 0.0;
    return WriteLimit(text, textSize, zero);
  }
  if (value < minimum) return WriteLimit(text, textSize, minimum);
  if (value > maximum) return WriteLimit(text, textSize, maximum);
  // A number within the limits keeps its text as typed, e.g. " 7.5 ", and false tells the caller
  // nothing was rewritten.
  return false;
}

bool ReadPlainNumber(const char* text, double* value) {
  if (value) *value = 0;
  if (!text) return false;
  const char* p = text;
  while (*p == ' ') ++p;
  // Only the span from start to end, without the blanks around it, is handed to strtod.
  const char* start = p;
  if (*p == '+' || *p == '-') ++p;
  int digits = 0;
  while (isdigit(static_cast<unsigned char>(*p))) ++p, ++digits;
  if (*p == '.') {
    ++p;
    while (isdigit(static_cast<unsigned char>(*p))) ++p, ++digits;
  }
  // Digits on both sides of the point count, so "." or "-" alone is rejected while ".5" and "5."
  // are read.
  if (digits == 0) return false;
  if (*p == 'e' || *p == 'E') {
    ++p;
    if (*p == '+' || *p == '-') ++p;
    // An exponent needs at least one digit after its optional sign, so "1e" and "1e+" are no
    // number.
    if (!isdigit(static_cast<unsigned char>(*p))) return false;
    while (isdigit(static_cast<unsigned char>(*p))) ++p;
  }
  const char* end = p;
  while (*p == ' ') ++p;
  // Anything after the trailing blanks, e.g. "12abc", makes the whole text no number.
  if (*p) return false;
  double number = strtod(std::string(start, end).c_str(), nullptr);
  // Too large for a double: its sign says which limit it passes.
  if (!isfinite(number)) number = number < 0 ? -HUGE_VAL : HUGE_VAL;
  if (value) *value = number;
  return true;
}

std::vector<std::string> SplitString(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  size_t start = 0;
  // Each search starts just past the previous separator, so adjacent separators give an empty
  // piece: "a  b" split by " " gives "a", "", "b".
  for (size_t at; (at = text.find(separator, start)) != std::string::npos;
       start = at + separator.size())
    pieces.push_back(text.substr(start, at - start));
  // The rest after the last separator is always added, so an empty text gives one empty piece.
  pieces.push_back(text.substr(start));
  return pieces;
}

int ParseDoubles(const char* text, double* values, int capacity) {
  if (!text) return -1;
  if (!values) return -2;
  if (capacity <= 0) return -3;
  int stored = 0;
  // Two blanks in a row give an empty piece that atof reads as 0; pieces beyond capacity are
  // ignored.
  for (const std::string& piece : SplitString(text, " ")) {
    if (stored >= capacity) break;
    values[stored++] = atof(piece.c_str());
  }
  return stored;
}
