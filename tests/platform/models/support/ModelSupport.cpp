/*
 * Helpers the model tests share: loading example model text, setting parameters from a
 * "name=value;" string, finding the bounds of point items, and rendering a model into an RGB
 * image. RenderPreview sets up a renderer with the model's textures, pens, view and picture, then
 * DrawToImage draws into a GDI memory bitmap and copies it out as top-down RGB rows. SavePicture,
 * CountPixels, CountOtherPixels and InkBounds then work on that image.
 */
#include "ModelSupport.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace modeltest {

std::string ExampleText(const std::string& name)
{
    // A missing file yields an empty string, which the reader then refuses like the Empty case.
    std::ifstream in(std::string(KERLO_MODEL_EXAMPLES) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Parametric::Set(const std::string& params)
{
    std::stringstream s(params);
    std::string entry;
    // An entry without '=' passes an empty value, which reads as 0; sv_update runs once after all
    // entries, so the model recomputes a single time.
    while (std::getline(s, entry, ';')) {
        size_t eq = entry.find('=');
        std::string name = entry.substr(0, eq), value = eq == std::string::npos ? "" : entry.substr(eq + 1);
        sv_set_param_valuesz(h, name.c_str(), value.c_str());
    }
    sv_update(h);
}

Box3 PointBounds(const fk_model& m)
{
    Box3 b;
    for (int i = 0; i < m.count; ++i) {
        int c = m.items[i].code;
        bool point = (c >= FK_POLY_FIRST && c <= FK_POLY_LAST) || c == FK_CIRCLE || c == FK_ELLIPSE ||
                     (c >= FK_FACE_FIRST && c <= FK_FACE_LAST3);
        // Items without a point are skipped; with none at all, Box3's starting values come back
        // unchanged.
        if (!point) continue;
        const double v[3] = {m.items[i].x, m.items[i].y, m.items[i].z};
        for (int a = 0; a < 3; ++a) {
            b.lo[a] = std::min(b.lo[a], v[a]);
            b.hi[a] = std::max(b.hi[a], v[a]);
        }
    }
    return b;
}

bool DrawToImage(pzhandle renderer, int width, int height, uidriver::Image* image)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = width;
    // A negative height makes a top-down DIB, so row 0 is the top row, as in the image.
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bmp);
    int rc = pz_draw_to_hdc(renderer, dc);
    GdiFlush();
    image->width = width;
    image->height = height;
    image->rgb.resize(static_cast<size_t>(width) * height * 3);
    // DIB rows are padded to a multiple of four bytes; e.g. width 5 gives 15 bytes, rounded up to
    // 16.
    int stride = ((width * 3) + 3) & ~3;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = static_cast<const uint8_t*>(bits) + y * stride + x * 3;
            uint8_t* q = &image->rgb[(static_cast<size_t>(y) * width + x) * 3];
            // The DIB stores pixels as B, G, R; they are swapped here into R, G, B.
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
        }
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    // The image is filled even when drawing failed; only the return value reports it.
    return rc == 0;
}

