// Scan conversion with a depth buffer.
#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pictra {

// Depth starts at minus infinity, so the first finite z at a pixel always wins. Larger z is nearer
// the eye.
Raster::Raster(int width, int height, Rgb background)
    : width_(width), height_(height),
      colour_(static_cast<size_t>(width) * height, background),
      depth_(static_cast<size_t>(width) * height, -std::numeric_limits<float>::infinity())
{
}

void Raster::Triangle(const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c,
                      const std::function<Rgb(double, double, double)>& shade, bool depthOnly)
{
    // This is twice the signed area. Dividing the weights by it makes them positive inside the
    // triangle for either winding.
    double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!std::isfinite(area) || std::fabs(area) < 1e-12) return;   // degenerate, or far beyond any picture
    // Only the triangle's bounding box, clamped to the raster, is scanned.
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y) {
        // Pixels are sampled at their centres.
        double py = y + 0.5;
        for (int x = x0; x <= x1; ++x) {
            double px = x + 0.5;
            double w0 = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
            double w1 = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
            double w2 = 1.0 - w0 - w1;
            // The small negative tolerance lets pixels exactly on an edge shared by two triangles
            // be filled, so no cracks open between them.
            if (w0 < -1e-9 || w1 < -1e-9 || w2 < -1e-9) continue;
            double z = w0 * a.z + w1 * b.z + w2 * c.z;
            size_t i = static_cast<size_t>(y) * width_ + x;
            // The new z must be strictly nearer, so at equal depth the triangle drawn first keeps
            // the pixel.
            if (z <= depth_[i]) continue;
            depth_[i] = static_cast<float>(z);
            if (!depthOnly) colour_[i] = shade(w0, w1, w2);
        }
    }
}

void Raster::Plot(int x, int y, double z, Rgb colour, int depthTest, double tolerance)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    size_t i = static_cast<size_t>(y) * width_ + x;
    // Lines never write depth. A pixel counts as hidden only if it lies behind the stored depth by
    // more than tolerance.
    bool hidden = depthTest != 0 && z + tolerance < depth_[i];
    if (hidden && depthTest == 2) return;
    if (hidden) {
        // A light tint of the line over what hides it.
        Rgb& under = colour_[i];
        colour = Rgb{static_cast<uint8_t>((under.r * 3 + colour.r) / 4), static_cast<uint8_t>((under.g * 3 + colour.g) / 4),
                     static_cast<uint8_t>((under.b * 3 + colour.b) / 4)};
    }
    colour_[i] = colour;
}

// Cuts the line to the rectangle (Liang-Barsky); false when nothing is left.
static bool Clip(ScreenPoint& a, ScreenPoint& b, double x0, double y0, double x1, double y1)
{
    // In the Liang-Barsky tests, p is the direction against each boundary and q is the distance
    // inside it. A zero p means the line runs parallel to that side, and it is rejected only if it
    // lies outside.
    double t0 = 0, t1 = 1, dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {a.x - x0, x1 - a.x, a.y - y0, y1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    ScreenPoint s = a;
    // z is interpolated with the same parameters, so the depth stays correct after clipping.
    a = ScreenPoint{s.x + dx * t0, s.y + dy * t0, s.z + (b.z - s.z) * t0};
    b = ScreenPoint{s.x + dx * t1, s.y + dy * t1, s.z + (b.z - s.z) * t1};
    return true;
}

void Raster::Line(const ScreenPoint& from, const ScreenPoint& to, Rgb colour, int thickness, bool dashed,
                  int depthTest, double tolerance)
{
    ScreenPoint a = from, b = to;
    if (!std::isfinite(a.x + a.y + a.z + b.x + b.y + b.z)) return;
    double fullLength = std::hypot(b.x - a.x, b.y - a.y);
    // The clip rectangle is widened by the thickness, so the brush of a point just outside still
    // reaches the picture edge. Huge coordinates are also cut down before stepping.
    if (!Clip(a, b, -thickness, -thickness, width_ + thickness, height_ + thickness)) return;
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::sqrt(dx * dx + dy * dy);
    // Two samples per pixel of length leave no gaps between plotted points.
    int steps = std::max(1, static_cast<int>(std::ceil(len * 2)));
    // Distance from the unclipped start, so the dash pattern does not move when the line is
    // clipped.
    double dashOffset = fullLength > 0 ? std::hypot(a.x - from.x, a.y - from.y) : 0;   // dashes stay in place
    int half = thickness / 2;
    double dash = 6.0 * thickness;
    for (int s = 0; s <= steps; ++s) {
        double t = static_cast<double>(s) / steps;
        // Dashes are on for dash pixels and off for dash pixels: thickness 2 gives 12 on and 12
        // off.
        if (dashed && std::fmod(dashOffset + t * len, 2 * dash) > dash) continue;
        double x = a.x + dx * t, y = a.y + dy * t, z = a.z + (b.z - a.z) * t;
        int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
        // A square brush of thickness×thickness pixels. Thickness 3 gives offsets from -1 to 1,
        // and thickness 0 plots nothing.
        for (int oy = -half; oy < thickness - half; ++oy)
            for (int ox = -half; ox < thickness - half; ++ox) Plot(cx + ox, cy + oy, z, colour, depthTest, tolerance);
    }
}

void Raster::Downsample(int factor, uint8_t* bgr, int stride) const
{
    // Each output pixel is the plain average of a factor×factor block, truncated to an integer. It
    // is written in blue, green, red order, as the 24-bit DIB stores it.
    int w = width_ / factor, h = height_ / factor;
    int n = factor * factor;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = bgr + static_cast<size_t>(y) * stride;
        for (int x = 0; x < w; ++x) {
            int r = 0, g = 0, b = 0;
            for (int sy = 0; sy < factor; ++sy)
                for (int sx = 0; sx < factor; ++sx) {
                    const Rgb& c = colour_[static_cast<size_t>(y * factor + sy) * width_ + x * factor + sx];
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            row[x * 3 + 0] = static_cast<uint8_t>(b / n);
            row[x * 3 + 1] = static_cast<uint8_t>(g / n);
            row[x * 3 + 2] = static_cast<uint8_t>(r / n);
        }
    }
}

}  // namespace pictra
