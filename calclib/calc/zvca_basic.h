// Calculation settings (where warnings go, whether they are shown, room
// damping) and the basic formulas the calculations and diagrams share.
#pragma once

#include <windows.h>

#include "zvca_flowdata.h"

#ifdef __cplusplus
extern "C" {
#endif

// Warning owner window and mode; mode 0 (the default) keeps warnings silent.
void zvca_setwarningmode(HWND owner, short mode);
// Room damping in dB for sound pressure levels (default 4.0).
void zvca_setroomdamp(float dB);
// Shows text in an information box when the warning mode is not 0 and returns
// the box's result; 0 when silent.
short zvca_msg(const char* text);

// Dynamic pressure in Pa of airflow qv (l/s) through area (m²); with the
// velocity flag set qv is a velocity in m/s.
float zvca_pdyn(float qv, float area, int velocityFlag);
// Duct area in m²; a height below 1 mm means a circular duct of that diameter.
float zvca_ductarea_m2(short width, short height);
// Interpolations at x between (x0, y0) and (x1, y1); y0 when x0 and x1 are
// the same point. loglin: logarithmic in x; linlog: logarithmic in y.
float zvca_loglin_interp(float x0, float x1, float x, float y0, float y1);
float zvca_linlog_interp(float x0, float x1, float x, float y0, float y1);
// A-weighted sound pressure level in dB of the octave-band sound power Lw[8],
// less the room damping.
float zvca_LpA(const float* lw);
// End-reflection correction in dB of a duct outlet of area m² for band 0..7.
float zvca_endref_A(int band, float area);
// Lowers the sound rows of an in-duct product by its outlet's end reflection.
void zvca_check_end_reflection(zvca_flowdata* data);

#ifdef __cplusplus
}
#endif
