// CRC-32 (the zlib/PNG polynomial) over the body of a database or dictionary file,
// so that truncated or damaged files are refused at open.
#pragma once
#include <stddef.h>
#include <stdint.h>

namespace velmo {
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
}
