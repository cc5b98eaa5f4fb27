// Airflow limits, pressure drops and fan operating points of a loaded
// product (airflow l/s, pressure Pa). Every pressure returned holds the
// product parameters' pressure term once.
#pragma once

#include "zvca_flowdata.h"

#ifdef __cplusplus
extern "C" {
#endif

// The duct record's airflow limits: 0, or -1 and both 0 without flow data.
short zvca_qminqmax(const zvca_flowdata* data, float* qvMin, float* qvMax);
// Pressure drop at qv on the pressure points (power law between neighbours,
// quadratic outside them); 0 without points or with a point not above 0.
float zvca_floating_dp(const zvca_flowdata* data, float qv);
// Fan pressures at qv (outputs may be NULL): 0 on the curve, -100 below its
// first point (quadratic towards it), -200 beyond its last point or without
// a curve (outputs 0), -10 for a NULL record.
int zvca_fan_dp(const zvca_flowdata* data, float qv, float* total, float* staticPressure, float* dynamic);
// Whether the fan reaches the operating point (qv, dp): 0; -100 above the
// system curve through the first point, -200 below the one through the last
// point, beyond the curve or without one, -300 above the fan curve; -10 for
// a NULL record.
int zvca_fan_op_check(const zvca_flowdata* data, float qv, float dp);
// The range of pressure drops at qv: 0; -2 without flow data, -3 without a
// usable reference point, -4 without usable damper curves, -6 for another
// flow type (outputs 0 on failure).
short zvca_minmaxdptot(const zvca_flowdata* data, float qv, float* dpMin, float* dpMax);
// The lower and the upper value of zvca_minmaxdptot; 0 when it fails.
float zvca_dptotmin(const zvca_flowdata* data, float qv);
float zvca_dptotmax(const zvca_flowdata* data, float qv);

#ifdef __cplusplus
}
#endif
