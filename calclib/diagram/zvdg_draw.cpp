// Flow/pressure diagram: the frame, the product's curves by flow type, the
// operating point and the airflow limit marks. Positions are worked out in
// base units and turned into display values only at the axis system.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "dg_selection.h"
#include "gw_curve.h"
#include "gw_draw.h"
#include "zvca_param_apply.h"
#include "zvdg.h"
#include "zvdg_state.h"

namespace {
const float kTinyAirflow = 0.000001f;
const float kTinyPressure = 0.000001f;
const float kTinyPoint = 0.00001f;
const float kMinArea = 1e-9f;
const int kMarkUp = 5, kMarkDown = 10, kFoot = 5;  // device units

// dp goes to zvca_param_dp by address together with the flow data and airflow; whatever it leaves
// there is returned.
float WithParameters(float qv, float dp) {
  zvca_param_dp(&zvdg.flow, qv, &dp);
  return dp;
}

float Plotted(float qv, float dp) {
  zvdg_static_shift(qv, &dp);
  return dp;
}

// Returns -1 for the supply prefixes and +1 for the exhaust ones, matched on the first three
// characters. zvdg_static_shift subtracts or adds its term by this sign, and 0 means no shift.
int Sign(const char* classId) {
  const char* supply[] = {"ASD", "AOD", "CCB"};
  const char* exhaust[] = {"AEX", "AED"};
  for (const char* c : supply)
    if (strncmp(classId, c, 3) == 0) return -1;
  for (const char* c : exhaust)
    if (strncmp(classId, c, 3) == 0) return 1;
  return 0;
}

void DrawOperatingPoint(HDC dc) {
  zvdg_opmark mark = zvdg_operating_mark();
  if (!mark.shown) return;
  dg_selection selection(dc);
  selection.select(zvdg.bluepen);
  // With the pressure in range the mark is three rings of radius r, r/2 and r/4. Otherwise it is a
  // vertical line at the airflow across the whole pressure range.
  if (mark.circles) {
    gwellipse(dc, mark.x, mark.y, mark.r);
    gwellipse(dc, mark.x, mark.y, mark.r / 2);
    gwellipse(dc, mark.x, mark.y, mark.r / 4);
  } else {
    float xmin, ymin, xmax, ymax;
    zvdg_get_range(&xmin, &ymin, &xmax, &ymax);
    zvdg_line(dc, zvdg.opqv, ymin, zvdg.opqv, ymax);
  }
}

void DrawLimitMarks(HDC dc) {
  // A NaN limit is also left out. Marks sit at the duct's minimum pressure, one for each limit
  // strictly inside its airflow range: a stroke from y - kMarkUp to y + kMarkDown with a foot of
  // kFoot, toward +x for the first limit and -x for the second.
  if (!(zvdg.qvlimit1 > 0)) return;
  const zvca_ductrecord& range = zvdg.flow.duct;
  dg_selection selection(dc);
  selection.select(zvdg.redpen2);
  int y = zvdg_ypix(range.dpMin);
  const float limits[2] = {zvdg.qvlimit1, zvdg.qvlimit2};
  const int foot[2] = {kFoot, -kFoot};
  for (int i = 0; i < 2; ++i) {
    if (!(range.qvMin < limits[i] && limits[i] < range.qvMax)) continue;
    int x = zvdg_xpix(limits[i]);
    gwline(dc, x, y - kMarkUp, x, y + kMarkDown);
    gwline(dc, x, y + kMarkDown, x + foot[i], y + kMarkDown);
  }
}
}  // namespace

bool zvdg_plottable(float qv, float dp) {
  // On a logarithmic axis the value in display units must be positive.
  return (!zvdg.core->xlog || zvdg.xfactor * qv > 0) && (!zvdg.core->ylog || zvdg.yfactor * dp > 0);
}

void zvdg_line(HDC dc, float x1, float y1, float x2, float y2) {
  // A point that a logarithmic axis cannot show (a static pressure at or
  // below 0) leaves its segment out.
  if (!zvdg_plottable(x1, y1) || !zvdg_plottable(x2, y2)) return;
  // Base units become display units by the axis factors before clipping.
  dgcore_clipline(zvdg.core, dc, zvdg.xfactor * x1, zvdg.yfactor * y1, zvdg.xfactor * x2, zvdg.yfactor * y2);
}

