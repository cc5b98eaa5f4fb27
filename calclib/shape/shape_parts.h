// Parts that the drawings of codes 101 to 119 share: spigots (two parallel
// stubs standing out from an edge), the dimension of the duct across a
// spigot, flow symbols and the axis-parallel dimensions with their
// extension lines.
#pragma once

#include <windows.h>

// Stubs of a spigot on a left face at x, centred on y, width apart.
void shapepic_spigot_left(HDC dc, int x, int y, int width, int length = 20);
// On a right face at x.
void shapepic_spigot_right(HDC dc, int x, int y, int width, int length = 20);
// On a top face at y, centred on x.
void shapepic_spigot_top(HDC dc, int x, int y, int width, int length = 20);
// On a bottom face at y.
void shapepic_spigot_bottom(HDC dc, int x, int y, int width, int length = 20);

// Vertical duct dimension at x across y1..y2 with extension lines from x - 10
// to extentX, when the record has duct data.
void shapepic_duct_vertical(HDC dc, int x, int y1, int y2, int extentX);
// Horizontal duct dimension at y across x1..x2 with extension lines from
// fromY to y + 10.
void shapepic_duct_horizontal(HDC dc, int y, int x1, int x2, int fromY);

// Horizontal value dimension at y with extension lines from the measured
// edges (fromY1, fromY2) to 10 beyond the dimension line.
void shapepic_hdim(HDC dc, int x1, int x2, int y, int fromY1, int fromY2, int valueIndex);
// Vertical value dimension at x with extension lines from fromX1, fromX2.
void shapepic_vdim(HDC dc, int y1, int y2, int x, int fromX1, int fromX2, int valueIndex);
// A vertical value dimension line at x with its text left of the line, for
// a dimension whose text has no room right of it; no extension lines.
void shapepic_dim_text_left(HDC dc, int x, int y1, int y2, int valueIndex);

// Downward flow arrow with a zigzag, anchored at (x, y).
void shapepic_flow_down(HDC dc, int x, int y);
// Flow arrow pointing right between two views at height y.
void shapepic_flow_right(HDC dc, int y);
