// Isothermal throw length L0.2 of a supply device, in metres: the power law
// L = c·qv^e through two rows of its throw table.
#pragma once

#include "zvca_flowdata.h"

#ifdef __cplusplus
extern "C" {
#endif

// Throw length at qv: from the keyed throw rows for key (a parameter value,
// empty for the first rows) or else the plain throw rows, times the
// parameters' throw factors; 0.0 when it cannot be computed.
float zvca_L2_isothermal(const zvca_flowdata* data, float qv, const char* key);

#ifdef __cplusplus
}
#endif
