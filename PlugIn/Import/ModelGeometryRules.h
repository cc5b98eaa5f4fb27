// Whether a geometry model can become a custom part's geometry in the host:
// checked before the part is asked for, so that no part is ever left in the
// host without its geometry. Pure, tested without Win32.
#pragma once

#include <string>

struct fk_model;

#define MODEL_TOO_LARGE_TEXT "The geometry model is too large for Tarnvik"

// "" when the host can take the model: it has items, their bytes are at most
// maxBytes (else MODEL_TOO_LARGE_TEXT), and every item's values are finite
// and within the coordinate limit (ProjectValueRules.h). Otherwise what is
// wrong.
std::string GeometryValuesProblem(const fk_model* model, long long maxBytes);

// "" when a product's model has a size: its face corners and line points
// span more than one point. Otherwise what is wrong.
std::string GeometrySizeProblem(const fk_model* model);
