// Visible edges seen from an eye: every edge is cut against every face in
// viewing coordinates; the parts that lie behind a face are left out.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include "Formek640.h"
#include "ModelWalk.h"
#include "Silhouette.h"

using models::Vec3;

namespace {

struct Segment {
    Vec3 a, b;          // model coordinates
    Vec3 va, vb;        // viewing coordinates
    int pen;
};

struct Triangle {
    Vec3 p[3];          // viewing coordinates
    bool rim[3];        // edge k (p[k] to p[k+1]) is a visible outline edge, not a diagonal or seam
    double minX, maxX, minY, maxY, maxZ;
};

using Interval = std::pair<double, double>;

// The part [t0, t1] of the segment hidden by the triangle, if any.
bool HiddenPart(const Segment& s, const Triangle& tri, double eps, Interval* out)
{
    double sx0 = s.va.x, sy0 = s.va.y, sx1 = s.vb.x, sy1 = s.vb.y;
    if (std::max(sx0, sx1) < tri.minX || std::min(sx0, sx1) > tri.maxX ||
        std::max(sy0, sy1) < tri.minY || std::min(sy0, sy1) > tri.maxY ||
        std::max(s.va.z, s.vb.z) > tri.maxZ + eps)
        return false;
    const Vec3* p = tri.p;
    double area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (std::fabs(area) < 1e-12) return false;   // seen edge-on: hides nothing
    double sign = area > 0 ? 1.0 : -1.0;
    double t0 = 0, t1 = 1;
    for (int k = 0; k < 3; ++k) {
        const Vec3& e0 = p[k];
        const Vec3& e1 = p[(k + 1) % 3];
        // Inside when this is >= 0: strictly inside along a visible outline, so
        // edges on the rim stay visible; a little beyond a diagonal or a seam,
        // so neighbouring faces leave no gap between them.
        auto side = [&](double x, double y) {
            return sign * ((e1.x - e0.x) * (y - e0.y) - (e1.y - e0.y) * (x - e0.x));
        };
        double inset = (tri.rim[k] ? eps : -eps) * Length(e1 - e0);
        double f0 = side(sx0, sy0) - inset;
        double f1 = side(sx1, sy1) - inset;
        if (f0 < 0 && f1 < 0) return false;
        if (f0 < 0) t0 = std::max(t0, f0 / (f0 - f1));
        else if (f1 < 0) t1 = std::min(t1, f0 / (f0 - f1));
        if (t0 >= t1) return false;
    }
    // Depth of the triangle's plane over the segment, against the segment's own.
    Vec3 n = Cross(p[1] - p[0], p[2] - p[0]);
    auto planeZ = [&](double x, double y) { return p[0].z - (n.x * (x - p[0].x) + n.y * (y - p[0].y)) / n.z; };
    double g0 = planeZ(sx0, sy0) - s.va.z - eps;
    double g1 = planeZ(sx1, sy1) - s.vb.z - eps;
    // g(t) = g0 + t (g1 - g0) > 0 where the face is in front.
    if (g0 <= 0 && g1 <= 0) return false;
    if (g0 > 0 && g1 <= 0) t1 = std::min(t1, g0 / (g0 - g1));
    else if (g0 <= 0 && g1 > 0) t0 = std::max(t0, g0 / (g0 - g1));
    if (t0 >= t1) return false;
    *out = Interval(t0, t1);
    return true;
}

void CollectSegments(const models::Decoded& d, const double toView[16], std::vector<Segment>& segs)
{
    auto add = [&](Vec3 a, Vec3 b, int pen) {
        if (Length(b - a) == 0) return;
        segs.push_back(Segment{a, b, models::TransformPoint(toView, a), models::TransformPoint(toView, b), pen});
    };
    for (const models::Face& f : d.faces)
        for (int k = 0; k < f.corners; ++k)
            if (f.edgeVisible[k]) add(f.corner[k], f.corner[(k + 1) % f.corners], f.edgePen[k]);
    for (const models::Polyline& l : d.lines)
        for (size_t i = 1; i < l.points.size(); ++i) add(l.points[i - 1], l.points[i], l.pen);
    for (const models::Edge& e : models::SilhouetteEdges(d, toView)) add(e.a, e.b, e.pen);
}

void CollectTriangles(const models::Decoded& d, const double toView[16], std::vector<Triangle>& tris)
{
    for (const models::Face& f : d.faces) {
        Vec3 v[4];
        for (int k = 0; k < f.corners; ++k) v[k] = models::TransformPoint(toView, f.corner[k]);
        for (int t = 0; t < f.corners - 2; ++t) {
            Triangle tri;
            tri.p[0] = v[0];
            tri.p[1] = v[t + 1];
            tri.p[2] = v[t + 2];
            tri.rim[0] = t == 0 && f.edgeVisible[0];
            tri.rim[1] = f.edgeVisible[t + 1];
            tri.rim[2] = t + 2 == f.corners - 1 && f.edgeVisible[f.corners - 1];
            tri.minX = std::min({tri.p[0].x, tri.p[1].x, tri.p[2].x});
            tri.maxX = std::max({tri.p[0].x, tri.p[1].x, tri.p[2].x});
            tri.minY = std::min({tri.p[0].y, tri.p[1].y, tri.p[2].y});
            tri.maxY = std::max({tri.p[0].y, tri.p[1].y, tri.p[2].y});
            tri.maxZ = std::max({tri.p[0].z, tri.p[1].z, tri.p[2].z});
            tris.push_back(tri);
        }
    }
}

double Extent(const std::vector<Segment>& segs)
{
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    for (const Segment& s : segs)
        for (const Vec3& v : {s.va, s.vb}) {
            const double c[3] = {v.x, v.y, v.z};
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], c[i]);
                hi[i] = std::max(hi[i], c[i]);
            }
        }
    return segs.empty() ? 1.0 : std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2], 1e-9});
}

}  // namespace

