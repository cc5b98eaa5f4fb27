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

}  // namespace

PDialogControlListBase::PDialogControlListBase(HWND window, int state, const char* toolTipText,
                                               ComboListData** list, float* value, const Messages& messages)
    : PDialogControl(window, state, toolTipText), List(list), Value(value), Msg(messages) {}

int PDialogControlListBase::ToDialog() {
  PDialogControl::ToDialog();
  SendMessageA(Window, Msg.reset, 0, 0);
  if (!List) return -1;
  bool selected = false;
  for (const ComboListDataItem* item = *List; item && item->Value != NULLFLOAT && item->Text[0]; ++item) {
    LRESULT index = SendMessageA(Window, Msg.add, 0, reinterpret_cast<LPARAM>(item->Text));
    if (index < 0) continue;  // CB_ERR, CB_ERRSPACE and their LB_ twins
    SendMessageA(Window, Msg.setData, static_cast<WPARAM>(index), FloatBits(item->Value));
    if (Value && *Value == item->Value) {
      SendMessageA(Window, Msg.setSel, static_cast<WPARAM>(index), 0);
      selected = true;
    }
  }
  if (!selected) SendMessageA(Window, Msg.setSel, 0, 0);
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

namespace {
const PDialogControlListBase::Messages kComboMessages = {CB_RESETCONTENT, CB_ADDSTRING,  CB_SETITEMDATA,
                                                          CB_SETCURSEL,    CB_GETCURSEL,  CB_GETITEMDATA,
                                                          CB_ERR};
const PDialogControlListBase::Messages kListMessages = {LB_RESETCONTENT, LB_ADDSTRING, LB_SETITEMDATA,
                                                         LB_SETCURSEL,    LB_GETCURSEL, LB_GETITEMDATA,
                                                         LB_ERR};
}  // namespace

PDialogControlComboBox::PDialogControlComboBox(HWND window, int state, const char* toolTipText,
                                               ComboListData** list, float* value)
    : PDialogControlListBase(window, state, toolTipText, list, value, kComboMessages) {}

PDialogControlListBox::PDialogControlListBox(HWND window, int state, const char* toolTipText,
                                             ComboListData** list, float* value)
    : PDialogControlListBase(window, state, toolTipText, list, value, kListMessages) {}
