// Shapes to items: boxes and cylinders become faces (their seams invisible),
// plates one face, circles, ellipses and lines their own items, dimensions a
// dimension text group. Faces are ordered so their normals point outward.
#include "PictureBuilder.h"

#include <algorithm>
#include <cmath>
#include "Vec3.h"

namespace sculvo {
namespace {

using models::V;
using models::Vec3;

// Ellipse start and end angles are given in degrees; multiplying by this turns them into radians.
const double kDegree = models::kPi / 180.0;
// Once items holds this many entries, Item adds nothing more.
const size_t kMaxItems = 1000000;

// Appends items to the caller's vector and remembers the current texture, so a surface item is
// written only when the texture changes.
class Emitter {
public:
    Emitter(std::vector<fk_model_item>& items) : items_(items) {}

    // Code and pen are narrowed to int16_t.
    void Item(int code, int pen, Vec3 p)
    {
        if (items_.size() >= kMaxItems) return;
        fk_model_item it;
        it.code = static_cast<int16_t>(code);
        it.pen = static_cast<int16_t>(pen);
        it.x = p.x;
        it.y = p.y;
        it.z = p.z;
        items_.push_back(it);
    }

    // texture_ starts at 0, so faces with textures 0, 0, 2, 2, 0 get surface items only before the
    // third and the fifth face.
    void Surface(int texture)
    {
        if (texture == texture_) return;
        texture_ = texture;
        Item(FK_SURFACE, 0, V(texture, 0, 0));
    }

