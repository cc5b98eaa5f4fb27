// Throw-length diagram: loading a product (axes from its throw data) and the
// dialog's size list and "G" combo box.
#include <math.h>
#include <string.h>

#include "L2dg.h"
#include "L2dg_state.h"
#include "VelmoHandles.h"
#include "dg_lists.h"
#include "gw_listbox.h"
#include "gw_text.h"
#include "zvca_flowdata_load.h"
#include "zvca_param.h"
#include "zvca_param_apply.h"
#include "zvdf.h"
#include "zvdg_state.h"

namespace {
const float kMinAirflow = 1e-7f;  // as the throw-law fit
const float kMinLength = 0.5f;
const int kValueChars = 6;

// Throw length at qv from one row, proportional to the airflow. False for a
// row that cannot carry a law (no airflow, no length).
bool Proportional(float q0, float length0, float qv, float* length) {
  if (q0 < kMinAirflow || !(length0 > 0)) return false;
  *length = length0 / q0 * qv;
  zvca_param_throwfactor(&l2dg.flow, length);
  return true;
}

// The throw axis range, whole metres around the proportional law.
bool ThrowRange(float* lmin, float* lmax) {
  const zvca_flowdata& flow = l2dg.flow;
  float qvmin = flow.duct.qvMin, qvmax = flow.duct.qvMax;
  bool ok;
  if (flow.keyedThrowRowCount < 1) {
    const zvca_point2& row = flow.throwRows[0];
    ok = Proportional(row.qv, row.dp, qvmin, lmin) && Proportional(row.qv, row.dp, qvmax, lmax);
  } else {
    int last = (flow.keyedThrowRowCount > 30 ? 30 : flow.keyedThrowRowCount) - 1;
    const zvca_keyedthrowrow& first = flow.keyedThrowRows[0];
    const zvca_keyedthrowrow& end = flow.keyedThrowRows[last];
    ok = Proportional(first.qv, first.throwLength, qvmax, lmax) &&
         Proportional(end.qv, end.throwLength, qvmin, lmin);
  }
  if (!ok) return false;
  *lmax = truncf(*lmax) + 1;
  *lmin = truncf(*lmin);
  if (*lmin < kMinLength) *lmin = kMinLength;
  return *lmax > *lmin;
}

bool RangeDrawable(const zvca_flowdata& flow) {
  const zvca_ductrecord& r = flow.duct;
  return flow.ductCount >= 1 && r.qvMin > 0 && r.dpMin > 0 && r.qvMax > r.qvMin && r.dpMax > r.dpMin;
}

int Fail() {
  l2dg.error = -1;
  return -1;
}

bool SameText(const char* a, const char* b) {
  for (;; ++a, ++b) {
    if (gwtoupper(static_cast<unsigned char>(*a)) != gwtoupper(static_cast<unsigned char>(*b))) return false;
    if (!*a) return true;
  }
}
}  // namespace

int L2dg_initdiagramdata(xvrec record) {
  dgcore_free(l2dg.core);
  l2dg.core = nullptr;
  // A load starts afresh: a failed one before must not hide this one.
  l2dg.error = 0;
  if (!record) return -1;
  if (l2dg.title[0])
    dg_copy_text(l2dg.code, sizeof l2dg.code, l2dg.title);
  else
    zvdf_copyproductcode(l2dg.db, record, l2dg.code, 80);
  zvca_load_flowdata(l2dg.db, record, &l2dg.flow);
  for (const dg_paramslot& slot : l2dg.params)
    if (slot.name[0] && slot.value[0]) zvca_param_setvalue(&l2dg.flow, slot.name, slot.value);

  if (l2dg.flow.keyedThrowRowCount < 1 && l2dg.flow.throwRowCount < 1) return -1;
  float lmin = 0, lmax = 0;
  // A first throw row without airflow or length gives no law to scale by.
  if (!ThrowRange(&lmin, &lmax)) return Fail();
  if (!RangeDrawable(l2dg.flow)) return Fail();

  const zvca_ductrecord& range = l2dg.flow.duct;
  short xchars, xdec, ychars, ydec;
  zvdg_label_width(l2dg.xfactor * range.qvMin, &xchars, &xdec);
  zvdg_label_width(lmin, &ychars, &ydec);
  l2dg.core = dgcore_create(1, 1, l2dg.xfactor * range.qvMin, lmin, l2dg.xfactor * range.qvMax, lmax, 0, 1,
                            xchars, xdec, ychars, ydec, dg_xunit_label(l2dg.xunit), "L02 [m]", l2dg.code);
  if (!l2dg.core) return Fail();
  return 0;
}

void L2dg_fillsizeLB(HWND dialog) {
  dg_fill_sizes(dialog, l2dg.db, l2dg.record, &l2dg.members, l2dg.listboxid);
}

void L2dg_update_from_list(HWND dialog) {
  RecordHandle member(dg_selected_member(dialog, l2dg.db, &l2dg.members, l2dg.listboxid, l2dg.classid,
                                          l2dg.code, sizeof l2dg.code));
  if (!member) return;
  l2dg.error = 0;
  L2dg_initdiagramdata(member.Get());
}

int L2dg_fill_parameter_combo(HWND dialog, int comboId, int) {
  gwcombo_reset(dialog, comboId);
  L2dg_reset_parameters();
  const zvca_flowdata& flow = l2dg.flow;
  if (flow.keyedThrowRowCount < 1) {
    const zvca_param* param = dg_first_named_param(&flow);
    return param ? dg_fill_param_rows(dialog, comboId, param) : 0;
  }
  // Runs of the same "G" value appear once.
  int added = 0;
  char last[kValueChars + 1] = "";
  int n = flow.keyedThrowRowCount > 30 ? 30 : flow.keyedThrowRowCount;
  for (int i = 0; i < n; ++i) {
    char value[kValueChars + 1];
    gwstrncpytrim(value, flow.keyedThrowRows[i].key, kValueChars);
    zvca_param_unquote(value);
    if (SameText(value, last)) continue;
    gwcombo_addstring(dialog, comboId, value);
    strcpy(last, value);
    ++added;
  }
  return added;
}

int L2dg_update_parameter_combo(HWND dialog, int comboId) {
  if (l2dg.flow.keyedThrowRowCount < 1) return dg_select_param_value(dialog, comboId, &l2dg.flow);
  char value[256] = {0};
  if (gwcombo_gettext(dialog, comboId, -1, value) < 0) return -1;
  gwstrncpytrim(l2dg.gvalue, value, kValueChars);
  return 0;
}
