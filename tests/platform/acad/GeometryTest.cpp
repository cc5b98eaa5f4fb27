// The geometry types the product computes with.
#include <gtest/gtest.h>

#include "acad/AcGe.h"

namespace {
const double kPi = 3.14159265358979323846;

void ExpectNear(const AcGeVector3d& v, double x, double y, double z) {
  EXPECT_NEAR(v.x, x, 1e-12);
  EXPECT_NEAR(v.y, y, 1e-12);
  EXPECT_NEAR(v.z, z, 1e-12);
}
}  // namespace

// The turns are right-handed. X turned 90 degrees about Z gives Y, and 180 degrees gives -X. The
// axis (0,0,5) shows that its length does not matter. A turn of 90 degrees about Y takes X to -Z.
TEST(Geometry, RotateByTurnsAboutTheAxisRightHanded) {
  struct {
    double angle;
    AcGeVector3d axis;
    double x, y, z;
  } cases[] = {{kPi / 2, AcGeVector3d::kZAxis, 0, 1, 0},
               {kPi, AcGeVector3d::kZAxis, -1, 0, 0},
               {-kPi / 2, AcGeVector3d(0, 0, 5), 0, -1, 0},
               {kPi / 2, AcGeVector3d::kYAxis, 0, 0, -1}};
  for (auto& c : cases) {
    AcGeVector3d v = AcGeVector3d::kXAxis;
    v.rotateBy(c.angle, c.axis);
    ExpectNear(v, c.x, c.y, c.z);
  }
}

TEST(Geometry, CoordinateSystemMapsAxesAndOrigin) {
  AcGeVector3d x(0, 1, 0), z = AcGeVector3d::kZAxis;
  // With x = (0,1,0), (0,0,1) × (0,1,0) = (0*0 − 1*1, 1*0 − 0*0, 0*1 − 0*0) = (−1, 0, 0).
  AcGeVector3d y = z.crossProduct(x);
  ExpectNear(y, -1, 0, 0);
  AcGeMatrix3d m;
  m.setCoordSystem(AcGePoint3d(10, 20, 30), x, y, z);
  // The point maps to origin + 1·x + 2·y + 3·z = (10,20,30) + (0,1,0) + (−2,0,0) + (0,0,3) =
  // (8,21,33).
  AcGePoint3d p = m * AcGePoint3d(1, 2, 3);
  EXPECT_EQ(p, AcGePoint3d(10 - 2, 20 + 1, 33));
  AcGePoint3d origin;
  AcGeVector3d ax, ay, az;
  m.getCoordSystem(origin, ax, ay, az);
  EXPECT_EQ(origin, AcGePoint3d(10, 20, 30));
  EXPECT_EQ(ax, x);
  EXPECT_TRUE(AcGeMatrix3d::kIdentity.isIdentity());
  EXPECT_FALSE(m.isIdentity());
  // This is 3·(0,1,0) + (2,0,0) = (2,3,0), using the scalar on both sides of a vector.
  AcGeVector3d scaled = 3.0 * x + AcGeVector3d(1, 0, 0) * 2.0;
  ExpectNear(scaled, 2, 3, 0);
}
