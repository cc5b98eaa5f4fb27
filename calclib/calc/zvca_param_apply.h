// Internal: how the product parameters' selected rows act on pressures, sound
// levels and throw lengths, and the row selection behind them.
#pragma once

#include "zvca_flowdata.h"

// Removes one leading and one trailing double quote of text in place; 1 when
// one was removed.
unsigned char zvca_param_unquote(char* text);
// The rows a value selects: between two rising numbers (with the fraction
// between them), or the first equal word. 0, or -1 (rows 0 and 0) when the
// table is empty, its numbers do not rise or no word matches.
int zvca_param_select_rows(const char* value, const zvca_param_row* rows, int rowCount, short* lower,
                           short* upper, float* fraction);

// Adds the parameters' pressure term k·qv² to *dp. 0.
int zvca_param_dp(const zvca_flowdata* data, float qv, float* dp);
// Takes the pressure term out of a pressure that holds it, never below 1e-5.
void zvca_param_dp_remove(const zvca_flowdata* data, float qv, float* dp);
// Adds the sound power (lw) or attenuation (dlw) correction to every band. 0.
int zvca_param_lw(const zvca_flowdata* data, float* levels);
int zvca_param_dlw(const zvca_flowdata* data, float* levels);
// Multiplies *length by the throw factors of the selected values. 0.
int zvca_param_throwfactor(const zvca_flowdata* data, float* length);
