/*
 * Builds the hood dialog's control set: the database choice, the product list, the hood type and
 * dimensions, and four sides, each with visibility, a cover board, an indentation choice and
 * starting, depth and length edits. The constructor takes the values from the app. InitControls,
 * run on each refresh, removes every control and binds new ones straight to DatabaseType and the
 * fields of Values. When IsKProduct holds for the chosen row, the side labels, indentation radios
 * and side edits are disabled; otherwise only the indented side's edits are enabled.
 */
#include "AddHoodDialog.h"

#include "KerloApp.h"
#include "ModuleVersion.h"
#include "PDialogControls.h"
#include "resource.h"

#include <string.h>

namespace {

// The module version is appended to this title in InitControls.
const char kTitle[] = "Kerlo - add hood module ";
// One byte less than the field, which leaves room for the terminator.
const int kDimChars = HOOD_DIM_SIZE - 1;

// The controls of one side, by role.
struct SideIds {
  int visible, cover, indent, start, depth, length;
  int labels[3];  // "Starting at", "Depth", "Length"
  int mm[3];
};

const SideIds kNorth = {IDC_NORTH_VISIBLE, IDC_NORTH_COVER, IDC_NORTH_INDENT, IDC_NORTH_START, IDC_NORTH_DEPTH,
                        IDC_NORTH_LENGTH, {IDC_NORTH_START_LABEL, IDC_NORTH_DEPTH_LABEL, IDC_NORTH_LENGTH_LABEL},
                        {IDC_NORTH_START_MM, IDC_NORTH_DEPTH_MM, IDC_NORTH_LENGTH_MM}};
const SideIds kSouth = {IDC_SOUTH_VISIBLE, IDC_SOUTH_COVER, IDC_SOUTH_INDENT, IDC_SOUTH_START, IDC_SOUTH_DEPTH,
                        IDC_SOUTH_LENGTH, {IDC_SOUTH_START_LABEL, IDC_SOUTH_DEPTH_LABEL, IDC_SOUTH_LENGTH_LABEL},
                        {IDC_SOUTH_START_MM, IDC_SOUTH_DEPTH_MM, IDC_SOUTH_LENGTH_MM}};
const SideIds kWest = {IDC_WEST_VISIBLE, IDC_WEST_COVER, IDC_WEST_INDENT, IDC_WEST_START, IDC_WEST_DEPTH,
                       IDC_WEST_LENGTH, {IDC_WEST_START_LABEL, IDC_WEST_DEPTH_LABEL, IDC_WEST_LENGTH_LABEL},
                       {IDC_WEST_START_MM, IDC_WEST_DEPTH_MM, IDC_WEST_LENGTH_MM}};
const SideIds kEast = {IDC_EAST_VISIBLE, IDC_EAST_COVER, IDC_EAST_INDENT, IDC_EAST_START, IDC_EAST_DEPTH,
                       IDC_EAST_LENGTH, {IDC_EAST_START_LABEL, IDC_EAST_DEPTH_LABEL, IDC_EAST_LENGTH_LABEL},
                       {IDC_EAST_START_MM, IDC_EAST_DEPTH_MM, IDC_EAST_LENGTH_MM}};

// Ties a side's control ids to its values inside Values and to the indentation value that selects
// that side.
struct SideBinding {
  const SideIds& ids;
  HoodSide& side;
  float value;  // the indentation value of the side
};

int StateIf(bool normal) { return normal ? PDC_STATE_NORMAL : PDC_STATE_DISABLED; }

}  // namespace

// Without an app, DatabaseType stays 0 and the path stays empty; HoodValuesFromApp receives the
// app, NULL included.
AddHoodDialog::AddHoodDialog(KerloApp* app)
    : DatabaseType(0), LocalDatabasePath(), Values(HoodValuesFromApp(app)), ProductItems(nullptr),
      ProductRows(nullptr), ModelParams(), App(app), Busy(false) {
  if (app) {
    DatabaseType = static_cast<float>(app->DatabaseType);
    CopyPath(LocalDatabasePath, sizeof LocalDatabasePath, app->TK_DB_Local_Name);
  }
}

AddHoodDialog::~AddHoodDialog() {
  FreeNodeListData(&ProductRows);
  FreeComboListData(&ProductItems);
}

const NodeListData* AddHoodDialog::SelectedRow() const { return SelectedNodeListRow(ProductRows, Values.SelectedHood); }

bool AddHoodDialog::SelectedIsKProduct() const {
  const NodeListData* row = SelectedRow();
  return row && IsKProduct(row->ObjectId);
}

