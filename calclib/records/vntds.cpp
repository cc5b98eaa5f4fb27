// Duct sizes: text form, parsing and measures.
#include "vntds.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

namespace {
// One "%hd" field: optional blanks, an optional sign, digits; anything may
// follow. A number outside the 16-bit range is refused, not wrapped.
template <typename Char>
bool ReadShort(const Char* text, short* value) {
  const Char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (*p < '0' || *p > '9') return false;
  long long number = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    number = number * 10 + (*p - '0');
    // Stopping at 32768 bounds the value for long digit runs while still letting -32768 through;
    // "32768" itself is refused below.
    if (number > 32768) return false;
  }
  if (negative) number = -number;
  if (number > 32767 || number < -32768) return false;
  *value = static_cast<short>(number);
  return true;
}

// Modifies text: the first 'X' is lowered and the first 'x' is overwritten by a terminator.
// "400x200" gives a rectangle of 400 by 200, and "250" or "250mm" gives a circle of 250. Either
// number failing returns -1 and leaves out untouched.
template <typename Char>
short Scan(Char* text, vntds* out) {
  if (!text || !out) return -1;
  Char* x = nullptr;
  for (Char* p = text; *p; ++p) {
    if (*p == 'X') {
      *p = 'x';
      break;
    }
  }
  for (Char* p = text; *p; ++p) {
    if (*p == 'x') {
      x = p;
      break;
    }
  }
  short width = 0, height = 0;
  if (x) {
    *x = 0;
    if (!ReadShort(text, &width) || !ReadShort(x + 1, &height)) return -1;
    out->shape = 1;
    out->width = width;
    out->height = height;
    return 0;
  }
  if (!ReadShort(text, &width)) return -1;
  out->shape = 0;
  out->width = width;
  out->height = width;
  return 0;
}
}  // namespace

short vntds_is_rectangular(const vntds* size) { return size->shape == 1 ? 1 : 0; }
// Any shape other than 1 counts as circular.
short vntds_is_circular(const vntds* size) { return size->shape != 1 ? 1 : 0; }

void vntds_copy(vntds* destination, const vntds* source) { memcpy(destination, source, sizeof(vntds)); }

vntds* vntds_swap(vntds* size) {
  short width = size->width;
  size->width = size->height;
  size->height = width;
  return size;
}

// 14 characters hold the widest text, "-32768x-32768", and its terminator.
char* vntds_sprintf(const vntds* size, char* out) {
  if (size->shape == 1)
    snprintf(out, 14, "%hdx%hd", size->width, size->height);
  else
    snprintf(out, 14, "%hd", size->width);
  return out;
}

wchar_t* vntds_swprintf(const vntds* size, wchar_t* out) {
  if (size->shape == 1)
    swprintf(out, 33, L"%hdx%hd", size->width, size->height);
  else
    swprintf(out, 33, L"%hd", size->width);
  return out;
}

short vntds_sscanf(char* text, vntds* out) { return Scan(text, out); }
short vntds_swscanf(wchar_t* text, vntds* out) { return Scan(text, out); }

short vntds_equal_size(const vntds* a, const vntds* b) {
  return a->shape == b->shape && a->width == b->width && a->height == b->height ? 1 : 0;
}

// Returns 1 when a's larger measure is at least b's larger measure, for example 300x500 against
// 400x400.
short vntds_greater_b_or_h(const vntds* a, const vntds* b) {
  if (a->width >= b->width && a->width >= b->height) return 1;
  if (a->height >= b->width && a->height >= b->height) return 1;
  return 0;
}

// Diameter of the circle with the same area, sqrt(4wh/pi): 400x200 gives about 319.
float vntds_dekv(const vntds* size) {
  if (size->shape == 0) return size->width;
  float v = 4.0f * size->width * size->height / 3.1415927f;
  return v < 0.001f ? 0.0f : sqrtf(v);
}

// Hydraulic diameter 4A/P: 400x200 gives 320000/1200, about 267.
float vntds_dhydr(const vntds* size) {
  if (size->shape == 0) return size->width;
  float perimeter = 2.0f * size->width + 2.0f * size->height;
  if (perimeter < 1e-6f) return 0.0f;
  return 4.0f * size->width * size->height / perimeter;
}

// Rounded to the nearest whole number: 300x400 gives 500.
short vntds_diagonal(const vntds* size) {
  if (size->shape == 0) return size->width;
  double s = static_cast<double>(size->width) * size->width + static_cast<double>(size->height) * size->height;
  if (s < 0.5) return 0;
  // Two large measures can have a diagonal beyond the 16-bit result.
  double diagonal = floor(sqrt(s) + 0.5);
  return static_cast<short>(diagonal > 32767.0 ? 32767.0 : diagonal);
}

// Measures in millimetres give square metres; the circle uses pi/4, so 200 gives about 0.0314.
float vntds_m2(const vntds* size) {
  if (size->shape == 0) {
    double d = size->width;
    return static_cast<float>((0.785398163375 * d / 1000.0) * d / 1000.0);
  }
  return size->width / 1000.0f * (size->height / 1000.0f);
}

// Airflow divided by 1000 and by the area: 100 through a circle of 200 gives about 3.18. An area
// of 1e-6 or less gives 0.
float vntds_vms(const vntds* size, double airflow) {
  float area = vntds_m2(size);
  if (area > 1e-6f) return static_cast<float>(airflow / 1000.0 / area);
  return 0.0f;
}
