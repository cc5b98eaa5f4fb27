// Product parameters: choosing a parameter's value by name, and the value
// texts of its table (at most 6 characters: decimal numbers or words).
#pragma once

#include "zvca_flowdata.h"

#ifdef __cplusplus
extern "C" {
#endif

// Selects value for the parameter called name (matched without case on the
// 9 characters a name is stored with) and picks its rows. 0; -1 when no
// parameter has that name; -2 when the value matches no row (rows 0 and 0
// then apply).
int zvca_param_setvalue(zvca_flowdata* data, const char* name, const char* value);
// The decimal number of a value text (first 6 characters): 0, or -1 and 0.0.
int zvca_param_valuetoreal(const char* text, float* value);
// Compares two value texts: by number when both are decimal numbers, else as
// words without case and without one pair of enclosing double quotes.
// 1, 0 or -1.
int zvca_param_valuecmp(const char* a, const char* b);

#ifdef __cplusplus
}
#endif
