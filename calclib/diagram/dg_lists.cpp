// The size list and parameter combo box that both diagrams' dialogs hold.
#include "dg_lists.h"

#include <string.h>

#include "dg_shared.h"
#include "gw_listbox.h"
#include "gw_text.h"
#include "zvca_param.h"
#include "zvca_param_apply.h"

namespace {
const int kValueChars = 6;
}  // namespace

void dg_fill_sizes(HWND dialog, xvdb db, xvrec record, zvfm_list* members, int listBoxId) {
  char classId[4] = {0}, objectId[XV_KEY_LEN] = {0};
  // The record's class and object identifiers select which family zvfm_read loads into members.
  xvgetID(db, record, classId, objectId);
  int n = zvfm_read(members, db, classId, objectId);
  gwlistbox_reset(dialog, listBoxId);
  for (int i = 0; i < n; ++i) {
    zvfm_item item;
    // An item zvfm_get cannot deliver adds no entry to the list.
    if (zvfm_get(members, i, &item) != 0) continue;
    char code[sizeof item.code + 1];
    gwstrncpytrim(code, item.code, sizeof item.code);
    gwlistbox_addstring(dialog, listBoxId, code);
  }
  // A selection is made only when the family has at least one member.
  if (n >= 1) gwlistbox_setcursel(dialog, listBoxId, 0);
}

xvrec dg_selected_member(HWND dialog, xvdb db, const zvfm_list* members, int listBoxId, const char* classId,
                         char* code, int codeSize) {
  // The return value is taken as the selected entry's position; a negative value means nothing is
  // selected.
  int i = gwlistbox_gettext(dialog, listBoxId, -1, nullptr);
  if (i < 0) return nullptr;
  zvfm_item item;
  if (zvfm_get(members, i, &item) != 0) return nullptr;
  char itemCode[sizeof item.code + 1];
  gwstrncpytrim(itemCode, item.code, sizeof item.code);
  dg_copy_text(code, codeSize, itemCode);
  // The record is found by the diagram's class and the member's object identifier, exact match
  // only.
  return xvfindrec(db, classId, item.objectId, XV_FIND_EXACT);
}

int dg_fill_param_rows(HWND dialog, int comboId, const zvca_param* param) {
  int added = 0;
  // Adds at most 20 rows, even if the parameter has more.
  for (int i = 0; i < param->rowCount && i < 20; ++i) {
    char value[kValueChars + 1];
    gwstrncpytrim(value, param->rows[i].value, kValueChars);
    zvca_param_unquote(value);
    gwcombo_addstring(dialog, comboId, value);
    ++added;
  }
  return added;
}

const zvca_param* dg_first_named_param(const zvca_flowdata* flow) {
  if (flow->params[0].name[0]) return &flow->params[0];
  if (flow->params[1].name[0]) return &flow->params[1];
  return nullptr;
}

// The combo text goes to the first named parameter, not to a parameter chosen by the combo.
int dg_select_param_value(HWND dialog, int comboId, zvca_flowdata* flow) {
  char value[256] = {0};
  if (gwcombo_gettext(dialog, comboId, -1, value) < 0) return -1;
  const zvca_param* param = dg_first_named_param(flow);
  if (!param) return 0;
  return zvca_param_setvalue(flow, param->name, value);
}

