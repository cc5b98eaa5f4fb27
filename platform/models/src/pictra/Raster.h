// A software picture with a depth buffer: filled triangles and thick lines.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>
#include "Renderer.h"

namespace pictra {

// A point on the picture: x, y in (supersampled) pixels, z the depth (larger = nearer).
struct ScreenPoint {
    double x, y, z;
};

class Raster {
public:
    Raster(int width, int height, Rgb background);
    int Width() const { return width_; }
    int Height() const { return height_; }

    // shade(w0, w1, w2) gives the colour from the barycentric weights; with
    // depthOnly the colour is left alone.
    void Triangle(const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c,
                  const std::function<Rgb(double, double, double)>& shade, bool depthOnly);
    // Depth test: 0 none, 1 hidden parts drawn in a light tint, 2 hidden parts left out.
    void Line(const ScreenPoint& a, const ScreenPoint& b, Rgb colour, int thickness, bool dashed,
              int depthTest, double depthTolerance);
    // Averages blocks of factor x factor pixels into 24-bit rows from the top (BGR).
    void Downsample(int factor, uint8_t* bgr, int stride) const;

private:
    void Plot(int x, int y, double z, Rgb colour, int depthTest, double tolerance);
    int width_, height_;
    std::vector<Rgb> colour_;
    std::vector<float> depth_;
};

}  // namespace pictra
