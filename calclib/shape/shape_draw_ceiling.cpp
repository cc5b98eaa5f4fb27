// Ventilated-ceiling profiles (codes 163, 164 and 165): an end profile, to
// scale for 163 and 165 (1 picture unit for 1.5 mm), above a long view of
// fixed length. Value slots are read whatever the count; a slot the record
// does not hold reads 0.
#include "shape_drawings.h"
#include "shape_primitives.h"
#include "shape_state.h"

namespace {
// kAxis centres both the end profile and the long view; with kHalfLength 400 the long view runs
// from -150 to 650, and a stub reaches kStubDepth further, to -180.
constexpr int kAxis = 250;
constexpr int kHalfLength = 400;  // the long view runs from kAxis - 400 to kAxis + 400
constexpr int kStubDepth = 30;

// Millimetres to picture units, in single precision toward zero.
int Scaled(int mm) { return static_cast<int>(static_cast<float>(mm) / 1.5f); }

// Slots come back unscaled; callers pass them through Scaled only where a length is drawn to scale
// and print them raw as numbers.
int Slot(int index) { return shapepic_value(index); }

// Vertical text dimension of a number at x from y1 to y2.
void VerticalNumber(HDC dc, int x, int y1, int y2, int number) { shapepic_dimnum(dc, x, y1, x, y2, number); }

// The open stub at the long view's left end, centred on c, h high.
void Stub(HDC dc, int c, int halfHeight) {
  // Three strokes leave the side facing the long view open; the stub spans halfHeight above and
  // below c.
  shapepic_moveto(dc, kAxis - kHalfLength, c - halfHeight);
  shapepic_lineto(dc, kAxis - kHalfLength - kStubDepth, c - halfHeight);
  shapepic_lineto(dc, kAxis - kHalfLength - kStubDepth, c + halfHeight);
  shapepic_lineto(dc, kAxis - kHalfLength, c + halfHeight);
}

// Length under the long view and its height at its right end.
void LongViewDimensions(HDC dc, int y1, int height, int heightIndex) {
  // The length always shows value 1, 50 below the view with extension lines from 10 to 60 below
  // it; the height stands at kAxis + 450, 50 right of the view's right end.
  const int left = kAxis - kHalfLength, right = kAxis + kHalfLength;
  shapepic_dim(dc, left, y1 + height + 50, right, y1 + height + 50, 1);
  shapepic_line(dc, left, y1 + height + 10, left, y1 + height + 60);
  shapepic_line(dc, right, y1 + height + 10, right, y1 + height + 60);
  shapepic_dim(dc, kAxis + 450, y1, kAxis + 450, y1 + height, heightIndex);
  shapepic_line(dc, kAxis + 410, y1, kAxis + 460, y1);
  shapepic_line(dc, kAxis + 410, y1 + height, kAxis + 460, y1 + height);
}
}  // namespace

void shapepic_draw_165(HDC dc) {
  const int y0 = 200;
  // R is a fixed 80 mm radius, 53 units after truncation. For slots 2 = 600 and 3 = 300: W = 400,
  // H = 200, so the bottom Wb between the corners is 294 and the straight sides Hs are 147.
  const int W = Scaled(Slot(2)), H = Scaled(Slot(3)), R = Scaled(80);
  const int Wb = W - 2 * R, Hs = H - R;
  const int D = shapepic_duct_width();
  shapepic_thick(dc);
  shapepic_line(dc, kAxis - W / 2, y0, kAxis + W / 2, y0);
  shapepic_lineto(dc, kAxis + W / 2, y0 + Hs);
  shapepic_line(dc, kAxis - W / 2, y0, kAxis - W / 2, y0 + Hs);
  shapepic_arc(dc, kAxis - W / 2, y0 + Hs - R, kAxis - W / 2 + 2 * R, y0 + Hs + R, kAxis - W / 2, y0 + Hs,
               kAxis - Wb / 2 + 2, y0 + H + 2);
  shapepic_arc(dc, kAxis + W / 2 - 2 * R, y0 + Hs - R, kAxis + W / 2, y0 + Hs + R, kAxis + Wb / 2, y0 + H,
               kAxis + W / 2, y0 + Hs);
  shapepic_line(dc, kAxis - Wb / 2, y0 + H, kAxis + Wb / 2, y0 + H);
  if (shapepic_has_duct() && D > 0) {
    // A zero slot 5 puts the duct circle 60 mm (40 units) below the top; its radius is a quarter
    // of the duct width, which is not scaled here.
    const int offset = Slot(5) != 0 ? Slot(5) : 60;
    shapepic_circle(dc, kAxis, y0 + Scaled(offset), (D / 2) / 2);
  }
  shapepic_dim(dc, kAxis - W / 2 - 60, y0, kAxis - W / 2 - 60, y0 + H, 3);
  shapepic_line(dc, kAxis - W / 2 - 10, y0, kAxis - W / 2 - 70, y0);
  shapepic_line(dc, kAxis - W / 2 - 10, y0 + H, kAxis - W / 2 - 70, y0 + H);
  shapepic_dim(dc, kAxis - W / 2, y0 - 90, kAxis + W / 2, y0 - 90, 2);
  shapepic_line(dc, kAxis - W / 2, y0 - 10, kAxis - W / 2, y0 - 100);
  shapepic_line(dc, kAxis + W / 2, y0 - 10, kAxis + W / 2, y0 - 100);
  VerticalNumber(dc, kAxis + W / 2 + 40, y0, y0 + Scaled(Slot(5)), Slot(5));
  shapepic_line(dc, kAxis + W / 2 + 10, y0, kAxis + W / 2 + 50, y0);
  shapepic_line(dc, kAxis, y0 + Scaled(Slot(5)), kAxis + W / 2 + 50, y0 + Scaled(Slot(5)));
  if (shapepic_has_duct()) {
    shapepic_dimnum(dc, kAxis - (D / 2) / 2, y0 - 30, kAxis + (D / 2) / 2, y0 - 30, D);
    const int top = y0 - Scaled(D / 2);
    shapepic_line(dc, kAxis - (D / 2) / 2, y0 + 40, kAxis - (D / 2) / 2, top);
    shapepic_line(dc, kAxis + (D / 2) / 2, y0 + 40, kAxis + (D / 2) / 2, top);
  }
  // The long view starts 150 units below the profile and has its height; its stub is drawn only
  // for a positive slot 5.
  const int y1 = y0 + H + 150;
  shapepic_rect(dc, kAxis - kHalfLength, y1, kAxis + kHalfLength, y1 + H);
  if (Slot(5) > 0) Stub(dc, y1 + Scaled(Slot(5)), (D / 2) / 2);
  LongViewDimensions(dc, y1, H, 3);
}

