// Geometry model storage: init, release, append, and the face model copy.
#include <cstdlib>
#include <cstring>
#include "Formek640.h"

namespace {

// Grows the buffer geometrically so that appending item by item costs amortised constant time.
// Starting from 64 (or the current capacity), it doubles until the request fits: capacity 0 with
// 100 wanted gives 64, then 128. If realloc fails, the old block and capacity are left as they
// were, so the model is still usable.
bool Reserve(fk_model* model, int32_t wanted)
{
    if (wanted <= model->capacity) return true;
    if (wanted > (1 << 26)) return false;  // far beyond any product model
    int32_t capacity = model->capacity > 0 ? model->capacity : 64;
    while (capacity < wanted) capacity *= 2;
    void* grown = std::realloc(model->items, static_cast<size_t>(capacity) * sizeof(fk_model_item));
    if (!grown) return false;
    model->items = static_cast<fk_model_item*>(grown);
    model->capacity = capacity;
    return true;
}

// Item count of the element that starts at p, as the block builder walks it.
int ElementLength(const fk_model_item* items, int count, int p)
{
    // A polyline runs from FK_POLY_FIRST up to and including the next FK_POLY_LAST, or to the end
    // of the items. For example, FIRST at 5 and LAST at 8 give 4. An element of fixed size that is
    // cut off by the end counts as a single item, so the caller's walk still moves forward.
    switch (items[p].code) {
    case FK_POLY_FIRST: {
        int q = p + 1;
        while (q < count && items[q].code != FK_POLY_LAST) ++q;
        return (q < count ? q + 1 : count) - p;
    }
    case FK_CIRCLE: return p <= count - 3 ? 3 : 1;
    case FK_ELLIPSE: return p <= count - 4 ? 4 : 1;
    case FK_FACE_FIRST:
        if (p > count - 3) return 1;
        // A face takes 4 items when its third item is FK_FACE_NEXT and a fourth item exists, and 3
        // otherwise.
        return (items[p + 2].code == FK_FACE_NEXT && p + 3 < count) ? 4 : 3;
    case FK_DIMTEXT: return p <= count - 3 ? 3 : 1;
    default: return 1;
    }
}

}  // namespace

extern "C" {

FK_API int fk_model_init(fk_model* model)
{
    if (!model) return -1;
    model->items = nullptr;
    model->count = 0;
    model->capacity = 0;
    return 0;
}

FK_API int fk_model_release(fk_model* model)
{
    if (!model) return -1;
    std::free(model->items);
    return fk_model_init(model);
}

FK_API int fk_model_add(fk_model* model, int code, int pen, double x, double y, double z)
{
    if (!model || model->count < 0 || !Reserve(model, model->count + 1)) return -1;
    // The count is bumped only after Reserve succeeds, so a failed append leaves the model
    // unchanged. Code and pen are narrowed to int16_t when stored.
    fk_model_item& it = model->items[model->count++];
    it.code = static_cast<int16_t>(code);
    it.pen = static_cast<int16_t>(pen);
    it.x = x;
    it.y = y;
    it.z = z;
    return 0;
}

// The mode bits choose what is kept: 1 for polylines, 2 for circles and ellipses, 4 for faces and
// surfaces. Elements are copied whole, and circles, ellipses or faces cut off to one item are
// dropped. The result is built separately, so on failure the destination keeps its old contents.
FK_API int fk_model_create_facemodel(const fk_model* source, fk_model* destination, int mode)
{
    if (!source || !destination || source->count < 0 || (source->count > 0 && !source->items)) return -1;
    fk_model result;
    fk_model_init(&result);
    const fk_model_item* items = source->items;
    const int count = source->count;
    for (int p = 0; p < count;) {
        int len = ElementLength(items, count, p);
        int16_t code = items[p].code;
        bool keep = ((mode & 1) && code == FK_POLY_FIRST) ||
                    ((mode & 2) && (code == FK_CIRCLE || code == FK_ELLIPSE) && len > 1) ||
                    ((mode & 4) && ((code == FK_FACE_FIRST && len > 1) || code == FK_SURFACE));
        if (keep) {
            if (!Reserve(&result, result.count + len)) {
                fk_model_release(&result);
                return -1;
            }
            std::memcpy(result.items + result.count, items + p, static_cast<size_t>(len) * sizeof(fk_model_item));
            result.count += len;
        }
        p += len;
    }
    // The destination's old buffer is freed only now, and ownership of the new buffer moves into
    // it.
    fk_model_release(destination);
    *destination = result;
    return result.count;
}

}  // extern "C"
