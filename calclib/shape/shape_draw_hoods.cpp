// Hood modules (codes 180 to 183): two stacked rectangles (180, 181) or one
// (182, 183), flange marks for 181 and 183, and a symbol chosen by a value.
#include <initializer_list>

#include "shape_drawings.h"
#include "shape_primitives.h"
#include "shape_state.h"

namespace {
constexpr int kLeft = 50, kRight = 350, kCentre = 200;
constexpr int kMarkLength = 20;

// Thick flange marks outside both side edges at y.
void FlangeMarks(HDC dc, int y) {
  // Each mark is 20 long, from 30 to 50 and from 350 to 370.
  shapepic_line(dc, kLeft - kMarkLength, y, kLeft, y);
  shapepic_line(dc, kRight, y, kRight + kMarkLength, y);
}

void Height(HDC dc, int y1, int y2, int valueIndex) {
  // The extension lines run from 358, 8 right of the outline, to 460.
  shapepic_dim(dc, 450, y1, 450, y2, valueIndex);
  shapepic_line(dc, kRight + 8, y1, 460, y1);
  shapepic_line(dc, kRight + 8, y2, 460, y2);
}

// Symbols inside the rectangle with top t, bottom b and centre line m; k is
// the chevrons' and short lines' reach.
void Symbol(HDC dc, int symbol, int t, int b, int m, int k) {
  // Symbols 1 to 3 share a circle of radius 40 about the centre line.
  const int circleSymbols = symbol >= 1 && symbol <= 3;
  if (circleSymbols) shapepic_circle(dc, kCentre, m, 40);
  switch (symbol) {
    case 1:
      shapepic_line(dc, 172, m, 228, m);
      shapepic_line(dc, kCentre, m - 28, kCentre, m + 28);
      break;
    case 2:
      shapepic_line(dc, 172, m, 228, m);
      break;
    case 3:
      shapepic_line(dc, 177, m - 13, 198, m - 13);
      shapepic_line(dc, 187, m - 23, 187, m - 2);
      shapepic_line(dc, 203, m + 13, 223, m + 13);
      shapepic_line(dc, 172, m + 28, 228, m - 28);
      break;
    case 4:
      // Lines from the left edge at t, m and b meet the right edge at t + k and b − k; for the
      // two-rectangle case that is 525 and 675.
      shapepic_line(dc, kLeft, t, kRight, t + k);
      shapepic_line(dc, kLeft, m, kRight, t + k);
      shapepic_line(dc, kLeft, m, kRight, b - k);
      shapepic_line(dc, kLeft, b, kRight, b - k);
      break;
    case 5:
      // The pen stays thick after this symbol.
      shapepic_thick(dc);
      shapepic_line(dc, kCentre, b + 10, kCentre, m);
      shapepic_line(dc, kCentre, m, 225, m - 25);
      shapepic_line(dc, kCentre, m, 225, m + 25);
      break;
    case 6:
      shapepic_line(dc, 125, t, 125, t + k);
      shapepic_line(dc, 275, b, 275, b - k);
      break;
    // Values outside 1 to 6 leave the rectangle without a symbol.
    default:
      break;
  }
}
}  // namespace

void shapepic_draw_180(HDC dc) {
  const zvdshapepic_state& s = shapepic_state();
  // The picture depends on the record's first value: 180 and 181 give two rectangles, any other
  // code one.
  const int code = s.values[0];
  const bool two = code == 180 || code == 181;
  // t, b and m are the top, bottom and centre of the lower rectangle, or of the only one.
  const int t = two ? 450 : 300, b = two ? 750 : 500, m = two ? 600 : 400;
  shapepic_thick(dc);
  if (two) {
    shapepic_rect(dc, kLeft, 200, kRight, 400);
    shapepic_rect(dc, kLeft, 450, kRight, 750);
  } else {
    shapepic_rect(dc, kLeft, 300, kRight, 500);
  }
  if (code == 181)
    for (int y : {240, 360, 490, 710}) FlangeMarks(dc, y);
  if (code == 183)
    for (int y : {340, 460}) FlangeMarks(dc, y);
  shapepic_dim(dc, kLeft, 150, kRight, 150, 1);
  // The extension lines stop 8 above the upper rectangle's top edge.
  shapepic_line(dc, kLeft, 140, kLeft, two ? 192 : 292);
  shapepic_line(dc, kRight, 140, kRight, two ? 192 : 292);
  switch (code) {
    case 180: Height(dc, 200, 400, 3); Height(dc, 450, 750, 2); break;
    // For 181 each height runs to the first flange mark of its rectangle.
    case 181: Height(dc, 200, 240, 3); Height(dc, 450, 490, 2); break;
    case 182: Height(dc, 300, 500, 2); break;
    // 183 and any other code measure 300 to 340, up to its first flange mark.
    default: Height(dc, 300, 340, 2); break;
  }
  // The symbol's value is 4 with two rectangles and 3 with one; k is a quarter of the rectangle's
  // height, 300 / 4 = 75 or 200 / 4 = 50.
  Symbol(dc, shapepic_value(two ? 4 : 3), t, b, m, two ? 75 : 50);
  if (two) {
    shapepic_centermark(dc, kLeft, 300);
    shapepic_centermark(dc, kRight, 300);
    shapepic_centermark(dc, kLeft, 600);
    shapepic_centermark(dc, kRight, 600);
  } else {
    shapepic_centermark(dc, kLeft, 400);
    shapepic_centermark(dc, kRight, 400);
  }
}
