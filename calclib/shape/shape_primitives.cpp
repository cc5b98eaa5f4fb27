// Picture-unit primitives over GDI, mapped through the state's rectangle,
// band and scales.
#include "shape_primitives.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "gw_draw.h"
#include "shape_state.h"

namespace {
constexpr int kArrowLength = 12;
constexpr int kArrowHalfWidth = 6;
constexpr int kVerticalTextOffsetX = 5;
constexpr int kVerticalTextOffsetY = 18;
// The centre mark's circle radius and cross half-size are these fractions of the rectangle's
// width: a width of 1000 gives 20 and 12.
constexpr int kMarkRadiusDivisor = 50;
constexpr int kMarkCrossDivisor = 80;
}  // namespace

int shapepic_x(int x) {
  const zvdshapepic_state& s = shapepic_state();
  // The 0.1 lifts products just below an integer, so a scale of 0.6 times 5, computed as 2.9999…,
  // maps to 3. Negative picture units, used by some drawings, floor downward.
  return s.left + static_cast<int>(floor(s.xScale * x + 0.1));
}

int shapepic_y(int y) {
  const zvdshapepic_state& s = shapepic_state();
  return s.bandBottom + static_cast<int>(floor(s.yScale * y + 0.1));
}

// Passing nullptr discards the previous current position.
void shapepic_moveto(HDC dc, int x, int y) { MoveToEx(dc, shapepic_x(x), shapepic_y(y), nullptr); }

// LineTo moves the current position to its end, so lineto calls chain into one outline.
void shapepic_lineto(HDC dc, int x, int y) { LineTo(dc, shapepic_x(x), shapepic_y(y)); }

void shapepic_line(HDC dc, int x1, int y1, int x2, int y2) {
  shapepic_moveto(dc, x1, y1);
  shapepic_lineto(dc, x2, y2);
}

// The outline is four line segments and is not filled, unlike shapepic_circle.
void shapepic_rect(HDC dc, int x1, int y1, int x2, int y2) {
  shapepic_moveto(dc, x1, y1);
  shapepic_lineto(dc, x2, y1);
  shapepic_lineto(dc, x2, y2);
  shapepic_lineto(dc, x1, y2);
  shapepic_lineto(dc, x1, y1);
}

void shapepic_circle(HDC dc, int cx, int cy, int r) {
  // Each radius is mapped as a difference, so the offsets cancel. Unequal scales make the circle
  // an ellipse.
  const int rx = shapepic_x(r) - shapepic_x(0);
  const int ry = shapepic_y(r) - shapepic_y(0);
  const int x = shapepic_x(cx), y = shapepic_y(cy);
  Ellipse(dc, x - rx, y - ry, x + rx, y + ry);
}

void shapepic_arc(HDC dc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Arc(dc, shapepic_x(x1), shapepic_y(y1), shapepic_x(x2), shapepic_y(y2), shapepic_x(x3), shapepic_y(y3),
      shapepic_x(x4), shapepic_y(y4));
}

// Each stroke end lies 12 behind the tip and 6 to one side. With picture y growing downward,
// direction 12 puts the ends at y + 12, so the tip points up.
void shapepic_arrow(HDC dc, int x, int y, int clockDirection) {
  int dx1, dy1, dx2, dy2;  // the two stroke ends relative to the tip
  switch (clockDirection) {
    case 3: dx1 = -kArrowLength, dy1 = kArrowHalfWidth, dx2 = -kArrowLength, dy2 = -kArrowHalfWidth; break;
    case 6: dx1 = -kArrowHalfWidth, dy1 = -kArrowLength, dx2 = kArrowHalfWidth, dy2 = -kArrowLength; break;
    case 9: dx1 = kArrowLength, dy1 = kArrowHalfWidth, dx2 = kArrowLength, dy2 = -kArrowHalfWidth; break;
    case 12: dx1 = -kArrowHalfWidth, dy1 = kArrowLength, dx2 = kArrowHalfWidth, dy2 = kArrowLength; break;
    // Any other direction draws nothing.
    default: return;
  }
  POINT points[3] = {{shapepic_x(x + dx1), shapepic_y(y + dy1)},
                     {shapepic_x(x), shapepic_y(y)},
                     {shapepic_x(x + dx2), shapepic_y(y + dy2)}};
  Polyline(dc, points, 3);
}

void shapepic_text(HDC dc, int x, int y, const char* text) {
  // A null text draws nothing. The position is read according to the text alignment already set in
  // the context.
  if (!text) return;
  TextOutA(dc, shapepic_x(x), shapepic_y(y), text, static_cast<int>(strlen(text)));
}

void shapepic_valuetext(char* out, int index) {
  const zvdshapepic_state& s = shapepic_state();
  // The index must be inside both the slot array and the record's count. Otherwise, including for
  // negative indices, the text is "##".
  if (index >= 0 && index < kShapeValueSlots && index < s.valueCount)
    snprintf(out, 32, "%hd", s.values[index]);
  else
    snprintf(out, 32, "##");
}

void shapepic_dimtext(HDC dc, int x1, int y1, int x2, int y2, const char* text) {
  shapepic_thin(dc);
  shapepic_line(dc, x1, y1, x2, y2);
  // A line no wider than it is high counts as vertical, so a zero-length line does too. Its text
  // starts 5 right of the line and 18 below its middle, with its bottom edge there.
  if (abs(x1 - x2) <= abs(y1 - y2)) {
    shapepic_arrow(dc, x1, y1, 12);
    shapepic_arrow(dc, x2, y2, 6);
    SetTextAlign(dc, TA_LEFT | TA_BOTTOM);
    shapepic_text(dc, x1 + kVerticalTextOffsetX, (y1 + y2) / 2 + kVerticalTextOffsetY, text);
  } else {
    shapepic_arrow(dc, x1, y1, 9);
    shapepic_arrow(dc, x2, y2, 3);
    SetTextAlign(dc, TA_CENTER | TA_BOTTOM);
    // The text stands on the line at y1, centred between the ends.
    shapepic_text(dc, (x1 + x2) / 2, y1, text);
  }
}

void shapepic_dim(HDC dc, int x1, int y1, int x2, int y2, int valueIndex) {
  char text[32];
  shapepic_valuetext(text, valueIndex);
  shapepic_dimtext(dc, x1, y1, x2, y2, text);
}

void shapepic_dimnum(HDC dc, int x1, int y1, int x2, int y2, int number) {
  char text[32];
  // The number is printed unchecked, with no value-slot lookup.
  snprintf(text, sizeof text, "%d", number);
  shapepic_dimtext(dc, x1, y1, x2, y2, text);
}

void shapepic_centermark(HDC dc, int x, int y) {
  const zvdshapepic_state& s = shapepic_state();
  // The thin pen stays selected after the mark.
  shapepic_thin(dc);
  const int r = (s.right - s.left) / kMarkRadiusDivisor;
  const int d = (s.right - s.left) / kMarkCrossDivisor;
  shapepic_circle(dc, x, y, r);
  shapepic_line(dc, x - d, y - d, x + d, y + d);
  shapepic_line(dc, x - d, y + d, x + d, y - d);
}

// Each pen comes from the state and is selected with gwselectobject, whose behaviour is not shown
// here.
void shapepic_thick(HDC dc) { gwselectobject(dc, shapepic_state().thickPen); }
void shapepic_thin(HDC dc) { gwselectobject(dc, shapepic_state().thinPen); }
void shapepic_dotted(HDC dc) { gwselectobject(dc, shapepic_state().dottedPen); }
