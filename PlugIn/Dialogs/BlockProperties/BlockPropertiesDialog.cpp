/*
 * Runs the block properties dialog and turns its choices into a block_properties record. The
 * constructor seeds both system ids from the app; InitControls binds two combo boxes, an edit and
 * the buttons to the dialog's fields; Update refills both item lists from the app's ductwork
 * systems and, when asked, rebuilds the controls. ShowBlockPropertiesDialog builds the record from
 * those fields only after OK and then writes the chosen ids back to the app.
 */
#include "BlockPropertiesDialog.h"

#include "Dbg.h"
#include "KerloApp.h"
#include "ModuleVersion.h"
#include "PDialogControls.h"
#include "PDialogInstance.h"
#include "ProductDialogProcedure.h"
#include "TextBuilder.h"
#include "WindowFunctions.h"
#include "resource.h"

namespace {

const char kTitle[] = "Kerlo - insert block ";
// Update runs again from inside itself while it rewrites the controls.
bool g_updating = false;

}  // namespace

BlockPropertiesDialog::BlockPropertiesDialog(KerloApp* app) : App(app) {
  if (app) {
    // The ids are held as floats because the combo boxes bind float values;
    // ShowBlockPropertiesDialog converts them back.
    SupplySystem = static_cast<float>(app->SupplySystemId);
    ExhaustSystem = static_cast<float>(app->ExhaustSystemId);
  }
}

BlockPropertiesDialog::~BlockPropertiesDialog() {
  FreeComboListData(&SupplyItems);
  FreeComboListData(&ExhaustItems);
}

int BlockPropertiesDialog::InitControls() {
  char version[256] = "";
  GetModuleVersion(nullptr, version, sizeof version);
  SetTitle(std::string(kTitle) + version);

  // The controls are removed before being added, so InitControls can run again from Update without
  // doubling them.
  RemoveAllControls();
  int result = 0;
  // The values AddControl returns are summed into the result.
  auto add = [&](PDialogControl* control) { result += AddControl(control); };
  add(new PDialogControlStaticText(GetItem(IDC_BLOCK_TITLE), PDC_STATE_NORMAL, "", "Select Tarnvik ductwork system"));
  add(new PDialogControlStaticText(GetItem(IDC_BLOCK_SUPPLY_LABEL), PDC_STATE_NORMAL, "", "Supply"));
  add(new PDialogControlStaticText(GetItem(IDC_BLOCK_EXHAUST_LABEL), PDC_STATE_NORMAL, "", "Exhaust"));
  add(new PDialogControlStaticText(GetItem(IDC_BLOCK_DESCRIPTION_LABEL), PDC_STATE_NORMAL, "", "Description"));
  add(new PDialogControlComboBox(GetItem(IDC_BLOCK_SUPPLY), PDC_STATE_NORMAL, "", &SupplyItems, &SupplySystem));
  add(new PDialogControlComboBox(GetItem(IDC_BLOCK_EXHAUST), PDC_STATE_NORMAL, "", &ExhaustItems, &ExhaustSystem));
  add(new PDialogControlTextEdit(GetItem(IDC_BLOCK_DESCRIPTION), PDC_STATE_NORMAL, "", Description,
                                 BLOCK_DESCRIPTION_SIZE - 1));
  add(new PDialogControlButton(GetItem(IDOK), PDC_STATE_NORMAL, "", "Ok"));
  add(new PDialogControlButton(GetItem(IDCANCEL), PDC_STATE_NORMAL, "", "Cancel"));
  return result;
}

int BlockPropertiesDialog::Update(bool clamp, bool read, bool refresh, bool) {
  // The flag is file-wide, so it is shared by every instance of this dialog.
  if (g_updating) return 0;
  g_updating = true;
  // The fields are read before the lists are rebuilt, so a refresh writes back what the user had
  // chosen.
  if (clamp || read) FromDialog();
  // Both lists are emptied first, so each call lists each system once.
  FreeComboListData(&SupplyItems);
  FreeComboListData(&ExhaustItems);
  if (App) {
    for (const DuctworkSystem& system : App->DuctworkSystems) {
      // Supply and exhaust offer the same systems, each item carrying the system id the combo box
      // stores in its float field.
      InsertComboListDataItem(&SupplyItems, system.id, system.name.c_str());
      InsertComboListDataItem(&ExhaustItems, system.id, system.name.c_str());
    }
  }
  if (refresh) {
    InitControls();
    ToDialog();
  }
  g_updating = false;
  return 0;
}

INT_PTR BlockPropertiesDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The base class handles the message first; a nonzero result ends handling here.
  INT_PTR result = PDialog::OnMessage(message, wParam, lParam);
  if (result) return result;
  if (message == WM_INITDIALOG) {
    CenterWindowOnParent(Window);
    // Controls are built and filled from the fields before the supply box gets the focus.
    Update(false, false, true, false);
    SetFocus(GetItem(IDC_BLOCK_SUPPLY));
  }
  return 0;
}

void BlockPropertiesDialog::BuildRecord(std::string& info) const {
  info = "<block_properties>";
  // %.0f writes the float id as a whole number: 12.0 gives "12".
  AppendFormat(info, "<tk_supply_system_id>%.0f</tk_supply_system_id>", SupplySystem);
  AppendFormat(info, "<tk_exhaust_system_id>%.0f</tk_exhaust_system_id>", ExhaustSystem);
  // The description is XML-escaped, so characters such as < or & cannot break the record.
  AppendFormat(info, "<bom_info>%s</bom_info>", FormatXmlEscaped("%s", Description).c_str());
  AppendText(info, "</block_properties>");
}

int ShowBlockPropertiesDialog(HWND owner, KerloApp* app, std::string* info) {
  BlockPropertiesDialog dialog(app);
  INT_PTR ended = DialogBoxParamA(PDialogInstance(), MAKEINTRESOURCEA(IDD_BLOCK_PROPERTIES), owner,
                                  ProductDialogProcedure, reinterpret_cast<LPARAM>(&dialog));
  if (info) info->clear();
  if (ended == -1) {
    DBG_ERROR(DbgFormat("Cannot show the block properties dialog. %s", DbgLastErrorText().c_str()));
    return BLOCK_DIALOG_NOT_SHOWN;
  }
  if (ended != IDOK) return BLOCK_DIALOG_CANCELLED;
  std::string record;
  dialog.BuildRecord(record);
  if (info) *info = record;
  if (app) {
    // The float ids go back to int32_t by truncation; the app keeps them as the next dialog's
    // starting choice.
    app->SupplySystemId = static_cast<int32_t>(dialog.SupplySystem);
    app->ExhaustSystemId = static_cast<int32_t>(dialog.ExhaustSystem);
  }
  return 0;
}
