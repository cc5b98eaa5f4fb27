// Exported pz_ functions (placeholder until the renderer lands).
#include "Pictra640.h"

extern "C" {
// Returns no renderer here, and every int function in this block ignores its arguments and returns
// -1. pz_release does nothing. A caller therefore never gets a handle that the other calls would
// accept, and the drawing code elsewhere cannot be reached through these entry points.
PZ_API pzhandle pz_create_without_wnd(void*, int, int, int) { return nullptr; }
PZ_API void pz_release(pzhandle) {}
PZ_API int pz_create_texture(pzhandle, int, const void*, uint32_t, uint16_t, double, double) { return -1; }
PZ_API int pz_create_pen(pzhandle, int, int, int, int, int, int) { return -1; }
PZ_API int pz_create_font(pzhandle, int, int, int, int, int) { return -1; }
PZ_API int pz_calcresolution_set(pzhandle, int) { return -1; }
PZ_API int pz_hiddenlinemode_set(pzhandle, int) { return -1; }
PZ_API int pz_selfhidelinemode_set(pzhandle, int) { return -1; }
PZ_API int pz_set_text3Dmode(pzhandle, int) { return -1; }
PZ_API int pz_picmode_set(pzhandle, int) { return -1; }
PZ_API int pz_limits_set(pzhandle, double, double, double, double) { return -1; }
PZ_API int pz_set_dimline_arrow_length(pzhandle, double) { return -1; }
PZ_API int pz_facepicbkg_set(pzhandle, int16_t, int16_t, int16_t) { return -1; }
PZ_API int pz_obj_add(pzhandle, int, const fk_vector*, int, const void*, const fk_model*, int16_t) { return -1; }
PZ_API int pz_vpoint_set(pzhandle, double, double, double) { return -1; }
PZ_API int pz_regen(pzhandle) { return -1; }
PZ_API int pz_zoom_all(pzhandle) { return -1; }
PZ_API int pz_zoom_minus(pzhandle, double) { return -1; }
PZ_API int pz_viewinfo_get(pzhandle, double*) { return -1; }
PZ_API int pz_viewinfo_set(pzhandle, const double*) { return -1; }
PZ_API int pz_draw_to_hdc(pzhandle, HDC) { return -1; }
}
