// A small PNG writer: one IDAT chunk of zlib-compressed rows, no filtering.
#include "uiscreenshot.h"

#include <zlib.h>

#include <cstdio>
#include <memory>

namespace uidriver {
namespace {

// Deleter for the file's unique_ptr; the success path releases it and closes explicitly so that a
// close error can be reported.
struct FileCloser {
  void operator()(FILE* f) const {
    if (f) fclose(f);
  }
};

// PNG stores integers most significant byte first: 640 becomes 00 00 02 80.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value >> 24));
  out.push_back(static_cast<uint8_t>(value >> 16));
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  // The CRC covers the type and data but not the length, so it starts after the four length bytes.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
  PutBigEndian(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool WritePng(const std::string& path, const Image& image, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // The pixel buffer must match the dimensions exactly: a 2 by 2 image needs 12 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgb.size() != static_cast<size_t>(image.width) * image.height * 3)
    return fail("the image is empty or its size does not match its pixels");

  // Each row starts with its filter type (0: none).
  const size_t rowBytes = static_cast<size_t>(image.width) * 3;
  std::vector<uint8_t> raw;
  // Each row gets one extra filter byte, so a width of 100 gives 301 bytes per row.
  raw.reserve((rowBytes + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    const uint8_t* row = image.rgb.data() + rowBytes * y;
    raw.insert(raw.end(), row, row + rowBytes);
  }
  // compressBound gives the worst-case size; compress2 lowers packedSize to the actual length,
  // which the resize then applies.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
    return fail("compression failed");
  packed.resize(packedSize);

  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(image.width));
  PutBigEndian(header, static_cast<uint32_t>(image.height));
  header.push_back(8);  // bits per sample
  header.push_back(2);  // colour type: RGB
  header.push_back(0);  // deflate
  header.push_back(0);  // adaptive filtering
  header.push_back(0);  // no interlace

  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> file(signature, signature + 8);
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", packed);
  // IEND carries no data, so its length field is 0 and its CRC covers only the type.
  PutChunk(file, "IEND", {});

  std::unique_ptr<FILE, FileCloser> out(fopen(path.c_str(), "wb"));
  if (!out) return fail("cannot create " + path);
  if (fwrite(file.data(), 1, file.size(), out.get()) != file.size()) return fail("cannot write " + path);
  // Releasing first stops the deleter from closing twice; fclose flushes buffered bytes, so a late
  // write failure shows up here.
  if (fclose(out.release()) != 0) return fail("cannot write " + path);
  return true;
}

}  // namespace uidriver
