// The light dialog (template 113): installation type of the hood, the light
// product, its mounting and the product database. Every change of the
// database or the installation type runs Update, which switches the database
// when the choice changed, lists the lights again and rebuilds the mounting
// items. The light has no preview.
#pragma once

#include "ComboListData.h"
#include "KerloPaths.h"
#include "NodeListData.h"
#include "PDialog.h"

#include <string>

class KerloApp;

class AddLightDialog : public PDialog {
 public:
  // Starts from the app's values (app may be NULL: everything zero).
  explicit AddLightDialog(KerloApp* app);
  // Frees the light rows and both item lists.
  ~AddLightDialog() override;

  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  int InitControls() override;
  // read: read the controls first (clamp reads them too); refresh: rebuild
  // and rewrite the controls. Always 0: the dialog refuses no OK.
  int Update(bool clamp, bool read, bool refresh, bool unused) override;

  // The light information record of the chosen light into info. 0, or -1
  // ("" in info) without a light row or when the dictionary cannot be opened.
  int BuildRecord(std::string& info) const;

  // The chosen row, or NULL when there is no light row.
  const NodeListData* SelectedRow() const;

  float DatabaseType;  // 1 local, 2 internet
  char LocalDatabasePath[KERLO_PATH_SIZE];
  float HoodType;       // IHoodType: 1 hood, 2 ventilated ceiling
  float SelectedLight;  // ILightID: row index
  ComboListData* LightItems;
  NodeListData* LightRows;
  float Mounting;  // IInstallationID: 1 recessed, 2 pendant
  ComboListData* MountingItems;
  KerloApp* App;
  bool Busy;

 private:
  void ChooseLocalDatabase();
};
