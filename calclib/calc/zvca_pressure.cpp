// Airflow limits, pressure drops of curves, dampers and limits, fan curves.
#include <math.h>

#include "zvca_basic.h"
#include "zvca_interp.h"
#include "zvca_param_apply.h"
#include "zvca_pressure.h"

namespace {
// A duct typeCode below this means the fan curve is stored as static pressure (see
// StoredAsStatic).
const int kTotalPressureCode = 100;

// Limits a stored count to the range 0..capacity, so a negative or oversized count never indexes
// past a table.
int Count(short count, int capacity) { return count < 0 ? 0 : (count > capacity ? capacity : count); }

// The parameter pressure term on its own: zvca_param_dp adds k·qv² to a start of 0, and the result
// is 0 without usable parameters.
float ParamTerm(const zvca_flowdata* data, float qv) {
  float term = 0.0f;
  zvca_param_dp(data, qv, &term);
  return term;
}

// p·qv²/q²: the quadratic system curve through (q, p).
float Quadratic(float q, float p, float qv) { return p * qv * qv / (q * q); }

bool Positive(const zvca_point2& point) { return point.qv > 0.0f && point.dp > 0.0f; }

// The pressure-point curve at qv without the parameter term: false (after
// the warning) when a point it needs is not above 0.
bool FloatingCurve(const zvca_flowdata* data, float qv, float* dp) {
  *dp = 0.0f;
  const int n = Count(data->pressurePointCount, 20);
  if (n == 0) return true;
  const zvca_point2* points = data->pressurePoints;
  // The end point must be above 0 before extrapolating, because Quadratic divides by its airflow
  // squared.
  if (!Positive(points[0])) {
    zvca_msg("Invalid value in qvdppoints attribute");
    return false;
  }
  // Below the first point the curve is the quadratic through it. With a first point of (50 l/s, 20
  // Pa), qv = 25 gives 20·625/2500 = 5 Pa.
  if (qv < points[0].qv) {
    *dp = Quadratic(points[0].qv, points[0].dp, qv);
    return true;
  }
  if (!Positive(points[n - 1])) {
    zvca_msg("Invalid value in qvdppoints attribute");
    return false;
  }
  if (qv > points[n - 1].qv) {
    *dp = Quadratic(points[n - 1].qv, points[n - 1].dp, qv);
    return true;
  }
  // Within the points: the power law p = c·qv^e through the two neighbours.
  // A single point, or an airflow of two equal points, is the point itself.
  *dp = points[0].dp;
  // Points are checked only as far as the upper neighbour of qv. For neighbours (50, 20) and (100,
  // 60), e = log 3 / log 2 ≈ 1.585, and qv = 70 gives 60·0.7^1.585 ≈ 34.1 Pa.
  for (int i = 1; i < n; ++i) {
    if (!Positive(points[i])) {
      zvca_msg("Invalid value in qvdppoint attribute");
      *dp = 0.0f;
      return false;
    }
    if (points[i].qv < qv) continue;
    const double q0 = points[i - 1].qv, p0 = points[i - 1].dp, q1 = points[i].qv, p1 = points[i].dp;
    if (q1 == q0) {
      *dp = points[i].dp;
    } else {
      const double e = (log10(p1) - log10(p0)) / (log10(q1) - log10(q0));
      const double c = p1 / pow(q1, e);
      *dp = static_cast<float>(c * pow(static_cast<double>(qv), e));
    }
    return true;
  }
  // Reached only with a single point, whose airflow then equals qv, so its own pressure stands.
  return true;
}

bool StoredAsStatic(const zvca_flowdata* data) { return data->duct.typeCode < kTotalPressureCode; }

// The fan curve at qv within its points, with the parameter term; false when
// qv lies in no segment. A single point is its own segment.
bool FanCurve(const zvca_flowdata* data, int n, float qv, float* fan) {
  const zvca_point3* points = data->fanCurve;  // qv, dp, unused
  // A single point matches only its exact airflow.
  if (n == 1 && qv == points[0].a) {
    *fan = points[0].b + ParamTerm(data, qv);
    return true;
  }
  // Each segment includes both of its ends, and the first enclosing segment wins. A pair with
  // falling airflow encloses nothing, and when no segment encloses qv, *fan keeps the caller's
  // value.
  for (int i = 1; i < n; ++i) {
    if (points[i - 1].a <= qv && qv <= points[i].a) {
      *fan = zvca_lin_interp(points[i - 1].a, points[i].a, qv, points[i - 1].b, points[i].b) + ParamTerm(data, qv);
      return true;
    }
  }
  return false;
}
}  // namespace

short zvca_qminqmax(const zvca_flowdata* data, float* qvMin, float* qvMax) {
  float low = 0.0f, high = 0.0f;
  short result = -1;
  if (data && data->ductCount != 0) {
    low = data->duct.qvMin;
    high = data->duct.qvMax;
    result = 0;
  }
  if (qvMin) *qvMin = low;
  if (qvMax) *qvMax = high;
  return result;
}

// The parameter term is added once, after the curve. A failed curve gives 0 without the term.
float zvca_floating_dp(const zvca_flowdata* data, float qv) {
  if (!data || Count(data->pressurePointCount, 20) == 0) return 0.0f;
  float dp = 0.0f;
  if (!FloatingCurve(data, qv, &dp)) return 0.0f;
  return dp + ParamTerm(data, qv);
}