void shapepic_draw_163(HDC dc) {
  const int y0 = 150;
  // A is the bottom line's width, B the top's, E the height, F where the vertical sides end and G
  // the duct centre's depth; the slanted sides end (A - C) / 2 from the axis. Example: A 600 mm
  // and C 150 mm give 400 and 100, so the slants end at kAxis ± 150 while the bottom spans ± 200.
  const int A = Scaled(Slot(2)), B = Scaled(Slot(3)), C = Scaled(Slot(4)), E = Scaled(Slot(5));
  const int F = Scaled(Slot(6)), G = Scaled(Slot(7)), D = Scaled(shapepic_duct_width());
  shapepic_thick(dc);
  shapepic_line(dc, kAxis - B / 2, y0, kAxis + B / 2, y0);
  shapepic_lineto(dc, kAxis + B / 2, y0 + F);
  shapepic_lineto(dc, kAxis + (A - C) / 2, y0 + E);
  shapepic_line(dc, kAxis - B / 2, y0, kAxis - B / 2, y0 + F);
  shapepic_lineto(dc, kAxis - (A - C) / 2, y0 + E);
  shapepic_line(dc, kAxis - A / 2, y0 + E, kAxis + A / 2, y0 + E);
  // Only the circle depends on slot 7; the long view's stub below is drawn whatever it holds.
  if (Slot(7) > 0) shapepic_circle(dc, kAxis, y0 + G, D / 2);
  shapepic_dim(dc, kAxis - B / 2, y0 - 90, kAxis + B / 2, y0 - 90, 3);
  shapepic_line(dc, kAxis - B / 2, y0 - 10, kAxis - B / 2, y0 - 100);
  shapepic_line(dc, kAxis + B / 2, y0 - 10, kAxis + B / 2, y0 - 100);
  shapepic_dim(dc, kAxis - A / 2, y0 + E + 50, kAxis + A / 2, y0 + E + 50, 2);
  shapepic_line(dc, kAxis - A / 2, y0 + E + 10, kAxis - A / 2, y0 + E + 60);
  shapepic_line(dc, kAxis + A / 2, y0 + E + 10, kAxis + A / 2, y0 + E + 60);
  shapepic_dim(dc, kAxis - A / 2 - 50, y0, kAxis - A / 2 - 50, y0 + E, 5);
  shapepic_line(dc, kAxis - B / 2 - 10, y0, kAxis - A / 2 - 70, y0);
  shapepic_line(dc, kAxis - A / 2 - 10, y0 + E, kAxis - A / 2 - 70, y0 + E);
  if (shapepic_has_duct()) {
    shapepic_dimnum(dc, kAxis - D / 2, y0 - 30, kAxis + D / 2, y0 - 30, shapepic_duct_width());
    shapepic_line(dc, kAxis - D / 2, y0 + D / 2, kAxis - D / 2, y0 - 40);
    shapepic_line(dc, kAxis + D / 2, y0 + D / 2, kAxis + D / 2, y0 - 40);
  }
  // The long view starts 200 units below the profile and is E tall; its line at F marks where the
  // profile's vertical sides end.
  const int y1 = y0 + E + 200;
  shapepic_rect(dc, kAxis - kHalfLength, y1, kAxis + kHalfLength, y1 + E);
  shapepic_line(dc, kAxis - kHalfLength, y1 + F, kAxis + kHalfLength, y1 + F);
  Stub(dc, y1 + G, D / 2);
  LongViewDimensions(dc, y1, E, 5);
}

