// Plenum boxes with one round connection (code 160 in three forms, by where
// the connection sits, and code 170 with it on top).
#include <stdio.h>

#include "shape_drawings.h"
#include "shape_primitives.h"
#include "shape_state.h"

namespace {
// The elevation lies above the plan, and both views share the same left and right ends.
constexpr int kLeft = 100, kRight = 430;
constexpr int kElevationTop = 160, kElevationCentre = 200, kElevationBottom = 240;
constexpr int kPlanTop = 460, kPlanCentre = 540, kPlanBottom = 620;

// A record with at least 6 values gets the full form, with extra dimensions and shifted connection
// positions.
bool FullForm() { return shapepic_state().valueCount >= 6; }

// Integer text dimension of a value slot, read whatever the count (0 beyond it).
void SlotDim(HDC dc, int x1, int y1, int x2, int y2, int index) {
  // Unlike shapepic_dim, which writes "##" for a slot past the count, this always writes a number.
  shapepic_dimnum(dc, x1, y1, x2, y2, shapepic_value(index));
}

// Bodies, the dimensions every form shares: height, depth and length.
void Bodies(HDC dc) {
  // Every extension line starts 8 past the box edge and ends at 460, 10 past the dimension lines
  // at x 450. The length, value 1, stands at y 340 between the two views.
  shapepic_thick(dc);
  shapepic_rect(dc, kLeft, kElevationTop, kRight, kElevationBottom);
  shapepic_rect(dc, kLeft, kPlanTop, kRight, kPlanBottom);
  shapepic_dim(dc, 450, kElevationTop, 450, kElevationBottom, 3);
  shapepic_line(dc, kRight + 8, kElevationTop, 460, kElevationTop);
  shapepic_line(dc, kRight + 8, kElevationBottom, 460, kElevationBottom);
  shapepic_dim(dc, 450, kPlanTop, 450, kPlanBottom, 2);
  shapepic_line(dc, kRight + 8, kPlanTop, 460, kPlanTop);
  shapepic_line(dc, kRight + 8, kPlanBottom, 460, kPlanBottom);
  shapepic_dim(dc, kLeft, 340, kRight, 340, 1);
  shapepic_line(dc, kLeft, 330, kLeft, kPlanTop - 8);
  shapepic_line(dc, kRight, 330, kRight, kPlanTop - 8);
}

// The duct's width across a connection of 60 at x, over the elevation.
void DuctOver(HDC dc, int x) {
  // Without duct data nothing is drawn and the pen is left unchanged.
  if (!shapepic_has_duct()) return;
  shapepic_dimnum(dc, x - 30, 110, x + 30, 110, shapepic_duct_width());
  shapepic_line(dc, x - 30, 100, x - 30, kElevationTop - 8);
  shapepic_line(dc, x + 30, 100, x + 30, kElevationTop - 8);
}

// Value 6 from the elevation's centre line to its bottom edge at x 0.
void CentreToBottom(HDC dc) {
  SlotDim(dc, 0, kElevationCentre, 0, kElevationBottom, 6);
  // The upper extension line runs on to kLeft because it continues the centre line. The lower one
  // stops 8 short of the box.
  shapepic_line(dc, -10, kElevationCentre, kLeft, kElevationCentre);
  shapepic_line(dc, -10, kElevationBottom, kLeft - 8, kElevationBottom);
}

// Value 5 from the plan's left end to the connection at x 200, at y 720.
void LeftEndToConnection(HDC dc) {
  SlotDim(dc, kLeft, 720, 200, 720, 5);
  shapepic_line(dc, kLeft, kPlanBottom + 8, kLeft, 730);
  shapepic_line(dc, 200, kPlanBottom, 200, 730);
}
}  // namespace

void shapepic_draw_160_1(HDC dc) {
  const bool full = FullForm();
  Bodies(dc);
  shapepic_thick(dc);
  shapepic_line(dc, kLeft, 170, 80, 170);
  shapepic_line(dc, kLeft, 230, 80, 230);
  if (shapepic_has_duct()) {
    // The full form moves the duct width out to x -100, leaving x 0 for the centre-to-bottom
    // dimension. The extension lines end at 72, 8 short of the stubs' ends at 80.
    const int x = full ? -100 : 0;
    shapepic_dimnum(dc, x, 170, x, 230, shapepic_duct_width());
    shapepic_line(dc, x - 10, 170, 72, 170);
    shapepic_line(dc, x - 10, 230, 72, 230);
  }
  // The plan's stub pair is 60 apart. It is centred on 570 in the full form and on the plan
  // centre, 540, in the short form.
  const int stubTop = full ? 540 : 510, stubBottom = full ? 600 : 570;
  if (full) {
    CentreToBottom(dc);
    // This is half of value 2 by integer division (125 gives 62). It spans from the plan top to
    // the stub centre at 570.
    shapepic_dimnum(dc, 0, kPlanTop, 0, 570, shapepic_value(2) / 2);
    shapepic_line(dc, -10, kPlanTop, kLeft - 8, kPlanTop);
    shapepic_line(dc, -10, 570, kLeft, 570);
  }
  // Drawn after the plan's dimensions, so with the thin pen they left.
  shapepic_line(dc, kLeft, stubTop, 80, stubTop);
  shapepic_line(dc, kLeft, stubBottom, 80, stubBottom);
  // The centre mark sits on the stub centre: 570 in the full form, 540 in the short form.
  shapepic_centermark(dc, kLeft, (stubTop + stubBottom) / 2);
  shapepic_centermark(dc, kLeft, kElevationCentre);
}

