// Internal: the throw law's fit and the choice of keyed throw rows, shared
// with the throw-length diagram.
#pragma once

#include "zvca_flowdata.h"

// The law L = coefficient·qv^exponent through the first two rows (one row:
// exponent 1). 0, or -1 when an airflow is below 1e-7, a throw length is not
// above 0, or the two airflows are equal.
int zvca_L2_fit(const zvca_point2* rows, int rowCount, float* exponent, float* coefficient);
// The rows (qv, L, qv, L into pair) for a key: the group of that key, or the
// law blended between the groups around a numeric key. 1 or 2 (rows in the
// pair), -1 no rows (or a group without a law), -2 no row for the key.
int zvca_L2_param_rows(const zvca_keyedthrowrow* rows, int rowCount, float* pair, const char* key);
