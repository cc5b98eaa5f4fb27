// Boxes on plates (codes 103, 104 and 116 to 119): an elevation of the box
// on its plate above a plan in which the parts under the box are dotted.
#include "shape_dimensions.h"
#include "shape_drawings.h"
#include "shape_parts.h"
#include "shape_primitives.h"

namespace {
// The box of 104 and 116 to 119 runs from kBoxLeft to kBoxRight in both views,
// far enough from the picture's left edge for the heights and the depth
// (vertical dimensions at x 20, their texts right of the line) to stand
// clear of it; the parts under the box are centred on kPartsCentre.
constexpr int kBoxLeft = 100, kBoxRight = 440;
constexpr int kLeftDimX = 20;
constexpr int kPartsCentre = 240;

// The plate's thickness as a small dimension at x for the gap top..bottom,
// with extension lines from fromX.
void PlateThickness(HDC dc, int x, int top, int bottom, int fromX, int valueIndex) {
  shapepic_line(dc, fromX, top, x + 10, top);
  shapepic_line(dc, fromX, bottom, x + 10, bottom);
  shapepic_offsetdim(dc, x, top, bottom, 50, valueIndex, x + 10, bottom + 50, TA_LEFT | TA_BOTTOM);
}

// Elevation of 104 and 116 to 119: an upper box 340 x 90 with a spigot on its
// right end, a lower box 60 high of the given width under the parts' centre,
// a plate 280 x 20; heights at the left, plate at the right.
void LowBoxElevation(HDC dc, int lowerWidth, int upperIndex, int lowerIndex, int plateIndex) {
  shapepic_thick(dc);
  shapepic_rect(dc, kBoxLeft, 55, kBoxRight, 145);
  shapepic_rect(dc, kPartsCentre - lowerWidth / 2, 145, kPartsCentre + lowerWidth / 2, 205);
  shapepic_rect(dc, kPartsCentre - 140, 205, kPartsCentre + 140, 225);
  shapepic_spigot_right(dc, kBoxRight, 100, 80);
  shapepic_vdim(dc, 55, 145, kLeftDimX, kBoxLeft - 8, kBoxLeft - 8, upperIndex);
  shapepic_vdim(dc, 145, 205, kLeftDimX, kBoxLeft - 8, kPartsCentre - 148, lowerIndex);
  PlateThickness(dc, kPartsCentre + 180, 205, 225, kPartsCentre + 148, plateIndex);
  shapepic_duct_vertical(dc, 540, 60, 140, kBoxRight + 28);
}

constexpr int kPlanTop = 420, kPlanBottom = 640, kPlanCentre = 530;

// Plan of the upper box with its spigot, its length above the plan and its
// depth at the left.
void BoxPlan(HDC dc, int lengthIndex, int depthIndex) {
  shapepic_thick(dc);
  shapepic_rect(dc, kBoxLeft, kPlanTop, kBoxRight, kPlanBottom);
  shapepic_spigot_right(dc, kBoxRight, kPlanCentre, 80);
  shapepic_hdim(dc, kBoxLeft, kBoxRight, 30, 47, 47, lengthIndex);
  shapepic_vdim(dc, kPlanTop, kPlanBottom, kLeftDimX, kBoxLeft - 8, kBoxLeft - 8, depthIndex);
}

// Plan of 116 to 119: the box and the distance from its left end to the
// parts' centre under the plan.
void LowBoxPlan(HDC dc, int lengthIndex, int depthIndex, int centreIndex) {
  BoxPlan(dc, lengthIndex, depthIndex);
  shapepic_hdim(dc, kBoxLeft, kPartsCentre, 705, kPlanBottom + 8, kPlanCentre, centreIndex);
  shapepic_dotted(dc);
  shapepic_line(dc, kPartsCentre - 110, kPlanCentre, kPartsCentre + 110, kPlanCentre);
}

// A plate of width 280 and the given depth under the box's left part: thick
// where it shows, dotted under the box.
void SquarePlate(HDC dc, int depth) {
  const int top = kPlanCentre - depth / 2, bottom = kPlanCentre + depth / 2;
  const int left = kPartsCentre - 140, right = kPartsCentre + 140;
  shapepic_thick(dc);
  shapepic_line(dc, left, kPlanTop, left, top);
  shapepic_lineto(dc, right, top);
  shapepic_lineto(dc, right, kPlanTop);
  shapepic_line(dc, left, kPlanBottom, left, bottom);
  shapepic_lineto(dc, right, bottom);
  shapepic_lineto(dc, right, kPlanBottom);
  shapepic_dotted(dc);
  shapepic_line(dc, right, kPlanTop, right, kPlanBottom);
}

// A dotted circle under the box (drawn before the box, as circles fill).
void DottedCircle(HDC dc, int r) {
  shapepic_dotted(dc);
  shapepic_circle(dc, kPartsCentre, kPlanCentre, r);
}

// Diameters (or widths) of the parts under the box, below the plan.
void PartWidth(HDC dc, int halfWidth, int y, int valueIndex) {
  shapepic_hdim(dc, kPartsCentre - halfWidth, kPartsCentre + halfWidth, y, kPlanCentre, kPlanCentre, valueIndex);
}

void Marks(HDC dc) {
  shapepic_centermark(dc, kPartsCentre, kPlanCentre);
  shapepic_centermark(dc, kBoxRight, 100);
}
}  // namespace