extern "C" FK_API int fk_model_create_selfhided_edgepic(const fk_model* model, const fk_eyeinfo* eye,
                                                        fk_model* out, int flags, int16_t mode)
{
    if (!model || !eye || !out || model->count < 0 || (model->count > 0 && !model->items)) return -1;
    if (mode != 1 && mode != 2) return -1;
    models::Decoded d = models::Decode(model->items, model->count);
    std::vector<Segment> segs;
    std::vector<Triangle> tris;
    CollectSegments(d, eye->to_view, segs);
    if (mode == 2) CollectTriangles(d, eye->to_view, tris);
    const double eps = 1e-6 * Extent(segs);

    fk_model result;
    fk_model_init(&result);
    int written = 0;
    std::vector<Interval> hidden;
    for (const Segment& s : segs) {
        hidden.clear();
        Interval part;
        for (const Triangle& tri : tris)
            if (HiddenPart(s, tri, eps, &part)) hidden.push_back(part);
        std::sort(hidden.begin(), hidden.end());
        double t = 0;
        const double minPiece = 100 * eps / std::max(Length(s.vb - s.va), 1e-300);
        auto emit = [&](double from, double to) {
            if (to - from < minPiece) return true;   // a sliver between two hiding faces
            Vec3 a = models::Lerp(s.a, s.b, from), b = models::Lerp(s.a, s.b, to);
            ++written;
            return fk_model_add(&result, FK_POLY_FIRST, s.pen, a.x, a.y, a.z) == 0 &&
                   fk_model_add(&result, FK_POLY_LAST, s.pen, b.x, b.y, b.z) == 0;
        };
        bool ok = true;
        for (const Interval& h : hidden) {
            if (h.first > t) ok = ok && emit(t, h.first);
            t = std::max(t, h.second);
        }
        if (t < 1) ok = ok && emit(t, 1);
        if (!ok) {
            fk_model_release(&result);
            return -1;
        }
    }
    fk_model_release(out);
    *out = result;
    return written;
}
