// Airflow limits, pressure drops and fan operating points on records built at
// their documented offsets. The curves follow exact laws (p = k·qv², power
// laws through pressure points, straight fan-curve segments), so the expected
// values come from the laws.
#include <gtest/gtest.h>

#include <math.h>

#include "FlowRecord.h"
#include "zvca_basic.h"
#include "zvca_param.h"
#include "zvca_pressure.h"

using calclibtest::FlowRecord;

namespace {
// A parameter "G" whose value "2" adds 0.001·qv² Pa.
FlowRecord& WithPressureTerm(FlowRecord& r) {
  r.Param(0, "G").ParamRow(0, "1", 0.0f, 0, 0, 1.0f).ParamRow(0, "2", 0.001f, 0, 0, 1.0f);
  EXPECT_EQ(zvca_param_setvalue(r.get(), "G", "2"), 0);
  return r;
}
float Term(float qv) { return 0.001f * qv * qv; }

// Fan curve (50, 380), (400, 290), (800, 80) with total pressures, Ø315.
FlowRecord Fan() {
  FlowRecord r;
  r.Duct(40, 315, 0, 0, 800, 0, 400).FanPoint(50, 380).FanPoint(400, 290).FanPoint(800, 80);
  return r;
}

struct FanResult {
  int code;
  float total, staticPressure, dynamic;
};
FanResult FanAt(const zvca_flowdata* data, float qv) {
  FanResult out = {0, -1.0f, -1.0f, -1.0f};
  out.code = zvca_fan_dp(data, qv, &out.total, &out.staticPressure, &out.dynamic);
  return out;
}
}  // namespace

TEST(ZvcaPressure, AirflowLimitsOfTheDuctRecord) {
  FlowRecord r;
  r.Duct(10, 200, 0, 20, 150, 5, 100);
  float low = -1, high = -1;
  EXPECT_EQ(zvca_qminqmax(r.get(), &low, &high), 0);
  EXPECT_EQ(low, 20.0f);
  EXPECT_EQ(high, 150.0f);
  FlowRecord empty;
  EXPECT_EQ(zvca_qminqmax(empty.get(), &low, &high), -1);
  EXPECT_EQ(low, 0.0f);
  EXPECT_EQ(high, 0.0f);
  EXPECT_EQ(zvca_qminqmax(nullptr, &low, &high), -1);
}

// Points on p = 0.2·qv²: the power law between them and the quadratic
// outside them both give the law back.
TEST(ZvcaPressure, PressurePointsFollowTheirLaw) {
  FlowRecord r;
  r.Duct(12, 160, 0, 5, 40, 5, 320).PressurePoint(10, 20).PressurePoint(20, 80);
  const float cases[][2] = {{10, 20}, {20, 80}, {15, 45}, {5, 5}, {40, 320}};
  for (const auto& c : cases) EXPECT_NEAR(zvca_floating_dp(r.get(), c[0]), c[1], 1e-3) << c[0];
  WithPressureTerm(r);
  for (const auto& c : cases) EXPECT_NEAR(zvca_floating_dp(r.get(), c[0]), c[1] + Term(c[0]), 1e-3) << c[0];
}

TEST(ZvcaPressure, PowerLawBetweenNeighbouringPoints) {
  // p = 0.05·qv^1.9 through three points; a fourth point off the law beyond them.
  const auto law = [](double q) { return 0.05 * pow(q, 1.9); };
  FlowRecord r;
  r.Duct(12, 160, 0, 10, 200, 1, 500);
  for (float q : {10.0f, 30.0f, 100.0f}) r.PressurePoint(q, static_cast<float>(law(q)));
  r.PressurePoint(200, 1000);
  for (float q : {12.0f, 30.0f, 55.0f, 99.0f, 100.0f})
    EXPECT_NEAR(zvca_floating_dp(r.get(), q), law(q), 1e-3 * law(q)) << q;
  // Between 100 and 200 l/s: the law through those two points.
  const double e = log10(1000.0 / law(100)) / log10(2.0);
  EXPECT_NEAR(zvca_floating_dp(r.get(), 150), 1000.0 * pow(0.75, e), 1e-2);
}

