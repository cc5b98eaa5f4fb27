// What the library does when memory runs out. This program builds the
// library's sources itself, with a heap that fails on demand in place of the
// global heap and an error sink that records what it is told.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <set>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "gw_array.h"
#include "gw_globalheap.h"
#include "gw_memory.h"
#include "zvdcore.h"
#include "zvfm.h"

using calclibtest::FixtureDatabase;

namespace {
// Each successful gwheap_alloc or gwheap_realloc counts this down, so a value of 2 lets two calls
// through and makes the third return null until the test sets it again.
int blocksLeft = -1;  // allocations that still succeed; -1 = no limit
// Holds every pointer the heap has handed out and not yet freed; TearDown expects it empty, so a
// block the library keeps after a failure shows up as a leak in the test that caused it.
std::set<void*> blocks;
struct Report {
  int code;
  std::string text;
};
// Filled in call order by gwerror and cleared in SetUp, so indexes and back() refer to reports
// from the current test only.
std::vector<Report> reports;

// With blocksLeft at 1 the first call returns true and leaves 0, and the next returns false; with
// -1 it never changes.
bool TakeBlock() {
  if (blocksLeft == 0) return false;
  if (blocksLeft > 0) --blocksLeft;
  return true;
}

class CalcGwOutOfMemory : public testing::Test {
 protected:
  void SetUp() override {
    blocksLeft = -1;
    reports.clear();
    zvdcore_init(0, nullptr, "");
  }
  void TearDown() override {
    blocksLeft = -1;
    // The limit is lifted before the check, so the next test does not start with a failing heap.
    EXPECT_TRUE(blocks.empty()) << blocks.size() << " blocks left allocated";
  }
};
}  // namespace

// The failing heap.
void* gwheap_alloc(unsigned int size) {
  if (!TakeBlock()) return nullptr;
  // A zero size is raised to 1 so that the block is a real allocation that can be recorded in
  // blocks and later freed.
  void* p = malloc(size ? size : 1);
  blocks.insert(p);
  return p;
}
// gwheap_owns is a plain lookup in blocks, so after a failed realloc it shows that the old pointer
// is still registered.
bool gwheap_owns(void* pointer) { return blocks.count(pointer) != 0; }
void* gwheap_realloc(void* pointer, unsigned int size) {
  if (!TakeBlock()) return nullptr;  // the old block stays as it was
  // The old address is removed before realloc because the block may move; the address realloc
  // returns is recorded in its place.
  blocks.erase(pointer);
  void* p = realloc(pointer, size ? size : 1);
  blocks.insert(p);
  return p;
}
void gwheap_free(void* pointer) {
  // Pointers this heap never handed out are ignored rather than passed to free; the
  // foreign-pointer test relies on this.
  if (blocks.erase(pointer)) free(pointer);
}
// The recording error sink.
int gwerror(int code, const char* text) {
  // A null text is stored as an empty string, because building a std::string from null is
  // undefined.
  reports.push_back({code, text ? text : ""});
  return code;
}

TEST_F(CalcGwOutOfMemory, AllocationFailuresAreReportedWithTheirTag) {
  blocksLeft = 0;
  EXPECT_EQ(gwGmalloc(100, 9001), nullptr);
  // A realloc of null reports under gwGmalloc's name with its own tag, as the third check shows.
  EXPECT_EQ(gwGrealloc(nullptr, 100, 0), nullptr);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].code, -2);
  EXPECT_EQ(reports[0].text, "gwGmalloc() out of memory (9001)");
  EXPECT_EQ(reports[1].text, "gwGmalloc() out of memory (0)");
}

TEST_F(CalcGwOutOfMemory, FailedReallocLeavesTheOldBlock) {
  char* block = static_cast<char*>(gwGmalloc(8, 0));
  ASSERT_NE(block, nullptr);
  // All 8 bytes are copied, including the terminator, so the string comparison after the failed
  // realloc can read the block.
  memcpy(block, "kerlo12", 8);
  blocksLeft = 0;
  EXPECT_EQ(gwGrealloc(block, 4096, 7), nullptr);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].code, -2);
  EXPECT_EQ(reports[0].text, "gwGrealloc() out of memory (7)");
  EXPECT_TRUE(gwheap_owns(block));
  EXPECT_STREQ(block, "kerlo12");
  EXPECT_EQ(gwGfree(block), 0);
}

