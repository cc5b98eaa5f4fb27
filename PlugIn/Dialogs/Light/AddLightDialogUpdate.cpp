// The light dialog's messages and its recalculation after every change.
#include "AddLightDialog.h"

#include "KerloApp.h"
#include "LightValueRules.h"
#include "NodeListGetData.h"
#include "ProductDialogDatabase.h"
#include "WindowFunctions.h"
#include "resource.h"

// Busy blocks re-entry while the controls are rebuilt. The light has no measures, so clamp only
// makes Update read the controls.
int AddLightDialog::Update(bool clamp, bool read, bool refresh, bool /*unused*/) {
  if (Busy) return 0;
  Busy = true;

  if (clamp || read) FromDialog(-1);
  // After a database switch the old row index refers to a different list, so the choice goes back
  // to the first light.
  if (SwitchDatabaseIfChosen(App, DatabaseType, LocalDatabasePath, sizeof LocalDatabasePath)) SelectedLight = 0;
  GetList(App ? App->GetDatabase() : -1, PRODUCT_KIND_LIGHT, static_cast<int>(HoodType), "", &LightRows,
          &LightItems, &SelectedLight);
  // The items are rebuilt because the pendant text depends on the hood type, while Mounting keeps
  // its value.
  BuildMountingItems(&MountingItems, HoodType);

  if (refresh) {
    InitControls();
    ToDialog(-1);
  }
  Busy = false;
  return 0;
}

INT_PTR AddLightDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR result = PDialog::OnMessage(message, wParam, lParam);
  // A nonzero result from the base class ends the handling here.
  if (result) return result;
  switch (message) {
    case WM_INITDIALOG:
      CenterWindowOnParent(Window);
      Update(false, false, true, false);
      SetFocus(GetItem(IDC_LIGHT_PRODUCT));
      return 0;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_LIGHT_DB_LOCAL:
        case IDC_LIGHT_DB_INTERNET:
        case IDC_LIGHT_TYPE_HOOD:
        case IDC_LIGHT_TYPE_CEILING:
          // Nothing is invalidated, because the light dialog has no preview to repaint.
          Update(true, true, true, false);
          break;
        case IDC_LIGHT_DB_CHANGE:
          ChooseLocalDatabase();
          break;
        default:
          // A new selection in a combo box is read at the next Update or at OK.
          break;
      }
      return 0;
    default:
      return 0;
  }
}

void AddLightDialog::ChooseLocalDatabase() {
  // When no file is chosen, nothing is updated; otherwise Update's SwitchDatabaseIfChosen picks up
  // the new path.
  if (!ChooseLocalDatabaseFile(Window, LocalDatabasePath, sizeof LocalDatabasePath)) return;
  Update(true, true, true, false);
}
