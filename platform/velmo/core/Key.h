// Record keys: a 3-byte class id followed by a 30-byte blank-padded object id.
// Keys compare byte by byte, which gives the walk order across classes.
#pragma once
#include <stddef.h>
#include <string.h>
#include <string>

namespace velmo {

constexpr size_t kClassLen = 3;
constexpr size_t kIdLen = 30;
constexpr size_t kKeyLen = kClassLen + kIdLen;

struct Key {
  char bytes[kKeyLen];

  const char* classId() const { return bytes; }
  const char* rawId() const { return bytes + kClassLen; }
  std::string classText() const { return std::string(bytes, kClassLen); }
  // The object id without its padding.
  std::string idText() const;

  int compare(const Key& other) const { return memcmp(bytes, other.bytes, kKeyLen); }
  bool operator<(const Key& other) const { return compare(other) < 0; }
  bool operator==(const Key& other) const { return compare(other) == 0; }
  bool operator!=(const Key& other) const { return compare(other) != 0; }
};

// Copies a class id cut at the first NUL or after 3 bytes, blank-padded.
void normaliseClass(const char* classId, char out[kClassLen]);
// Copies an object id (C string, raw 30-byte id or 32-byte key) cut at the first NUL
// or after 30 bytes, blank-padded; so trailing blanks do not count.
void normaliseId(const char* objectId, char out[kIdLen]);
// A NULL class or id gives an all-blank part.
Key makeKey(const char* classId, const char* objectId);
// Key from exact byte strings (as parsed from source text); false when a part is too
// long or holds a NUL.
bool makeKeyChecked(const std::string& classId, const std::string& objectId, Key& out);

}  // namespace velmo
