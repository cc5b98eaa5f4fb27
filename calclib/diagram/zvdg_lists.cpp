// Flow/pressure diagram: the dialog's size list (the product family's
// members) and the combo box of the product's first parameter.
#include <string.h>

#include "VelmoHandles.h"
#include "dg_lists.h"
#include "gw_listbox.h"
#include "zvdg.h"
#include "zvdg_state.h"

void zvdg_fillsizeLB(HWND dialog) {
  dg_fill_sizes(dialog, zvdg.db, zvdg.record, &zvdg.members, zvdg.listboxid);
}

void zvdg_update_from_list(HWND dialog) {
  RecordHandle member(dg_selected_member(dialog, zvdg.db, &zvdg.members, zvdg.listboxid, zvdg.classid,
                                          zvdg.code, sizeof zvdg.code));
  if (!member) return;
  zvdg.error = 0;
  zvdg_initdiagramdata(member.Get());
}

int zvdg_fill_parameter_combo(HWND dialog, int comboId, int) {
  gwcombo_reset(dialog, comboId);
  zvdg_reset_parameters();
  const zvca_param* param = dg_first_named_param(&zvdg.flow);
  return param ? dg_fill_param_rows(dialog, comboId, param) : 0;
}

int zvdg_update_parameter_combo(HWND dialog, int comboId) {
  return dg_select_param_value(dialog, comboId, &zvdg.flow);
}
