/*
 * Checks a geometry model before a part is made from it. GeometryValuesProblem bounds the item
 * bytes and each coordinate, and GeometrySizeProblem asks for two distinct outline points. Each
 * returns "" when the model passes and a message otherwise.
 */
#include "ModelGeometryRules.h"

#include "ProjectValueRules.h"

#include <Formek640.h>

#include <math.h>

namespace {

const char kNoItems[] = "The geometry model has no size (no items)";

// Items that are points of the model's outline: what gives it its size.
bool IsOutlinePoint(int code) {
  // Only codes in the polyline or face ranges count, so other items never give the model a size.
  return (code >= FK_POLY_FIRST && code <= FK_POLY_LAST) || (code >= FK_FACE_FIRST && code <= FK_FACE_LAST3);
}

// NaN and infinities fail isfinite; 1e12 passes, and 1.0000001e12 fails.
bool IsHeldCoordinate(double value) { return isfinite(value) && fabs(value) <= kProjectCoordinateLimit; }

bool HasItems(const fk_model* model) { return model && model->count > 0 && model->items; }

}  // namespace

std::string GeometryValuesProblem(const fk_model* model, long long maxBytes) {
  if (!model || model->count <= 0) return kNoItems;
  // Before any item is read: the count alone may be beyond what is held.
  if ((long long)model->count * (long long)sizeof(fk_model_item) > maxBytes) return MODEL_TOO_LARGE_TEXT;
  if (!model->items) return kNoItems;
  for (int i = 0; i < model->count; ++i) {
    const fk_model_item& item = model->items[i];
    if (!IsHeldCoordinate(item.x) || !IsHeldCoordinate(item.y) || !IsHeldCoordinate(item.z))
      return "The geometry model's item " + std::to_string(i + 1) +
             " holds a value that is not finite or beyond +-1e12";
  }
  return "";
}

std::string GeometrySizeProblem(const fk_model* model) {
  if (!HasItems(model)) return kNoItems;
  bool first = true;
  fk_model_item corner = {};
  // The first outline point becomes the corner, and the first later one differing anywhere proves
  // a size: (0,0,0), (0,0,0), (1,0,0) returns "" at the third.
  for (int i = 0; i < model->count; ++i) {
    const fk_model_item& item = model->items[i];
    if (!IsOutlinePoint(item.code)) continue;
    if (first) {
      corner = item;
      first = false;
    } else if (item.x != corner.x || item.y != corner.y || item.z != corner.z) {
      return "";
    }
  }
  return "The geometry model has no size";
}
