/*
 * Turns attribute texts into values: numbers read as far as they parse, enumerations only from a
 * whole in-range decimal.
 */
#include "TextItemValues.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

TextTriple ReadTriple(const std::string& text) {
  TextTriple t;
  sscanf(text.c_str(), "%lf %lf %lf", &t.x, &t.y, &t.z);
  return t;
}

double ReadNumber(const std::string& text) { return strtod(text.c_str(), nullptr); }

int ReadEnumeration(const std::string& text, int min, int max, int fallback) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  long value = strtol(begin, &end, 10);
  // No digits, trailing text such as "3x", or an overflow of long: fallback.
  if (end == begin || *end != '\0' || errno == ERANGE) return fallback;
  return value < min || value > max ? fallback : (int)value;
}
