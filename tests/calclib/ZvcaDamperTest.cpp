// Damper positions on quadratic damper curves p = k·qv², built at the
// record's documented offsets: five positions 10 .. 90 % with resistances
// 0.16, 0.08, 0.04, 0.02, 0.01 Pa/(l/s)², each measured at 100 Pa. Between
// two curves the position is linear in log p.
#include <gtest/gtest.h>

#include <math.h>

#include "FlowRecord.h"
#include "zvca_damper.h"
#include "zvca_param.h"
#include "zvca_pressure.h"

using calclibtest::FlowRecord;

namespace {
// Damper builds a FlowRecord with a duct record and the five curves, and Position wraps the
// interpolating and fixed-step lookups. Position starts from code 99 and position -1, so the tests
// see that both outputs are written. The tests cover interpolation between and just beyond the
// curves, removing the parameter term, the refusal codes with their zeroed position, the fixed
// steps, and zvca_dptot_damperpos as the inverse of the lookup.
const float kPositions[5] = {10, 30, 50, 70, 90};
const double kResistance[5] = {0.16, 0.08, 0.04, 0.02, 0.01};

FlowRecord Damper(short flowType = 20) {
  FlowRecord r;
  r.Duct(flowType, 200, 0, 20, 150, 5, 200);
  // Each curve is given the airflow at which it reaches 100 Pa, √(100 / k). For example, k 0.04
  // gives 50 l/s and k 0.16 gives 25 l/s.
  for (int i = 0; i < 5; ++i) r.DamperCurve(kPositions[i], static_cast<float>(sqrt(100.0 / kResistance[i])), 100);
  return r;
}

struct Found {
  short code;
  float position;
};
Found Position(const FlowRecord& r, float qv, float dp, bool fixed = false) {
  Found f = {99, -1.0f};
  // The lookup takes a non-const record, so the const wrapper is cast away here.
  zvca_flowdata* data = const_cast<FlowRecord&>(r).get();
  f.code = fixed ? zvca_damper_pos_fixed(data, qv, dp, &f.position) : zvca_damper_pos(data, qv, dp, &f.position);
  return f;
}
}  // namespace

TEST(ZvcaDamper, PositionBetweenCurvesIsLinearInLogPressure) {
  FlowRecord r = Damper();
  const float qv = 40;
  struct Case {
    double k;  // resistance of the operating point
    float position;
  };
  // At 40 l/s the pressure is k · 1600, so curve 2 is 64 Pa. Neighbouring curves differ by a
  // factor of 2 in k, so 0.16 · 2^-0.25 lies a quarter of a step past curve 0: 10 + 0.25 · 20 =
  // 15.
  const Case cases[] = {
      {0.04, 50},                 // exactly on curve 2
      {0.16, 10},  {0.01, 90},    // on the outer curves
      {sqrt(0.04 * 0.02), 60},    // half-way in log p between curves 2 and 3
      {0.16 * pow(2.0, -0.25), 15},
  };
  for (const Case& c : cases) {
    Found f = Position(r, qv, static_cast<float>(c.k * qv * qv));
    EXPECT_EQ(f.code, 0) << c.k;
    EXPECT_NEAR(f.position, c.position, 1e-3) << c.k;
  }
}

TEST(ZvcaDamper, JustBeyondTheOuterCurves) {
  FlowRecord r = Damper();
  const float qv = 40;
  // 0.5 % more throttled than curve 0 still interpolates (beyond the curve).
  Found near = Position(r, qv, static_cast<float>(0.16 * 1.005 * qv * qv));
  EXPECT_EQ(near.code, 0);
  EXPECT_NEAR(near.position, 10 - 20 * log10(1.005) / log10(2.0), 1e-3);
  Found throttled = Position(r, qv, static_cast<float>(0.16 * 1.02 * qv * qv));
  EXPECT_EQ(throttled.code, 1);
  EXPECT_EQ(throttled.position, 10.0f);
  Found open = Position(r, qv, static_cast<float>(0.01 / 1.02 * qv * qv));
  EXPECT_EQ(open.code, -1);
  EXPECT_EQ(open.position, 90.0f);
}

TEST(ZvcaDamper, ParameterTermIsTakenOutOfThePressure) {
  FlowRecord r = Damper();
  // Parameter G has rows "1" with term 0 and "2" with 0.001. After "2" is selected, 0.001 · 1600 =
  // 1.6 Pa is added to 64 Pa, and the lookup must still give curve 2's 50 %.
  r.Param(0, "G").ParamRow(0, "1", 0.0f, 0, 0, 1.0f).ParamRow(0, "2", 0.001f, 0, 0, 1.0f);
  ASSERT_EQ(zvca_param_setvalue(r.get(), "G", "2"), 0);
  Found f = Position(r, 40, 0.04f * 1600 + 0.001f * 1600);
  EXPECT_EQ(f.code, 0);
  EXPECT_NEAR(f.position, 50.0f, 1e-3);
  // And the pressure of a position holds it again: the two are inverses.
  EXPECT_NEAR(zvca_dptot_damperpos(r.get(), 40, 60), sqrt(0.04 * 0.02) * 1600 + 1.6, 1e-3);
}

