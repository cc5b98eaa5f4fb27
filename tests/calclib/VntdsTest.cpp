// Duct sizes: parsing, text form, comparisons and measures (equal-area and
// hydraulic diameter, diagonal, area, velocity).
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include "vntds.h"

namespace {
// Tests the duct-size value vntds, made of a shape, a width and a height. The tests cover parsing
// narrow and wide text, formatting it back, the shape tests, copy, swap and the comparisons, and
// the derived measures. Size builds a value directly so that cases do not depend on the parser.
// Parsing cases start from 9/9/9 so that a failed parse can be seen to leave every field alone.
const double kPi = 3.14159265358979;

vntds Size(short shape, short width, short height) {
  vntds size;
  size.shape = shape;
  size.width = width;
  size.height = height;
  return size;
}
}  // namespace

TEST(Vntds, Parsing) {
  struct Case {
    const char* text;
    short result, shape, width, height;
    const char* textAfter;
  };
  // Expected results: "WxH" with x or X gives shape 1, and a single number gives shape 0 with the
  // height equal to the width. Failures return -1. 40000 fails while 32767 passes, and text after
  // the height such as "mm" is ignored. textAfter shows the text cut at the separator, so
  // "200x100" is left as "200" and "x100" as "".
  const Case cases[] = {
      {"200x100", 0, 1, 200, 100, "200"}, {"200X100", 0, 1, 200, 100, "200"}, {"160", 0, 0, 160, 160, "160"},
      {" 250", 0, 0, 250, 250, " 250"},   {"abc", -1, 9, 9, 9, "abc"},         {"200x", -1, 9, 9, 9, "200"},
      {"x100", -1, 9, 9, 9, ""},          {"", -1, 9, 9, 9, ""},               {"32767", 0, 0, 32767, 32767, "32767"},
      {"40000", -1, 9, 9, 9, "40000"},    {"100x40000", -1, 9, 9, 9, "100"},   {"-5x7", 0, 1, -5, 7, "-5"},
      {"600x300mm", 0, 1, 600, 300, "600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    char text[32];
    // The parser writes into its input, so each case gets its own writable copy.
    snprintf(text, sizeof text, "%s", c.text);
    vntds size = Size(9, 9, 9);
    EXPECT_EQ(vntds_sscanf(text, &size), c.result);
    EXPECT_EQ(size.shape, c.shape);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
    EXPECT_STREQ(text, c.textAfter);  // the caller's text is edited

    wchar_t wide[32] = {0};
    // Each byte is widened through unsigned char so the wide parser sees the same ASCII text.
    for (int i = 0; c.text[i] != 0 && i < 31; ++i) wide[i] = static_cast<unsigned char>(c.text[i]);
    vntds wideSize = Size(9, 9, 9);
    EXPECT_EQ(vntds_swscanf(wide, &wideSize), c.result);
    // Comparing against the narrow result also covers failures, where both stay 9/9/9.
    EXPECT_TRUE(vntds_equal_size(&wideSize, &size));
  }
}

TEST(Vntds, TextForm) {
  struct Case {
    vntds size;
    const char* text;
  };
  // Shape 1 prints as width x height, and shapes 0 and 2 print the width alone. The longest text,
  // "-32768x-32768", has 13 characters and so fills the 14-byte buffer with its terminator.
  const Case cases[] = {
      {Size(1, 600, 300), "600x300"}, {Size(0, 250, 250), "250"},           {Size(2, 250, 100), "250"},
      {Size(1, -32768, -32768), "-32768x-32768"},                          {Size(0, 0, 0), "0"},
  };
  for (const Case& c : cases) {
    char out[14];
    EXPECT_STREQ(vntds_sprintf(&c.size, out), c.text);
    wchar_t wide[33];
    vntds_swprintf(&c.size, wide);
    char narrowed[33] = {0};
    // The wide result is narrowed character by character so that one expected string serves both
    // forms.
    for (int i = 0; wide[i] && i < 32; ++i) narrowed[i] = static_cast<char>(wide[i]);
    EXPECT_STREQ(narrowed, c.text);
  }
}

TEST(Vntds, ShapeTestsTakeShapeOneAsRectangular) {
  struct Case {
    short shape;
    short rectangular, circular;
  };
  // Only shape 1 counts as rectangular. Every other shape tested, including 2 and -1, counts as
  // circular.
  const Case cases[] = {{1, 1, 0}, {0, 0, 1}, {2, 0, 1}, {-1, 0, 1}};
  for (const Case& c : cases) {
    vntds size = Size(c.shape, 300, 200);
    EXPECT_EQ(vntds_is_rectangular(&size), c.rectangular) << c.shape;
    EXPECT_EQ(vntds_is_circular(&size), c.circular) << c.shape;
  }
  // The measures take only shape 0 as circular: shape 2 is circular above but
  // has a rectangle's area.
  vntds odd = Size(2, 300, 200);
  // 300 × 200 mm as a rectangle is 0.06 m², which shows the area takes mm sides to square metres.
  EXPECT_FLOAT_EQ(vntds_m2(&odd), 0.06f);
}

TEST(Vntds, CopySwapAndComparisons) {
  vntds a = Size(1, 600, 300), b = Size(0, 0, 0);
  vntds_copy(&b, &a);
  EXPECT_TRUE(vntds_equal_size(&a, &b));
  // Swap exchanges width and height in place and returns the pointer it was given.
  EXPECT_EQ(vntds_swap(&b), &b);
  EXPECT_EQ(b.width, 300);
  EXPECT_EQ(b.height, 600);
  EXPECT_FALSE(vntds_equal_size(&a, &b));

  struct Case {
    vntds a, b;
    short equal, greater;
  };
  // Equality also needs the same shape, so round and rectangular 200 × 200 differ. The greater
  // results all match comparing the larger sides: 300x600 against 500x400 gives 1 (600 ≥ 500), and
  // 400x400 against 500x100 gives 0 (400 < 500).
  const Case cases[] = {
      {Size(1, 600, 300), Size(1, 600, 300), 1, 1}, {Size(0, 200, 200), Size(1, 200, 200), 0, 1},
      {Size(1, 300, 600), Size(1, 500, 400), 0, 1}, {Size(1, 400, 400), Size(1, 500, 100), 0, 0},
      {Size(1, 500, 100), Size(1, 300, 500), 0, 1}, {Size(0, 160, 160), Size(0, 200, 200), 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vntds_equal_size(&c.a, &c.b), c.equal);
    EXPECT_EQ(vntds_greater_b_or_h(&c.a, &c.b), c.greater) << c.a.width << "x" << c.a.height;
  }
}

TEST(Vntds, Measures) {
  struct Case {
    vntds size;
    double equalArea, hydraulic, area;
    short diagonal;
  };
  // The diagonal is rounded to the nearest mm: √(300² + 200²) = 360.6 gives 361 and √(2·500²) =
  // 707.1 gives 707. A zero size gives zero for every measure.
  const Case cases[] = {
      // Equal-area diameter √(4wh/π); hydraulic 4A/P = 2wh/(w+h).
      {Size(1, 300, 200), sqrt(4 * 300.0 * 200 / kPi), 240, 0.06, 361},
      {Size(1, 300, 400), sqrt(4 * 300.0 * 400 / kPi), 2 * 300.0 * 400 / 700, 0.12, 500},
      {Size(1, 500, 500), sqrt(4 * 500.0 * 500 / kPi), 500, 0.25, 707},
      {Size(0, 200, 200), 200, 200, kPi / 4 * 0.04, 200},
      {Size(1, 0, 0), 0, 0, 0, 0},
      {Size(1, 32767, 32767), sqrt(4 * 32767.0 * 32767 / kPi), 32767, 32.767 * 32.767, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.shape << ":" << c.size.width << "x" << c.size.height);
    // The relative tolerance scales with the value, and the small absolute term lets the zero
    // cases pass.
    EXPECT_NEAR(vntds_dekv(&c.size), c.equalArea, c.equalArea * 1e-5 + 1e-6);
    EXPECT_NEAR(vntds_dhydr(&c.size), c.hydraulic, c.hydraulic * 1e-5 + 1e-6);
    EXPECT_NEAR(vntds_m2(&c.size), c.area, c.area * 1e-5 + 1e-9);
    EXPECT_EQ(vntds_diagonal(&c.size), c.diagonal);
  }
  EXPECT_NEAR(vntds_dekv(&cases[0].size), 276.4, 0.05);
}

TEST(Vntds, VelocityIsAirflowOverArea) {
  vntds round200 = Size(0, 200, 200);
  // Airflow in l/s over area in m²: 100 l/s is 0.1 m³/s, and through 0.0314 m² that is 3.18 m/s.
  // For the rectangle, 0.25 m³/s over 0.1 m² gives 2.5 m/s.
  EXPECT_NEAR(vntds_vms(&round200, 100), 0.1 / (kPi / 4 * 0.04), 1e-4);
  EXPECT_NEAR(vntds_vms(&round200, 100), 3.18, 0.005);
  vntds rect = Size(1, 500, 200);
  EXPECT_NEAR(vntds_vms(&rect, 250), 2.5, 1e-5);
  vntds none = Size(1, 0, 100);
  // A zero width yields 0 rather than a division by zero.
  EXPECT_EQ(vntds_vms(&none, 100), 0.0f);
}
