// The flow-data loader on fixture records (fixtures/flowdata.txt), read back
// at the record's documented byte offsets.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <string>

#include "FlowRecord.h"
#include "Fixtures.h"
#include "zvca_basic.h"
#include "zvca_flowdata_load.h"

using calclibtest::FixtureDatabase;
using calclibtest::FlowRecord;
using calclibtest::Record;
namespace fd = calclibtest::flowdata;

namespace {
// Tests zvca_load_flowdata against the fixture database. Load finds a record by class and object
// id, fills the output buffer with 0x5A and then calls the loader. Any byte the loader neither
// writes nor clears therefore keeps the fill. The tests read fields back with At<T> and bytes() at
// the fd offsets, covering each flow type's tables, the static-to-total conversion and its
// exceptions, fan limits, old kPa records, failures and parameter tables with their names.
const float kKPa = 1000.0f;

// Dynamic pressure ρ/2·v² (ρ = 1.2 kg/m³) of qv l/s through a round duct of d mm.
double DynamicPressure(double qv, double diameter) {
  // Area in m² from a diameter in mm is π·d²/4 / 10⁶, and 0.6 is ρ/2. For example, 150 l/s through
  // 200 mm gives v = 4.77 m/s and p_d ≈ 13.7 Pa.
  const double area = 3.14159265358979 * diameter * diameter / 4e6;
  const double v = qv / 1000.0 / area;
  return 0.6 * v * v;
}

class ZvcaLoad : public testing::Test {
 protected:
  ZvcaLoad() : fixture_("flowdata.zvd") {}
  // A fixture that fails to open stops each test before any load is tried.
  void SetUp() override { ASSERT_TRUE(fixture_.ok()); }

  // Loads a record into a fresh buffer; the loader's result.
  short Load(const char* classId, const char* objectId, FlowRecord* out) {
    Record rec(fixture_.db(), classId, objectId);
    EXPECT_TRUE(rec) << objectId;
    // Filling with 0x5A rather than zero makes a skipped field show up as a non-zero byte.
    memset(out->get(), 0x5A, fd::kSize);  // every byte must be written or cleared
    // 0 means loaded. Elsewhere the tests expect -1 for a record without a duct and for a null
    // record or buffer.
    return zvca_load_flowdata(fixture_.db(), rec.get(), out->get());
  }

  FixtureDatabase fixture_;
};
}  // namespace