namespace {
void Keep(zvdg_curvepoints* drawn, float x, float y) {
  // Points beyond kZvdgCurvePoints are still drawn but not kept.
  if (!drawn || drawn->count >= kZvdgCurvePoints) return;
  drawn->xy[2 * drawn->count] = x;
  drawn->xy[2 * drawn->count + 1] = y;
  ++drawn->count;
}
}  // namespace

bool zvdg_smooth_curve(HDC dc, int n, const float* xy, bool logarithmic, zvdg_curvepoints* drawn) {
  if (drawn) drawn->count = 0;
  // Returns false only when gwcurve_init fails (n below 2 or no memory); drawn->count is then 0.
  // The one flag sets both axes.
  if (gwcurve_init(n, xy, logarithmic, logarithmic, zvdg.resolution) != 0) return false;
  float x0, y0, x1, y1;
  if (gwcurve_first(&x0, &y0)) {
    Keep(drawn, x0, y0);
    while (gwcurve_next(&x1, &y1)) {
      // Each chord goes through zvdg_line, so a chord with a point a logarithmic axis cannot show
      // is left out.
      zvdg_line(dc, x0, y0, x1, y1);
      Keep(drawn, x1, y1);
      x0 = x1;
      y0 = y1;
    }
  }
  gwcurve_free();
  return true;
}

zvdg_opmark zvdg_operating_mark() {
  zvdg_opmark mark = {false, false, 0, 0, 0};
  float xmin, ymin, xmax, ymax;
  zvdg_get_range(&xmin, &ymin, &xmax, &ymax);
  // The mark is shown only for an airflow strictly inside the x range. It gets circles only when
  // the pressure is strictly inside the y range, with r a fiftieth of the width, 16 at 800.
  if (!(xmin < zvdg.opqv && zvdg.opqv < xmax)) return mark;
  mark.shown = true;
  mark.x = zvdg_xpix(zvdg.opqv);
  if (ymin < zvdg.opdp && zvdg.opdp < ymax) {
    mark.circles = true;
    mark.y = zvdg_ypix(zvdg.opdp);
    mark.r = zvdg.width / 50;
  }
  return mark;
}

int zvdg_xpix(float qv) { return dgcore_xpix(zvdg.core, zvdg.xfactor * qv); }
int zvdg_ypix(float dp) { return dgcore_ypix(zvdg.core, zvdg.yfactor * dp); }

void zvdg_get_range(float* xmin, float* ymin, float* xmax, float* ymax) {
  // dgcore holds display units, and dividing by the factors gives base units: a display maximum of
  // 100 with xfactor 2 gives 50.
  dgcore_get_range(zvdg.core, xmin, ymin, xmax, ymax);
  *xmin /= zvdg.xfactor;
  *xmax /= zvdg.xfactor;
  *ymin /= zvdg.yfactor;
  *ymax /= zvdg.yfactor;
}

void zvdg_static_shift(float qv, float* dp) {
  if (zvdg.dptype != 1) return;
  int sign = Sign(zvdg.flow.classId);
  if (sign == 0) return;
  float v = qv;
  // Without velocityFlag, qv is turned into a velocity. 200 with duct area 0.1 gives v = 2 and a
  // shift of 2.4, added for exhaust and subtracted for supply.
  if (!zvdg.flow.velocityFlag) {
    if (zvdg.flow.ductArea < kMinArea) return;
    v = qv / 1000 / zvdg.flow.ductArea;
  }
  *dp += sign * 0.6f * v * v;
}

