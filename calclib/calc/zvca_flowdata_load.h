// Loading one product's flow data from its record of the open database.
#pragma once

#include "Velmo640.h"
#include "zvca_flowdata.h"

#ifdef __cplusplus
extern "C" {
#endif

// Clears all of *data and fills it from rec: duct record (attribute 1650, else
// the old form 1649 in kPa), the curve of the flow type, sound, attenuation,
// throw and parameter tables. Stored static pressures become total pressures
// by the record's class. 0, or -1 when the record has no duct record (data
// then holds only the record's key) or data is NULL.
short zvca_load_flowdata(xvdb db, xvrec rec, zvca_flowdata* data);

#ifdef __cplusplus
}
#endif
