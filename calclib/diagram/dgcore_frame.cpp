// Axis system: the frame with its title, axis labels, grid lines and tick
// labels. Each font is made, used and deleted within its own step.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "dgcore.h"
#include "gw_draw.h"

namespace {
const char kFace[] = "Microsoft Sans Serif";
const int kWeight = 400;
const int kTickMargin = 3;  // grid lines this close to the frame are left out

// A font of the frame turned by 90 degrees (reading upward).
HFONT RotatedFont(short height) {
  LOGFONTA font;
  memset(&font, 0, sizeof font);
  font.lfHeight = -height;
  font.lfEscapement = 900;
  font.lfOrientation = 900;
  font.lfWeight = kWeight;
  font.lfCharSet = 0;
  snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", kFace);
  return CreateFontIndirectA(&font);
}

// Writes the narrow and then the wide text at (x, y) in the font and
// alignment given; the font is deleted afterwards. Without a font nothing is
// written.
void WriteTexts(HDC dc, HFONT font, UINT align, int x, int y, const char* text, const wchar_t* textw) {
  if (!font) return;
  HGDIOBJ previous = gwselectobject(dc, font);
  UINT previousAlign = SetTextAlign(dc, align);
  if (text[0]) gwtextout(dc, x, y, "%s", text);
  if (textw[0]) TextOutW(dc, x, y, textw, static_cast<int>(wcslen(textw)));
  SetTextAlign(dc, previousAlign);
  gwselectobject(dc, previous);
  gwdeleteobject(font);
}

bool IsLabelledMultiple(int k) { return k == 1 || k == 2 || k == 3 || k == 5 || k == 10; }

// One axis's ticks: where a value lies, where its label and its grid line go.
struct Axis {
  dgcore* core;
  bool horizontal;
  bool labels;
  int position(float v) const { return horizontal ? dgcore_xpix(core, v) : dgcore_ypix(core, v); }
  void label(float v, int p) const {
    if (!labels) return;
    char text[64];
    snprintf(text, sizeof text, "%0.*f", horizontal ? core->xdec : core->ydec, v);
    if (horizontal)
      gwtextout(core->hdc, p - core->tickh / 3, core->plotbottom + core->vgap + labelOffset, "%s", text);
    else
      gwtextout(core->hdc, core->plotleft - core->hgap, p + core->tickh / 2, "%s", text);
  }
  void grid(int p) const {
    if (horizontal)
      gwline(core->hdc, p, core->plottop, p, core->plotbottom);
    else
      gwline(core->hdc, core->plotleft, p, core->plotright, p);
  }
  // Inside the margins, in the axis's direction: beyond the far end is
  // "above hi" on x and "below lo" on y.
  bool beyondFar(int p) const {
    return horizontal ? p > core->plotright - kTickMargin : p < core->plottop + kTickMargin;
  }
  bool pastNear(int p) const {
    return horizontal ? p > core->plotleft + kTickMargin : p < core->plotbottom - kTickMargin;
  }
  bool notBeforeNear(int p) const {
    return horizontal ? p >= core->plotleft + kTickMargin : p <= core->plotbottom - kTickMargin;
  }
  int labelOffset = 0;
};

// Logarithmic ticks: every whole multiple of each decade gets a grid line,
// 1, 2, 3, 5 and 10 a label, the first decade also a line at 1.5.
// The range tests are made in double precision on x and in single on y.
void LogTicks(const Axis& axis, float lo, float hi) {
  float d = dgcore_decade(lo);
  bool onX = axis.horizontal;
  int m = 1;
  while (onX ? static_cast<double>(m) * d < 0.95 * static_cast<double>(lo) : m * d < 0.95f * lo) ++m;
  if (m > 1) --m;
  do {
    for (int k = m; k <= 10; ++k) {
      float v = k * d;
      if (k == 2 && m == 1) {
        int p = axis.position(1.5f * d);
        if (axis.beyondFar(p)) break;
        if (axis.pastNear(p)) axis.grid(p);
      }
      bool inRange = onX ? static_cast<double>(v) >= 0.98 * static_cast<double>(lo) : v >= 0.98f * lo;
      if (!inRange) continue;
      bool aboveMax = onX ? static_cast<double>(v) > 1.02 * static_cast<double>(hi) : v > 1.02f * hi;
      if (aboveMax) break;
      int p = axis.position(v);
      if (IsLabelledMultiple(k)) axis.label(v, p);
      if (axis.notBeforeNear(p)) {
        if (axis.beyondFar(p)) break;
        axis.grid(p);
      }
    }
    m = 1;
    d = 10 * d;
  } while (hi > d);
}

// Linear ticks: every step from the first multiple at or above the minimum.
void LinearTicks(const Axis& axis, float lo, float hi, float step) {
  float v = floorf(lo / step + 0.5f) * step;
  if (v < lo) v += step;
  do {
    int p = axis.position(v);
    axis.label(v, p);
    if (axis.horizontal ? p > axis.core->plotright - kTickMargin : p < axis.core->plottop + kTickMargin)
      break;
    if (axis.pastNear(p)) axis.grid(p);
    v += step;
  } while (v <= hi + step / 2);
}
}  // namespace

