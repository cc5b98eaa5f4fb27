// Memory blocks over AutoCAD's allocator and the field reader of separated texts.
#include "gwMemory.h"

#include "../lib/support/ErrorReportCounter.h"

#include <acad/acadMemory.h>
#include <gtest/gtest.h>

#include <string.h>

namespace {

// Turns the allocator's failure switch off again, whatever a test did.
struct AllocatorFailureGuard {
  ~AllocatorFailureGuard() { acstubFailAllocation(0); }
};

TEST(gwGmalloc, GivesAWritableBlockWithoutReport) {
  ErrorReportCounter reports;
  char* p = static_cast<char*>(gwGmalloc(100, 1));
  ASSERT_NE(p, nullptr);
  memset(p, 0x5A, 100);
  EXPECT_EQ(gwGfree(p), 0);
  EXPECT_EQ(reports.errors(), 0);
}

TEST(gwGmalloc, FailedAllocationIsReportedAndGivesNull) {
  AllocatorFailureGuard guard;
  ErrorReportCounter reports;
  acstubFailAllocation(1);
  EXPECT_EQ(gwGmalloc(16, 0), nullptr);
  EXPECT_EQ(reports.errors(), 1);
}

TEST(gwGrealloc, KeepsContentWhenGrowing) {
  ErrorReportCounter reports;
  char* p = static_cast<char*>(gwGmalloc(4, 0));
  ASSERT_NE(p, nullptr);
  memcpy(p, "abc", 4);
  char* q = static_cast<char*>(gwGrealloc(p, 4096, 0));
  ASSERT_NE(q, nullptr);
  EXPECT_STREQ(q, "abc");
  gwGfree(q);
  EXPECT_EQ(reports.errors(), 0);
}

TEST(gwGrealloc, FailureReportsAndLeavesTheOldBlockToTheCaller) {
  AllocatorFailureGuard guard;
  ErrorReportCounter reports;
  char* p = static_cast<char*>(gwGmalloc(8, 0));
  ASSERT_NE(p, nullptr);
  memcpy(p, "kept", 5);
  acstubFailAllocation(1);
  EXPECT_EQ(gwGrealloc(p, 1 << 20, 0), nullptr);
  EXPECT_EQ(reports.errors(), 1);
  EXPECT_STREQ(p, "kept");  // still ours and intact
  gwGfree(p);
}

TEST(gwGrealloc, WithoutBlockActsAsMallocWithoutReport) {
  AllocatorFailureGuard guard;
  ErrorReportCounter reports;
  void* p = gwGrealloc(nullptr, 0, 0);  // acad_malloc(0) gives a block of its own
  EXPECT_NE(p, nullptr);
  gwGfree(p);
  acstubFailAllocation(1);
  EXPECT_EQ(gwGrealloc(nullptr, 32, 0), nullptr);
  EXPECT_EQ(reports.errors(), 0);
}

TEST(gwGfree, IgnoresNull) { EXPECT_EQ(gwGfree(nullptr), 0); }

struct SubstringCase {
  const char* text;
  char separator;
  int index;
  int outSize;
  const char* out;
  int nextOffset;  // offset of the result in text, -1 for NULL
};

void PrintTo(const SubstringCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" field " << c.index << " size " << c.outSize;
}

class gwgetsubstringCases : public testing::TestWithParam<SubstringCase> {};

TEST_P(gwgetsubstringCases, CopiesTheFieldAndPointsPastIt) {
  const SubstringCase& c = GetParam();
  char out[32];
  memset(out, 'X', sizeof out);
  const char* next = gwgetsubstring(out, c.text, c.separator, c.index, c.outSize);
  EXPECT_STREQ(out, c.out);
  if (c.nextOffset < 0)
    EXPECT_EQ(next, nullptr);
  else
    EXPECT_EQ(next, c.text + c.nextOffset);
  if (c.outSize < static_cast<int>(sizeof out)) EXPECT_EQ(out[c.outSize], 'X');  // nothing beyond
}

const char kABC[] = "a;bb;c";
const char kEmptyMiddle[] = "a;;c";
const char kEndsWithSeparator[] = "a;";

INSTANTIATE_TEST_SUITE_P(
    Table, gwgetsubstringCases,
    testing::Values(SubstringCase{kABC, ';', 0, 10, "a", 2},
                    SubstringCase{kABC, ';', 1, 10, "bb", 5},   // points to "c"
                    SubstringCase{kABC, ';', 2, 10, "c", 6},    // points to the end
                    SubstringCase{kABC, ';', 3, 10, "", -1},    // no such field
                    SubstringCase{kABC, ';', 1, 2, "b", 5},     // cut, still past the separator
                    SubstringCase{kABC, ';', 1, 1, "", 5},      // room for the terminator only
                    SubstringCase{kEmptyMiddle, ';', 1, 10, "", 3},
                    SubstringCase{kEndsWithSeparator, ';', 1, 10, "", -1},  // empty last field
                    SubstringCase{kABC, ';', -1, 10, "", -1},
                    SubstringCase{kABC, ',', 0, 10, "a;bb;c", 6}));

TEST(gwgetsubstring, MissingTextOrSizeGivesEmptyOutAndNull) {
  char out[4] = "zz";
  EXPECT_EQ(gwgetsubstring(out, nullptr, ';', 0, 4), nullptr);
  EXPECT_STREQ(out, "");
  out[0] = 'z';
  EXPECT_EQ(gwgetsubstring(out, "abc", ';', 0, 0), nullptr);
  EXPECT_EQ(out[0], 'z');  // a size of 0 allows no write at all
}

}  // namespace
