// The block properties dialog (template 114) of the project import: the
// supply and exhaust ductwork systems of the host project for one imported
// block, and a description that goes with the block's parts as their
// bill-of-materials text.
#pragma once

#include "ComboListData.h"
#include "PDialog.h"

#include <string>

class KerloApp;

enum { BLOCK_DESCRIPTION_SIZE = 256 };

class BlockPropertiesDialog : public PDialog {
 public:
  // Starts from the app's chosen system ids (app may be NULL: none).
  explicit BlockPropertiesDialog(KerloApp* app);
  // Frees both item lists.
  ~BlockPropertiesDialog() override;

  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  int InitControls() override;
  // read: read the controls first; refresh: rebuild and rewrite them. The
  // system lists are made anew from the app's ductwork systems. Always 0.
  int Update(bool clamp, bool read, bool refresh, bool unused) override;

  // The "block_properties" record of the chosen systems and the description.
  void BuildRecord(std::string& info) const;

  float SupplySystem = 0;
  ComboListData* SupplyItems = nullptr;
  float ExhaustSystem = 0;
  ComboListData* ExhaustItems = nullptr;
  char Description[BLOCK_DESCRIPTION_SIZE] = "";
  KerloApp* App = nullptr;
};

// What the dialog gives when it ends without OK.
enum {
  BLOCK_DIALOG_CANCELLED = -1,  // the user cancelled it
  BLOCK_DIALOG_NOT_SHOWN = -2,  // it could not be shown
};

// Runs the dialog on owner for app. OK: info holds the record, the app keeps
// the chosen system ids, 0. Cancel, or a dialog that cannot be shown: info is
// "", the app is unchanged, BLOCK_DIALOG_CANCELLED or BLOCK_DIALOG_NOT_SHOWN.
int ShowBlockPropertiesDialog(HWND owner, KerloApp* app, std::string* info);
