// The library's own parameter functions: row selection and how the selected
// rows act on pressure, sound and throw length.
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "FlowRecord.h"
#include "zvca_param.h"
#include "zvca_param_apply.h"

using calclibtest::FlowRecord;

namespace {
std::vector<zvca_param_row> Rows(std::initializer_list<const char*> values) {
  std::vector<zvca_param_row> rows;
  for (const char* value : values) {
    zvca_param_row row;
    memset(&row, 0, sizeof row);
    memcpy(row.value, value, strnlen(value, 6));
    rows.push_back(row);
  }
  return rows;
}

struct Selected {
  int result;
  short lower, upper;
  float fraction;
};

Selected Select(const char* value, const std::vector<zvca_param_row>& rows) {
  Selected s = {99, -1, -1, -1.0f};
  s.result = zvca_param_select_rows(value, rows.data(), static_cast<int>(rows.size()), &s.lower, &s.upper, &s.fraction);
  return s;
}

// Parameter "G": k 0 / 0.001 / 0.002 Pa/(l/s)², +0/+2/+4 dB sound power,
// +0/+1/+2 dB attenuation, throw ×1 / ×0.85 / ×0.7 at 1, 2, 3. Parameter
// "FRONT": "P" and "S" with k 0.0005, +1 dB and ×1.1 for "S".
FlowRecord Parameters() {
  FlowRecord r;
  r.Duct(10, 160, 0, 30, 100, 5, 150)
      .Param(0, "G")
      .ParamRow(0, "1", 0.0f, 0, 0, 1.0f)
      .ParamRow(0, "2", 0.001f, 2, 1, 0.85f)
      .ParamRow(0, "3", 0.002f, 4, 2, 0.7f)
      .Param(1, "FRONT")
      .ParamRow(1, "P", 0.0f, 0, 0, 1.0f)
      .ParamRow(1, "S", 0.0005f, 1, 0, 1.1f);
  return r;
}

float Term(const FlowRecord& r, float qv) {
  float dp = 0.0f;
  EXPECT_EQ(zvca_param_dp(const_cast<FlowRecord&>(r).get(), qv, &dp), 0);
  return dp;
}
}  // namespace

