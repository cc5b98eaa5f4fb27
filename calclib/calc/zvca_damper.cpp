// Damper positions from an operating point, and the pressure drop of a position.
#include <math.h>

#include "zvca_basic.h"
#include "zvca_damper.h"
#include "zvca_param_apply.h"
#include "zvca_pressure.h"

namespace {
// Smallest airflow or pressure treated as nonzero, for the operating point and for each curve's
// airflow.
const float kTiny = 1e-6f;
// Used as a factor on resistance: a point with k up to 1.01 times curve 0's resistance is still
// searched.
const float kTolerance = 1.01f;  // 1 % beyond the outer curves still interpolates

// The count is clamped to 0..20, the size of damperCurves, so a negative or larger stored count
// cannot index past the array.
int Curves(const zvca_flowdata* data) {
  const short n = data->damperCurveCount;
  return n < 0 ? 0 : (n > 20 ? 20 : n);
}

float Position(const zvca_flowdata* data, int i) { return data->damperCurves[i].a; }
float Airflow(const zvca_flowdata* data, int i) { return data->damperCurves[i].b; }
float Pressure(const zvca_flowdata* data, int i) { return data->damperCurves[i].c; }
// Resistance k = p / q² of curve i.
double Resistance(const zvca_flowdata* data, int i) {
  const double q = Airflow(data, i);
  return Pressure(data, i) / (q * q);
}

// The checks both searches share; 0 when the search can go on.
short Check(const zvca_flowdata* data, float qv, float dp) {
  // The null check comes before the flow-type test, so a missing record gives -3 and not 2.
  if (qv < kTiny || dp < kTiny) return -4;
  if (!data || data->ductCount == 0) return -3;
  if (data->flowType != 20 && data->flowType != 22) return 2;
  if (Curves(data) == 0) return -3;
  if (Airflow(data, 0) < kTiny) return -5;
  return 0;
}

// The operating point's own resistance, the parameter term taken out.
double OwnResistance(const zvca_flowdata* data, float qv, float dp, float* ownPressure) {
  // The own pressure is handed back as well, because the interpolation below works in log p at the
  // operating airflow.
  zvca_param_dp_remove(data, qv, &dp);
  *ownPressure = dp;
  return static_cast<double>(dp) / (static_cast<double>(qv) * qv);
}

short Search(const zvca_flowdata* data, float qv, float dp, float* position) {
  const int n = Curves(data);
  float p = 0.0f;
  const double k = OwnResistance(data, qv, dp, &p);
  // Curve 0 is the most throttled, i.e. the highest resistance; a k above it by more than 1 % is
  // out of reach and gives curve 0's position with code 1.
  if (k > kTolerance * Resistance(data, 0)) {
    *position = Position(data, 0);
    return 1;
  }
  if (Airflow(data, n - 1) < kTiny) return -5;
  // Below the last curve's resistance divided by 1.01 the damper cannot open further: last
  // position, code -1.
  if (k < Resistance(data, n - 1) / kTolerance) {
    *position = Position(data, n - 1);
    return -1;
  }
  // Stops at the first curve whose resistance falls below k, so k lies between curves i - 1 and i
  // when resistance falls from curve to curve.
  int i = 1;
  for (; i < n; ++i) {
    if (Airflow(data, i) < kTiny) return -5;
    if (Resistance(data, i) < k) break;
  }
  // No curve fell below k: k lies within the 1 % band above the last curve, so its position is
  // taken.
  if (i == n) {
    *position = Position(data, n - 1);
    return 0;
  }
  const double q2 = static_cast<double>(qv) * qv;
  // a and b are the pressures of curves i - 1 and i at the operating airflow.
  const double a = Resistance(data, i - 1) * q2, b = Resistance(data, i) * q2;
  if (fabs(a - b) < 1e-5) {
    *position = Position(data, i);
  } else {
    // t is 0 at curve i and 1 at curve i - 1. With a = 100, b = 10 and p = 31.6, t = 0.5; with
    // positions 20 and 40, the result is 40 + 0.5 × (20 − 40) = 30.
    const double t = (log10(static_cast<double>(p)) - log10(b)) / (log10(a) - log10(b));
    *position = static_cast<float>(Position(data, i) + t * (Position(data, i - 1) - Position(data, i)));
  }
  return 0;
}

short SearchFixed(const zvca_flowdata* data, float qv, float dp, float* position) {
  const int n = Curves(data);
  float p = 0.0f;
  const double k = OwnResistance(data, qv, dp, &p);
  // Fixed steps have no tolerance band; equality with an outer curve already counts as beyond it.
  if (k >= Resistance(data, 0)) {
    *position = Position(data, 0);
    return 1;
  }
  if (Airflow(data, n - 1) < kTiny) return -5;
  if (k <= Resistance(data, n - 1)) {
    *position = Position(data, n - 1);
    return -1;
  }
  const double q2 = static_cast<double>(qv) * qv;
  int nearest = -1;
  double smallest = 0.0;
  // Every curve is compared by distance in log p; with strict < a tie keeps the earlier, more
  // throttled curve.
  for (int i = 0; i < n; ++i) {
    if (Airflow(data, i) < kTiny || Pressure(data, i) < kTiny) return -5;
    const double d = fabs(log10(Resistance(data, i) * q2) - log10(static_cast<double>(p)));
    if (nearest < 0 || d < smallest) nearest = i, smallest = d;
  }
  *position = Position(data, nearest);
  return 0;
}
}  // namespace

