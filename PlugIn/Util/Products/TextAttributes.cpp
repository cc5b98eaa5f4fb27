#include "TextAttributes.h"

#include <string.h>

namespace {
// The byte count the library may fill: one less than the buffer, within the
// library's 16-bit size.
int16_t UsableBytes(size_t size) { return static_cast<int16_t>(size - 1 > 32767 ? 32767 : size - 1); }
}  // namespace

bool ReadTextAttribute(xvdb db, xvrec rec, uint16_t attribute, char* buffer, size_t size) {
  if (!buffer || size == 0) return false;
  memset(buffer, 0, size);
  if (!rec || size < 2) return false;
  int16_t count = 0;
  return xvcopyatt(db, rec, attribute, &count, buffer, UsableBytes(size)) != nullptr && count > 0;
}

bool FindTextAttribute(xvdb db, const char* classId, const char* objectId, uint16_t attribute, char* buffer,
                       size_t size) {
  if (!buffer || size == 0) return false;
  memset(buffer, 0, size);
  if (!classId || !objectId || size < 2) return false;
  int16_t count = 0;
  return xvfindatt(db, classId, objectId, attribute, &count, buffer, UsableBytes(size)) != nullptr && count > 0;
}
