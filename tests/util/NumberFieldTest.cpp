// Numbers written into short fields: held within the field's range before
// they are formatted or converted, so no typed text overruns anything.
#include "NumberField.h"

#include <gtest/gtest.h>

#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

TEST(FormatNumberField, HeldWithinTheRangeAndTheField) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {
      {1900, "1900"},          {-999999, "-999999"},    {-1999998, "-999999"},
      {atof("1e300"), "9999999"}, {-atof("1e300"), "-999999"}, {12.4, "12"},
      {NAN, "0"},              {INFINITY, "9999999"},
  };
  // Worked cases: -1999998 is held at the minimum, -999999. Both 1e300 and INFINITY give the
  // maximum, 9999999, which is seven characters and fits in 8 with its terminator. 12.4 is cut to
  // 12, and NaN becomes 0.
  for (const Case& c : cases) {
    char field[9];
    // The 'x' in field[8] lies just past the 8-byte field, so any write beyond it shows up at 679.
    memset(field, 'x', sizeof field);
    FormatNumberField(field, 8, c.value, -999999, 9999999);
    EXPECT_STREQ(field, c.expected) << c.value;
    EXPECT_EQ(field[8], 'x') << "wrote past the field for " << c.value;
  }
}

TEST(FormatNumberField, ARangeTooWideForTheFieldIsCutNotOverrun) {
  char field[5];
  memset(field, 'x', sizeof field);
  // The range 0 to 1e9 lets 123456 through unchanged. A field of 4 holds only three digits and a
  // terminator, so the text is cut to "123" rather than written past field[3].
  FormatNumberField(field, 4, 123456, 0, 1e9);
  EXPECT_STREQ(field, "123");
  EXPECT_EQ(field[4], 'x');
}

TEST(TruncateToInt, TowardZeroWithinTheIntRange) {
  EXPECT_EQ(TruncateToInt(1950.9), 1950);
  EXPECT_EQ(TruncateToInt(-3.7), -3);
  // Values outside the int range saturate at INT_MAX or INT_MIN.
  EXPECT_EQ(TruncateToInt(atof("1e300")), INT_MAX);
  EXPECT_EQ(TruncateToInt(-atof("1e300")), INT_MIN);
  EXPECT_EQ(TruncateToInt(NAN), 0);
}

TEST(ClampNumber, Limits) {
  EXPECT_EQ(ClampNumber(5, 0, 3), 3);
  EXPECT_EQ(ClampNumber(-5, 0, 3), 0);
  EXPECT_EQ(ClampNumber(2, 0, 3), 2);
}
