// The sound of a product across its airflow range: on small fixture records
// whose levels are worked out by hand from their rows, the levels at both ends
// of the range at 50 Pa, the airflow at 30 dB(A) (inside the range, or an end
// of it) and the two reports; on the sample's devices, levels that agree with
// their sound rows and a search that ends within 1 l/s; records without flow
// data refused.
#include "Dbg.h"
#include "FixtureDatabase.h"
#include "GetDecibel.h"
#include "ProductRecordData.h"
#include "ProgramFolder.h"
#include "VelmoHandles.h"

#include <zvd129.h>

#include <gtest/gtest.h>

#include <math.h>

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

// The A-weighted sound pressure level of eight bands of the same sound power
// L, worked out by hand: each band b counts L + A(b) - 4 dB (its A-weighting,
// less the room damping of 4 dB), the bands add as powers:
//   10 log10(sum 10^((L + A(b) - 4) / 10)) = L - 4 + 10 log10(sum 10^(A(b) / 10))
// with A = -26.2, -16.1, -8.6, -3.2, 0, 1.2, 1.0, -1.1 dB:
//   sum 10^(A(b) / 10) = 0.0024 + 0.0245 + 0.1380 + 0.4786 + 1 + 1.3183
//                        + 1.2589 + 0.7762 = 4.9970, 10 log10 4.9970 = 6.987,
// so the level is L + 2.987 dB(A).
double LevelOfEvenBands(double power) { return power + 2.987; }

// Fixture records, all of class ASD with total pressures (duct codes 100 and
// up, so nothing is converted when they load).
//
// EVEN-10: flow type 10 through the reference point 100 l/s at 50 Pa, so the
// pressure at qv is 50 (qv / 100)^2 Pa: 2 Pa at 20 l/s. Two sound rows on
// that curve, at 20 l/s / 2 Pa of 20 dB in every band and at 100 l/s / 50 Pa
// of 40 dB; the airflow range of the duct record is 20 to 100 l/s. The level
// is interpolated in the logarithm of the pressure (the rows' own pressures
// and the curve's at qv; the 50 Pa asked for does not count for this type):
//   L(qv) = 20 + 20 (log p(qv) - log 2) / (log 50 - log 2)
//         = 20 + 20 log(qv / 20) / log 5          (p(qv) = 2 (qv / 20)^2).
// LOUD-10 and QUIET-10 are the same with rows of 28 / 48 dB and 5 / 25 dB.
//
// GAP-30: flow type 30 (a box of limits: 15 to 55 l/s, 50 Pa to 50 Pa), rows
// of 20 dB at 10 and 20 l/s, of 40 dB at 30 and 60 l/s, two pressures each,
// and one row at 50 l/s. The rows' airflows are taken in row order (10, 20,
// 50, 30, 60), and an airflow is worked out between the first of them after
// the first that lies above it and the one before: 15 l/s between 10 and 20
// (20 dB), 55 l/s between 30 and 60 (40 dB), but 35 l/s between 20 and 50,
// where the single row gives no pair and the calculation fails.
//
// OLD-DUCT: only an old duct record: its flow data load, but it has no
// airflow limits.
const char kSoundRecords[] =
    "attribute 1649 i16,i16,f32,f32,f32,f32 oldduct\n"
    "attribute 1651 f32,f32 reference\n"
    "attribute 1653 f32,f32,u8[8] sound\n"
    "record ASD \"EVEN-10\"\n  1650 = 110 160 0 20 100 1 100\n  1651 = 100 50\n"
    "  1653 = (20 2 20 20 20 20 20 20 20 20) (100 50 40 40 40 40 40 40 40 40)\n"
    "record ASD \"LOUD-10\"\n  1650 = 110 160 0 20 100 1 100\n  1651 = 100 50\n"
    "  1653 = (20 2 28 28 28 28 28 28 28 28) (100 50 48 48 48 48 48 48 48 48)\n"
    "record ASD \"QUIET-10\"\n  1650 = 110 160 0 20 100 1 100\n  1651 = 100 50\n"
    "  1653 = (20 2 5 5 5 5 5 5 5 5) (100 50 25 25 25 25 25 25 25 25)\n"
    "record ASD \"GAP-30\"\n  1650 = 130 160 0 15 55 50 50\n"
    "  1653 = (10 20 20 20 20 20 20 20 20 20) (10 80 20 20 20 20 20 20 20 20)\n"
    "         (20 20 20 20 20 20 20 20 20 20) (20 80 20 20 20 20 20 20 20 20)\n"
    "         (50 20 30 30 30 30 30 30 30 30)\n"
    "         (30 20 40 40 40 40 40 40 40 40) (30 80 40 40 40 40 40 40 40 40)\n"
    "         (60 20 40 40 40 40 40 40 40 40) (60 80 40 40 40 40 40 40 40 40)\n"
    "record ASD \"OLD-DUCT\"\n  1649 = 10 160 20 100 1 100\n";

