// Throw length L0.2 through the interface, on records built at their
// documented offsets: rows on L = c·qv^e give the law back at any airflow.
#include <gtest/gtest.h>

#include <math.h>

#include "FlowRecord.h"
#include "zvca_param.h"
#include "zvca_throw.h"

using calclibtest::FlowRecord;

namespace {
FlowRecord Plain(std::initializer_list<std::pair<float, float>> rows) {
  FlowRecord r;
  r.Duct(10, 200, 0, 20, 400, 5, 100);
  for (const auto& row : rows) r.ThrowRow(row.first, row.second);
  return r;
}
}  // namespace

TEST(ZvcaThrow, PlainRowsFollowThePowerLaw) {
  // L = 0.04·qv^0.95 through 50 and 400 l/s.
  const auto law = [](double q) { return 0.04 * pow(q, 0.95); };
  FlowRecord r = Plain({{50, static_cast<float>(law(50))}, {400, static_cast<float>(law(400))}, {500, 1}});
  for (float qv : {20.0f, 50.0f, 150.0f, 400.0f, 800.0f})
    EXPECT_NEAR(zvca_L2_isothermal(r.get(), qv, ""), law(qv), 1e-4 * law(qv)) << qv;

  FlowRecord linear = Plain({{100, 5}, {200, 10}});
  EXPECT_NEAR(zvca_L2_isothermal(linear.get(), 150, nullptr), 7.5, 1e-5);
  // One row: L grows in proportion to the airflow.
  FlowRecord one = Plain({{100, 5}});
  EXPECT_NEAR(zvca_L2_isothermal(one.get(), 300, ""), 15.0, 1e-5);
}

TEST(ZvcaThrow, ParameterFactorsScaleTheLength) {
  FlowRecord r = Plain({{100, 5}, {200, 10}});
  r.Param(0, "G").ParamRow(0, "1", 0.0f, 0, 0, 1.0f).ParamRow(0, "2", 0.0f, 0, 0, 0.8f);
  EXPECT_NEAR(zvca_L2_isothermal(r.get(), 150, ""), 7.5, 1e-5);  // nothing chosen yet
  ASSERT_EQ(zvca_param_setvalue(r.get(), "G", "2"), 0);
  EXPECT_NEAR(zvca_L2_isothermal(r.get(), 150, ""), 6.0, 1e-5);
}

TEST(ZvcaThrow, NoLengthWithoutALaw) {
  FlowRecord none;
  none.Duct(10, 200, 0, 20, 400, 5, 100);
  EXPECT_EQ(zvca_L2_isothermal(none.get(), 150, ""), 0.0f);
  FlowRecord zeroAirflow = Plain({{0, 5}, {200, 10}});
  EXPECT_EQ(zvca_L2_isothermal(zeroAirflow.get(), 150, ""), 0.0f);
  EXPECT_EQ(zvca_L2_isothermal(nullptr, 150, ""), 0.0f);
}

// A throw length at or below 0 gives no law: 0.0, never a NaN.
TEST(ZvcaThrow, ThrowLengthsNotAboveZeroGiveNothing) {
  for (float bad : {0.0f, -2.0f}) {
    FlowRecord first = Plain({{100, bad}, {200, 10}});
    FlowRecord second = Plain({{100, 5}, {200, bad}});
    FlowRecord one = Plain({{100, bad}});
    for (FlowRecord* r : {&first, &second, &one}) {
      const float length = zvca_L2_isothermal(r->get(), 150, "");
      EXPECT_FALSE(isnan(length)) << bad;
      EXPECT_EQ(length, 0.0f) << bad;
    }
  }
  FlowRecord same = Plain({{100, 5}, {100, 10}});  // no slope between equal airflows
  EXPECT_EQ(zvca_L2_isothermal(same.get(), 150, ""), 0.0f);
}

// Keyed groups "10" and "20" of two rows each, on laws L = 0.05·qv and
// L = 0.002·qv^1.5: a key between them blends both the airflows and the laws.
TEST(ZvcaThrow, KeyedRowsOfAGroupOrBetweenGroups) {
  FlowRecord r;
  r.Duct(10, 200, 0, 20, 400, 5, 100);
  r.KeyedThrowRow("10", 100, 5).KeyedThrowRow("10", 200, 10);
  r.KeyedThrowRow("20", 100, 2).KeyedThrowRow("20", 400, 16);
  const auto low = [](double q) { return 0.05 * q; };
  const auto high = [](double q) { return 0.002 * pow(q, 1.5); };
  EXPECT_NEAR(zvca_L2_isothermal(r.get(), 150, "10"), low(150), 1e-4);
  EXPECT_NEAR(zvca_L2_isothermal(r.get(), 150, "20"), high(150), 1e-4);
  EXPECT_NEAR(zvca_L2_isothermal(r.get(), 150, "25"), high(150), 1e-4);  // above all groups: the last
  EXPECT_NEAR(zvca_L2_isothermal(r.get(), 150, ""), low(150), 1e-4);     // no key: the first rows
  EXPECT_EQ(zvca_L2_isothermal(r.get(), 150, "5"), 0.0f);                 // below all groups

  // Key 15: the groups' first airflows (100, 100) and second airflows (200,
  // 400) blended halfway give rows at 100 and 300 l/s, each halfway between
  // the two laws; then the law through those two rows.
  const double q1 = 100, q2 = 300;
  const double l1 = (low(q1) + high(q1)) / 2, l2 = (low(q2) + high(q2)) / 2;
  const double e = log10(l2 / l1) / log10(q2 / q1);
  for (double qv : {150.0, 220.0, 300.0})
    EXPECT_NEAR(zvca_L2_isothermal(r.get(), static_cast<float>(qv), "15"), l1 * pow(qv / q1, e), 1e-4) << qv;
}

TEST(ZvcaThrow, KeyedRowsByWord) {
  FlowRecord r;
  r.Duct(10, 200, 0, 20, 400, 5, 100);
  r.KeyedThrowRow("A", 100, 5).KeyedThrowRow("\"B\"", 100, 3).KeyedThrowRow("a", 200, 10).KeyedThrowRow("b", 300, 9);
  EXPECT_NEAR(zvca_L2_isothermal(r.get(), 150, "a"), 7.5, 1e-4);   // first and last row of "a"
  EXPECT_NEAR(zvca_L2_isothermal(r.get(), 200, "B"), 6.0, 1e-4);
  EXPECT_EQ(zvca_L2_isothermal(r.get(), 150, "C"), 0.0f);
}
