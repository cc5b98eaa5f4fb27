// Small 3D vector arithmetic shared by the model libraries.
#pragma once

#include <cmath>

namespace models {

constexpr double kPi = 3.14159265358979323846;

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 V(double x, double y, double z) { Vec3 v; v.x = x; v.y = y; v.z = z; return v; }
inline Vec3 operator+(Vec3 a, Vec3 b) { return V(a.x + b.x, a.y + b.y, a.z + b.z); }
inline Vec3 operator-(Vec3 a, Vec3 b) { return V(a.x - b.x, a.y - b.y, a.z - b.z); }
inline Vec3 operator*(Vec3 a, double s) { return V(a.x * s, a.y * s, a.z * s); }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b)
{
    return V(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Unit(Vec3 a)
{
    double len = Length(a);
    return len > 0 ? a * (1.0 / len) : a;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, double t) { return a + (b - a) * t; }

// 4x4 matrix, row after row, applied to column vectors.
inline Vec3 TransformPoint(const double m[16], Vec3 p)
{
    return V(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3],
             m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
             m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]);
}
inline Vec3 TransformDirection(const double m[16], Vec3 d)
{
    return V(m[0] * d.x + m[1] * d.y + m[2] * d.z,
             m[4] * d.x + m[5] * d.y + m[6] * d.z,
             m[8] * d.x + m[9] * d.y + m[10] * d.z);
}

// A unit vector at right angles to d: the Z axis projected onto the plane
// normal to d, or the Y axis when d is (nearly) vertical.
inline Vec3 DefaultNormal(Vec3 d)
{
    Vec3 u = Unit(d);
    if (std::fabs(u.z) > 0.999999) return V(0, 1, 0);
    return Unit(V(0, 0, 1) - u * u.z);
}

}  // namespace models
