// Drawing the picture: faces shaded (or textured) into a depth-buffered
// picture, then edges, dimension lines, and last the dimension texts by GDI.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include "GdiHolders.h"
#include "Raster.h"
#include "Renderer.h"
#include "Silhouette.h"

using models::Vec3;
using pictra::Rgb;
using pictra::ScreenPoint;

namespace {

// Maps a model point into view space and then to raster pixels. x is offset by centerX, scaled by
// scaleX×factor and centred. For example, v.x = centerX+1 with scaleX 10, factor 2 and width 800
// gives 420. y is flipped because raster rows grow downwards, and view z is kept for the depth
// buffer.
struct Projection {
    const pz_renderer_s* r;
    int factor;
    int width, height;
    Vec3 View(Vec3 p) const { return models::TransformPoint(r->toView, p); }
    ScreenPoint Screen(Vec3 p) const
    {
        Vec3 v = View(p);
        return ScreenPoint{(v.x - r->centerX) * r->scaleX * factor + width / 2.0,
                           height / 2.0 - (v.y - r->centerY) * r->scaleY * factor, v.z};
    }
};

Rgb Scale(Rgb c, double k)
{
    // Each channel is multiplied and clamped at 255: 200×1.1 gives 220, and 200×1.3 gives 255.
    auto f = [k](uint8_t v) { return static_cast<uint8_t>(std::min(255.0, v * k)); };
    return Rgb{f(c.r), f(c.g), f(c.b)};
}

// Light from the viewer's upper left; both sides of a face are lit.
double Lighting(Vec3 viewNormal)
{
    // The absolute value of the dot product of two unit vectors lies in [0,1]. The factor
    // therefore runs from 0.45 for a face edge-on to the light up to 1.10 facing it, so Scale may
    // brighten a colour and clamp it.
    static const Vec3 light = models::Unit(models::V(-0.35, 0.45, 0.82));
    double k = std::fabs(models::Dot(models::Unit(viewNormal), light));
    return 0.45 + 0.65 * k;
}

Rgb Texel(const pictra::TextureDef& t, double s, double u)
{
    // The texture repeats. For negative coordinates the remainder is negative and is wrapped back:
    // s = -0.25 with width 8 gives -2, then 6.
    int col = static_cast<int>(std::floor(s * t.width)) % t.width;
    int row = static_cast<int>(std::floor(u * t.height)) % t.height;
    if (col < 0) col += t.width;
    if (row < 0) row += t.height;
    size_t i = (static_cast<size_t>(t.height - 1 - row) * t.width + col) * 3;   // rows stored from the top
    return Rgb{t.rgb[i], t.rgb[i + 1], t.rgb[i + 2]};
}

void DrawFace(pictra::Raster& raster, const Projection& proj, const pz_renderer_s* r, const models::Face& f,
              Vec3 origin, bool depthOnly)
{
    Vec3 c[4];
    ScreenPoint s[4];
    for (int k = 0; k < f.corners; ++k) {
        c[k] = origin + f.corner[k];
        s[k] = proj.Screen(c[k]);
    }
    // For a quad, the cross product of the two diagonals gives a normal that uses all four
    // corners.
    Vec3 normal = f.corners == 4 ? models::Cross(c[2] - c[0], c[3] - c[1]) : models::Cross(c[1] - c[0], c[2] - c[0]);
    Vec3 viewNormal = models::TransformDirection(r->toView, normal);
    // In self-hide mode, faces whose view normal points away from the eye (negative z) are not
    // drawn at all, not even into the depth buffer.
    if (r->selfHideMode && viewNormal.z < 0) return;
    double light = Lighting(viewNormal);
    Rgb base = Scale(r->Pen(f.pen).colour, light);
    auto tex = f.texture ? r->textures.find(f.texture) : r->textures.end();
    // The texture axes run along the first edge and along the last edge, both from corner 0.
    Vec3 u = c[1] - c[0], v = c[f.corners - 1] - c[0];
    for (int t = 0; t + 2 < f.corners; ++t) {
        const Vec3 m0 = c[0], m1 = c[t + 1], m2 = c[t + 2];
        auto shade = [&](double w0, double w1, double w2) -> Rgb {
            if (tex == r->textures.end()) return base;
            const pictra::TextureDef& td = tex->second;
            Vec3 p = m0 * w0 + m1 * w1 + m2 * w2 - c[0];
            // With sizeU set, the texture repeats every sizeU model units along u: 5 units with
            // sizeU 2 gives 2.5. Otherwise the whole edge u maps to one texture width.
            double su = td.sizeU > 0 ? models::Dot(p, models::Unit(u)) / td.sizeU : models::Dot(p, u) / models::Dot(u, u);
            double sv = td.sizeV > 0 ? models::Dot(p, models::Unit(v)) / td.sizeV : models::Dot(p, v) / models::Dot(v, v);
            // Textured faces are lit less strongly than plain ones, so the texture colours are not
            // washed out.
            return Scale(Texel(td, su, sv), 0.55 + 0.45 * light);
        };
        // Each face is split into a fan of triangles from corner 0. With depthOnly set, only depth
        // is written, so the face still hides lines without being painted.
        raster.Triangle(s[0], s[t + 1], s[t + 2], shade, depthOnly);
    }
}

void DrawLine(pictra::Raster& raster, const Projection& proj, const pz_renderer_s* r, Vec3 a, Vec3 b, int pen,
              int depthTest, double tolerance)
{
    const pictra::PenDef& p = r->Pen(pen);
    raster.Line(proj.Screen(a), proj.Screen(b), p.colour, p.width * proj.factor, p.style == 1, depthTest, tolerance);
}

double ArrowPixels(const pz_renderer_s* r, int factor)
{
    // A negative arrowLength is a size in pixels taken as it is: -8 with factor 2 gives 16. A
    // positive one is a model length scaled by scaleX: 5 with scaleX 3 gives 15×factor.
    return (r->arrowLength < 0 ? -r->arrowLength : r->arrowLength * r->scaleX) * factor;
}

void DrawDimensionLine(pictra::Raster& raster, const Projection& proj, const pz_renderer_s* r,
                       const models::DimText& t, Vec3 origin)
{
    Vec3 a = origin + t.position - t.span * 0.5, b = origin + t.position + t.span * 0.5;
    const pictra::PenDef& pen = r->Pen(t.pen);
    int width = pen.width * proj.factor;
    ScreenPoint sa = proj.Screen(a), sb = proj.Screen(b);
    // Dimension lines and their arrows use depth test 0, so they show over faces.
    raster.Line(sa, sb, pen.colour, width, false, 0, 0);
    double dx = sb.x - sa.x, dy = sb.y - sa.y, len = std::sqrt(dx * dx + dy * dy);
    // Below one pixel the direction cannot be normalised reliably, so only the bare line is drawn.
    if (len < 1) return;
    dx /= len;
    dy /= len;
    // The arrow is capped at a third of the line, so the arrows at the two ends never overlap.
    double arrow = std::min(ArrowPixels(r, proj.factor), len / 3);
    for (int end = 0; end < 2; ++end) {
        ScreenPoint tip = end ? sb : sa;
        double dir = end ? -1 : 1;   // the arrow opens back along the line
        for (double side : {-0.35, 0.35}) {
            // Each wing starts at the tip, goes arrow pixels along the line and ±0.35×arrow across
            // it.
            ScreenPoint wing{tip.x + dir * arrow * dx - side * arrow * dy, tip.y + dir * arrow * dy + side * arrow * dx, tip.z};
            raster.Line(tip, wing, pen.colour, width, false, 0, 0);
        }
    }
}

// Texts go on top of the finished picture, in GDI fonts of the target size.
void DrawTexts(HDC dc, const Projection& proj, const pz_renderer_s* r)
{
    // This runs on the output-size memory DC after downsampling, so positions are divided by
    // factor. Values are printed as whole numbers, centred just above the dimension's midpoint.
    SetBkMode(dc, TRANSPARENT);
    for (const auto& entry : r->objects) {
        const pictra::Object& o = entry.second;
        for (const models::DimText& t : o.shapes.texts) {
            auto f = r->fonts.find(t.font);
            pictra::FontDef font = f != r->fonts.end() ? f->second : pictra::FontDef();
            ScreenPoint p = proj.Screen(o.origin + t.position);
            ScreenPoint a = proj.Screen(o.origin + t.position - t.span * 0.5);
            ScreenPoint b = proj.Screen(o.origin + t.position + t.span * 0.5);
            int escapement = 0;
            if (r->text3D) {
                // Escapement is in tenths of a degree, and y is negated because screen y grows
                // downwards. Folding the angle into ±900 keeps text from being upside down: 1700
                // becomes -100.
                double angle = std::atan2(-(b.y - a.y), b.x - a.x) * 1800.0 / models::kPi;
                if (angle > 900) angle -= 1800;
                if (angle < -900) angle += 1800;
                escapement = static_cast<int>(std::lround(angle));
            }
            pictra::GdiObject<HFONT> hfont(CreateFontA(font.height, 0, escapement, escapement, FW_NORMAL, FALSE, FALSE,
                                                       FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial"));
            pictra::Selection sel(dc, hfont.Get());
            SetTextColor(dc, RGB(font.colour.r, font.colour.g, font.colour.b));
            SetTextAlign(dc, TA_CENTER | TA_BOTTOM);
            char text[64];
            std::snprintf(text, sizeof text, "%.0f", t.value);
            TextOutA(dc, static_cast<int>(p.x / proj.factor), static_cast<int>(p.y / proj.factor) - 2, text,
                     static_cast<int>(std::strlen(text)));
        }
    }
}

double SceneDepth(const pz_renderer_s* r, const Projection& proj)
{
    // Gives the spread of view z over all face corners. It is 1.0 when there are no faces or when
    // all corners share one depth, so the line tolerance never becomes zero.
    double lo = 1e300, hi = -1e300;
    for (const auto& entry : r->objects)
        for (const models::Face& f : entry.second.shapes.faces)
            for (int k = 0; k < f.corners; ++k) {
                double z = proj.View(entry.second.origin + f.corner[k]).z;
                lo = std::min(lo, z);
                hi = std::max(hi, z);
            }
    return hi > lo ? hi - lo : 1.0;
}

void Render(const pz_renderer_s* r, int factor, pictra::Raster& raster)
{
    // All faces are drawn before any line, so that every line is depth-tested against the complete
    // buffer.
    Projection proj{r, factor, raster.Width(), raster.Height()};
    for (const auto& entry : r->objects) {
        const pictra::Object& o = entry.second;
        bool faces = (o.mode & PZ_OBJ_FACES) != 0;
        // Faces are drawn depth-only when the object does not ask for shaded faces, or when
        // picMode is 1. They still hide lines.
        for (const models::Face& f : o.shapes.faces) DrawFace(raster, proj, r, f, o.origin, !faces || r->picMode == 1);
    }
    // Edges sit on their faces: allow a small depth difference.
    const double tolerance = 2e-3 * SceneDepth(r, proj);
    // The mode is passed to Raster::Plot: 0 draws every line, 1 tints hidden pixels, and 2 drops
    // them.
    const int depthTest = r->hiddenLineMode;
    for (const auto& entry : r->objects) {
        const pictra::Object& o = entry.second;
        // Edges are skipped only when the object does not ask for them and picMode is 0.
        if (!(o.mode & PZ_OBJ_EDGES) && r->picMode == 0) continue;
        for (const models::Face& f : o.shapes.faces)
            for (int k = 0; k < f.corners; ++k)
                if (f.edgeVisible[k])
                    DrawLine(raster, proj, r, o.origin + f.corner[k], o.origin + f.corner[(k + 1) % f.corners],
                             f.edgePen[k], depthTest, tolerance);
        for (const models::Polyline& l : o.shapes.lines)
            for (size_t i = 1; i < l.points.size(); ++i)
                DrawLine(raster, proj, r, o.origin + l.points[i - 1], o.origin + l.points[i], l.pen, depthTest, tolerance);
        for (const models::Edge& e : models::SilhouetteEdges(o.shapes, r->toView))
            DrawLine(raster, proj, r, o.origin + e.a, o.origin + e.b, e.pen, depthTest, tolerance);
        for (const models::DimText& t : o.shapes.texts) DrawDimensionLine(raster, proj, r, t, o.origin);
    }
}

}  // namespace

extern "C" PZ_API int pz_draw_to_hdc(pzhandle r, HDC dc)
{
    if (!r || !dc) return -1;
    // Succeeds without drawing, so an empty picture is not treated as an error.
    if (r->width == 0 || r->height == 0) return 0;   // a renderer without a picture
    try {
        int factor = r->resolution;
        while (factor > 1 && static_cast<double>(r->width) * r->height * factor * factor > 16e6) --factor;
        pictra::Raster raster(r->width * factor, r->height * factor, r->background);
        Render(r, factor, raster);

        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = r->width;
        bi.bmiHeader.biHeight = -r->height;   // rows from the top
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 24;
        bi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        pictra::MemoryDc mem(dc);
        pictra::GdiObject<HBITMAP> bitmap(CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (!mem.Get() || !bitmap.Get() || !bits) return -1;
        // DIB rows are padded to a multiple of 4 bytes: width 101 gives 303 bytes, padded to 304.
        int stride = ((r->width * 3) + 3) & ~3;
        raster.Downsample(factor, static_cast<uint8_t*>(bits), stride);
        // GDI batches its calls, so pending GDI work is flushed before GDI draws into the DIB
        // section whose pixels were just written directly.
        GdiFlush();
        {
            // The selection is declared after mem and bitmap, so it is undone before they are
            // deleted when the scope ends.
            pictra::Selection sel(mem.Get(), bitmap.Get());
            Projection proj{r, factor, raster.Width(), raster.Height()};
            DrawTexts(mem.Get(), proj, r);
            if (!BitBlt(dc, 0, 0, r->width, r->height, mem.Get(), 0, 0, SRCCOPY)) return -1;
        }
        return 0;
    } catch (...) {
        return -1;
    }
}
