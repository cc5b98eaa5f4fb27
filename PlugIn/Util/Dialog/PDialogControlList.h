// Combo box and list box bindings: show a ComboListData, select the item whose
// value equals the bound float, and read the selected item's value back.
#pragma once
#include "ComboListData.h"
#include "PDialogControl.h"

class PDialogControlListBase : public PDialogControl {
 public:
  // Shows *List in the box and frees the list (the caller's pointer becomes
  // NULL): the dialog builds a new list before the next ToDialog. The box is
  // refilled only when the list differs from what it shows (a fingerprint of the
  // shown items is kept in the box's GWLP_USERDATA). Selects the item whose value
  // equals the bound value, else the first item. -1 without a list address (the
  // box is emptied).
  int ToDialog() override;
  // Stores the selected item's value in the bound value; no selection leaves
  // it. -1 without a bound value.
  int FromDialog() override;

  // The messages of one kind of box.
  struct Messages {
    UINT reset, add, setData, setSel, getSel, getData, initStorage, getCount;
    LRESULT error;
  };

 protected:
  PDialogControlListBase(HWND window, int state, const char* toolTipText, ComboListData** list, float* value,
                         const Messages& messages);

  ComboListData** List;
  float* Value;

 private:
  // Replaces the box's items with the list's first count items, drawn once.
  void Fill(const ComboListData* list, int count);
  void Select(const ComboListData* list, int count);

  const Messages& Msg;
};

class PDialogControlComboBox : public PDialogControlListBase {
 public:
  PDialogControlComboBox(HWND window, int state, const char* toolTipText, ComboListData** list, float* value);
};

class PDialogControlListBox : public PDialogControlListBase {
 public:
  PDialogControlListBox(HWND window, int state, const char* toolTipText, ComboListData** list, float* value);
};
