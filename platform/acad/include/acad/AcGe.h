// Geometry types of the stand-in AutoCAD: 3D points, vectors and affine matrices.
// Inline and plain data so that their layout is fixed in every module.
#pragma once
#include "acstub_api.h"
#include <math.h>

class AcGeVector3d;

// Stores a location; subtracting two points gives the AcGeVector3d between them, and adding a
// vector gives a new point, so points and vectors are not mixed by accident.
class AcGePoint3d {
public:
  double x, y, z;
  AcGePoint3d() : x(0), y(0), z(0) {}
  AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  static const AcGePoint3d kOrigin;
  inline AcGePoint3d operator+(const AcGeVector3d& v) const;
  inline AcGePoint3d operator-(const AcGeVector3d& v) const;
  inline AcGeVector3d operator-(const AcGePoint3d& p) const;
  inline AcGePoint3d& operator+=(const AcGeVector3d& v);
  bool operator==(const AcGePoint3d& p) const { return x == p.x && y == p.y && z == p.z; }
  bool operator!=(const AcGePoint3d& p) const { return !(*this == p); }
  // Returns the address of x and relies on x, y and z being three adjacent doubles, so callers may
  // index [0] to [2]; fromDblArray reads the same three values back.
  double* asDblArray() { return &x; }
  const double* asDblArray() const { return &x; }
  AcGePoint3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }
  double distanceTo(const AcGePoint3d& p) const { return sqrt((x - p.x) * (x - p.x) + (y - p.y) * (y - p.y) + (z - p.z) * (z - p.z)); }
  static AcGePoint3d fromDblArray(const double* a) { return AcGePoint3d(a[0], a[1], a[2]); }
};

// Stores a direction or displacement; unlike a point it ignores the translation part of
// AcGeMatrix3d::transform.
class AcGeVector3d {
public:
  double x, y, z;
  AcGeVector3d() : x(0), y(0), z(0) {}
  AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  static const AcGeVector3d kXAxis;
  static const AcGeVector3d kYAxis;
  static const AcGeVector3d kZAxis;
  static const AcGeVector3d kIdentity;
  AcGeVector3d operator+(const AcGeVector3d& v) const { return AcGeVector3d(x + v.x, y + v.y, z + v.z); }
  AcGeVector3d operator-(const AcGeVector3d& v) const { return AcGeVector3d(x - v.x, y - v.y, z - v.z); }
  AcGeVector3d operator-() const { return AcGeVector3d(-x, -y, -z); }
  AcGeVector3d operator*(double s) const { return AcGeVector3d(x * s, y * s, z * s); }
  AcGeVector3d operator/(double s) const { return AcGeVector3d(x / s, y / s, z / s); }
  AcGeVector3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
  AcGeVector3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
  bool operator==(const AcGeVector3d& v) const { return x == v.x && y == v.y && z == v.z; }
  bool operator!=(const AcGeVector3d& v) const { return !(*this == v); }
  double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  AcGeVector3d crossProduct(const AcGeVector3d& v) const {
    return AcGeVector3d(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
  }
  double length() const { return sqrt(x * x + y * y + z * z); }
  // A zero-length vector comes back unchanged instead of being divided by zero, so the result is
  // not always of length 1.
  AcGeVector3d normal() const { double l = length(); return l > 0 ? *this / l : *this; }
  // Same zero-length rule as normal(), but changes this vector in place and returns it for
  // chaining.
  AcGeVector3d& normalize() { double l = length(); if (l > 0) { x /= l; y /= l; z /= l; } return *this; }
  // Turns the vector by angle (radians, right-hand rule) about axis.
  AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis) {
    // The axis is normalised first, so any non-zero length works; a zero axis leaves k zero and
    // the result is just v * cos(angle).
    AcGeVector3d k = axis.normal();
    double c = cos(angle), s = sin(angle);
    // Keeps the original value, because *this is overwritten by the formula that still needs it.
    AcGeVector3d v = *this;
    *this = v * c + k.crossProduct(v) * s + k * (k.dotProduct(v) * (1 - c));
    return *this;
  }
  double* asDblArray() { return &x; }
  const double* asDblArray() const { return &x; }
  AcGeVector3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }
};

// Each module keeps its own copy of these constants (C++17 inline variables).
inline const AcGePoint3d AcGePoint3d::kOrigin(0, 0, 0);
inline const AcGeVector3d AcGeVector3d::kXAxis(1, 0, 0);
inline const AcGeVector3d AcGeVector3d::kYAxis(0, 1, 0);
inline const AcGeVector3d AcGeVector3d::kZAxis(0, 0, 1);
inline const AcGeVector3d AcGeVector3d::kIdentity(0, 0, 0);