short zvca_damper_pos(const zvca_flowdata* data, float qv, float dp, float* position) {
  // Starts at 0 so an error code leaves *position at 0.
  float found = 0.0f;
  short result = Check(data, qv, dp);
  if (result == 0) result = Search(data, qv, dp, &found);
  if (position) *position = found;
  return result;
}

short zvca_damper_pos_fixed(const zvca_flowdata* data, float qv, float dp, float* position) {
  short result = Check(data, qv, dp);
  // With fewer than three steps the interpolating search is used and its result returned as it is.
  if (result == 0 && Curves(data) < 3) return zvca_damper_pos(data, qv, dp, position);
  float found = 0.0f;
  if (result == 0) result = SearchFixed(data, qv, dp, &found);
  if (position) *position = found;
  return result;
}

float zvca_dptot_damperpos(const zvca_flowdata* data, float qv, float position) {
  if (!data || data->ductCount == 0) return -2.0f;
  const short type = data->flowType;
  // Type 13 is accepted here although the position searches reject it.
  if (type != 20 && type != 22 && type != 13) return zvca_dptotmin(data, qv);
  const int n = Curves(data);
  if (n == 0 || Airflow(data, 0) < 1e-7f) return 0.0f;
  float dp = 0.0f;
  if (n == 1) {
    dp = static_cast<float>(Resistance(data, 0) * qv * qv);
  } else {
    const float first = Position(data, 0), last = Position(data, n - 1);
    // Positions may run up or down along the curves; the position is clamped into their range
    // first.
    const bool rising = first <= last;
    const float low = rising ? first : last, high = rising ? last : first;
    if (position < low) position = low;
    if (position > high) position = high;
    int i = 0;
    if (rising)
      while (i < n - 1 && Position(data, i + 1) <= position) ++i;
    else
      while (i < n - 1 && position <= Position(data, i + 1)) ++i;
    // Keeps i + 1 inside the table when the position sits on the last curve.
    if (i > n - 2) i = n - 2;
    if (Airflow(data, i) < 1e-7f || Airflow(data, i + 1) < 1e-7f) return 0.0f;
    // Pressure is interpolated linearly in position and logarithmically between the two curves'
    // pressures at qv.
    dp = zvca_linlog_interp(Position(data, i), Position(data, i + 1), position,
                            static_cast<float>(Resistance(data, i) * qv * qv),
                            static_cast<float>(Resistance(data, i + 1) * qv * qv));
  }
  // The parameter term removed in the position search is added back here.
  zvca_param_dp(data, qv, &dp);
  return dp;
}