int zvca_fan_dp(const zvca_flowdata* data, float qv, float* total, float* staticPressure, float* dynamic) {
  float outTotal = 0.0f, outStatic = 0.0f, outDynamic = 0.0f;
  int code = -10;
  if (data) {
    outDynamic = zvca_pdyn(qv, data->ductArea, 0);
    const int n = Count(data->fanCurveCount, 20);
    const zvca_point3* points = data->fanCurve;
    float fan = 0.0f;
    // n is tested before points[n - 1] is read, so a record without a curve never indexes the
    // table.
    if (n == 0 || qv > points[n - 1].a) {
      // Beyond the curve, or no curve at all: nothing the fan delivers.
      outDynamic = 0.0f;
      code = -200;
    } else if (qv < points[0].a) {
      // With a first point of (100 l/s, 200 Pa) and no parameter term, qv = 50 gives
      // 200/10000·2500 = 50 Pa.
      fan = (points[0].b + ParamTerm(data, qv)) / (points[0].a * points[0].a) * qv * qv;
      code = -100;
    } else {
      FanCurve(data, n, qv, &fan);
      code = 0;
    }
    // With a fan pressure of 150 Pa and a dynamic pressure of 30 Pa, a static-stored curve gives a
    // total of 180 and a static of 150. A total-stored curve gives a total of 150 and a static of
    // 120.
    if (StoredAsStatic(data)) {
      outStatic = fan;
      outTotal = fan + outDynamic;
    } else {
      outTotal = fan;
      outStatic = fan - outDynamic;
    }
  }
  if (total) *total = outTotal;
  if (staticPressure) *staticPressure = outStatic;
  if (dynamic) *dynamic = outDynamic;
  return code;
}

int zvca_fan_op_check(const zvca_flowdata* data, float qv, float dp) {
  if (!data) return -10;
  const int n = Count(data->fanCurveCount, 20);
  if (n == 0) return -200;  // no fan to reach the point
  const zvca_point3* points = data->fanCurve;
  if (qv > points[n - 1].a) return -200;
  const float term = ParamTerm(data, qv);
  // These are the coefficients of the system curves through the first and last fan points, each
  // including the parameter term.
  const float k0 = (points[0].b + term) / (points[0].a * points[0].a);
  const float kn = (points[n - 1].b + term) / (points[n - 1].a * points[n - 1].a);
  if (dp > k0 * qv * qv) return -100;
  if (kn * qv * qv > dp) return -200;
  float fan = 0.0f;
  // Below the first point no segment is found, so the point is judged by the two system-curve
  // tests alone.
  if (FanCurve(data, n, qv, &fan)) {
    // dp is a total pressure, so a static-stored fan pressure is raised by the dynamic pressure
    // before the comparison.
    if (StoredAsStatic(data)) fan += zvca_pdyn(qv, data->ductArea, 0);
    if (fan < dp) return -300;
  }
  return 0;
}

short zvca_minmaxdptot(const zvca_flowdata* data, float qv, float* dpMin, float* dpMax) {
  float low = 0.0f, high = 0.0f;
  short result = 0;
  if (!data || data->ductCount == 0) {
    result = -2;
  } else {
    // Types 10 and 11 use one quadratic through the reference point, and type 12 uses the pressure
    // points; both give equal limits. Types 20 and 22 take the upper limit from the first damper
    // curve and the lower limit from the last. Types 13, 30 and 40 use the duct record's stored
    // limits.
    switch (data->flowType) {
      case 10:
      case 11: {
        const zvca_point2& point = data->referencePoint;
        if (data->referencePointCount == 0 || !(point.qv > 0.0f))
          result = -3;
        else
          low = high = Quadratic(point.qv, point.dp, qv);
        break;
      }
      case 12:
        FloatingCurve(data, qv, &low);
        high = low;
        break;
      case 20:
      case 22: {
        const int n = Count(data->damperCurveCount, 20);
        const zvca_point3* curves = data->damperCurves;  // position, qv, dp
        if (n == 0 || !(curves[0].b > 0.0f) || !(curves[n - 1].b > 0.0f)) {
          result = -4;
        } else {
          high = Quadratic(curves[0].b, curves[0].c, qv);
          low = Quadratic(curves[n - 1].b, curves[n - 1].c, qv);
        }
        break;
      }
      case 13:
      case 30:
      case 40:
        low = data->duct.dpMin;
        high = data->duct.dpMax;
        break;
      default:
        result = -6;
        break;
    }
    // The term is added only on success, so every failure keeps both outputs at 0.
    if (result == 0) {
      const float term = ParamTerm(data, qv);
      low += term;
      high += term;
    }
  }
  if (dpMin) *dpMin = low;
  if (dpMax) *dpMax = high;
  return result;
}

// A result of 0 does not tell a failure apart from a real lower limit of 0.
float zvca_dptotmin(const zvca_flowdata* data, float qv) {
  float low = 0.0f;
  return zvca_minmaxdptot(data, qv, &low, nullptr) == 0 ? low : 0.0f;
}

float zvca_dptotmax(const zvca_flowdata* data, float qv) {
  float high = 0.0f;
  return zvca_minmaxdptot(data, qv, nullptr, &high) == 0 ? high : 0.0f;
}
