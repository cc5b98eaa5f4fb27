// What the hood dialog does on its messages: the preview on WM_PAINT, the
// first refresh on WM_INITDIALOG, and the reactions to the user's changes.
#include "AddHoodDialog.h"

#include "NumberField.h"
#include "ProductDialogDatabase.h"
#include "WindowFunctions.h"
#include "resource.h"

#include <stdio.h>
#include <stdlib.h>

namespace {

// The buffer takes 49 characters plus the terminator, and GetWindowTextA cuts any longer edit text
// to fit it.
const int kHeightTextChars = 49;
// What a 7-character edit can show.
const double kHeightMin = -999999;
// These limits are the same as the ones in HoodValueRules.cpp, so a height set here and one set by
// UpdateHeightOfBottom fall in one range: 9999999 is seven digits, and -999999 is a minus sign and
// six digits.
const double kHeightMax = 9999999;

bool IsAnyOf(int id, std::initializer_list<int> ids) {
  for (int candidate : ids)
    if (id == candidate) return true;
  return false;
}

// atof gives 0 for empty or non-numeric text, so a blank edit counts as zero in the height rule.
double EditNumber(HWND edit) {
  char text[kHeightTextChars + 1] = "";
  GetWindowTextA(edit, text, sizeof text);
  return atof(text);
}

bool IsChecked(HWND box) { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

}  // namespace

// The base class sees each message first, and a nonzero result from it ends the handling here.
INT_PTR AddHoodDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR result = PDialog::OnMessage(message, wParam, lParam);
  if (result) return result;
  switch (message) {
    case WM_PAINT:
      return DrawPreview();
    case WM_INITDIALOG:
      CenterWindowOnParent(Window);
      // No clamp and no read, so Values taken from the app are written into the controls instead
      // of being replaced by what the controls hold.
      Update(false, false, true, false);
      SetFocus(GetItem(IDC_HOOD_PRODUCT));
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    default:
      return 0;
  }
}

void AddHoodDialog::OnCommand(int id, int code) {
  // Every change that alters what the preview shows repaints the dialog.
  auto changed = [this] {
    // Update reads, clamps and rebuilds the controls. InvalidateRect with FALSE queues a WM_PAINT
    // without erasing the background, and that WM_PAINT runs DrawPreview.
    Update(true, true, true, false);
    InvalidateRect(Window, nullptr, FALSE);
  };
  // Radio buttons and the indent choices react to any notification code, not just BN_CLICKED.
  if (IsAnyOf(id, {IDC_HOOD_DB_LOCAL, IDC_HOOD_DB_INTERNET, IDC_HOOD_TYPE_HOOD, IDC_HOOD_TYPE_CEILING,
                   IDC_NORTH_INDENT, IDC_WEST_INDENT, IDC_EAST_INDENT, IDC_SOUTH_INDENT})) {
    changed();
  } else if (code == BN_CLICKED &&
             IsAnyOf(id, {IDC_SOUTH_VISIBLE, IDC_SOUTH_COVER, IDC_EAST_VISIBLE, IDC_EAST_COVER, IDC_WEST_VISIBLE,
                          IDC_NORTH_VISIBLE, IDC_NORTH_COVER, IDC_WEST_COVER, IDC_HOOD_LOGO})) {
    changed();
  } else if (id == IDC_HOOD_PRODUCT && code == CBN_SELCHANGE) {
    changed();
  } else if (code == EN_KILLFOCUS &&
             IsAnyOf(id, {IDC_HOOD_LENGTH, IDC_HOOD_WIDTH, IDC_HOOD_HEIGHT, IDC_HOOD_COVER_HEIGHT,
                          IDC_NORTH_START, IDC_NORTH_DEPTH, IDC_NORTH_LENGTH, IDC_SOUTH_START, IDC_SOUTH_DEPTH,
                          IDC_SOUTH_LENGTH, IDC_WEST_START, IDC_WEST_DEPTH, IDC_WEST_LENGTH, IDC_EAST_START,
                          IDC_EAST_DEPTH, IDC_EAST_LENGTH})) {
    changed();
  } else if (code == EN_KILLFOCUS && (id == IDC_HOOD_TOP || id == IDC_HOOD_BOTTOM) && !Busy) {
    ApplyHeightRule(id);
  } else if (id == IDC_HOOD_DB_CHANGE) {
    ChooseLocalDatabase();
  }
}

// This is the rule of UpdateHeightOfBottom applied to the edit texts in both directions, and it
// counts the cover height only when a cover box is checked. For example, top 2400, height 500 and
// a checked cover with height 100 give bottom 1800; typing bottom 1800 gives top 2400 back.
void AddHoodDialog::ApplyHeightRule(int changedId) {
  const double height = EditNumber(GetItem(IDC_HOOD_HEIGHT));
  double cover = 0;
  if (IsChecked(GetItem(IDC_NORTH_COVER)) || IsChecked(GetItem(IDC_SOUTH_COVER)) ||
      IsChecked(GetItem(IDC_WEST_COVER)) || IsChecked(GetItem(IDC_EAST_COVER)))
    cover = EditNumber(GetItem(IDC_HOOD_COVER_HEIGHT));

  double result;
  int target;
  if (changedId == IDC_HOOD_TOP) {
    result = EditNumber(GetItem(IDC_HOOD_TOP)) - height - cover;
    target = IDC_HOOD_BOTTOM;
  } else {
    result = EditNumber(GetItem(IDC_HOOD_BOTTOM)) + height + cover;
    target = IDC_HOOD_TOP;
  }
  // Held within what the edit shows before the conversion to an integer.
  char text[16];
  // A result of 12345678 is held to 9999999 before it is converted to an integer.
  snprintf(text, sizeof text, "%d", TruncateToInt(ClampNumber(result, kHeightMin, kHeightMax)));
  SetWindowTextA(GetItem(target), text);
}

void AddHoodDialog::ChooseLocalDatabase() {
  // When no file is chosen, nothing is updated or repainted. Otherwise Update's
  // SwitchDatabaseIfChosen picks up the new path.
  if (!ChooseLocalDatabaseFile(Window, LocalDatabasePath, sizeof LocalDatabasePath)) return;
  Update(true, true, true, false);
  InvalidateRect(Window, nullptr, FALSE);
}