TEST(ZvcaDamper, RefusedOperatingPoints) {
  FlowRecord r = Damper();
  struct Case {
    const char* what;
    FlowRecord record;
    float qv, dp;
    short code;
  };
  FlowRecord noCurves;
  noCurves.Duct(20, 200, 0, 20, 150, 5, 200);
  FlowRecord noAirflow = Damper();
  // The first curve's float at offset 4 is zeroed, which must give code -5.
  noAirflow.Put<float>(calclibtest::flowdata::kDamperCurves + 4, 0.0f);
  // The codes tested: 2 for a record that is not a damper, -4 for zero airflow or pressure, -3 for
  // an empty record or one without curves, -5 for a curve without airflow. Both lookups return the
  // same code and set the position to 0.
  const Case cases[] = {
      {"not a damper", Damper(10), 40, 64, 2}, {"no airflow", r, 0, 64, -4},
      {"no pressure", r, 40, 0, -4},           {"no flow data", FlowRecord(), 40, 64, -3},
      {"no curves", noCurves, 40, 64, -3},     {"curve without airflow", noAirflow, 40, 64, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool fixed : {false, true}) {
      Found f = Position(c.record, c.qv, c.dp, fixed);
      EXPECT_EQ(f.code, c.code);
      EXPECT_EQ(f.position, 0.0f);
    }
  }
  float position = -1;
  // A null record gives -3 and still clears the position.
  EXPECT_EQ(zvca_damper_pos(nullptr, 40, 64, &position), -3);
  EXPECT_EQ(position, 0.0f);
}

TEST(ZvcaDamper, FixedStepsTakeTheNearestCurve) {
  FlowRecord r = Damper();
  const float qv = 40;
  struct Case {
    double k;
    short code;
    float position;
  };
  // The boundary between curves 2 and 3 in log p is √(0.04 · 0.02) ≈ 0.0283. 0.032 stays at 50 and
  // 0.028 moves to 70. Unlike interpolation, a point exactly on an outer curve already returns 1
  // or -1 here.
  const Case cases[] = {
      {0.04, 0, 50},  {0.04 * 0.8, 0, 50},  {0.04 * 0.7, 0, 70},  // nearer 0.02 in log from 0.0283 on
      {0.17, 1, 10},  {0.16, 1, 10},        {0.009, -1, 90},      {0.01, -1, 90},
  };
  for (const Case& c : cases) {
    Found f = Position(r, qv, static_cast<float>(c.k * qv * qv), true);
    EXPECT_EQ(f.code, c.code) << c.k;
    EXPECT_EQ(f.position, c.position) << c.k;
  }
  // With fewer than three curves the steps are not fixed.
  FlowRecord two;
  // These two curves have k 0.16 at 0 % and 0.01 at 90 %. 0.04 is a factor of 4 from each, so it
  // lies half-way in log and gives 45 by interpolation.
  two.Duct(20, 200, 0, 20, 150, 5, 200).DamperCurve(0, 25, 100).DamperCurve(90, 100, 100);
  Found f = Position(two, qv, static_cast<float>(0.04 * qv * qv), true);
  EXPECT_EQ(f.code, 0);
  EXPECT_NEAR(f.position, 45.0f, 1e-3);
}

TEST(ZvcaDamper, PressureOfAPositionIsTheInverse) {
  FlowRecord r = Damper();
  const float qv = 40;
  // Each position is turned into a pressure and back, and must return within 1e-3.
  for (float position : {10.0f, 17.0f, 50.0f, 61.5f, 90.0f}) {
    const float dp = zvca_dptot_damperpos(r.get(), qv, position);
    Found back = Position(r, qv, dp);
    EXPECT_EQ(back.code, 0) << position;
    EXPECT_NEAR(back.position, position, 1e-3) << position;
  }
  // Positions outside the curves take the nearest curve.
  EXPECT_NEAR(zvca_dptot_damperpos(r.get(), qv, 120), 0.01 * qv * qv, 1e-3);
  EXPECT_NEAR(zvca_dptot_damperpos(r.get(), qv, -5), 0.16 * qv * qv, 1e-3);

  FlowRecord falling;  // 90 -> 0: the most throttled curve at 90
  // The positions fall, 90, 45 and 0, while the airflows 25, 50 and 100 give k 0.16, 0.04 and
  // 0.01. 67.5 is half-way between 90 and 45, so it gets the geometric mean of 0.16 and 0.04.
  falling.Duct(20, 200, 0, 20, 150, 5, 200).DamperCurve(90, 25, 100).DamperCurve(45, 50, 100).DamperCurve(0, 100, 100);
  EXPECT_NEAR(zvca_dptot_damperpos(falling.get(), qv, 45), 0.04 * qv * qv, 1e-3);
  EXPECT_NEAR(zvca_dptot_damperpos(falling.get(), qv, 67.5f), sqrt(0.16 * 0.04) * qv * qv, 1e-3);

  FlowRecord one;
  one.Duct(20, 200, 0, 20, 150, 5, 200).DamperCurve(50, 50, 100);
  // With a single curve, any position gives that curve's pressure.
  EXPECT_NEAR(zvca_dptot_damperpos(one.get(), qv, 0), 0.04 * qv * qv, 1e-3);
  FlowRecord type13;
  type13.Duct(13, 200, 0, 20, 150, 5, 200);
  EXPECT_EQ(zvca_dptot_damperpos(type13.get(), qv, 50), 0.0f);
  FlowRecord reference;
  reference.Duct(10, 200, 0, 20, 150, 5, 200).ReferencePoint(100, 80);
  // Type 10 ignores the position and scales its reference point quadratically: 80 · (50 / 100)² =
  // 20 Pa. Type 13 gives 0, and an empty record gives -2.
  EXPECT_FLOAT_EQ(zvca_dptot_damperpos(reference.get(), 50, 0), 20.0f);
  EXPECT_EQ(zvca_dptot_damperpos(FlowRecord().get(), qv, 50), -2.0f);
}
