// Damper positions of adjustable air devices (flow types 20 and 22): one
// measured point per position fixes its quadratic curve p = k·qv²; curve 0
// is the most throttled.
#pragma once

#include "zvca_flowdata.h"

#ifdef __cplusplus
extern "C" {
#endif

// The position at which the device takes dp at qv, interpolated between the
// curves (position linear in log p). Codes: 0 found; 1 beyond the first
// curve and -1 beyond the last (that curve's position); 2 not a damper type;
// -3 no flow data or curves; -4 qv or dp below 1e-6; -5 a curve without
// airflow. *position is 0 unless set.
short zvca_damper_pos(const zvca_flowdata* data, float qv, float dp, float* position);
// The same for dampers with fixed steps: the curve nearest in log p.
short zvca_damper_pos_fixed(const zvca_flowdata* data, float qv, float dp, float* position);
// Total pressure drop at qv with the damper at position; -2.0 without flow
// data, 0.0 when it cannot be computed; other flow types: zvca_dptotmin.
float zvca_dptot_damperpos(const zvca_flowdata* data, float qv, float position);

#ifdef __cplusplus
}
#endif