TEST_F(ZvcaLoad, TotalPressuresLoadAsStoredWithEveryTable) {
  FlowRecord r;
  ASSERT_EQ(Load("ASD", "FD-TOTAL", &r), 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(r.bytes() + fd::kClassId), "ASD");
  EXPECT_STREQ(reinterpret_cast<const char*>(r.bytes() + fd::kObjectId), "FD-TOTAL");
  EXPECT_EQ(r.At<unsigned char>(fd::kVelocityFlag), 0);
  EXPECT_EQ(r.At<short>(fd::kFlowType), 10);
  // 0.01π m² is the area of a round section 200 mm across, matching the 200 stored at kDuct + 2.
  EXPECT_NEAR(r.At<float>(fd::kDuctArea), 3.14159265 * 0.01, 1e-6);
  EXPECT_EQ(r.At<float>(fd::kSizeExponent), 5.0f);
  EXPECT_EQ(r.At<short>(fd::kDuct), 110);
  EXPECT_EQ(r.At<short>(fd::kDuct + 2), 200);
  EXPECT_EQ(r.At<short>(fd::kDuct + 4), 0);
  EXPECT_EQ(r.At<float>(fd::kDuct + 6), 20.0f);
  EXPECT_EQ(r.At<float>(fd::kDuct + 10), 150.0f);
  EXPECT_EQ(r.At<float>(fd::kDuct + 14), 5.0f);
  EXPECT_EQ(r.At<float>(fd::kDuct + 18), 100.0f);
  EXPECT_EQ(r.At<short>(fd::kDuctCount), 1);
  EXPECT_EQ(r.At<short>(fd::kReferencePointCount), 1);
  EXPECT_EQ(r.At<float>(fd::kReferencePoint), 150.0f);
  EXPECT_EQ(r.At<float>(fd::kReferencePoint + 4), 80.0f);
  ASSERT_EQ(r.At<short>(fd::kSoundRowCount), 2);
  EXPECT_EQ(r.At<float>(fd::kSoundRows + 16 + 4), 80.0f);
  EXPECT_EQ(r.bytes()[fd::kSoundRows + 16 + 8 + 7], 28);
  EXPECT_EQ(r.At<short>(fd::kAttenuationCount), 1);
  EXPECT_EQ(r.bytes()[fd::kAttenuation], 20);
  EXPECT_EQ(r.bytes()[fd::kAttenuation + 7], 3);
  EXPECT_EQ(r.At<short>(fd::kStored1670), 7);
  EXPECT_EQ(r.At<short>(fd::kStored1670 + 2), -8);
  EXPECT_EQ(r.At<float>(fd::kStored1671 + 4), 2.5f);
  EXPECT_EQ(r.At<short>(fd::kThrowRowCount), 2);
  EXPECT_EQ(r.At<float>(fd::kThrowRows + 8 + 4), 8.2f);
  EXPECT_EQ(r.At<short>(fd::kKeyedThrowRowCount), 4);
  // Keyed throw rows are 14 bytes apart, and the third row's first byte holds the key character
  // '2'.
  EXPECT_EQ(r.bytes()[fd::kKeyedThrowRows + 2 * 14], '2');
  EXPECT_EQ(r.At<float>(fd::kKeyedThrowRows + 3 * 14 + 10), 7.0f);
  // Tables the flow type does not use stay empty, as do the zero fields.
  EXPECT_EQ(r.At<short>(fd::kDamperCurveCount), 0);
  EXPECT_EQ(r.At<short>(fd::kParamCount), 0);
  // These bytes and the whole range 322 to 561 must be zero, so the loader clears them and does
  // not leave the 0x5A fill.
  for (int offset : {4, 5, 6, 7, 41, 2556, 2557}) EXPECT_EQ(r.bytes()[offset], 0) << offset;
  for (int offset = 322; offset < 562; ++offset) ASSERT_EQ(r.bytes()[offset], 0) << offset;
}

