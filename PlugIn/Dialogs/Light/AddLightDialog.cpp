/*
 * Sets up the light dialog: its starting values from the app, the release of its lists, the chosen
 * row, and the controls bound to its fields. InitControls rebuilds every control on each refresh.
 * The combo boxes and radio buttons are bound to the dialog's float fields by pointer, which is
 * how FromDialog and ToDialog move the values.
 */
#include "AddLightDialog.h"

#include "KerloApp.h"
#include "ModuleVersion.h"
#include "PDialogControls.h"
#include "resource.h"

namespace {
const char kTitle[] = "Kerlo - add light ";
}  // namespace

// Every field starts at zero or empty and stays so with a NULL app; LocalDatabasePath()
// value-initializes the path to an empty string.
AddLightDialog::AddLightDialog(KerloApp* app)
    : DatabaseType(0), LocalDatabasePath(), HoodType(0), SelectedLight(0), LightItems(nullptr),
      LightRows(nullptr), Mounting(0), MountingItems(nullptr), App(app), Busy(false) {
  if (!app) return;
  DatabaseType = static_cast<float>(app->DatabaseType);
  CopyPath(LocalDatabasePath, sizeof LocalDatabasePath, app->TK_DB_Local_Name);
  HoodType = app->IHoodType;
  SelectedLight = app->ILightID;
  Mounting = app->IInstallationID;
}

AddLightDialog::~AddLightDialog() {
  FreeNodeListData(&LightRows);
  FreeComboListData(&LightItems);
  FreeComboListData(&MountingItems);
}

// SelectedLight is used as the row index into LightRows.
const NodeListData* AddLightDialog::SelectedRow() const { return SelectedNodeListRow(LightRows, SelectedLight); }

int AddLightDialog::InitControls() {
  char version[256] = "";
  GetModuleVersion(nullptr, version, sizeof version);
  SetTitle(std::string(kTitle) + version);

  // All controls are removed first, so that repeated calls from Update do not add them twice.
  RemoveAllControls();
  int result = 0;
  // result sums what AddControl returns for each control.
  auto add = [&](PDialogControl* control) { result += AddControl(control); };
  auto item = [&](int id) { return GetItem(id); };
  const bool local = static_cast<int>(DatabaseType) == KERLO_DB_LOCAL;
  // The local path, or the internet source name; with no app, the internet case shows an empty
  // name.
  const char* databaseName = local ? LocalDatabasePath : (App ? App->GetInternetDatabaseSourceName() : "");

  add(new PDialogControlStaticText(item(IDC_LIGHT_DB_NAME), PDC_STATE_NORMAL, "", databaseName));
  add(new PDialogControlStaticText(item(IDC_LIGHT_TYPE_LABEL), PDC_STATE_NORMAL, "", ""));
  add(new PDialogControlStaticText(item(IDC_LIGHT_MOUNTING_LABEL), PDC_STATE_NORMAL, "", ""));
  add(new PDialogControlComboBox(item(IDC_LIGHT_PRODUCT), PDC_STATE_NORMAL, "", &LightItems, &SelectedLight));
  add(new PDialogControlComboBox(item(IDC_LIGHT_MOUNTING), PDC_STATE_NORMAL, "", &MountingItems, &Mounting));
  // Each radio button carries the value written into DatabaseType when it is checked, for example
  // KERLO_DB_LOCAL for the local button.
  add(new PDialogControlRadioButton(item(IDC_LIGHT_DB_LOCAL), PDC_STATE_NORMAL, "", "Local database",
                                    KERLO_DB_LOCAL, &DatabaseType));
  add(new PDialogControlRadioButton(item(IDC_LIGHT_DB_INTERNET), PDC_STATE_NORMAL, "", "Internet database",
                                    KERLO_DB_INTERNET, &DatabaseType));
  add(new PDialogControlRadioButton(item(IDC_LIGHT_TYPE_HOOD), PDC_STATE_NORMAL, "", "Hood", 1, &HoodType));
  add(new PDialogControlRadioButton(item(IDC_LIGHT_TYPE_CEILING), PDC_STATE_NORMAL, "", "Ventilated ceiling", 2,
                                    &HoodType));
  // Change... is enabled only for the local database, since only that database has a file to
  // choose.
  add(new PDialogControlButton(item(IDC_LIGHT_DB_CHANGE), local ? PDC_STATE_NORMAL : PDC_STATE_DISABLED, "",
                               "Change..."));
  add(new PDialogControlButton(item(IDOK), PDC_STATE_NORMAL, "", "Ok"));
  add(new PDialogControlButton(item(IDCANCEL), PDC_STATE_NORMAL, "", "Cancel"));
  return result;
}
