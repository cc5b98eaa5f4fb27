// Sound power per octave band on records built at their documented offsets.
// Where the rows follow a law that is linear in log airflow and log pressure
// (Lw = A + B·log10 qv + C·log10 dp, the form of a fan law), the levels at
// any operating point inside the rows are that law exactly; hand-worked
// tables show the choice of rows, the limits box and the corrections.
#include <gtest/gtest.h>

#include <math.h>

#include "FlowRecord.h"
#include "zvca_param.h"
#include "zvca_sound.h"

using calclibtest::FlowRecord;

namespace {
struct Result {
  short code;
  float lw[8];
};

Result Lw(FlowRecord& r, float qv, float dp, const vntds* size = nullptr) {
  Result out;
  for (float& level : out.lw) level = -1.0f;
  out.code = zvca_lw(r.get(), qv, dp, out.lw, size);
  return out;
}

// A level per band: the 500 Hz level and a fixed spectrum shape around it.
const float kShape[8] = {6, 4, 2, 0, -2, -5, -10, -16};

void SoundRow(FlowRecord& r, float qv, float dp, double level) {
  unsigned char levels[8];
  for (int b = 0; b < 8; ++b) levels[b] = static_cast<unsigned char>(lround(level + kShape[b]));
  r.SoundRow(qv, dp, levels);
}

void ExpectBands(const Result& result, double level, double tolerance = 1e-3) {
  ASSERT_EQ(result.code, 0);
  for (int b = 0; b < 8; ++b) EXPECT_NEAR(result.lw[b], level + kShape[b], tolerance) << "band " << b;
}

void ExpectZero(const Result& result) {
  for (float level : result.lw) EXPECT_EQ(level, 0.0f);
}
}  // namespace

// A fixed device (k-line p = 0.008·qv²) whose rows follow Lw = 30 + 30·log10 p.
TEST(ZvcaSound, CurveTypesReproduceTheirPowerLaw) {
  const auto law = [](double p) { return 30.0 + 30.0 * log10(p); };
  for (short type : {10, 11}) {
    SCOPED_TRACE(type);
    FlowRecord r;
    r.Duct(type, 200, 0, 10, 120, 1, 100).ReferencePoint(100, 80);
    for (double p : {1.0, 10.0, 100.0}) SoundRow(r, static_cast<float>(sqrt(p / 0.008)), static_cast<float>(p), law(p));
    for (float qv : {11.18034f, 20.0f, 50.0f, 111.8034f})
      ExpectBands(Lw(r, qv, 0), law(0.008 * qv * qv));
    // Outside the rows the law goes on.
    ExpectBands(Lw(r, 8, 0), law(0.008 * 64));
  }
}

// Pressure points: levels interpolated in airflow, Lw = 30 + 50·log10(qv / 10).
TEST(ZvcaSound, PointCurveInterpolatesInAirflow) {
  const auto law = [](double q) { return 30.0 + 50.0 * log10(q / 10.0); };
  FlowRecord r;
  r.Duct(12, 160, 0, 10, 100, 1, 200).PressurePoint(10, 2).PressurePoint(100, 160);
  for (float q : {10.0f, 100.0f, 31.622776f}) SoundRow(r, q, 0.02f * q * q, law(q));
  for (float qv : {15.0f, 31.622776f, 70.0f}) ExpectBands(Lw(r, qv, 0), law(qv));
}

// The point curve's rows are used by their airflow alone, so rows measured
// without a pressure give the same levels.
TEST(ZvcaSound, PointCurveRowsNeedNoPressure) {
  const auto law = [](double q) { return 30.0 + 50.0 * log10(q / 10.0); };
  for (float rowPressure : {0.0f, 0.0005f}) {
    SCOPED_TRACE(rowPressure);
    FlowRecord r;
    r.Duct(12, 160, 0, 10, 100, 1, 200).PressurePoint(10, 2).PressurePoint(100, 160);
    for (float q : {10.0f, 100.0f, 31.622776f}) SoundRow(r, q, rowPressure, law(q));
    for (float qv : {15.0f, 31.622776f, 70.0f}) ExpectBands(Lw(r, qv, 0), law(qv));
  }
}

