// Product parameters through the library's interface: choosing a value by the
// parameter's name, and the value texts of the tables.
#include <gtest/gtest.h>

#include "FlowRecord.h"
#include "zvca_param.h"

using calclibtest::FlowRecord;
namespace fd = calclibtest::flowdata;

namespace {
// Parameter 1 "G" of rising numbers, parameter 2 "FRONT" of quoted words.
FlowRecord TwoParameters(const char* firstName = "G") {
  FlowRecord r;
  r.Duct(10, 160, 0, 30, 100, 5, 150)
      .Param(0, firstName)
      .ParamRow(0, "100", 0.0f, 0, 0, 1.0f)
      .ParamRow(0, "200", 0.001f, 2, 1, 0.85f)
      .ParamRow(0, "300", 0.002f, 4, 2, 0.7f)
      .Param(1, "FRONT")
      .ParamRow(1, "\"A\"", 0.0f, 0, 0, 1.0f)
      .ParamRow(1, "\"b\"", 0.0005f, 1, 0, 1.1f);
  return r;
}

struct Selection {
  std::string value;
  short lower, upper;
  float fraction;
};

Selection Selected(const FlowRecord& r, int index) {
  const int block = index == 0 ? fd::kParam1 : fd::kParam2;
  return {reinterpret_cast<const char*>(r.bytes() + block + fd::kParamValue), r.At<short>(block + fd::kParamLower),
          r.At<short>(block + fd::kParamUpper), r.At<float>(block + fd::kParamFraction)};
}
}  // namespace

TEST(ZvcaParam, ValueSelectsRowsOfTheNamedParameter) {
  FlowRecord r = TwoParameters();
  EXPECT_EQ(zvca_param_setvalue(r.get(), "g", "250"), 0);
  Selection first = Selected(r, 0);
  EXPECT_EQ(first.value, "250");
  EXPECT_EQ(first.lower, 1);
  EXPECT_EQ(first.upper, 2);
  EXPECT_FLOAT_EQ(first.fraction, 0.5f);

  EXPECT_EQ(zvca_param_setvalue(r.get(), "Front  ", "B"), 0);  // quotes and case ignored
  Selection second = Selected(r, 1);
  EXPECT_EQ(second.value, "B");
  EXPECT_EQ(second.lower, 1);
  EXPECT_EQ(second.upper, 1);

  // The value is cut to 6 characters and its trailing blanks.
  EXPECT_EQ(zvca_param_setvalue(r.get(), "G", "  50.000001  "), 0);
  EXPECT_EQ(Selected(r, 0).value, "  50.0");
  EXPECT_EQ(Selected(r, 0).lower, 0);

  EXPECT_EQ(zvca_param_setvalue(r.get(), "H", "1"), -1);
  EXPECT_EQ(zvca_param_setvalue(r.get(), "", "1"), -1);
  EXPECT_EQ(zvca_param_setvalue(nullptr, "G", "1"), -1);
}

TEST(ZvcaParam, OnlyUsableParametersAreMatched) {
  FlowRecord r = TwoParameters();
  r.ParamCount(1);
  EXPECT_EQ(zvca_param_setvalue(r.get(), "FRONT", "A"), -1);
  r.ParamCount(0);
  EXPECT_EQ(zvca_param_setvalue(r.get(), "G", "100"), -1);
}

// A name is stored with up to 9 characters; the diagrams set a value by the
// stored name, so names of 7 to 9 characters must be found as well.
TEST(ZvcaParam, NamesOfSevenToNineCharactersCanBeChosen) {
  for (const char* name : {"GRILLEP", "GRILLEPO", "GRILLEPOS"}) {
    SCOPED_TRACE(name);
    FlowRecord r = TwoParameters(name);
    EXPECT_EQ(zvca_param_setvalue(r.get(), name, "250"), 0);
    EXPECT_EQ(Selected(r, 0).lower, 1);
    EXPECT_EQ(Selected(r, 0).upper, 2);
    // The name is compared on all its stored characters.
    EXPECT_EQ(zvca_param_setvalue(r.get(), "GRILLE", "150"), -1);
    EXPECT_EQ(Selected(r, 0).value, "250");
  }
  // A given name longer than what is stored is cut to the stored width.
  FlowRecord r = TwoParameters("GRILLEPOS");
  EXPECT_EQ(zvca_param_setvalue(r.get(), "grilleposition", "150"), 0);
  EXPECT_EQ(Selected(r, 0).lower, 0);
  EXPECT_EQ(Selected(r, 0).upper, 1);
  FlowRecord shortName = TwoParameters("GRILLE");
  EXPECT_EQ(zvca_param_setvalue(shortName.get(), "GRILLE", "200"), 0);
  EXPECT_EQ(zvca_param_setvalue(shortName.get(), "GRILLEPOS", "200"), -1);
}

// A value that matches no row keeps the state (value stored, rows 0 and 0),
// and says so.
TEST(ZvcaParam, ValueWithoutARowIsReported) {
  FlowRecord r = TwoParameters();
  EXPECT_EQ(zvca_param_setvalue(r.get(), "FRONT", "C"), -2);
  Selection second = Selected(r, 1);
  EXPECT_EQ(second.value, "C");
  EXPECT_EQ(second.lower, 0);
  EXPECT_EQ(second.upper, 0);
  EXPECT_EQ(second.fraction, 0.0f);
  EXPECT_EQ(zvca_param_setvalue(r.get(), "G", "abc"), -2);  // a word among numbers
}

TEST(ZvcaParam, DecimalNumbersOfValueTexts) {
  struct Case {
    const char* text;
    int result;
    float value;
  };
  const Case cases[] = {
      {"12", 0, 12.0f},   {"  1.5  ", 0, 1.5f}, {".5", 0, 0.5f},   {"7.", 0, 7.0f},     {"123456789", 0, 123456.0f},
      {"-1", -1, 0.0f},   {"+1", -1, 0.0f},     {"1e3", -1, 0.0f}, {"1.2.3", -1, 0.0f}, {"1 2", -1, 0.0f},
      {".", -1, 0.0f},    {"", -1, 0.0f},       {"   ", -1, 0.0f}, {"\"1\"", -1, 0.0f}, {"12345 7", 0, 12345.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    float value = -99.0f;
    EXPECT_EQ(zvca_param_valuetoreal(c.text, &value), c.result);
    EXPECT_FLOAT_EQ(value, c.value);
  }
}

TEST(ZvcaParam, ValueTextsCompareAsNumbersOrAsWords) {
  struct Case {
    const char* a;
    const char* b;
    int result;
  };
  const Case cases[] = {
      {"10", "9", 1},          {"9", "10", -1},       {"10", "10.0", 0},   {" 2", "2  ", 0},
      {"abc", "ABC", 0},       {"\"abc\"", "ABC", 0}, {"\"P", "p", 0},     {"b", "a", 1},
      {"10", "9a", -1},        {"ABCDEFG", "abcdefH", 0},  // only six characters count
      {"\"\"", "", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zvca_param_valuecmp(c.a, c.b), c.result) << c.a << " / " << c.b;
}
