/*
 * Appending works on the whole block at once. It counts the present items up to the end item,
 * reallocates room for those items plus the new ones plus a fresh end item, fills the new slots,
 * and writes the end item last. The caller's pointer is replaced only on success. Freeing resets
 * it to NULL.
 */
#include "ComboListData.h"

#include "DataSentinels.h"
#include "Dbg.h"
#include "gwMemory.h"

#include <string.h>

namespace {
const int kTagNewList = 10010;
const int kTagGrowList = 10011;

bool IsEndItem(const ComboListDataItem& item) {
  // Compared by bits: the sentinel must match exactly, whatever the FPU mode.
  return memcmp(&item.Value, &NULLFLOAT, sizeof(float)) == 0;
}

void SetItem(ComboListDataItem& item, float value, const char* text) {
  // Zeroing the whole item first makes the copied text always end with a zero byte. For example, a
  // 200-character text copies 127 characters and the last byte of Text stays 0.
  memset(&item, 0, sizeof item);
  item.Value = value;
  if (text) {
    size_t n = strnlen(text, COMBO_LIST_TEXT_SIZE - 1);
    memcpy(item.Text, text, n);
  }
}

int CountItems(const ComboListData* list) {
  int n = 0;
  if (list)
    while (!IsEndItem(list[n])) ++n;
  return n;
}
}  // namespace

int InsertComboListDataItem(ComboListData** list, double value, const char* text, int) {
  return AppendComboListDataItems(list, &value, &text, 1);
}

int AppendComboListDataItems(ComboListData** list, const double* values, const char* const* texts, int count) {
  if (!list) {
    DBG_ERROR("Wrong parameter ComboListData == NULL");
    return -1;
  }
  // A count of 0 or less returns 0 even without arrays; a positive count with a missing array
  // gives -1.
  if (count <= 0 || !values || !texts) return count <= 0 ? 0 : -1;
  int n = CountItems(*list);
  // For example, appending 2 items to a list of 3 asks for room for 6 items, the last one being
  // the new end item.
  size_t bytes = (static_cast<size_t>(n) + static_cast<size_t>(count) + 1) * sizeof(ComboListDataItem);
  void* block = *list ? gwGrealloc(*list, bytes, kTagGrowList) : gwGmalloc(bytes, kTagNewList);
  if (!block) return -1;

  ComboListData* items = static_cast<ComboListData*>(block);
  for (int i = 0; i < count; ++i)
    SetItem(items[n + i], static_cast<float>(values[i]), (texts[i] && *texts[i]) ? texts[i] : " ");
  SetItem(items[n + count], NULLFLOAT, nullptr);
  *list = items;
  return 0;
}

int FreeComboListData(ComboListData** list) {
  if (!list) return 0;
  if (*list) gwGfree(*list);
  *list = nullptr;
  return 0;
}
