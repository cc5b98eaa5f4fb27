/*
 * Runs the device dialog modally and, on OK, turns the dialog's values into the device record and
 * copies them back into the app. The order is fixed: the diagram class is registered, the dialog
 * runs, the class is taken away, and only then is the record built. The dialog object lives in an
 * inner scope so that its destructor has run before info is written.
 */
#include "ShowAddSupplyExtractDialog.h"

#include "AcadPrintf.h"
#include "AddSupplyExtractDialog.h"
#include "Dbg.h"
#include "DeviceDiagram.h"
#include "KerloApp.h"
#include "PDialogInstance.h"
#include "PluginTitle.h"
#include "ProductDialogProcedure.h"
#include "resource.h"

#include <string.h>

namespace {

// Copies the airflow texts as whole arrays, terminators included. The static_assert stops the
// build if the l/s fields of the app and the dialog differ in size.
void CopyBack(const AddSupplyExtractDialog& dialog, KerloApp& app) {
  app.IHoodType = dialog.HoodType;
  app.IDeviceID = dialog.SelectedDevice;
  static_assert(sizeof app.IAirFlow_ls == sizeof dialog.AirflowLs, "airflow fields of one size");
  memcpy(app.IAirFlow_ls, dialog.AirflowLs, sizeof app.IAirFlow_ls);
  memcpy(app.IAirFlow_m3h, dialog.AirflowM3h, sizeof app.IAirFlow_m3h);
}

}  // namespace

int ShowAddSupplyExtractDialog(HWND owner, KerloApp* app, int kind, std::string* info) {
  if (RegisterDeviceDiagramClass() != 0) {
    AcadPrintf("%s: Error: %d - cannot register custom control.\n", KERLO_PLUGIN_TITLE, -1);
    return -3;
  }
  std::string record;
  int result = -1;
  {
    AddSupplyExtractDialog dialog(app, kind);
    INT_PTR ended = DialogBoxParamA(PDialogInstance(), MAKEINTRESOURCEA(IDD_ADD_DEVICE), owner,
                                    ProductDialogProcedure, reinterpret_cast<LPARAM>(&dialog));
    // Unregistered straight after the modal loop, whether the dialog showed or failed, because the
    // record needs no window.
    UnregisterDeviceDiagramClass();
    if (ended == -1) DBG_ERROR(DbgFormat("Cannot show the device dialog. %s", DbgLastErrorText().c_str()));
    // The airflow texts are trimmed before BuildRecord and CopyBack, so the record and the app
    // both keep the number the dialog used, for example "12" of "12abc".
    if (ended == 1) dialog.KeepAirflowNumbers();
    if (ended == 1 && dialog.BuildRecord(record) == 0) {
      if (app) CopyBack(dialog, *app);
      result = 0;
    }
  }
  // info is emptied on every failure, so a caller never gets part of a record.
  if (info) *info = result == 0 ? record : std::string();
  return result;
}
