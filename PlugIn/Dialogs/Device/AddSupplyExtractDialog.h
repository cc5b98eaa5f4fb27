// The supply and extract device dialog (template 112): installation type,
// direction, airflow in l/s and m3/h, the device size among those whose
// airflow range holds the airflow, and the product database. It shows the
// chosen size's model in the preview frame 1129, its flow/pressure diagram
// with the airflow as operating point in the "Device diagram" control 1009,
// and the face velocity. Update refuses OK while the airflow is 0.001 l/s or
// less.
#pragma once

#include "ComboListData.h"
#include "DeviceValueRules.h"
#include "KerloPaths.h"
#include "NodeListData.h"
#include "PDialog.h"

#include <string>

class KerloApp;

// Directions (also the product kind of the list).
enum { DEVICE_DIRECTION_SUPPLY = 1, DEVICE_DIRECTION_EXTRACT = 2 };
// Device kinds of the commands.
enum { DEVICE_KIND_SUPPLY = 0, DEVICE_KIND_EXTRACT = 1 };

class AddSupplyExtractDialog : public PDialog {
 public:
  // Starts from the app's values (app may be NULL: everything zero); creates
  // the diagram lock.
  AddSupplyExtractDialog(KerloApp* app, int kind);
  // Frees the rows and items, deletes the diagram lock.
  ~AddSupplyExtractDialog() override;

  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  int InitControls() override;
  // read: read the controls first (clamp reads them too); refresh: rebuild
  // and rewrite the controls. 0, or -1 while the airflow refuses OK.
  int Update(bool clamp, bool read, bool refresh, bool unused) override;

  // Draws the chosen size into the preview frame. 0.
  int DrawPreview();
  // Draws the diagram into the diagram control (its WM_PAINT). 1.
  int DrawDiagram();
  // The device information record into info. 0, or -1 ("" in info) without
  // a device row or when the dictionary cannot be opened.
  int BuildRecord(std::string& info) const;

  // Cuts both airflow texts to the numbers they were read as ("12abc" to
  // "12"), so that the record and the settings keep what the dialog used.
  void KeepAirflowNumbers();

  // The chosen row, or NULL when there is no device row.
  const NodeListData* SelectedRow() const;
  // "ASD" for supply, "AED" for extract.
  const char* DirectionClass() const;

  float DatabaseType;  // 1 local, 2 internet
  char LocalDatabasePath[KERLO_PATH_SIZE];
  float HoodType;        // IHoodType: 1 hood, 2 ventilated ceiling
  float Direction;       // 1 supply, 2 extract
  float SelectedDevice;  // IDeviceID: row index
  ComboListData* DeviceItems;
  NodeListData* DeviceRows;
  char AirflowLs[DEVICE_AIRFLOW_SIZE];   // IAirFlow_ls
  char AirflowM3h[DEVICE_AIRFLOW_SIZE];  // IAirFlow_m3h
  char VelocityText[DEVICE_VELOCITY_SIZE];
  KerloApp* App;
  bool Busy;

 private:
  void OnCommand(int id, int code);
  void ConvertAirflow(int fromId);
  // Redraws the diagram control through its WM_PAINT and the preview.
  void Redraw();
  void ChooseLocalDatabase();
};