// A curve's pressure counts as one down to 1e-7 Pa: a point curve of a very
// open device (p = 1e-6·qv², 0.0004 Pa at 20 l/s) still has its levels, and
// only a curve at or below 1e-7 Pa has none.
TEST(ZvcaSound, OnlyACurveWithoutPressureHasNoLevels) {
  const auto law = [](double q) { return 30.0 + 50.0 * log10(q / 10.0); };
  struct Case {
    float lowPressure, highPressure;  // at 10 and 100 l/s
    float qv;
    short code;
  } cases[] = {{1e-4f, 1e-2f, 20.0f, 0}, {1e-4f, 1e-2f, 31.622776f, 0}, {1e-9f, 1e-7f, 50.0f, -11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.qv);
    SCOPED_TRACE(c.highPressure);
    FlowRecord r;
    r.Duct(12, 160, 0, 10, 100, 1, 200).PressurePoint(10, c.lowPressure).PressurePoint(100, c.highPressure);
    for (float q : {10.0f, 100.0f}) SoundRow(r, q, 1.0f, law(q));
    const Result result = Lw(r, c.qv, 0);
    if (c.code == 0) {
      ExpectBands(result, law(c.qv));
    } else {
      EXPECT_EQ(result.code, c.code);
      ExpectZero(result);
    }
  }
}

// The levels between two measured rows come from those two rows: rows at 10,
// 20, 30 and 40 l/s, qv 25 between the rows at 20 and 30 l/s.
TEST(ZvcaSound, LevelsComeFromTheNeighbouringRows) {
  FlowRecord r;
  r.Duct(12, 160, 0, 10, 40, 1, 200).PressurePoint(10, 5).PressurePoint(40, 80);
  const double at[4] = {20, 30, 33, 40};
  for (int i = 0; i < 4; ++i) SoundRow(r, 10.0f * (i + 1), 5.0f * (i + 1) * (i + 1), at[i]);
  ExpectBands(Lw(r, 25, 0), 30 + 3 * log10(25.0 / 20) / log10(30.0 / 20));
  // At a row its own levels; below and above all rows the two outermost rows.
  ExpectBands(Lw(r, 20, 0), 30);
  ExpectBands(Lw(r, 8, 0), 20 + 10 * log10(8.0 / 10) / log10(2.0));
  ExpectBands(Lw(r, 50, 0), 33 + 7 * log10(50.0 / 30) / log10(40.0 / 30));

  // The rows need not come in order.
  FlowRecord shuffled;
  shuffled.Duct(12, 160, 0, 10, 40, 1, 200).PressurePoint(10, 5).PressurePoint(40, 80);
  for (int i : {3, 0, 2, 1}) SoundRow(shuffled, 10.0f * (i + 1), 5.0f * (i + 1) * (i + 1), at[i]);
  ExpectBands(Lw(shuffled, 25, 0), 30 + 3 * log10(25.0 / 20) / log10(30.0 / 20));
  ExpectBands(Lw(shuffled, 50, 0), 33 + 7 * log10(50.0 / 30) / log10(40.0 / 30));
}

TEST(ZvcaSound, LevelsAreCappedAt99AndRaisedTo0) {
  FlowRecord r;
  r.Duct(12, 160, 0, 10, 20, 1, 200).PressurePoint(10, 20).PressurePoint(20, 80);
  r.SoundRow(10, 20, 60).SoundRow(20, 80, 90);
  Result loud = Lw(r, 40, 0);  // 90 + 30 dB by the rows' slope
  ASSERT_EQ(loud.code, 0);
  for (float level : loud.lw) EXPECT_EQ(level, 99.0f);
  Result quiet = Lw(r, 1, 0);
  ASSERT_EQ(quiet.code, 0);
  for (float level : quiet.lw) EXPECT_EQ(level, 0.0f);
}

