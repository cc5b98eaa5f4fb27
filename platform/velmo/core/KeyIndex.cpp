/*
 * Fills a power-of-two table by linear probing from each key's hash, and find probes the same way
 * until it reaches an empty slot. Slots hold positions, so rebuild must run again whenever the
 * entries change.
 */
#include "KeyIndex.h"

#include "Store.h"

namespace velmo {

void KeyIndex::rebuild(const std::vector<Entry>& entries) {
  size_t size = 16;
  while (size < 2 * entries.size()) size *= 2;
  slots_.assign(size, 0);
  mask_ = size - 1;
  for (size_t i = 0; i < entries.size(); ++i) {
    size_t slot = size_t(entries[i].key.hash()) & mask_;
    while (slots_[slot] != 0) {
      if (entries[slots_[slot] - 1].key == entries[i].key) break;
      slot = (slot + 1) & mask_;
    }
    if (slots_[slot] == 0) slots_[slot] = uint32_t(i + 1);
  }
}

size_t KeyIndex::find(const std::vector<Entry>& entries, const Key& key) const {
  if (slots_.empty()) return kNone;
  for (size_t slot = size_t(key.hash()) & mask_; slots_[slot] != 0; slot = (slot + 1) & mask_) {
    size_t i = slots_[slot] - 1;
    if (entries[i].key == key) return i;
  }
  return kNone;
}

}  // namespace velmo