TEST(ZvcaParamInternal, NumericRowsBracketTheValue) {
  const auto rows = Rows({"100", "200", "300"});
  struct Case {
    const char* value;
    short lower, upper;
    float fraction;
  };
  const Case cases[] = {{"250", 1, 2, 0.5f}, {"50", 0, 0, 0.0f},  {"100", 0, 0, 0.0f},
                        {"200", 0, 1, 1.0f}, {"400", 2, 2, 0.0f}, {"300", 1, 2, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Selected s = Select(c.value, rows);
    EXPECT_EQ(s.result, 0);
    EXPECT_EQ(s.lower, c.lower);
    EXPECT_EQ(s.upper, c.upper);
    EXPECT_FLOAT_EQ(s.fraction, c.fraction);
  }
}

// Numbers that do not rise select nothing, whatever the value.
TEST(ZvcaParamInternal, FallingNumbersSelectNothing) {
  for (const char* value : {"250", "100", "350"}) {
    SCOPED_TRACE(value);
    Selected s = Select(value, Rows({"300", "200"}));
    EXPECT_EQ(s.result, -1);
    EXPECT_EQ(s.lower, 0);
    EXPECT_EQ(s.upper, 0);
    EXPECT_EQ(s.fraction, 0.0f);
  }
  EXPECT_EQ(Select("150", Rows({"100", "200", "200"})).result, -1);
  EXPECT_EQ(Select("1", Rows({})).result, -1);
}

TEST(ZvcaParamInternal, WordRowsMatchWithoutQuotesAndCase) {
  Selected b = Select("B", Rows({"\"A\"", "\"b\""}));
  EXPECT_EQ(b.result, 0);
  EXPECT_EQ(b.lower, 1);
  EXPECT_EQ(b.upper, 1);
  // One word among numbers makes the whole table one of words.
  Selected ten = Select("10", Rows({"A", "10", "B"}));
  EXPECT_EQ(ten.result, 0);
  EXPECT_EQ(ten.lower, 1);
  EXPECT_EQ(Select("10.0", Rows({"A", "10", "B"})).lower, 1);  // equal as numbers
  Selected none = Select("C", Rows({"A", "B"}));
  EXPECT_EQ(none.result, -1);
  EXPECT_EQ(none.lower, 0);
  // Six-character row values are not terminated in the table.
  EXPECT_EQ(Select("abcdef", Rows({"ABCDEF", "GHIJKL"})).lower, 0);
  EXPECT_EQ(Select("ghijkl", Rows({"ABCDEF", "GHIJKL"})).lower, 1);
}

TEST(ZvcaParamInternal, UnquoteRemovesOneEnclosingQuote) {
  struct Case {
    const char* in;
    const char* out;
    unsigned char removed;
  };
  const Case cases[] = {{"\"P\"", "P", 1}, {"\"P", "P", 1}, {"P\"", "P", 1}, {"P", "P", 0},
                        {"\"", "", 1},     {"", "", 0},     {"\"\"\"", "\"", 1}};
  for (const Case& c : cases) {
    char text[8];
    strcpy(text, c.in);
    EXPECT_EQ(zvca_param_unquote(text), c.removed) << c.in;
    EXPECT_STREQ(text, c.out) << c.in;
  }
}

// Pressure term k·qv² with k interpolated between the selected rows and
// summed over both parameters.
TEST(ZvcaParamInternal, PressureTermIsKTimesAirflowSquared) {
  FlowRecord r = Parameters();
  ASSERT_EQ(zvca_param_setvalue(r.get(), "G", "2.5"), 0);
  ASSERT_EQ(zvca_param_setvalue(r.get(), "FRONT", "S"), 0);
  EXPECT_FLOAT_EQ(Term(r, 100), (0.0015f + 0.0005f) * 100 * 100);
  EXPECT_FLOAT_EQ(Term(r, 40), 0.002f * 40 * 40);

  float dp = 10.0f;
  zvca_param_dp(r.get(), 100, &dp);
  EXPECT_FLOAT_EQ(dp, 30.0f);
  r.ParamCount(1);
  EXPECT_FLOAT_EQ(Term(r, 100), 15.0f);
  r.ParamCount(0);
  EXPECT_EQ(Term(r, 100), 0.0f);
}

// A parameter within the count whose value is still empty acts with its row 0.
TEST(ZvcaParamInternal, UnselectedParameterUsesRowZero) {
  FlowRecord r;
  r.Param(0, "G").ParamRow(0, "1", 0.001f, 3, 2, 0.5f).ParamRow(0, "2", 0.002f, 6, 4, 0.25f);
  EXPECT_FLOAT_EQ(Term(r, 100), 10.0f);
  float levels[8] = {0};
  zvca_param_lw(r.get(), levels);
  EXPECT_EQ(levels[0], 3.0f);
  float attenuation[8] = {0};
  zvca_param_dlw(r.get(), attenuation);
  EXPECT_EQ(attenuation[7], 2.0f);
  // ... but no throw factor until a value is chosen.
  float length = 8.0f;
  zvca_param_throwfactor(r.get(), &length);
  EXPECT_EQ(length, 8.0f);
  ASSERT_EQ(zvca_param_setvalue(r.get(), "G", "2"), 0);
  zvca_param_throwfactor(r.get(), &length);
  EXPECT_EQ(length, 2.0f);
}

TEST(ZvcaParamInternal, PressureTermTakenOutNeverBelowTheFloor) {
  FlowRecord r = Parameters();
  ASSERT_EQ(zvca_param_setvalue(r.get(), "G", "3"), 0);  // 0.002·qv²: 20 Pa at 100 l/s
  ASSERT_EQ(zvca_param_setvalue(r.get(), "FRONT", "P"), 0);
  struct Case {
    float qv, dp, expected;
  };
  const Case cases[] = {
      {100, 50.0f, 30.0f},    // the product's own curve again
      {100, 15.0f, 1e-5f},    // smaller than the term: the floor
      {100, 5e-6f, 5e-6f},    // below the floor: unchanged
      {10, 50.0f, 49.8f},     // 0.2 Pa term
      {0.5f, 50.0f, 50.0f},   // 0.0005 Pa: too small to count
  };
  for (const Case& c : cases) {
    float dp = c.dp;
    zvca_param_dp_remove(r.get(), c.qv, &dp);
    EXPECT_FLOAT_EQ(dp, c.expected) << c.qv << " " << c.dp;
  }
}

TEST(ZvcaParamInternal, SoundAndAttenuationCorrectionsAreInterpolatedDecibels) {
  FlowRecord r = Parameters();
  ASSERT_EQ(zvca_param_setvalue(r.get(), "G", "2.25"), 0);  // +2.5 dB, +1.25 dB
  ASSERT_EQ(zvca_param_setvalue(r.get(), "FRONT", "S"), 0);  // +1 dB, +0 dB
  float levels[8] = {10, 20, 30, 40, 50, 60, 70, 80};
  EXPECT_EQ(zvca_param_lw(r.get(), levels), 0);
  for (int band = 0; band < 8; ++band) EXPECT_FLOAT_EQ(levels[band], 10.0f * (band + 1) + 3.5f) << band;
  float attenuation[8] = {0};
  EXPECT_EQ(zvca_param_dlw(r.get(), attenuation), 0);
  for (float level : attenuation) EXPECT_FLOAT_EQ(level, 1.25f);
}

TEST(ZvcaParamInternal, ThrowFactorsMultiply) {
  FlowRecord r = Parameters();
  ASSERT_EQ(zvca_param_setvalue(r.get(), "G", "2.5"), 0);  // ×0.775
  ASSERT_EQ(zvca_param_setvalue(r.get(), "FRONT", "S"), 0);  // ×1.1
  float length = 10.0f;
  EXPECT_EQ(zvca_param_throwfactor(r.get(), &length), 0);
  EXPECT_FLOAT_EQ(length, 10.0f * 0.775f * 1.1f);

  // A factor of (almost) zero counts as 1.
  FlowRecord zero;
  zero.Param(0, "G").ParamRow(0, "1", 0.0f, 0, 0, 0.0f).ParamRow(0, "2", 0.0f, 0, 0, 5e-6f);
  ASSERT_EQ(zvca_param_setvalue(zero.get(), "G", "2"), 0);
  length = 4.0f;
  zvca_param_throwfactor(zero.get(), &length);
  EXPECT_EQ(length, 4.0f);
}
