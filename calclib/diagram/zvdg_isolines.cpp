// Flow/pressure diagram: sound-level isolines. Each sound row becomes a
// working row (key, interpolation variable, band levels with the parameters'
// corrections); the level is solved along the rows of a group in their order.
#include <math.h>

#include "dg_selection.h"
#include "zvca_basic.h"
#include "zvca_param_apply.h"
#include "zvca_pressure.h"
#include "zvdg_isoline_labels.h"
#include "zvdg_state.h"

namespace {
const int kMaxRows = 60;
const int kMaxGroups = 20;
const int kMaxLevels = 10;
const float kTinyRow = 0.000001f;
const float kTinySolution = 0.0001f;
const float kLevelTolerance = 0.1f;
const int kBisections = 1001;
const float kFixedLevels[] = {20, 25, 30, 35, 40};  // fixed-curve devices

enum Variable { kPressure, kAirflow };
enum Key { kResistance, kRowAirflow };

// The working table; false when a row has no airflow or pressure (then no
// isoline at all is drawn).
bool BuildRows(Variable variable, Key key, zvdg_soundrow* rows, int* count) {
  int n = zvdg.flow.soundRowCount;
  if (n > kMaxRows) n = kMaxRows;
  for (int r = 0; r < n; ++r) {
    const zvca_soundrow& row = zvdg.flow.soundRows[r];
    float q = row.qv, p = row.dp;
    zvca_param_dp(&zvdg.flow, q, &p);
    if (q < kTinyRow || p < kTinyRow) return false;
    rows[r].group = 0;
    rows[r].key = key == kResistance ? p / (q * q) : q;
    rows[r].x = variable == kPressure ? p : q;
    for (int b = 0; b < 8; ++b) rows[r].lw[b] = row.lw[b];
    zvca_param_lw(&zvdg.flow, rows[r].lw);
  }
  *count = n;
  return true;
}

float Plotted(float qv, float dp) {
  zvdg_static_shift(qv, &dp);
  return dp;
}

float RowLevel(const zvdg_soundrow& row) { return zvca_LpA(row.lw); }

float LevelBetween(const zvdg_soundrow& a, const zvdg_soundrow& b, float x) {
  float lw[8];
  for (int band = 0; band < 8; ++band) lw[band] = zvca_loglin_interp(a.x, b.x, x, a.lw[band], b.lw[band]);
  return zvca_LpA(lw);
}

// Levels from the rows' own range: whole multiples of 5 dB from 20 dB up.
int LevelsOfRows(const zvdg_soundrow* rows, int n, float* levels) {
  float lowest = RowLevel(rows[0]), highest = lowest;
  for (int r = 1; r < n; ++r) {
    float level = RowLevel(rows[r]);
    if (level < lowest) lowest = level;
    if (level > highest) highest = level;
  }
  float lo = floorf(lowest / 5) * 5;
  if (lo < 20) lo = 20;
  float hi = ceilf(highest / 5) * 5;
  if (hi < lo + 5) hi = lo + 5;
  if (hi > 60) hi = 60;
  float step = hi - lo > 20 ? 10.0f : 5.0f;
  int count = 0;
  for (float level = lo; level <= hi + 1 && count < kMaxLevels; level += step) levels[count++] = level;
  return count;
}

void SelectIsolineTools(dg_selection& selection) {
  selection.select(zvdg.redpen);
  selection.select(zvdg.font);
  selection.textColour(RGB(255, 0, 0));
  selection.align(TA_LEFT | TA_TOP);
}

// Circle and label of a level on a fixed curve.
void Mark(HDC dc, zvdg_isoline_labels& labels, float q, float p, float level) {
  if (!zvdg_plottable(q, p)) return;
  int x = zvdg_xpix(q), y = zvdg_ypix(p);
  gwellipse(dc, x, y, zvdg.width / 100);
  labels.writeBeside(x, y, zvdg.width / 100, level);
}

bool InRange(float q, float p) {
  float xmin, ymin, xmax, ymax;
  zvdg_get_range(&xmin, &ymin, &xmax, &ymax);
  return xmin <= q && q <= xmax && ymin <= p && p <= ymax;
}

// Whether an end of an isoline may carry its label: left of the plot's right
// edge (when x is looked at) and strictly between its bottom and top.
bool LabelEnd(float q, float p, bool checkX) {
  float xmin, ymin, xmax, ymax;
  zvdg_get_range(&xmin, &ymin, &xmax, &ymax);
  return (!checkX || q < xmax) && ymin < p && p < ymax;
}

// The label of a level on its isoline, right of one of the points the curve
// was drawn through (ends: the count group points it passes through) that the
// plot shows. It belongs at the isoline's last point when that may carry it
// (damper isolines look at its x, airflow-group isolines do not), else, where
// firstToo, at the first point when that may; an isoline with neither end in
// the plot is labelled from its last end. The label stays at that end when it
// lies clear there; otherwise it goes to the nearest point along the isoline
// from that end where it does: the drawn points are offered in the order a
// walk from that end meets them.
void LabelCurve(zvdg_isoline_labels& labels, const zvdg_curvepoints& curve, const float* ends, int count,
                bool firstToo, float level) {
  const float* last = ends + 2 * (count - 1);
  const bool fromFirst = !LabelEnd(last[0], last[1], firstToo) && firstToo && LabelEnd(ends[0], ends[1], true);
  POINT points[kZvdgCurvePoints];
  int n = 0;
  for (int k = 0; k < curve.count; ++k) {
    const int i = fromFirst ? k : curve.count - 1 - k;
    float q = curve.xy[2 * i], p = curve.xy[2 * i + 1];
    if (zvdg_plottable(q, p)) points[n++] = POINT{zvdg_xpix(q), zvdg_ypix(p)};
  }
  labels.write(points, n, zvdg.width / 200, level);
}

// Isolines across groups: one point per group and level, a smooth curve
// through them. at(g, p) gives the group's airflow at pressure p; firstToo
// lets an isoline's first point carry its label when its last cannot.
template <typename AirflowAt>
void GroupIsolines(HDC dc, const zvdg_soundrow* rows, int n, int groups, AirflowAt at, bool firstToo) {
  float levels[kMaxLevels];
  int levelCount = LevelsOfRows(rows, n, levels);
  dg_selection selection(dc);
  SelectIsolineTools(selection);
  zvdg_isoline_labels labels(dc);
  zvdg_curvepoints curve;
  for (int l = 0; l < levelCount; ++l) {
    float xy[2 * kMaxGroups];
    int points = 0;
    bool reached = true;
    for (int g = 0; g < groups && reached; ++g) {
      float p = zvdg_solve_level(n, rows, levels[l], static_cast<short>(g));
      if (p < kTinySolution) {
        reached = false;
        break;
      }
      float q = at(g, p);
      float plotted = p;
      zvdg_static_shift(q, &plotted);
      // A plotted static pressure at or below 0 has no place on the axis.
      if (!zvdg_plottable(q, plotted)) continue;
      xy[2 * points] = q;
      xy[2 * points + 1] = plotted;
      ++points;
    }
    if (!reached) continue;
    if (!zvdg_smooth_curve(dc, points, xy, true, &curve)) return;
    LabelCurve(labels, curve, xy, points, firstToo, levels[l]);
  }
}
}  // namespace

