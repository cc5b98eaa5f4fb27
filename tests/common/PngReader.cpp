/*
 * Reads a PNG file whole into memory, checks the signature, then walks the chunks and verifies
 * each chunk's CRC. The IHDR chunk supplies the size and must state bit depth 8 and colour type 2;
 * the bodies of all IDAT chunks are joined and inflated in one zlib call. Each row must carry
 * filter byte 0, which is dropped so that image.rgb ends up as plain RGB triples row by row.
 * CountPixelsNear then scans those triples.
 */
#include "PngReader.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

uint32_t BigEndian(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }

}  // namespace

bool ReadTestPng(const std::string& path, uidriver::Image& image, std::string* error) {
  // Stores the reason only when the caller asked for one, and returns false so that every check
  // can end with return fail(...).
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return fail("cannot open");
  std::vector<uint8_t> data;
  uint8_t chunk[4096];
  size_t got;
  while ((got = fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + got);
  fclose(f);
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (data.size() < 8 || memcmp(data.data(), signature, 8) != 0) return fail("no PNG signature");
  std::vector<uint8_t> packed;
  int width = 0, height = 0;
  // Each chunk is a 4-byte length, a 4-byte type, the body and a 4-byte CRC, so it takes 12 bytes
  // beyond its body; fewer than 12 bytes left over ends the walk.
  for (size_t at = 8; at + 12 <= data.size();) {
    uint32_t length = BigEndian(&data[at]);
    if (at + 12 + length > data.size()) return fail("cut chunk");
    const uint8_t* type = &data[at + 4];
    const uint8_t* body = &data[at + 8];
    // The CRC covers the type and the body but not the length, hence length + 4 bytes starting at
    // the type.
    uLong crc = crc32(crc32(0L, Z_NULL, 0), type, length + 4);
    if (crc != BigEndian(body + length)) return fail("bad chunk checksum");
    if (memcmp(type, "IHDR", 4) == 0) {
      width = static_cast<int>(BigEndian(body));
      height = static_cast<int>(BigEndian(body + 4));
      if (body[8] != 8 || body[9] != 2) return fail("not 8-bit RGB");
    } else if (memcmp(type, "IDAT", 4) == 0) {
      packed.insert(packed.end(), body, body + length);
    }
    at += 12 + length;
  }
  if (width <= 0 || height <= 0) return fail("no header");
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  // Each row is one filter byte and then width * 3 bytes; for example width 4 and height 2 give 13
  // bytes per row and 26 in all.
  std::vector<uint8_t> raw((rowBytes + 1) * height);
  uLongf rawSize = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
      rawSize != raw.size())
    return fail("bad image data");
  image.width = width;
  image.height = height;
  image.rgb.clear();
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = &raw[(rowBytes + 1) * y];
    // On this failure image already holds the size and the rows read before this one.
    if (row[0] != 0) return fail("filtered rows are not read");
    image.rgb.insert(image.rgb.end(), row + 1, row + 1 + rowBytes);
  }
  return true;
}

int CountPixelsNear(const uidriver::Image& image, int r, int g, int b, int tolerance) {
  int count = 0;
  // The bound i + 2 < size skips a trailing partial triple; a channel counts when it is within
  // tolerance, edges included.
  for (size_t i = 0; i + 2 < image.rgb.size(); i += 3)
    if (abs(image.rgb[i] - r) <= tolerance && abs(image.rgb[i + 1] - g) <= tolerance &&
        abs(image.rgb[i + 2] - b) <= tolerance)
      ++count;
  return count;
}