void zvdg_draw_kcurve(HDC dc) {
  const zvca_point2& k = zvdg.flow.referencePoint;
  if (!(k.qv > kTinyPoint)) return;
  // c makes c·qv² pass through the reference point's pressure. The curve is left out when it lies
  // above ymax at xmin or below ymin at xmax. Otherwise it is drawn as one zvdg_line between the
  // range ends.
  float c = WithParameters(k.qv, k.dp) / (k.qv * k.qv);
  float xmin, ymin, xmax, ymax;
  zvdg_get_range(&xmin, &ymin, &xmax, &ymax);
  float y1 = c * xmin * xmin;
  if (y1 > ymax) return;
  float y2 = c * xmax * xmax;
  if (y2 < ymin) return;
  dg_selection selection(dc);
  selection.select(zvdg.blackpen);
  zvdg_line(dc, xmin, Plotted(xmin, y1), xmax, Plotted(xmax, y2));
}

void zvdg_draw_points(HDC dc) {
  int n = zvdg.flow.pressurePointCount;
  if (n > 20) n = 20;
  const zvca_point2* points = zvdg.flow.pressurePoints;
  // A single point with airflow or pressure below kTinyPoint leaves every point undrawn.
  // zvdg_draw_diagram calls this only with a nonzero count.
  for (int i = 0; i < n; ++i)
    if (points[i].qv < kTinyPoint || points[i].dp < kTinyPoint) return;
  dg_selection selection(dc);
  selection.select(zvdg.blackpen);
  float xmin, ymin, xmax, ymax;
  zvdg_get_range(&xmin, &ymin, &xmax, &ymax);
  float total[20], plotted[20];
  for (int i = 0; i < n; ++i) {
    total[i] = WithParameters(points[i].qv, points[i].dp);
    plotted[i] = Plotted(points[i].qv, total[i]);
  }
  float q0 = points[0].qv, qn = points[n - 1].qv;
  // Outside the measured range the line follows the quadratic c·qv² through the end point. c is
  // taken before the static shift, which Plotted adds at the far end.
  if (q0 > xmin) {
    float c = total[0] / (q0 * q0);
    zvdg_line(dc, xmin, Plotted(xmin, c * xmin * xmin), q0, plotted[0]);
  }
  for (int i = 1; i < n; ++i) zvdg_line(dc, points[i - 1].qv, plotted[i - 1], points[i].qv, plotted[i]);
  if (xmax > qn) {
    float c = total[n - 1] / (qn * qn);
    zvdg_line(dc, qn, plotted[n - 1], xmax, Plotted(xmax, c * xmax * xmax));
  }
}

void zvdg_draw_dampers(HDC dc) {
  dg_selection selection(dc);
  selection.select(zvdg.font);
  selection.select(zvdg.blackpen);
  float xmin, ymin, xmax, ymax;
  zvdg_get_range(&xmin, &ymin, &xmax, &ymax);
  int n = zvdg.flow.damperCurveCount;
  if (n > 20) n = 20;
  for (int i = 0; i < n; ++i) {
    const zvca_point3& curve = zvdg.flow.damperCurves[i];
    float s = curve.a, q = curve.b;
    if (!(q > kTinyAirflow)) continue;
    // c comes from the shifted pressure, so the line runs from where c·qv² reaches ymin to where
    // it reaches ymax.
    float c = Plotted(q, WithParameters(q, curve.c)) / (q * q);
    if (!(c > 0)) continue;
    float xa = sqrtf(ymin / c), xb = sqrtf(ymax / c);
    // A position within 0.001 above a whole number, such as 3.0004, is drawn black and labelled.
    // Other positions are gray and unlabelled, except curve 0, which also carries damperlabel and
    // is right-aligned.
    bool whole = s - floorf(s) < 0.001f;
    gwselectobject(dc, whole ? zvdg.blackpen : zvdg.graypen);
    zvdg_line(dc, xa, ymin, xb, ymax);
    if (xa > xmax) continue;
    int x, y;
    UINT align;
    // A curve that leaves through the top before 98 % of xmax is labelled there; otherwise it is
    // labelled at the right edge at its height there.
    if (xb < 0.98f * xmax) {
      align = TA_CENTER | TA_BOTTOM;
      x = zvdg_xpix(xb);
      y = zvdg_ypix(ymax) - zvdg.height / 500;
    } else {
      align = TA_BOTTOM;
      x = zvdg_xpix(xmax) + zvdg.width / 200;
      y = zvdg_ypix(c * xmax * xmax) + zvdg.height / 50;
    }
    // The caller's label is text, never a format.
    char text[256];
    if (i == 0) {
      snprintf(text, sizeof text, "%s %0.0f", zvdg.damperlabel, s);
      align = TA_RIGHT | TA_BOTTOM;
    } else if (whole) {
      snprintf(text, sizeof text, "%0.0f", s);
    } else {
      continue;
    }
    selection.align(align);
    gwtextout(dc, x, y, "%s", text);
  }
}

