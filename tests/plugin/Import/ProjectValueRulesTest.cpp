// The rules every number of a project file meets before anything of the file
// is imported, and the rules a geometry model meets before it becomes a
// part's: decimal numbers only, each within its named limit; models with
// items, a size and values the host holds.
#include "DeviceValueRules.h"
#include "ModelGeometryRules.h"
#include "ProjectValueRules.h"

#include <Formek640.h>

#include <gtest/gtest.h>

#include <math.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Texts that are never a good number, whatever the rule.
const std::vector<std::string> kNeverNumbers = {"NaN", "nan", "inf", "-inf", "INF", "Infinity", "1e400", "-1e400",
                                                "abc", "", " ", "1,5", "0x10", "1e", "--1", "+", ".", "e5", "1 2",
                                                " 1", "1 ", "1.2.3"};

// ParseProjectNumber takes the whole text as one decimal number, with a sign, a bare leading or
// trailing point and an exponent in either case. Any space around or inside the text, a comma,
// hex, NaN, infinity and the overflowing 1e400 are refused.
TEST(ProjectNumbers, DecimalNumbersOnly) {
  struct Case {
    const char* text;
    double value;
  };
  const Case good[] = {{"0", 0},       {"-0", 0},          {"+12", 12},         {"2400.00000", 2400},
                       {"-0.5", -0.5}, {".5", 0.5},        {"5.", 5},           {"1e+06", 1e6},
                       {"2.5E-05", 2.5e-5}, {"1e308", 1e308}, {"-1.7976931348623157e308", -1.7976931348623157e308}};
  for (const Case& c : good) {
    // Preset to -1, which no good case expects, so a success that never writes the output still
    // fails.
    double value = -1;
    EXPECT_TRUE(ParseProjectNumber(c.text, value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  for (const std::string& text : kNeverNumbers) {
    // A refusal must leave the output as it was, so the 7 set here is checked after each failed
    // parse.
    double value = 7;
    EXPECT_FALSE(ParseProjectNumber(text, value)) << text;
    EXPECT_EQ(value, 7) << text;
  }
}

// Pins each limit so a change shows here as well as in the range tests. The rotation limit is two
// turns either way, 4 pi. The unit length tolerance lets a direction of length 1.0009 pass while
// 1.002 is refused.
TEST(ProjectNumbers, TheLimitsAreNamed) {
  EXPECT_EQ(kProjectCoordinateLimit, 1e12);
  EXPECT_EQ(kDeviceAirflowLimit, 9999999);
  EXPECT_EQ(kProjectGrilleAngleLimit, 360);
  EXPECT_NEAR(kProjectRotationLimit, 4 * 3.14159265358979, 1e-12);
  EXPECT_EQ(kProjectUnitLengthTolerance, 0.001);
}

// A point of a part is its position plus a model point, each within the
// limit: at twice the limit 64 roundings of a double's spacing still keep a
// tenth of a millimetre (within 0.05 mm), as they do at a national grid's
// northing.
TEST(ProjectNumbers, TheCoordinateLimitKeepsATenthOfAMillimetre) {
  // The spacing is the gap from a value to the next double above it. At 2e12, between 2^40 and
  // 2^41, the gap is 2^-12 mm, so 64 gaps are 2^-6, about 0.0156 mm, under the 0.05 checked. At
  // 1e12 the gap halves, and at 7e9 it is 2^-20.
  for (double at : {7e9, kProjectCoordinateLimit, 2 * kProjectCoordinateLimit}) {
    const double spacing = nextafter(at, HUGE_VAL) - at;
    EXPECT_LE(64 * spacing, 0.05) << at;
  }
  // A site at northing 7e9 mm and easting 5e8 mm, turned and moved back as a
  // part's geometry is placed: the tenths come back.
  const double x = 500001739.23, y = 7000003119.62, c = cos(0.5235987755982988), s = sin(0.5235987755982988);
  const double ox = 500001000, oy = 7000002000;
  // Turns the offset from the origin by minus pi/6 into the part's frame. The checks below turn it
  // back by plus the angle and add the origin, and the result must land within 1e-4 mm of where it
  // started.
  const double lx = (x - ox) * c + (y - oy) * s, ly = -(x - ox) * s + (y - oy) * c;
  EXPECT_NEAR(ox + lx * c - ly * s, x, 1e-4);
  EXPECT_NEAR(oy + lx * s + ly * c, y, 1e-4);
}

// Each kind: texts it takes, texts it refuses (besides those never numbers),
// and the message of one refusal.
TEST(ProjectValues, EachKindHoldsItsLimit) {
  struct Case {
    ProjectValueKind kind;
    const char* name;
    std::vector<std::string> good;
    std::vector<std::string> bad;
    std::string badText, message;
  };
  // Limits are inclusive: 1e12 passes as a coordinate, while 1000000000001 and -1.5e12 are
  // refused. Runs of spaces between coordinates pass. Two or four numbers, a trailing space or any
  // non-finite coordinate are refused. A unit vector passes within 0.001 of length one, so 0.5 0.5
  // 0, about 0.707 long, is refused. Rotation passes 12.56 but not 12.6, since 4 pi is about
  // 12.566.
  const Case cases[] = {
      {PROJECT_POINT, "position",
       {"1000.00000 2000.00000 2100.00000", "0 0 0", "-1e12 1e12 0", "1  2 3",
        "500001000.00000 7000002000.00000 2100.00000", "-60000000000 10000000000 0"},
       {"1e12 0 1000000000001", "1 2", "1 2 3 4", "NaN 0 0", "1e308 0 0", "0 inf 0", "1e400 0 0", "0 0 abc", "0 0 "},
       "NaN 0 0", "position \"NaN 0 0\" is not three decimal numbers"},
      {PROJECT_POINT, "alignmentpoint", {"1 2 3", "500003000.00000 7000001250.00000 0.00000"}, {"0 0 -1.5e12"},
       "0 0 -1.5e12", "alignmentpoint \"0 0 -1.5e12\" is out of range (each coordinate within +-1e12 mm)"},
      {PROJECT_UNIT_VECTOR, "direction",
       {"1.00000 0.00000 0.00000", "0.86603 0.50000 0.00000", "-0.70711 -0.70711 0", "0 0 1.0009"},
       {"0 0 0", "0 0 2", "1e308 0 0", "1e308 1e308 1e308", "0.5 0.5 0", "0 0 1.002", "NaN 0 1", "1 0"},
       "0 0 0", "direction \"0 0 0\" is not a unit vector"},
      {PROJECT_TEXT_HEIGHT, "height", {"100", "0.001", "1e9", "1e12", "2.5e-05"},
       {"0", "-100", "1e308", "1000000000001"}, "0", "height \"0\" is out of range (above 0, at most 1e12 mm)"},
      {PROJECT_TEXT_WIDTH, "width", {"0", "2500.5", "1e9", "1e12"}, {"-1", "1e308", "1000000000001"}, "-1",
       "width \"-1\" is out of range (0 to 1e12 mm)"},
      {PROJECT_ROTATION, "rotation", {"0", "6.28319", "-1.5708", "12.56"}, {"12.6", "-13", "1e308"}, "1e308",
       "rotation \"1e308\" is out of range (within two turns either way, +-4 pi radians)"},
      {PROJECT_ENUMERATION, "alignment", {"4", "0", "9", "-3", "2147483647"},
       {"4.0", "1e308", "2147483648", "-2147483649", "4a"}, "4.0", "alignment \"4.0\" is not a whole number"},
      {PROJECT_MEASURE, "collar_length_mm", {"40.000", "-1.000", "0", "999999", "1000000", "1e12", "-1e12"},
       {"1000000000001", "-1.5e12", "1e308"}, "1e308",
       "collar_length_mm \"1e308\" is out of range (within +-1e12)"},
      {PROJECT_AIRFLOW, "airflow_ls", {"60.000", "0", "9999999.000"}, {"-0.001", "9999999.001", "10000000", "1e308"},
       "-0.001", "airflow_ls \"-0.001\" is out of range (0 to 9999999 l/s)"},
      {PROJECT_GRILLE_ANGLE, "rotation_angle", {"0", "90", "-360", "360"}, {"361", "1e308"}, "abc",
       "rotation_angle \"abc\" is not a decimal number"},
  };
  // An enumeration takes whole numbers within the 32-bit signed range, 2147483647 but not
  // 2147483648, and refuses 4.0 though its value is whole. Airflow and grille angle include both
  // ends of their ranges.
  for (const Case& c : cases) {
    for (const std::string& text : c.good) EXPECT_EQ(ProjectValueProblem(c.kind, c.name, text), "") << c.name << " " << text;
    std::vector<std::string> bad = c.bad;
    // The never-numbers are single values, so they are added only to kinds that take one number.
    // The point and unit vector kinds list their own malformed texts.
    if (c.kind != PROJECT_POINT && c.kind != PROJECT_UNIT_VECTOR) bad.insert(bad.end(), kNeverNumbers.begin(), kNeverNumbers.end());
    for (const std::string& text : bad) EXPECT_NE(ProjectValueProblem(c.kind, c.name, text), "") << c.name << " " << text;
    // The grille case checks "abc", which is not in its bad list, so one message comes from a
    // parse failure rather than a range.
    EXPECT_EQ(ProjectValueProblem(c.kind, c.name, c.badText), c.message);
  }
}

// Entries are NAME=number joined by semicolons. An empty text, a missing last semicolon and an
// empty entry between two semicolons all pass.
TEST(ProjectValues, ModelParametersAreNamedMeasures) {
  const std::string good[] = {"",
                              "L=2400;W=1200;H=555;",
                              "L=2400;W=1200;H=555",
                              "HI=180;",
                              "L=0;W=0;H=0;",
                              "L=1200;;W=900;",
                              "XYI=-999999;TYP=5;",
                              "L=1000000;W=1e12;"};
  for (const std::string& text : good) EXPECT_EQ(ProjectValueProblem(PROJECT_MODEL_PARAMS, "svdparams", text), "") << text;
  struct Case {
    std::string text, message;
  };
  // Each message quotes the failing entry without its semicolon, and an over-long entry is quoted
  // cut short with dots. The 1024 semicolons hold only empty entries, which pass one by one, so
  // that text is refused for its total length alone.
  const Case bad[] = {
      {"L=1e300;", "svdparams entry \"L=1e300\" is out of range (within +-1e12)"},
      {"L=2400;W=1000000000001;", "svdparams entry \"W=1000000000001\" is out of range (within +-1e12)"},
      {"L=2400;W=NaN;", "svdparams entry \"W=NaN\" is not a decimal number"},
      {"L=inf;", "svdparams entry \"L=inf\" is not a decimal number"},
      {"L=1e400;", "svdparams entry \"L=1e400\" is not a decimal number"},
      {"L=;", "svdparams entry \"L=\" is not a decimal number"},
      {"L=abc;", "svdparams entry \"L=abc\" is not a decimal number"},
      {"L;", "svdparams \"L\" is not an entry NAME=number"},
      {"=5;", "svdparams \"=5\" is not an entry NAME=number"},
      {"L=" + std::string(130, '1') + ";",
       "svdparams entry \"L=11111111111111111111111111111111111111...\" is longer than 127 characters"},
      {std::string(1024, ';'), "svdparams is longer than 1023 characters"},
  };
  for (const Case& c : bad) EXPECT_EQ(ProjectValueProblem(PROJECT_MODEL_PARAMS, "svdparams", c.text), c.message) << c.text;
}

// A model of items (code, x, y, z).
struct Item {
  int code;
  double x, y, z;
};
// Casts each code to int16_t and sets the second field of every item to 1.
std::vector<fk_model_item> Items(const std::vector<Item>& items) {
  std::vector<fk_model_item> out;
  for (const Item& i : items) out.push_back({(int16_t)i.code, 1, i.x, i.y, i.z});
  return out;
}

// Each case states both problems, and the two checks are independent. Items are numbered from 1 in
// messages. Coinciding corners, or only the items named as a circle's data, give no size even
// where positions differ. Every item's values are checked whatever its code, so the infinite value
// in the last case is refused.
TEST(ModelGeometry, AModelWithoutSizeOrWithValuesTheHostCannotHoldIsRefused) {
  const long long kMaxBytes = 0x7FFFFFFF;
  struct Case {
    const char* name;
    std::vector<Item> items;
    std::string values, size;  // the two problems
  };
  const double nan = std::nan("");
  const Case cases[] = {
      {"a face", {{2001, 0, 0, 0}, {2002, 10, 0, 0}, {2003, 10, 10, 0}}, "", ""},
      {"a line", {{1001, 0, 0, 0}, {1003, 0, 0, 5}}, "", ""},
      {"no items", {}, "The geometry model has no size (no items)", "The geometry model has no size (no items)"},
      {"every corner at one point", {{2001, 5, 5, 5}, {2002, 5, 5, 5}, {2003, 5, 5, 5}}, "",
       "The geometry model has no size"},
      {"only a circle's data", {{1021, 0, 0, 0}, {1022, 0, 0, 1}, {1023, 50, 0, 0}}, "",
       "The geometry model has no size"},
      {"a corner not a number", {{2001, 0, 0, 0}, {2002, nan, 0, 0}},
       "The geometry model's item 2 holds a value that is not finite or beyond +-1e12", ""},
      {"corners at the limit", {{2001, -1e12, 0, 0}, {2002, 1e12, 0, 0}, {2003, 0, 1e12, -1e12}}, "", ""},
      {"a corner just beyond the limit", {{2001, 0, 0, 0}, {2002, 0, 0, 1000000000001}},
       "The geometry model's item 2 holds a value that is not finite or beyond +-1e12", ""},
      {"a corner at 1e300", {{2001, 0, 0, 0}, {2002, 1e300, 0, 0}},
       "The geometry model's item 2 holds a value that is not finite or beyond +-1e12", ""},
      {"an infinite radius", {{2001, 0, 0, 0}, {2002, 1, 0, 0}, {1023, HUGE_VAL, 0, 0}},
       "The geometry model's item 3 holds a value that is not finite or beyond +-1e12", ""},
  };
  for (const Case& c : cases) {
    std::vector<fk_model_item> items = Items(c.items);
    // An empty vector gives a null item pointer, and both counts are the item count.
    fk_model model = {items.empty() ? nullptr : items.data(), (int32_t)items.size(), (int32_t)items.size()};
    EXPECT_EQ(GeometryValuesProblem(&model, kMaxBytes), c.values) << c.name;
    EXPECT_EQ(GeometrySizeProblem(&model), c.size) << c.name;
  }
  EXPECT_EQ(GeometryValuesProblem(nullptr, kMaxBytes), "The geometry model has no size (no items)");
  EXPECT_EQ(GeometrySizeProblem(nullptr), "The geometry model has no size (no items)");
  // More bytes than the host takes: refused before any item is read.
  fk_model huge = {nullptr, 0x7FFFFFFF / 28 + 1, 0};
  EXPECT_EQ(GeometryValuesProblem(&huge, kMaxBytes), MODEL_TOO_LARGE_TEXT);
  std::vector<fk_model_item> three = Items({{2001, 0, 0, 0}, {2002, 1, 0, 0}, {2003, 1, 1, 0}});
  fk_model model = {three.data(), 3, 3};
  // The byte limit is inclusive: three items pass at exactly 84 bytes and are refused at 83.
  EXPECT_EQ(GeometryValuesProblem(&model, 3 * 28), "");
  EXPECT_EQ(GeometryValuesProblem(&model, 3 * 28 - 1), MODEL_TOO_LARGE_TEXT);
}

}  // namespace
