// Calculation settings and basic formulas, checked against their physical
// meaning: p_d = ρ/2·v² with ρ = 1.2 kg/m³, π/4·d², IEC 61672-1 A-weighting,
// the energy sum of octave bands, and the end-reflection loss of an open duct.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include "zvca_basic.h"

namespace {
const double kPi = 3.14159265358979;
const double kRho = 1.2;  // kg/m³, air at about 20 °C

// IEC 61672-1 A-weighting at the octave centres 63 Hz .. 8 kHz.
const double kAWeighting[8] = {-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1};

// Sound pressure level of a room with the given damping: energy sum of the
// A-weighted bands.
double ExpectedLpA(const float lw[8], double damping) {
  double energy = 0;
  for (int i = 0; i < 8; ++i) energy += pow(10.0, (lw[i] + kAWeighting[i] - damping) / 10.0);
  return 10.0 * log10(energy);
}

// End-reflection loss of a duct of diameter d ending in free space:
// 10·log10(1 + (c0 / (π·f·d))²), c0 = 343 m/s.
double FreeSpaceEndReflection(double frequency, double diameter) {
  double ratio = 343.0 / (kPi * frequency * diameter);
  return 10.0 * log10(1.0 + ratio * ratio);
}

class ZvcaRoomDamping : public testing::Test {
 protected:
  void TearDown() override { zvca_setroomdamp(4.0f); }
};
}  // namespace

TEST(ZvcaFormulas, DynamicPressureIsHalfRhoVSquared) {
  struct Case {
    float qv, area;
    int velocityFlag;
    double velocity;  // m/s that the case stands for
  };
  const Case cases[] = {
      {100, 0.1f, 0, 1.0},  {250, 0.05f, 0, 5.0},  {1000, 0.25f, 0, 4.0}, {-100, 0.1f, 0, -1.0},
      {2, 0, 1, 2.0},       {7.5f, 99, 1, 7.5},    {0, 0.1f, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.qv << " " << c.area << " " << c.velocityFlag);
    EXPECT_NEAR(zvca_pdyn(c.qv, c.area, c.velocityFlag), kRho / 2 * c.velocity * c.velocity, 1e-4);
  }
  EXPECT_FLOAT_EQ(zvca_pdyn(100, 0.1f, 0), 0.6f);
  EXPECT_FLOAT_EQ(zvca_pdyn(2, 0, 1), 2.4f);
  // No cross-section: no velocity to speak of.
  EXPECT_EQ(zvca_pdyn(100, 0, 0), 0.0f);
  EXPECT_EQ(zvca_pdyn(100, 5e-9f, 0), 0.0f);
}

