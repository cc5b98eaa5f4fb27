#include "PDialogControlList.h"

#include "DataSentinels.h"

#include <stdint.h>
#include <string.h>

namespace {

// Item data hold the value's float bit pattern, zero-extended.
LPARAM FloatBits(float value) {
  uint32_t bits;
  memcpy(&bits, &value, sizeof bits);
  return static_cast<LPARAM>(bits);
}

float FloatFromBits(LRESULT data) {
  uint32_t bits = static_cast<uint32_t>(data);
  float value;
  memcpy(&value, &bits, sizeof value);
  return value;
}

// The items a list shows: up to its end item or the first empty text.
int ShownCount(const ComboListData* list) {
  int n = 0;
  if (list)
    while (list[n].Value != NULLFLOAT && list[n].Text[0]) ++n;
  return n;
}

// FNV-1a over the items' values and texts: what the box shows, in one number.
LONG_PTR Fingerprint(const ComboListData* list, int count) {
  uint64_t h = 14695981039346656037ull;
  auto mix = [&h](const void* data, size_t size) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  mix(&count, sizeof count);
  for (int i = 0; i < count; ++i) {
    mix(&list[i].Value, sizeof list[i].Value);
    mix(list[i].Text, strnlen(list[i].Text, COMBO_LIST_TEXT_SIZE) + 1);
  }
  return static_cast<LONG_PTR>(h | 1);  // never 0, the user data of a box never filled
}

}  // namespace

PDialogControlListBase::PDialogControlListBase(HWND window, int state, const char* toolTipText,
                                               ComboListData** list, float* value, const Messages& messages)
    : PDialogControl(window, state, toolTipText), List(list), Value(value), Msg(messages) {}

int PDialogControlListBase::ToDialog() {
  PDialogControl::ToDialog();
  if (!List) {
    Fill(nullptr, 0);
    return -1;
  }
  const int count = ShownCount(*List);
  const LONG_PTR shown = Fingerprint(*List, count);
  // A dialog rebuilds its lists on every change; most changes leave them as they were.
  if (GetWindowLongPtrA(Window, GWLP_USERDATA) != shown ||
      SendMessageA(Window, Msg.getCount, 0, 0) != count) {
    Fill(*List, count);
    SetWindowLongPtrA(Window, GWLP_USERDATA, shown);
  }
  Select(*List, count);
  FreeComboListData(List);
  return 0;
}

int PDialogControlListBase::FromDialog() {
  if (!Value) return -1;
  LRESULT index = SendMessageA(Window, Msg.getSel, 0, 0);
  if (index < 0) return 0;
  LRESULT data = SendMessageA(Window, Msg.getData, static_cast<WPARAM>(index), 0);
  if (data != Msg.error) *Value = FloatFromBits(data);
  return 0;
}

void PDialogControlListBase::Fill(const ComboListData* list, int count) {
  // Drawn once at the end instead of after every item; a hidden box stays hidden.
  const bool visible = (GetWindowLongPtrA(Window, GWL_STYLE) & WS_VISIBLE) != 0;
  if (visible) SendMessageA(Window, WM_SETREDRAW, FALSE, 0);
  SendMessageA(Window, Msg.reset, 0, 0);
  SendMessageA(Window, Msg.initStorage, static_cast<WPARAM>(count), static_cast<LPARAM>(count) * 32);
  for (int i = 0; i < count; ++i) {
    LRESULT index = SendMessageA(Window, Msg.add, 0, reinterpret_cast<LPARAM>(list[i].Text));
    if (index < 0) continue;  // CB_ERR, CB_ERRSPACE and their LB_ twins
    SendMessageA(Window, Msg.setData, static_cast<WPARAM>(index), FloatBits(list[i].Value));
  }
  if (visible) {
    SendMessageA(Window, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(Window, nullptr, TRUE);
  }
}

void PDialogControlListBase::Select(const ComboListData* list, int count) {
  // The last item of the bound value; the box's item at the same place holds it
  // unless the box sorts its items.
  int wanted = -1;
  for (int i = 0; Value && i < count; ++i)
    if (list[i].Value == *Value) wanted = i;
  LRESULT index = 0;
  if (wanted >= 0) {
    const LPARAM bits = FloatBits(list[wanted].Value);
    index = wanted;
    if (SendMessageA(Window, Msg.getData, static_cast<WPARAM>(index), 0) != bits) {
      const LRESULT boxCount = SendMessageA(Window, Msg.getCount, 0, 0);
      for (index = boxCount - 1; index > 0; --index)
        if (SendMessageA(Window, Msg.getData, static_cast<WPARAM>(index), 0) == bits) break;
    }
  }
  SendMessageA(Window, Msg.setSel, static_cast<WPARAM>(index), 0);
}

namespace {
const PDialogControlListBase::Messages kComboMessages = {
    CB_RESETCONTENT, CB_ADDSTRING,   CB_SETITEMDATA, CB_SETCURSEL, CB_GETCURSEL,
    CB_GETITEMDATA,  CB_INITSTORAGE, CB_GETCOUNT,    CB_ERR};
const PDialogControlListBase::Messages kListMessages = {
    LB_RESETCONTENT, LB_ADDSTRING,   LB_SETITEMDATA, LB_SETCURSEL, LB_GETCURSEL,
    LB_GETITEMDATA,  LB_INITSTORAGE, LB_GETCOUNT,    LB_ERR};
}  // namespace

PDialogControlComboBox::PDialogControlComboBox(HWND window, int state, const char* toolTipText,
                                               ComboListData** list, float* value)
    : PDialogControlListBase(window, state, toolTipText, list, value, kComboMessages) {}

PDialogControlListBox::PDialogControlListBox(HWND window, int state, const char* toolTipText,
                                             ComboListData** list, float* value)
    : PDialogControlListBase(window, state, toolTipText, list, value, kListMessages) {}