float zvdg_solve_level(int n, const zvdg_soundrow* rows, float level, short group) {
  int i = 0;
  while (i < n && rows[i].group != group) ++i;
  if (i >= n) return 0;
  int j = i;
  while (j + 1 < n && rows[j + 1].group == group) ++j;
  if (i == j) return 0;
  // The walk goes by position, not by level: on while the next row (short of
  // the group's last) stays below the level.
  while (i < j - 1 && RowLevel(rows[i + 1]) < level) ++i;
  const zvdg_soundrow& a = rows[i];
  const zvdg_soundrow& b = rows[i + 1];
  float lo, hi;
  if (!(level > RowLevel(a))) {
    // Not above the first row of the pair: step down a decade at a time.
    hi = lo = a.x;
    bool found = false;
    do {
      lo *= 0.1f;
      if (LevelBetween(a, b, lo) < level) {
        found = true;
        break;
      }
      hi = lo;
    } while (lo >= 0.01f);
    if (!found) return 0;
  } else if (RowLevel(b) < level) {
    // Above the second: double until the level is passed.
    lo = hi = b.x;
    bool found = false;
    do {
      hi *= 2;
      if (LevelBetween(a, b, hi) > level) {
        found = true;
        break;
      }
      lo = hi;
    } while (hi <= 20000);
    if (!found) return 0;
  } else {
    lo = a.x;
    hi = b.x;
  }
  for (int pass = 0; pass < kBisections; ++pass) {
    float mid = (lo + hi) / 2;
    float at = LevelBetween(a, b, mid);
    if (fabsf(level - at) < kLevelTolerance) return mid;
    if (at > level)
      hi = mid;
    else
      lo = mid;
  }
  return 0;
}