// Damper devices: rows on three resistance lines (0.1, 0.001, 1e-5
// Pa/(l/s)²) following Lw = 10·log10 qv + 20·log10 p.
TEST(ZvcaSound, DamperRowsReproduceTheirLaw) {
  const auto law = [](double q, double p) { return 10.0 * log10(q) + 20.0 * log10(p); };
  for (short type : {20, 13}) {
    SCOPED_TRACE(type);
    FlowRecord r;
    r.Duct(type, 200, 0, 10, 3000, 0.5f, 5000);
    r.DamperCurve(0, 10, 10).DamperCurve(50, 100, 10).DamperCurve(100, 1000, 10);
    const double rows[][2] = {{10, 10}, {100, 1000}, {100, 10}, {1000, 1000}, {1000, 10}, {3162.2777, 100}};
    for (const auto& row : rows) SoundRow(r, static_cast<float>(row[0]), static_cast<float>(row[1]), law(row[0], row[1]));
    const double points[][2] = {{300, 100}, {50, 40}, {2000, 60}, {100, 1000}};
    for (const auto& point : points) {
      SCOPED_TRACE(testing::Message() << point[0] << " l/s, " << point[1] << " Pa");
      ExpectBands(Lw(r, static_cast<float>(point[0]), static_cast<float>(point[1])), law(point[0], point[1]), 2e-3);
    }
  }
}

// Rows of three damper positions at three airflows each: between the second
// and the third curve the levels lie between the two curves' groups.
TEST(ZvcaSound, DamperPointBetweenTwoCurves) {
  FlowRecord r;
  r.Duct(20, 200, 0, 10, 200, 5, 200);
  const double ks[3] = {0.16, 0.04, 0.01};
  const double base[3] = {40, 30, 20};  // each curve: base + 10 dB per decade of p
  for (int c = 0; c < 3; ++c) {
    r.DamperCurve(static_cast<float>(c * 45), static_cast<float>(sqrt(100 / ks[c])), 100);
    for (double p : {10.0, 31.6227766, 100.0}) SoundRow(r, static_cast<float>(sqrt(p / ks[c])), static_cast<float>(p), base[c] + 10 * log10(p / 10));
  }
  // k = 0.02 between curves 1 and 2, at p = 50 Pa: q = 50 l/s. The curves
  // reach 50 Pa at 35.36 and 70.71 l/s: halfway in log airflow.
  const double curve1 = 30 + 10 * log10(5.0), curve2 = 20 + 10 * log10(5.0);
  ExpectBands(Lw(r, 50, 50), (curve1 + curve2) / 2, 2e-3);
}

// Exactly 20 distinct resistances (or airflows) are a valid table; a 21st is not.
TEST(ZvcaSound, TwentyDistinctValuesAreAccepted) {
  FlowRecord damper;
  damper.Duct(20, 200, 0, 1, 1000, 0.01f, 1e6f).DamperCurve(0, 10, 100).DamperCurve(90, 1000, 100);
  FlowRecord box;
  box.Duct(30, 200, 0, 10, 1000, 10, 200);
  for (int i = 0; i < 20; ++i) {
    const double k = pow(2.0, -i);
    damper.SoundRow(static_cast<float>(sqrt(10 / k)), 10, 30).SoundRow(static_cast<float>(sqrt(100 / k)), 100, 40);
    box.SoundRow(10.0f + 10 * i, 10, 30).SoundRow(10.0f + 10 * i, 200, 40);
  }
  EXPECT_EQ(Lw(damper, 100, 100).code, 0);
  EXPECT_EQ(Lw(box, 55, 50).code, 0);
  damper.SoundRow(static_cast<float>(sqrt(10 / pow(2.0, -20))), 10, 30);
  box.SoundRow(300, 10, 30);
  ExpectZero(Lw(damper, 100, 100));
  EXPECT_EQ(Lw(damper, 100, 100).code, -21);
  EXPECT_EQ(Lw(box, 55, 50).code, -31);
}

// A limits box: airflow groups at 100, 316 and 1000 l/s, each at 10 and 100
// Pa, following Lw = 20·log10 qv + 20·log10 p - 10.
TEST(ZvcaSound, LimitsBoxInsideAndBeyond) {
  const auto law = [](double q, double p) { return 20 * log10(q) + 20 * log10(p) - 10; };
  for (short type : {30, 40}) {
    SCOPED_TRACE(type);
    FlowRecord r;
    r.Duct(type, 200, 0, 100, 1000, 10, 100);
    for (double q : {100.0, 316.227766, 1000.0})
      for (double p : {10.0, 100.0}) SoundRow(r, static_cast<float>(q), static_cast<float>(p), law(q, p));
    ExpectBands(Lw(r, 200, 30), law(200, 30));
    ExpectBands(Lw(r, 700, 100), law(700, 100));
    // Beyond the box 30 dB per decade of pressure and of airflow.
    ExpectBands(Lw(r, 400, 200), law(400, 100) + 30 * log10(2.0));
    ExpectBands(Lw(r, 50, 5), law(100, 10) - 30 * log10(2.0) - 30 * log10(2.0));
  }
}

