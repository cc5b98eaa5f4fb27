// Text <-> value conversions of attributes and texts.
#pragma once

#include "ticppException.h"

#include <sstream>
#include <string>

namespace ticpp {

// Numbers with six significant digits, shortest form (as "%g").
template <typename T>
std::string ToString(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}
inline std::string ToString(const std::string& value) { return value; }
inline std::string ToString(const char* value) { return value ? value : ""; }

// Reads the whole text as a T; false when it is not one (blanks around a
// number are allowed).
template <typename T>
bool FromString(const std::string& text, T* value) {
  std::istringstream in(text);
  T read;
  in >> read;
  if (in.fail()) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  *value = read;
  return true;
}
inline bool FromString(const std::string& text, std::string* value) {
  *value = text;
  return true;
}

}  // namespace ticpp
