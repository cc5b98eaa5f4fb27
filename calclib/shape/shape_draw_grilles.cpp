// Grilles and face plates (codes 105, 106, 109 and 114): box or plate with a
// spigot on its left, either as elevation over a turned plan (105, 106) or
// side view beside front view (109, 114).
#include <stdio.h>

#include "shape_dimensions.h"
#include "shape_drawings.h"
#include "shape_parts.h"
#include "shape_primitives.h"
#include "shape_state.h"

void shapepic_draw_105(HDC dc) {
  shapepic_thick(dc);
  shapepic_rect(dc, 150, 80, 280, 180);
  shapepic_line(dc, 280, 60, 280, 200);
  shapepic_spigot_left(dc, 150, 130, 80);
  shapepic_vdim(dc, 80, 180, 340, 288, 288, 4);
  shapepic_vdim(dc, 60, 200, 410, 288, 288, 5);
  shapepic_duct_vertical(dc, -30, 90, 170, 122);
  shapepic_thick(dc);
  shapepic_rect(dc, 150, 320, 280, 660);
  shapepic_line(dc, 280, 300, 280, 680);
  shapepic_spigot_left(dc, 150, 490, 80);
  shapepic_vdim(dc, 320, 660, 340, 288, 288, 1);
  shapepic_vdim(dc, 300, 680, 410, 288, 288, 2);
  shapepic_hdim(dc, 150, 280, 730, 668, 688, 3);
  shapepic_centermark(dc, 150, 490);
  shapepic_centermark(dc, 150, 130);
}

void shapepic_draw_106(HDC dc) {
  shapepic_thick(dc);
  shapepic_moveto(dc, 150, 100);
  shapepic_lineto(dc, 310, 100);
  shapepic_lineto(dc, 310, 250);
  shapepic_lineto(dc, 220, 250);
  shapepic_lineto(dc, 220, 200);
  shapepic_lineto(dc, 150, 200);
  shapepic_lineto(dc, 150, 100);
  shapepic_line(dc, 200, 250, 350, 250);
  shapepic_spigot_left(dc, 150, 150, 80);
  shapepic_vdim(dc, 100, 200, 60, 142, 142, 4);
  shapepic_vdim(dc, 200, 250, 60, 142, 192, 5);
  shapepic_duct_vertical(dc, -30, 110, 190, 122);
  shapepic_thick(dc);
  shapepic_rect(dc, 150, 330, 310, 660);
  shapepic_spigot_left(dc, 150, 495, 80);
  shapepic_dotted(dc);
  shapepic_line(dc, 220, 330, 220, 660);
  shapepic_vdim(dc, 330, 660, 360, 318, 318, 1);
  shapepic_hdim(dc, 220, 310, 705, 668, 668, 2);
  shapepic_hdim(dc, 150, 310, 765, 668, 715, 3);
  shapepic_centermark(dc, 150, 495);
  shapepic_centermark(dc, 150, 150);
}

namespace {
// Side view left, front right, both 100 high about y 400; the front's height
// right of it with its text inside the picture.
constexpr int kFrontLeft = 200, kFrontRight = 400, kFrontCentre = 300;
constexpr int kFrontHeightX = kFrontRight + 20;

// The duct's width and height across a spigot (code 109), left of the picture.
void DuctSizeLeft(HDC dc, int y1, int y2, int extentX) {
  if (!shapepic_has_duct()) return;
  char text[32];
  snprintf(text, sizeof text, "%dx%d", shapepic_duct_width(), shapepic_duct_height());
  shapepic_dimtext(dc, -30, y1, -30, y2, text);
  shapepic_line(dc, -40, y1, extentX, y1);
  shapepic_line(dc, -40, y2, extentX, y2);
}

// The front 200 x 100 right of the side view, with its width and height.
void Front(HDC dc, int widthIndex, int heightIndex) {
  shapepic_thick(dc);
  shapepic_rect(dc, kFrontLeft, 350, kFrontRight, 450);
  shapepic_hdim(dc, kFrontLeft, kFrontRight, 300, 342, 342, widthIndex);
  shapepic_vdim(dc, 350, 450, kFrontHeightX, kFrontRight + 8, kFrontRight + 8, heightIndex);
}

// A round outlet 80 across in the front, its diameter below it.
void Outlet(HDC dc, int diameterIndex) {
  shapepic_thick(dc);
  shapepic_circle(dc, kFrontCentre, 400, 40);
  shapepic_hdim(dc, kFrontCentre - 40, kFrontCentre + 40, 500, 400, 400, diameterIndex);
}
}  // namespace

void shapepic_draw_109(HDC dc) {
  shapepic_thick(dc);
  shapepic_line(dc, 130, 350, 130, 450);
  shapepic_spigot_left(dc, 130, 400, 60);
  Front(dc, 1, 2);
  DuctSizeLeft(dc, 370, 430, 102);
  shapepic_centermark(dc, kFrontCentre, 400);
  shapepic_centermark(dc, 130, 400);
}

void shapepic_draw_114(HDC dc) {
  // The box's depth over the side view, its text right of the stems and
  // short of the front's extension lines.
  shapepic_thick(dc);
  shapepic_rect(dc, 100, 350, 130, 450);
  shapepic_spigot_left(dc, 100, 400, 60);
  Front(dc, 2, 3);
  Outlet(dc, 1);
  shapepic_line(dc, 100, 342, 100, 300);
  shapepic_line(dc, 130, 342, 130, 300);
  shapepic_offsetdim_h(dc, 310, 100, 130, 40, 4, 140, 300, TA_LEFT | TA_BOTTOM);
  shapepic_centermark(dc, kFrontCentre, 400);
  shapepic_centermark(dc, 115, 400);
}
