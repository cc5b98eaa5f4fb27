// Boxes on plates (codes 103, 104 and 116 to 119): an elevation of the box
// on its plate above a plan in which the parts under the box are dotted.
#include "shape_dimensions.h"
#include "shape_drawings.h"
#include "shape_parts.h"
#include "shape_primitives.h"

namespace {
// The plate's thickness as a small dimension at x for the gap top..bottom,
// with extension lines from fromX.
void PlateThickness(HDC dc, int x, int top, int bottom, int fromX, int valueIndex) {
  shapepic_line(dc, fromX, top, x + 10, top);
  shapepic_line(dc, fromX, bottom, x + 10, bottom);
  shapepic_offsetdim(dc, x, top, bottom, 50, valueIndex, x + 10, bottom + 50, TA_LEFT | TA_BOTTOM);
}

// Elevation of 104 and 116 to 119: an upper box 340 x 90 from x 60 with a
// spigot on its right end, a lower box 60 high of the given width centred on
// plateCentre, a plate 280 x 20; heights at the left, plate at the right.
void LowBoxElevation(HDC dc, int lowerWidth, int plateCentre, int upperIndex, int lowerIndex, int plateIndex) {
  shapepic_thick(dc);
  shapepic_rect(dc, 60, 55, 400, 145);
  shapepic_rect(dc, plateCentre - lowerWidth / 2, 145, plateCentre + lowerWidth / 2, 205);
  shapepic_rect(dc, plateCentre - 140, 205, plateCentre + 140, 225);
  shapepic_spigot_right(dc, 400, 100, 80);
  shapepic_vdim(dc, 55, 145, 20, 52, 52, upperIndex);
  shapepic_vdim(dc, 145, 205, 20, 52, plateCentre - 148, lowerIndex);
  PlateThickness(dc, 380, 205, 225, plateCentre + 148, plateIndex);
  shapepic_duct_vertical(dc, 540, 60, 140, 428);
}

constexpr int kPlanTop = 420, kPlanBottom = 640, kPlanCentre = 530, kPartsCentre = 200;

// Plan of 116 to 119: the upper box with its spigot, its length above the
// plan and its depth at the left, and the distance to the parts' centre.
void LowBoxPlan(HDC dc, int lengthIndex, int depthIndex, int centreIndex) {
  shapepic_thick(dc);
  shapepic_rect(dc, 60, kPlanTop, 400, kPlanBottom);
  shapepic_spigot_right(dc, 400, kPlanCentre, 80);
  shapepic_hdim(dc, 60, 400, 30, 47, 47, lengthIndex);
  shapepic_vdim(dc, kPlanTop, kPlanBottom, 20, 52, 52, depthIndex);
  shapepic_hdim(dc, 60, kPartsCentre, 700, kPlanBottom + 8, kPlanCentre, centreIndex);
  shapepic_dotted(dc);
  shapepic_line(dc, kPartsCentre - 110, kPlanCentre, kPartsCentre + 110, kPlanCentre);
}

// A square plate of width 280 and the given depth under the box's left
// part: thick where it shows, dotted under the box.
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
  shapepic_centermark(dc, 400, 100);
}
}  // namespace

void shapepic_draw_103(HDC dc) {
  shapepic_thick(dc);
  shapepic_rect(dc, 71, 411, 369, 709);
  shapepic_rect(dc, 93, 433, 347, 687);
  shapepic_circle(dc, 220, 560, 75);
  shapepic_dotted(dc);
  shapepic_line(dc, 40, 560, 400, 560);
  shapepic_line(dc, 220, 390, 220, 730);
  shapepic_thick(dc);
  shapepic_rect(dc, 93, 195, 347, 250);
  shapepic_rect(dc, 71, 250, 369, 268);
  shapepic_spigot_top(dc, 220, 195, 148, 18);
  shapepic_hdim(dc, 146, 294, 140, 169, 169, 1);
  shapepic_hdim(dc, 93, 347, 740, 695, 695, 2);
  shapepic_hdim(dc, 71, 369, 775, 717, 717, 3);
  shapepic_vdim(dc, 195, 250, 430, 355, 377, 4);
  PlateThickness(dc, 30, 250, 268, 63, 5);
  shapepic_centermark(dc, 220, 560);
  shapepic_centermark(dc, 220, 195);
}

void shapepic_draw_104(HDC dc) {
  LowBoxElevation(dc, 240, 200, 4, 5, 6);
  // Plan: the upper box with its spigot over the square plate and the lower
  // box, both dotted where the box covers them.
  shapepic_thick(dc);
  shapepic_rect(dc, 60, kPlanTop, 400, kPlanBottom);
  shapepic_spigot_right(dc, 400, kPlanCentre, 80);
  SquarePlate(dc, 280);
  shapepic_dotted(dc);
  shapepic_line(dc, 320, kPlanTop, 320, kPlanBottom);
  shapepic_hdim(dc, 60, 400, 30, 47, 47, 3);
  shapepic_vdim(dc, kPlanTop, kPlanBottom, 20, 52, 52, 1);
  shapepic_hdim(dc, 80, 320, 710, kPlanBottom + 8, kPlanBottom + 8, 1);
  shapepic_hdim(dc, 60, 340, 775, 678, 678, 2);
  Marks(dc);
}

void shapepic_draw_116(HDC dc) {
  LowBoxElevation(dc, 200, kPartsCentre, 6, 7, 8);
  DottedCircle(dc, 140);
  DottedCircle(dc, 100);
  LowBoxPlan(dc, 1, 2, 3);
  PartWidth(dc, 100, 740, 4);
  PartWidth(dc, 140, 780, 5);
  Marks(dc);
}

void shapepic_draw_117(HDC dc) {
  LowBoxElevation(dc, 200, kPartsCentre, 6, 7, 8);
  DottedCircle(dc, 100);
  LowBoxPlan(dc, 1, 2, 3);
  SquarePlate(dc, 280);
  PartWidth(dc, 100, 740, 4);
  PartWidth(dc, 140, 780, 5);
  Marks(dc);
}

void shapepic_draw_118(HDC dc) {
  LowBoxElevation(dc, 200, kPartsCentre, 6, 7, 8);
  LowBoxPlan(dc, 1, 2, 3);
  SquarePlate(dc, 280);
  shapepic_dotted(dc);
  shapepic_rect(dc, kPartsCentre - 100, kPlanCentre - 100, kPartsCentre + 100, kPlanCentre + 100);
  PartWidth(dc, 100, 740, 4);
  PartWidth(dc, 140, 780, 5);
  Marks(dc);
}

void shapepic_draw_119(HDC dc) {
  LowBoxElevation(dc, 200, kPartsCentre, 7, 8, 9);
  DottedCircle(dc, 100);
  LowBoxPlan(dc, 1, 2, 3);
  SquarePlate(dc, 240);
  PartWidth(dc, 100, 740, 4);
  PartWidth(dc, 140, 780, 6);
  shapepic_vdim(dc, kPlanCentre - 120, kPlanCentre + 120, 440, kPartsCentre + 148, kPartsCentre + 148, 5);
  Marks(dc);
}
