// Product rows: appending keeps one zero row behind the last, counting stops
// at the first row without an object id, freeing clears the holder.
#include "NodeListData.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

namespace {
// Builds a row whose unused bytes are all zero. snprintf keeps each id within its fixed array, and
// FreeArea marks the row so a copy can be told from an empty row.
NodeListData Row(const char* id) {
  NodeListData row;
  memset(&row, 0, sizeof row);
  snprintf(row.ObjectId, sizeof row.ObjectId, "%s", id);
  snprintf(row.ClassId, sizeof row.ClassId, "%s", "OTP");
  row.FreeArea = 12.5;
  return row;
}
}  // namespace

TEST(NodeListData, AppendsCopiesBehindTheRowsWithAZeroRowAfter) {
  NodeListData* rows = nullptr;
  for (const char* id : {"A-1", "A-2", "A-3"}) {
    NodeListData row = Row(id);
    ASSERT_EQ(InsertNodeListDataItem(&rows, &row), 0);
  }
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(CountNodeListData(rows), 3);
  EXPECT_STREQ(rows[0].ObjectId, "A-1");
  EXPECT_STREQ(rows[2].ObjectId, "A-3");
  EXPECT_STREQ(rows[2].ClassId, "OTP");
  EXPECT_EQ(rows[1].FreeArea, 12.5);
  NodeListData zero;
  memset(&zero, 0, sizeof zero);
  // The row behind the last one is all zero bytes. CountNodeListData stops on that zero row, so
  // three appends must leave four rows in the block.
  EXPECT_EQ(memcmp(&rows[3], &zero, sizeof zero), 0);
  // Freeing returns 0 and sets the holder back to null. Freeing a holder that is already null also
  // returns 0 (see 636), so a second free is harmless.
  EXPECT_EQ(FreeNodeListData(&rows), 0);
  EXPECT_EQ(rows, nullptr);
}

TEST(NodeListData, AppendsManyRowsAtOnceBehindTheRows) {
  NodeListData* rows = nullptr;
  NodeListData first = Row("A-1");
  ASSERT_EQ(InsertNodeListDataItem(&rows, &first), 0);
  const NodeListData more[] = {Row("B-1"), Row("B-2")};
  ASSERT_EQ(AppendNodeListData(&rows, more, 2), 0);
  // A count of 0 adds nothing and still returns 0. A null source with a count of 2 is refused with
  // -1 at 625.
  EXPECT_EQ(AppendNodeListData(&rows, more, 0), 0);  // nothing to add
  EXPECT_EQ(CountNodeListData(rows), 3);
  EXPECT_STREQ(rows[1].ObjectId, "B-1");
  EXPECT_STREQ(rows[2].ObjectId, "B-2");
  EXPECT_EQ(rows[3].ObjectId[0], 0);
  EXPECT_EQ(AppendNodeListData(&rows, nullptr, 2), -1);
  FreeNodeListData(&rows);
}

TEST(NodeListData, MissingArgumentsAreRefused) {
  NodeListData row = Row("A-1");
  EXPECT_EQ(InsertNodeListDataItem(nullptr, &row), -1);
  NodeListData* rows = nullptr;
  EXPECT_EQ(InsertNodeListDataItem(&rows, nullptr), -1);
  EXPECT_EQ(rows, nullptr);
  EXPECT_EQ(FreeNodeListData(nullptr), 0);
  EXPECT_EQ(FreeNodeListData(&rows), 0);
  EXPECT_EQ(CountNodeListData(nullptr), 0);
}

TEST(NodeListData, ARowWithoutIdEndsTheCount) {
  NodeListData* rows = nullptr;
  NodeListData first = Row("A-1");
  NodeListData empty = Row("");
  NodeListData third = Row("A-3");
  InsertNodeListDataItem(&rows, &first);
  InsertNodeListDataItem(&rows, &empty);
  // Two rows are stored, but the empty id in the second row ends the count at 1.
  EXPECT_EQ(CountNodeListData(rows), 1);
  // A row appended after it lands behind the counted rows.
  InsertNodeListDataItem(&rows, &third);
  // Appending uses the counted end, so "A-3" overwrites the row without an id at index 1 instead
  // of going to index 2.
  EXPECT_STREQ(rows[1].ObjectId, "A-3");
  FreeNodeListData(&rows);
}