// Static pressures become total pressures: p_t = p_s + p_d for supply
// terminals, p_s - p_d for exhaust terminals, each at its own airflow.
TEST_F(ZvcaLoad, StaticPressuresTurnTotalByTheTerminalsSide) {
  FlowRecord exhaust;
  ASSERT_EQ(Load("AEX", "FD-STATIC", &exhaust), 0);
  EXPECT_EQ(exhaust.At<short>(fd::kFlowType), 10);
  EXPECT_EQ(exhaust.At<short>(fd::kDuct), 110);
  // Exhaust subtracts the dynamic pressure at each point's own airflow. The reference point loses
  // 13.7 Pa at 150 l/s, and the first sound row loses about 0.97 Pa at 40 l/s.
  EXPECT_NEAR(exhaust.At<float>(fd::kReferencePoint + 4), 80.0 - DynamicPressure(150, 200), 1e-3);
  EXPECT_NEAR(exhaust.At<float>(fd::kSoundRows + 4), 5.7 - DynamicPressure(40, 200), 1e-4);
  EXPECT_NEAR(exhaust.At<float>(fd::kSoundRows + 16 + 4), 80.0 - DynamicPressure(150, 200), 1e-3);
  // The duct record's own limits stay as stored.
  EXPECT_EQ(exhaust.At<float>(fd::kDuct + 18), 100.0f);

  FlowRecord supply;
  ASSERT_EQ(Load("ASD", "FD-SUPPLY", &supply), 0);
  // The supply duct is 300 × 200 mm, so 0.2 m³/s over 0.06 m² gives 3.33 m/s, and 0.6·v² adds
  // about 6.7 Pa to the stored 60.
  const double v = 200 / 1000.0 / (0.3 * 0.2);
  EXPECT_NEAR(supply.At<float>(fd::kDuctArea), 0.06f, 1e-7);
  EXPECT_NEAR(supply.At<float>(fd::kReferencePoint + 4), 60.0 + 0.6 * v * v, 1e-3);

  FlowRecord light;
  ASSERT_EQ(Load("110", "FD-LIGHT", &light), 0);
  EXPECT_EQ(light.At<short>(fd::kFlowType), 20);
  EXPECT_EQ(light.At<short>(fd::kDuct), 120);
  ASSERT_EQ(light.At<short>(fd::kDamperCurveCount), 3);
  // Damper curve rows are 12 bytes: the second row holds 80 at +4 and 100 at +8.
  EXPECT_EQ(light.At<float>(fd::kDamperCurves + 12 + 4), 80.0f);
  EXPECT_EQ(light.At<float>(fd::kDamperCurves + 12 + 8), 100.0f);
  // Attenuation rows win over the single attenuation.
  EXPECT_EQ(light.At<short>(fd::kAttenuationRowCount), 2);
  EXPECT_EQ(light.At<float>(fd::kAttenuationRows + 12), 90.0f);
  EXPECT_EQ(light.bytes()[fd::kAttenuationRows + 12 + 4], 18);
  EXPECT_EQ(light.At<short>(fd::kAttenuationCount), 0);
  EXPECT_EQ(light.bytes()[fd::kAttenuation], 0);
}

