// Record keys: a 3-byte class id followed by a 30-byte blank-padded object id.
// Keys compare byte by byte, which gives the walk order across classes.
#pragma once
#include <stddef.h>
#include <stdint.h>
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

  // Byte order, compared eight bytes at a time: finds and walks compare keys all
  // the time, and a library memcmp of 33 bytes goes byte by byte.
  int compare(const Key& other) const {
    for (size_t at = 0; at + 8 <= kKeyLen; at += 8) {
      uint64_t a = word(at), b = other.word(at);
      if (a != b) return a < b ? -1 : 1;
    }
    return int(uint8_t(bytes[kKeyLen - 1])) - int(uint8_t(other.bytes[kKeyLen - 1]));
  }
  bool operator<(const Key& other) const { return compare(other) < 0; }
  bool operator==(const Key& other) const { return compare(other) == 0; }
  bool operator!=(const Key& other) const { return compare(other) != 0; }
  // Spreads the key's bits for a hash table.
  uint64_t hash() const {
    uint64_t h = uint8_t(bytes[kKeyLen - 1]);
    for (size_t at = 0; at + 8 <= kKeyLen; at += 8) {
      h = (h ^ word(at)) * 0x9E3779B97F4A7C15ull;
      h ^= h >> 29;
    }
    return h;
  }

private:
  // Eight key bytes as a number that orders as the bytes do.
  uint64_t word(size_t at) const {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes + at);
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
    return v;
  }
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