    // Corners in order; pens[k] governs the edge from corner k to the next.
    // outward: a direction the face should look towards (zero = as given).
    void Face(const Vec3* c, const int* pens, int n, Vec3 outward, int texture)
    {
        // The normal is the cross of the edges from corner 0 to corner 1 and to the last corner.
        // If that collapses on a quad, corner 1 is used as the pivot with corners 2 and 3.
        Vec3 normal = Cross(c[1] - c[0], c[n - 1] - c[0]);
        if (Length(normal) < 1e-12 && n == 4) normal = Cross(c[2] - c[1], c[3] - c[1]);
        if (Length(normal) < 1e-12) return;   // degenerate
        Surface(texture);
        Vec3 cs[4];
        int ps[4];
        // Trace for n = 4: cs = c0, c3, c2, c1 and ps = pens3, pens2, pens1, pens0. The new edge
        // c0->c3 keeps pens3, the pen of the old edge c3->c0.
        if (Length(outward) > 0 && Dot(normal, outward) < 0) {
            // Reverse the corners; the edge k->k+1 becomes the edge from the new corner.
            for (int k = 0; k < n; ++k) {
                cs[k] = c[(n - k) % n];
                ps[k] = pens[(2 * n - k - 1) % n];
            }
        } else {
            std::copy(c, c + n, cs);
            std::copy(pens, pens + n, ps);
        }
        for (int k = 0; k < n; ++k) {
            // A triangle's third corner gets FK_FACE_LAST3; on a quad every corner after the first
            // gets FK_FACE_NEXT.
            int code = k == 0 ? FK_FACE_FIRST : (n == 3 && k == 2 ? FK_FACE_LAST3 : FK_FACE_NEXT);
            Item(code, ps[k], cs[k]);
        }
    }

private:
    std::vector<fk_model_item>& items_;
    int texture_ = 0;
};

// Reads a[i], a[i+1] and a[i+2], so i + 2 must be inside a.
Vec3 Arg3(const std::vector<double>& a, size_t i) { return V(a[i], a[i + 1], a[i + 2]); }

// a[0..2] is a corner and a[3..5] holds extents that may be negative. lo takes the smaller end:
// origin x 5 with extent -2 gives lo.x 3 and size.x 2.
void Box(Emitter& e, const std::vector<double>& a, int pen, int texture)
{
    Vec3 lo = V(std::min(a[0], a[0] + a[3]), std::min(a[1], a[1] + a[4]), std::min(a[2], a[2] + a[5]));
    Vec3 size = V(std::fabs(a[3]), std::fabs(a[4]), std::fabs(a[5]));
    Vec3 centre = lo + size * 0.5;
    auto P = [&](int i, int j, int k) { return lo + V(i * size.x, j * size.y, k * size.z); };
    // Each face's outward direction is taken from the box centre to the face's middle, so the
    // corner order here need not already face outward.
    const Vec3 faces[6][4] = {
        {P(0, 0, 0), P(0, 1, 0), P(1, 1, 0), P(1, 0, 0)}, {P(0, 0, 1), P(1, 0, 1), P(1, 1, 1), P(0, 1, 1)},
        {P(0, 0, 0), P(1, 0, 0), P(1, 0, 1), P(0, 0, 1)}, {P(0, 1, 0), P(0, 1, 1), P(1, 1, 1), P(1, 1, 0)},
        {P(0, 0, 0), P(0, 0, 1), P(0, 1, 1), P(0, 1, 0)}, {P(1, 0, 0), P(1, 1, 0), P(1, 1, 1), P(1, 0, 1)}};
    const int pens[4] = {pen, pen, pen, pen};
    // Two or more zero extents make a line or a point, and nothing is drawn.
    int flat = (size.x == 0) + (size.y == 0) + (size.z == 0);
    if (flat > 1) return;
    for (const auto& f : faces) {
        Vec3 mid = (f[0] + f[2]) * 0.5;
        Vec3 out = mid - centre;
        // Size (2,3,0) puts the centre at lo+(1,1.5,0). The bottom face's middle equals it, so
        // that face alone is emitted, as given, and the loop stops.
        if (flat == 1 && Length(out) > 0) continue;   // a flat box is one face: keep the one through its middle
        e.Face(f, pens, 4, flat == 1 ? V(0, 0, 0) : out, texture);
        if (flat == 1) break;
    }
}

// v is perpendicular to both the axis and u.
void RingBasis(Vec3 axis, Vec3* u, Vec3* v)
{
    *u = models::DefaultNormal(axis);
    *v = models::Unit(Cross(models::Unit(axis), *u));
}

// a[0..2] is the base centre, a[3..5] the axis from base to top and a[6] the radius, whose sign is
// ignored. A zero axis or radius draws nothing.
void Cylinder(Emitter& e, const std::vector<double>& a, int pen, int texture, int segments)
{
    Vec3 base = Arg3(a, 0), axis = Arg3(a, 3);
    double r = std::fabs(a[6]);
    if (Length(axis) == 0 || r == 0) return;
    Vec3 u, v;
    RingBasis(axis, &u, &v);
    std::vector<Vec3> ring(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        double t = 2 * models::kPi * i / segments;
        ring[static_cast<size_t>(i)] = base + u * (r * std::cos(t)) + v * (r * std::sin(t));
    }
    Vec3 top = base + axis;
    // Side quads use invisible pens on the edges along the axis, so only the rim edges show. Each
    // quad faces out radially from the base centre.
    for (int i = 0; i < segments; ++i) {
        Vec3 b0 = ring[static_cast<size_t>(i)], b1 = ring[static_cast<size_t>((i + 1) % segments)];
        Vec3 c[4] = {b0, b1, b1 + axis, b0 + axis};
        const int pens[4] = {pen, FK_PEN_INVISIBLE, pen, FK_PEN_INVISIBLE};
        e.Face(c, pens, 4, ((b0 + b1) * 0.5) - base, texture);
    }
    // The end caps are triangle fans from the centres; only the rim edge is drawn. The base faces
    // down the axis and the top faces along it.
    for (int end = 0; end < 2; ++end) {
        Vec3 centre = end ? top : base;
        Vec3 outward = end ? axis : axis * -1.0;
        for (int i = 0; i < segments; ++i) {
            Vec3 shift = end ? axis : V(0, 0, 0);
            Vec3 c[3] = {centre, ring[static_cast<size_t>(i)] + shift, ring[static_cast<size_t>((i + 1) % segments)] + shift};
            const int pens[3] = {FK_PEN_INVISIBLE, pen, FK_PEN_INVISIBLE};
            e.Face(c, pens, 3, outward, texture);
        }
    }
}

// A parallelogram from corner p with edge vectors u and v; the corner order is kept as given.
void Plate(Emitter& e, const std::vector<double>& a, int pen, int texture)
{
    Vec3 p = Arg3(a, 0), u = Arg3(a, 3), v = Arg3(a, 6);
    Vec3 c[4] = {p, p + u, p + u + v, p + v};
    const int pens[4] = {pen, pen, pen, pen};
    e.Face(c, pens, 4, V(0, 0, 0), texture);
}

// A NaN or infinite argument makes the caller skip the whole shape.
bool Finite(const std::vector<double>& a)
{
    for (double x : a)
        if (!std::isfinite(x)) return false;
    return true;
}

}  // namespace

void BuildPicture(const ModelText& model, const std::vector<double>& values, bool withDimensions,
                  std::vector<fk_model_item>& items)
{
    items.clear();
    Emitter e(items);
    std::vector<double> a;
    for (const Shape& s : model.shapes) {
        // A condition that evaluates to 0 hides the shape; an empty condition always shows it.
        if (!s.condition.Empty() && s.condition.Evaluate(values) == 0) continue;
        if (s.kind == ShapeKind::Dim && !withDimensions) continue;
        a.clear();
        for (const Expression& x : s.args) a.push_back(x.Evaluate(values));
        if (!Finite(a)) continue;
        // The default pen is 2 for dimensions and 1 for everything else. An evaluated pen is
        // truncated by the cast.
        int pen = s.pen.Empty() ? (s.kind == ShapeKind::Dim ? 2 : 1) : static_cast<int>(s.pen.Evaluate(values));
        int material = s.material.Empty() ? 0 : static_cast<int>(s.material.Evaluate(values));
        int texture = 0;
        // Materials are numbered from 1, and texture takes the material number, not its texture
        // index. With three materials where the second has a texture, material 2 gives 2;
        // materials 4 and 1 (untextured) give 0.
        if (material >= 1 && material <= static_cast<int>(model.materials.size()) &&
            model.materials[static_cast<size_t>(material - 1)].texture >= 0)
            texture = material;
        int segments = s.segments.Empty() ? 24 : static_cast<int>(s.segments.Evaluate(values));
        // An empty count gives 24; 2 is raised to 3 and 500 is cut to 180.
        segments = std::max(3, std::min(segments, 180));
        switch (s.kind) {
        case ShapeKind::Box: Box(e, a, pen, texture); break;
        case ShapeKind::Cylinder: Cylinder(e, a, pen, texture, segments); break;
        case ShapeKind::Plate: Plate(e, a, pen, texture); break;
        // a[0..2] is the centre, a[3..5] the normal, scaled to unit length, and a[6] the radius
        // with its sign dropped.
        case ShapeKind::Circle:
            e.Item(FK_CIRCLE, pen, Arg3(a, 0));
            e.Item(FK_CIRCLE_NORMAL, pen, models::Unit(Arg3(a, 3)));
            e.Item(FK_CIRCLE_RADIUS, pen, V(std::fabs(a[6]), 0, 0));
            break;
        case ShapeKind::Ellipse: {
            // With exactly twelve arguments a[10] and a[11] are the start and end angles;
            // otherwise 0 to 360 is used. a[9] is passed through unchanged.
            double start = a.size() == 12 ? a[10] : 0, end = a.size() == 12 ? a[11] : 360;
            e.Item(FK_ELLIPSE, pen, Arg3(a, 0));
            e.Item(FK_ELLIPSE_NORMAL, pen, models::Unit(Arg3(a, 3)));
            e.Item(FK_ELLIPSE_AXIS, pen, Arg3(a, 6));
            e.Item(FK_ELLIPSE_ANGLES, pen, V(start * kDegree, end * kDegree, a[9]));
            break;
        }
        case ShapeKind::Line:
            // Nine values give FIRST, NEXT and LAST; three values give a single FIRST.
            for (size_t i = 0; i < a.size(); i += 3) {
                int code = i == 0 ? FK_POLY_FIRST : (i + 3 == a.size() ? FK_POLY_LAST : FK_POLY_NEXT);
                e.Item(code, pen, Arg3(a, i));
            }
            break;
        case ShapeKind::Dim: {
            // The value item carries the distance p1 to p2 in x and 1001 in y.
            Vec3 p1 = Arg3(a, 0), p2 = Arg3(a, 3);
            e.Item(FK_DIMTEXT, pen, (p1 + p2) * 0.5);
            e.Item(FK_DIMTEXT_DIR, pen, p2 - p1);
            e.Item(FK_DIMTEXT_VALUE, pen, V(Length(p2 - p1), 1001, 0));
            break;
        }
        }
    }
}

}  // namespace sculvo
