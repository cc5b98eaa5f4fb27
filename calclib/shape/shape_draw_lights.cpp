// Lights (codes 140, 141, 150 and 151): a square, with a broken diagonal for
// 140, or two stacked rectangles, with a diagonal in the lower one for 141.
#include "shape_drawings.h"
#include "shape_primitives.h"

namespace {
// The square 95..385 x 275..565 with its width above.
void Square(HDC dc) {
  shapepic_thick(dc);
  shapepic_rect(dc, 95, 275, 385, 565);
}

void SquareWidth(HDC dc) {
  shapepic_dim(dc, 95, 160, 385, 160, 1);
  shapepic_line(dc, 95, 150, 95, 267);
  shapepic_line(dc, 385, 150, 385, 267);
  shapepic_centermark(dc, 240, 420);
}
}  // namespace

void shapepic_draw_140(HDC dc) {
  Square(dc);
  shapepic_line(dc, 105, 555, 230, 430);
  shapepic_line(dc, 250, 410, 375, 285);
  SquareWidth(dc);
}

void shapepic_draw_150(HDC dc) {
  Square(dc);
  SquareWidth(dc);
}

void shapepic_draw_141(int code, HDC dc) {
  shapepic_thick(dc);
  shapepic_rect(dc, 100, 200, 300, 400);
  shapepic_rect(dc, 100, 450, 300, 750);
  if (code == 141) shapepic_line(dc, 120, 730, 280, 470);
  shapepic_dim(dc, 100, 150, 300, 150, 1);
  shapepic_line(dc, 100, 140, 100, 192);
  shapepic_line(dc, 300, 140, 300, 192);
  shapepic_dim(dc, 450, 200, 450, 400, 3);
  shapepic_line(dc, 308, 200, 460, 200);
  shapepic_line(dc, 308, 400, 460, 400);
  shapepic_dim(dc, 450, 450, 450, 750, 2);
  shapepic_line(dc, 308, 450, 460, 450);
  shapepic_line(dc, 308, 750, 460, 750);
  shapepic_centermark(dc, 100, 300);
  shapepic_centermark(dc, 300, 300);
  shapepic_centermark(dc, 100, 600);
  shapepic_centermark(dc, 300, 600);
}
