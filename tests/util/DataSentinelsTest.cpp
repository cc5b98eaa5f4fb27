// The "no value" markers must carry exactly the bit patterns other modules and
// stored data compare with.
#include "DataSentinels.h"

#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

TEST(DataSentinels, HaveTheirFixedValuesAndBitPatterns) {
  EXPECT_EQ(NULLBYTE, 0x80);
  EXPECT_EQ(NULLSHORT, -32768);
  EXPECT_EQ(NULLLONG, 134217728);

  uint32_t floatBits;
  memcpy(&floatBits, &NULLFLOAT, sizeof floatBits);
  EXPECT_EQ(floatBits, 0xFF7FC99Eu);

  uint64_t doubleBits;
  memcpy(&doubleBits, &NULLDOUBLE, sizeof doubleBits);
  EXPECT_EQ(doubleBits, 0xC7DFF933C78CDFADull);
}
