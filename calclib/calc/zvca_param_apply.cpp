// The product parameters' selected rows applied to pressures, sound levels
// and throw lengths. A parameter within the count whose value is empty uses
// its row 0 (lower = upper = 0) for pressure and sound, and no throw factor.
#include <math.h>

#include "zvca_param_apply.h"

namespace {
const float kSmallestPressure = 1e-5f;

int UsableParams(const zvca_flowdata* data) {
  if (!data || data->paramCount < 1) return 0;
  return data->paramCount > 2 ? 2 : data->paramCount;
}

// A row index that stays inside the table.
int Row(short index) { return index < 0 ? 0 : (index > 19 ? 19 : index); }

// One column of a parameter's rows, interpolated between its lower and upper row.
template <typename Column>
float Interpolated(const zvca_param& param, Column column) {
  const float low = column(param.rows[Row(param.lowerRow)]);
  const float high = column(param.rows[Row(param.upperRow)]);
  return low + param.fraction * (high - low);
}

float PressureCoefficient(const zvca_flowdata* data) {
  float k = 0.0f;
  for (int i = 0; i < UsableParams(data); ++i)
    k += Interpolated(data->params[i], [](const zvca_param_row& row) { return row.k; });
  return k;
}

// Adds the summed correction of one column to every band.
template <typename Column>
void AddCorrection(const zvca_flowdata* data, float* levels, Column column) {
  if (!levels) return;
  float d = 0.0f;
  for (int i = 0; i < UsableParams(data); ++i) d += Interpolated(data->params[i], column);
  for (int band = 0; band < 8; ++band) levels[band] += d;
}
}  // namespace

int zvca_param_dp(const zvca_flowdata* data, float qv, float* dp) {
  if (dp && UsableParams(data) > 0) *dp += PressureCoefficient(data) * qv * qv;
  return 0;
}

void zvca_param_dp_remove(const zvca_flowdata* data, float qv, float* dp) {
  if (!dp || *dp < kSmallestPressure) return;
  float with = *dp;
  zvca_param_dp(data, qv, &with);
  if (fabsf(with - *dp) > 0.001f && with > kSmallestPressure) {
    *dp -= with - *dp;
    if (*dp < kSmallestPressure) *dp = kSmallestPressure;
  }
}

int zvca_param_lw(const zvca_flowdata* data, float* levels) {
  AddCorrection(data, levels, [](const zvca_param_row& row) { return float(row.lwCorrection); });
  return 0;
}

int zvca_param_dlw(const zvca_flowdata* data, float* levels) {
  AddCorrection(data, levels, [](const zvca_param_row& row) { return float(row.attenuationCorrection); });
  return 0;
}

int zvca_param_throwfactor(const zvca_flowdata* data, float* length) {
  if (!length) return 0;
  for (int i = 0; i < UsableParams(data); ++i) {
    const zvca_param& param = data->params[i];
    if (param.value[0] == 0) continue;  // not selected
    float factor = Interpolated(param, [](const zvca_param_row& row) { return row.throwFactor; });
    if (fabsf(factor) < 1e-5f) factor = 1.0f;
    *length *= factor;
  }
  return 0;
}
