// Pictra640: draws geometry models (Formek640.h) into device contexts.
//
// A renderer holds objects (copies of geometry models), pens, fonts, textures
// and a view: a viewing direction and the view information below. Drawing
// paints the whole picture: background, shaded faces, edges, dimension texts.
#pragma once

#include <stdint.h>
#include <windows.h>
#include "Formek640.h"

#ifdef PICTRA640_BUILDING
#define PZ_API __declspec(dllexport)
#else
#define PZ_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct pz_renderer_s* pzhandle;   // opaque; NULL means failure

// View information, ten doubles.
enum {
    PZ_VIEW_CENTER_X = 0,   // picture centre in viewing coordinates (model units)
    PZ_VIEW_CENTER_Y = 1,
    PZ_VIEW_SCALE_X = 2,    // pixels per model unit across
    PZ_VIEW_SCALE_Y = 3,    // and down
    PZ_VIEW_DIR_X = 4,      // direction the eye looks in (read only)
    PZ_VIEW_DIR_Y = 5,
    PZ_VIEW_DIR_Z = 6,
    PZ_VIEW_WIDTH = 7,      // picture size in pixels (read only)
    PZ_VIEW_HEIGHT = 8,
    PZ_VIEW_RESERVED = 9,
    PZ_VIEW_COUNT = 10
};

// Object modes of pz_obj_add (bit set).
enum { PZ_OBJ_FACES = 1, PZ_OBJ_EDGES = 64 };

// reserved_window and reserved_flags must be 0/NULL. A size of 0 by 0 makes a
// renderer that computes views but draws nothing.
PZ_API pzhandle pz_create_without_wnd(void* reserved_window, int reserved_flags, int width, int height);
PZ_API void pz_release(pzhandle renderer);

// Texture data as in sv_material: 24-bit RGB rows from the top.
PZ_API int pz_create_texture(pzhandle renderer, int number, const void* data, uint32_t bytes,
                             uint16_t width_px, double size_u, double size_v);
// style 0 solid, 1 dashed; width in pixels, -1 the default of one pixel.
PZ_API int pz_create_pen(pzhandle renderer, int number, int style, int width, int red, int green, int blue);
// height as for CreateFont: negative = character height in pixels.
PZ_API int pz_create_font(pzhandle renderer, int number, int height, int red, int green, int blue);

// Supersampling factor 1 to 4 (other values are clamped).
PZ_API int pz_calcresolution_set(pzhandle renderer, int resolution);
// 0 every edge drawn, 1 hidden edges drawn light, 2 hidden edges removed.
PZ_API int pz_hiddenlinemode_set(pzhandle renderer, int mode);
// 1 leaves out faces that turn away from the eye.
PZ_API int pz_selfhidelinemode_set(pzhandle renderer, int mode);
// 1 dimension texts lie in the model's plane, 0 they face the eye.
PZ_API int pz_set_text3Dmode(pzhandle renderer, int mode);
// 0 shaded faces with edges, 1 edges only.
PZ_API int pz_picmode_set(pzhandle renderer, int mode);
// The view window (viewing coordinates) shown while there are no objects.
PZ_API int pz_limits_set(pzhandle renderer, double xmin, double ymin, double xmax, double ymax);
// Negative: pixels; positive: model units.
PZ_API int pz_set_dimline_arrow_length(pzhandle renderer, double length);
PZ_API int pz_facepicbkg_set(pzhandle renderer, int16_t red, int16_t green, int16_t blue);

// Adds (a copy of) the model, placed at origin, under the number (an object
// of the same number is replaced). flags must be 0 and reserved NULL.
PZ_API int pz_obj_add(pzhandle renderer, int number, const fk_vector* origin, int flags,
                      const void* reserved, const fk_model* model, int16_t mode);
// The direction from which the objects are seen, e.g. (0, 0, 1) from above.
PZ_API int pz_vpoint_set(pzhandle renderer, double x, double y, double z);
PZ_API int pz_regen(pzhandle renderer);
// Centres the objects and chooses the scale that fits them into the picture.
PZ_API int pz_zoom_all(pzhandle renderer);
// Makes the picture smaller by the factor (0 < factor).
PZ_API int pz_zoom_minus(pzhandle renderer, double factor);
PZ_API int pz_viewinfo_get(pzhandle renderer, double info[PZ_VIEW_COUNT]);
// Applies the centre and scales; -1 when a scale is not positive.
PZ_API int pz_viewinfo_set(pzhandle renderer, const double info[PZ_VIEW_COUNT]);
PZ_API int pz_draw_to_hdc(pzhandle renderer, HDC dc);

#ifdef __cplusplus
}
#endif
