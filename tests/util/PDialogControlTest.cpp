// Each binding kind shows its variable in a real control of the test template
// and reads the control back into the variable.
#include "ComboListData.h"
#include "DataSentinels.h"
#include "DialogTestEnv.h"
#include "PDialogControls.h"
#include "TestDialog.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

namespace {

// Reads at most 255 characters of a control's text into a std::string so control texts can be
// compared directly.
std::string TextOf(HWND window) {
  char text[256] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

class PDialogControlTest : public ::testing::Test {
 protected:
  // The test module must load before the template dialog can be created; if it fails, the message
  // names the expected file. TearDown destroys the window only when SetUp got that far.
  void SetUp() override {
    ASSERT_NE(LoadDialogTestModule(), nullptr) << DialogTestFile("Kerlo_R25_x64.arx");
    window = dialog.CreateModeless();
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    if (window) DestroyWindow(window);
  }
  // Gives the template's own control for an id. Every binding below is built on one of these
  // handles, so a binding and the queries in a test always refer to the same window.
  HWND Item(int id) { return GetDlgItem(window, id); }
  // Adds the binding to the dialog (which owns it) and returns it.
  template <class T>
  T* Add(T* control) {
    // EXPECT rather than ASSERT lets a failed add be reported while the binding is still returned
    // to the test.
    EXPECT_EQ(dialog.AddControl(control), 0);
    return control;
  }

  TestDialog dialog;
  HWND window = nullptr;
};

// ---- states -------------------------------------------------------------------

struct StateCase {
  int state;
  bool readOnly, enabled, visible;
};

// Lets gtest name each parameter by its state number in failure output.
void PrintTo(const StateCase& c, std::ostream* os) { *os << "state " << c.state; }

class PDialogControlStateTest : public PDialogControlTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(PDialogControlStateTest, StateIsAppliedBeforeTheValue) {
  const StateCase& c = GetParam();
  char text[8] = "12";
  char flag = 1;
  auto* edit = Add(new PDialogControlTextEdit(Item(IDC_TEST_EDIT), c.state, nullptr, text, 7));
  auto* check = Add(new PDialogControlCheckBox(Item(IDC_TEST_CHECK), c.state, nullptr, "Check", &flag));
  auto* label = Add(new PDialogControlStaticText(Item(IDC_TEST_STATIC), c.state, nullptr, "Label"));
  // One show applies the state to all three bindings. Only after that are enabled and visible
  // checked on each control, and the read-only style on the edit alone.
  ASSERT_EQ(dialog.ToDialog(-1), 0);
  for (PDialogControl* control : {static_cast<PDialogControl*>(edit), static_cast<PDialogControl*>(check),
                                  static_cast<PDialogControl*>(label)}) {
    EXPECT_EQ(IsWindowEnabled(control->GetHandle()) != FALSE, c.enabled) << control->GetId();
    EXPECT_EQ((GetWindowLongA(control->GetHandle(), GWL_STYLE) & WS_VISIBLE) != 0, c.visible) << control->GetId();
  }
  EXPECT_EQ((GetWindowLongA(edit->GetHandle(), GWL_STYLE) & ES_READONLY) != 0, c.readOnly);
  // The value is shown whatever the state.
  EXPECT_EQ(TextOf(edit->GetHandle()), "12");
  EXPECT_EQ(SendMessageA(check->GetHandle(), BM_GETCHECK, 0, 0), BST_CHECKED);
}

// State 7 is not one of the named states, and it is expected to leave the controls as
// PDC_STATE_NORMAL does.
INSTANTIATE_TEST_SUITE_P(States, PDialogControlStateTest,
                         ::testing::Values(StateCase{PDC_STATE_NORMAL, false, true, true},
                                           StateCase{PDC_STATE_READONLY, true, true, true},
                                           StateCase{PDC_STATE_DISABLED, false, false, true},
                                           StateCase{PDC_STATE_HIDDEN, false, true, false},
                                           StateCase{7, false, true, true}));

TEST_F(PDialogControlTest, StatesCanBeLiftedAgain) {
  char text[8] = "";
  auto* edit = Add(new PDialogControlTextEdit(Item(IDC_TEST_EDIT), PDC_STATE_DISABLED, nullptr, text, 7));
  dialog.ToDialog(-1);
  ASSERT_FALSE(IsWindowEnabled(edit->GetHandle()));
  // SetState replaces the earlier state rather than adding to it. Hiding a disabled edit therefore
  // enables it again, and going back to normal makes it visible again.
  edit->SetState(PDC_STATE_HIDDEN);
  dialog.ToDialog(-1);
  EXPECT_TRUE(IsWindowEnabled(edit->GetHandle()));
  EXPECT_FALSE(GetWindowLongA(edit->GetHandle(), GWL_STYLE) & WS_VISIBLE);
  edit->SetState(PDC_STATE_NORMAL);
  dialog.ToDialog(-1);
  EXPECT_TRUE(GetWindowLongA(edit->GetHandle(), GWL_STYLE) & WS_VISIBLE);
}

// ---- static text and edit -------------------------------------------------------

TEST_F(PDialogControlTest, StaticTextShowsItsTextAndAnEmptyTextLeavesTheTemplate) {
  // A null text keeps the "Template text" set in the template. RemoveAllControls runs before the
  // control is bound again, so only one binding drives it at the next show.
  auto* label = Add(new PDialogControlStaticText(Item(IDC_TEST_STATIC), PDC_STATE_NORMAL, nullptr, nullptr));
  dialog.ToDialog(-1);
  EXPECT_EQ(TextOf(label->GetHandle()), "Template text");
  dialog.RemoveAllControls();
  label = Add(new PDialogControlStaticText(Item(IDC_TEST_STATIC), PDC_STATE_NORMAL, nullptr, "Type"));
  dialog.ToDialog(-1);
  EXPECT_EQ(TextOf(label->GetHandle()), "Type");
  SetWindowTextA(label->GetHandle(), "changed");
  // A static text has nothing to read back: FromDialog returns 0 and leaves the window's text as
  // it is.
  EXPECT_EQ(label->FromDialog(), 0);  // nothing to read back
  EXPECT_EQ(TextOf(label->GetHandle()), "changed");
}

TEST_F(PDialogControlTest, TextEditShowsTheBufferLimitsTheFieldAndReadsBack) {
  // The buffer has 12 bytes but a maximum length of 7, so bytes 0 to 7 may be written. Bytes 8 to
  // 11 keep the '#' filler left behind snprintf's terminator.
  char field[8 + 4];
  memset(field, '#', sizeof field);
  snprintf(field, sizeof field, "%s", "1200");
  auto* edit = Add(new PDialogControlTextEdit(Item(IDC_TEST_EDIT), PDC_STATE_NORMAL, nullptr, field, 7));
  dialog.ToDialog(-1);
  EXPECT_EQ(TextOf(edit->GetHandle()), "1200");
  // The maximum length handed to the binding becomes the edit's own text limit of 7.
  EXPECT_EQ(SendMessageA(edit->GetHandle(), EM_GETLIMITTEXT, 0, 0), 7);

  SetWindowTextA(edit->GetHandle(), "850");
  EXPECT_EQ(dialog.FromDialog(-1), 0);
  EXPECT_STREQ(field, "850");

  // A longer text (pasted or set by code) is cut to the maximum length: the
  // buffer's bytes beyond maximum + 1 stay untouched.
  SetWindowTextA(edit->GetHandle(), "123456789012");
  dialog.FromDialog(-1);
  // "123456789012" is cut to its first 7 characters with the terminator at field[7], so field[8]
  // still holds '#'.
  EXPECT_STREQ(field, "1234567");
  EXPECT_EQ(field[8], '#');
}

TEST_F(PDialogControlTest, TextEditWithoutBufferOrLengthTouchesNothing) {
  char field[8] = "keep";
  SetWindowTextA(Item(IDC_TEST_EDIT), "shown");
  // Without a buffer, both directions return 0 and the text typed into the window stays. With a
  // buffer of length 0 (847), nothing is written back either.
  auto* none = Add(new PDialogControlTextEdit(Item(IDC_TEST_EDIT), PDC_STATE_NORMAL, nullptr, nullptr, 7));
  EXPECT_EQ(none->ToDialog(), 0);
  EXPECT_EQ(none->FromDialog(), 0);
  EXPECT_EQ(TextOf(Item(IDC_TEST_EDIT)), "shown");
  auto* zero = Add(new PDialogControlTextEdit(Item(IDC_TEST_EDIT), PDC_STATE_NORMAL, nullptr, field, 0));
  zero->ToDialog();
  SetWindowTextA(Item(IDC_TEST_EDIT), "other");
  EXPECT_EQ(zero->FromDialog(), 0);
  EXPECT_STREQ(field, "keep");
}

// ---- combo box and list box -----------------------------------------------------

struct ListKind {
  const char* name;
  int id;
  bool combo;
};

void PrintTo(const ListKind& k, std::ostream* os) { *os << k.name; }

class PDialogControlListTest : public PDialogControlTest, public ::testing::WithParamInterface<ListKind> {
 protected:
  // Chooses the combo or list binding from the parameter. Both share PDialogControlListBase, so
  // each test body runs unchanged for either box.
  PDialogControlListBase* Bind(ComboListData** list, float* value) {
    const ListKind& k = GetParam();
    if (k.combo) return Add(new PDialogControlComboBox(Item(k.id), PDC_STATE_NORMAL, nullptr, list, value));
    return Add(new PDialogControlListBox(Item(k.id), PDC_STATE_NORMAL, nullptr, list, value));
  }
  // Sends the CB_ or LB_ form of the same request, whichever box the parameter names.
  LRESULT Send(UINT comboMessage, UINT listMessage, WPARAM w = 0, LPARAM l = 0) {
    return SendMessageA(Item(GetParam().id), GetParam().combo ? comboMessage : listMessage, w, l);
  }
  int Count() { return static_cast<int>(Send(CB_GETCOUNT, LB_GETCOUNT)); }
  int Selected() { return static_cast<int>(Send(CB_GETCURSEL, LB_GETCURSEL)); }
  std::string ItemText(int index) {
    // The buffer is COMBO_LIST_TEXT_SIZE bytes, the size of an item text.
    char text[COMBO_LIST_TEXT_SIZE] = "";
    Send(CB_GETLBTEXT, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
  }
  // A new list is built for every bind because showing it frees the list and nulls the holder
  // (895).
  static ComboListData* OneTwoThree() {
    ComboListData* list = nullptr;
    InsertComboListDataItem(&list, 1.0, "One");
    InsertComboListDataItem(&list, 2.0, "Two");
    InsertComboListDataItem(&list, 3.0, "Three");
    return list;
  }
};

TEST_P(PDialogControlListTest, SelectsTheItemOfTheBoundValueAndFreesTheList) {
  ComboListData* list = OneTwoThree();
  float value = 2.0f;
  PDialogControlListBase* box = Bind(&list, &value);
  EXPECT_EQ(box->ToDialog(), 0);
  EXPECT_EQ(list, nullptr);  // freed; the dialog builds a new one before the next show
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(ItemText(0), "One");
  EXPECT_EQ(ItemText(2), "Three");
  // The value 2.0 matches the second item, so index 1 is selected.
  EXPECT_EQ(Selected(), 1);
  // The item data hold the value's float bit pattern.
  EXPECT_EQ(Send(CB_GETITEMDATA, LB_GETITEMDATA, 1), 0x40000000);

  Send(CB_SETCURSEL, LB_SETCURSEL, 2);  // the user picks "Three"
  EXPECT_EQ(box->FromDialog(), 0);
  // FromDialog turns the selected item's data back into the float, giving 3.0 for "Three".
  EXPECT_EQ(value, 3.0f);
}

TEST_P(PDialogControlListTest, AValueWithoutItemSelectsTheFirstAndStaysUntilReadBack) {
  ComboListData* list = OneTwoThree();
  float value = 2.5f;
  PDialogControlListBase* box = Bind(&list, &value);
  box->ToDialog();
  // No item holds 2.5, so the first item is selected. The bound value keeps 2.5 until FromDialog
  // stores the selected item's 1.0.
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(value, 2.5f);
  box->FromDialog();
  EXPECT_EQ(value, 1.0f);
}

TEST_P(PDialogControlListTest, ASecondShowWithoutNewListEmptiesTheBox) {
  ComboListData* list = OneTwoThree();
  float value = 3.0f;
  PDialogControlListBase* box = Bind(&list, &value);
  box->ToDialog();
  ASSERT_EQ(Count(), 3);
  // The holder is null after the first show, so a second show returns 0 and empties the box. Only
  // a null holder address is refused with -1 (959).
  EXPECT_EQ(box->ToDialog(), 0);
  EXPECT_EQ(Count(), 0);
  // Nothing selected: reading back leaves the value.
  EXPECT_EQ(box->FromDialog(), 0);
  EXPECT_EQ(value, 3.0f);
}

TEST_P(PDialogControlListTest, TheListEndsAtAnEmptyTextOrTheEndItem) {
  ComboListData* list = OneTwoThree();
  // An empty text in the middle item ends the list after "One". The value 3.0 then matches nothing
  // shown, and selection falls to index 0.
  list[1].Text[0] = '\0';
  float value = 3.0f;
  PDialogControlListBase* box = Bind(&list, &value);
  box->ToDialog();
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(Selected(), 0);  // "Three" was never shown
}

TEST_P(PDialogControlListTest, NegativeAndFractionalValuesSurviveTheItemData) {
  ComboListData* list = nullptr;
  InsertComboListDataItem(&list, -1.0, "Minus one");
  InsertComboListDataItem(&list, 0.1, "A tenth");
  float value = -1.0f;
  PDialogControlListBase* box = Bind(&list, &value);
  box->ToDialog();
  EXPECT_EQ(Selected(), 0);
  Send(CB_SETCURSEL, LB_SETCURSEL, 1);
  box->FromDialog();
  // Both -1.0 and 0.1 go into the item data as float bit patterns, so 0.1f comes back exactly
  // rather than rounded through an integer.
  EXPECT_EQ(value, 0.1f);
}

TEST_P(PDialogControlListTest, MissingListOrValueAddressesAreRefused) {
  float value = 1.0f;
  ComboListData* list = OneTwoThree();
  // Without a list address, the show fails and the box stays empty. Without a value address, the
  // list is still shown with the first item selected, but reading back is refused.
  PDialogControlListBase* noList = Bind(nullptr, &value);
  EXPECT_EQ(noList->ToDialog(), -1);
  EXPECT_EQ(Count(), 0);
  PDialogControlListBase* noValue = Bind(&list, nullptr);
  EXPECT_EQ(noValue->ToDialog(), 0);
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(noValue->FromDialog(), -1);
}

// Counts the messages that empty or fill the box while it is subclassed.
struct FillCounter {
  // Subclasses the box and counts each empty and each add message before passing it on to the
  // original procedure. The members are static because a window procedure gets no object; only one
  // counter may exist at a time.
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == CB_RESETCONTENT || message == LB_RESETCONTENT) ++resets;
    if (message == CB_ADDSTRING || message == LB_ADDSTRING) ++adds;
    return CallWindowProcA(original, window, message, w, l);
  }
  explicit FillCounter(HWND box) : Box(box) {
    // The counts restart at zero for each counter. The destructor puts the original procedure back
    // so the box works normally after the test.
    resets = adds = 0;
    original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FillCounter::Procedure)));
  }
  ~FillCounter() { SetWindowLongPtrA(Box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original)); }
  HWND Box;
  static WNDPROC original;
  static int resets, adds;
};
WNDPROC FillCounter::original = nullptr;
int FillCounter::resets = 0;
int FillCounter::adds = 0;