TEST(ZvcaFormulas, DuctAreaOfCircularAndRectangularDucts) {
  struct Case {
    short width, height;
    double area;
  };
  const Case cases[] = {
      {200, 0, kPi / 4 * 0.2 * 0.2}, {200, 100, 0.02},  {1000, 0, kPi / 4}, {125, -3, kPi / 4 * 0.125 * 0.125},
      {600, 300, 0.18},              {100, 1, 0.0001},  {0, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_NEAR(zvca_ductarea_m2(c.width, c.height), c.area, c.area * 1e-6 + 1e-9);
  }
}

TEST(ZvcaFormulas, Interpolations) {
  // loglin: straight over log10 x; linlog: exponential in x.
  EXPECT_NEAR(zvca_loglin_interp(10, 1000, 100, 0, 20), 10, 1e-5);
  EXPECT_NEAR(zvca_loglin_interp(20, 40, 28.2842712f, 30, 36), 33, 1e-4);  // √(20·40) is midway
  EXPECT_NEAR(zvca_linlog_interp(0, 2, 1, 10, 1000), 100, 1e-3);
  EXPECT_NEAR(zvca_linlog_interp(1, 3, 2, 4, 16), 8, 1e-4);
}

TEST(ZvcaFormulas, InterpolationBetweenOneXGivesY0) {
  // Positive, zero and negative x: the same point twice never divides by zero.
  const float xs[] = {5.0f, 1e-3f, 0.0f, -5.0f};
  for (float x : xs) {
    SCOPED_TRACE(x);
    EXPECT_EQ(zvca_loglin_interp(x, x, x + 1, 7, 9), 7);
    EXPECT_EQ(zvca_linlog_interp(x, x, x + 1, 7, 9), 7);
  }
}

TEST_F(ZvcaRoomDamping, ALevelIsTheEnergySumOfWeightedBands) {
  const float flat0[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_NEAR(zvca_LpA(flat0), 2.987, 0.001);
  const float spectra[][8] = {
      {60, 58, 56, 54, 52, 50, 48, 46},
      {0, 0, 0, 0, 80, 0, 0, 0},
      {90, 40, 40, 40, 40, 40, 40, 40},
      {35, 42, 47, 45, 41, 38, 33, 25},
  };
  for (const auto& lw : spectra) EXPECT_NEAR(zvca_LpA(lw), ExpectedLpA(lw, 4.0), 0.01);
  // One band far above the rest: its weighted level less the damping.
  EXPECT_NEAR(zvca_LpA(spectra[1]), 80 - 4.0, 0.01);

  zvca_setroomdamp(0.0f);
  EXPECT_NEAR(zvca_LpA(flat0), ExpectedLpA(flat0, 0.0), 0.01);
  EXPECT_NEAR(zvca_LpA(spectra[0]), ExpectedLpA(spectra[0], 4.0) + 4.0, 0.01);
  zvca_setroomdamp(10.0f);
  EXPECT_NEAR(zvca_LpA(spectra[3]), ExpectedLpA(spectra[3], 10.0), 0.01);
}

TEST(ZvcaFormulas, EndReflectionFollowsTheFreeSpaceLoss) {
  const double centres[5] = {63, 125, 250, 500, 1000};
  const double limits[5] = {2.0, 2.0, 0.6, 0.2, 0.05};
  const double diameters[] = {0.1, 0.113, 0.2, 0.357, 0.5, 0.63, 1.0};
  for (double d : diameters) {
    const float area = static_cast<float>(kPi / 4 * d * d);
    for (int band = 0; band < 5; ++band) {
      SCOPED_TRACE(testing::Message() << "d " << d << " band " << band);
      const double correction = zvca_endref_A(band, area);
      if (area >= limits[band]) {
        EXPECT_EQ(correction, 0.0);
      } else {
        // The fit stays within about 1 dB (1.2 at most) of the physical loss
        // for outlets of 0.004 to 1 m².
        EXPECT_NEAR(correction, FreeSpaceEndReflection(centres[band], d), 1.2);
      }
    }
  }
}

TEST(ZvcaFormulas, EndReflectionBandsAndAreaLimits) {
  // 200 mm outlet, the fit's own values.
  const float area200 = static_cast<float>(kPi / 4 * 0.2 * 0.2);
  const double expected200[8] = {19.05, 12.98, 6.91, 2.54, 0.34, 0, 0, 0};
  for (int band = 0; band < 8; ++band) EXPECT_NEAR(zvca_endref_A(band, area200), expected200[band], 0.01) << band;

  struct Case {
    int band;
    float area;
    bool positive;
  };
  const Case cases[] = {
      {0, 2.0f, true},     // band 0 includes its limit
      {0, 2.001f, false},  {1, 2.0f, false}, {1, 1.99f, true},  {2, 0.6f, false}, {2, 0.3f, true},
      {3, 0.2f, false},    {4, 0.05f, false}, {4, 0.049f, true}, {5, 0.01f, false}, {7, 0.01f, false},
      {-1, 0.01f, false},  {8, 0.01f, false}, {0, 0.0f, false},  {0, -0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "band " << c.band << " area " << c.area);
    if (c.positive)
      EXPECT_GT(zvca_endref_A(c.band, c.area), 0.0f);
    else
      EXPECT_EQ(zvca_endref_A(c.band, c.area), 0.0f);
  }
  EXPECT_NEAR(zvca_endref_A(0, 2.0f), 2.40, 0.01);
}

namespace {
zvca_flowdata SoundRecord(const char* classId, float ductArea) {
  zvca_flowdata data;
  memset(&data, 0, sizeof data);
  memcpy(data.classId, classId, 3);
  data.ductArea = ductArea;
  data.soundRowCount = 2;
  for (int band = 0; band < 8; ++band) {
    data.soundRows[0].lw[band] = 60;
    data.soundRows[1].lw[band] = 5;
    data.soundRows[2].lw[band] = 99;  // beyond the count
  }
  return data;
}
}  // namespace

TEST(ZvcaFormulas, EndReflectionLowersInDuctSoundRows) {
  zvca_flowdata data = SoundRecord("110", static_cast<float>(kPi / 4 * 0.2 * 0.2));
  zvca_check_end_reflection(&data);
  // Corrections of a 200 mm outlet rounded to whole dB: 19, 13, 7, 3, 0, 0, 0, 0.
  const int row0[8] = {41, 47, 53, 57, 60, 60, 60, 60};
  const int row1[8] = {0, 0, 0, 2, 5, 5, 5, 5};
  for (int band = 0; band < 8; ++band) {
    EXPECT_EQ(data.soundRows[0].lw[band], row0[band]) << band;
    EXPECT_EQ(data.soundRows[1].lw[band], row1[band]) << band;
    EXPECT_EQ(data.soundRows[2].lw[band], 99) << band;
  }
}

TEST(ZvcaFormulas, EndReflectionLeavesTerminalsAndTinyOrEmptyRecords) {
  struct Case {
    const char* classId;
    float area;
    short rows;
  };
  const Case cases[] = {
      {"ASD", 0.0314f, 2}, {"AEX", 0.0314f, 2}, {"AED", 0.0314f, 2}, {"AOD", 0.0314f, 2},
      {"CCB", 0.0314f, 2}, {"110", 9e-7f, 2},   {"110", 0.0314f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.classId << " " << c.area << " rows " << c.rows);
    zvca_flowdata data = SoundRecord(c.classId, c.area);
    data.soundRowCount = c.rows;
    zvca_flowdata before = data;
    zvca_check_end_reflection(&data);
    EXPECT_EQ(memcmp(&data, &before, sizeof data), 0);
  }
  zvca_check_end_reflection(nullptr);
}

TEST(ZvcaFormulas, EndReflectionOfATinyOutletNeverRaisesLevels) {
  // A 12 mm outlet: the fit gives more than 127 dB in bands 2 to 4, which
  // must silence those bands rather than wrap into a negative correction.
  zvca_flowdata data = SoundRecord("OTP", 1.2e-4f);
  for (int band = 0; band < 8; ++band) data.soundRows[0].lw[band] = 100;
  zvca_check_end_reflection(&data);
  for (int band = 0; band < 8; ++band) EXPECT_LE(data.soundRows[0].lw[band], 100) << band;
  for (int band = 2; band <= 4; ++band) EXPECT_EQ(data.soundRows[0].lw[band], 0) << band;
}

TEST(ZvcaFormulas, EndReflectionStaysInsideTheSoundTable) {
  // A count beyond the table's 60 rows touches the 60 rows and nothing after them.
  zvca_flowdata data = SoundRecord("110", static_cast<float>(kPi / 4 * 0.2 * 0.2));
  data.soundRowCount = 70;
  for (int row = 0; row < 60; ++row) memset(data.soundRows[row].lw, 60, 8);
  memset(data.attenuation, 77, sizeof data.attenuation);
  zvca_check_end_reflection(&data);
  EXPECT_EQ(data.soundRows[59].lw[0], 41);
  for (unsigned char a : data.attenuation) EXPECT_EQ(a, 77);
}
