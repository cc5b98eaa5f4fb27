// Every air device of the sample database Kerlo_17a.zvd through the
// calculations, at the middle of its airflow range: load, pressure drop,
// sound power, A-weighted level, attenuation, damper position and throw
// length must be finite and plausible.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <set>
#include <string>

#include "Fixtures.h"
#include "zvca_basic.h"
#include "zvca_damper.h"
#include "zvca_flowdata_load.h"
#include "zvca_param.h"
#include "zvca_pressure.h"
#include "zvca_sound.h"
#include "zvca_throw.h"

using calclibtest::DataPath;
using calclibtest::FixtureDatabase;

namespace {
const float kQuietest = 0.0f, kLoudest = 99.0f;  // dB

bool IsDevice(const char* classId) { return strcmp(classId, "ASD") == 0 || strcmp(classId, "AED") == 0; }

// The pressure drop a device has at qv: the fan's at its curve, else the
// middle (in log) of the range the device can take.
float PressureAt(const zvca_flowdata* data, float qv) {
  if (data->flowType == 40) {
    float total = 0;
    EXPECT_EQ(zvca_fan_dp(data, qv, &total, nullptr, nullptr), 0);
    return total;
  }
  float low = 0, high = 0;
  EXPECT_EQ(zvca_minmaxdptot(data, qv, &low, &high), 0);
  return sqrtf(low * high);
}

// One device at the middle of its airflow range; the flow types with a throw
// length go to throwTypes.
void CheckDevice(const zvca_flowdata* data, std::set<int>* throwTypes) {
  float qvMin = 0, qvMax = 0;
  ASSERT_EQ(zvca_qminqmax(data, &qvMin, &qvMax), 0);
  const float qv = (qvMin + qvMax) / 2;
  ASSERT_GT(qv, 0.0f);

  const float dp = PressureAt(data, qv);
  ASSERT_TRUE(isfinite(dp)) << dp;
  EXPECT_GT(dp, 0.0f);

  float lw[8];
  ASSERT_EQ(zvca_lw(data, qv, dp, lw, nullptr), 0) << "at " << qv << ", " << dp << " Pa";
  for (int band = 0; band < 8; ++band) {
    ASSERT_TRUE(isfinite(lw[band])) << band;
    EXPECT_GE(lw[band], kQuietest) << band;
    EXPECT_LE(lw[band], kLoudest) << band;
  }
  const float level = zvca_LpA(lw);
  ASSERT_TRUE(isfinite(level));
  EXPECT_GE(level, kQuietest);
  EXPECT_LE(level, kLoudest);

  float dlw[8];
  EXPECT_EQ(zvca_dlw(data, qv, dp, dlw), 0);
  for (float attenuation : dlw) EXPECT_TRUE(isfinite(attenuation) && attenuation >= 0.0f) << attenuation;

  if (data->flowType == 20 || data->flowType == 22) {
    float position = NAN;
    EXPECT_EQ(zvca_damper_pos(data, qv, dp, &position), 0);
    EXPECT_TRUE(isfinite(position));
    EXPECT_NEAR(zvca_dptot_damperpos(data, qv, position), dp, 1e-3 * dp);
  }
  if (data->throwRowCount > 0 || data->keyedThrowRowCount > 0) {
    const float length = zvca_L2_isothermal(data, qv, "");
    ASSERT_TRUE(isfinite(length));
    EXPECT_GT(length, 0.0f);
    throwTypes->insert(data->flowType);
  }
}
}  // namespace

TEST(SampleFlowData, EveryDeviceGivesPlausibleResults) {
  FixtureDatabase sample(DataPath("Kerlo_17a.zvd"));
  ASSERT_TRUE(sample.ok());
  zvca_setroomdamp(4.0f);
  std::set<int> flowTypes, throwTypes;
  int devices = 0, withParameters = 0;
  for (xvrec rec = xvfirstrec(sample.db()); rec;) {
    zvca_flowdata data;
    char classId[4] = {0};
    xvgetID(sample.db(), rec, classId, nullptr);
    const bool loaded = IsDevice(classId) && zvca_load_flowdata(sample.db(), rec, &data) == 0;
    if (loaded && data.soundRowCount > 0) {
      SCOPED_TRACE(data.objectId);
      ++devices;
      flowTypes.insert(data.flowType);
      CheckDevice(&data, &throwTypes);
      // And with each parameter at its last row's value.
      for (int i = 0; i < data.paramCount; ++i) {
        const zvca_param& param = data.params[i];
        char value[7] = {0};
        memcpy(value, param.rows[param.rowCount - 1].value, 6);
        EXPECT_EQ(zvca_param_setvalue(&data, param.name, value), 0) << param.name << "=" << value;
      }
      if (data.paramCount > 0) {
        ++withParameters;
        CheckDevice(&data, &throwTypes);
      }
    }
    xvrec next = xvnextrec(sample.db(), rec);
    xvreleaserec(rec);
    rec = next;
  }
  EXPECT_EQ(devices, 85 + 26);
  EXPECT_GT(withParameters, 0);
  EXPECT_EQ(flowTypes, (std::set<int>{10, 11, 12, 13, 20, 22, 30, 40}));
  EXPECT_GE(throwTypes.size(), 2u);
}