void zvdg_draw_fancurve(HDC dc) {
  int n = zvdg.flow.fanCurveCount;
  if (n > 20) n = 20;
  float xy[40];
  for (int i = 0; i < n; ++i) {
    float q = zvdg.flow.fanCurve[i].a;
    // Any point with too small an airflow or pressure leaves the whole curve undrawn.
    if (q < kTinyAirflow) return;
    float p = WithParameters(q, zvdg.flow.fanCurve[i].b);
    if (p < kTinyPressure) return;
    xy[2 * i] = q;
    xy[2 * i + 1] = Plotted(q, p);
  }
  dg_selection selection(dc);
  selection.select(zvdg.blackpen);
  selection.select(zvdg.font);
  zvdg_smooth_curve(dc, n, xy, false);
}

void zvdg_draw_systemcurves(HDC dc) {
  int n = zvdg.flow.fanCurveCount;
  if (n > 20) n = 20;
  if (n < 1) return;
  float curves[2][22];
  const int ends[2] = {0, n - 1};
  for (int e = 0; e < 2; ++e) {
    float q = zvdg.flow.fanCurve[ends[e]].a;
    if (q < kTinyAirflow) return;
    float p = WithParameters(q, zvdg.flow.fanCurve[ends[e]].b);
    if (p < kTinyPressure) return;
    // Builds parabolas through the origin and the first and last fan-curve points, 11 points each:
    // q = 100 and p = 200 give c = 0.02 and points (10, 2) up to (100, 200).
    double c = static_cast<double>(p) / (static_cast<double>(q) * q);
    for (int k = 0; k <= 10; ++k) {
      float qk = q * k / 10;
      curves[e][2 * k] = qk;
      curves[e][2 * k + 1] = static_cast<float>(c * qk * qk);
    }
  }
  dg_selection selection(dc);
  selection.select(zvdg.blackpen);
  selection.select(zvdg.font);
  for (auto& curve : curves) zvdg_smooth_curve(dc, 11, curve, false);
}

void zvdg_draw_diagram(HDC dc) {
  // Drawing order is the frame, the product curves, the sound isolines, then the operating point
  // and limit marks over them. A fan (type 40) returns after its curves.
  if (!zvdg.ready || !zvdg.core) return;
  dgcore_draw_frame(zvdg.core, dc, 1, 1);
  const zvca_flowdata& flow = zvdg.flow;
  switch (flow.flowType) {
    case 10:
    case 11:
      if (flow.referencePointCount) zvdg_draw_kcurve(dc);
      break;
    case 12:
      if (flow.pressurePointCount) zvdg_draw_points(dc);
      break;
    case 20:
    case 22:
      if (flow.damperCurveCount) zvdg_draw_dampers(dc);
      break;
    case 40:
      // A fan shows its curve and the duct-system curves only.
      if (flow.fanCurveCount) {
        zvdg_draw_fancurve(dc);
        zvdg_draw_systemcurves(dc);
      }
      return;
    default:
      break;
  }
  if (flow.soundRowCount > 0) {
    switch (flow.flowType) {
      case 10:
      case 11:
        zvdg_isolines_k(dc);
        break;
      case 12:
        if (flow.referencePointCount) zvdg_isolines_points(dc);
        break;
      case 20:
      case 22:
        zvdg_isolines_dampers(dc);
        break;
      case 30:
        zvdg_isolines_flows(dc);
        break;
      default:
        break;
    }
  }
  DrawOperatingPoint(dc);
  DrawLimitMarks(dc);
}
