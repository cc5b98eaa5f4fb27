// Exact geometric extents, also of block references through their transform.
#include "support/DrawingFixture.h"

#include <math.h>

namespace {
const double kPi = 3.14159265358979323846;

void ExpectExtents(const AcDbExtents& e, AcGePoint3d min, AcGePoint3d max) {
  EXPECT_NEAR(e.minPoint().x, min.x, 1e-9);
  EXPECT_NEAR(e.minPoint().y, min.y, 1e-9);
  EXPECT_NEAR(e.minPoint().z, min.z, 1e-9);
  EXPECT_NEAR(e.maxPoint().x, max.x, 1e-9);
  EXPECT_NEAR(e.maxPoint().y, max.y, 1e-9);
  EXPECT_NEAR(e.maxPoint().z, max.z, 1e-9);
}
}  // namespace

using Extents = DrawingTest;

TEST_F(Extents, TiltedCircleIsBoundExactly) {
  // Normal in the XZ plane at 45 degrees: the circle spans r*sin(45) in X and Z, r in Y.
  AcDbCircle c(AcGePoint3d(10, 20, 30), AcGeVector3d(1, 0, 1), 2);
  AcDbExtents e;
  ASSERT_EQ(c.geometricExtents(e), Acad::eOk);
  double d = 2 * sqrt(0.5);
  ExpectExtents(e, AcGePoint3d(10 - d, 18, 30 - d), AcGePoint3d(10 + d, 22, 30 + d));
}

TEST_F(Extents, QuarterArcAndHalfEllipse) {
  AcDbArc arc(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1, 0, kPi / 2);
  AcDbExtents e;
  ASSERT_EQ(arc.geometricExtents(e), Acad::eOk);
  ExpectExtents(e, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  // Major axis 4 along X, ratio 0.5, angles 0..pi: the upper half.
  AcDbEllipse el(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5, 0, kPi);
  AcDbExtents f;
  ASSERT_EQ(el.geometricExtents(f), Acad::eOk);
  ExpectExtents(f, AcGePoint3d(-4, 0, 0), AcGePoint3d(4, 2, 0));
}

TEST_F(Extents, RatioAboveOneSwapsTheAxes) {
  AcDbEllipse el(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(1, 0, 0), 3);
  EXPECT_NEAR(el.radiusRatio(), 1.0 / 3, 1e-12);
  EXPECT_NEAR(el.majorAxis().length(), 3, 1e-12);
  AcDbExtents e;
  ASSERT_EQ(el.geometricExtents(e), Acad::eOk);
  ExpectExtents(e, AcGePoint3d(-1, -3, 0), AcGePoint3d(1, 3, 0));
}

TEST_F(Extents, RotatedBlockReferenceUsesTheBlockGeometry) {
  // A block 3000 x 1500 x 700 (a face at Z 700 and a line on the ground).
  AcDbObjectId block = NewBlock(L"Box");
  AppendTo(L"Box", new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 1500, 0)));
  AppendTo(L"Box", new AcDbFace(AcGePoint3d(0, 0, 700), AcGePoint3d(3000, 0, 700), AcGePoint3d(3000, 1500, 700)));
  AcDbBlockReference* ref = new AcDbBlockReference(AcGePoint3d(100, 200, 50), block);
  AcDbExtents e;
  ASSERT_EQ(ref->geometricExtents(e), Acad::eOk);
  ExpectExtents(e, AcGePoint3d(100, 200, 50), AcGePoint3d(3100, 1700, 750));
  ref->setRotation(kPi / 2);  // (x, y) -> (-y, x)
  ASSERT_EQ(ref->geometricExtents(e), Acad::eOk);
  ExpectExtents(e, AcGePoint3d(100 - 1500, 200, 50), AcGePoint3d(100, 3200, 750));
  ref->setScaleFactors(AcGePoint3d(2, 1, 1));
  ASSERT_EQ(ref->geometricExtents(e), Acad::eOk);
  ExpectExtents(e, AcGePoint3d(100 - 1500, 200, 50), AcGePoint3d(100, 6200, 750));
  ref->close();
}

TEST_F(Extents, EmptyBlockHasNoExtents) {
  AcDbObjectId block = NewBlock(L"Empty");
  AcDbBlockReference ref(AcGePoint3d(0, 0, 0), block);
  AcDbExtents e;
  EXPECT_EQ(ref.geometricExtents(e), Acad::eInvalidExtents);
}

TEST_F(Extents, ThreeCornerFaceRepeatsTheThirdCorner) {
  AcDbFace face(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 0), true, false, true, false);
  AcGePoint3d p;
  face.getVertexAt(3, p);
  EXPECT_EQ(p, AcGePoint3d(1, 1, 0));
  EXPECT_EQ(face.invisibleEdgeFlags(), 2 | 8);
}

TEST_F(Extents, BlockHoldingItselfIsMeasuredOnce) {
  AcDbObjectId a = NewBlock(L"A"), b = NewBlock(L"B");
  AppendTo(L"A", new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1)));
  AppendTo(L"A", new AcDbBlockReference(AcGePoint3d(10, 0, 0), b));
  AppendTo(L"B", new AcDbBlockReference(AcGePoint3d(0, 10, 0), a));
  AppendTo(L"B", new AcDbBlockReference(AcGePoint3d(0, 20, 0), a));
  AcDbBlockReference ref(AcGePoint3d(0, 0, 0), a);
  AcDbExtents e;
  ASSERT_EQ(ref.geometricExtents(e), Acad::eOk);
  // A's line only: B holds nothing but A again, which is not entered twice.
  ExpectExtents(e, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1));
  // B alone: A's line at (0,10) and (0,20), each without going back into B.
  AcDbBlockReference refB(AcGePoint3d(0, 0, 0), b);
  ASSERT_EQ(refB.geometricExtents(e), Acad::eOk);
  ExpectExtents(e, AcGePoint3d(0, 10, 0), AcGePoint3d(1, 21, 1));
}
