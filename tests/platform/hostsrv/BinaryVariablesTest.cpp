// Binary variables: allocation, the checks on each hexadecimal chunk, and the
// model items read from the bytes.
#include "BinaryVariables.h"
#include "ModelItems.h"

#include <gtest/gtest.h>

#include <string.h>

namespace {

TEST(BinaryVariables, ChunksAreReassembledAtTheirOffsets) {
  BinaryVariables variables;
  // 10242 bytes is one full 10240-byte chunk plus a 2-byte chunk starting at offset 10240.
  ASSERT_EQ(variables.Alloc(1, 10242), "");
  std::string first(2 * 10240, 'A');
  // "0FA0" decodes to the two bytes 0x0F and 0xA0, which fill the second chunk. The variable stays
  // incomplete until the chunk at offset 0 is written too.
  EXPECT_EQ(variables.Write(1, 10240, "0FA0"), "");
  EXPECT_FALSE(variables.Find(1)->Complete());
  // 20480 copies of 'A' decode to 10240 bytes of 0xAA.
  EXPECT_EQ(variables.Write(1, 0, first), "");
  const BinaryVariable* variable = variables.Find(1);
  ASSERT_NE(variable, nullptr);
  EXPECT_TRUE(variable->Complete());
  EXPECT_EQ(variable->bytes[0], 0xAA);
  EXPECT_EQ(variable->bytes[10240], 0x0F);
  EXPECT_EQ(variable->bytes[10241], 0xA0);
  EXPECT_EQ(variables.Free(1), "");
  EXPECT_EQ(variables.Find(1), nullptr);
}

TEST(BinaryVariables, WhatTheHostRefuses) {
  struct Case {
    const char* what;
    int offset;
    std::string chunk;
  };
  const Case cases[] = {
      {"lower-case digits", 0, "0a"},
      {"odd length", 0, "ABC"},
      {"not a digit", 0, "0G"},
      {"empty chunk", 0, ""},
      {"offset not a chunk start", 28, "00"},
      {"negative offset", -10240, "00"},
      {"beyond the size", 20480, "00"},
      {"chunk longer than 10240 bytes", 0, std::string(2 * 10241, '0')},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh 20480-byte variable, so written[0] shows whether a refused write
    // still marked the first chunk. An offset of 28 is not a multiple of 10240, and 20480 equals
    // the size.
    BinaryVariables variables;
    ASSERT_EQ(variables.Alloc(1, 20480), "");
    EXPECT_NE(variables.Write(1, c.offset, c.chunk), "") << c.what;
    EXPECT_FALSE(variables.Find(1)->written[0]) << c.what;
  }
  BinaryVariables variables;
  EXPECT_NE(variables.Write(1, 0, "00"), "");  // not allocated
  EXPECT_NE(variables.Free(1), "");
  EXPECT_NE(variables.Alloc(0, 28), "");
  EXPECT_NE(variables.Alloc(1, -1), "");
  EXPECT_EQ(variables.Alloc(1, 28), "");
  EXPECT_NE(variables.Alloc(1, 28), "");  // in use
  // 58 hex digits are 29 bytes, one more than the 28 allocated.
  EXPECT_NE(variables.Write(1, 0, std::string(58, '0')), "");  // 29 bytes into 28
}

TEST(BinaryVariables, UpperHexDecodes) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(DecodeUpperHex("00FF7E", bytes));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x00, 0xFF, 0x7E}));
  // Lower-case digits are refused here as they are in Write.
  EXPECT_FALSE(DecodeUpperHex("ff", bytes));
}

TEST(ModelItems, PackedItemsAreReadWhole) {
  // Each item takes 28 bytes: int16 code, int16 pen, then x, y and z as doubles, packed with no
  // padding. The second item therefore starts at byte 28, and its z ends at 56 = 2 * 28. items[0]
  // is left all zero.
  std::vector<uint8_t> bytes(2 * kModelItemBytes + 5);
  int16_t code = -3, pen = 7;
  double x = 1.5, y = -2.25, z = 1e300;
  memcpy(&bytes[28], &code, 2);
  memcpy(&bytes[30], &pen, 2);
  memcpy(&bytes[32], &x, 8);
  memcpy(&bytes[40], &y, 8);
  memcpy(&bytes[48], &z, 8);
  std::vector<ModelItem> items = ModelItemsOf(bytes);
  ASSERT_EQ(items.size(), 2u);  // the 5 bytes after them are no item
  EXPECT_EQ(items[1].code, -3);
  EXPECT_EQ(items[1].pen, 7);
  EXPECT_EQ(items[1].x, 1.5);
  EXPECT_EQ(items[1].y, -2.25);
  EXPECT_EQ(items[1].z, 1e300);
}

}  // namespace
