// Growable arrays of fixed-size elements.
#include <gtest/gtest.h>

#include <string.h>

#include "gw_array.h"

namespace {
// An element size that is not a power of two or a multiple of eight, so the array must copy
// elemSize bytes and not assume any alignment of its own.
struct Element {
  char bytes[338];
};

Element Filled(unsigned char value) {
  Element e;
  memset(e.bytes, value, sizeof e.bytes);
  return e;
}

bool AllBytes(const Element& e, unsigned char value) {
  for (unsigned char b : e.bytes)
    if (b != value) return false;
  return true;
}
}  // namespace

// The header is read field by field in these tests: an 8-byte data pointer at 0, then the 4-byte
// count at 8 and element size at 12.
TEST(CalcGwArray, LayoutIsSixteenBytes) {
  EXPECT_EQ(sizeof(gwarray), 16u);
  EXPECT_EQ(offsetof(gwarray, data), 0u);
  EXPECT_EQ(offsetof(gwarray, count), 8u);
  EXPECT_EQ(offsetof(gwarray, elemSize), 12u);
}

TEST(CalcGwArray, AppendedElementsComeBackByValue) {
  gwarray array;
  // Filling the header with 0xCC first shows gwarray_init sets each field itself, not relying on
  // zeroed memory.
  memset(&array, 0xCC, sizeof array);
  gwarray_init(&array, sizeof(Element));
  EXPECT_EQ(array.data, nullptr);
  EXPECT_EQ(array.count, 0);
  EXPECT_EQ(array.elemSize, 338);

  for (unsigned char v = 1; v <= 3; ++v) {
    Element e = Filled(v);
    ASSERT_EQ(gwarray_append(&array, &e), 0);
    // Clearing the local after each append shows the array kept its own copy, since the values
    // read back below are still 1, 2 and 3.
    memset(&e, 0, sizeof e);  // the array holds its own copy
  }
  EXPECT_EQ(array.count, 3);
  for (int i = 0; i < 3; ++i) {
    Element out;
    ASSERT_EQ(gwarray_get(&array, i, &out), 0);
    EXPECT_TRUE(AllBytes(out, static_cast<unsigned char>(i + 1))) << i;
  }
  gwarray_free(&array);
}

// With three elements, indexes 0 to 2 give 0 from both get and set, while -1, 3, 1000 and INT_MIN
// give -1.
TEST(CalcGwArray, IndexOutsideTheArrayGivesMinusOne) {
  gwarray array;
  gwarray_init(&array, sizeof(Element));
  for (unsigned char v = 1; v <= 3; ++v) {
    Element e = Filled(v);
    ASSERT_EQ(gwarray_append(&array, &e), 0);
  }
  struct Case {
    int index;
    int result;
  };
  // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
  const Case cases[] = {{-1, -1}, {0, 0}, {2, 0}, {3, -1}, {1000, -1}, {-2147483647 - 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // The output starts as 0xEE so that a failed get visibly zero-fills it and does not just leave
    // it alone.
    Element out = Filled(0xEE);
    EXPECT_EQ(gwarray_get(&array, c.index, &out), c.result);
    if (c.result < 0) {
      EXPECT_TRUE(AllBytes(out, 0));  // zero-filled
    }
    Element in = Filled(0x42);
    EXPECT_EQ(gwarray_set(&array, c.index, &in), c.result);
  }
  // The successful sets changed exactly elements 0 and 2.
  Element out;
  gwarray_get(&array, 0, &out);
  EXPECT_TRUE(AllBytes(out, 0x42));
  gwarray_get(&array, 1, &out);
  EXPECT_TRUE(AllBytes(out, 2));
  gwarray_get(&array, 2, &out);
  EXPECT_TRUE(AllBytes(out, 0x42));
  gwarray_free(&array);
}

// Reset drops the elements but keeps elemSize, so the array can be refilled at once; free clears
// elemSize as well, so a new gwarray_init is needed after it.
TEST(CalcGwArray, ResetKeepsTheElementSizeFreeClearsIt) {
  gwarray array;
  gwarray_init(&array, 8);
  const char element[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  ASSERT_EQ(gwarray_append(&array, element), 0);

  gwarray_reset(&array);
  EXPECT_EQ(array.data, nullptr);
  EXPECT_EQ(array.count, 0);
  EXPECT_EQ(array.elemSize, 8);
  // Refilled without a new init.
  ASSERT_EQ(gwarray_append(&array, element), 0);
  char out[8];
  ASSERT_EQ(gwarray_get(&array, 0, out), 0);
  EXPECT_EQ(memcmp(out, element, 8), 0);

  gwarray_free(&array);
  EXPECT_EQ(array.data, nullptr);
  EXPECT_EQ(array.count, 0);
  EXPECT_EQ(array.elemSize, 0);
}

TEST(CalcGwArray, GrowsToManyElements) {
  gwarray array;
  gwarray_init(&array, sizeof(int));
  // Five thousand appends force the storage to grow many times; the checks below read indexes 0,
  // 499, 998 and so on up to 4990.
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(gwarray_append(&array, &i), 0);
  ASSERT_EQ(array.count, 5000);
  for (int i = 0; i < 5000; i += 499) {
    int out = -1;
    ASSERT_EQ(gwarray_get(&array, i, &out), 0);
    EXPECT_EQ(out, i);
  }
  gwarray_free(&array);
}

// A negative element size makes the append get -2 and leaves data, count and elemSize as they
// were.
TEST(CalcGwArray, AppendThatCannotBeSizedIsRefused) {
  // A header whose next block has no 32-bit size (a broken element size)
  // gets the out-of-memory answer and stays as it was.
  char dummy[8] = {0};
  for (int elemSize : {-1, -338}) {
    gwarray array;
    gwarray_init(&array, elemSize);
    EXPECT_EQ(gwarray_append(&array, dummy), -2) << elemSize;
    EXPECT_EQ(array.data, nullptr);
    EXPECT_EQ(array.count, 0);
    EXPECT_EQ(array.elemSize, elemSize);
  }
}
