/*
 * Runs the light dialog modally, with the dialog object passed as its creation parameter, then
 * turns a confirmed dialog into a record and copies its choices into the app.
 */
#include "ShowAddLightDialog.h"

#include "AddLightDialog.h"
#include "Dbg.h"
#include "KerloApp.h"
#include "PDialogInstance.h"
#include "ProductDialogProcedure.h"
#include "resource.h"

int ShowAddLightDialog(HWND owner, KerloApp* app, std::string* info) {
  AddLightDialog dialog(app);
  INT_PTR ended = DialogBoxParamA(PDialogInstance(), MAKEINTRESOURCEA(IDD_ADD_LIGHT), owner, ProductDialogProcedure,
                                  reinterpret_cast<LPARAM>(&dialog));
  // Cleared before the result is known, so every failing path leaves info empty.
  if (info) info->clear();
  if (ended == -1) {
    DBG_ERROR(DbgFormat("Cannot show the light dialog. %s", DbgLastErrorText().c_str()));
    return -1;
  }
  // Only an end code of 1 (IDOK) counts as confirmed; any other code is a cancel.
  if (ended != 1) return -1;

  std::string record;
  if (dialog.BuildRecord(record) != 0) return -1;
  if (info) *info = record;
  if (app) {
    app->IHoodType = dialog.HoodType;
    app->ILightID = dialog.SelectedLight;
    app->IInstallationID = dialog.Mounting;
  }
  return 0;
}
