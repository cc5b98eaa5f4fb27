// Exact finds by key in one probe or a few: a hash table of positions in the
// store's sorted entries (open addressing, at most half full). Finds are what the
// product lists do most, and a binary search over tens of thousands of keys
// touches a new cache line at every step.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "Key.h"

namespace velmo {

struct Entry;

class KeyIndex {
public:
  static constexpr size_t kNone = size_t(-1);

  // Indexes the entries as they are now (entries with the same key: the first).
  void rebuild(const std::vector<Entry>& entries);
  // The position of the entry with exactly this key, or kNone.
  size_t find(const std::vector<Entry>& entries, const Key& key) const;

private:
  std::vector<uint32_t> slots_;  // position + 1; 0 is an empty slot
  size_t mask_ = 0;
};

}  // namespace velmo
