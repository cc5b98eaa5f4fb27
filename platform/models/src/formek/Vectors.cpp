// Vectors, transformations and eye records.
#include "Formek640.h"
#include "Vec3.h"

using models::Vec3;

namespace {
Vec3 FromFk(const fk_vector& v) { return models::V(v.x, v.y, v.z); }
fk_vector ToFk(Vec3 v) { return fk_vector{v.x, v.y, v.z}; }

// Items with these codes hold positions, which get the full transform including translation.
bool IsPointCode(int16_t code)
{
    switch (code) {
    case FK_POLY_FIRST: case FK_POLY_NEXT: case FK_POLY_LAST:
    case FK_ELLIPSE: case FK_CIRCLE:
    case FK_FACE_FIRST: case FK_FACE_NEXT: case FK_FACE_LAST3:
    case FK_DIMTEXT:
        return true;
    default:
        return false;
    }
}

// Items with these codes hold directions, which go through TransformDirection instead of
// TransformPoint.
bool IsDirectionCode(int16_t code)
{
    return code == FK_ELLIPSE_NORMAL || code == FK_ELLIPSE_AXIS || code == FK_CIRCLE_NORMAL ||
           code == FK_DIMTEXT_DIR;
}
}  // namespace

extern "C" {

FK_API int fk_model_trans_to_cs(fk_model* model, const double trans[16])
{
    if (!model || !trans || model->count < 0 || (model->count > 0 && !model->items)) return -1;
    for (int i = 0; i < model->count; ++i) {
        fk_model_item& it = model->items[i];
        Vec3 v = models::V(it.x, it.y, it.z);
        if (IsPointCode(it.code)) v = models::TransformPoint(trans, v);
        else if (IsDirectionCode(it.code)) v = models::TransformDirection(trans, v);
        else continue;
        it.x = v.x;
        it.y = v.y;
        it.z = v.z;
    }
    return 0;
}

FK_API int fk_vector_trans_to_cs(const fk_vector* in, const double trans[16], fk_vector* out)
{
    if (!in || !trans || !out) return -1;
    *out = ToFk(models::TransformDirection(trans, FromFk(*in)));
    return 0;
}

FK_API int fk_vector_negacopy(fk_vector* destination, const fk_vector* source)
{
    if (!destination || !source) return -1;
    *destination = fk_vector{-source->x, -source->y, -source->z};
    return 0;
}

FK_API int fk_vector_normalize(fk_vector* v)
{
    if (!v) return -1;
    Vec3 a = FromFk(*v);
    // A zero vector cannot be normalised, so it is rejected and *v is left untouched.
    if (models::Length(a) == 0) return -1;
    *v = ToFk(models::Unit(a));
    return 0;
}

FK_API int fk_vector_set_len(fk_vector* v, double length)
{
    // Normalises first and then scales, so a negative length reverses the direction. A zero input
    // fails through the normalise step.
    if (fk_vector_normalize(v) != 0) return -1;
    *v = ToFk(FromFk(*v) * length);
    return 0;
}

FK_API int fk_vector_default_normal(const fk_vector* v, fk_vector* normal)
{
    if (!v || !normal || models::Length(FromFk(*v)) == 0) return -1;
    *normal = ToFk(models::DefaultNormal(FromFk(*v)));
    return 0;
}

// Builds an orthonormal frame: look is the unit view direction, up is the normal made
// perpendicular to look, and right = up × toEye. to_view holds the rows right, up and toEye with
// no translation, so view x points right, y points up and z points towards the eye, which means a
// larger z is nearer. Example: look (0,0,-1) and up (0,1,0) give toEye (0,0,1) and right (1,0,0).
FK_API int fk_eyeinfo_init(fk_eyeinfo* eye, const fk_vector* direction, const fk_vector* normal)
{
    if (!eye || !direction || models::Length(FromFk(*direction)) == 0) return -1;
    Vec3 look = models::Unit(FromFk(*direction));
    Vec3 up = normal ? FromFk(*normal) : models::V(0, 0, 0);
    // Removes the part of up that lies along look. For example, up (0,1,1) with look (0,0,-1) has
    // dot -1, so up becomes (0,1,0).
    up = up - look * models::Dot(up, look);   // keep it on the screen plane
    // This covers a null normal or one parallel to look, where nothing usable is left after the
    // projection.
    if (models::Length(up) < 1e-12) up = models::DefaultNormal(look);
    up = models::Unit(up);
    Vec3 toEye = look * -1.0;
    Vec3 right = models::Cross(up, toEye);
    eye->direction = ToFk(look);
    eye->up = ToFk(up);
    const Vec3 rows[3] = {right, up, toEye};
    for (int r = 0; r < 3; ++r) {
        eye->to_view[r * 4 + 0] = rows[r].x;
        eye->to_view[r * 4 + 1] = rows[r].y;
        eye->to_view[r * 4 + 2] = rows[r].z;
        eye->to_view[r * 4 + 3] = 0;
    }
    eye->to_view[12] = eye->to_view[13] = eye->to_view[14] = 0;
    eye->to_view[15] = 1;
    return 0;
}

}  // extern "C"
