// The generated database both sides of velmo_bench work on: product families with
// their members, written as a .zvd file and kept in memory for the other side.
#pragma once
#include <string>
#include <vector>

#include "Store.h"

struct BenchDatabase {
  velmo::Store store;              // every record, in key order
  std::vector<velmo::Key> finds;   // member keys in a scattered order, the same for both sides
  std::string path;                // the .zvd file
  size_t fileSize = 0;
};

// Generates families x members (plus a header and model records), writes the file;
// false with a message on stderr when it cannot be written.
bool MakeBenchDatabase(int families, int members, size_t findCount, const std::string& path, BenchDatabase& out);