TEST_F(CalcGwOutOfMemory, ReallocOfAForeignPointerIsRefusedSilently) {
  char local[16];
  EXPECT_EQ(gwGrealloc(local, 32, 0), nullptr);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(gwGfree(local), 0);  // ignored
}

TEST_F(CalcGwOutOfMemory, FailedAppendKeepsTheElementsCollected) {
  gwarray array;
  gwarray_init(&array, sizeof(int));
  for (int i = 0; i < 3; ++i) ASSERT_EQ(gwarray_append(&array, &i), 0);
  // The data pointer is kept so the failed append can be shown to leave the buffer where it was.
  void* data = array.data;

  blocksLeft = 0;
  const int fourth = 3;
  EXPECT_EQ(gwarray_append(&array, &fourth), -2);
  EXPECT_EQ(array.count, 3);
  EXPECT_EQ(array.data, data);
  EXPECT_EQ(array.elemSize, static_cast<int>(sizeof(int)));
  for (int i = 0; i < 3; ++i) {
    int out = -1;
    ASSERT_EQ(gwarray_get(&array, i, &out), 0);
    EXPECT_EQ(out, i);
  }
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back().code, -2);
  EXPECT_EQ(reports.back().text, "gwarray_append() out of memory");

  blocksLeft = -1;  // memory is back: the array grows on
  EXPECT_EQ(gwarray_append(&array, &fourth), 0);
  EXPECT_EQ(array.count, 4);
  gwarray_free(&array);
}

TEST_F(CalcGwOutOfMemory, MemberListReportsTheFailureInsteadOfAShorterList) {
  FixtureDatabase fixture("members.zvd");
  ASSERT_TRUE(fixture.ok());
  struct Case {
    const char* classId;
    const char* family;
    int members;
  };
  const Case cases[] = {{"ASD", "ASD-FAM", 2}, {"OTP", "X1-*-200", 3}, {"110", "SINGLE-0", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    // With N members, blocksLeft runs from 0 to N-1, so the failure falls on each allocation in
    // turn; ASD-FAM, with 2 members, is read with 0 and then 1 allocations allowed.
    for (int succeed = 0; succeed < c.members; ++succeed) {
      zvfm_list list;
      zvfm_init(&list);
      blocksLeft = succeed;  // the append after these fails
      EXPECT_EQ(zvfm_read(&list, fixture.db(), c.classId, c.family), -2) << succeed;
      // On failure the items are dropped and the data pointer is null, instead of a partial list
      // being kept.
      EXPECT_EQ(list.items.count, 0);
      EXPECT_EQ(list.items.data, nullptr);
      EXPECT_EQ(strncmp(list.objectId, c.family, strlen(c.family)), 0);  // the header is still the family's
      zvfm_item item;
      EXPECT_EQ(zvfm_get(&list, 0, &item), -1);

      blocksLeft = -1;
      // The same list, read again without another init, must give the full count, so a failed read
      // leaves it usable.
      EXPECT_EQ(zvfm_read(&list, fixture.db(), c.classId, c.family), c.members);
      zvfm_release(&list);
    }
  }
}

TEST_F(CalcGwOutOfMemory, WideMemberListReportsTheFailureToo) {
  FixtureDatabase fixture("members.zvd");
  ASSERT_TRUE(fixture.ok());
  zvfm_listw list;
  zvfm_initw(&list);
  blocksLeft = 1;
  EXPECT_EQ(zvfm_readw(&list, fixture.db(), "ASD", "ASD-FAM"), -2);
  EXPECT_EQ(list.items.count, 0);
  blocksLeft = -1;
  EXPECT_EQ(zvfm_readw(&list, fixture.db(), "ASD", "ASD-FAM"), 2);
  zvfm_releasew(&list);
}

TEST_F(CalcGwOutOfMemory, AddingOneMemberReturnsTheAppendFailure) {
  FixtureDatabase fixture("members.zvd");
  ASSERT_TRUE(fixture.ok());
  xvrec rec = xvfindrec(fixture.db(), "ASD", "ASD-M1", XV_FIND_EXACT);
  ASSERT_NE(rec, nullptr);
  zvfm_list list;
  zvfm_init(&list);
  EXPECT_EQ(zvfm_add(&list, fixture.db(), rec), 0);
  blocksLeft = 0;
  // The second add of the same record fails before growing the array, so the one item from the
  // first add remains.
  EXPECT_EQ(zvfm_add(&list, fixture.db(), rec), -2);
  EXPECT_EQ(list.items.count, 1);
  xvreleaserec(rec);
  zvfm_release(&list);
}