TEST_P(PDialogControlListTest, AShowOfTheSameItemsLeavesTheBoxAndOnlySelects) {
  float value = 1.0f;
  ComboListData* list = OneTwoThree();
  Bind(&list, &value)->ToDialog();
  FillCounter counter(Item(GetParam().id));

  // The dialog's next change: a new list of the same items, another value.
  struct Show {
    const char* what;
    void (*change)(ComboListData* list);
    float value;
    int resets, adds, selected;
  };
  // The counts add up over the shows. "same items" matches what the box holds, so nothing is added
  // and value 3 selects index 2. "another text" empties the box once and adds three items, giving
  // 1 and 3. "same again" repeats that list and changes nothing. The next two shows refill the
  // box, adding three items and then two, which gives 2 and 6, then 3 and 8.
  const Show shows[] = {
      {"same items", [](ComboListData*) {}, 3.0f, 0, 0, 2},
      {"another text", [](ComboListData* l) { strcpy(l[1].Text, "Deux"); }, 2.0f, 1, 3, 1},
      {"same again", [](ComboListData* l) { strcpy(l[1].Text, "Deux"); }, 2.0f, 1, 3, 1},
      {"another value", [](ComboListData* l) { l[2].Value = 4.0f; }, 4.0f, 2, 6, 2},
      {"one item less", [](ComboListData* l) { l[2].Text[0] = 0; }, 2.0f, 3, 8, 1},
  };
  for (const Show& show : shows) {
    SCOPED_TRACE(show.what);
    list = OneTwoThree();
    show.change(list);
    value = show.value;
    Bind(&list, &value)->ToDialog();
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(FillCounter::resets, show.resets);
    EXPECT_EQ(FillCounter::adds, show.adds);
    EXPECT_EQ(Selected(), show.selected);
  }
  // After the last show the box holds only "One" and "Two".
  EXPECT_EQ(ItemText(1), "Two");
  EXPECT_EQ(Count(), 2);

  // Emptied by a show without a list, the box is filled again by the same items.
  Bind(nullptr, &value)->ToDialog();
  // A show without a list empties the box. The same two items are then added again (1028) because
  // the box no longer holds them.
  EXPECT_EQ(Count(), 0);
  list = OneTwoThree();
  list[2].Text[0] = 0;
  Bind(&list, &value)->ToDialog();
  EXPECT_EQ(Count(), 2);
}

