// List and combo boxes of a dialog, reached by control id.
#include <gtest/gtest.h>

#include <string.h>
#include <windows.h>

#include <string>

#include "gw_listbox.h"

namespace {
// The list box and the combo box are both children of one parent, so their ids must differ for
// GetDlgItem and SendDlgItemMessageA to reach each one.
const int kListId = 101;
const int kComboId = 102;

// A hidden parent with a list box and a drop-down combo box as its controls.
class CalcGwListBoxes : public testing::Test {
 protected:
  // The parent has no WS_VISIBLE, so nothing is shown. Each child gets its control id through the
  // HMENU argument, which is how child windows carry an id.
  void SetUp() override {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    parent = CreateWindowExA(0, "STATIC", "dialog", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, nullptr, instance,
                             nullptr);
    CreateWindowExA(0, "LISTBOX", "", WS_CHILD | LBS_NOTIFY, 0, 0, 100, 100, parent,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)), instance, nullptr);
    // CBS_DROPDOWNLIST gives a combo box without an edit field, so its text can only come from its
    // list items.
    CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 120, 100, 100, parent,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboId)), instance, nullptr);
    // CreateWindowExA's results above are not checked. Finding both ids here catches a control
    // that failed to be created.
    ASSERT_NE(GetDlgItem(parent, kListId), nullptr);
    ASSERT_NE(GetDlgItem(parent, kComboId), nullptr);
  }
  // Destroying the parent also destroys both child controls.
  void TearDown() override { DestroyWindow(parent); }

  // The counts are read from the controls directly, not through the library, so they check the
  // library's add and reset calls independently.
  int ListCount() { return static_cast<int>(SendDlgItemMessageA(parent, kListId, LB_GETCOUNT, 0, 0)); }
  int ComboCount() { return static_cast<int>(SendDlgItemMessageA(parent, kComboId, CB_GETCOUNT, 0, 0)); }

  HWND parent = nullptr;
};
}  // namespace

TEST_F(CalcGwListBoxes, ListBoxFillSelectAndRead) {
  for (const char* size : {"160", "200", "250"}) gwlistbox_addstring(parent, kListId, size);
  EXPECT_EQ(ListCount(), 3);

  struct Case {
    int select;  // -1: no selection
    int index;   // asked for
    bool buffer;
    int result;
    const char* text;
  };
  const Case cases[] = {
      {-1, -1, true, -1, ""},        // nothing selected
      {-1, 3, false, 3, ""},         // without a buffer the index itself, the control is not asked
      {-1, 1, true, 1, "200"},       // an item by index
      {2, -1, true, 2, "250"},       // the selection
      {0, -5, false, 0, ""},         // the selection, index only
      {0, 100000000, true, -1, ""},  // beyond 99999999
      {0, 99999999, false, 99999999, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "select " << c.select << " index " << c.index);
    // LB_SETCURSEL with -1 clears the selection and reports LB_ERR, so a negative select expects
    // LB_ERR and any other select expects its own index.
    EXPECT_EQ(gwlistbox_setcursel(parent, kListId, c.select), c.select < 0 ? LB_ERR : c.select);
    char text[32];
    // The '#' fill, terminated at the last byte, makes a call that writes nothing fail
    // EXPECT_STREQ, so the "" cases prove the buffer was cleared.
    memset(text, '#', sizeof text);
    text[31] = 0;
    EXPECT_EQ(gwlistbox_gettext(parent, kListId, c.index, c.buffer ? text : nullptr), c.result);
    if (c.buffer) {
      EXPECT_STREQ(text, c.text);
    }
  }
  gwlistbox_reset(parent, kListId);
  EXPECT_EQ(ListCount(), 0);
  // After reset there is no selection and no item, so asking for the selection gives -1 even
  // without a buffer.
  EXPECT_EQ(gwlistbox_gettext(parent, kListId, -1, nullptr), -1);
}

TEST_F(CalcGwListBoxes, ComboBoxFillSelectAndRead) {
  for (const char* value : {"Opening", "Damper", "Lp10A"}) gwcombo_addstring(parent, kComboId, value);
  EXPECT_EQ(ComboCount(), 3);
  // The buffer is seeded with "stale" so that the -1 result must also empty it.
  char text[32] = "stale";
  EXPECT_EQ(gwcombo_gettext(parent, kComboId, -1, text), -1);
  EXPECT_STREQ(text, "");

  // The selection is set with the control's own message.
  SendDlgItemMessageA(parent, kComboId, CB_SETCURSEL, 1, 0);
  EXPECT_EQ(gwcombo_gettext(parent, kComboId, -1, text), 1);
  EXPECT_STREQ(text, "Damper");
  EXPECT_EQ(gwcombo_gettext(parent, kComboId, 2, text), 2);
  EXPECT_STREQ(text, "Lp10A");
  // Without a buffer, index 7 comes back as given, although only three items exist.
  EXPECT_EQ(gwcombo_gettext(parent, kComboId, 7, nullptr), 7);
  // 100000000 is past 99999999, so the result is -1 and the buffer is emptied.
  EXPECT_EQ(gwcombo_gettext(parent, kComboId, 100000000, text), -1);
  EXPECT_STREQ(text, "");

  gwcombo_reset(parent, kComboId);
  EXPECT_EQ(ComboCount(), 0);
  EXPECT_EQ(gwcombo_gettext(parent, kComboId, -1, text), -1);
}
