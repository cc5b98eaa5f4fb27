// What the product lists read from single records: airflow limits and free
// area, product codes (always terminated), and the exclusion test.
#include "FixtureDatabase.h"
#include "ProductRecordData.h"
#include "VelmoHandles.h"

#include <gtest/gtest.h>

#include <string.h>

using productdb::FixtureDatabase;

namespace {

// Each record has a different mix of attributes 1658 and 1650, or only 1505, or none of them. The
// tests read these as limit data, duct data, a product code, or nothing.
const char kRecords[] =
    "record ASD \"LIMITS-ONLY\"\n  1658 = 10 90 5 150\n"
    "record ASD \"DUCT-ONLY\"\n  1650 = 110 125 0 18.5 61.5 8 160\n"
    "record ASD \"BOTH\"\n  1658 = 20 80 6 120\n  1650 = 110 200 100 1 2 3 4\n"
    "record ASD \"NO-PRESSURES\"\n  1658 = 20 80 0 0\n  1650 = 110 160 0 1 2 30 300\n"
    "record ASD \"NEITHER\"\n  1505 = \"\"\n"
    "record ASD \"CODE\"\n  1505 = \"CDR 125   \"\n"
    "record ASD \"LONG-CODE\"\n  1505 = \"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\"\n"
    "record ASD \"ID-ONLY-30-CHARACTERS-LONG-ABC\"\n";

// Each Find keeps the looked-up record in held, replacing the one from the previous Find.
class ProductRecordData : public testing::Test {
 protected:
  // Stops the test when the fixture database failed to build, and shows its error text.
  void SetUp() override { ASSERT_TRUE(db.ok()) << db.error(); }
  xvrec Find(const char* id) {
    held.Reset(xvfindrec(db.db(), "ASD", id, XV_FIND_EXACT));
    return held.Get();
  }
  // Declared before held, so it is built first and destroyed after the held record.
  FixtureDatabase db{"records", productdb::HeaderRecord() + kRecords};
  RecordHandle held;
};

// The -1 defaults show which outputs a call left untouched.
struct Limits {
  float low = -1, high = -1, pLow = -1, pHigh = -1, area = -1;
};

}  // namespace

