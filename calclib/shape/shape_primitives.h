// Drawing in picture units: x 0..500 across the rectangle, y 0..798 down from
// the band bottom. The primitives draw with the pen and font selected in the
// context; the dimension and centre-mark primitives select the thin pen and
// leave it selected.
#pragma once

#include <windows.h>

// Picture units to logical units.
int shapepic_x(int x);
int shapepic_y(int y);

void shapepic_moveto(HDC dc, int x, int y);
void shapepic_lineto(HDC dc, int x, int y);
void shapepic_line(HDC dc, int x1, int y1, int x2, int y2);
// Closed outline through the four corners.
void shapepic_rect(HDC dc, int x1, int y1, int x2, int y2);
// Filled with the context's brush: draw circles before the lines crossing them.
void shapepic_circle(HDC dc, int cx, int cy, int r);
void shapepic_arc(HDC dc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
// Open arrowhead with its tip at (x, y), pointing to 3, 6, 9 or 12 o'clock.
void shapepic_arrow(HDC dc, int x, int y, int clockDirection);
void shapepic_text(HDC dc, int x, int y, const char* text);
// "%hd" of the value at index when the record holds it, else "##" (out holds 32).
void shapepic_valuetext(char* out, int index);
// Dimension line with arrowheads and its text: vertical when it is not wider
// than high (text right of it), else horizontal (text standing on it).
void shapepic_dimtext(HDC dc, int x1, int y1, int x2, int y2, const char* text);
void shapepic_dim(HDC dc, int x1, int y1, int x2, int y2, int valueIndex);
void shapepic_dimnum(HDC dc, int x1, int y1, int x2, int y2, int number);
void shapepic_centermark(HDC dc, int x, int y);

// Pens of the state, selected with gwselectobject.
void shapepic_thick(HDC dc);
void shapepic_thin(HDC dc);
void shapepic_dotted(HDC dc);
