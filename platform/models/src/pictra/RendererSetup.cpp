// Creating a renderer and defining its pens, fonts, textures, modes and objects.
#include <algorithm>
#include <new>
#include "Renderer.h"

namespace pictra {

// Any number outside 0..9 falls back to entry 0, so -1 or 42 get the same grey as pen 0; style and
// width keep the PenDef defaults of solid and 1 pixel.
PenDef DefaultPen(int number)
{
    static const Rgb palette[10] = {{128, 128, 128}, {255, 0, 0},   {230, 200, 0}, {0, 160, 0},
                                    {0, 170, 200},   {0, 0, 255},   {255, 0, 255}, {0, 0, 0},
                                    {128, 128, 128}, {192, 192, 192}};
    PenDef pen;
    pen.colour = (number >= 0 && number < 10) ? palette[number] : palette[0];
    return pen;
}

}  // namespace pictra

// A defined pen is returned from the map; otherwise the default comes from a function-local static
// table, so the returned reference stays valid after the call, which a temporary from DefaultPen
// would not.
const pictra::PenDef& pz_renderer_s::Pen(int number) const
{
    auto it = pens.find(number);
    if (it != pens.end()) return it->second;
    struct Palette {
        pictra::PenDef pens[10];
        Palette() { for (int i = 0; i < 10; ++i) pens[i] = pictra::DefaultPen(i); }
    };
    // Built once, on the first lookup of an undefined pen; C++11 makes this initialisation
    // thread-safe.
    static const Palette palette;
    return palette.pens[(number >= 0 && number < 10) ? number : 0];
}

namespace {
// Clamps to 0..255, so 300 becomes 255 and -5 becomes 0.
uint8_t Clamp255(int v) { return static_cast<uint8_t>(std::max(0, std::min(255, v))); }
pictra::Rgb Colour(int r, int g, int b) { return pictra::Rgb{Clamp255(r), Clamp255(g), Clamp255(b)}; }
}  // namespace

extern "C" {

PZ_API pzhandle pz_create_without_wnd(void* reserved_window, int reserved_flags, int width, int height)
{
    // Sizes from 0 to 8192 are accepted, so a zero-sized renderer is allowed; the reserved window
    // and flags are ignored.
    if (width < 0 || height < 0 || width > 8192 || height > 8192) return nullptr;
    pzhandle r = new (std::nothrow) pz_renderer_s;
    if (!r) return nullptr;
    r->width = width;
    r->height = height;
    return r;
}

PZ_API void pz_release(pzhandle renderer)
{
    // Deleting a null handle does nothing.
    delete renderer;
}

PZ_API int pz_create_texture(pzhandle r, int number, const void* data, uint32_t bytes, uint16_t width_px,
                             double size_u, double size_v)
{
    // The data must be a whole, nonzero number of rows of 3 bytes per pixel: with width 4 a row is
    // 12 bytes, so 48 bytes give height 4 and 50 bytes are rejected.
    if (!r || !data || width_px == 0 || bytes < 3u * width_px || bytes % (3u * width_px) != 0) return -1;
    // Copying the pixels or inserting into the map may throw; the catch turns that into -1 so no
    // exception crosses the C interface.
    try {
        pictra::TextureDef t;
        t.width = width_px;
        t.height = static_cast<int>(bytes / (3u * width_px));
        const uint8_t* p = static_cast<const uint8_t*>(data);
        t.rgb.assign(p, p + bytes);
        // A size that is zero, negative or NaN becomes 0, which TextureDef treats as stretched
        // over the face.
        t.sizeU = size_u > 0 ? size_u : 0;
        t.sizeV = size_v > 0 ? size_v : 0;
        // Defining a number again replaces the earlier texture.
        r->textures[number] = std::move(t);
        return 0;
    } catch (...) {
        return -1;
    }
}

PZ_API int pz_create_pen(pzhandle r, int number, int style, int width, int red, int green, int blue)
{
    if (!r) return -1;
    pictra::PenDef pen;
    pen.style = style == 1 ? 1 : 0;
    // Width is kept within 1..16: 0 or -3 give 1 and 40 gives 16.
    pen.width = width <= 0 ? 1 : std::min(width, 16);
    pen.colour = Colour(red, green, blue);
    r->pens[number] = pen;
    return 0;
}

PZ_API int pz_create_font(pzhandle r, int number, int height, int red, int green, int blue)
{
    // Only zero is rejected; the sign is kept and the size is clamped to ±200, so -500 becomes
    // -200.
    if (!r || height == 0) return -1;
    pictra::FontDef font;
    font.height = std::max(-200, std::min(height, 200));
    font.colour = Colour(red, green, blue);
    r->fonts[number] = font;
    return 0;
}

PZ_API int pz_calcresolution_set(pzhandle r, int resolution)
{
    if (!r) return -1;
    r->resolution = std::max(1, std::min(resolution, 4));
    return 0;
}

PZ_API int pz_hiddenlinemode_set(pzhandle r, int mode)
{
    // Unlike the resolution, a mode out of range is rejected and the stored mode is left
    // unchanged.
    if (!r || mode < 0 || mode > 2) return -1;
    r->hiddenLineMode = mode;
    return 0;
}

PZ_API int pz_selfhidelinemode_set(pzhandle r, int mode)
{
    if (!r) return -1;
    r->selfHideMode = mode != 0;
    return 0;
}

PZ_API int pz_set_text3Dmode(pzhandle r, int mode)
{
    if (!r) return -1;
    r->text3D = mode != 0;
    return 0;
}

PZ_API int pz_picmode_set(pzhandle r, int mode)
{
    if (!r || mode < 0 || mode > 1) return -1;
    r->picMode = mode;
    return 0;
}

PZ_API int pz_limits_set(pzhandle r, double xmin, double ymin, double xmax, double ymax)
{
    // Written as !(max > min) so that NaN bounds, for which every comparison is false, are
    // rejected as well.
    if (!r || !(xmax > xmin) || !(ymax > ymin)) return -1;
    r->limits[0] = xmin;
    r->limits[1] = ymin;
    r->limits[2] = xmax;
    r->limits[3] = ymax;
    return 0;
}

PZ_API int pz_set_dimline_arrow_length(pzhandle r, double length)
{
    if (!r) return -1;
    r->arrowLength = length;
    return 0;
}

PZ_API int pz_facepicbkg_set(pzhandle r, int16_t red, int16_t green, int16_t blue)
{
    if (!r) return -1;
    // The int16 channels go through the same clamp, so -1 becomes 0.
    r->background = Colour(red, green, blue);
    return 0;
}

PZ_API int pz_obj_add(pzhandle r, int number, const fk_vector* origin, int flags, const void* reserved,
                      const fk_model* model, int16_t mode)
{
    // A null items pointer is allowed only with a count of zero.
    if (!r || !model || model->count < 0 || (model->count > 0 && !model->items)) return -1;
    try {
        pictra::Object o;
        if (origin) o.origin = models::V(origin->x, origin->y, origin->z);
        o.mode = mode;
        // Decode may throw. The object is stored only after decoding succeeds, so a failed add
        // leaves any earlier object with this number in place.
        o.shapes = models::Decode(model->items, model->count);
        r->objects[number] = std::move(o);
        return 0;
    } catch (...) {
        return -1;
    }
}

}  // extern "C"