inline AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }
inline AcGePoint3d AcGePoint3d::operator+(const AcGeVector3d& v) const { return AcGePoint3d(x + v.x, y + v.y, z + v.z); }
inline AcGePoint3d AcGePoint3d::operator-(const AcGeVector3d& v) const { return AcGePoint3d(x - v.x, y - v.y, z - v.z); }
inline AcGeVector3d AcGePoint3d::operator-(const AcGePoint3d& p) const { return AcGeVector3d(x - p.x, y - p.y, z - p.z); }
inline AcGePoint3d& AcGePoint3d::operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }

// Affine transformation as a 4x4 matrix, entry(row, column); points are columns.
class AcGeMatrix3d {
public:
  // Rows 0 to 2 hold the linear part in columns 0 to 2 and the translation in column 3; row 3
  // stays 0 0 0 1 for every matrix built by this class.
  double entry[4][4];
  AcGeMatrix3d() { setToIdentity(); }
  static const AcGeMatrix3d kIdentity;
  AcGeMatrix3d& setToIdentity() {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) entry[r][c] = r == c ? 1.0 : 0.0;
    return *this;
  }
  // Compares exactly, so a matrix that differs from the identity only by rounding counts as not
  // identity.
  bool isIdentity() const {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
        if (entry[r][c] != (r == c ? 1.0 : 0.0)) return false;
    return true;
  }
  double operator()(int r, int c) const { return entry[r][c]; }
  double& operator()(int r, int c) { return entry[r][c]; }
  // Columns: the three axes and the origin.
  AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                               const AcGeVector3d& zAxis) {
    // Resets first so that row 3 is 0 0 0 1; the axes are stored as given, neither normalised nor
    // checked for being at right angles.
    setToIdentity();
    const AcGeVector3d* axes[3] = {&xAxis, &yAxis, &zAxis};
    for (int c = 0; c < 3; ++c) {
      entry[0][c] = axes[c]->x;
      entry[1][c] = axes[c]->y;
      entry[2][c] = axes[c]->z;
    }
    entry[0][3] = origin.x;
    entry[1][3] = origin.y;
    entry[2][3] = origin.z;
    return *this;
  }
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis, AcGeVector3d& zAxis) const {
    origin.set(entry[0][3], entry[1][3], entry[2][3]);
    xAxis.set(entry[0][0], entry[1][0], entry[2][0]);
    yAxis.set(entry[0][1], entry[1][1], entry[2][1]);
    zAxis.set(entry[0][2], entry[1][2], entry[2][2]);
  }
  // The right-hand matrix acts first: (A * B).transform(p) equals A.transform(B.transform(p)), so
  // translation(t) * rotationZ(a) turns a point and then moves it.
  AcGeMatrix3d operator*(const AcGeMatrix3d& m) const {
    AcGeMatrix3d out;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        double s = 0;
        for (int k = 0; k < 4; ++k) s += entry[r][k] * m.entry[k][c];
        out.entry[r][c] = s;
      }
    return out;
  }
  // Uses column 3 as the translation; row 3 is not read and no division by a w value happens.
  AcGePoint3d transform(const AcGePoint3d& p) const {
    return AcGePoint3d(entry[0][0] * p.x + entry[0][1] * p.y + entry[0][2] * p.z + entry[0][3],
                       entry[1][0] * p.x + entry[1][1] * p.y + entry[1][2] * p.z + entry[1][3],
                       entry[2][0] * p.x + entry[2][1] * p.y + entry[2][2] * p.z + entry[2][3]);
  }
  // Leaves column 3 out, so vectors keep their length and direction under pure translation.
  AcGeVector3d transform(const AcGeVector3d& v) const {
    return AcGeVector3d(entry[0][0] * v.x + entry[0][1] * v.y + entry[0][2] * v.z,
                        entry[1][0] * v.x + entry[1][1] * v.y + entry[1][2] * v.z,
                        entry[2][0] * v.x + entry[2][1] * v.y + entry[2][2] * v.z);
  }
  static AcGeMatrix3d translation(const AcGeVector3d& v) {
    AcGeMatrix3d m;
    m.entry[0][3] = v.x;
    m.entry[1][3] = v.y;
    m.entry[2][3] = v.z;
    return m;
  }
  // A negative factor mirrors along that axis; a zero factor flattens all points onto a plane.
  static AcGeMatrix3d scaling(double sx, double sy, double sz) {
    AcGeMatrix3d m;
    m.entry[0][0] = sx;
    m.entry[1][1] = sy;
    m.entry[2][2] = sz;
    return m;
  }
  // Turning about the Z axis by angle (radians).
  static AcGeMatrix3d rotationZ(double angle) {
    AcGeMatrix3d m;
    double c = cos(angle), s = sin(angle);
    m.entry[0][0] = c;
    m.entry[0][1] = -s;
    m.entry[1][0] = s;
    m.entry[1][1] = c;
    return m;
  }
};

// The default constructor already sets the identity, so no entries are listed here.
inline const AcGeMatrix3d AcGeMatrix3d::kIdentity;

// Lets m * p read like the maths; it is the same as m.transform(p), translation included.
inline AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p) { return m.transform(p); }
inline AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v) { return m.transform(v); }
