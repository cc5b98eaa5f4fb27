// Duct size and installation definition of a record.
#include <string.h>

#include "zvdf.h"

namespace {
// Reads an attribute of 16-bit values into a zeroed buffer; whether it exists.
bool ReadShorts(xvdb db, xvrec rec, unsigned short attribute, short* values, short bytes) {
  memset(values, 0, bytes);
  short count = 0;
  return xvcopyatt(db, rec, attribute, &count, values, bytes) != nullptr && count > 0;
}
}  // namespace

short zvdf_load_ductsize(xvdb db, xvrec rec, vntds* out) {
  if (!out) return -1;
  memset(out, 0, sizeof *out);
  short values[80];
  if (ReadShorts(db, rec, 1650, values, 22)) {
    // type code, width or diameter, height (0 = circular), limits
    out->width = values[1];
    out->shape = values[2] != 0 ? 1 : 0;
    out->height = values[2] != 0 ? values[2] : values[1];
    return 0;
  }
  if (ReadShorts(db, rec, 1649, values, 20)) {
    out->width = out->height = values[1];  // old duct record: code, diameter, limits
  } else if (ReadShorts(db, rec, 1102, values, 160)) {
    out->width = out->height = values[0];
  }
  return -1;
}

short zvdf_load_installationdef(xvdb db, xvrec rec, char* out, int size) {
  if (!out || size < 1) return -1;
  memset(out, 0, size);
  // One byte is kept for the terminator: a stored text may fill the buffer.
  const int bytes = size - 1 > 32767 ? 32767 : size - 1;
  short count = 0;
  if (bytes > 0 && xvcopyatt(db, rec, 1513, &count, out, static_cast<short>(bytes)) != nullptr) return 0;
  out[0] = 0;
  return -1;
}
