// A slotted disc (code 191) in two views, and a half-round displacement unit
// (code 192): an elevation with a round connection over a D-shaped plan.
#include "shape_dimensions.h"
#include "shape_drawings.h"
#include "shape_primitives.h"
#include "shape_state.h"

void shapepic_draw_191(HDC dc) {
  shapepic_thick(dc);
  shapepic_arc(dc, -45, 300, 145, 500, 145, 390, -45, 390);
  shapepic_arc(dc, -45, 300, 145, 500, -45, 410, 145, 410);
  shapepic_line(dc, -65, 390, 165, 390);
  shapepic_line(dc, -65, 410, 165, 410);
  shapepic_line(dc, 450, 300, 450, 500);
  shapepic_arc(dc, 355, 300, 545, 500, 545, 390, 450, 300);
  shapepic_arc(dc, 355, 300, 545, 500, 450, 500, 545, 410);
  shapepic_line(dc, 450, 390, 565, 390);
  shapepic_line(dc, 450, 410, 565, 410);
  shapepic_centermark(dc, 450, 400);
  shapepic_dim(dc, 350, 300, 350, 500, 1);
  shapepic_line(dc, 340, 300, 442, 300);
  shapepic_line(dc, 340, 500, 442, 500);
  shapepic_dim(dc, 450, 550, 565, 550, 2);
  shapepic_line(dc, 450, 508, 450, 560);
  shapepic_line(dc, 565, 418, 565, 560);
  shapepic_line(dc, 173, 390, 275, 390);
  shapepic_line(dc, 173, 410, 275, 410);
  shapepic_offsetdim(dc, 245, 390, 410, 50, 3, 255, 420, TA_LEFT | TA_TOP);
}

void shapepic_draw_192(HDC dc) {
  const int count = shapepic_state().valueCount;
  shapepic_thick(dc);
  if (count < 7) {
    shapepic_rect(dc, 70, 40, 350, 370);
  } else {
    shapepic_rect(dc, 70, 40, 350, 180);
    shapepic_rect(dc, 70, 180, 350, 370);
    if (count >= 8) shapepic_rect(dc, 70, 370, 350, 410);
  }
  shapepic_circle(dc, 210, 100, 30);
  shapepic_centermark(dc, 210, 100);
  shapepic_thin(dc);
  // The height runs from the lower box's top, or for the single box from its
  // own top, to the bottom of the band or of the box.
  const int top = count < 7 ? 40 : 180;
  const int bottom = count >= 8 ? 410 : 370;
  shapepic_dim_sum(dc, 410, top, 410, bottom, 2, 7, 8);
  shapepic_line(dc, 358, top, 420, top);
  shapepic_line(dc, 358, bottom, 420, bottom);
  shapepic_line(dc, 0, 40, 62, 40);
  shapepic_line(dc, 0, 70, 202, 70);
  shapepic_offsetdim(dc, 10, 40, 70, 30, 5, 0, 85, TA_RIGHT | TA_TOP);
  shapepic_dim(dc, 110, 70, 110, 130, 1);
  shapepic_line(dc, 100, 70, 202, 70);
  shapepic_line(dc, 100, 130, 202, 130);
  shapepic_thick(dc);
  shapepic_line(dc, 70, 640, 70, 730);
  shapepic_lineto(dc, 350, 730);
  shapepic_lineto(dc, 350, 640);
  shapepic_arc(dc, 70, 510, 350, 770, 350, 640, 70, 640);
  shapepic_dim(dc, 70, 480, 350, 480, 3);
  shapepic_line(dc, 70, 470, 70, 632);
  shapepic_line(dc, 350, 470, 350, 632);
  shapepic_dim(dc, 410, 510, 410, 730, 4);
  shapepic_line(dc, 218, 510, 420, 510);
  shapepic_line(dc, 358, 730, 420, 730);
  shapepic_centermark(dc, 210, 730);
}
