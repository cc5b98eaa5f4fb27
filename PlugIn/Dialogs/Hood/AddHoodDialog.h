// The hood dialog (template 111): installation type, hood product, measures,
// logo, the four sides with at most one indented side, and the product
// database. Every change runs Update, which reads the controls, keeps the
// measures within their limits, switches the database when the choice
// changed, lists the hoods again, composes the model parameters and the height
// of the bottom, and rebuilds the controls. The preview draws the chosen
// hood's model into the frame 1129 on WM_PAINT.
#pragma once

#include "ComboListData.h"
#include "CommandLineRepeats.h"
#include "HoodValues.h"
#include "KerloPaths.h"
#include "NodeListData.h"
#include "PDialog.h"

#include <string>

class KerloApp;

class AddHoodDialog : public PDialog {
 public:
  // Starts from the app's values (app may be NULL: everything zero).
  explicit AddHoodDialog(KerloApp* app);
  // Frees the product rows and items.
  ~AddHoodDialog() override;

  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  int InitControls() override;
  // clamp: keep the measures within their limits; read: read the controls
  // first; refresh: rebuild and rewrite the controls. Always 0.
  int Update(bool clamp, bool read, bool refresh, bool unused) override;

  // Draws the chosen hood into the preview frame. 0.
  int DrawPreview();
  // The hood information record of the chosen product into info. 0, or -1
  // ("" in info) without a product row or when the dictionary cannot be
  // opened. A record text TinyXML cannot read throws ticpp::Exception.
  int BuildRecord(std::string& info) const;

  // The chosen row, or NULL when there is no product row.
  const NodeListData* SelectedRow() const;
  bool SelectedIsKProduct() const;

  float DatabaseType;                          // 1 local, 2 internet
  char LocalDatabasePath[KERLO_PATH_SIZE];
  HoodValues Values;
  ComboListData* ProductItems;                 // rebuilt by every Update
  NodeListData* ProductRows;                   // the hoods of the current database
  char ModelParams[HOOD_PARAMS_SIZE];
  KerloApp* App;
  bool Busy;
  // What the repaints and updates print reaches the command line once per
  // dialog (a database that does not open, a model that cannot be had).
  CommandLineRepeatsLeftOut RepeatsLeftOut;

 private:
  void OnCommand(int id, int code);
  void ApplyHeightRule(int changedId);
  void ChooseLocalDatabase();
};
