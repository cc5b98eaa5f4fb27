// Panels, stacked boxes, a bend and a stepped profile (codes 130 to 133).
#include <math.h>

#include <initializer_list>

#include "shape_dimensions.h"
#include "shape_drawings.h"
#include "shape_primitives.h"

namespace {
// Converts degrees to radians for cos and sin.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// A radial tick about (cx, cy) at angle degrees from the leftward horizontal
// upward, from radius r1 to r2.
void Tick(HDC dc, int cx, int cy, int degrees, int r1, int r2) {
  // Subtracting r·cos and r·sin puts 0 degrees to the left of the centre and, with picture y
  // growing downward, turns positive angles upward. The casts truncate toward zero: 45 degrees at
  // r 395 gives 279.3, so the tick starts at cx - 279.
  const double a = degrees * kDegree;
  shapepic_line(dc, cx - static_cast<int>(r1 * cos(a)), cy - static_cast<int>(r1 * sin(a)),
                cx - static_cast<int>(r2 * cos(a)), cy - static_cast<int>(r2 * sin(a)));
}

// Horizontal dimension at y with extension lines from y - 10 to extentY.
void Horizontal(HDC dc, int x1, int x2, int y, int extentY, int valueIndex) {
  // The extension lines start 10 above y and run to extentY. In the 130 drawing, y 220 and extentY
  // 332 give lines from 210 to 332, which stop 8 short of the top face at 340.
  shapepic_dim(dc, x1, y, x2, y, valueIndex);
  shapepic_line(dc, x1, y - 10, x1, extentY);
  shapepic_line(dc, x2, y - 10, x2, extentY);
}

// Vertical dimension at x with extension lines from fromX to x + 10.
void Vertical(HDC dc, int x, int y1, int y2, int fromX, int valueIndex) {
  // The extension lines run from fromX to 10 beyond the dimension line.
  shapepic_dim(dc, x, y1, x, y2, valueIndex);
  shapepic_line(dc, fromX, y1, x + 10, y1);
  shapepic_line(dc, fromX, y2, x + 10, y2);
}
}  // namespace

void shapepic_draw_130(HDC dc) {
  shapepic_thick(dc);
  shapepic_rect(dc, 35, 340, 365, 500);
  // The thin pen stays selected for the inner lines and for every dimension that follows.
  shapepic_thin(dc);
  shapepic_line(dc, 35, 370, 365, 370);
  shapepic_line(dc, 35, 470, 365, 470);
  // The stubs from the upper inner line and from the lower inner line both end on the middle line
  // at 420, at alternating x positions.
  for (int x : {80, 190, 315}) shapepic_line(dc, x, 370, x, 420);
  for (int x : {135, 245}) shapepic_line(dc, x, 470, x, 420);
  Horizontal(dc, 35, 365, 220, 332, 2);
  shapepic_line(dc, 373, 340, 410, 340);
  shapepic_line(dc, 373, 370, 410, 370);
  shapepic_offsetdim(dc, 400, 340, 370, 60, 1, 410, 335, TA_LEFT | TA_BOTTOM);
  shapepic_centermark(dc, 200, 420);
}

// Two stacked boxes: value 1 is their common width, value 3 the upper box's height and value 2 the
// lower box's height.
void shapepic_draw_131(HDC dc) {
  shapepic_thick(dc);
  shapepic_rect(dc, 50, 200, 350, 400);
  shapepic_rect(dc, 50, 450, 350, 750);
  Horizontal(dc, 50, 350, 150, 192, 1);
  Vertical(dc, 450, 200, 400, 358, 3);
  Vertical(dc, 450, 450, 750, 358, 2);
  shapepic_line(dc, 125, 450, 125, 525);
  shapepic_line(dc, 275, 750, 275, 675);
  shapepic_centermark(dc, 50, 300);
  shapepic_centermark(dc, 350, 300);
  shapepic_centermark(dc, 50, 600);
  shapepic_centermark(dc, 350, 600);
}

void shapepic_draw_132(HDC dc) {
  shapepic_thick(dc);
  // Each arc's bounding box runs from its corner to the fixed (845, 1065). The arc starts on (415,
  // c[1]) and ends on (c[0], 635). For the first corner, (-15, 205), the box is 860 square and
  // centred on (415, 635), the centre the ticks use.
  const int corners[4][2] = {{-15, 205}, {15, 235}, {115, 335}, {145, 365}};
  for (const auto& c : corners) shapepic_arc(dc, c[0], c[1], 845, 1065, 415, c[1], c[0], 635);
  // These two lines close the band's ends between the outermost arcs.
  shapepic_line(dc, -15, 635, 145, 635);
  shapepic_line(dc, 415, 205, 415, 365);
  shapepic_dim(dc, 200, 70, 415, 70, 2);
  shapepic_line(dc, 200, 60, 200, 362);
  shapepic_line(dc, 415, 60, 415, 312);
  shapepic_line(dc, 423, 340, 510, 340);
  shapepic_line(dc, 423, 370, 510, 370);
  shapepic_offsetdim(dc, 500, 340, 370, 60, 1, 510, 335, TA_LEFT | TA_BOTTOM);
  shapepic_centermark(dc, 200, 420);
  Tick(dc, 415, 635, 22, 395, 367);
  Tick(dc, 415, 635, 67, 395, 367);
  Tick(dc, 415, 635, 45, 272, 300);
}

void shapepic_draw_133(HDC dc) {
  // Drawn entirely with the thin pen that the dispatch selected.
  shapepic_line(dc, 50, 200, 250, 200);
  // The six lines trace one closed stepped outline, ending back at (50, 200).
  shapepic_line(dc, 250, 200, 250, 350);
  shapepic_line(dc, 250, 350, 150, 350);
  shapepic_line(dc, 150, 350, 150, 400);
  shapepic_line(dc, 150, 400, 50, 400);
  shapepic_line(dc, 50, 400, 50, 200);
  shapepic_dim(dc, 50, 500, 150, 500, 3);
  shapepic_line(dc, 50, 400, 50, 500);
  shapepic_line(dc, 150, 400, 150, 500);
  // Because x1 lies right of x2, the arrowheads point toward each other. The text still centres at
  // x 200, because shapepic_dimtext uses only the absolute spans.
  shapepic_dim(dc, 250, 500, 150, 500, 5);
  shapepic_line(dc, 250, 400, 250, 500);
  shapepic_dim(dc, 350, 200, 350, 350, 2);
  shapepic_line(dc, 250, 200, 350, 200);
  shapepic_line(dc, 250, 350, 350, 350);
  // Given from bottom to top, this vertical dimension also has its arrowheads pointing inward.
  shapepic_dim(dc, 350, 400, 350, 350, 4);
  shapepic_line(dc, 250, 400, 350, 400);
  shapepic_line(dc, 83, 200, 83, 237);
  shapepic_line(dc, 50, 250, 75, 250);
  shapepic_line(dc, 150, 366, 125, 366);
  shapepic_line(dc, 183, 350, 183, 313);
}