TEST(ZvcaSound, SizeAndParameterCorrections) {
  FlowRecord r;
  r.Duct(12, 160, 0, 10, 100, 1, 200).PressurePoint(10, 2).PressurePoint(100, 160);
  r.SoundRow(10, 2, 50).SoundRow(100, 160, 70).SizeExponent(5);
  // Rows for 1 m²: (5/3)·10·log10 A, about -25.0 dB for a 200 mm round duct.
  const vntds round200 = {0, 200, 200};
  const vntds rect = {1, 400, 250};
  struct Case {
    const vntds* size;
    double level;
  };
  const Case cases[] = {{&round200, 50 + (5.0 / 3) * 10 * log10(3.14159265358979 * 0.01)},
                        {&rect, 50 + (5.0 / 3) * 10 * log10(0.1)},
                        {nullptr, 50}};
  for (const Case& c : cases) {
    Result result = Lw(r, 10, 0, c.size);
    ASSERT_EQ(result.code, 0);
    for (float level : result.lw) EXPECT_NEAR(level, c.level, 1e-3);
  }
  EXPECT_NEAR(Lw(r, 10, 0, &round200).lw[0], 50 - 25.05, 0.01);

  r.Param(0, "G").ParamRow(0, "1", 0.0f, 0, 0, 1.0f).ParamRow(0, "2", 0.0f, 3, 0, 1.0f);
  ASSERT_EQ(zvca_param_setvalue(r.get(), "G", "2"), 0);
  EXPECT_FLOAT_EQ(Lw(r, 10, 0).lw[3], 53.0f);
  EXPECT_NEAR(Lw(r, 10, 0, &round200).lw[3], cases[0].level + 3, 1e-3);
}

