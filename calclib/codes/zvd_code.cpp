// Expanding a code template for one or two duct sizes.
#include <stdio.h>
#include <string.h>

#include "gw_text.h"
#include "zvd_code.h"

namespace {
// A template field's value and how it is written.
struct Field {
  short value = 0;
  int width = 0;  // minimum digits, zero-padded
};

// Parses the field after its "{" at *cursor, leaving the cursor after its
// "}". 0 or the template's error code.
short ParseField(const char** cursor, const vntds* size1, const vntds* size2, Field* field) {
  const char* t = *cursor;
  if (*t == 0) return -1;
  const unsigned char letter = gwtoupper(static_cast<unsigned char>(*t++));
  if (letter != 'B' && letter != 'H' && letter != 'D') return -2;
  int selector = 1;
  if (*t >= '1' && *t <= '9') selector = *t++ - '0';
  if (*t == 0) return -3;
  if (*t != ':' && *t != '}') return -2;

  const vntds* size = selector >= 2 ? size2 : size1;
  if (!size) return -1;  // the field needs a size the caller did not give
  if ((letter == 'D') != (size->shape == 0)) return -1;
  int divisor = 1;  // the value is stored in mm
  if (*t == ':') {
    while (*t == ':') ++t;
    if (*t == 0) return -3;
    if (*t >= '0' && *t <= '9') {
      field->width = *t++ - '0';
      if (*t == 0) return -4;
    }
    if (*t != '}') {
      if (t[0] == 0 || t[1] == 0) return -3;
      if (t[1] != 'm') return -5;
      if (t[0] == 'm') divisor = 1;
      else if (t[0] == 'c') divisor = 10;
      else if (t[0] == 'd') divisor = 100;
      else return -5;
      t += 2;
      if (*t != '}') return -3;
    }
  }
  ++t;  // the closing brace
  const short measure = letter == 'H' ? size->height : size->width;
  field->value = static_cast<short>(measure / divisor);
  *cursor = t;
  return 0;
}
}  // namespace

short zvd_build_code_ds2(char* out, int size, const char* templateText, const vntds* size1, const vntds* size2) {
  if (!out || size < 1) return 0;
  memset(out, ' ', static_cast<size_t>(size));
  if (!templateText) return 0;
  const char* t = templateText;
  int written = 0;
  while (written < size && *t != 0) {
    if (*t != '{') {
      out[written++] = *t++;
      continue;
    }
    ++t;
    Field field;
    const short result = ParseField(&t, size1, size2, &field);
    if (result != 0) return result;
    char text[16];
    snprintf(text, sizeof text, "%*.*hd", field.width, field.width, field.value);
    for (const char* c = text; *c != 0 && written < size; ++c) out[written++] = *c;
  }
  return 0;
}

short zvd_build_code_ds(char* out, const char* templateText, const vntds* size1, const vntds* size2) {
  return zvd_build_code_ds2(out, 30, templateText, size1, size2);
}
