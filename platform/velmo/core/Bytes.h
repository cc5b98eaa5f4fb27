// Little-endian reading and writing of the file formats' integers and floats.
#pragma once
#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <vector>

namespace velmo {

// The first byte is the low one, so 0x34 0x12 reads as 0x1234. There are no bounds checks; the
// pointer must have 2, 4 or 8 readable bytes.
inline uint16_t getU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t getU32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
// The low four bytes come first.
inline uint64_t getU64(const uint8_t* p) { return uint64_t(getU32(p)) | (uint64_t(getU32(p + 4)) << 32); }

inline void putU8(std::vector<uint8_t>& out, uint8_t v) { out.push_back(v); }
inline void putU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
inline void putU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
inline void putU64(std::vector<uint8_t>& out, uint64_t v) {
  putU32(out, uint32_t(v));
  putU32(out, uint32_t(v >> 32));
}
inline void putBytes(std::vector<uint8_t>& out, const void* data, size_t size) {
  const uint8_t* p = static_cast<const uint8_t*>(data);
  out.insert(out.end(), p, p + size);
}
// Overwrites four bytes already in out, so a size or offset can be patched after its payload is
// written. at + 4 must not pass out.size().
inline void setU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
}
inline void setU64(std::vector<uint8_t>& out, size_t at, uint64_t v) {
  setU32(out, at, uint32_t(v));
  setU32(out, at + 4, uint32_t(v >> 32));
}

// Bounds-checked cursor over untrusted bytes: every read fails (and stays failed)
// instead of running past the end.
class ByteReader {
public:
  ByteReader(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
  bool ok() const { return ok_; }
  size_t left() const { return size_t(end_ - p_); }
  const uint8_t* pos() const { return p_; }
  bool skip(size_t n) {
    // Fewer than n bytes left fails the reader for good. The position stays where it was.
    if (!ok_ || left() < n) return ok_ = false;
    p_ += n;
    return true;
  }
  const uint8_t* take(size_t n) {
    // Returns a pointer into the caller's buffer, or nullptr once the reader has failed.
    const uint8_t* at = p_;
    return skip(n) ? at : nullptr;
  }
  uint8_t u8() {
    const uint8_t* at = take(1);
    // A failed read gives 0, so a run of reads can be checked once with ok() at its end.
    return at ? at[0] : 0;
  }
  uint16_t u16() {
    const uint8_t* at = take(2);
    return at ? getU16(at) : 0;
  }
  uint32_t u32() {
    const uint8_t* at = take(4);
    return at ? getU32(at) : 0;
  }
  uint64_t u64() {
    const uint8_t* at = take(8);
    return at ? getU64(at) : 0;
  }

private:
  const uint8_t* p_;
  const uint8_t* end_;
  // Nothing sets this back to true once skip has cleared it.
  bool ok_ = true;
};

}  // namespace velmo
