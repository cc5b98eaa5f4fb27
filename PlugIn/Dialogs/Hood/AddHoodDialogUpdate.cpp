// The hood dialog's recalculation after every change, and its preview.
#include "AddHoodDialog.h"

#include "DrawModel.h"
#include "KerloApp.h"
#include "NodeListGetData.h"
#include "ProductDialogDatabase.h"
#include "resource.h"

#include <string.h>

namespace {
// One preview paint at a time in the whole module.
bool previewRunning = false;
}  // namespace

// Busy blocks re-entry from messages sent while the controls are rebuilt and rewritten; a nested
// call returns at once.
int AddHoodDialog::Update(bool clamp, bool read, bool refresh, bool /*unused*/) {
  if (Busy) return 0;
  Busy = true;

  if (clamp || read) FromDialog(-1);
  if (clamp) ClampHoodValues(Values);
  // After a database switch the old row index refers to a different list, so the choice goes back
  // to the first row.
  if (SwitchDatabaseIfChosen(App, DatabaseType, LocalDatabasePath, sizeof LocalDatabasePath))
    Values.SelectedHood = 0;

  // GetList rebuilds the rows and items for the installation type and receives SelectedHood by
  // pointer.
  GetList(App ? App->GetDatabase() : -1, PRODUCT_KIND_HOOD, static_cast<int>(Values.HoodType), "", &ProductRows,
          &ProductItems, &Values.SelectedHood);

  // The model text starts from the row's own parameters. Without a row it is empty, and the
  // preview then draws with no parameters.
  const NodeListData* row = SelectedRow();
  if (row)
    ComposeHoodModelParams(Values, IsKProduct(row->ObjectId), row->ModelParams, ModelParams, sizeof ModelParams);
  else
    ModelParams[0] = 0;
  // The bottom is always derived from the top, so whatever the bottom field held is replaced here.
  UpdateHeightOfBottom(Values);

  if (refresh) {
    // The controls are rebuilt first, with the new item lists, and only then are the values
    // written into them.
    InitControls();
    ToDialog(-1);
  }
  Busy = false;
  return 0;
}

int AddHoodDialog::DrawPreview() {
  // The flag is shared by the whole module: a paint that arrives while another is drawing returns
  // at once.
  if (previewRunning) return 0;
  previewRunning = true;

  const NodeListData* row = SelectedRow();
  const xvdb db = App ? App->GetDatabase() : -1;
  PAINTSTRUCT paint;
  BeginPaint(Window, &paint);
  DrawModel(GetItem(IDC_HOOD_PREVIEW), nullptr, nullptr, nullptr, db, row ? row->ObjectId : nullptr,
            row ? row->ClassId : nullptr, row ? row->FamilyId : nullptr, row ? row->ClassId : nullptr, ModelParams,
            0, 0, MODEL_PICTURE_PREVIEW, false, MODEL_VIEW_DEFAULT, 0.9, 0, 0);
  EndPaint(Window, &paint);

  previewRunning = false;
  return 0;
}