int AddHoodDialog::InitControls() {
  char version[256] = "";
  GetModuleVersion(nullptr, version, sizeof version);
  SetTitle(std::string(kTitle) + version);

  // Removing every control first keeps repeated refreshes from stacking a second set on the same
  // windows.
  RemoveAllControls();
  const bool k = SelectedIsKProduct();
  // Both this and each side's value are truncated to int before they are compared at the side
  // edits.
  const int indented = static_cast<int>(Values.Indentation);
  SideBinding sides[] = {{kNorth, Values.North, HOOD_SIDE_NORTH},
                         {kSouth, Values.South, HOOD_SIDE_SOUTH},
                         {kWest, Values.West, HOOD_SIDE_WEST},
                         {kEast, Values.East, HOOD_SIDE_EAST}};
  int result = 0;
  // result is the sum of the AddControl returns.
  auto add = [&](PDialogControl* control) { result += AddControl(control); };
  auto item = [&](int id) { return GetItem(id); };

  // The database that is open, not the one asked for: a switch that failed
  // left the app's database in place, and without one nothing is named (a
  // blank, since an empty text would leave the template's placeholder).
  const char* databaseName = LocalDatabasePath;
  // With an app, its open database and its own type decide the name. Without one, the dialog's
  // DatabaseType decides, and a non-local type gets an empty name.
  if (App && App->GetDatabase() < 0)
    databaseName = " ";
  else if (App ? App->GetDatabaseType() != KERLO_DB_LOCAL : static_cast<int>(DatabaseType) != KERLO_DB_LOCAL)
    databaseName = App ? App->GetInternetDatabaseSourceName() : "";
  add(new PDialogControlStaticText(item(IDC_HOOD_DB_NAME), PDC_STATE_NORMAL, "", databaseName));
  add(new PDialogControlStaticText(item(IDC_HOOD_TYPE_LABEL), PDC_STATE_NORMAL, "", "Type"));
  for (int id : {IDC_HOOD_LENGTH_LABEL, IDC_HOOD_WIDTH_LABEL, IDC_HOOD_HEIGHT_LABEL, IDC_HOOD_TOP_LABEL,
                 IDC_HOOD_BOTTOM_LABEL, IDC_HOOD_COVER_LABEL})
    add(new PDialogControlStaticText(item(id), PDC_STATE_NORMAL, "", ""));
  for (const SideBinding& s : sides) {
    // The side labels and "mm" texts are greyed out for a product where IsKProduct holds.
    for (int id : s.ids.labels) add(new PDialogControlStaticText(item(id), StateIf(!k), "", ""));
    for (int id : s.ids.mm) add(new PDialogControlStaticText(item(id), StateIf(!k), "", ""));
  }

  // The combo box writes the chosen index into Values.SelectedHood, which SelectedRow then reads.
  add(new PDialogControlComboBox(item(IDC_HOOD_PRODUCT), PDC_STATE_NORMAL, "", &ProductItems,
                                 &Values.SelectedHood));
  const std::pair<int, char*> dims[] = {{IDC_HOOD_LENGTH, Values.HoodLength}, {IDC_HOOD_WIDTH, Values.HoodWidth},
                                        {IDC_HOOD_HEIGHT, Values.HoodHeight}, {IDC_HOOD_TOP, Values.HeightOfTop},
                                        {IDC_HOOD_BOTTOM, Values.HeightOfBottom},
                                        {IDC_HOOD_COVER_HEIGHT, Values.CoverBoardHeight}};
  for (const auto& dim : dims)
    add(new PDialogControlTextEdit(item(dim.first), PDC_STATE_NORMAL, "", dim.second, kDimChars));
  for (const SideBinding& s : sides) {
    // For example, when Indentation holds HOOD_SIDE_WEST, only the three west edits are enabled.
    // All twelve side edits stay disabled where IsKProduct holds.
    const int state = StateIf(!k && indented == static_cast<int>(s.value));
    // s.side refers into Values, not into the local sides array, so these pointers stay valid
    // after InitControls returns.
    add(new PDialogControlTextEdit(item(s.ids.start), state, "", s.side.Starting, kDimChars));
    add(new PDialogControlTextEdit(item(s.ids.depth), state, "", s.side.Depth, kDimChars));
    add(new PDialogControlTextEdit(item(s.ids.length), state, "", s.side.Length, kDimChars));
  }

  // The radio buttons write KERLO_DB_LOCAL or KERLO_DB_INTERNET into the float DatabaseType.
  add(new PDialogControlRadioButton(item(IDC_HOOD_DB_LOCAL), PDC_STATE_NORMAL, "", "Local database",
                                    KERLO_DB_LOCAL, &DatabaseType));
  add(new PDialogControlRadioButton(item(IDC_HOOD_DB_INTERNET), PDC_STATE_NORMAL, "", "Internet database",
                                    KERLO_DB_INTERNET, &DatabaseType));
  // The four indentation radios share Values.Indentation, and each writes its own side's value
  // into it.
  for (const SideBinding& s : sides)
    add(new PDialogControlRadioButton(item(s.ids.indent), StateIf(!k), "", "Intendation", s.value,
                                      &Values.Indentation));
  add(new PDialogControlRadioButton(item(IDC_HOOD_TYPE_HOOD), PDC_STATE_NORMAL, "", "Hood", 1, &Values.HoodType));
  add(new PDialogControlRadioButton(item(IDC_HOOD_TYPE_CEILING), PDC_STATE_NORMAL, "", "Ventilated ceiling", 2,
                                    &Values.HoodType));
  add(new PDialogControlCheckBox(item(IDC_HOOD_LOGO), PDC_STATE_NORMAL, "", "", &Values.ShowLogo));
  for (const SideBinding& s : sides)
    add(new PDialogControlCheckBox(item(s.ids.visible), PDC_STATE_NORMAL, "", "Visible", &s.side.Visible));
  for (const SideBinding& s : sides)
    add(new PDialogControlCheckBox(item(s.ids.cover), PDC_STATE_NORMAL, "", "Cover board", &s.side.CoverBoard));
  // The Change button follows the type chosen in the dialog, not the app's open database, so it is
  // enabled as soon as Local is picked.
  add(new PDialogControlButton(item(IDC_HOOD_DB_CHANGE), StateIf(static_cast<int>(DatabaseType) == KERLO_DB_LOCAL),
                               "", "Change..."));
  add(new PDialogControlButton(item(IDOK), PDC_STATE_NORMAL, "", "Ok"));
  add(new PDialogControlButton(item(IDCANCEL), PDC_STATE_NORMAL, "", "Cancel"));
  return result;
}