void shapepic_draw_164(HDC dc) {
  const int y0 = 100;
  // Not to scale: the coordinates are fixed and only the top width T varies. The top edge is 10
  // units narrower each side, so for T 220 it runs from 160 to 340, widening to 140..360 at y 122.
  const int T = Slot(3) < Slot(2) ? 170 : 220;
  const bool connection = Slot(7) > 0;
  shapepic_thick(dc);
  shapepic_moveto(dc, kAxis - (T - 20) / 2, y0);
  shapepic_lineto(dc, kAxis + (T - 20) / 2, y0);
  shapepic_lineto(dc, kAxis + T / 2, 122);
  shapepic_lineto(dc, kAxis + T / 2, 177);
  shapepic_lineto(dc, 312, 249);
  shapepic_lineto(dc, 335, 271);
  shapepic_lineto(dc, 342, 271);
  shapepic_lineto(dc, 158, 271);
  shapepic_lineto(dc, 165, 271);
  shapepic_lineto(dc, 188, 249);
  shapepic_lineto(dc, kAxis - T / 2, 177);
  shapepic_lineto(dc, kAxis - T / 2, 122);
  shapepic_lineto(dc, kAxis - (T - 20) / 2, y0);
  shapepic_line(dc, kAxis + T / 2, 122, kAxis - T / 2, 122);
  // A positive slot 7 adds the connection: a fixed circle of radius 41 at (250, 205), its height
  // number and a side stub on the long view.
  if (connection) shapepic_circle(dc, 250, 205, 41);
  shapepic_dim(dc, kAxis - T / 2, 70, kAxis + T / 2, 70, 3);
  shapepic_line(dc, kAxis - T / 2, 60, kAxis - T / 2, 114);
  shapepic_line(dc, kAxis + T / 2, 60, kAxis + T / 2, 114);
  shapepic_dim(dc, 158, 321, 342, 321, 2);
  shapepic_line(dc, 158, 279, 158, 331);
  shapepic_line(dc, 342, 279, 342, 331);
  // Printed heights come from raw slots, not the fixed picture: slot 6 for the body and slot 6
  // minus slot 7 from the connection's centre down.
  VerticalNumber(dc, kAxis - T / 2 - 120, 122, 271, Slot(6));
  shapepic_line(dc, kAxis - T / 2 - 130, 122, kAxis - T / 2 - 8, 122);
  shapepic_line(dc, kAxis - T / 2 - 130, 271, 150, 271);
  if (connection) {
    VerticalNumber(dc, kAxis - T / 2 - 50, 205, 271, Slot(6) - Slot(7));
    shapepic_line(dc, kAxis - T / 2 - 60, 205, 250, 205);
    if (shapepic_has_duct()) {
      VerticalNumber(dc, kAxis + T / 2 + 50, 164, 246, shapepic_duct_width());
      shapepic_line(dc, 250, 164, kAxis + T / 2 + 60, 164);
      shapepic_line(dc, 250, 246, kAxis + T / 2 + 60, 246);
    }
  }
  // The long view is a fixed 500 by 171 rectangle with two lengthwise lines and a stub 50 wide and
  // 22 high above each end.
  shapepic_rect(dc, 0, 471, 500, 642);
  shapepic_line(dc, 0, 548, 500, 548);
  shapepic_line(dc, 0, 620, 500, 620);
  shapepic_moveto(dc, 0, 471);
  shapepic_lineto(dc, 0, 449);
  shapepic_lineto(dc, 50, 449);
  shapepic_lineto(dc, 50, 471);
  shapepic_moveto(dc, 450, 471);
  shapepic_lineto(dc, 450, 449);
  shapepic_lineto(dc, 500, 449);
  shapepic_lineto(dc, 500, 471);
  if (connection) {
    shapepic_moveto(dc, 0, 535);
    shapepic_lineto(dc, -30, 535);
    shapepic_lineto(dc, -30, 617);
    shapepic_lineto(dc, 0, 617);
  }
  shapepic_dim(dc, 0, 692, 500, 692, 1);
  shapepic_line(dc, 0, 650, 0, 702);
  shapepic_line(dc, 500, 650, 500, 702);
  VerticalNumber(dc, -100, 471, 642, Slot(6));
  shapepic_line(dc, -110, 471, -8, 471);
  shapepic_line(dc, -110, 642, -8, 642);
  // The right number adds slot 8 to slot 6 and spans from the end stubs' top at 449, where the
  // left one shows slot 6 for the body alone.
  VerticalNumber(dc, 600, 449, 642, Slot(6) + Slot(8));
  shapepic_line(dc, 508, 449, 610, 449);
  shapepic_line(dc, 508, 642, 610, 642);
}
