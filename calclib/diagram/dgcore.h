// The axis system shared by the flow/pressure and throw-length diagrams: two
// axes (linear or logarithmic), three texts and a layout rectangle in the
// target device context. It lays out the plot area, turns display values into
// device positions, draws the frame with its texts, grid and tick labels, and
// draws segments clipped to the plot area. Every value it is given is a
// display value (base value times unit factor).
#pragma once

#include <windows.h>
#include <wchar.h>

struct dgcore {
  float xmin, ymin, xmax, ymax;
  short xchars;  // estimated width of an x tick label in characters
  short xdec;    // decimals of x tick labels
  short ychars;
  short ydec;
  float xstep, ystep;  // tick spacing of a linear axis
  char xlabel[20];
  char ylabel[20];
  char title[80];
  unsigned char xlog, ylog;  // 1 = logarithmic (base 10)
  short left, top, right, bottom;
  short plotleft, plottop, plotright, plotbottom;
  short titleh, labelh, tickh;  // font heights
  short titlegap;
  short xband;  // height of the x tick-label band
  short vgap, hgap;
  short yband;  // width of the y tick-label band
  short linewidth;
  float xscale, yscale;  // device units per axis unit (per decade when logarithmic)
  HDC hdc;               // the device context of the frame drawing in progress
  wchar_t xlabelw[20];
  wchar_t ylabelw[20];
  wchar_t titlew[80];
};

// A new object laid out in (0, 0, 10000, 10000), or NULL when memory runs out.
// A logarithmic axis needs 0 < min < max, a linear one a step above 0. A text
// that does not fit its field (20, 20, 80 with the terminator) stays empty.
dgcore* dgcore_create(unsigned char xlog, unsigned char ylog, float xmin, float ymin, float xmax,
                      float ymax, float xstep, float ystep, short xchars, short xdec, short ychars,
                      short ydec, const char* xlabel, const char* ylabel, const char* title);
dgcore* dgcore_createw(unsigned char xlog, unsigned char ylog, float xmin, float ymin, float xmax,
                       float ymax, float xstep, float ystep, short xchars, short xdec, short ychars,
                       short ydec, const wchar_t* xlabel, const wchar_t* ylabel, const wchar_t* title);
// Lays the object out in the rectangle; a rectangle narrower or lower than 50
// units leaves the previous layout.
void dgcore_layout(dgcore* core, int left, int top, int right, int bottom);
void dgcore_layout_default(dgcore* core);
void dgcore_free(dgcore* core);
void dgcore_get_range(const dgcore* core, float* xmin, float* ymin, float* xmax, float* ymax);
void dgcore_get_plotrect(const dgcore* core, int* left, int* top, int* right, int* bottom);
// Device positions of display values; device y grows downward.
int dgcore_xpix(const dgcore* core, float x);
int dgcore_ypix(const dgcore* core, float y);
// Draws the segment with the selected pen, clipped to the plot area.
void dgcore_clipline(const dgcore* core, HDC dc, float x1, float y1, float x2, float y2);
// The largest power of ten not above 1.01 x (at most 10^7), for x above 0.
float dgcore_decade(float x);
// Frame, title, axis labels, grid lines and (when asked) tick labels.
void dgcore_draw_frame(dgcore* core, HDC dc, unsigned char xticks, unsigned char yticks);
