// Sculvo640: parametric product models (sv_ functions).
//
// A model is read from a model block (our text format, see platform/models/
// FORMAT.md), its parameters are set by name, it is recomputed with sv_update
// and turned into a geometry model (Formek640.h) with sv_create_pic.
#pragma once

#include <stdint.h>
#include "Formek640.h"

#ifdef SCULVO640_BUILDING
#define SV_API __declspec(dllexport)
#else
#define SV_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct sv_model_s* svmodel;   // opaque; NULL means failure

// Status codes of sv_read_streambuf.
enum {
    SV_STATUS_OK = 0,
    SV_STATUS_BAD_ARGUMENT = 1,
    SV_STATUS_SYNTAX = 2,       // the block is not a readable model
    SV_STATUS_NO_MEMORY = 3
};

// Material record, packed, 56 bytes. A material without texture data has a
// NULL texture pointer. Texture data are 24-bit RGB pixels row after row from
// the top, texture_bytes long, texture_width_px pixels per row.
#pragma pack(push, 1)
typedef struct sv_material {
    char name[24];               // 0
    uint8_t red, green, blue;    // 24
    float texture_size_u;        // 27: model units covered by the texture across
    float texture_size_v;        // 31: and down
    uint16_t texture_width_px;   // 35
    const void* texture;         // 37
    uint32_t texture_bytes;      // 45
    uint16_t texture_height_px;  // 49
    uint8_t reserved[5];         // 51
} sv_material;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(sv_material) == 56, "material record is at most 56 bytes");
#endif

// flags must be 0. status (may be NULL) receives an SV_STATUS_ code.
SV_API svmodel sv_read_streambuf(int flags, const void* block, uint32_t length, int16_t* status);
// 0 when set; 1 when the name is empty or unknown (ignored); -1 for no model.
// The value is kept as given; later calls win.
SV_API int sv_set_param_valuesz(svmodel model, const char* name, const char* value);
// Recomputes every dimension from the parameters; 0, or -1 for no model.
SV_API int sv_update(svmodel model);
// 1 puts dimension lines and texts into the picture.
SV_API int sv_set_dimtext_mode(svmodel model, int16_t mode);
SV_API int sv_material_count(svmodel model);
// 0 and the record filled; -1 for no model or an index out of range.
SV_API int sv_material_at(svmodel model, int index, sv_material* material);
// The direction from which the model is best seen (unit length).
SV_API int sv_get_default_viewpoint(svmodel model, fk_vector* direction);
// Replaces the geometry model's items with the model's picture; the number of
// items, or -1.
SV_API int sv_create_pic(svmodel model, fk_model* picture);
SV_API void sv_release(svmodel model);

#ifdef __cplusplus
}
#endif
