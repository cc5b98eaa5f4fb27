// Boxes on plates (codes 103, 104 and 116 to 119): an elevation of the box
// on its plate above a plan in which the parts under the box are dotted.
#include "shape_dimensions.h"
#include "shape_drawings.h"
#include "shape_parts.h"
#include "shape_primitives.h"

namespace {
// The box of 104 and 116 to 119 runs from kBoxLeft to kBoxRight in both views,
// far enough from the picture's left edge for the heights and the depth
// (vertical dimensions at kLeftDimX, their texts right of the line) to stand
// clear of it, and far enough from its right edge for the plate depth of 119
// to stand right of the spigot; the parts under the box are centred on
// kPartsCentre. The elevation starts low enough for the length's text above
// it to stay clear of the title.
constexpr int kBoxLeft = 85, kBoxRight = 425;
constexpr int kLeftDimX = 12;
constexpr int kPartsCentre = kBoxLeft + 140;
constexpr int kBoxTop = 85, kLowerTop = kBoxTop + 90, kPlateTop = kLowerTop + 60, kPlateBottom = kPlateTop + 20;
constexpr int kLengthY = kBoxTop - 30;
constexpr int kPlateDepthX = 490;  // 119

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
  const int spigotY = (kBoxTop + kLowerTop) / 2;
  shapepic_thick(dc);
  shapepic_rect(dc, kBoxLeft, kBoxTop, kBoxRight, kLowerTop);
  shapepic_rect(dc, kPartsCentre - lowerWidth / 2, kLowerTop, kPartsCentre + lowerWidth / 2, kPlateTop);
  shapepic_rect(dc, kPartsCentre - 140, kPlateTop, kPartsCentre + 140, kPlateBottom);
  shapepic_spigot_right(dc, kBoxRight, spigotY, 80);
  shapepic_vdim(dc, kBoxTop, kLowerTop, kLeftDimX, kBoxLeft - 8, kBoxLeft - 8, upperIndex);
  shapepic_vdim(dc, kLowerTop, kPlateTop, kLeftDimX, kBoxLeft - 8, kPartsCentre - 148, lowerIndex);
  PlateThickness(dc, kPartsCentre + 180, kPlateTop, kPlateBottom, kPartsCentre + 148, plateIndex);
  shapepic_duct_vertical(dc, 540, spigotY - 40, spigotY + 40, kBoxRight + 28);
}

constexpr int kPlanCentre = 530;
constexpr int kPlanDepth = 220;      // 116 to 119
constexpr int kNozzlePlanDepth = 240;  // 104

// Plan of the upper box with its spigot, its length above the elevation and
// its depth at the left.
void BoxPlan(HDC dc, int depth, int lengthIndex, int depthIndex) {
  const int top = kPlanCentre - depth / 2, bottom = kPlanCentre + depth / 2;
  shapepic_thick(dc);
  shapepic_rect(dc, kBoxLeft, top, kBoxRight, bottom);
  shapepic_spigot_right(dc, kBoxRight, kPlanCentre, 80);
  shapepic_hdim(dc, kBoxLeft, kBoxRight, kLengthY, kBoxTop - 8, kBoxTop - 8, lengthIndex);
  shapepic_vdim(dc, top, bottom, kLeftDimX, kBoxLeft - 8, kBoxLeft - 8, depthIndex);
}

constexpr int kPlanTop = kPlanCentre - kPlanDepth / 2, kPlanBottom = kPlanCentre + kPlanDepth / 2;

// Plan of 116 to 119: the box and the distance from its left end to the
// parts' centre under the plan.
void LowBoxPlan(HDC dc, int lengthIndex, int depthIndex, int centreIndex) {
  BoxPlan(dc, kPlanDepth, lengthIndex, depthIndex);
  shapepic_hdim(dc, kBoxLeft, kPartsCentre, 705, kPlanBottom + 8, kPlanCentre, centreIndex);
  shapepic_dotted(dc);
  shapepic_line(dc, kPartsCentre - 110, kPlanCentre, kPartsCentre + 110, kPlanCentre);
}

// A plate of width 280 and the given depth under the left part of a box of
// the given depth: thick where it shows, dotted under the box.
void SquarePlate(HDC dc, int depth, int boxDepth = kPlanDepth) {
  const int top = kPlanCentre - depth / 2, bottom = kPlanCentre + depth / 2;
  const int boxTop = kPlanCentre - boxDepth / 2, boxBottom = kPlanCentre + boxDepth / 2;
  const int left = kPartsCentre - 140, right = kPartsCentre + 140;
  shapepic_thick(dc);
  shapepic_line(dc, left, boxTop, left, top);
  shapepic_lineto(dc, right, top);
  shapepic_lineto(dc, right, boxTop);
  shapepic_line(dc, left, boxBottom, left, bottom);
  shapepic_lineto(dc, right, bottom);
  shapepic_lineto(dc, right, boxBottom);
  shapepic_dotted(dc);
  shapepic_line(dc, right, boxTop, right, boxBottom);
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
  shapepic_centermark(dc, kBoxRight, (kBoxTop + kLowerTop) / 2);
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
  BoxPlan(dc, kNozzlePlanDepth, 3, 1);
  const int top = kPlanCentre - kNozzlePlanDepth / 2, bottom = kPlanCentre + kNozzlePlanDepth / 2;
  SquarePlate(dc, 280, kNozzlePlanDepth);
  shapepic_dotted(dc);
  shapepic_line(dc, kPartsCentre - 120, top, kPartsCentre - 120, bottom);
  shapepic_line(dc, kPartsCentre + 120, top, kPartsCentre + 120, bottom);
  shapepic_hdim(dc, kPartsCentre - 120, kPartsCentre + 120, 720, bottom + 8, bottom + 8, 1);
  shapepic_hdim(dc, kPartsCentre - 140, kPartsCentre + 140, 775, kPlanCentre + 148, kPlanCentre + 148, 2);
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
  // The plate's depth at the picture's right edge, its text between the
  // spigot's stubs.
  const int plateRight = kPartsCentre + 140 + 8;
  shapepic_dim_text_left(dc, kPlateDepthX, kPlanCentre - 120, kPlanCentre + 120, 5);
  shapepic_line(dc, plateRight, kPlanCentre - 120, kPlateDepthX + 10, kPlanCentre - 120);
  shapepic_line(dc, plateRight, kPlanCentre + 120, kPlateDepthX + 10, kPlanCentre + 120);
  Marks(dc);
}
