// Round diffusers and disc valves (codes 101, 102, 110, 111, 112, 113 and
// 115): an elevation of neck, skirt and disc (with a plenum box for 102, 110
// and 115) above a plan of concentric circles.
#include "shape_drawings.h"
#include "shape_parts.h"
#include "shape_primitives.h"

namespace {
constexpr int kAxis = 220;
constexpr int kPlanCentre = 590;
// The box's width in the plan, right of the rim (which ends at 390) with its
// text inside the picture.
constexpr int kPlanBoxWidthX = 420;

// Neck 140 wide and 40 high under a box ending at y 190, a skirt 40 high, a
// rim ending in lips 20 high 340 across, and a disc 180 wide; the neck's
// diameter inside its lower end and the heights of neck and skirt.
void NeckSkirtDisc(HDC dc) {
  shapepic_thick(dc);
  shapepic_moveto(dc, 150, 190);
  shapepic_lineto(dc, 150, 230);
  shapepic_lineto(dc, 85, 270);
  shapepic_lineto(dc, 60, 270);
  shapepic_lineto(dc, 50, 250);
  shapepic_moveto(dc, 290, 190);
  shapepic_lineto(dc, 290, 230);
  shapepic_lineto(dc, 355, 270);
  shapepic_lineto(dc, 380, 270);
  shapepic_lineto(dc, 390, 250);
  shapepic_line(dc, 130, 290, 310, 290);
  shapepic_dotted(dc);
  shapepic_line(dc, kAxis, 195, kAxis, 300);
  shapepic_dim(dc, 150, 226, 290, 226, 2);
  shapepic_vdim(dc, 190, 230, 430, 348, 298, 6);
  shapepic_vdim(dc, 230, 270, 430, 298, 388, 7);
  shapepic_hdim(dc, 130, 310, 330, 298, 298, 4);
}

// The plan's rim circle, 340 across, with its diameter above it.
void Rim(HDC dc) {
  shapepic_thick(dc);
  shapepic_circle(dc, kAxis, kPlanCentre, 170);
}

void RimDiameter(HDC dc) { shapepic_hdim(dc, 50, 390, 390, kPlanCentre, kPlanCentre, 3); }

// A plenum box 240 wide from y 60 to 190 in the elevation and its plan,
// with the box's height and width.
void SquareBox(HDC dc) {
  shapepic_thick(dc);
  shapepic_rect(dc, 100, 60, 340, 190);
  shapepic_vdim(dc, 60, 190, 430, 348, 348, 5);
}

void SquareBoxPlan(HDC dc) {
  shapepic_thick(dc);
  shapepic_rect(dc, 100, kPlanCentre - 120, 340, kPlanCentre + 120);
  shapepic_dotted(dc);
  shapepic_line(dc, 40, kPlanCentre, 400, kPlanCentre);
  shapepic_line(dc, kAxis, kPlanCentre - 180, kAxis, kPlanCentre + 180);
  shapepic_vdim(dc, kPlanCentre - 120, kPlanCentre + 120, kPlanBoxWidthX, 348, 348, 1);
}
}  // namespace

void shapepic_draw_101(HDC dc) {
  shapepic_thick(dc);
  shapepic_circle(dc, 220, 600, 160);
  shapepic_thin(dc);
  shapepic_circle(dc, 220, 600, 150);
  shapepic_circle(dc, 220, 600, 125);
  shapepic_dotted(dc);
  shapepic_circle(dc, 220, 600, 110);
  shapepic_thick(dc);
  shapepic_circle(dc, 220, 600, 60);
  shapepic_line(dc, 110, 300, 330, 300);
  shapepic_moveto(dc, 160, 190);
  shapepic_lineto(dc, 160, 240);
  shapepic_lineto(dc, 95, 290);
  shapepic_lineto(dc, 70, 290);
  shapepic_lineto(dc, 60, 280);
  shapepic_moveto(dc, 280, 190);
  shapepic_lineto(dc, 280, 240);
  shapepic_lineto(dc, 345, 290);
  shapepic_lineto(dc, 370, 290);
  shapepic_lineto(dc, 380, 280);
  shapepic_dotted(dc);
  shapepic_line(dc, 40, 600, 400, 600);
  shapepic_line(dc, 220, 420, 220, 780);
  shapepic_line(dc, 220, 180, 220, 310);
  shapepic_thin(dc);
  shapepic_line(dc, 60, 270, 60, 55);
  shapepic_line(dc, 380, 270, 380, 55);
  shapepic_line(dc, 160, 180, 160, 130);
  shapepic_line(dc, 280, 180, 280, 130);
  shapepic_line(dc, 110, 320, 110, 410);
  shapepic_line(dc, 330, 320, 330, 410);
  shapepic_line(dc, 290, 240, 415, 240);
  shapepic_line(dc, 380, 290, 415, 290);
  shapepic_dim(dc, 60, 65, 380, 65, 2);
  shapepic_dim(dc, 160, 140, 280, 140, 1);
  shapepic_dim(dc, 110, 400, 330, 400, 3);
  shapepic_dim(dc, 415, 240, 415, 290, 4);
  shapepic_centermark(dc, 220, 600);
  shapepic_centermark(dc, 220, 240);
}

