// Lines, circles, arcs, ellipses and 3D faces, with exact extents: a conic
// c + u*cos(t) + v*sin(t) moved by an affine matrix stays of that form, so its
// bounds come from the end points and the parameters where each coordinate turns.
#include "acstubInternal.h"

#include <math.h>

using acstub::kPi;

// A normal whose x and y are both under 1/64 takes Y cross N, any other Z cross N: (0,0,1) gives
// (1,0,0) and (1,0,0) gives (0,1,0).
AcGeVector3d acstubArbitraryXAxis(const AcGeVector3d& normal) {
  AcGeVector3d n = normal.normal();
  const double limit = 1.0 / 64.0;
  AcGeVector3d ax = (fabs(n.x) < limit && fabs(n.y) < limit) ? AcGeVector3d::kYAxis.crossProduct(n)
                                                              : AcGeVector3d::kZAxis.crossProduct(n);
  return ax.normal();
}

namespace acstub {
void AddCurveExtents(const AcGeMatrix3d& m, const AcGePoint3d& c, const AcGeVector3d& u, const AcGeVector3d& v,
                     double t0, double t1, AcDbExtents& ext) {
  // The centre is moved as a point and u and v as vectors, so translation shifts only the centre.
  AcGePoint3d mc = m.transform(c);
  AcGeVector3d mu = m.transform(u), mv = m.transform(v);
  auto at = [&](double t) { return mc + mu * cos(t) + mv * sin(t); };
  // A span of a full turn, within 1e-12, has no end points and all candidate parameters lie on it.
  bool full = t1 - t0 >= 2 * kPi - 1e-12;
  if (!full) {
    ext.addPoint(at(t0));
    ext.addPoint(at(t1));
  }
  const double us[3] = {mu.x, mu.y, mu.z}, vs[3] = {mv.x, mv.y, mv.z};
  // Coordinate i is c + u cos t + v sin t, largest at atan2(v, u): with u = (2,0,0) and v =
  // (0,1,0), x peaks at t = 0 and bottoms at pi.
  for (int i = 0; i < 3; ++i) {
    if (us[i] == 0 && vs[i] == 0) {
      // A coordinate that does not vary needs just one point for its value.
      ext.addPoint(at(t0));
      continue;
    }
    double t = atan2(vs[i], us[i]);  // where coordinate i is largest; smallest at t + pi
    for (double cand : {t, t + kPi}) {
      if (full) {
        ext.addPoint(at(cand));
        continue;
      }
      double k = cand - t0;
      // The candidate moves to its first equal angle at or after t0: for t0 = pi/2 and t1 = pi,
      // candidate 0 becomes 2pi and is skipped, candidate pi is kept.
      k -= floor(k / (2 * kPi)) * 2 * kPi;  // into [0, 2pi)
      if (t0 + k <= t1) ext.addPoint(at(t0 + k));
    }
  }
}
}  // namespace acstub

// ---- Line --------------------------------------------------------------------------
AcDbLine::AcDbLine() {}
AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}
Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& p) {
  if (!writable()) return Acad::eNotOpenForWrite;
  start_ = p;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& p) {
  if (!writable()) return Acad::eNotOpenForWrite;
  end_ = p;
  return Acad::eOk;
}
// An affine image of a segment is a segment, so the two end points bound it.
Acad::ErrorStatus AcDbLine::getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const {
  ext.addPoint(m.transform(start_));
  ext.addPoint(m.transform(end_));
  return Acad::eOk;
}