// Each instance is named after its kind, so test names end in ComboBox or ListBox.
INSTANTIATE_TEST_SUITE_P(Kinds, PDialogControlListTest,
                         ::testing::Values(ListKind{"ComboBox", IDC_TEST_COMBO, true},
                                           ListKind{"ListBox", IDC_TEST_LIST, false}),
                         [](const ::testing::TestParamInfo<ListKind>& info) { return std::string(info.param.name); });

// ---- buttons ----------------------------------------------------------------------

TEST_F(PDialogControlTest, ButtonShowsItsText) {
  auto* button = Add(new PDialogControlButton(Item(IDC_TEST_BUTTON), PDC_STATE_NORMAL, nullptr, "Change..."));
  button->ToDialog();
  EXPECT_EQ(TextOf(button->GetHandle()), "Change...");
  // A button has nothing to read back.
  EXPECT_EQ(button->FromDialog(), 0);
}

struct ImageCase {
  const char* name;
  int id;
  UINT type;
  const char* image;  // resource name, or a file of bin/dialogtest/ when it ends in an extension
  bool button;
};

void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

class PDialogControlImageTest : public PDialogControlTest, public ::testing::WithParamInterface<ImageCase> {
 protected:
  // A name without a dot is used as a resource name. A name with a dot becomes the full path of
  // that file through DialogTestFile.
  std::string ImageName() {
    std::string name = GetParam().image;
    return name.find('.') == std::string::npos ? name : DialogTestFile(name.c_str());
  }
  PDialogControl* Bind(const std::string& name) {
    const ImageCase& c = GetParam();
    if (c.button) return Add(new PDialogControlButton(Item(c.id), PDC_STATE_NORMAL, nullptr, name.c_str()));
    return Add(new PDialogControlStaticImage(Item(c.id), PDC_STATE_NORMAL, nullptr, name.c_str()));
  }
  // Asks the control for its current image of the case's type: BM_GETIMAGE for a button,
  // STM_GETIMAGE for a static.
  HANDLE Shown() {
    const ImageCase& c = GetParam();
    return reinterpret_cast<HANDLE>(
        SendMessageA(Item(c.id), c.button ? BM_GETIMAGE : STM_GETIMAGE, c.type, 0));
  }
};