namespace {
struct Loaded {
  short result;
  zvca_flowdata data;
};

Loaded LoadRecord(xvdb db, const char* classId, const char* objectId) {
  Loaded out;
  calclibtest::Record rec(db, classId, objectId);
  EXPECT_TRUE(rec) << objectId;
  out.result = zvca_load_flowdata(db, rec.get(), &out.data);
  return out;
}
}  // namespace

// Arrays one element longer than the record holds are cut to what it holds.
TEST(SampleFlowData, OverlongArraysAreCutToTheRecord) {
  FixtureDatabase fixture(DataPath("fixtures\\overlong-arrays.zvd"));
  ASSERT_TRUE(fixture.ok());
  Loaded loaded = LoadRecord(fixture.db(), "ASD", "OL-DAMPER");
  ASSERT_EQ(loaded.result, 0);
  const zvca_flowdata& data = loaded.data;
  EXPECT_EQ(data.damperCurveCount, 20);
  EXPECT_EQ(data.soundRowCount, 60);
  EXPECT_EQ(data.throwRowCount, 10);
  EXPECT_EQ(data.keyedThrowRowCount, 30);
  EXPECT_EQ(data.attenuationRowCount, 10);
  EXPECT_EQ(data.params[0].rowCount, 20);
  EXPECT_EQ(data.paramCount, 1);
  // What follows each table is untouched by it.
  EXPECT_EQ(data.params[1].rowCount, 0);
  for (unsigned char zero : data.zero322) ASSERT_EQ(zero, 0);
}

// Stored static pressures of terminals turn total by their side: the
// reference point (at the highest airflow) gains or loses ρ/2·v².
TEST(SampleFlowData, CalculationClassesConvertBySide) {
  FixtureDatabase fixture(DataPath("fixtures\\calc-classes.zvd"));
  ASSERT_TRUE(fixture.ok());
  struct Case {
    const char* classId;
    const char* id;
    int sign;
  };
  const Case cases[] = {{"AEX", "EXH-200", -1}, {"AOD", "ODA-250", 1}, {"CCB", "CCB-160", 1},
                        {"ASD", "SUP-200", 1},  {"AED", "EXT-200", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    calclibtest::Record rec(fixture.db(), c.classId, c.id);
    float stored[2] = {0, 0};
    short duct[11] = {0};  // the whole 22-byte duct record: code, diameter, ...
    ASSERT_TRUE(xvcopyatt(fixture.db(), rec.get(), 1651, nullptr, stored, sizeof stored));
    ASSERT_TRUE(xvcopyatt(fixture.db(), rec.get(), 1650, nullptr, duct, sizeof duct));
    Loaded loaded = LoadRecord(fixture.db(), c.classId, c.id);
    ASSERT_EQ(loaded.result, 0);
    const double d = duct[1] / 1000.0;
    const double v = stored[0] / 1000.0 / (3.14159265358979 / 4 * d * d);
    EXPECT_NEAR(loaded.data.referencePoint.dp, stored[1] + c.sign * 0.6 * v * v, 1e-3);
    EXPECT_EQ(loaded.data.duct.typeCode, duct[0] + 100);
  }
  // A light's damper data stay as stored.
  calclibtest::Record light(fixture.db(), "110", "LFD-200");
  float curves[3 * 3];
  ASSERT_TRUE(xvcopyatt(fixture.db(), light.get(), 1652, nullptr, curves, sizeof curves));
  Loaded loaded = LoadRecord(fixture.db(), "110", "LFD-200");
  ASSERT_EQ(loaded.result, 0);
  EXPECT_EQ(loaded.data.flowType, 20);
  EXPECT_EQ(loaded.data.damperCurves[1].c, curves[5]);
}

// Parameter names up to their stored 9 characters can be chosen.
TEST(SampleFlowData, ParameterEdgeTables) {
  FixtureDatabase fixture(DataPath("fixtures\\param-edges.zvd"));
  ASSERT_TRUE(fixture.ok());
  Loaded longName = LoadRecord(fixture.db(), "ASD", "PE-LONGNAME");
  ASSERT_EQ(longName.result, 0);
  EXPECT_STREQ(longName.data.params[0].name, "GRILLEPOS");
  EXPECT_EQ(zvca_param_setvalue(&longName.data, "GRILLEPOS", "2"), 0);
  EXPECT_EQ(zvca_param_setvalue(&longName.data, "front", "P"), 0);

  Loaded falling = LoadRecord(fixture.db(), "ASD", "PE-FALLING");
  EXPECT_EQ(zvca_param_setvalue(&falling.data, "G", "2"), -2);
  Loaded quotes = LoadRecord(fixture.db(), "ASD", "PE-QUOTES");
  EXPECT_EQ(zvca_param_setvalue(&quotes.data, "FRONT", "s"), 0);
  EXPECT_EQ(quotes.data.params[0].lowerRow, 1);
  EXPECT_EQ(zvca_param_setvalue(&quotes.data, "FRONT", "abcdef"), 0);
  EXPECT_EQ(quotes.data.params[0].lowerRow, 2);
  struct Case {
    const char* id;
    short count;
  };
  for (const Case& c : {Case{"PE-NONAMES", 0}, Case{"PE-COMMA", 1}, Case{"PE-EMPTYFIRST", 0}, Case{"PE-FIRSTCUT", 2}})
    EXPECT_EQ(LoadRecord(fixture.db(), "ASD", c.id).data.paramCount, c.count) << c.id;
}
