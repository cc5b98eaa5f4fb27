// Internal: the flow/pressure diagram's one global state and the functions
// its files share.
#pragma once

#include <windows.h>

#include "Velmo640.h"
#include "dg_shared.h"
#include "dgcore.h"
#include "zvca_flowdata.h"
#include "zvfm.h"

struct zvdg_state {
  zvfm_list members;  // the family's members for the size list
  xvrec record;       // the record given to zvdg_init
  HPEN redpen, redpen2;
  HPEN blackpen, graypen, bluepen;
  HFONT font;
  dgcore* core;  // NULL when no diagram is loaded
  xvdb db;
  zvca_flowdata flow;
  float qvlimit1, qvlimit2;  // airflow limit marks, 0 = none
  unsigned char ready;       // 1 when a diagram is loaded
  char classid[4];
  char code[80];
  wchar_t codew[80];
  char title[80];
  char lpalabel[150];
  char damperlabel[150];
  short listboxid;
  short error;
  float opqv, opdp;
  int width, height;
  int resolution;
  int dptype;  // 1 static, 0 total pressure
  short xunit, yunit;
  float xfactor, yfactor;
  // Kept across an init:
  int instanceCount;
  HINSTANCE instances[10];
  dg_paramslot params[2];
};

extern zvdg_state zvdg;

// Clears every field up to and including yfactor.
void zvdg_clear_state();

// Drawing helpers on the loaded diagram, in base units. A point with a value
// at or below 0 on a logarithmic axis is not plottable.
bool zvdg_plottable(float qv, float dp);
void zvdg_line(HDC dc, float x1, float y1, float x2, float y2);
// The points of a smooth curve as it was drawn, x and y pairs in base units:
// at most 19 segments (20 groups) of 2^6 points each and the first point.
const int kZvdgCurvePoints = 19 * 64 + 1;
struct zvdg_curvepoints {
  int count;
  float xy[2 * kZvdgCurvePoints];
};
// A smooth curve through n points (x, y pairs) at the state's resolution,
// on linear or logarithmic axes; false when it cannot be prepared. When
// drawn is given it receives the curve's points.
bool zvdg_smooth_curve(HDC dc, int n, const float* xy, bool logarithmic, zvdg_curvepoints* drawn = nullptr);
// How the operating point is shown in the current layout (device units):
// circles of radius r around (x, y), a vertical line at x through the plot,
// or not at all.
struct zvdg_opmark {
  bool shown;
  bool circles;
  int x, y, r;
};
zvdg_opmark zvdg_operating_mark();
int zvdg_xpix(float qv);
int zvdg_ypix(float dp);
void zvdg_get_range(float* xmin, float* ymin, float* xmax, float* ymax);
void zvdg_static_shift(float qv, float* dp);

// Loading helpers.
void zvdg_label_width(float value, short* chars, short* decimals);
int zvdg_nice_step(float low, float high, float* step);

// The curves and isolines of each flow type.
void zvdg_draw_kcurve(HDC dc);
void zvdg_draw_points(HDC dc);
void zvdg_draw_dampers(HDC dc);
void zvdg_draw_fancurve(HDC dc);
void zvdg_draw_systemcurves(HDC dc);
void zvdg_isolines_k(HDC dc);
void zvdg_isolines_points(HDC dc);
void zvdg_isolines_dampers(HDC dc);
void zvdg_isolines_flows(HDC dc);

// A working sound row of the isolines.
struct zvdg_soundrow {
  short group;
  float key;    // pressure / airflow², or the airflow (flow type 30)
  float x;      // interpolation variable
  float lw[8];  // with the parameters' corrections
};
// The x at which the group's level equals level, or 0.
float zvdg_solve_level(int n, const zvdg_soundrow* rows, float level, short group);

// Registers "ZVDDGR" for the instance unless it is remembered: 0, or -1.
int zvdg_register_class(HINSTANCE instance);
