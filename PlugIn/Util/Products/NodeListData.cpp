/*
 * Manages the growable product-row array, which ends with a zero row. Counting scans to that end
 * row. Appending reallocates once for the whole batch and rewrites the end row. Freeing resets the
 * caller's pointer.
 */
#include "NodeListData.h"

#include "Dbg.h"
#include "gwMemory.h"

#include <string.h>

namespace {
const int kTagNewRows = 10020;
const int kTagGrowRows = 10021;
}  // namespace

int CountNodeListData(const NodeListData* list) {
  int n = 0;
  if (list)
    while (list[n].ObjectId[0]) ++n;
  return n;
}

int InsertNodeListDataItem(NodeListData** list, const NodeListData* data) {
  return AppendNodeListData(list, data, 1);
}

int AppendNodeListData(NodeListData** list, const NodeListData* data, int count) {
  if (!list) {
    DBG_ERROR("Wrong parameter NodeListData == NULL");
    return -1;
  }
  if (!data) {
    DBG_ERROR("Wrong parameter newData == NULL");
    return -1;
  }
  if (count <= 0) return 0;
  int n = CountNodeListData(*list);
  // Room for the existing rows, the new ones and the end row: for example, 3 rows plus 2 new ones
  // take 6 rows of memory.
  size_t bytes = (static_cast<size_t>(n) + static_cast<size_t>(count) + 1) * sizeof(NodeListData);
  void* block = *list ? gwGrealloc(*list, bytes, kTagGrowRows) : gwGmalloc(bytes, kTagNewRows);
  if (!block) return -1;

  NodeListData* rows = static_cast<NodeListData*>(block);
  // The first new row overwrites the old end row at index n, and a fresh end row follows at n +
  // count.
  memcpy(&rows[n], data, static_cast<size_t>(count) * sizeof(NodeListData));
  memset(&rows[n + count], 0, sizeof(NodeListData));
  *list = rows;
  return 0;
}

int FreeNodeListData(NodeListData** list) {
  if (!list) return 0;
  if (*list) gwGfree(*list);
  *list = nullptr;
  return 0;
}

const NodeListData* SelectedNodeListRow(const NodeListData* list, float selection) {
  if (!list) return nullptr;
  // The cast truncates toward zero: a selection of 2.7 names row 2, and -0.5 gives row 0.
  int index = static_cast<int>(selection);
  if (index < 0 || index >= CountNodeListData(list)) index = 0;
  return &list[index];
}
