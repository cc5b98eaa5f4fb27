/*
 * Builds record keys by cutting a class id and an object id at their fixed lengths or at the first
 * NUL and padding them with blanks. idText drops that padding again, and an all-blank id gives an
 * empty string. makeKeyChecked refuses any input that cutting would change, instead of cutting it.
 */
#include "Key.h"

namespace velmo {

std::string Key::idText() const {
  size_t n = kIdLen;
  while (n > 0 && rawId()[n - 1] == ' ') --n;
  return std::string(rawId(), n);
}

void normaliseClass(const char* classId, char out[kClassLen]) {
  size_t i = 0;
  if (classId)
    for (; i < kClassLen && classId[i] != '\0'; ++i) out[i] = classId[i];
  for (; i < kClassLen; ++i) out[i] = ' ';
}

void normaliseId(const char* objectId, char out[kIdLen]) {
  size_t i = 0;
  if (objectId)
    for (; i < kIdLen && objectId[i] != '\0'; ++i) out[i] = objectId[i];
  for (; i < kIdLen; ++i) out[i] = ' ';
}

Key makeKey(const char* classId, const char* objectId) {
  Key key;
  normaliseClass(classId, key.bytes);
  normaliseId(objectId, key.bytes + kClassLen);
  return key;
}

bool makeKeyChecked(const std::string& classId, const std::string& objectId, Key& out) {
  if (classId.size() != kClassLen || objectId.size() > kIdLen) return false;
  if (classId.find('\0') != std::string::npos || objectId.find('\0') != std::string::npos) return false;
  out = makeKey(classId.c_str(), objectId.c_str());
  return true;
}

}  // namespace velmo
