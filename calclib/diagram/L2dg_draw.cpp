// Throw-length diagram: the frame, the throw line and the operating point.
#include <math.h>
#include <string.h>

#include "L2dg.h"
#include "L2dg_state.h"
#include "dg_selection.h"
#include "zvca_param_apply.h"
#include "zvca_throw_fit.h"

namespace {
// The label holds at most six characters of the selected value; its seventh byte stays the
// terminator.
const int kValueChars = 6;

// The law's length with the record's throw factors, as zvca_L2_isothermal applies them, but
// without its finiteness check.
float Throw(double c, double e, float qv) {
  float length = static_cast<float>(c * pow(qv, e));
  zvca_param_throwfactor(&l2dg.flow, &length);
  return length;
}

void DrawOperatingPoint(HDC dc) {
  float xmin, ymin, xmax, ymax;
  L2dg_get_range(&xmin, &ymin, &xmax, &ymax);
  const zvca_ductrecord& range = l2dg.flow.duct;
  // Drawn only for an operating airflow within the duct's range; a NaN airflow fails both tests.
  if (!(range.qvMin <= l2dg.opqv && l2dg.opqv <= range.qvMax)) return;
  dg_selection selection(dc);
  selection.select(l2dg.bluepen);
  // Inside the vertical range: concentric circles of radius width/50, /100 and /200; otherwise a
  // vertical line across the full height marks the airflow.
  if (ymin <= l2dg.opthrow && l2dg.opthrow <= ymax) {
    int x = L2dg_xpix(l2dg.opqv), y = L2dg_ypix(l2dg.opthrow);
    int r = l2dg.width / 50;
    gwellipse(dc, x, y, r);
    gwellipse(dc, x, y, r / 2);
    gwellipse(dc, x, y, r / 4);
  } else {
    L2dg_line(dc, l2dg.opqv, ymin, l2dg.opqv, ymax);
  }
}
}  // namespace

void L2dg_line(HDC dc, float x1, float y1, float x2, float y2) {
  // Values are multiplied by the axis factors into the core's units; L2dg_get_range divides them
  // back.
  dgcore_clipline(l2dg.core, dc, l2dg.xfactor * x1, l2dg.yfactor * y1, l2dg.xfactor * x2, l2dg.yfactor * y2);
}

int L2dg_xpix(float qv) { return dgcore_xpix(l2dg.core, l2dg.xfactor * qv); }
int L2dg_ypix(float length) { return dgcore_ypix(l2dg.core, l2dg.yfactor * length); }

void L2dg_get_range(float* xmin, float* ymin, float* xmax, float* ymax) {
  dgcore_get_range(l2dg.core, xmin, ymin, xmax, ymax);
  *xmin /= l2dg.xfactor;
  *xmax /= l2dg.xfactor;
  *ymin /= l2dg.yfactor;
  *ymax /= l2dg.yfactor;
}

void L2dg_draw_throwline(HDC dc, const zvca_point2* pairs, int n, const char* label) {
  float e = 0, c = 0;
  if (zvca_L2_fit(pairs, n, &e, &c) != 0) return;
  dg_selection selection(dc);
  selection.select(GetStockObject(LTGRAY_BRUSH));
  selection.select(l2dg.font);
  selection.select(l2dg.blackpen);
  gwselectobject(dc, l2dg.redpen);
  // Stores the operating throw that DrawOperatingPoint tests, so this must run before it.
  l2dg.opthrow = Throw(c, e, l2dg.opqv);
  float xmin, ymin, xmax, ymax;
  L2dg_get_range(&xmin, &ymin, &xmax, &ymax);
  // Two end points suffice: on logarithmic axes the power law is straight.
  float y2 = Throw(c, e, xmax);
  L2dg_line(dc, xmin, Throw(c, e, xmin), xmax, y2);
  if (label[0]) {
    selection.align(TA_BOTTOM);
    gwtextout(dc, L2dg_xpix(xmax) + l2dg.width / 200, L2dg_ypix(y2) + l2dg.height / 50, "%s", label);
  }
}

void L2dg_draw_diagram(HDC dc) {
  if (!l2dg.core) return;
  dgcore_draw_frame(l2dg.core, dc, 1, 1);
  const zvca_flowdata& flow = l2dg.flow;
  zvca_point2 pairs[10];
  int n;
  char label[kValueChars + 1] = "";
  // Plain rows only without keyed rows; with no rows or no usable pair only the frame is drawn and
  // the operating point is skipped.
  if (flow.keyedThrowRowCount < 1) {
    n = flow.throwRowCount > 10 ? 10 : flow.throwRowCount;
    if (n < 1) return;
    memcpy(pairs, flow.throwRows, n * sizeof(zvca_point2));
  } else {
    float pair[4];
    int count = flow.keyedThrowRowCount > 30 ? 30 : flow.keyedThrowRowCount;
    n = zvca_L2_param_rows(flow.keyedThrowRows, count, pair, l2dg.gvalue);
    if (n < 1) return;
    pairs[0] = {pair[0], pair[1]};
    pairs[1] = {pair[2], pair[3]};
    // Only a keyed line is labelled, with the selected value.
    memcpy(label, l2dg.gvalue, kValueChars);
  }
  L2dg_draw_throwline(dc, pairs, n, label);
  DrawOperatingPoint(dc);
}
