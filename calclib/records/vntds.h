// vntds: the duct size that travels with every product of the library, and
// its toolkit: tests, text form and parsing, comparisons, derived measures.
#pragma once

#include <wchar.h>

#pragma pack(push, 1)
struct vntds {
  short shape;   // 1 rectangular, 0 circular
  short width;   // or diameter, mm
  short height;  // mm; the diameter again for a circular duct
};
#pragma pack(pop)
static_assert(sizeof(vntds) == 6, "vntds crosses the module boundary");

#ifdef __cplusplus
extern "C" {
#endif

// The tests, text form and parsing take shape 1 as rectangular and any other
// shape as circular; the measures take shape 0 as circular and any other as
// rectangular.
short vntds_is_rectangular(const vntds* size);
short vntds_is_circular(const vntds* size);
void vntds_copy(vntds* destination, const vntds* source);
// Exchanges width and height; returns size.
vntds* vntds_swap(vntds* size);
// "WxH" for a rectangular size, else "D"; out must hold 14 bytes.
char* vntds_sprintf(const vntds* size, char* out);
// The same as a wide text of at most 32 characters (out holds 33).
wchar_t* vntds_swprintf(const vntds* size, wchar_t* out);
// Reads "WxH" (or "WXH") as rectangular, "D" as circular: 0, or -1. The text
// is edited in place.
short vntds_sscanf(char* text, vntds* out);
short vntds_swscanf(wchar_t* text, vntds* out);
// 1 when shape, width and height are all equal.
short vntds_equal_size(const vntds* a, const vntds* b);
// 1 when a's width, or else a's height, is at least both of b's measures.
short vntds_greater_b_or_h(const vntds* a, const vntds* b);
// Equal-area diameter, hydraulic diameter (mm), diagonal (whole mm), area (m²)
// and air velocity (m/s) at airflow l/s.
float vntds_dekv(const vntds* size);
float vntds_dhydr(const vntds* size);
short vntds_diagonal(const vntds* size);
float vntds_m2(const vntds* size);
float vntds_vms(const vntds* size, double airflow);

#ifdef __cplusplus
}
#endif