TEST(ZvcaSound, RefusedOperatingPointsAndTables) {
  FlowRecord curve;
  curve.Duct(10, 200, 0, 10, 120, 1, 100).ReferencePoint(100, 80).SoundRow(10, 0.8f, 30).SoundRow(100, 80, 50);
  FlowRecord oneRow;
  oneRow.Duct(10, 200, 0, 10, 120, 1, 100).ReferencePoint(100, 80).SoundRow(10, 0.8f, 30);
  FlowRecord noReference;
  noReference.Duct(10, 200, 0, 10, 120, 1, 100).SoundRow(10, 0.8f, 30).SoundRow(100, 80, 50);
  FlowRecord zeroRow;
  zeroRow.Duct(10, 200, 0, 10, 120, 1, 100).ReferencePoint(100, 80).SoundRow(10, 0, 30).SoundRow(100, 80, 50);
  FlowRecord zeroPointRow;
  zeroPointRow.Duct(12, 160, 0, 10, 100, 1, 200).PressurePoint(10, 2).PressurePoint(100, 160);
  zeroPointRow.SoundRow(0, 1, 30).SoundRow(100, 80, 50);
  FlowRecord otherType;
  otherType.Duct(50, 200, 0, 10, 120, 1, 100).SoundRow(10, 1, 30).SoundRow(100, 80, 50);
  FlowRecord oneResistance;
  oneResistance.Duct(20, 200, 0, 10, 120, 1, 100).DamperCurve(0, 100, 80).SoundRow(10, 0.8f, 30).SoundRow(100, 80, 50);
  FlowRecord oneAirflow;
  oneAirflow.Duct(30, 200, 0, 10, 120, 1, 100).SoundRow(100, 8, 30).SoundRow(100.05f, 80, 50);
  FlowRecord zeroBoxRow;
  zeroBoxRow.Duct(30, 200, 0, 10, 120, 1, 100).SoundRow(10, 8, 30).SoundRow(100, 0.0005f, 50);
  FlowRecord zeroDamperRow;
  zeroDamperRow.Duct(20, 200, 0, 10, 120, 1, 100).DamperCurve(0, 100, 80).SoundRow(0, 1, 30).SoundRow(100, 80, 50);
  FlowRecord box;
  box.Duct(30, 200, 0, 10, 120, 1, 100).SoundRow(10, 1, 30).SoundRow(10, 100, 40).SoundRow(120, 1, 50).SoundRow(120, 100, 60);
  struct Case {
    const char* what;
    FlowRecord& record;
    float qv, dp;
    short code;
  };
  FlowRecord none;
  const Case cases[] = {
      {"no airflow", curve, 0.0005f, 50, -1},     {"no flow data", none, 50, 50, -2},
      {"one row", oneRow, 50, 50, -3},            {"other type", otherType, 50, 50, -9},
      {"no curve pressure", noReference, 50, 50, -11}, {"row without pressure", zeroRow, 50, 50, -12},
      {"point-curve row without airflow", zeroPointRow, 50, 50, -12},
      {"one resistance", oneResistance, 50, 50, -23}, {"damper row without airflow", zeroDamperRow, 50, 50, -22},
      {"one airflow", oneAirflow, 50, 50, -33},    {"box row without pressure", zeroBoxRow, 50, 50, -32},
      // A pressure at or below 0.001 Pa has no level: never a NaN.
      {"box at 0 Pa", box, 50, 0, -4},             {"box below 0.001 Pa", box, 50, 0.0009f, -4},
      {"box at -5 Pa", box, 50, -5, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result result = Lw(c.record, c.qv, c.dp);
    EXPECT_EQ(result.code, c.code);
    ExpectZero(result);
  }
  float lw[8];
  EXPECT_EQ(zvca_lw(nullptr, 50, 50, lw, nullptr), -2);
}

TEST(ZvcaSound, AttenuationPerBand) {
  const unsigned char stored[8] = {20, 15, 10, 6, 4, 3, 3, 3};
  const unsigned char throttled[8] = {24, 18, 12, 8, 6, 4, 4, 4};
  const unsigned char open[8] = {18, 12, 8, 4, 2, 2, 2, 2};
  float dlw[8];

  FlowRecord single;
  single.Duct(10, 200, 0, 10, 120, 1, 100).Attenuation(stored);
  single.Param(0, "G").ParamRow(0, "1", 0.0f, 0, 2, 1.0f);
  EXPECT_EQ(zvca_dlw(single.get(), 50, 50, dlw), 0);
  for (int b = 0; b < 8; ++b) EXPECT_EQ(dlw[b], stored[b] + 2.0f);

  // Keys 0 and 90 for damper positions: a damper at 45 gives the mean.
  FlowRecord damper;
  damper.Duct(20, 200, 0, 10, 120, 1, 200).DamperCurve(0, 25, 100).DamperCurve(90, 100, 100);
  damper.AttenuationRow(0, throttled).AttenuationRow(90, open);
  EXPECT_EQ(zvca_dlw(damper.get(), 40, 0.04f * 1600, dlw), 0);
  for (int b = 0; b < 8; ++b) EXPECT_NEAR(dlw[b], (throttled[b] + open[b]) / 2.0f, 1e-3);

  // Keys by airflow for a limits box, not clamped to the keys.
  FlowRecord box;
  box.Duct(30, 200, 0, 10, 120, 1, 200).AttenuationRow(50, throttled).AttenuationRow(100, open);
  EXPECT_EQ(zvca_dlw(box.get(), 150, 50, dlw), 0);
  for (int b = 0; b < 8; ++b) EXPECT_NEAR(dlw[b], throttled[b] + 2.0f * (open[b] - throttled[b]), 1e-3);

  FlowRecord one;
  one.Duct(10, 200, 0, 10, 120, 1, 100).AttenuationRow(0, open);
  zvca_dlw(one.get(), 50, 50, dlw);
  EXPECT_EQ(dlw[0], 18.0f);

  // Rows that apply to nothing: no levels and no correction.
  FlowRecord curve;
  curve.Duct(10, 200, 0, 10, 120, 1, 100).AttenuationRow(0, throttled).AttenuationRow(90, open);
  curve.Param(0, "G").ParamRow(0, "1", 0.0f, 0, 2, 1.0f);
  EXPECT_EQ(zvca_dlw(curve.get(), 50, 50, dlw), 0);
  for (float level : dlw) EXPECT_EQ(level, 0.0f);
  EXPECT_EQ(zvca_dlw(nullptr, 50, 50, dlw), 0);
  for (float level : dlw) EXPECT_EQ(level, 0.0f);
}