TEST_P(PDialogControlImageTest, LoadsTheImageFromAFileOrTheModulesResources) {
  PDialogControl* control = Bind(ImageName());
  EXPECT_EQ(control->ToDialog(), 0);
  HANDLE image = Shown();
  ASSERT_NE(image, nullptr);
  // The bitmap fixtures are 32 by 24. For an icon, GetIconInfo creates bitmaps that the caller
  // must delete (1089). The width is read from the colour bitmap, or from the mask when the icon
  // has no colour bitmap.
  if (GetParam().type == IMAGE_BITMAP) {
    BITMAP info = {};
    ASSERT_NE(GetObjectA(image, sizeof info, &info), 0);
    EXPECT_EQ(info.bmWidth, 32);
    EXPECT_EQ(info.bmHeight, 24);
  } else {
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(static_cast<HICON>(image), &info));
    BITMAP colour = {};
    GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, 32);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
  }
}

TEST_P(PDialogControlImageTest, ShowingAgainReleasesThePreviousImage) {
  PDialogControl* control = Bind(ImageName());
  control->ToDialog();
  HANDLE first = Shown();
  ASSERT_NE(first, nullptr);
  control->ToDialog();
  HANDLE second = Shown();
  ASSERT_NE(second, nullptr);
  // Each show loads a new image. A GetObjectType of 0 at 1104 means the first bitmap handle is no
  // longer valid.
  EXPECT_NE(first, second);
  if (GetParam().type == IMAGE_BITMAP) {
    EXPECT_EQ(GetObjectType(first), 0u);  // deleted
  } else {
    ICONINFO info = {};
    EXPECT_FALSE(GetIconInfo(static_cast<HICON>(first), &info));  // destroyed
  }
}

