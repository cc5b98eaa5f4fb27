/*
 * Runs the hood dialog modally and, on OK, turns its values into the hood record and the app's
 * settings.
 */
#include "ShowAddHoodDialog.h"

#include "AddHoodDialog.h"
#include "Dbg.h"
#include "PDialogInstance.h"
#include "ProductDialogProcedure.h"
#include "resource.h"

int ShowAddHoodDialog(HWND owner, KerloApp* app, std::string* info) {
  AddHoodDialog dialog(app);
  INT_PTR ended = DialogBoxParamA(PDialogInstance(), MAKEINTRESOURCEA(IDD_ADD_HOOD), owner, ProductDialogProcedure,
                                  reinterpret_cast<LPARAM>(&dialog));
  if (info) info->clear();
  // DialogBoxParamA returns -1 when the dialog cannot be created, and the reason is logged.
  if (ended == -1) {
    DBG_ERROR(DbgFormat("Cannot show the hood dialog. %s", DbgLastErrorText().c_str()));
    return -1;
  }
  // Only the end code 1 (IDOK) counts as OK.
  if (ended != 1) return -1;

  std::string record;
  if (dialog.BuildRecord(record) != 0) return -1;
  if (info) *info = record;
  // The app is written only after the record was built, so a failure leaves the app's values as
  // they were.
  if (app) HoodValuesToApp(dialog.Values, *app);
  return 0;
}