// ---- Circle ------------------------------------------------------------------------
AcDbCircle::AcDbCircle() : normal_(AcGeVector3d::kZAxis), radius_(0) {}
// A zero normal falls back to the Z axis instead of failing.
AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : center_(center), normal_(normal.length() > 0 ? normal.normal() : AcGeVector3d::kZAxis), radius_(radius) {}
Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& p) {
  if (!writable()) return Acad::eNotOpenForWrite;
  center_ = p;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& n) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (n.length() == 0) return Acad::eInvalidInput;
  normal_ = n.normal();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCircle::setRadius(double r) {
  if (!writable()) return Acad::eNotOpenForWrite;
  // Negative radii are refused; zero is allowed.
  if (r < 0) return Acad::eInvalidInput;
  radius_ = r;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCircle::getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const {
  AcGeVector3d ax = acstubArbitraryXAxis(normal_);
  AcGeVector3d ay = normal_.crossProduct(ax);
  // The circle is the full turn of the two in-plane axes scaled by the radius.
  acstub::AddCurveExtents(m, center_, ax * radius_, ay * radius_, 0, 2 * kPi, ext);
  return Acad::eOk;
}

// ---- Arc ---------------------------------------------------------------------------
AcDbArc::AcDbArc() : normal_(AcGeVector3d::kZAxis), radius_(0), startAngle_(0), endAngle_(0) {}
AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : center_(center),
      normal_(normal.length() > 0 ? normal.normal() : AcGeVector3d::kZAxis),
      radius_(radius),
      startAngle_(startAngle),
      endAngle_(endAngle) {}
Acad::ErrorStatus AcDbArc::getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const {
  AcGeVector3d ax = acstubArbitraryXAxis(normal_);
  AcGeVector3d ay = normal_.crossProduct(ax);
  double end = endAngle_;
  while (end < startAngle_) end += 2 * kPi;  // arcs run counter-clockwise
  acstub::AddCurveExtents(m, center_, ax * radius_, ay * radius_, startAngle_, end, ext);
  return Acad::eOk;
}

// ---- Ellipse -----------------------------------------------------------------------
AcDbEllipse::AcDbEllipse() : normal_(AcGeVector3d::kZAxis), major_(1, 0, 0), ratio_(1), startParam_(0), endParam_(2 * kPi) {}

AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startAngle, double endAngle)
    : center_(center), ratio_(radiusRatio) {
  normal_ = unitNormal.length() > 0 ? unitNormal.normal() : AcGeVector3d::kZAxis;
  // The major axis must lie in the plane: project it (a model may be imprecise).
  AcGeVector3d major = majorAxis - normal_ * majorAxis.dotProduct(normal_);
  // A major axis parallel to the normal projects to zero and is then kept as given.
  major_ = major.length() > 0 ? major : majorAxis;
  bool full = fabs(endAngle - startAngle) >= 2 * kPi - 1e-12;
  // Angles from the major axis become parameters of the curve.
  auto param = [&](double angle) { return ratio_ != 0 ? atan2(sin(angle), ratio_ * cos(angle)) : angle; };
  double t0 = full ? 0 : param(startAngle), t1 = full ? 2 * kPi : param(endAngle);
  if (ratio_ > 1) {
    // A "major" axis shorter than the minor one: swap them; parameters move by -pi/2.
    major_ = normal_.crossProduct(major_) * ratio_;
    ratio_ = 1 / ratio_;
    if (!full) {
      t0 -= kPi / 2;
      t1 -= kPi / 2;
    }
  }
  if (!full) {
    // atan2 with the shift above stays above -2pi, so one added turn makes t0 non-negative.
    if (t0 < 0) t0 += 2 * kPi;
    while (t1 <= t0) t1 += 2 * kPi;
  }
  startParam_ = t0;
  endParam_ = t1;
}

// Perpendicular to the major axis in the plane, ratio times its length.
AcGeVector3d AcDbEllipse::minorAxis() const { return normal_.crossProduct(major_) * ratio_; }

// Unlike the constructor, this stores the values as given, with no normalising, projection or
// swap.
Acad::ErrorStatus AcDbEllipse::setRaw(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& major,
                                      double ratio, double startParam, double endParam) {
  if (!writable()) return Acad::eNotOpenForWrite;
  center_ = center;
  normal_ = normal;
  major_ = major;
  ratio_ = ratio;
  startParam_ = startParam;
  endParam_ = endParam;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const {
  double end = endParam_;
  while (end < startParam_) end += 2 * kPi;
  acstub::AddCurveExtents(m, center_, major_, minorAxis(), startParam_, end, ext);
  return Acad::eOk;
}

// ---- 3D face -----------------------------------------------------------------------
AcDbFace::AcDbFace() : invisible_(0) {}

AcDbFace::AcDbFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                   bool e0, bool e1, bool e2, bool e3)
    : invisible_((e0 ? 0 : 1) | (e1 ? 0 : 2) | (e2 ? 0 : 4) | (e3 ? 0 : 8)) {
  pts_[0] = p0;
  pts_[1] = p1;
  pts_[2] = p2;
  pts_[3] = p3;
}

AcDbFace::AcDbFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, bool e0, bool e1, bool e2,
                   bool e3)
    : AcDbFace(p0, p1, p2, p2, e0, e1, e2, e3) {}

Acad::ErrorStatus AcDbFace::getVertexAt(Adesk::UInt16 i, AcGePoint3d& p) const {
  if (i > 3) return Acad::eInvalidIndex;
  p = pts_[i];
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFace::setVertexAt(Adesk::UInt16 i, const AcGePoint3d& p) {
  if (i > 3) return Acad::eInvalidIndex;
  // The index is checked first, so a bad index reports eInvalidIndex even on an object not open
  // for write.
  if (!writable()) return Acad::eNotOpenForWrite;
  pts_[i] = p;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFace::isEdgeVisibleAt(Adesk::UInt16 i, bool& visible) const {
  if (i > 3) return Acad::eInvalidIndex;
  visible = !(invisible_ & (1 << i));
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFace::makeEdgeInvisibleAt(Adesk::UInt16 i) {
  if (i > 3) return Acad::eInvalidIndex;
  if (!writable()) return Acad::eNotOpenForWrite;
  invisible_ |= (1 << i);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFace::makeEdgeVisibleAt(Adesk::UInt16 i) {
  if (i > 3) return Acad::eInvalidIndex;
  if (!writable()) return Acad::eNotOpenForWrite;
  invisible_ &= ~(1 << i);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbFace::getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const {
  // The corners bound the face whether or not it is planar, since it lies in their convex hull.
  for (const auto& p : pts_) ext.addPoint(m.transform(p));
  return Acad::eOk;
}
