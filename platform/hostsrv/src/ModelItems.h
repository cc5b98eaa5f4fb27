// The geometry model items that travel in a binary variable: 28 bytes each,
// packed (16-bit code, 16-bit pen, three doubles x, y, z), as the geometry
// library lays them out in memory.
#pragma once

#include <stdint.h>

#include <vector>

enum { kModelItemBytes = 28 };

struct ModelItem {
  int16_t code;
  int16_t pen;
  double x, y, z;
};

// The whole items in the bytes, in order; bytes after the last whole item
// are left out.
std::vector<ModelItem> ModelItemsOf(const std::vector<uint8_t>& bytes);
