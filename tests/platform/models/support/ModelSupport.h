// Helpers of the model library tests: example model texts, RAII owners of
// models and renderers, and the preview sequence the plug-in runs.
#pragma once

#include <string>
#include <vector>
#include "Formek640.h"
#include "Pictra640.h"
#include "Sculvo640.h"
#include "uiscreenshot.h"

namespace modeltest {

// Text of platform/models/examples/<name>; empty when missing.
std::string ExampleText(const std::string& name);

struct Model {
    fk_model m{};
    Model() { fk_model_init(&m); }
    ~Model() { fk_model_release(&m); }
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    void Add(int code, int pen, double x, double y, double z) { fk_model_add(&m, code, pen, x, y, z); }
    const fk_model_item& operator[](int i) const { return m.items[i]; }
};

struct Parametric {
    int16_t status = -1;   // before h: h's initialiser writes it
    svmodel h = nullptr;
    explicit Parametric(const std::string& text)
        : h(sv_read_streambuf(0, text.data(), static_cast<uint32_t>(text.size()), &status)) {}
    ~Parametric() { sv_release(h); }
    Parametric(const Parametric&) = delete;
    Parametric& operator=(const Parametric&) = delete;
    // "L=1200;W=900;" entries in order, then sv_update.
    void Set(const std::string& params);
};

struct Renderer {
    pzhandle h;
    Renderer(int w, int h_) : h(pz_create_without_wnd(nullptr, 0, w, h_)) {}
    ~Renderer() { pz_release(h); }
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
};

struct Box3 {
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    double Size(int axis) const { return hi[axis] - lo[axis]; }
};

// Bounds of every point item (polylines, faces, circle and ellipse centres).
Box3 PointBounds(const fk_model& m);

// The preview sequence of the product dialogs: renderer set-up as the plug-in
// does it, picture of the model, object 1, view from the model's default
// viewpoint, zoom all, view scale, drawn into a bitmap of width x height.
// type 1: blue background and picture mode 1; 3: dimension texts.
bool RenderPreview(svmodel model, int width, int height, int type, double scale, uidriver::Image* image,
                   int* viewResult = nullptr);

// The eye of a plan of visible edges: looking from the model's default
// viewpoint towards it, up along the default normal; fk_eyeinfo_init's result.
int DefaultEye(svmodel model, fk_eyeinfo* eye);

// Draws into a DIB of the renderer's size and reads the pixels back.
bool DrawToImage(pzhandle renderer, int width, int height, uidriver::Image* image);

// Saves under the build folder's pictures/models; returns the path written.
std::string SavePicture(const std::string& name, const uidriver::Image& image);

struct Rgb { int r, g, b; };
int CountPixels(const uidriver::Image& image, Rgb colour, int tolerance = 0);
// Pixels that differ from the colour by more than the tolerance.
int CountOtherPixels(const uidriver::Image& image, Rgb colour, int tolerance = 0);
// Bounding box (x0, y0, x1, y1) of the pixels that are not the background; false when none.
bool InkBounds(const uidriver::Image& image, Rgb background, int box[4]);

}  // namespace modeltest