TEST(ZvcaPressure, PressurePointsThatCannotBeUsed) {
  FlowRecord none;
  none.Duct(12, 160, 0, 10, 100, 5, 100);
  EXPECT_EQ(zvca_floating_dp(none.get(), 50), 0.0f);
  FlowRecord zeroFirst;
  zeroFirst.Duct(12, 160, 0, 10, 100, 5, 100).PressurePoint(10, 0).PressurePoint(20, 80);
  EXPECT_EQ(zvca_floating_dp(zeroFirst.get(), 15), 0.0f);
  FlowRecord zeroMiddle;
  zeroMiddle.Duct(12, 160, 0, 10, 100, 5, 100).PressurePoint(10, 20).PressurePoint(20, 0).PressurePoint(30, 90);
  EXPECT_EQ(zvca_floating_dp(zeroMiddle.get(), 25), 0.0f);
  EXPECT_EQ(zvca_floating_dp(nullptr, 25), 0.0f);
}

// A single point gives its own pressure at its airflow (and the quadratic
// law through it elsewhere).
TEST(ZvcaPressure, SinglePressurePointAtItsAirflow) {
  FlowRecord r;
  r.Duct(12, 160, 0, 10, 100, 5, 100).PressurePoint(50, 40);
  EXPECT_FLOAT_EQ(zvca_floating_dp(r.get(), 50), 40.0f);
  EXPECT_FLOAT_EQ(zvca_floating_dp(r.get(), 25), 10.0f);
  EXPECT_FLOAT_EQ(zvca_floating_dp(r.get(), 100), 160.0f);
  WithPressureTerm(r);
  EXPECT_FLOAT_EQ(zvca_floating_dp(r.get(), 50), 40.0f + Term(50));
}

TEST(ZvcaPressure, FanPressuresAlongTheCurve) {
  FlowRecord r = Fan();
  const float area = r.get()->ductArea;
  FanResult on = FanAt(r.get(), 200);
  EXPECT_EQ(on.code, 0);
  const float fan = 380.0f + (290.0f - 380.0f) * 150.0f / 350.0f;
  EXPECT_NEAR(on.total, fan, 1e-3);
  EXPECT_NEAR(on.dynamic, zvca_pdyn(200, area, 0), 1e-4);
  EXPECT_NEAR(on.staticPressure, fan - on.dynamic, 1e-3);

  FanResult below = FanAt(r.get(), 25);  // quadratic towards the first point
  EXPECT_EQ(below.code, -100);
  EXPECT_NEAR(below.total, 380.0f / (50.0f * 50.0f) * 25.0f * 25.0f, 1e-3);

  FanResult beyond = FanAt(r.get(), 900);
  EXPECT_EQ(beyond.code, -200);
  EXPECT_EQ(beyond.total, 0.0f);
  EXPECT_EQ(beyond.staticPressure, 0.0f);
  EXPECT_EQ(beyond.dynamic, 0.0f);

  WithPressureTerm(r);
  EXPECT_NEAR(FanAt(r.get(), 200).total, fan + Term(200), 1e-3);
  EXPECT_EQ(zvca_fan_dp(r.get(), 200, nullptr, nullptr, nullptr), 0);

  // A curve of static pressures (type code below 100): the total adds p_d.
  FlowRecord stat = Fan();
  stat.TypeCode(40);
  FanResult s = FanAt(stat.get(), 200);
  EXPECT_NEAR(s.staticPressure, fan, 1e-3);
  EXPECT_NEAR(s.total, fan + s.dynamic, 1e-3);
}

TEST(ZvcaPressure, FanWithoutARecordGivesNothing) {
  FanResult out = FanAt(nullptr, 200);
  EXPECT_EQ(out.code, -10);
  EXPECT_EQ(out.total, 0.0f);
  EXPECT_EQ(out.staticPressure, 0.0f);
  EXPECT_EQ(out.dynamic, 0.0f);
  EXPECT_EQ(zvca_fan_op_check(nullptr, 200, 100), -10);
}

// One measured fan point, evaluated at its airflow, is that point.
TEST(ZvcaPressure, SingleFanPointAtItsAirflow) {
  FlowRecord r;
  r.Duct(40, 315, 0, 0, 800, 0, 400).FanPoint(100, 300);
  FanResult at = FanAt(r.get(), 100);
  EXPECT_EQ(at.code, 0);
  EXPECT_FLOAT_EQ(at.total, 300.0f);
  EXPECT_NEAR(at.staticPressure, 300.0f - at.dynamic, 1e-3);
  WithPressureTerm(r);
  EXPECT_FLOAT_EQ(FanAt(r.get(), 100).total, 300.0f + Term(100));
  EXPECT_EQ(zvca_fan_op_check(r.get(), 100, 300.0f + Term(100)), 0);
  EXPECT_EQ(zvca_fan_op_check(r.get(), 100, 310.0f + Term(100)), -100);
  EXPECT_EQ(FanAt(r.get(), 150).code, -200);
}

