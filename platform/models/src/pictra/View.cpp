// Viewing direction, zooming and the view information.
#include <algorithm>
#include <cmath>
#include "Renderer.h"

using models::Vec3;

namespace {

// Bounds of every object in viewing coordinates; false when there is nothing.
bool ViewBounds(const pz_renderer_s* r, double* lo, double* hi)
{
    bool any = false;
    // The bounds start inverted, so the first point taken sets both lo and hi.
    lo[0] = lo[1] = 1e300;
    hi[0] = hi[1] = -1e300;
    auto take = [&](Vec3 p) {
        // Points pass through toView, so the bounds follow the rotation set by the last pz_regen;
        // depth is dropped because only x and y are fitted.
        Vec3 v = models::TransformPoint(r->toView, p);
        lo[0] = std::min(lo[0], v.x);
        lo[1] = std::min(lo[1], v.y);
        hi[0] = std::max(hi[0], v.x);
        hi[1] = std::max(hi[1], v.y);
        any = true;
    };
    for (const auto& entry : r->objects) {
        const pictra::Object& o = entry.second;
        for (const models::Face& f : o.shapes.faces)
            for (int k = 0; k < f.corners; ++k) take(o.origin + f.corner[k]);
        for (const models::Polyline& l : o.shapes.lines)
            for (const Vec3& p : l.points) take(o.origin + p);
        for (const models::DimText& t : o.shapes.texts) {
            // A text counts by both ends of its span, centred on its position: position x 10 with
            // span x 4 adds 8 and 12.
            take(o.origin + t.position - t.span * 0.5);
            take(o.origin + t.position + t.span * 0.5);
        }
    }
    return any;
}

// Centres the view on the rectangle and takes the larger scale at which both sides fit: a picture
// of 800 by 600 and a rectangle of 200 by 100 give 4 and 6, and 4 is used.
void Fit(pz_renderer_s* r, double x0, double y0, double x1, double y1)
{
    r->centerX = (x0 + x1) / 2;
    r->centerY = (y0 + y1) / 2;
    double w = x1 - x0, h = y1 - y0;
    double scale = 1.0;
    if (r->width > 0 && r->height > 0) {
        // A zero extent on one axis gives 1e300, so the other axis decides; a zero-sized picture
        // leaves the scale at 1.
        double sx = w > 0 ? r->width / w : 1e300, sy = h > 0 ? r->height / h : 1e300;
        scale = std::min(sx, sy);
        if (scale >= 1e300) scale = 1.0;   // a single point
    }
    r->scaleX = r->scaleY = scale;
}

}  // namespace

extern "C" {

PZ_API int pz_vpoint_set(pzhandle r, double x, double y, double z)
{
    Vec3 from = models::V(x, y, z);
    // A zero vector is rejected, and so are NaN and infinite lengths, because !(len > 0) is also
    // true for NaN.
    if (!r || !(models::Length(from) > 0) || !std::isfinite(models::Length(from))) return -1;
    r->viewpoint = models::Unit(from);
    // Only the rotation is rebuilt; the centre and scale are kept until a zoom.
    return pz_regen(r);
}

PZ_API int pz_regen(pzhandle r)
{
    if (!r) return -1;
    // As an eye record: look against the viewpoint, screen "up" its default normal.
    Vec3 toEye = r->viewpoint;
    Vec3 up = models::DefaultNormal(toEye * -1.0);
    // right is up × toEye, and the rows are written as right, up, toEye, so these become the
    // view's x, y and z.
    Vec3 right = models::Cross(up, toEye);
    const Vec3 rows[3] = {right, up, toEye};
    for (int i = 0; i < 3; ++i) {
        r->toView[i * 4 + 0] = rows[i].x;
        r->toView[i * 4 + 1] = rows[i].y;
        r->toView[i * 4 + 2] = rows[i].z;
        // The translation column stays zero and the bottom row keeps its identity values, so
        // toView only rotates.
        r->toView[i * 4 + 3] = 0;
    }
    return 0;
}

PZ_API int pz_zoom_all(pzhandle r)
{
    if (!r) return -1;
    double lo[2], hi[2];
    if (ViewBounds(r, lo, hi)) Fit(r, lo[0], lo[1], hi[0], hi[1]);
    else Fit(r, r->limits[0], r->limits[1], r->limits[2], r->limits[3]);
    return 0;
}

PZ_API int pz_zoom_minus(pzhandle r, double factor)
{
    if (!r || !(factor > 0) || !std::isfinite(factor)) return -1;
    // The scale is pixels per view unit, so a factor of 2 doubles the size of everything on
    // screen.
    r->scaleX *= factor;
    r->scaleY *= factor;
    return 0;
}

PZ_API int pz_viewinfo_get(pzhandle r, double info[PZ_VIEW_COUNT])
{
    if (!r || !info) return -1;
    info[PZ_VIEW_CENTER_X] = r->centerX;
    info[PZ_VIEW_CENTER_Y] = r->centerY;
    info[PZ_VIEW_SCALE_X] = r->scaleX;
    info[PZ_VIEW_SCALE_Y] = r->scaleY;
    // The reported direction is the line of sight, the viewpoint negated.
    info[PZ_VIEW_DIR_X] = -r->viewpoint.x;
    info[PZ_VIEW_DIR_Y] = -r->viewpoint.y;
    info[PZ_VIEW_DIR_Z] = -r->viewpoint.z;
    info[PZ_VIEW_WIDTH] = r->width;
    info[PZ_VIEW_HEIGHT] = r->height;
    info[PZ_VIEW_RESERVED] = 0;
    return 0;
}

PZ_API int pz_viewinfo_set(pzhandle r, const double info[PZ_VIEW_COUNT])
{
    if (!r || !info) return -1;
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(info[i])) return -1;
    // The scales must be positive, and NaN fails this test; the direction and size entries of info
    // are not read.
    if (!(info[PZ_VIEW_SCALE_X] > 0) || !(info[PZ_VIEW_SCALE_Y] > 0)) return -1;
    r->centerX = info[PZ_VIEW_CENTER_X];
    r->centerY = info[PZ_VIEW_CENTER_Y];
    r->scaleX = info[PZ_VIEW_SCALE_X];
    r->scaleY = info[PZ_VIEW_SCALE_Y];
    return 0;
}

}  // extern "C"