void zvdg_isolines_k(HDC dc) {
  zvdg_soundrow rows[kMaxRows];
  int n = 0;
  if (!BuildRows(kPressure, kResistance, rows, &n) || n < 1) return;
  dg_selection selection(dc);
  SelectIsolineTools(selection);
  selection.select(GetStockObject(LTGRAY_BRUSH));
  zvdg_isoline_labels labels(dc);
  float c0 = rows[0].key;
  for (float level : kFixedLevels) {
    float p = zvdg_solve_level(n, rows, level, 0);
    if (p < kTinySolution) continue;
    float q = sqrtf(p / c0);
    if (!InRange(q, p)) continue;
    Mark(dc, labels, q, Plotted(q, c0 * q * q), level);
  }
}

void zvdg_isolines_points(HDC dc) {
  zvdg_soundrow rows[kMaxRows];
  int n = 0;
  if (!BuildRows(kAirflow, kResistance, rows, &n) || n < 1) return;
  dg_selection selection(dc);
  SelectIsolineTools(selection);
  selection.select(GetStockObject(LTGRAY_BRUSH));
  zvdg_isoline_labels labels(dc);
  for (float level : kFixedLevels) {
    float q = zvdg_solve_level(n, rows, level, 0);
    if (q < kTinySolution) continue;
    float p = zvca_floating_dp(&zvdg.flow, q);
    if (!InRange(q, p)) continue;
    Mark(dc, labels, q, Plotted(q, p), level);
  }
}

void zvdg_isolines_dampers(HDC dc) {
  zvdg_soundrow rows[kMaxRows];
  int n = 0;
  if (!BuildRows(kPressure, kResistance, rows, &n) || n < 1) return;
  // Rows of one damper position share a resistance within 10 %.
  float factors[kMaxGroups];
  int groups = 0, rowsInGroup = 0;
  float reference = -999.999f;
  for (int r = 0; r < n; ++r) {
    if (groups < kMaxGroups && fabsf(rows[r].key - reference) > 0.1f * reference) {
      if (groups > 0 && rowsInGroup == 1) return;
      factors[groups++] = rows[r].key;
      reference = rows[r].key;
      rowsInGroup = 0;
    }
    rows[r].group = static_cast<short>(groups - 1);
    ++rowsInGroup;
  }
  GroupIsolines(dc, rows, n, groups, [&](int g, float p) { return sqrtf(p / factors[g]); }, true);
}

void zvdg_isolines_flows(HDC dc) {
  zvdg_soundrow rows[kMaxRows];
  int n = 0;
  if (!BuildRows(kPressure, kRowAirflow, rows, &n) || n < 1) return;
  float airflows[kMaxGroups];
  int groups = 0;
  for (int r = 0; r < n; ++r) {
    if (groups < kMaxGroups && (groups == 0 || fabsf(rows[r].key - airflows[groups - 1]) > 0.1f))
      airflows[groups++] = rows[r].key;
    rows[r].group = static_cast<short>(groups - 1);
  }
  GroupIsolines(dc, rows, n, groups, [&](int g, float) { return airflows[g]; }, false);
}
