#include "TextFunctions.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

char* TrimRight(char* buffer, int length) {
  if (!buffer) return buffer;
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
  if (n < 0 || static_cast<size_t>(n) >= textSize || static_cast<size_t>(n) >= sizeof number)
    return false;
  memcpy(text, number, static_cast<size_t>(n) + 1);
  return true;
}
}  // namespace

bool ClampNumberText(char* text, size_t textSize, double minimum, double maximum) {
  if (!text || textSize == 0) return false;
  double value = atof(text);
  if (value < minimum) return WriteLimit(text, textSize, minimum);
  if (value > maximum) return WriteLimit(text, textSize, maximum);
  return false;
}

std::vector<std::string> SplitString(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos;
       start = at + separator.size())
    pieces.push_back(text.substr(start, at - start));
  pieces.push_back(text.substr(start));
  return pieces;
}

int ParseDoubles(const char* text, double* values, int capacity) {
  if (!text) return -1;
  if (!values) return -2;
  if (capacity <= 0) return -3;
  int stored = 0;
  for (const std::string& piece : SplitString(text, " ")) {
    if (stored >= capacity) break;
    values[stored++] = atof(piece.c_str());
  }
  return stored;
}