// GetDecibel on one fixture record, with the reports it printed.
struct Decibels {
  bool result = false;
  double atLow = -1, atHigh = -1, at30 = -1;
  std::string reports;
};

class GetDecibelByHand : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.ok()) << db.error();
    saved = DbgCurrentSettings();
    // Errors and warnings as plain lines on standard output.
    DbgSetFlags(DBG_SILENT, DBG_TO_STDOUT, DBG_TO_STDOUT, DBG_SILENT);
  }
  void TearDown() override { DbgCurrentSettings() = saved; }

  Decibels Run(const char* id) {
    Decibels d;
    RecordHandle rec(xvfindrec(db.db(), "ASD", id, XV_FIND_EXACT));
    EXPECT_TRUE(rec) << id;
    testing::internal::CaptureStdout();
    d.result = GetDecibel(static_cast<uint16_t>(db.db()), rec.Get(), &d.atLow, &d.atHigh, &d.at30);
    d.reports = testing::internal::GetCapturedStdout();
    return d;
  }

  productdb::FixtureDatabase db{"decibels", productdb::HeaderRecord() + kSoundRecords};
  DbgSettings saved;
};

}  // namespace

TEST_F(GetDecibelByHand, ALevelCrossingThirtyInsideTheRange) {
  const Decibels d = Run("EVEN-10");
  ASSERT_TRUE(d.result);
  // L(20) = 20 dB and L(100) = 40 dB in every band.
  EXPECT_NEAR(d.atLow, LevelOfEvenBands(20), 1e-3);   // 22.987
  EXPECT_NEAR(d.atHigh, LevelOfEvenBands(40), 1e-3);  // 42.987
  // 30 dB(A) where L = 30 - 2.987 = 27.013 dB:
  //   log(qv / 20) / log 5 = (27.013 - 20) / 20 = 0.35065, qv = 20 * 5^0.35065 = 35.17 l/s.
  const double crossing = 20 * pow(5.0, (30 - LevelOfEvenBands(0) - 20) / 20);
  EXPECT_NEAR(crossing, 35.17, 0.01);
  // The search stops on an interval of at most 1 l/s around it and gives its middle.
  EXPECT_NEAR(d.at30, crossing, 0.5);
  EXPECT_EQ(d.reports, "");
}

// A level above 30 dB(A) already at the lowest airflow gives the lowest
// airflow; one still below 30 at the highest gives the highest.
TEST_F(GetDecibelByHand, ALevelBeyondThirtyAtAnEndGivesThatEnd) {
  const struct {
    const char* id;
    double powerAtLow, powerAtHigh;  // dB in every band at 20 and at 100 l/s
    double at30;
  } cases[] = {{"LOUD-10", 28, 48, 20},     // 30.987 dB(A) at 20 l/s: about 31
               {"QUIET-10", 5, 25, 100}};   // 27.987 dB(A) at 100 l/s: about 28
  for (const auto& c : cases) {
    const Decibels d = Run(c.id);
    ASSERT_TRUE(d.result) << c.id;
    EXPECT_NEAR(d.atLow, LevelOfEvenBands(c.powerAtLow), 1e-3) << c.id;
    EXPECT_NEAR(d.atHigh, LevelOfEvenBands(c.powerAtHigh), 1e-3) << c.id;
    EXPECT_EQ(d.at30, c.at30) << c.id;
    EXPECT_EQ(d.reports, "") << c.id;
  }
}

TEST_F(GetDecibelByHand, ASearchThatACalculationEndsIsReportedAndGivesTheMiddle) {
  const Decibels d = Run("GAP-30");
  ASSERT_TRUE(d.result);
  EXPECT_NEAR(d.atLow, LevelOfEvenBands(20), 1e-3);
  EXPECT_NEAR(d.atHigh, LevelOfEvenBands(40), 1e-3);
  // The first halving, at (15 + 55) / 2 = 35 l/s, fails: the middle of the
  // whole range is the answer.
  EXPECT_EQ(d.at30, 35);
  EXPECT_EQ(d.reports.rfind("Warning", 0), 0u) << d.reports;
  EXPECT_NE(d.reports.find("\"DB30 calculation not succeeded?\""), std::string::npos) << d.reports;
}

TEST_F(GetDecibelByHand, FlowDataWithoutAirflowLimitsAreReportedAndGiveNothing) {
  const Decibels d = Run("OLD-DUCT");
  EXPECT_FALSE(d.result);
  EXPECT_EQ(d.atLow, -1);
  EXPECT_EQ(d.atHigh, -1);
  EXPECT_EQ(d.at30, -1);
  EXPECT_EQ(d.reports.rfind("Error", 0), 0u) << d.reports;
  EXPECT_NE(d.reports.find("\"Could not get airflow limits!\""), std::string::npos) << d.reports;
}

namespace {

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
