// Sound power per octave band from the sound rows, by the way the rows of the
// flow type were measured: along one curve (10, 11, 12), on damper curves
// grouped by resistance (13, 20, 22), or over a box of airflow groups (30, 40).
// Levels are linear in the logarithm of airflow and pressure between rows.
#include <math.h>
#include <string.h>

#include "zvca_basic.h"
#include "zvca_damper.h"
#include "zvca_param_apply.h"
#include "zvca_pressure.h"
#include "zvca_sound.h"
#include "zvca_sound_pair.h"

namespace {
const float kSmallest = 0.001f;    // airflow and pressure below this are no measurement
const float kNoCurvePressure = 1e-7f; // a curve at or below this at qv has no levels
const float kTopLevel = 99.0f;
const int kMaxDistinct = 20;
const double kSameResistance = 0.1; // rows within 10 % share a damper curve
const float kSameAirflow = 0.1f;   // rows within 0.1 l/s share an airflow
const double kBoxSlope = 30.0;     // dB per decade outside the measured box

struct Levels {
  float band[8];
};

int SoundRows(const zvca_flowdata* data) {
  const short n = data->soundRowCount;
  return n < 0 ? 0 : (n > 60 ? 60 : n);
}

float Clamp(float level) { return level > kTopLevel ? kTopLevel : (level < 0.0f ? 0.0f : level); }

bool Usable(const zvca_soundrow& row) { return !(row.qv < kSmallest) && !(row.dp < kSmallest); }

// Rows (by index) chosen by some rule.
struct RowSet {
  int index[60];
  int count = 0;
};

// The pair of a row set by airflow (or pressure) around t; false without one.
bool PairOf(const zvca_flowdata* data, const RowSet& rows, bool byPressure, float t, int* lower, int* upper) {
  float values[60];
  for (int i = 0; i < rows.count; ++i) {
    const zvca_soundrow& row = data->soundRows[rows.index[i]];
    values[i] = byPressure ? row.dp : row.qv;
  }
  int lo = 0, hi = 0;
  if (!zvca_sound_pair(values, rows.count, t, &lo, &hi)) return false;
  *lower = rows.index[lo];
  *upper = rows.index[hi];
  return true;
}

// Levels between two rows, logarithmic in pressure (or airflow) at x.
Levels Between(const zvca_soundrow& lower, const zvca_soundrow& upper, bool byPressure, float x) {
  Levels out;
  const float x0 = byPressure ? lower.dp : lower.qv, x1 = byPressure ? upper.dp : upper.qv;
  for (int b = 0; b < 8; ++b) out.band[b] = zvca_loglin_interp(x0, x1, x, lower.lw[b], upper.lw[b]);
  return out;
}

short AlongCurve(const zvca_flowdata* data, float qv, Levels* out) {
  float p = zvca_dptotmin(data, qv);
  zvca_param_dp_remove(data, qv, &p);
  if (!(p > kNoCurvePressure)) return -11;
  // The point curve's rows are interpolated in airflow alone: they need no
  // pressure.
  const bool inPressure = data->flowType != 12;
  RowSet all;
  for (int r = 0; r < SoundRows(data); ++r) {
    const zvca_soundrow& row = data->soundRows[r];
    if (inPressure ? !Usable(row) : row.qv < kSmallest) return -12;
    all.index[all.count++] = r;
  }
  int lower = 0, upper = 0;
  if (!PairOf(data, all, false, qv, &lower, &upper)) return -12;
  *out = Between(data->soundRows[lower], data->soundRows[upper], inPressure, inPressure ? p : qv);
  for (float& level : out->band) level = Clamp(level);
  return 0;
}

double Resistance(const zvca_soundrow& row) { return row.dp / (static_cast<double>(row.qv) * row.qv); }

short OnDamperCurves(const zvca_flowdata* data, float qv, float dp, Levels* out) {
  float dpMin = 0.0f, dpMax = 0.0f;
  zvca_minmaxdptot(data, qv, &dpMin, &dpMax);
  float p = dp < dpMin ? dpMin : (dp > dpMax ? dpMax : dp);
  zvca_param_dp_remove(data, qv, &p);
  if (!(p > kSmallest)) return -4;
  const double k = p / (static_cast<double>(qv) * qv);

  double resistances[kMaxDistinct];
  int m = 0;
  for (int r = 0; r < SoundRows(data); ++r) {
    const zvca_soundrow& row = data->soundRows[r];
    if (!Usable(row)) return -22;
    const double kr = Resistance(row);
    bool known = false;
    for (int j = 0; j < m && !known; ++j) known = fabs(kr - resistances[j]) < kSameResistance * resistances[j];
    if (known) continue;
    if (m == kMaxDistinct) return -21;
    resistances[m++] = kr;
  }
  if (m < 2) return -23;
  int j = 0;
  for (int i = 1; i <= m - 2; ++i)
    if (resistances[i] > k) j = i;
  const double k1 = resistances[j], k2 = resistances[j + 1];
  if (k1 <= k2) return -24;

  // Each curve at the airflow where it reaches p, then between the curves.
  const double curveAirflow[2] = {sqrt(p / k1), sqrt(p / k2)};
  Levels curve[2];
  for (int c = 0; c < 2; ++c) {
    const double kc = c == 0 ? k1 : k2;
    RowSet group;
    for (int r = 0; r < SoundRows(data); ++r)
      if (fabs(Resistance(data->soundRows[r]) - kc) <= kSameResistance * kc) group.index[group.count++] = r;
    int lower = 0, upper = 0;
    if (!PairOf(data, group, false, static_cast<float>(curveAirflow[c]), &lower, &upper)) return -25;
    curve[c] = Between(data->soundRows[lower], data->soundRows[upper], true, p);
  }
  for (int b = 0; b < 8; ++b)
    out->band[b] = Clamp(zvca_loglin_interp(static_cast<float>(curveAirflow[0]), static_cast<float>(curveAirflow[1]),
                                            qv, curve[0].band[b], curve[1].band[b]));
  return 0;
}

short InLimitsBox(const zvca_flowdata* data, float qv, float dp, Levels* out) {
  if (!(dp > kSmallest)) return -4;
  float dpMin = 0.0f, dpMax = 0.0f;
  zvca_minmaxdptot(data, qv, &dpMin, &dpMax);
  const float p0 = dp < dpMin ? dpMin : (dp > dpMax ? dpMax : dp);
  const float qvMin = data->duct.qvMin, qvMax = data->duct.qvMax;
  const float q = qv < qvMin ? qvMin : (qv > qvMax ? qvMax : qv);
  if (!(p0 > kSmallest)) return -4;
  if (!(q >= kSmallest)) return -1;
  // Beyond the box the level rises by 30 dB per decade of pressure and of airflow.
  const double extra = kBoxSlope * (log10(static_cast<double>(dp)) - log10(static_cast<double>(p0))) +
                       kBoxSlope * (log10(static_cast<double>(qv)) - log10(static_cast<double>(q)));
  float p = p0;
  zvca_param_dp_remove(data, q, &p);

  float airflows[kMaxDistinct];
  int m = 0;
  for (int r = 0; r < SoundRows(data); ++r) {
    const zvca_soundrow& row = data->soundRows[r];
    if (!Usable(row)) return -32;
    bool known = false;
    for (int j = 0; j < m && !known; ++j) known = fabsf(row.qv - airflows[j]) <= kSameAirflow;
    if (known) continue;
    if (m == kMaxDistinct) return -31;
    airflows[m++] = row.qv;
  }
  if (m < 2) return -33;
  int j = m - 1;
  for (int i = 1; i < m; ++i) {
    if (airflows[i] > q) {
      j = i;
      break;
    }
  }
  const float groupAirflow[2] = {airflows[j - 1], airflows[j]};
  Levels group[2];
  for (int g = 0; g < 2; ++g) {
    RowSet rows;
    for (int r = 0; r < SoundRows(data); ++r)
      if (fabsf(data->soundRows[r].qv - groupAirflow[g]) <= kSameAirflow) rows.index[rows.count++] = r;
    int lower = 0, upper = 0;
    if (!PairOf(data, rows, true, p, &lower, &upper)) return -34;
    group[g] = Between(data->soundRows[lower], data->soundRows[upper], true, p);
    for (float& level : group[g].band) level = level > kTopLevel ? kTopLevel : level;
  }
  for (int b = 0; b < 8; ++b)
    out->band[b] = Clamp(static_cast<float>(
        extra + zvca_loglin_interp(groupAirflow[0], groupAirflow[1], q, group[0].band[b], group[1].band[b])));
  return 0;
}

// The duct size's area in m², 0 without one.
double SizeArea(const vntds* size) {
  if (!size) return 0.0;
  if (size->shape == 0) return 0.785398163375 * size->width * size->width / 1e6;
  return static_cast<double>(size->width) * size->height / 1e6;
}

short Measured(const zvca_flowdata* data, float qv, float dp, Levels* out) {
  if (!(qv >= kSmallest)) return -1;
  if (!data || data->ductCount == 0) return -2;
  if (SoundRows(data) < 2) return -3;
  switch (data->flowType) {
    case 10:
    case 11:
    case 12:
      return AlongCurve(data, qv, out);
    case 13:
    case 20:
    case 22:
      return OnDamperCurves(data, qv, dp, out);
    case 30:
    case 40:
      return InLimitsBox(data, qv, dp, out);
    default:
      return -9;
  }
}
}  // namespace

