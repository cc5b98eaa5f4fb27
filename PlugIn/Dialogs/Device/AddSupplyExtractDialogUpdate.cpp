// The device dialog's recalculation after every change, its preview and its
// diagram.
#include "AddSupplyExtractDialog.h"

#include "DataSentinels.h"
#include "DeviceDiagram.h"
#include "DrawModel.h"
#include "KerloApp.h"
#include "NodeListGetData.h"
#include "ProductDialogDatabase.h"
#include "resource.h"

#include <stdlib.h>

namespace {
// One preview paint at a time in the whole module.
bool previewRunning = false;
}  // namespace

int AddSupplyExtractDialog::Update(bool clamp, bool read, bool refresh, bool /*unused*/) {
  // Guards against re-entry: a call that arrives while another is running returns 0 without
  // reading or rewriting anything.
  if (Busy) return 0;
  Busy = true;
  int result = 0;

  if (clamp || read) FromDialog(-1);
  // After a database switch, the old row index no longer refers to the same list, so the selection
  // restarts at the first row.
  if (SwitchDatabaseIfChosen(App, DatabaseType, LocalDatabasePath, sizeof LocalDatabasePath)) SelectedDevice = 0;
  GetList(App ? App->GetDatabase() : -1, static_cast<int>(Direction), static_cast<int>(HoodType), AirflowLs,
          &DeviceRows, &DeviceItems, &SelectedDevice);

  const NodeListData* row = SelectedRow();
  // Without a row the free area is 0, so the text falls back to "m3/h".
  UpdateVelocityText(VelocityText, AirflowLs, row ? row->FreeArea : 0);
  // A refused airflow still gets the full refresh below; only the return value tells the caller.
  if (!AirflowAccepted(AirflowLs)) result = -1;

  if (refresh) {
    // The controls are rebuilt first so that ToDialog writes into the new set.
    InitControls();
    ToDialog(-1);
  }
  Busy = false;
  return result;
}

int AddSupplyExtractDialog::DrawPreview() {
  // previewRunning is shared by every dialog in the module, so a nested paint returns at once.
  if (previewRunning) return 0;
  previewRunning = true;

  const NodeListData* row = SelectedRow();
  // The preview is enabled, and DrawModel gets an object id, only for a row with a non-empty
  // ObjectId.
  const bool product = row && row->ObjectId[0];
  EnableWindow(GetItem(IDC_DEVICE_PREVIEW), product);
  const xvdb db = App ? App->GetDatabase() : -1;
  PAINTSTRUCT paint;
  BeginPaint(Window, &paint);
  DrawModel(GetItem(IDC_DEVICE_PREVIEW), nullptr, nullptr, nullptr, db, product ? row->ObjectId : nullptr,
            row ? row->ClassId : nullptr, row ? row->FamilyId : nullptr, row ? row->ClassId : nullptr,
            row ? row->ModelParams : nullptr, 0, 0, MODEL_PICTURE_PREVIEW, false, MODEL_VIEW_DEFAULT, 0.9, 0, 0);
  EndPaint(Window, &paint);

  previewRunning = false;
  return 0;
}

int AddSupplyExtractDialog::DrawDiagram() {
  HWND control = GetItem(IDC_DEVICE_DIAGRAM);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(control, &paint);
  RECT client = {};
  GetClientRect(control, &client);
  const NodeListData* row = SelectedRow();
  // An empty airflow passes NULLDOUBLE, so no operating point is drawn.
  const double airflow = AirflowLs[0] ? atof(AirflowLs) : NULLDOUBLE;
  // Without an app, -1 becomes 0xFFFF as uint16_t, which DrawProductDiagram reads back as a
  // negative int16_t and refuses.
  DrawProductDiagram(dc, static_cast<uint16_t>(App ? App->GetDatabase() : -1), 0, 0, client.right, client.bottom,
                     DirectionClass(), row ? row->ObjectId : nullptr, airflow, 1);
  EndPaint(control, &paint);
  return 1;
}

void AddSupplyExtractDialog::Redraw() {
  // The diagram always draws through its WM_PAINT: outside it, BeginPaint
  // would paint only what happens to be invalid.
  HWND diagram = GetItem(IDC_DEVICE_DIAGRAM);
  // Invalidating the whole control and calling UpdateWindow sends its WM_PAINT now, which draws
  // the diagram through WM_DRAWITEM.
  InvalidateRect(diagram, nullptr, TRUE);
  UpdateWindow(diagram);
  // The dialog is invalidated without erasing, so the preview repaints on the next WM_PAINT.
  InvalidateRect(Window, nullptr, FALSE);
}
