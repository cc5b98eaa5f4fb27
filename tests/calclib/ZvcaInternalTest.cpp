// The library's unexported calculation helpers, built into this program.
#include <gtest/gtest.h>

#include "zvca_interp.h"

TEST(ZvcaInternal, StraightLineInterpolation) {
  struct Case {
    float x0, x1, x, y0, y1, y;
  };
  const Case cases[] = {
      {0, 10, 5, 0, 100, 50},   {-10, 10, 0, 0, 20, 10}, {10, 20, 30, 1, 2, 3},  // extrapolates
      {10, 20, 10, 4, 8, 4},    {10, 20, 20, 4, 8, 8},   {5, 5, 6, 7, 9, 7},     // one x: y0
      {0, 0, 1, 7, 9, 7},       {-5, -5, 1, 7, 9, 7},                            // also at x0 <= 0
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(zvca_lin_interp(c.x0, c.x1, c.x, c.y0, c.y1), c.y) << c.x0 << " " << c.x1 << " " << c.x;
}
