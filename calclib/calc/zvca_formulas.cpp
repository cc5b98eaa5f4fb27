// Dynamic pressure, duct area, interpolations, A-weighted level and end
// reflection.
#include <math.h>
#include <string.h>

#include "zvca_basic.h"
#include "zvca_interp.h"
#include "zvca_settings.h"

namespace {
// IEC 61672-1 A-weighting at the octave centres 63 Hz .. 8 kHz.
const float kAWeighting[8] = {-26.2f, -16.1f, -8.6f, -3.2f, 0.0f, 1.2f, 1.0f, -1.1f};

// End-reflection fit per band: a·ln A + b/A + c + d·A + e·A² + f·A³, valid
// below the band's area limit.
struct EndReflectionFit {
  double limit, a, b, c, d, e, f;
};
const EndReflectionFit kEndReflection[5] = {
    {2.0, -4.180323, 0.005358645, 4.479978, -2.089967, 2.89852, -0.8244423},
    {2.0, -5.132286, -0.006359372, -4.883283, 9.80316, -5.098264, 1.19296},
    {0.6, -3.530523, 0.01298109, -5.984685, 8.345772, -2.697747, 0.3195841},
    {0.2, -2.109755, 0.0184693, -5.735232, 12.5837, -9.256503, 2.383516},
    {0.05, -0.06347646, 0.01996665, -0.5754496, 1.910558, -1.943477, 0.5582853},
};

// Two points with the same x (relative to x0's size) give y0. The sign of x0
// is dropped so that x0 = x1 <= 0 does not divide by zero.
bool SamePoint(float x0, float x1) {
  return x0 == x1 || fabs(x0) / 99999999.9 >= fabs(x0 - x1);
}

bool IsTerminalClass(const char* classId) {
  static const char* const kClasses[] = {"ASD", "AEX", "AED", "AOD", "CCB"};
  for (const char* terminal : kClasses)
    if (strncmp(classId, terminal, 3) == 0) return true;
  return false;
}
}  // namespace

float zvca_pdyn(float qv, float area, int velocityFlag) {
  const float half_rho = 0.6f;
  if (velocityFlag) return half_rho * qv * qv;
  if (area < 1e-8f) return 0.0f;
  float v = qv / 1000.0f / area;
  return half_rho * v * v;
}

float zvca_ductarea_m2(short width, short height) {
  float w = width / 1000.0f;
  if (height < 1) return 0.7853982f * w * w;
  return w * height / 1000.0f;
}

float zvca_lin_interp(float x0, float x1, float x, float y0, float y1) {
  if (SamePoint(x0, x1)) return y0;
  return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
}

float zvca_loglin_interp(float x0, float x1, float x, float y0, float y1) {
  if (SamePoint(x0, x1)) return y0;
  double l0 = log10(static_cast<double>(x0));
  double l1 = log10(static_cast<double>(x1));
  return static_cast<float>(y0 + (static_cast<double>(y1) - y0) / (l1 - l0) * (log10(static_cast<double>(x)) - l0));
}

float zvca_linlog_interp(float x0, float x1, float x, float y0, float y1) {
  if (SamePoint(x0, x1)) return y0;
  double ly0 = log10(static_cast<double>(y0));
  double ly1 = log10(static_cast<double>(y1));
  double exponent = ly0 + (ly1 - ly0) / (static_cast<double>(x1) - x0) * (static_cast<double>(x) - x0);
  return static_cast<float>(pow(10.0, exponent));
}

float zvca_LpA(const float* lw) {
  const float damping = zvca_current_roomdamp();
  double sum = lw[0] + kAWeighting[0] - damping;
  for (int band = 1; band < 8; ++band) {
    double level = lw[band] + kAWeighting[band] - damping;
    double hi = sum > level ? sum : level;
    double lo = sum > level ? level : sum;
    sum = hi + 10.0 * log10(1.0 + pow(10.0, -(hi - lo) / 10.0));
  }
  return static_cast<float>(sum);
}

float zvca_endref_A(int band, float area) {
  if (band < 0 || band > 4 || !(area > 0.0f)) return 0.0f;
  const EndReflectionFit& fit = kEndReflection[band];
  const bool inside = band == 0 ? area <= fit.limit : area < fit.limit;
  if (!inside) return 0.0f;
  const float area2 = area * area;
  const float area3 = area2 * area;
  double correction = fit.a * log(static_cast<double>(area)) + fit.b / area + fit.c + fit.d * area +
                      fit.e * area2 + fit.f * area3;
  return correction < 0.0 ? 0.0f : static_cast<float>(correction);
}

void zvca_check_end_reflection(zvca_flowdata* data) {
  if (!data || data->soundRowCount <= 0) return;
  if (IsTerminalClass(data->classId) || data->ductArea < 1e-6f) return;
  const int rows = data->soundRowCount < 60 ? data->soundRowCount : 60;
  for (int band = 0; band < 8; ++band) {
    // A full-width integer: tiny outlets give corrections far above 127 dB,
    // which must take the level to 0, not wrap and raise it.
    const int correction = static_cast<int>(floor(zvca_endref_A(band, data->ductArea) + 0.5));
    for (int row = 0; row < rows; ++row) {
      unsigned char& level = data->soundRows[row].lw[band];
      level = level > correction ? static_cast<unsigned char>(level - correction) : 0;
    }
  }
}
