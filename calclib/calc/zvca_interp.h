// Internal: straight-line interpolation for the library's own calculations
// (its logarithmic twins are exported, see zvca_basic.h).
#pragma once

// y at x on the line through (x0, y0) and (x1, y1); y0 when x0 and x1 are
// the same point.
float zvca_lin_interp(float x0, float x1, float x, float y0, float y1);
