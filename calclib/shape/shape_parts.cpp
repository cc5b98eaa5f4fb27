// Spigots, duct dimensions, flow symbols and plain dimensions with their
// extension lines, in picture units.
#include "shape_parts.h"

#include "shape_primitives.h"
#include "shape_state.h"

namespace {
constexpr int kBeyond = 10;  // extension lines reach 10 units past the dimension line
constexpr int kTextGap = 5, kTextDrop = 18;  // a vertical dimension's text beside its line

// The end lies 10 past the target, on the side away from the start. For example, 92 toward 60
// gives 50 and 400 toward 430 gives 440. When both are equal, it gives to - 10.
int Towards(int from, int to) { return from < to ? to + kBeyond : to - kBeyond; }
}  // namespace

// The width is halved by integer division, so a width of 75 puts the stubs at y - 37 and y + 37.
// Each spigot function leaves the thick pen selected.
void shapepic_spigot_left(HDC dc, int x, int y, int width, int length) {
  shapepic_thick(dc);
  shapepic_line(dc, x - length, y - width / 2, x, y - width / 2);
  shapepic_line(dc, x - length, y + width / 2, x, y + width / 2);
}

void shapepic_spigot_right(HDC dc, int x, int y, int width, int length) {
  shapepic_thick(dc);
  shapepic_line(dc, x, y - width / 2, x + length, y - width / 2);
  shapepic_line(dc, x, y + width / 2, x + length, y + width / 2);
}

void shapepic_spigot_top(HDC dc, int x, int y, int width, int length) {
  shapepic_thick(dc);
  shapepic_line(dc, x - width / 2, y - length, x - width / 2, y);
  shapepic_line(dc, x + width / 2, y - length, x + width / 2, y);
}

void shapepic_spigot_bottom(HDC dc, int x, int y, int width, int length) {
  shapepic_thick(dc);
  shapepic_line(dc, x - width / 2, y, x - width / 2, y + length);
  shapepic_line(dc, x + width / 2, y, x + width / 2, y + length);
}

// The extension lines start 10 beyond the dimension line on its far side and run to extentX.
void shapepic_duct_vertical(HDC dc, int x, int y1, int y2, int extentX) {
  if (!shapepic_has_duct()) return;
  shapepic_dimnum(dc, x, y1, x, y2, shapepic_duct_width());
  shapepic_line(dc, x - kBeyond, y1, extentX, y1);
  shapepic_line(dc, x - kBeyond, y2, extentX, y2);
}

void shapepic_duct_horizontal(HDC dc, int y, int x1, int x2, int fromY) {
  if (!shapepic_has_duct()) return;
  shapepic_dimnum(dc, x1, y, x2, y, shapepic_duct_width());
  shapepic_line(dc, x1, fromY, x1, Towards(fromY, y));
  shapepic_line(dc, x2, fromY, x2, Towards(fromY, y));
}

// Each end has its own starting edge. For example, hdim(110, 400, 60, 92, 92) draws both extension
// lines from 92 up to 50.
void shapepic_hdim(HDC dc, int x1, int x2, int y, int fromY1, int fromY2, int valueIndex) {
  shapepic_dim(dc, x1, y, x2, y, valueIndex);
  shapepic_line(dc, x1, fromY1, x1, Towards(fromY1, y));
  shapepic_line(dc, x2, fromY2, x2, Towards(fromY2, y));
}

void shapepic_vdim(HDC dc, int y1, int y2, int x, int fromX1, int fromX2, int valueIndex) {
  shapepic_dim(dc, x, y1, x, y2, valueIndex);
  shapepic_line(dc, fromX1, y1, Towards(fromX1, x), y1);
  shapepic_line(dc, fromX2, y2, Towards(fromX2, x), y2);
}

void shapepic_dim_text_left(HDC dc, int x, int y1, int y2, int valueIndex) {
  // The thin pen and the right alignment both stay set for whatever is drawn next.
  shapepic_thin(dc);
  shapepic_line(dc, x, y1, x, y2);
  // The arrow directions assume y1 lies above y2.
  shapepic_arrow(dc, x, y1, 12);
  shapepic_arrow(dc, x, y2, 6);
  char text[32];
  shapepic_valuetext(text, valueIndex);
  SetTextAlign(dc, TA_RIGHT | TA_BOTTOM);
  // Where shapepic_dimtext sets a vertical dimension's text, mirrored.
  shapepic_text(dc, x - kTextGap, (y1 + y2) / 2 + kTextDrop, text);
}

// The shaft is 50 long and ends in a closed head with its tip at y + 60. The zigzag from y + 10 to
// y + 40 is drawn over the shaft.
void shapepic_flow_down(HDC dc, int x, int y) {
  shapepic_thin(dc);
  shapepic_line(dc, x, y, x, y + 50);
  shapepic_moveto(dc, x, y + 50);
  shapepic_lineto(dc, x + 10, y + 50);
  shapepic_lineto(dc, x, y + 60);
  shapepic_lineto(dc, x - 10, y + 50);
  shapepic_lineto(dc, x, y + 50);
  shapepic_moveto(dc, x, y + 10);
  shapepic_lineto(dc, x + 10, y + 20);
  shapepic_lineto(dc, x - 10, y + 30);
  shapepic_lineto(dc, x, y + 40);
}

// The x positions are fixed, 145 to a tip at 170, so the arrow fits only between views ending at
// 140 and starting at 200.
void shapepic_flow_right(HDC dc, int y) {
  shapepic_thin(dc);
  shapepic_moveto(dc, 145, y);
  shapepic_lineto(dc, 160, y);
  shapepic_lineto(dc, 160, y - 10);
  shapepic_lineto(dc, 170, y);
  shapepic_lineto(dc, 160, y + 10);
  shapepic_lineto(dc, 160, y);
}
