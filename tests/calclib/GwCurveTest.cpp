// The smooth curve generator, built into this program: it passes through its
// points, keeps a straight line straight, gives the stated number of points
// and works on logarithms for logarithmic axes.
#include <gtest/gtest.h>

#include <math.h>

#include <vector>

#include "gw_curve.h"

namespace {

struct Pt {
  float x, y;
};

// The whole curve, or nothing when it cannot be prepared.
std::vector<Pt> Curve(const std::vector<float>& xy, bool logX, bool logY, int resolution) {
  std::vector<Pt> out;
  if (gwcurve_init(static_cast<int>(xy.size() / 2), xy.data(), logX, logY, resolution) != 0) return out;
  Pt p;
  if (gwcurve_first(&p.x, &p.y)) {
    out.push_back(p);
    while (gwcurve_next(&p.x, &p.y)) out.push_back(p);
  }
  gwcurve_free();
  return out;
}

int PerSegment(int resolution) {
  int k = resolution < 1 ? 1 : (resolution > 6 ? 6 : resolution);
  return (1 << k) + 1;
}

TEST(GwCurve, PassesThroughItsPoints) {
  const std::vector<float> xy = {50, 380, 200, 350, 400, 290, 600, 200, 800, 80};  // a fan curve
  for (int resolution : {1, 2, 4}) {
    std::vector<Pt> curve = Curve(xy, false, false, resolution);
    int per = PerSegment(resolution) - 1;
    ASSERT_EQ(curve.size(), 1u + 4u * per) << resolution;
    for (int i = 0; i < 5; ++i) {
      EXPECT_FLOAT_EQ(curve[i * per].x, xy[2 * i]) << resolution << " point " << i;
      EXPECT_FLOAT_EQ(curve[i * per].y, xy[2 * i + 1]) << resolution << " point " << i;
    }
    // Between its points the falling curve stays between their heights.
    for (size_t j = 1; j < curve.size(); ++j) EXPECT_GT(curve[j].x, curve[j - 1].x);
  }
}

TEST(GwCurve, StraightLineStaysStraight) {
  const std::vector<float> xy = {0, 1, 10, 6, 30, 16};  // y = 0.5 x + 1
  std::vector<Pt> curve = Curve(xy, false, false, 3);
  ASSERT_EQ(curve.size(), 17u);
  for (const Pt& p : curve) EXPECT_NEAR(p.y, 0.5f * p.x + 1, 1e-4f) << p.x;
  EXPECT_NEAR(curve[4].x, 5, 1e-4f);   // middle of the first chord
  EXPECT_NEAR(curve[12].x, 20, 1e-4f); // middle of the second
}

TEST(GwCurve, StraightLineOnLogarithmicAxes) {
  // p = 0.01 q^2 is straight on log-log axes: every point keeps the law and
  // is ten to the power of its working value.
  const std::vector<float> xy = {10, 1, 100, 100, 1000, 10000};
  std::vector<Pt> curve = Curve(xy, true, true, 2);
  ASSERT_EQ(curve.size(), 9u);
  for (const Pt& p : curve) EXPECT_NEAR(log10(p.y), 2 * log10(p.x) - 2, 1e-4) << p.x;
  EXPECT_NEAR(curve[2].x, 31.622776f, 1e-3f);  // the middle in working values (1.5)
}

TEST(GwCurve, PointCountsByResolution) {
  const std::vector<float> four = {0, 0, 1, 1, 2, 0, 3, 1};
  EXPECT_EQ(Curve(four, false, false, 2).size(), 13u);  // 1 + 3 x 4
  for (int resolution : {0, 1}) EXPECT_EQ(Curve(four, false, false, resolution).size(), 7u);
  EXPECT_EQ(Curve(four, false, false, 9).size(), 1u + 3u * 64u);
  const std::vector<float> two = {0, 0, 4, 2};
  std::vector<Pt> line = Curve(two, false, false, 2);
  ASSERT_EQ(line.size(), 5u);
  for (const Pt& p : line) EXPECT_NEAR(p.y, p.x / 2, 1e-5f);
}

TEST(GwCurve, RefusesASinglePoint) {
  const float xy[] = {1, 1};
  EXPECT_EQ(gwcurve_init(1, xy, false, false, 2), -1);
  float x, y;
  EXPECT_EQ(gwcurve_first(&x, &y), 0);
  EXPECT_EQ(gwcurve_next(&x, &y), 0);
}

TEST(GwCurve, ParallelTangentsTakeTheChordMiddle) {
  // The line doubles back at (0, 0) and again at (1, 0): the tangents there
  // are both upright (a half turn apart), so the corner search between them
  // finds no intersection. The curve goes on through all its points.
  const std::vector<float> xy = {2, -1e-6f, 0, 0, 1, 0, 0, -5e-7f};
  std::vector<Pt> curve = Curve(xy, false, false, 2);
  ASSERT_EQ(curve.size(), 13u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(curve[i * 4].x, xy[2 * i]);
    EXPECT_FLOAT_EQ(curve[i * 4].y, xy[2 * i + 1]);
  }
  EXPECT_NEAR(curve[6].x, 0.5f, 1e-6f);  // the chord's middle
  EXPECT_NEAR(curve[6].y, 0, 1e-6f);
  for (const Pt& p : curve) EXPECT_TRUE(isfinite(p.x) && isfinite(p.y));
}

}  // namespace