void shapepic_draw_102(HDC dc) {
  SquareBox(dc);
  shapepic_spigot_left(dc, 100, 125, 80);
  NeckSkirtDisc(dc);
  shapepic_duct_vertical(dc, 20, 85, 165, 72);
  Rim(dc);
  SquareBoxPlan(dc);
  shapepic_spigot_left(dc, 100, kPlanCentre, 80);
  RimDiameter(dc);
  shapepic_centermark(dc, kAxis, kPlanCentre);
  shapepic_centermark(dc, 100, 125);
}

void shapepic_draw_115(HDC dc) {
  SquareBox(dc);
  shapepic_spigot_top(dc, kAxis, 60, 80);
  NeckSkirtDisc(dc);
  shapepic_duct_horizontal(dc, 110, 180, 260, 68);
  Rim(dc);
  SquareBoxPlan(dc);
  RimDiameter(dc);
  shapepic_centermark(dc, kAxis, kPlanCentre);
  shapepic_centermark(dc, kAxis, 60);
}

void shapepic_draw_110(HDC dc) {
  shapepic_thick(dc);
  shapepic_rect(dc, 120, 60, 320, 190);
  shapepic_vdim(dc, 60, 190, 430, 328, 348, 5);
  shapepic_spigot_left(dc, 120, 125, 90);
  NeckSkirtDisc(dc);
  shapepic_duct_vertical(dc, -30, 80, 170, 92);
  Rim(dc);
  shapepic_circle(dc, kAxis, kPlanCentre, 100);
  // The stubs meet the round box 45 off its centre line, at x 131.
  shapepic_spigot_left(dc, 131, kPlanCentre, 90);
  shapepic_dotted(dc);
  shapepic_line(dc, 120, kPlanCentre, 320, kPlanCentre);
  shapepic_line(dc, kAxis, kPlanCentre - 100, kAxis, kPlanCentre + 100);
  shapepic_vdim(dc, kPlanCentre - 100, kPlanCentre + 100, kPlanBoxWidthX, 228, 228, 1);
  RimDiameter(dc);
  shapepic_centermark(dc, kAxis, kPlanCentre);
  shapepic_centermark(dc, 120, 125);
}

namespace {
// A disc 340 across and 50 thick with a neck 140 across standing on it at
// neckX; the plan's neck circle 90 off the centre for 113.
void DiscValve(HDC dc, int neckX) {
  const int planY = 580;
  shapepic_thick(dc);
  shapepic_circle(dc, kAxis, planY, 170);
  shapepic_circle(dc, neckX, planY, 70);
  shapepic_dotted(dc);
  shapepic_line(dc, 40, planY, 400, planY);
  shapepic_line(dc, neckX, planY - 190, neckX, planY + 190);
  shapepic_thick(dc);
  shapepic_rect(dc, 50, 230, 390, 280);
  shapepic_spigot_top(dc, neckX, 230, 140, 50);
  shapepic_dotted(dc);
  shapepic_line(dc, neckX, 170, neckX, 290);
  shapepic_hdim(dc, neckX - 70, neckX + 70, 140, 172, 172, 1);
  shapepic_hdim(dc, 50, 390, 340, 288, 288, 2);
  shapepic_vdim(dc, 230, 280, 440, 398, 398, 3);
}
}  // namespace

void shapepic_draw_112(HDC dc) {
  DiscValve(dc, kAxis);
  shapepic_centermark(dc, kAxis, 580);
  shapepic_centermark(dc, kAxis, 230);
}

void shapepic_draw_113(HDC dc) {
  const int neckX = kAxis + 90;
  DiscValve(dc, neckX);
  shapepic_hdim(dc, neckX, 390, 785, 580, 588, 4);
  shapepic_centermark(dc, neckX, 580);
  shapepic_centermark(dc, neckX, 230);
}
