// The device dialog's pure rules: airflow conversion with its bound, the
// velocity text, the OK limit, the diameter value and the class rules.
#include "DeviceValueRules.h"

#include <gtest/gtest.h>

#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <utility>

TEST(DeviceValueRules, AirflowIsConvertedBetweenItsUnits) {
  struct Case {
    const char* from;
    const char* other;
    double factor;
    bool changes;
    const char* out;
  } cases[] = {
      {"120", "", 3.6, true, "432.0000"},
      {"120", "432", 3.6, false, ""},       // already the same number
      {"100", "", 1 / 3.6, true, "27.7778"},
      {"", "432.0000", 3.6, true, ""},      // emptied with its partner
      {"", "", 3.6, false, ""},
      {"-5", "", 3.6, true, "-18.0000"},
      {"2777777", "", 3.6, true, "9999997."},  // only decimals cut
      {"-999999", "", 1, true, "-999999."},
      // More digits than the field keeps: an exponent, never another number.
      {"1e8", "", 1 / 3.6, true, "2.8e+07"},
      {"9999999", "", 3.6, true, "3.6e+07"},
      {"-1e8", "", 1 / 3.6, true, "-3e+07"},
      {"1e300", "", 3.6, true, "4e+300"},
  };
  for (const Case& c : cases) {
    std::string out = "unchanged";
    EXPECT_EQ(ConvertedAirflowText(c.from, c.other, c.factor, out), c.changes) << c.from;
    if (c.changes) EXPECT_EQ(out, c.out) << c.from;
  }
}

TEST(DeviceValueRules, VelocityTextFromTheFreeArea) {
  struct Case {
    const char* airflow;
    double area;
    const char* before;
    const char* after;
  } cases[] = {
      {"120", 20000, "", "m3/h -> v[m/s]: 6.0"},
      {"", 20000, "m3/h -> v[m/s]: 6.0", "m3/h"},
      {"120", 0, "old", "m3/h"},
      {"0", 20000, "old", "old"},  // no velocity to show: kept
      {"-3", 20000, "old", "old"},
  };
  for (const Case& c : cases) {
    char text[DEVICE_VELOCITY_SIZE];
    strcpy(text, c.before);
    UpdateVelocityText(text, c.airflow, c.area);
    EXPECT_STREQ(text, c.after) << c.airflow << " " << c.area;
  }
}

TEST(DeviceValueRules, AHugeVelocityStaysWithinItsField) {
  char text[DEVICE_VELOCITY_SIZE + 16];
  memset(text, 'x', sizeof text);
  UpdateVelocityText(text, "1e300", 1e6);  // 1e297 m/s: 298 digits
  EXPECT_EQ(strnlen(text, sizeof text), static_cast<size_t>(DEVICE_VELOCITY_SIZE - 1));
  EXPECT_EQ(text[DEVICE_VELOCITY_SIZE], 'x') << "nothing written past the field";
  EXPECT_EQ(std::string(text, 16), "m3/h -> v[m/s]: ");
}

TEST(DeviceValueRules, OkNeedsAnAirflowAboveOneThousandthWithinTheLimit) {
  EXPECT_TRUE(AirflowAccepted("120"));
  EXPECT_TRUE(AirflowAccepted("0.002"));
  EXPECT_FALSE(AirflowAccepted("0.001"));
  EXPECT_FALSE(AirflowAccepted(""));
  EXPECT_FALSE(AirflowAccepted("-5"));
  EXPECT_FALSE(AirflowAccepted(nullptr));
  // At most what a device record holds, the limit the import keeps.
  EXPECT_EQ(kDeviceAirflowLimit, 9999999);
  for (const char* held : {"9999999", "9999998.9", "1e6"}) {
    EXPECT_TRUE(AirflowAccepted(held)) << held;
    EXPECT_TRUE(AirflowWithinLimit(held)) << held;
  }
  for (const char* beyond : {"1e7", "10000000", "1e8", "1e300", "1e99999"}) {
    EXPECT_FALSE(AirflowAccepted(beyond)) << beyond;
    EXPECT_FALSE(AirflowWithinLimit(beyond)) << beyond;
  }
  // Read as the runtime reads them: no number, or none above 0.
  EXPECT_FALSE(AirflowAccepted("inf"));
  EXPECT_FALSE(AirflowAccepted("nan"));
}

// What the dialog keeps of a typed airflow: the number it read, as typed.
TEST(DeviceValueRules, TheAirflowKeptIsTheNumberRead) {
  const std::pair<const char*, const char*> cases[] = {
      {"12abc", "12"}, {"120", "120"},     {" 27.7778", "27.7778"}, {"1.5e2x", "1.5e2"},
      {"432.000", "432.000"}, {"-5 l/s", "-5"}, {"abc", ""},    {"", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(AirflowNumberText(c.first), c.second) << c.first;
    EXPECT_EQ(atof(AirflowNumberText(c.first).c_str()), atof(c.first)) << c.first;
  }
  EXPECT_EQ(AirflowNumberText(nullptr), "");
}

TEST(DeviceValueRules, TheDiameterIsHeldWithinTheIntRange) {
  EXPECT_EQ(DeviceDiameterValue("A=208;D=160;"), 160);
  EXPECT_EQ(DeviceDiameterValue("D=125.9;"), 125);
  EXPECT_EQ(DeviceDiameterValue("A=208;"), -1);
  EXPECT_EQ(DeviceDiameterValue(""), -1);
  EXPECT_EQ(DeviceDiameterValue("D=1e300;"), INT_MAX);
  EXPECT_EQ(DeviceDiameterValue("D=-1e300;"), INT_MIN);
}

TEST(DeviceValueRules, WhatEachDeviceClassCarries) {
  struct Case {
    const char* symbol;
    bool sizeIndex, airflow;
    char letter;
  } cases[] = {{"dSupplyType", true, true, 's'},   {"dExtractType", true, true, 'e'},
               {"dExhaustType", true, true, 'e'},  {"dOutdoorType", true, true, 'e'},
               {"dSilencerType", true, false, 'e'}, {"dFanType", true, false, 'e'},
               {"dSupplyTypeX", true, true, 's'},  {"dLightType", false, false, 'e'}};
  for (const Case& c : cases) {
    EXPECT_EQ(DeviceClassHasSizeIndex(c.symbol), c.sizeIndex) << c.symbol;
    EXPECT_EQ(DeviceClassHasAirflow(c.symbol), c.airflow) << c.symbol;
    EXPECT_EQ(DeviceInfoLetter(c.symbol), c.letter) << c.symbol;
  }
}