short zvca_lw(const zvca_flowdata* data, float qv, float dp, float* lw, const vntds* ductSize) {
  if (!lw) return -1;
  memset(lw, 0, 8 * sizeof(float));
  Levels levels = {};
  const short result = Measured(data, qv, dp, &levels);
  if (result != 0) return result;
  // The rows are measured for a duct of 1 m²; the size exponent scales them.
  const double area = SizeArea(ductSize);
  const double correction =
      fabs(data->sizeExponent) > 0.1 && area >= 1e-7 ? data->sizeExponent / 3.0 * 10.0 * log10(area) : 0.0;
  for (int b = 0; b < 8; ++b) lw[b] = static_cast<float>(levels.band[b] + correction);
  zvca_param_lw(data, lw);
  return 0;
}

short zvca_dlw(const zvca_flowdata* data, float qv, float dp, float* dlw) {
  if (!dlw) return 0;
  memset(dlw, 0, 8 * sizeof(float));
  if (!data || data->ductCount == 0) return 0;
  if (data->attenuationCount > 0) {
    for (int b = 0; b < 8; ++b) dlw[b] = data->attenuation[b];
    zvca_param_dlw(data, dlw);
    return 0;
  }
  const zvca_attenuationrow* rows = data->attenuationRows;
  if (data->attenuationRowCount == 1) {
    for (int b = 0; b < 8; ++b) dlw[b] = rows[0].attenuation[b];
    zvca_param_dlw(data, dlw);
    return 0;
  }
  if (data->flowType > 19 && data->attenuationRowCount >= 2 && rows[0].key < rows[1].key) {
    // Between the first two rows by airflow (limits types) or damper position.
    const float span = rows[1].key - rows[0].key;
    float t = 0.0f;
    if (data->flowType == 30 || data->flowType == 40) {
      t = (qv - rows[0].key) / span;
    } else {
      float position = 0.0f;
      if (zvca_damper_pos(data, qv, dp, &position) >= -1) t = (position - rows[0].key) / span;
    }
    for (int b = 0; b < 8; ++b)
      dlw[b] = rows[0].attenuation[b] + t * (rows[1].attenuation[b] - rows[0].attenuation[b]);
    zvca_param_dlw(data, dlw);
  }
  return 0;
}