void dgcore_draw_frame(dgcore* core, HDC dc, unsigned char xticks, unsigned char yticks) {
  if (!core) return;
  core->hdc = dc;
  HPEN pen = CreatePen(PS_SOLID, core->linewidth, RGB(0, 0, 0));
  HGDIOBJ previousPen = gwselectobject(dc, pen);

  gwline(dc, core->plotleft, core->plottop, core->plotright, core->plottop);
  gwline(dc, core->plotright, core->plottop, core->plotright, core->plotbottom);
  gwline(dc, core->plotright, core->plotbottom, core->plotleft, core->plotbottom);
  gwline(dc, core->plotleft, core->plotbottom, core->plotleft, core->plottop);

  int middle = (core->plotleft + core->plotright) / 2;
  WriteTexts(dc, gwcreatefont(core->titleh, kWeight, 0, 0, kFace), TA_CENTER, middle,
             core->top + core->titlegap, core->title, core->titlew);
  WriteTexts(dc, gwcreatefont(core->labelh, kWeight, 0, 0, kFace), TA_CENTER, middle,
             core->plotbottom + core->xband, core->xlabel, core->xlabelw);
  WriteTexts(dc, RotatedFont(core->labelh), TA_CENTER | TA_BOTTOM, core->plotleft - core->yband,
             (core->plottop + core->plotbottom) / 2, core->ylabel, core->ylabelw);

  // Grid lines are drawn whatever becomes of the fonts; tick labels only
  // with their font.
  HFONT font = RotatedFont(core->tickh);
  HGDIOBJ previous = gwselectobject(dc, font);
  UINT previousAlign = SetTextAlign(dc, TA_RIGHT);
  char widest[64];
  Axis x{core, true, xticks != 0 && font != nullptr};
  x.labelOffset = snprintf(widest, sizeof widest, "%0.*f", core->xdec, core->xmax) * core->tickh / 6;
  if (core->xlog)
    LogTicks(x, core->xmin, core->xmax);
  else
    LinearTicks(x, core->xmin, core->xmax, core->xstep);
  SetTextAlign(dc, previousAlign);
  gwselectobject(dc, previous);
  gwdeleteobject(font);

  font = gwcreatefont(core->tickh, kWeight, 0, 0, kFace);
  previous = gwselectobject(dc, font);
  previousAlign = SetTextAlign(dc, TA_RIGHT | TA_BOTTOM);
  Axis y{core, false, yticks != 0 && font != nullptr};
  if (core->ylog)
    LogTicks(y, core->ymin, core->ymax);
  else
    LinearTicks(y, core->ymin, core->ymax, core->ystep);
  SetTextAlign(dc, previousAlign);
  gwselectobject(dc, previous);
  gwdeleteobject(font);

  gwselectobject(dc, previousPen);
  gwdeleteobject(pen);
}
