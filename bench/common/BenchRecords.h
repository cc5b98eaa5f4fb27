// Attribute setters for the records that the benchmarks generate.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "Record.h"

// Replaces the attribute's data with the raw bytes of values and its elementSize with sizeof(T);
// e.g. three int16_t values give 6 bytes of element size 2.
template <class T>
void SetValues(velmo::Record& r, uint16_t number, const std::vector<T>& values) {
  velmo::Attribute& a = r.attributes[number];
  a.elementSize = sizeof(T);
  const uint8_t* p = reinterpret_cast<const uint8_t*>(values.data());
  a.data.assign(p, p + values.size() * sizeof(T));
}

inline void SetText(velmo::Record& r, uint16_t number, const std::string& text) {
  velmo::Attribute& a = r.attributes[number];
  a.elementSize = 1;
  a.data.assign(text.begin(), text.end());
  // The terminating zero is stored as well, so "Kerlo" takes 6 bytes.
  a.data.push_back(0);
}

// count elements of elementSize bytes, each byte `fill`.
inline void SetFilled(velmo::Record& r, uint16_t number, uint16_t elementSize, size_t count, uint8_t fill) {
  velmo::Attribute& a = r.attributes[number];
  a.elementSize = elementSize;
  // e.g. elementSize 30 and count 4 give 120 bytes, each equal to fill.
  a.data.assign(size_t(elementSize) * count, fill);
}