void shapepic_draw_160_2(HDC dc) {
  const bool full = FullForm();
  // In the full form the connection sits at x 200, where value 5 measures it from the left end.
  // The short form centres it at 265.
  const int x = full ? 200 : 265;
  Bodies(dc);
  shapepic_thick(dc);
  // The circle is filled, so it is drawn before the duct and centre-mark lines that cross it.
  shapepic_circle(dc, x, kElevationCentre, 30);
  shapepic_line(dc, x - 30, kPlanBottom, x - 30, 640);
  shapepic_line(dc, x + 30, kPlanBottom, x + 30, 640);
  DuctOver(dc, x);
  if (full) {
    CentreToBottom(dc);
    LeftEndToConnection(dc);
  }
  shapepic_centermark(dc, x, kPlanBottom);
  shapepic_centermark(dc, x, kElevationCentre);
}

void shapepic_draw_160_3(HDC dc) {
  const bool full = FullForm();
  const int x = full ? 200 : 265;
  // The plan circle sits at 570 in the full form, where value 6 measures it to the plan's bottom,
  // and at 540 in the short form.
  const int planCircle = full ? 570 : kPlanCentre;
  Bodies(dc);
  shapepic_thick(dc);
  shapepic_line(dc, x - 30, kElevationTop, x - 30, 140);
  shapepic_line(dc, x + 30, kElevationTop, x + 30, 140);
  shapepic_circle(dc, x, planCircle, 30);
  DuctOver(dc, x);
  if (full) {
    LeftEndToConnection(dc);
    SlotDim(dc, 0, 570, 0, kPlanBottom, 6);
    // This extension line runs through the circle's centre to x.
    shapepic_line(dc, -10, 570, x, 570);
    shapepic_line(dc, -10, kPlanBottom, kLeft - 8, kPlanBottom);
  }
  shapepic_centermark(dc, x, planCircle);
  shapepic_centermark(dc, x, kElevationTop);
}

void shapepic_draw_170(HDC dc) {
  shapepic_thick(dc);
  shapepic_rect(dc, 20, 80, 400, 200);
  // The two stubs on the top face are 80 apart, matching the plan circle of radius 40 at x 160.
  shapepic_line(dc, 120, 60, 120, 80);
  shapepic_line(dc, 200, 60, 200, 80);
  shapepic_dim(dc, 420, 80, 420, 200, 3);
  shapepic_line(dc, 408, 80, 430, 80);
  shapepic_line(dc, 408, 200, 430, 200);
  if (shapepic_has_duct()) {
    shapepic_dimnum(dc, 120, 135, 200, 135, shapepic_duct_width());
    shapepic_line(dc, 120, 88, 120, 145);
    shapepic_line(dc, 200, 88, 200, 145);
  }
  // The duct and height dimensions left the thin pen selected, so the plan outline reselects the
  // thick one.
  shapepic_thick(dc);
  shapepic_rect(dc, 20, 340, 400, 550);
  shapepic_circle(dc, 160, 420, 40);
  shapepic_dim(dc, 420, 340, 420, 550, 2);
  shapepic_line(dc, 408, 340, 430, 340);
  shapepic_line(dc, 408, 550, 430, 550);
  // Value 6 spans the circle, value 5 runs from the plan top to its centre, and value 4 from the
  // left end to its centre.
  shapepic_dim(dc, 230, 380, 230, 460, 6);
  shapepic_line(dc, 160, 380, 240, 380);
  shapepic_line(dc, 160, 460, 240, 460);
  shapepic_dim(dc, 50, 340, 50, 420, 5);
  shapepic_line(dc, 40, 420, 160, 420);
  shapepic_dim(dc, 20, 310, 160, 310, 4);
  shapepic_line(dc, 160, 300, 160, 420);
  shapepic_dim(dc, 20, 260, 400, 260, 1);
  shapepic_line(dc, 20, 250, 20, 332);
  shapepic_line(dc, 400, 250, 400, 332);
  shapepic_centermark(dc, 160, 420);
  shapepic_centermark(dc, 160, 80);
}