TEST_P(PDialogControlImageTest, AMissingImageLeavesNoImage) {
  // No file or resource has this name, so nothing is loaded.
  PDialogControl* control = Bind("no-such-image");
  control->ToDialog();
  EXPECT_EQ(Shown(), nullptr);
  // A button then shows the name as its text.
  if (GetParam().button) {
    EXPECT_EQ(TextOf(control->GetHandle()), "no-such-image");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PDialogControlImageTest,
    ::testing::Values(ImageCase{"ButtonBitmapResource", IDC_TEST_BUTTON_BITMAP, IMAGE_BITMAP, TEST_BITMAP_NAME, true},
                      ImageCase{"ButtonBitmapFile", IDC_TEST_BUTTON_BITMAP, IMAGE_BITMAP, "test.bmp", true},
                      ImageCase{"ButtonIconResource", IDC_TEST_BUTTON_ICON, IMAGE_ICON, TEST_ICON_NAME, true},
                      ImageCase{"ButtonIconFile", IDC_TEST_BUTTON_ICON, IMAGE_ICON, "test.ico", true},
                      ImageCase{"StaticBitmapResource", IDC_TEST_IMAGE_BITMAP, IMAGE_BITMAP, TEST_BITMAP_NAME, false},
                      ImageCase{"StaticBitmapFile", IDC_TEST_IMAGE_BITMAP, IMAGE_BITMAP, "test.bmp", false},
                      ImageCase{"StaticIconResource", IDC_TEST_IMAGE_ICON, IMAGE_ICON, TEST_ICON_NAME, false},
                      ImageCase{"StaticIconFile", IDC_TEST_IMAGE_ICON, IMAGE_ICON, "test.ico", false}),
    [](const ::testing::TestParamInfo<ImageCase>& info) { return std::string(info.param.name); });

TEST_F(PDialogControlTest, ButtonThatLosesItsImageShowsItsTextAndNoReleasedImage) {
  std::string file = DialogTestFile("test.bmp");
  auto* button = Add(new PDialogControlButton(Item(IDC_TEST_BUTTON_BITMAP), PDC_STATE_NORMAL, nullptr, file.c_str()));
  button->ToDialog();
  ASSERT_NE(SendMessageA(button->GetHandle(), BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
  // The next binding on the same button names a file that is not there. The button then falls back
  // to showing that name as its text.
  dialog.RemoveAllControls();  // deletes the binding and its image
  button = Add(new PDialogControlButton(Item(IDC_TEST_BUTTON_BITMAP), PDC_STATE_NORMAL, nullptr, "gone.bmp"));
  button->ToDialog();
  EXPECT_EQ(TextOf(button->GetHandle()), "gone.bmp");
}

TEST_F(PDialogControlTest, ImageNamesOnPlainControlsAreTexts) {
  // A push button without an image style shows the name; a plain static keeps its text.
  auto* button = Add(new PDialogControlButton(Item(IDC_TEST_BUTTON), PDC_STATE_NORMAL, nullptr, TEST_BITMAP_NAME));
  auto* frame = Add(new PDialogControlStaticImage(Item(IDC_TEST_IMAGE_FRAME), PDC_STATE_NORMAL, nullptr, TEST_BITMAP_NAME));
  dialog.ToDialog(-1);
  EXPECT_EQ(TextOf(button->GetHandle()), TEST_BITMAP_NAME);
  EXPECT_EQ(SendMessageA(button->GetHandle(), BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
  // "Frame" is the template's text; the plain static neither takes the name nor gets an image.
  EXPECT_EQ(TextOf(frame->GetHandle()), "Frame");
  EXPECT_EQ(SendMessageA(frame->GetHandle(), STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
}

// ---- check box and radio buttons ---------------------------------------------------

TEST_F(PDialogControlTest, CheckBoxShowsAnyNonZeroFlagAndStoresOneOrZero) {
  // Any nonzero flag, here 7, shows as checked. Reading back stores 1 or 0, never the original 7.
  char flag = 7;
  auto* check = Add(new PDialogControlCheckBox(Item(IDC_TEST_CHECK), PDC_STATE_NORMAL, nullptr, "Visible", &flag));
  EXPECT_EQ(check->ToDialog(), 0);
  EXPECT_EQ(SendMessageA(check->GetHandle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(TextOf(check->GetHandle()), "Visible");
  EXPECT_EQ(check->FromDialog(), 0);
  EXPECT_EQ(flag, 1);
  SendMessageA(check->GetHandle(), BM_SETCHECK, BST_UNCHECKED, 0);
  check->FromDialog();
  EXPECT_EQ(flag, 0);
  check->ToDialog();
  EXPECT_EQ(SendMessageA(check->GetHandle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(PDialogControlTest, CheckBoxWithoutFlagIsRefused) {
  auto* check = Add(new PDialogControlCheckBox(Item(IDC_TEST_CHECK), PDC_STATE_NORMAL, nullptr, "Flag", nullptr));
  // A null flag address is refused in both directions with -1.
  EXPECT_EQ(check->ToDialog(), -1);
  EXPECT_EQ(check->FromDialog(), -1);
  EXPECT_EQ(TextOf(check->GetHandle()), "Flag");  // the button part still ran
}

TEST_F(PDialogControlTest, RadioButtonsShowAndStoreTheirOwnValue) {
  float type = 2.0f;
  // Both radio buttons share one float. Each button is checked only when that float equals its own
  // value, and reading back stores the value of the checked button.
  auto* a = Add(new PDialogControlRadioButton(Item(IDC_TEST_RADIO_A), PDC_STATE_NORMAL, nullptr, "Hood", 1.0f, &type));
  auto* b = Add(new PDialogControlRadioButton(Item(IDC_TEST_RADIO_B), PDC_STATE_NORMAL, nullptr, "Ceiling", 2.0f, &type));
  dialog.ToDialog(-1);
  EXPECT_EQ(SendMessageA(a->GetHandle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(b->GetHandle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(TextOf(a->GetHandle()), "Hood");

  SendMessageA(b->GetHandle(), BM_SETCHECK, BST_UNCHECKED, 0);
  SendMessageA(a->GetHandle(), BM_SETCHECK, BST_CHECKED, 0);
  dialog.FromDialog(-1);
  EXPECT_EQ(type, 1.0f);

  // Only an exact match checks a button; an unchecked one stores nothing.
  type = std::nextafter(2.0f, 3.0f);
  // The float is set to the smallest float above 2.0, which matches neither 1.0 nor 2.0. Both
  // buttons show unchecked, and reading back with none checked leaves the value unchanged.
  dialog.ToDialog(-1);
  EXPECT_EQ(SendMessageA(a->GetHandle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(b->GetHandle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  dialog.FromDialog(-1);
  EXPECT_EQ(type, std::nextafter(2.0f, 3.0f));
}

TEST_F(PDialogControlTest, RadioButtonWithoutValueShowsUncheckedAndStoresNothing) {
  auto* a = Add(new PDialogControlRadioButton(Item(IDC_TEST_RADIO_A), PDC_STATE_NORMAL, nullptr, "A", 1.0f, nullptr));
  // The button is checked by hand beforehand. A show without a value address unchecks it, and
  // reading back returns 0, unlike the check box's -1.
  SendMessageA(a->GetHandle(), BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(a->ToDialog(), 0);
  EXPECT_EQ(SendMessageA(a->GetHandle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  SendMessageA(a->GetHandle(), BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(a->FromDialog(), 0);
}

// ---- date ----------------------------------------------------------------------------

SYSTEMTIME PickerDate(HWND picker) {
  // The zeroed time gives 0 in every field if the picker reports no date.
  SYSTEMTIME time = {};
  SendMessageA(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
  return time;
}

void SetPickerDate(HWND picker, int day, int month, int year) {
  SYSTEMTIME time = {};
  time.wDay = static_cast<WORD>(day);
  time.wMonth = static_cast<WORD>(month);
  time.wYear = static_cast<WORD>(year);
  SendMessageA(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

struct DateCase {
  const char* text;
  int day, month, year;  // what the picker shows afterwards
  const char* readBack;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class PDialogControlDateTest : public PDialogControlTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(PDialogControlDateTest, ShowsTheTextsDateAndReadsItBack) {
  const DateCase& c = GetParam();
  HWND picker = Item(IDC_TEST_DATE);
  // The picker starts at 24.12.2020, so any text the binding cannot show leaves that date to be
  // read back.
  SetPickerDate(picker, 24, 12, 2020);
  char text[16];
  snprintf(text, sizeof text, "%s", c.text);
  auto* date = Add(new PDialogControlDate(picker, PDC_STATE_NORMAL, nullptr, text, sizeof text));
  EXPECT_EQ(date->ToDialog(), 0);
  SYSTEMTIME shown = PickerDate(picker);
  EXPECT_EQ(shown.wDay, c.day);
  EXPECT_EQ(shown.wMonth, c.month);
  EXPECT_EQ(shown.wYear, c.year);
  EXPECT_EQ(date->FromDialog(), 0);
  EXPECT_STREQ(text, c.readBack);
}

// Dots, slashes and dashes are all read as date separators. Read-back uses dots without leading
// zeros, so "03/11/2024" gives "3.11.2024". 31 February is refused like any non-date.
INSTANTIATE_TEST_SUITE_P(Texts, PDialogControlDateTest,
                         ::testing::Values(DateCase{"3.11.2024", 3, 11, 2024, "3.11.2024"},
                                           DateCase{"03/11/2024", 3, 11, 2024, "3.11.2024"},
                                           DateCase{"29-2-2024", 29, 2, 2024, "29.2.2024"},
                                           // nothing to show: the picker keeps its date
                                           DateCase{"", 24, 12, 2020, "24.12.2020"},
                                           // not a date: the picker refuses it
                                           DateCase{"soon", 24, 12, 2020, "24.12.2020"},
                                           DateCase{"31.2.2024", 24, 12, 2020, "24.12.2020"}));

TEST_F(PDialogControlTest, DateIsCutToItsBuffer) {
  HWND picker = Item(IDC_TEST_DATE);
  SetPickerDate(picker, 3, 11, 2024);
  char text[8];
  memset(text, '#', sizeof text);
  // A buffer length of 5 cuts "3.11.2024" to "3.11" with its terminator at text[4], leaving
  // text[5] as '#'. Reading back needs no earlier show.
  auto* date = Add(new PDialogControlDate(picker, PDC_STATE_NORMAL, nullptr, text, 5));
  EXPECT_EQ(date->FromDialog(), 0);
  EXPECT_STREQ(text, "3.11");
  EXPECT_EQ(text[5], '#');
  // Without a buffer, both directions do nothing and return 0.
  auto* none = Add(new PDialogControlDate(picker, PDC_STATE_NORMAL, nullptr, nullptr, 5));
  EXPECT_EQ(none->ToDialog(), 0);
  EXPECT_EQ(none->FromDialog(), 0);
}

// ---- identity ------------------------------------------------------------------------

TEST_F(PDialogControlTest, ControlKnowsItsWindowIdAndOwner) {
  auto* edit = Add(new PDialogControlTextEdit(Item(IDC_TEST_EDIT), PDC_STATE_NORMAL, "tip", nullptr, 0));
  // The id comes from the bound window and the owner from AddControl. An edit returns 0 for a
  // WM_COMMAND it is handed.
  EXPECT_EQ(edit->GetId(), IDC_TEST_EDIT);
  EXPECT_EQ(edit->GetHandle(), Item(IDC_TEST_EDIT));
  EXPECT_EQ(edit->GetOwner(), &dialog);
  EXPECT_EQ(edit->GetToolTipText(), "tip");
  EXPECT_EQ(edit->OnMessage(WM_COMMAND, 0, 0), 0);
}

}  // namespace
