// Lists for combo and list boxes: items in one block, ended by NULLFLOAT.
#include "ComboListData.h"

#include "../lib/support/ErrorReportCounter.h"
#include "DataSentinels.h"

#include <acad/acadMemory.h>
#include <gtest/gtest.h>

#include <string.h>
#include <string>

namespace {

// The end item is recognised by the exact bit pattern of NULLFLOAT rather than by a float
// comparison.
bool IsEnd(const ComboListDataItem& item) {
  return memcmp(&item.Value, &NULLFLOAT, sizeof(float)) == 0;
}

// Owns a list for one test.
struct List {
  // The destructor frees the list and nulls the pointer, so every test releases its list on every
  // exit path.
  ComboListData* items = nullptr;
  ~List() { FreeComboListData(&items); }
};

TEST(InsertComboListDataItem, IntoNoListMakesTheItemAndTheEndItem) {
  List list;
  ASSERT_EQ(InsertComboListDataItem(&list.items, 7, "seven", 0), 0);
  ASSERT_NE(list.items, nullptr);
  EXPECT_EQ(list.items[0].Value, 7.0f);
  EXPECT_STREQ(list.items[0].Text, "seven");
  EXPECT_TRUE(IsEnd(list.items[1]));
  EXPECT_STREQ(list.items[1].Text, "");
}

TEST(InsertComboListDataItem, AppendsInOrder) {
  List list;
  // Fifty appends make the list grow many times; the end item then sits at index 50.
  for (int i = 0; i < 50; ++i)
    ASSERT_EQ(InsertComboListDataItem(&list.items, i, std::to_string(i).c_str()), 0);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(list.items[i].Value, static_cast<float>(i));
    EXPECT_EQ(std::string(list.items[i].Text), std::to_string(i));
  }
  EXPECT_TRUE(IsEnd(list.items[50]));
}

TEST(AppendComboListDataItems, AddsManyBehindTheItemsAsSingleInsertsWould) {
  List list;
  ASSERT_EQ(InsertComboListDataItem(&list.items, 1, "one"), 0);
  const double values[] = {2, 3, 4};
  // An empty text and a missing text are both stored as a single space.
  const char* const texts[] = {"two", "", nullptr};
  ASSERT_EQ(AppendComboListDataItems(&list.items, values, texts, 3), 0);
  // A count of zero returns 0 and leaves the list as it was.
  EXPECT_EQ(AppendComboListDataItems(&list.items, values, texts, 0), 0);  // nothing to add
  EXPECT_EQ(list.items[1].Value, 2.0f);
  EXPECT_STREQ(list.items[1].Text, "two");
  EXPECT_STREQ(list.items[2].Text, " ");  // as an insert of an empty or missing text
  EXPECT_STREQ(list.items[3].Text, " ");
  EXPECT_EQ(list.items[3].Value, 4.0f);
  EXPECT_TRUE(IsEnd(list.items[4]));
  ErrorReportCounter reports;
  // A missing list address returns -1 and produces exactly one error report.
  EXPECT_EQ(AppendComboListDataItems(nullptr, values, texts, 3), -1);
  EXPECT_EQ(reports.errors(), 1);
}

struct ItemCase {
  double value;
  const char* text;
  float storedValue;
  std::string storedText;
};

// Prints the text's length instead of the text, so the 200-character case gives a short test name;
// a NULL text prints 0.
void PrintTo(const ItemCase& c, std::ostream* os) {
  *os << c.value << " with a text of " << (c.text ? strlen(c.text) : 0) << " characters";
}

class InsertComboListDataItemCases : public testing::TestWithParam<ItemCase> {};

TEST_P(InsertComboListDataItemCases, StoresValueAsFloatAndTextCut) {
  const ItemCase& c = GetParam();
  List list;
  ASSERT_EQ(InsertComboListDataItem(&list.items, c.value, c.text), 0);
  EXPECT_EQ(list.items[0].Value, c.storedValue);
  EXPECT_EQ(std::string(list.items[0].Text), c.storedText);
  EXPECT_TRUE(IsEnd(list.items[1]));
}

// The 200-character text comes back cut to 127 characters, while one of exactly 127 is kept whole.
const std::string k200(200, 'x');
const std::string k127(127, 'y');

// Expected values are floats, so 0.1 is matched against 0.1f, the float the double is rounded to.
INSTANTIATE_TEST_SUITE_P(
    Table, InsertComboListDataItemCases,
    testing::Values(ItemCase{2.5, "a", 2.5f, "a"},
                    ItemCase{0.1, "b", 0.1f, "b"},  // nearest float
                    ItemCase{1, "", 1, " "},
                    ItemCase{1, nullptr, 1, " "},
                    ItemCase{3, k200.c_str(), 3, std::string(127, 'x')},
                    ItemCase{3, k127.c_str(), 3, k127}));

TEST(InsertComboListDataItem, MissingAddressIsReported) {
  ErrorReportCounter reports;
  EXPECT_EQ(InsertComboListDataItem(nullptr, 1, "x"), -1);
  EXPECT_EQ(reports.errors(), 1);
}

TEST(InsertComboListDataItem, FailedFirstAllocationLeavesNoList) {
  ErrorReportCounter reports;
  List list;
  // With allocation failure set to 1, the first insert returns -1 and leaves no list. It is set
  // back to 0 before the checks, so the List destructor and later tests allocate normally.
  acstubFailAllocation(1);
  EXPECT_EQ(InsertComboListDataItem(&list.items, 1, "x"), -1);
  acstubFailAllocation(0);
  EXPECT_EQ(list.items, nullptr);
}

TEST(InsertComboListDataItem, FailedGrowthLeavesTheListAsItWas) {
  ErrorReportCounter reports;
  List list;
  ASSERT_EQ(InsertComboListDataItem(&list.items, 1, "one"), 0);
  // A failed growth must keep the old block, its items and its end item.
  ComboListData* before = list.items;
  acstubFailAllocation(1);
  EXPECT_EQ(InsertComboListDataItem(&list.items, 2, "two"), -1);
  acstubFailAllocation(0);
  EXPECT_EQ(list.items, before);
  EXPECT_STREQ(list.items[0].Text, "one");
  EXPECT_TRUE(IsEnd(list.items[1]));
}

TEST(FreeComboListData, EmptiesThePointerAndIgnoresNoList) {
  ComboListData* items = nullptr;
  // Freeing an empty list, or passing a NULL address, returns 0.
  EXPECT_EQ(FreeComboListData(&items), 0);
  EXPECT_EQ(items, nullptr);
  ASSERT_EQ(InsertComboListDataItem(&items, 1, "x"), 0);
  EXPECT_EQ(FreeComboListData(&items), 0);
  EXPECT_EQ(items, nullptr);
  EXPECT_EQ(FreeComboListData(nullptr), 0);
}

}  // namespace
