/*
 * Holds the state of the add supply / extract device dialog and builds its controls. The
 * constructor copies the app's last choices (database type, local path, hood type, device and both
 * airflow texts) into fixed fields; InitControls binds radio buttons, a device combo box and two
 * airflow edits to those fields and enables the size box, Change and OK according to them. The
 * destructor frees both device lists and the diagram lock the constructor created.
 */
#include "AddSupplyExtractDialog.h"

#include "DeviceDiagram.h"
#include "KerloApp.h"
#include "ModuleVersion.h"
#include "PDialogControls.h"
#include "resource.h"

#include <stdlib.h>
#include <string.h>

namespace {

const char kTitle[] = "Kerlo - add supply / extract device ";
// One character of each airflow field is kept for the terminator.
const int kAirflowChars = DEVICE_AIRFLOW_SIZE - 1;

int StateIf(bool normal) { return normal ? PDC_STATE_NORMAL : PDC_STATE_DISABLED; }

void CopyField(char (&field)[DEVICE_AIRFLOW_SIZE], const char* text) {
  // At most DEVICE_AIRFLOW_SIZE - 1 characters are taken, so a longer text is cut and the field
  // stays terminated; a null text gives an empty field.
  size_t length = text ? strnlen(text, DEVICE_AIRFLOW_SIZE - 1) : 0;
  if (length) memcpy(field, text, length);
  field[length] = 0;
}

}  // namespace

AddSupplyExtractDialog::AddSupplyExtractDialog(KerloApp* app, int kind)
    : DatabaseType(0), LocalDatabasePath(), HoodType(0), Direction(0), SelectedDevice(0), DeviceItems(nullptr),
      DeviceRows(nullptr), AirflowLs(), AirflowM3h(), VelocityText(), App(app), Busy(false) {
  CreateDiagramLock();
  // Any kind other than DEVICE_KIND_EXTRACT starts on supply.
  Direction = kind == DEVICE_KIND_EXTRACT ? DEVICE_DIRECTION_EXTRACT : DEVICE_DIRECTION_SUPPLY;
  // Without an app the dialog starts from the zeroed fields of the initialiser list.
  if (!app) return;
  // DatabaseType and HoodType are floats because the radio buttons bind float values.
  DatabaseType = static_cast<float>(app->DatabaseType);
  CopyPath(LocalDatabasePath, sizeof LocalDatabasePath, app->TK_DB_Local_Name);
  HoodType = app->IHoodType;
  SelectedDevice = app->IDeviceID;
  CopyField(AirflowLs, app->IAirFlow_ls);
  CopyField(AirflowM3h, app->IAirFlow_m3h);
}

AddSupplyExtractDialog::~AddSupplyExtractDialog() {
  FreeNodeListData(&DeviceRows);
  FreeComboListData(&DeviceItems);
  DeleteDiagramLock();
}

void AddSupplyExtractDialog::KeepAirflowNumbers() {
  // Each airflow text is replaced by what AirflowNumberText returns for it, cut to the field's
  // size by CopyField.
  CopyField(AirflowLs, AirflowNumberText(AirflowLs).c_str());
  CopyField(AirflowM3h, AirflowNumberText(AirflowM3h).c_str());
}

const NodeListData* AddSupplyExtractDialog::SelectedRow() const { return SelectedNodeListRow(DeviceRows, SelectedDevice); }

const char* AddSupplyExtractDialog::DirectionClass() const {
  // Any direction other than supply counts as extract.
  return static_cast<int>(Direction) == DEVICE_DIRECTION_SUPPLY ? "ASD" : "AED";
}

int AddSupplyExtractDialog::InitControls() {
  char version[256] = "";
  GetModuleVersion(nullptr, version, sizeof version);
  SetTitle(std::string(kTitle) + version);

  RemoveAllControls();
  int result = 0;
  auto add = [&](PDialogControl* control) { result += AddControl(control); };
  auto item = [&](int id) { return GetItem(id); };
  const bool local = static_cast<int>(DatabaseType) == KERLO_DB_LOCAL;
  // A local database shows its path; otherwise the app's internet source name shows, or "" without
  // an app.
  const char* databaseName = local ? LocalDatabasePath : (App ? App->GetInternetDatabaseSourceName() : "");
  // An empty device list disables both the size box and OK.
  const bool listed = CountNodeListData(DeviceRows) > 0;

  add(new PDialogControlRadioButton(item(IDC_DEVICE_DB_LOCAL), PDC_STATE_NORMAL, "", "Local database",
                                    KERLO_DB_LOCAL, &DatabaseType));
  add(new PDialogControlRadioButton(item(IDC_DEVICE_DB_INTERNET), PDC_STATE_NORMAL, "", "Internet database",
                                    KERLO_DB_INTERNET, &DatabaseType));
  add(new PDialogControlRadioButton(item(IDC_DEVICE_SUPPLY), PDC_STATE_NORMAL, "", "Supply devices",
                                    DEVICE_DIRECTION_SUPPLY, &Direction));
  add(new PDialogControlRadioButton(item(IDC_DEVICE_EXTRACT), PDC_STATE_NORMAL, "", "Extract devices",
                                    DEVICE_DIRECTION_EXTRACT, &Direction));
  add(new PDialogControlRadioButton(item(IDC_DEVICE_TYPE_HOOD), PDC_STATE_NORMAL, "", "Hood", 1, &HoodType));
  add(new PDialogControlRadioButton(item(IDC_DEVICE_TYPE_CEILING), PDC_STATE_NORMAL, "", "Ventilated ceiling", 2,
                                    &HoodType));
  add(new PDialogControlStaticText(item(IDC_DEVICE_DB_NAME), PDC_STATE_NORMAL, "", databaseName));
  for (int id : {IDC_DEVICE_TYPE_LABEL, IDC_DEVICE_SIZE_LABEL, IDC_DEVICE_AIRFLOW_LABEL, IDC_DEVICE_LS_LABEL})
    add(new PDialogControlStaticText(item(id), PDC_STATE_NORMAL, "", ""));
  add(new PDialogControlStaticText(item(IDC_DEVICE_VELOCITY), PDC_STATE_NORMAL, "", VelocityText));
  add(new PDialogControlComboBox(item(IDC_DEVICE_SIZE), StateIf(listed), "", &DeviceItems, &SelectedDevice));
  add(new PDialogControlTextEdit(item(IDC_DEVICE_AIRFLOW_LS), PDC_STATE_NORMAL, "", AirflowLs, kAirflowChars));
  add(new PDialogControlTextEdit(item(IDC_DEVICE_AIRFLOW_M3H), PDC_STATE_NORMAL, "", AirflowM3h, kAirflowChars));
  add(new PDialogControlButton(item(IDC_DEVICE_DB_CHANGE), StateIf(local), "", "Change..."));
  // An airflow beyond what a device record holds would be refused by OK.
  const bool airflowGiven = atof(AirflowLs) > 0 && AirflowWithinLimit(AirflowLs);
  // OK needs a listed device and an l/s airflow above zero within the limit: "" or "0" keeps it
  // disabled, as atof gives 0.
  add(new PDialogControlButton(item(IDOK), StateIf(listed && airflowGiven), "", "Ok"));
  add(new PDialogControlButton(item(IDCANCEL), PDC_STATE_NORMAL, "", "Cancel"));
  return result;
}
