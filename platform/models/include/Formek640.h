// Formek640: geometry models (fk_ functions and types).
//
// A geometry model is a flat array of 28-byte items. The same bytes go to the
// block builder and to the host product, so the item layout is fixed and packed.
// Item codes written by the libraries (other codes are carried along untouched):
//   1001 first point of a polyline, 1002 inner point, 1003 last point
//   1011 ellipse centre, 1012 unit normal, 1013 major axis vector,
//   1014 start angle (x), end angle (y), radius ratio (z)
//   1021 circle centre, 1022 normal, 1023 radius (x)
//   2001 first face corner, 2002 further corner of a face; a 3-corner face
//        ends with 2003 (so its third item is never 2002)
//   2010 surface marker: faces after it take texture x (0 = none)
//   3001 dimension text position, 3002 text direction, 3003 value (x) and
//        font number (y)
// A face edge starting at a corner whose pen is 99 is invisible.
// Transformations are 4x4 matrices, sixteen doubles row after row, applied to
// column vectors (p' = M * p, translation in the fourth column).
#pragma once

#include <stdint.h>

#ifdef FORMEK640_BUILDING
#define FK_API __declspec(dllexport)
#else
#define FK_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum {
    FK_POLY_FIRST = 1001, FK_POLY_NEXT = 1002, FK_POLY_LAST = 1003,
    FK_ELLIPSE = 1011, FK_ELLIPSE_NORMAL = 1012, FK_ELLIPSE_AXIS = 1013, FK_ELLIPSE_ANGLES = 1014,
    FK_CIRCLE = 1021, FK_CIRCLE_NORMAL = 1022, FK_CIRCLE_RADIUS = 1023,
    FK_FACE_FIRST = 2001, FK_FACE_NEXT = 2002, FK_FACE_LAST3 = 2003,
    FK_SURFACE = 2010,
    FK_DIMTEXT = 3001, FK_DIMTEXT_DIR = 3002, FK_DIMTEXT_VALUE = 3003,
    FK_PEN_INVISIBLE = 99
};

#pragma pack(push, 1)
typedef struct fk_model_item {
    int16_t code;
    int16_t pen;
    double x, y, z;
} fk_model_item;
#pragma pack(pop)

// Owned by its caller: zero it, fk_model_init before use, fk_model_release after.
typedef struct fk_model {
    fk_model_item* items;
    int32_t count;
    int32_t capacity;
} fk_model;

typedef struct fk_vector {
    double x, y, z;
} fk_vector;

// Eye record: looking direction, screen "up" and the transformation from model
// coordinates into viewing coordinates (x right, y up, z toward the eye).
typedef struct fk_eyeinfo {
    fk_vector direction;
    fk_vector up;
    double to_view[16];
} fk_eyeinfo;

#ifdef __cplusplus
static_assert(sizeof(fk_model_item) == 28, "fk_model_item crosses module boundaries");
static_assert(sizeof(fk_model) == 16, "fk_model is embedded by callers");
static_assert(sizeof(fk_eyeinfo) == 176, "eye record size is fixed");
#endif

// Warning boxes: the library never shows any; the mode is kept for callers.
FK_API int fk_warningmode_set(int mode);

FK_API int fk_model_init(fk_model* model);
FK_API int fk_model_release(fk_model* model);
// Appends one item; 0, or -1 when memory runs out.
FK_API int fk_model_add(fk_model* model, int code, int pen, double x, double y, double z);

// Mode is a bit set of what to copy: 1 polylines, 2 circles and ellipses,
// 4 faces (with their surface markers). The destination's old items go.
// Result: the number of items copied, -1 on bad arguments or no memory.
FK_API int fk_model_create_facemodel(const fk_model* source, fk_model* destination, int mode);

// Points move with the whole matrix; normals, axes and directions with its
// 3x3 part; radii, angles and values stay.
FK_API int fk_model_trans_to_cs(fk_model* model, const double trans[16]);
// Transforms a direction (the translation is not applied).
FK_API int fk_vector_trans_to_cs(const fk_vector* in, const double trans[16], fk_vector* out);

FK_API int fk_vector_negacopy(fk_vector* destination, const fk_vector* source);
// -1 for a zero-length vector (left unchanged).
FK_API int fk_vector_normalize(fk_vector* v);
FK_API int fk_vector_set_len(fk_vector* v, double length);
// A unit vector at right angles to v; for a vertical v it is (0, 1, 0), else
// the projection of the Z axis onto the plane normal to v.
FK_API int fk_vector_default_normal(const fk_vector* v, fk_vector* normal);

// direction: where the eye looks (from the eye toward the model); normal: the
// screen's "up". -1 when the direction is zero.
FK_API int fk_eyeinfo_init(fk_eyeinfo* eye, const fk_vector* direction, const fk_vector* normal);

// The edges seen from the eye as two-point polylines (1001, 1003) in model
// coordinates. Mode 2 removes the parts hidden behind faces; mode 1 keeps every
// edge. Face edges of pen 99 are not edges, except where such a seam parts a
// face turned towards the eye from one turned away (a cylinder's outline).
// Result: segments written, or -1.
FK_API int fk_model_create_selfhided_edgepic(const fk_model* model, const fk_eyeinfo* eye,
                                             fk_model* out, int flags, int16_t mode);

// Joins segments whose ends meet within the tolerance into longer polylines.
FK_API int fk_edgepic_to_polypic(fk_model* model, double tolerance);
// Flattens a picture in viewing coordinates onto the plan (z = 0).
FK_API int fk_edgepic_to_planpic(fk_model* model);

#ifdef __cplusplus
}
#endif
