// The sound of a product across its airflow range, beside the product lists:
// the A-weighted sound pressure level at both ends of the range at 50 Pa, and
// the airflow at which the level reaches 30 dB.
#pragma once

#include <Velmo640.h>

#include <stdint.h>

// Every output may be NULL. False (outputs untouched) when the record's flow
// data do not load or it has no airflow limits (reported); true otherwise.
// The airflow at 30 dB is the lowest airflow when the level there is already
// above 30, the highest when the level there is still below 30, else found
// by halving the range (at most 100 times) to within 1 l/s; a calculation
// that fails on the way ends the search (reported as a warning) with the
// middle of the last interval.
bool GetDecibel(uint16_t db, xvrec rec, double* levelAtLow, double* levelAtHigh, double* airflowAt30);
