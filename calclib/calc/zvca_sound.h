// Sound power per octave band (63 Hz to 8 kHz) of an air device at an
// operating point, from its measured sound rows, and its attenuation.
#pragma once

#include "vntds.h"
#include "zvca_flowdata.h"

#ifdef __cplusplus
extern "C" {
#endif

// Sound power levels lw[8] in dB at airflow qv and pressure drop dp (types
// 13, 20, 22, 30, 40 use dp; the curve types their own pressure). With a
// duct size (may be NULL) the size exponent scales the levels by its area.
// 0, or:
//   -1 qv below 0.001; -2 no flow data; -3 fewer than 2 sound rows;
//   -4 the operating pressure is at or below 0.001 Pa (types 13, 20, 22, 30, 40);
//   -9 a flow type without a sound method;
//   -11 the curve pressure at qv is at or below 0.001 Pa, -12 no usable pair
//       of rows (types 10, 11, 12);
//   -21 more than 20 distinct row resistances, -22 a row with airflow or
//       pressure below 0.001, -23 fewer than 2 resistances, -24 the chosen
//       resistances do not fall, -25 no pair in a resistance group (types
//       13, 20, 22);
//   -31 more than 20 distinct row airflows, -32 a row with airflow or
//       pressure below 0.001, -33 fewer than 2 airflows, -34 no pair in an
//       airflow group (types 30, 40).
// The levels are 0 on failure.
short zvca_lw(const zvca_flowdata* data, float qv, float dp, float* lw, const vntds* ductSize);
// Attenuation per band dlw[8] in dB at (qv, dp); 0 for every band when the
// record has none. Always 0.
short zvca_dlw(const zvca_flowdata* data, float qv, float dp, float* dlw);

#ifdef __cplusplus
}
#endif
