// The sound of the sample's devices across their airflow ranges: the levels at
// both ends of the range at 50 Pa as their sound rows give them, the airflow
// at 30 dB(A) found within 1 l/s, and records without flow data refused.
#include "GetDecibel.h"
#include "ProductRecordData.h"
#include "ProgramFolder.h"
#include "VelmoHandles.h"

#include <zvd129.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Device {
  const char* cls;
  const char* id;
};

const Device kDevices[] = {{"ASD", "WGR-200x100"}, {"ASD", "CDR-160"},   {"ASD", "SQD-200"},
                           {"ASD", "PLB-200"},     {"ASD", "DVS-125"},   {"ASD", "Arvena Lux 1 1200"},
                           {"AED", "EVD-125"},     {"AED", "QTS-8+UV"},  {"AED", "EGR-400x200"}};

// The A-weighted level of the record's sound rows at the airflow and 50 Pa
// (of zero levels where the rows give none, as at an airflow of 0).
double LevelFromRows(const zvca_flowdata& data, float airflow) {
  float lw[8] = {};
  zvca_lw(&data, airflow, 50, lw, nullptr);
  return zvca_LpA(lw);
}

class GetDecibelTest : public testing::Test {
 protected:
  void SetUp() override {
    db.Reset(xvopendatabase(nullptr, ProgramPath("Kerlo_17a.zvd").c_str(), XV_OPEN_READ));
    ASSERT_TRUE(db) << "the sample database opens";
  }
  DatabaseHandle db;
};

}  // namespace

TEST_F(GetDecibelTest, LevelsAtBothEndsAndTheAirflowAtThirtyDecibels) {
  int crossings = 0;
  for (const Device& device : kDevices) {
    RecordHandle rec(xvfindrec(db.Get(), device.cls, device.id, XV_FIND_EXACT));
    ASSERT_TRUE(rec) << device.id;
    zvca_flowdata data = {};
    ASSERT_GE(zvca_load_flowdata(db.Get(), rec.Get(), &data), 0) << device.id;
    float lowest = 0, highest = 0;
    ASSERT_TRUE(GetAirflowLimits(db.Get(), rec.Get(), &lowest, &highest, nullptr, nullptr, nullptr));

    double atLow = -1, atHigh = -1, at30 = -1;
    ASSERT_TRUE(GetDecibel(static_cast<uint16_t>(db.Get()), rec.Get(), &atLow, &atHigh, &at30)) << device.id;
    EXPECT_NEAR(atLow, LevelFromRows(data, lowest), 1e-4) << device.id;
    EXPECT_NEAR(atHigh, LevelFromRows(data, highest), 1e-4) << device.id;
    EXPECT_GE(at30, lowest) << device.id;
    EXPECT_LE(at30, highest) << device.id;
    if (atLow > 30) {
      EXPECT_EQ(at30, lowest) << device.id;
    } else if (atHigh < 30) {
      EXPECT_EQ(at30, highest) << device.id;
    } else {
      // Within 1 l/s of the crossing: the level goes through 30 around it.
      ++crossings;
      EXPECT_LE(LevelFromRows(data, static_cast<float>(at30 - 1)), 30.0 + 1e-3) << device.id;
      EXPECT_GE(LevelFromRows(data, static_cast<float>(at30 + 1)), 30.0 - 1e-3) << device.id;
    }
    // Each output may be left out.
    double again = -1;
    EXPECT_TRUE(GetDecibel(static_cast<uint16_t>(db.Get()), rec.Get(), nullptr, &again, nullptr));
    EXPECT_EQ(again, atHigh);
  }
  EXPECT_GT(crossings, 0) << "some device crosses 30 dB(A) inside its range";
}

TEST_F(GetDecibelTest, WithoutFlowDataNothingIsWorkedOut) {
  // A light has no flow data; a missing record none either.
  RecordHandle light(xvfindrec(db.Get(), "110", "LHP-900", XV_FIND_EXACT));
  ASSERT_TRUE(light);
  for (xvrec rec : {light.Get(), static_cast<xvrec>(nullptr)}) {
    double low = -7, high = -7, at30 = -7;
    EXPECT_FALSE(GetDecibel(static_cast<uint16_t>(db.Get()), rec, &low, &high, &at30));
    EXPECT_EQ(low, -7);
    EXPECT_EQ(high, -7);
    EXPECT_EQ(at30, -7);
  }
}
