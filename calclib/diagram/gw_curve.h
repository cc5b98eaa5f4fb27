// Smooth curve generator: a smooth curve through a polyline, filled segment
// by segment with points found by midpoint subdivision between the tangents
// of neighbouring points. On logarithmic axes it works on the decimal
// logarithms and gives the points back in the caller's scale.
// One curve at a time (one global state): gwcurve_init, gwcurve_first, then
// gwcurve_next until it gives 0, then gwcurve_free.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Prepares the curve through n points (x, y pairs, kept by reference until
// gwcurve_free). Each segment gets 2^k + 1 points with k = resolution limited
// to 1..6. 0, or -1 when n < 2 or memory runs out.
int gwcurve_init(int n, const float* xy, bool logX, bool logY, int resolution);
// 1 and the first input point; 0 when no curve is prepared.
int gwcurve_first(float* x, float* y);
// 1 and the next point; 0 at the end of the curve.
int gwcurve_next(float* x, float* y);
void gwcurve_free();

#ifdef __cplusplus
}
#endif