bool RenderPreview(svmodel model, int width, int height, int type, double scale, uidriver::Image* image,
                   int* viewResult)
{
    if (type == 3) sv_set_dimtext_mode(model, 1);
    Renderer r(width, height);
    if (!r.h) return false;
    for (int i = 0, n = sv_material_count(model); i < n; ++i) {
        sv_material mat;
        // Material i is registered as texture i + 1, and only materials with pixels get one.
        if (sv_material_at(model, i, &mat) == 0 && mat.texture)
            pz_create_texture(r.h, i + 1, mat.texture, mat.texture_bytes, mat.texture_width_px, mat.texture_size_u,
                              mat.texture_size_v);
    }
    const Rgb bg = type == 1 ? Rgb{50, 180, 230} : Rgb{255, 255, 255};
    pz_create_pen(r.h, 1, 0, -1, 0, 128, 0);
    pz_create_pen(r.h, 2, 0, -1, 255, 0, 255);
    pz_create_pen(r.h, 1001, 0, -1, 255, 0, 255);
    pz_create_font(r.h, 1001, -16, 255, 0, 255);
    pz_calcresolution_set(r.h, 1);
    pz_hiddenlinemode_set(r.h, 2);
    pz_selfhidelinemode_set(r.h, 0);
    pz_set_text3Dmode(r.h, 1);
    pz_limits_set(r.h, -50, -50, 50, 50);
    pz_set_dimline_arrow_length(r.h, -10.0);
    pz_facepicbkg_set(r.h, static_cast<int16_t>(bg.r), static_cast<int16_t>(bg.g), static_cast<int16_t>(bg.b));
    pz_picmode_set(r.h, type == 1 ? 1 : 0);
    // Recomputing after the mode switch makes type 3 pictures include their dimensions.
    sv_update(model);
    Model picture;
    if (sv_create_pic(model, &picture.m) < 0) return false;
    fk_vector origin{0, 0, 0};
    if (pz_obj_add(r.h, 1, &origin, 0, nullptr, &picture.m, 65) != 0) return false;
    fk_vector dir;
    sv_get_default_viewpoint(model, &dir);
    fk_vector_set_len(&dir, 1.0);
    pz_vpoint_set(r.h, dir.x, dir.y, dir.z);
    pz_regen(r.h);
    pz_zoom_all(r.h);
    if (type == 3) pz_zoom_minus(r.h, 0.8);
    double info[PZ_VIEW_COUNT] = {};
    pz_viewinfo_get(r.h, info);
    if (type == 3) {
        info[2] *= 0.9;
        info[3] = 0.9 * info[2];
    }
    // A positive scale shrinks or grows the fitted view; zero or negative leaves it as fitted.
    if (scale > 0) {
        info[2] *= scale;
        info[3] *= scale;
    }
    int rc = pz_viewinfo_set(r.h, info);
    if (viewResult) *viewResult = rc;
    // With a zero size nothing is drawn; only whether the view was accepted is returned.
    if (width == 0 || height == 0) return rc == 0;
    return DrawToImage(r.h, width, height, image);
}

int DefaultEye(svmodel model, fk_eyeinfo* eye)
{
    fk_vector dir, look, up;
    sv_get_default_viewpoint(model, &dir);
    // The eye looks against the viewpoint direction, from the viewpoint toward the model.
    fk_vector_negacopy(&look, &dir);
    fk_vector_default_normal(&look, &up);
    return fk_eyeinfo_init(eye, &look, &up);
}

std::string SavePicture(const std::string& name, const uidriver::Image& image)
{
    std::string folder = KERLO_MODEL_PICTURES;
    // Create the folder chain (paths here are absolute Unix-style paths that Wine maps).
    for (size_t i = 1; i <= folder.size(); ++i)
        if (i == folder.size() || folder[i] == '/') CreateDirectoryA(folder.substr(0, i).c_str(), nullptr);
    std::string path = folder + "/" + name + ".png";
    uidriver::WritePng(path, image);
    return path;
}

static int Diff(const uint8_t* p, Rgb c)
{
    // The largest single-channel difference, so a tolerance bounds every channel at once.
    return std::max({std::abs(p[0] - c.r), std::abs(p[1] - c.g), std::abs(p[2] - c.b)});
}

int CountPixels(const uidriver::Image& image, Rgb colour, int tolerance)
{
    int n = 0;
    for (size_t i = 0; i + 2 < image.rgb.size(); i += 3)
        if (Diff(&image.rgb[i], colour) <= tolerance) ++n;
    return n;
}

int CountOtherPixels(const uidriver::Image& image, Rgb colour, int tolerance)
{
    // Pixels that differ from the colour by more than the tolerance.
    return image.width * image.height - CountPixels(image, colour, tolerance);
}

bool InkBounds(const uidriver::Image& image, Rgb background, int box[4])
{
    // The box is x0, y0, x1, y1, inclusive, over pixels that differ from the background in any
    // channel; an all-background image leaves x1 at -1 and returns false.
    box[0] = box[1] = 1 << 30;
    box[2] = box[3] = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (Diff(&image.rgb[(static_cast<size_t>(y) * image.width + x) * 3], background) > 0) {
                box[0] = std::min(box[0], x);
                box[1] = std::min(box[1], y);
                box[2] = std::max(box[2], x);
                box[3] = std::max(box[3], y);
            }
    return box[2] >= 0;
}

}  // namespace modeltest