void shapepic_draw_103(HDC dc) {
  // Plan above the two widths under it, elevation over the plan.
  const int c = 525;
  shapepic_thick(dc);
  shapepic_rect(dc, 71, c - 149, 369, c + 149);
  shapepic_rect(dc, 93, c - 127, 347, c + 127);
  shapepic_circle(dc, 220, c, 75);
  shapepic_dotted(dc);
  shapepic_line(dc, 40, c, 400, c);
  shapepic_line(dc, 220, c - 170, 220, c + 165);
  shapepic_thick(dc);
  shapepic_rect(dc, 93, 195, 347, 250);
  shapepic_rect(dc, 71, 250, 369, 268);
  shapepic_spigot_top(dc, 220, 195, 148, 18);
  shapepic_hdim(dc, 146, 294, 140, 169, 169, 1);
  shapepic_hdim(dc, 93, 347, 725, c + 135, c + 135, 2);
  shapepic_hdim(dc, 71, 369, 775, c + 157, c + 157, 3);
  shapepic_vdim(dc, 195, 250, 430, 355, 377, 4);
  PlateThickness(dc, 30, 250, 268, 63, 5);
  shapepic_centermark(dc, 220, c);
  shapepic_centermark(dc, 220, 195);
}

void shapepic_draw_104(HDC dc) {
  LowBoxElevation(dc, 240, 4, 5, 6);
  // Plan: the upper box with its spigot over the square plate and the lower
  // box, both dotted where the box covers them.
  BoxPlan(dc, 3, 1);
  SquarePlate(dc, 280);
  shapepic_dotted(dc);
  shapepic_line(dc, kPartsCentre + 120, kPlanTop, kPartsCentre + 120, kPlanBottom);
  shapepic_hdim(dc, kPartsCentre - 120, kPartsCentre + 120, 720, kPlanBottom + 8, kPlanBottom + 8, 1);
  shapepic_hdim(dc, kPartsCentre - 140, kPartsCentre + 140, 775, 678, 678, 2);
  Marks(dc);
}

void shapepic_draw_116(HDC dc) {
  LowBoxElevation(dc, 200, 6, 7, 8);
  DottedCircle(dc, 140);
  DottedCircle(dc, 100);
  LowBoxPlan(dc, 1, 2, 3);
  PartWidth(dc, 100, 745, 4);
  PartWidth(dc, 140, 785, 5);
  Marks(dc);
}

void shapepic_draw_117(HDC dc) {
  LowBoxElevation(dc, 200, 6, 7, 8);
  DottedCircle(dc, 100);
  LowBoxPlan(dc, 1, 2, 3);
  SquarePlate(dc, 280);
  PartWidth(dc, 100, 745, 4);
  PartWidth(dc, 140, 785, 5);
  Marks(dc);
}

void shapepic_draw_118(HDC dc) {
  LowBoxElevation(dc, 200, 6, 7, 8);
  LowBoxPlan(dc, 1, 2, 3);
  SquarePlate(dc, 280);
  shapepic_dotted(dc);
  shapepic_rect(dc, kPartsCentre - 100, kPlanCentre - 100, kPartsCentre + 100, kPlanCentre + 100);
  PartWidth(dc, 100, 745, 4);
  PartWidth(dc, 140, 785, 5);
  Marks(dc);
}

void shapepic_draw_119(HDC dc) {
  LowBoxElevation(dc, 200, 7, 8, 9);
  DottedCircle(dc, 100);
  LowBoxPlan(dc, 1, 2, 3);
  SquarePlate(dc, 240);
  PartWidth(dc, 100, 745, 4);
  PartWidth(dc, 140, 785, 6);
  // The plate's depth right of the spigot.
  shapepic_vdim(dc, kPlanCentre - 120, kPlanCentre + 120, kBoxRight + 40, kPartsCentre + 148, kPartsCentre + 148,
                5);
  Marks(dc);
}