TEST_F(ProductRecordData, AirflowLimitsFromEitherAttribute) {
  Limits l;
  // Only 1658 is present, so its four values fill low, high and both pressures, and area keeps its
  // -1.
  ASSERT_TRUE(GetAirflowLimits(db.db(), Find("LIMITS-ONLY"), &l.low, &l.high, &l.pLow, &l.pHigh, &l.area));
  EXPECT_EQ(l.low, 10);
  EXPECT_EQ(l.high, 90);
  EXPECT_EQ(l.pLow, 5);
  EXPECT_EQ(l.pHigh, 150);
  EXPECT_EQ(l.area, -1) << "no duct, no area";

  // Reset to the sentinels so values left from the previous record cannot pass the next checks.
  l = Limits();
  // Only 1650 is present: its fourth to seventh values (18.5 61.5 8 160) become low, high and the
  // pressures.
  ASSERT_TRUE(GetAirflowLimits(db.db(), Find("DUCT-ONLY"), &l.low, &l.high, &l.pLow, &l.pHigh, &l.area));
  EXPECT_EQ(l.low, 18.5f);
  EXPECT_EQ(l.high, 61.5f);
  EXPECT_EQ(l.pLow, 8);
  EXPECT_EQ(l.pHigh, 160);
  // Diameter 125: the radius is taken in whole millimetres (62).
  EXPECT_EQ(l.area, 3.1415927f * 62.0f * 62.0f);

  l = Limits();
  // With both attributes, 1658 supplies limits and pressures; the area 20000 equals 200 × 100, the
  // second and third values of the 1650 entry.
  ASSERT_TRUE(GetAirflowLimits(db.db(), Find("BOTH"), &l.low, &l.high, &l.pLow, &l.pHigh, &l.area));
  EXPECT_EQ(l.low, 20);
  EXPECT_EQ(l.high, 80);
  EXPECT_EQ(l.pLow, 6);
  EXPECT_EQ(l.pHigh, 120);
  EXPECT_EQ(l.area, 20000.0f);

  l = Limits();
  ASSERT_TRUE(GetAirflowLimits(db.db(), Find("NO-PRESSURES"), &l.low, &l.high, &l.pLow, &l.pHigh, &l.area));
  EXPECT_EQ(l.low, 20);
  EXPECT_EQ(l.high, 80);
  EXPECT_EQ(l.pLow, 30) << "pressures come from the duct record";
  EXPECT_EQ(l.pHigh, 300);

  l = Limits();
  // A record with neither attribute gives false and writes no output.
  EXPECT_FALSE(GetAirflowLimits(db.db(), Find("NEITHER"), &l.low, &l.high, &l.pLow, &l.pHigh, &l.area));
  EXPECT_EQ(l.low, -1);
  // Null output pointers are accepted and the lookup still succeeds.
  EXPECT_TRUE(GetAirflowLimits(db.db(), Find("BOTH"), nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(ProductRecordData, ProductCodeFromItsAttributeElseTheId) {
  struct Case {
    const char* id;
    const char* code;
  } cases[] = {
      {"CODE", "CDR 125"},
      {"NEITHER", "NEITHER"},  // an empty code counts as none
      {"ID-ONLY-30-CHARACTERS-LONG-ABC", "ID-ONLY-30-CHARACTERS-LONG-ABC"},
      // A code that fills the 32 characters keeps its terminator.
      {"LONG-CODE", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"},
  };
  for (const Case& c : cases) {
    char buffer[40];
    // The 'x' fill lets buffer[33] prove nothing is written past the 33 bytes given.
    memset(buffer, 'x', sizeof buffer);
    int16_t count = -5;
    // 33 bytes leave room for 32 characters and the terminator; the call returns 0 whether the
    // code comes from 1505 or from the id.
    ASSERT_EQ(GetProductCode(db.db(), Find(c.id), &count, buffer, 33), 0) << c.id;
    EXPECT_STREQ(buffer, c.code) << c.id;
    EXPECT_EQ(buffer[33], 'x') << c.id;
  }
}

TEST_F(ProductRecordData, ProductCodeIsBoundedByTheGivenLength) {
  char buffer[12];
  memset(buffer, 'x', sizeof buffer);
  int16_t count = 0;
  // A length of 8 keeps 7 characters plus the terminator and leaves buffer[8] untouched.
  ASSERT_EQ(GetProductCode(db.db(), Find("LONG-CODE"), &count, buffer, 8), 0);
  EXPECT_STREQ(buffer, "ABCDEFG");
  EXPECT_EQ(buffer[8], 'x');
  EXPECT_GT(count, 0);
  // A null count or a null buffer gives -1.
  EXPECT_EQ(GetProductCode(db.db(), Find("CODE"), nullptr, buffer, 8), -1);
  EXPECT_EQ(GetProductCode(db.db(), Find("CODE"), &count, nullptr, 8), -1);
}

// The check is case-insensitive and matches inside other words ("xkerlox"), but a split word ("Ker
// lo") does not match. Empty or null text counts as absent.
TEST(IsWordAbsent, LowerCaseContainment) {
  EXPECT_TRUE(IsWordAbsent("", "Kerlo"));
  EXPECT_TRUE(IsWordAbsent(nullptr, "Kerlo"));
  EXPECT_TRUE(IsWordAbsent("released", "Kerlo"));
  EXPECT_FALSE(IsWordAbsent("Kerlo: not released", "Kerlo"));
  EXPECT_FALSE(IsWordAbsent("hidden by KERLO", "Kerlo"));
  EXPECT_FALSE(IsWordAbsent("xkerlox", "Kerlo"));
  EXPECT_TRUE(IsWordAbsent("Ker lo", "Kerlo"));
  // Only the first 255 characters are looked at.
  std::string late = std::string(260, 'a') + "kerlo";
  EXPECT_TRUE(IsWordAbsent(late.c_str(), "Kerlo"));
}