TEST(ZvcaPressure, FanWithoutCurve) {
  FlowRecord r;
  r.Duct(40, 315, 0, 0, 800, 0, 400);
  for (float qv : {100.0f, 0.0f}) {
    FanResult out = FanAt(r.get(), qv);
    EXPECT_EQ(out.code, -200) << qv;
    EXPECT_EQ(out.total, 0.0f);
    EXPECT_EQ(out.dynamic, 0.0f);
  }
  EXPECT_EQ(zvca_fan_op_check(r.get(), 0, 0), -200);
  EXPECT_EQ(zvca_fan_op_check(r.get(), 100, 50), -200);
}

// Operating points against the fan: above the system curve through the first
// point, below the one through the last, above the fan curve, or reachable.
TEST(ZvcaPressure, FanOperatingPoints) {
  FlowRecord r = Fan();
  const float fanAt200 = 380.0f + (290.0f - 380.0f) * 150.0f / 350.0f;  // 341.4 Pa
  struct Case {
    float qv, dp;
    int code;
  };
  const Case cases[] = {
      {200, 300, 0},       {200, fanAt200 + 1, -300}, {200, 3, -200},  // kn·qv² = 5 Pa
      {20, 100, -100},     // k0·qv² = 60.8 Pa
      {20, 50, 0},         // below the first point, under its system curve
      {900, 10, -200},     // beyond the curve
  };
  for (const Case& c : cases) EXPECT_EQ(zvca_fan_op_check(r.get(), c.qv, c.dp), c.code) << c.qv << " " << c.dp;
}

TEST(ZvcaPressure, PressureRangeByFlowType) {
  struct Case {
    const char* what;
    FlowRecord record;
    short code;
    float low, high;
  };
  FlowRecord reference;
  reference.Duct(10, 200, 0, 20, 150, 5, 100).ReferencePoint(100, 80);
  FlowRecord points;
  points.Duct(12, 160, 0, 5, 40, 5, 320).PressurePoint(10, 20).PressurePoint(20, 80);
  FlowRecord damper;  // resistances 0.16, 0.04, 0.01 Pa/(l/s)²
  damper.Duct(20, 200, 0, 20, 150, 5, 100).DamperCurve(0, 25, 100).DamperCurve(45, 50, 100).DamperCurve(90, 100, 100);
  FlowRecord limits;
  limits.Duct(30, 200, 0, 20, 150, 8, 160);
  FlowRecord noReference;
  noReference.Duct(10, 200, 0, 20, 150, 5, 100);
  FlowRecord noCurves;
  noCurves.Duct(22, 200, 0, 1, 5, 5, 100);
  FlowRecord otherType;
  otherType.Duct(50, 200, 0, 20, 150, 5, 100);
  const Case cases[] = {
      {"reference", reference, 0, 20, 20},  {"points", points, 0, 45, 45}, {"damper", damper, 0, 25, 400},
      {"limits", limits, 0, 8, 160},        {"no reference", noReference, -3, 0, 0},
      {"no curves", noCurves, -4, 0, 0},    {"other type", otherType, -6, 0, 0},
      {"no flow data", FlowRecord(), -2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlowRecord r = c.record;
    float low = -1, high = -1;
    EXPECT_EQ(zvca_minmaxdptot(r.get(), 50 * (r.get()->flowType == 12 ? 0.3f : 1.0f), &low, &high), c.code);
    EXPECT_NEAR(low, c.low, 1e-3);
    EXPECT_NEAR(high, c.high, 1e-3);
    // The term of a parameter shifts every range by the same amount.
    WithPressureTerm(r);
    const float qv = r.get()->flowType == 12 ? 15.0f : 50.0f;
    const float shift = c.code == 0 ? Term(qv) : 0.0f;
    EXPECT_EQ(zvca_minmaxdptot(r.get(), qv, &low, &high), c.code);
    EXPECT_NEAR(low, c.low + shift, 1e-3);
    EXPECT_NEAR(high, c.high + shift, 1e-3);
    EXPECT_NEAR(zvca_dptotmin(r.get(), qv), c.low + shift, 1e-3);
    EXPECT_NEAR(zvca_dptotmax(r.get(), qv), c.high + shift, 1e-3);
    if (r.get()->flowType == 12) {
      EXPECT_NEAR(zvca_floating_dp(r.get(), qv), low, 1e-3);
    }
  }
}
