// The state record and loading a product into it. Every load clears the
// value slots and the duct bytes first, so a product without shape data or
// with fewer values never shows what the product loaded before held.
#include <string.h>

#include "gw_listbox.h"
#include "shape_state.h"
#include "zvdf.h"
#include "zvdshapepic.h"

namespace {
constexpr unsigned short kShapeDataAttribute = 1110;
constexpr unsigned short kDuctAttribute = 1650;
constexpr int kPictureWidth = 500;
constexpr int kPictureHeight = 798;

// The single record behind shapepic_state; every function here reads or writes it, so loading
// another product replaces the data of the one before.
zvdshapepic_state state;

// Reads a short at a byte offset through memcpy because the packed byte array gives no alignment
// for a direct short read; the bytes are cleared before each load, so a record without duct data
// reads 0.
short DuctField(int offset) {
  short value = 0;
  memcpy(&value, state.duct + offset, sizeof value);
  return value;
}

void CopyTitle(const char* text) {
  // The whole buffer is cleared and at most 79 characters are copied, so the title always ends in
  // a zero; a 100-character text keeps its first 79.
  memset(state.shownTitle, 0, sizeof state.shownTitle);
  strncpy(state.shownTitle, text, sizeof state.shownTitle - 1);
}
}  // namespace

zvdshapepic_state& shapepic_state() { return state; }

int shapepic_value(int index) {
  // Indexes at or past valueCount give 0, and the slot bound stops a count above 30 from reading
  // past the array; with valueCount 5, index 5 gives 0.
  if (index < 0 || index >= kShapeValueSlots || index >= state.valueCount) return 0;
  return state.values[index];
}

int shapepic_duct_width() { return DuctField(2); }
int shapepic_duct_height() { return DuctField(4); }
bool shapepic_has_duct() { return state.ductCount != 0; }

void zvdshapepic_set_title(const char* text) {
  memset(state.setTitle, 0, sizeof state.setTitle);
  // A null text leaves setTitle empty, so zvdshapepic_initdata falls back to the product code.
  if (text) strncpy(state.setTitle, text, sizeof state.setTitle - 1);
}

void zvdshapepic_release(void) { zvfm_release(&state.members); }

void zvdshapepic_resize(int left, int top, int right, int bottom) {
  state.left = left;
  state.top = top;
  state.right = right;
  state.bottom = bottom;
  // The band is the upper twentieth: for top 0 and bottom 840 it ends at 42, so yScale is (840 -
  // 42) / 798 = 1.0, and a width of 500 gives xScale 1.0.
  state.bandBottom = top + (bottom - top) / 20;
  state.xScale = (right - left) / static_cast<double>(kPictureWidth);
  state.yScale = (bottom - state.bandBottom) / static_cast<double>(kPictureHeight);
}

void zvdshapepic_resize_default(void) {
  state.left = state.top = 0;
  // Values are set directly; resize(0, 0, 500, 840) would end the band at 42 instead of 40.
  state.right = 500;
  state.bottom = 840;
  state.bandBottom = 40;
  state.xScale = state.yScale = 1.0;
}

void zvdshapepic_initdata(xvrec record) {
  // A title set with zvdshapepic_set_title wins over the record's product code.
  if (state.setTitle[0] != 0)
    CopyTitle(state.setTitle);
  else
    zvdf_copyproductcode(state.db, record, state.shownTitle, sizeof state.shownTitle);
  memset(state.values, 0, sizeof state.values);
  memset(state.duct, 0, sizeof state.duct);
  short count = 0;
  // A failed copy resets count to 0, so valueCount never claims values the call did not deliver;
  // the byte size of values is passed as the limit.
  if (!xvcopyatt(state.db, record, kShapeDataAttribute, &count, state.values, sizeof state.values)) count = 0;
  state.valueCount = count;
  count = 0;
  if (!xvcopyatt(state.db, record, kDuctAttribute, &count, state.duct, sizeof state.duct)) count = 0;
  state.ductCount = count;
}

void zvdshapepic_fillsizeLB(HWND dialog) {
  char classId[XV_CLASSID_LEN + 1] = {0};
  char objectId[XV_OBJID_LEN + 1] = {0};
  int n = 0;
  // Without a product, or when its ids cannot be read, n stays 0 and the box is only emptied.
  if (state.record && xvgetID(state.db, state.record, classId, objectId) >= 0)
    n = zvfm_read(&state.members, state.db, classId, objectId);
  gwlistbox_reset(dialog, state.listBoxId);
  for (int i = 0; i < n; ++i) {
    zvfm_item item;
    if (zvfm_get(&state.members, i, &item) != 0) continue;
    // The code field is copied into a buffer one byte longer whose last byte stays zero, so the
    // list box gets a terminated string even when the field is full.
    char code[sizeof item.code + 1] = {0};
    memcpy(code, item.code, sizeof item.code);
    gwlistbox_addstring(dialog, state.listBoxId, code);
  }
  if (n >= 1) gwlistbox_setcursel(dialog, state.listBoxId, 0);
}

void zvdshapepic_update_from_list(HWND dialog) {
  const int index = gwlistbox_gettext(dialog, state.listBoxId, -1, nullptr);
  if (index < 0) return;
  zvfm_item item;
  if (zvfm_get(&state.members, index, &item) != 0) return;
  char code[sizeof item.code + 1] = {0};
  memcpy(code, item.code, sizeof item.code);
  CopyTitle(code);
  // The member is found by exact object id within the class id stored at init; its record is
  // released once initdata has copied what it needs into the state.
  xvrec member = xvfindrec(state.db, state.classId, item.objectId, XV_FIND_EXACT);
  if (!member) return;
  zvdshapepic_initdata(member);
  xvreleaserec(member);
}