TEST_F(ZvcaLoad, EachFlowTypeLoadsItsCurve) {
  struct Case {
    const char* classId;
    const char* id;
    short flowType;
    unsigned char velocityFlag;
    short referencePoints, damperCurves, pressurePoints, fanPoints;
  };
  // Each flow type fills only its own table, shown by the four counts. FD-LIMITS, type 30, fills
  // none of them.
  const Case cases[] = {
      {"ASD", "FD-TOTAL", 10, 0, 1, 0, 0, 0},   {"ASD", "FD-VELOCITY", 11, 1, 1, 0, 0, 0},
      {"ASD", "FD-POINTS", 12, 0, 0, 0, 3, 0},  {"110", "FD-LIGHT", 20, 0, 0, 3, 0, 0},
      {"ASD", "FD-VDAMPER", 22, 1, 0, 2, 0, 0}, {"ASD", "FD-LIMITS", 30, 0, 0, 0, 0, 0},
      {"AED", "FD-FAN", 40, 0, 0, 0, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    FlowRecord r;
    ASSERT_EQ(Load(c.classId, c.id, &r), 0);
    EXPECT_EQ(r.At<short>(fd::kFlowType), c.flowType);
    EXPECT_EQ(r.At<unsigned char>(fd::kVelocityFlag), c.velocityFlag);
    EXPECT_EQ(r.At<short>(fd::kReferencePointCount), c.referencePoints);
    EXPECT_EQ(r.At<short>(fd::kDamperCurveCount), c.damperCurves);
    EXPECT_EQ(r.At<short>(fd::kPressurePointCount), c.pressurePoints);
    EXPECT_EQ(r.At<short>(fd::kFanCurveCount), c.fanPoints);
    // Velocity-flagged types must leave the duct area at 0.
    if (c.velocityFlag) {
      EXPECT_EQ(r.At<float>(fd::kDuctArea), 0.0f);
    }
  }
}

TEST_F(ZvcaLoad, VelocityTypesConvertWithTheVelocityItself) {
  FlowRecord r;
  ASSERT_EQ(Load("ASD", "FD-VDAMPER", &r), 0);  // static, supply: + 0.6·v²
  // Here v is taken from each curve row itself: 2 m/s adds 0.6 · 4 = 2.4 Pa, and 4 m/s adds 9.6
  // Pa.
  EXPECT_NEAR(r.At<float>(fd::kDamperCurves + 8), 100.0 + 0.6 * 2 * 2, 1e-4);
  EXPECT_NEAR(r.At<float>(fd::kDamperCurves + 12 + 8), 100.0 + 0.6 * 4 * 4, 1e-4);
}

TEST_F(ZvcaLoad, FanLimitsReplaceTheDuctRecordsAndTheCurveIsConverted) {
  FlowRecord r;
  ASSERT_EQ(Load("AED", "FD-FAN", &r), 0);
  // The duct record becomes 140 with limits 0, 800, 0 and 400 from the fan data, replacing the
  // stored ones.
  EXPECT_EQ(r.At<short>(fd::kDuct), 140);
  EXPECT_EQ(r.At<float>(fd::kDuct + 6), 0.0f);
  EXPECT_EQ(r.At<float>(fd::kDuct + 10), 800.0f);
  EXPECT_EQ(r.At<float>(fd::kDuct + 14), 0.0f);
  EXPECT_EQ(r.At<float>(fd::kDuct + 18), 400.0f);
  EXPECT_EQ(r.At<short>(fd::kDuctCount), 1);
  // At 400 l/s through 315 mm, v ≈ 5.13 m/s and p_d ≈ 15.8 Pa, so the stored 290 becomes about
  // 274.2.
  EXPECT_NEAR(r.At<float>(fd::kFanCurve + 12 + 4), 290.0 - DynamicPressure(400, 315), 1e-3);
}

TEST_F(ZvcaLoad, OldDuctRecordInKiloPascal) {
  FlowRecord r;
  ASSERT_EQ(Load("ASD", "FD-OLD", &r), 0);
  EXPECT_EQ(r.At<short>(fd::kFlowType), 10);
  EXPECT_EQ(r.At<short>(fd::kDuct), 110);
  EXPECT_EQ(r.At<short>(fd::kDuct + 2), 160);
  EXPECT_EQ(r.At<short>(fd::kDuct + 4), 0);
  EXPECT_EQ(r.At<float>(fd::kDuct + 6), 30.0f);
  // Old records store kPa and are scaled by 1000: 0.006 becomes 6 Pa and 0.16 becomes 160 Pa.
  EXPECT_FLOAT_EQ(r.At<float>(fd::kDuct + 14), 0.006f * kKPa);
  EXPECT_FLOAT_EQ(r.At<float>(fd::kDuct + 18), 0.16f * kKPa);
  // No static-to-total conversion although the class has one.
  EXPECT_FLOAT_EQ(r.At<float>(fd::kReferencePoint + 4), 0.08f * kKPa);
  EXPECT_FLOAT_EQ(r.At<float>(fd::kSoundRows + 4), 0.0072f * kKPa);

  FlowRecord fan;
  ASSERT_EQ(Load("ASD", "FD-OLDFAN", &fan), 0);
  // An old fan record's curve is not scaled; its values are already in Pa.
  EXPECT_EQ(fan.At<float>(fd::kFanCurve + 4), 380.0f);  // stored in Pa
  EXPECT_EQ(fan.At<float>(fd::kFanCurve + 12 + 4), 80.0f);
}

TEST_F(ZvcaLoad, SmallDuctHasNoAreaAndAMissingDuctFails) {
  FlowRecord tiny;
  ASSERT_EQ(Load("ASD", "FD-TINY", &tiny), 0);
  // This duct is too small to be given an area, so the loader writes 0 there.
  EXPECT_EQ(tiny.At<float>(fd::kDuctArea), 0.0f);

  FlowRecord none;
  EXPECT_EQ(Load("ASD", "FD-NODUCT", &none), -1);
  // On failure the object id is still written, and every byte from offset 40 on is cleared of the
  // fill.
  EXPECT_STREQ(reinterpret_cast<const char*>(none.bytes() + fd::kObjectId), "FD-NODUCT");
  EXPECT_EQ(none.At<short>(fd::kDuctCount), 0);
  EXPECT_EQ(none.At<short>(fd::kReferencePointCount), 0);
  for (int offset = 40; offset < fd::kSize; ++offset) ASSERT_EQ(none.bytes()[offset], 0) << offset;

  // A null record or a null output buffer fails with -1.
  EXPECT_EQ(zvca_load_flowdata(fixture_.db(), nullptr, none.get()), -1);
  Record rec(fixture_.db(), "ASD", "FD-TOTAL");
  EXPECT_EQ(zvca_load_flowdata(fixture_.db(), rec.get(), nullptr), -1);
}

TEST_F(ZvcaLoad, AttenuationOfAnyElementSizeGivesItsFirstEightBytes) {
  FlowRecord r;
  ASSERT_EQ(Load("ASD", "FD-BYTES", &r), 0);
  EXPECT_GT(r.At<short>(fd::kAttenuationCount), 0);
  // The fixture's attenuation bytes run 0x14, 0x15 and so on; only the first eight of each element
  // are kept, whatever the stored element size.
  for (int band = 0; band < 8; ++band) EXPECT_EQ(r.bytes()[fd::kAttenuation + band], 0x14 + band) << band;
}

TEST_F(ZvcaLoad, ParameterTablesAndTheirNames) {
  struct Case {
    const char* id;
    short count;
    const char* first;
    const char* second;
  };
  // The names are split at commas and cut to 9 characters. An empty first name gives a count of 0,
  // even though the second name is still stored.
  const Case cases[] = {
      {"FD-PARAMS", 2, "G", "FRONT"},           // two names for two tables
      {"FD-ONENAME", 1, "GRILLE,PO", ""},       // one table: the whole text, 9 characters
      {"FD-COMMA", 1, "G", ""},                 // the text ends at its comma
      {"FD-LONGFIRST", 2, "ABCDEFGHI", "B"},    // cut to 9
      {"FD-EMPTYFIRST", 0, "", "FRONT"},        // no first name: no parameters
      {"FD-NONAMES", 0, "", ""},                // tables without names
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    FlowRecord r;
    ASSERT_EQ(Load("ASD", c.id, &r), 0);
    EXPECT_EQ(r.At<short>(fd::kParamCount), c.count);
    EXPECT_STREQ(reinterpret_cast<const char*>(r.bytes() + fd::kParam1 + fd::kParamName), c.first);
    EXPECT_STREQ(reinterpret_cast<const char*>(r.bytes() + fd::kParam2 + fd::kParamName), c.second);
  }

  FlowRecord r;
  ASSERT_EQ(Load("ASD", "FD-PARAMS", &r), 0);
  // Offset of the third row (index 2) of the first parameter table.
  const int row2 = fd::kParam1 + fd::kParamRows + 2 * fd::kParamRowSize;
  EXPECT_EQ(r.At<short>(fd::kParam1 + fd::kParamRowCount), 3);
  EXPECT_EQ(r.bytes()[row2], '3');
  EXPECT_FLOAT_EQ(r.At<float>(row2 + 6), 0.002f);
  EXPECT_EQ(r.At<short>(row2 + 10), 4);
  EXPECT_EQ(r.At<short>(row2 + 12), 2);
  EXPECT_FLOAT_EQ(r.At<float>(row2 + 14), 0.7f);
  EXPECT_EQ(r.At<short>(fd::kParam2 + fd::kParamRowCount), 2);
  // The second table's first row key is stored with its quotes, as the three characters "P" in
  // double quotes.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.bytes() + fd::kParam2 + fd::kParamRows), 3), "\"P\"");
  // Nothing is selected yet.
  EXPECT_EQ(r.bytes()[fd::kParam1 + fd::kParamValue], 0);
  EXPECT_EQ(r.At<float>(fd::kParam1 + fd::kParamFraction), 0.0f);
}
