// Internal: the size list and the parameter combo box of a diagram's dialog,
// shared by the flow/pressure and throw-length diagrams.
#pragma once

#include <windows.h>

#include "Velmo640.h"
#include "zvca_flowdata.h"
#include "zvfm.h"

// Reads the family of record into members and lists their codes in the list
// box, the first one selected.
void dg_fill_sizes(HWND dialog, xvdb db, xvrec record, zvfm_list* members, int listBoxId);
// The record of the member selected in the list box (release it), its code
// in code; NULL without a selection, member or record.
xvrec dg_selected_member(HWND dialog, xvdb db, const zvfm_list* members, int listBoxId, const char* classId,
                         char* code, int codeSize);
// Adds the parameter's row values (unquoted) to the combo box; how many.
int dg_fill_param_rows(HWND dialog, int comboId, const zvca_param* param);
// Parameter 1 when it has a name, else parameter 2 when that has one.
const zvca_param* dg_first_named_param(const zvca_flowdata* flow);
// Selects the combo box's value for the first named parameter: the
// selection's result, -1 without a selection, 0 without a parameter.
int dg_select_param_value(HWND dialog, int comboId, zvca_flowdata* flow);
