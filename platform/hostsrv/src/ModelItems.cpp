/*
 * Splits bytes into 28-byte items and copies each field from its packed offset, since ModelItem's
 * own layout need not match.
 */
#include "ModelItems.h"

#include <string.h>

std::vector<ModelItem> ModelItemsOf(const std::vector<uint8_t>& bytes) {
  std::vector<ModelItem> items;
  // Sixty bytes give two items, and the last four are dropped.
  for (size_t at = 0; at + kModelItemBytes <= bytes.size(); at += kModelItemBytes) {
    ModelItem item;
    memcpy(&item.code, &bytes[at], 2);
    memcpy(&item.pen, &bytes[at + 2], 2);
    memcpy(&item.x, &bytes[at + 4], 8);
    memcpy(&item.y, &bytes[at + 12], 8);
    memcpy(&item.z, &bytes[at + 20], 8);
    items.push_back(item);
  }
  return items;
}
