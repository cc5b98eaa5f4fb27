// Axis system: construction, layout, value-to-device conversion, clipping.
#include "dgcore.h"

#include <math.h>
#include <string.h>

#include "gw_draw.h"
#include "gw_memory.h"

namespace {
const int kDefaultExtent = 10000;
const int kMinLayout = 50;  // a smaller rectangle keeps the previous layout
// Positions far outside the plot are held at this magnitude, so that a
// segment that leaves the plot by decades still clips to the right edge
// without overflowing any integer.
const double kSaturation = 1.0e9;

// Copies only when the text and its terminator fit. With N of 20, 19 characters are copied; 20 or
// more leave the field as it was, which is empty after NewCore's clear.
template <typename Char, size_t N>
void CopyIfFits(Char (&field)[N], const Char* text) {
  if (!text) return;
  size_t length = 0;
  while (text[length] != 0) ++length;
  if (length < N) memcpy(field, text, (length + 1) * sizeof(Char));
}

dgcore* NewCore(unsigned char xlog, unsigned char ylog, float xmin, float ymin, float xmax,
                float ymax, float xstep, float ystep, short xchars, short xdec, short ychars,
                short ydec) {
  dgcore* core = static_cast<dgcore*>(gwGmalloc(sizeof(dgcore), 0));
  if (!core) return nullptr;
  // The clear leaves both the narrow and wide texts empty, so only one set is ever filled.
  memset(core, 0, sizeof *core);
  core->xlog = xlog;
  core->ylog = ylog;
  core->xmin = xmin;
  core->ymin = ymin;
  core->xmax = xmax;
  core->ymax = ymax;
  core->xstep = xstep;
  core->ystep = ystep;
  core->xchars = xchars;
  core->xdec = xdec;
  core->ychars = ychars;
  core->ydec = ydec;
  return core;
}

// Device units per axis unit, or per decade on a log axis. For example, a span of 8000 over
// 10..1000 on a log axis is 2 decades, so the scale is 4000.
double Scale(int span, unsigned char log, float lo, float hi) {
  double range = log ? log10(static_cast<double>(hi)) - log10(static_cast<double>(lo)) : hi - lo;
  return span / range;
}

// Cut toward zero, held within the saturation bounds; NaN stays NaN.
double CutSaturated(double position) {
  // NaN is the only value unequal to itself.
  if (position != position) return position;
  if (position > kSaturation) return kSaturation;
  if (position < -kSaturation) return -kSaturation;
  // Cuts toward zero: 12.7 becomes 12 and -12.7 becomes -12.
  return trunc(position);
}

double XPosition(const dgcore* core, float x) {
  if (core->xlog)
    return core->plotleft +
           core->xscale * (log10(static_cast<double>(x)) - log10(static_cast<double>(core->xmin)));
  // The linear result passes through float, the logarithmic one stays double.
  return static_cast<float>(core->plotleft + core->xscale * (x - core->xmin));
}

double YPosition(const dgcore* core, float y) {
  if (core->ylog)
    return core->plotbottom -
           core->yscale * (log10(static_cast<double>(y)) - log10(static_cast<double>(core->ymin)));
  return static_cast<float>(core->plotbottom - core->yscale * (y - core->ymin));
}

int ToInt(double position) {
  double cut = CutSaturated(position);
  // A NaN position becomes 0.
  return cut == cut ? static_cast<int>(cut) : 0;
}

double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

dgcore* dgcore_create(unsigned char xlog, unsigned char ylog, float xmin, float ymin, float xmax,
                      float ymax, float xstep, float ystep, short xchars, short xdec, short ychars,
                      short ydec, const char* xlabel, const char* ylabel, const char* title) {
  dgcore* core = NewCore(xlog, ylog, xmin, ymin, xmax, ymax, xstep, ystep, xchars, xdec, ychars, ydec);
  if (!core) return nullptr;
  CopyIfFits(core->xlabel, xlabel);
  CopyIfFits(core->ylabel, ylabel);
  CopyIfFits(core->title, title);
  // Laid out at once, so the scales and plot edges exist before any conversion.
  dgcore_layout_default(core);
  return core;
}

dgcore* dgcore_createw(unsigned char xlog, unsigned char ylog, float xmin, float ymin, float xmax,
                       float ymax, float xstep, float ystep, short xchars, short xdec, short ychars,
                       short ydec, const wchar_t* xlabel, const wchar_t* ylabel, const wchar_t* title) {
  dgcore* core = NewCore(xlog, ylog, xmin, ymin, xmax, ymax, xstep, ystep, xchars, xdec, ychars, ydec);
  if (!core) return nullptr;
  CopyIfFits(core->xlabelw, xlabel);
  CopyIfFits(core->ylabelw, ylabel);
  CopyIfFits(core->titlew, title);
  dgcore_layout_default(core);
  return core;
}

void dgcore_layout(dgcore* core, int l, int t, int r, int b) {
  if (!core) return;
  // Sizes count both edges: 0..10000 gives 10001.
  int w = r - l + 1, h = b - t + 1;
  if (w < kMinLayout || h < kMinLayout) return;
  core->left = static_cast<short>(l);
  core->top = static_cast<short>(t);
  core->right = static_cast<short>(r);
  core->bottom = static_cast<short>(b);
  // 10001 wide gives a line width of 10; 1500 or less gives 1.
  core->linewidth = static_cast<short>(w > 1500 ? w / 1000 : 1);
  core->titleh = static_cast<short>(h / 16);
  core->labelh = static_cast<short>(h / 20);
  core->tickh = static_cast<short>(h / 25);
  core->titlegap = static_cast<short>(h / 100);
  core->hgap = static_cast<short>(w / 200);
  core->vgap = static_cast<short>(h / 200);
  int halftick = core->tickh / 2;
  // Label band, worked at the default layout: h 10001 gives tickh 400 and halftick 200. With
  // ychars 5 the band is 5+200*6=1205.
  core->yband = static_cast<short>(core->ychars + halftick * (core->ychars + 1));
  core->xband = static_cast<short>(core->xchars + halftick * (core->xchars + 1));
  // Room for one and a half y-label heights plus the tick-label band. At the default layout labelh
  // is 500, so 750 plus the band.
  core->plotleft = static_cast<short>(l + (core->labelh / 2) * 3 + core->yband);
  // Two and a half title heights: 625*5/2=1562 at the default layout.
  core->plottop = static_cast<short>(t + (core->titleh * 5) / 2);
  core->plotright = static_cast<short>(r - halftick * core->xchars);
  core->plotbottom = static_cast<short>(b - (core->labelh / 2) * 3 - core->xband);
  // The scales must be recomputed after the plot edges, because each edge change alters the span
  // they divide.
  core->xscale = static_cast<float>(
      Scale(core->plotright - core->plotleft, core->xlog, core->xmin, core->xmax));
  core->yscale = static_cast<float>(
      Scale(core->plotbottom - core->plottop, core->ylog, core->ymin, core->ymax));
}

void dgcore_layout_default(dgcore* core) { dgcore_layout(core, 0, 0, kDefaultExtent, kDefaultExtent); }

void dgcore_free(dgcore* core) { gwGfree(core); }

void dgcore_get_range(const dgcore* core, float* xmin, float* ymin, float* xmax, float* ymax) {
  // A null core leaves the outputs untouched.
  if (!core) return;
  *xmin = core->xmin;
  *ymin = core->ymin;
  *xmax = core->xmax;
  *ymax = core->ymax;
}

void dgcore_get_plotrect(const dgcore* core, int* left, int* top, int* right, int* bottom) {
  if (!core) return;
  *left = core->plotleft;
  *top = core->plottop;
  *right = core->plotright;
  *bottom = core->plotbottom;
}

int dgcore_xpix(const dgcore* core, float x) { return ToInt(XPosition(core, x)); }
int dgcore_ypix(const dgcore* core, float y) { return ToInt(YPosition(core, y)); }

float dgcore_decade(float x) {
  float d = 1.0e8f;
  while (d > x + x / 100) d /= 10;
  // Large inputs are capped: x=5e8 ends with d at 1e8 and returns 1e7.
  return d > 1.0e7f ? 1.0e7f : d;
}

void dgcore_clipline(const dgcore* core, HDC dc, float x1, float y1, float x2, float y2) {
  if (!core) return;
  // Ordering by x makes px1 the left end on these increasing axes, which the left and right tests
  // below rely on.
  if (x1 > x2) {
    float t = x1;
    x1 = x2;
    x2 = t;
    t = y1;
    y1 = y2;
    y2 = t;
  }
  // Full-width positions: a segment whose far end lies decades outside the
  // plot still clips against the right edge instead of wrapping around.
  double px1 = CutSaturated(XPosition(core, x1)), py1 = CutSaturated(YPosition(core, y1));
  double px2 = CutSaturated(XPosition(core, x2)), py2 = CutSaturated(YPosition(core, y2));
  // A segment with any NaN end is not drawn.
  if (px1 != px1 || py1 != py1 || px2 != px2 || py2 != py2) return;
  const double left = core->plotleft, right = core->plotright;
  const double top = core->plottop, bottom = core->plotbottom;
  // Entirely left or right of the plot: nothing to draw.
  if (px2 < left || px1 > right) return;
  // Entirely above or below the plot: nothing to draw.
  if ((py1 < py2 ? py1 : py2) > bottom || (py1 > py2 ? py1 : py2) < top) return;
  if (px1 != px2) {
    // Slope in device units. It cannot be 0 where the top and bottom tests divide by it, because a
    // level segment outside the plot was already dropped above.
    double s = (py2 - py1) / (px2 - px1);
    // Each end is moved along the slope to the edge it crosses, left and right first, then top and
    // bottom.
    if (px1 < left) {
      py1 += trunc(s * (left - px1));
      px1 = left;
    }
    if (px2 > right) {
      py2 += trunc(s * (right - px2));
      px2 = right;
    }
    if (py1 < top) {
      px1 += trunc((top - py1) / s);
      py1 = top;
    }
    if (py2 < top) {
      px2 += trunc((top - py2) / s);
      py2 = top;
    }
    if (py1 > bottom) {
      px1 += trunc((bottom - py1) / s);
      py1 = bottom;
    }
    if (py2 > bottom) {
      px2 += trunc((bottom - py2) / s);
      py2 = bottom;
    }
  } else {
    // A vertical segment is already within the x range, so only its y ends are held to the plot.
    py1 = Clamp(py1, top, bottom);
    py2 = Clamp(py2, top, bottom);
  }
  // What is left lies on the plot area, apart from a corner-cutting segment
  // that misses it; hold that within the device range too.
  gwline(dc, static_cast<int>(Clamp(px1, -32768, 32767)), static_cast<int>(Clamp(py1, -32768, 32767)),
         static_cast<int>(Clamp(px2, -32768, 32767)), static_cast<int>(Clamp(py2, -32768, 32767)));
}
