// What the device dialog does on its messages: the preview on WM_PAINT, the
// diagram on WM_DRAWITEM of its control, the first refresh on WM_INITDIALOG,
// and the reactions to the user's changes.
#include "AddSupplyExtractDialog.h"

#include "DeviceDiagram.h"
#include "ProductDialogDatabase.h"
#include "WindowFunctions.h"
#include "resource.h"

// PDialog sees each message first, and a nonzero result from it ends the handling here.
// WM_DRAWITEM with wParam 1009 comes from the diagram control's own WM_PAINT, which forwards it to
// this procedure.
INT_PTR AddSupplyExtractDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR result = PDialog::OnMessage(message, wParam, lParam);
  if (result) return result;
  switch (message) {
    case WM_PAINT:
      return DrawPreview();
    case WM_DRAWITEM:
      return wParam == DEVICE_DIAGRAM_CONTROL_ID ? DrawDiagram() : 0;
    case WM_INITDIALOG:
      CenterWindowOnParent(Window);
      // Refreshes without reading: the fields still hold the values the constructor took from the
      // app, and ToDialog writes them into the controls.
      Update(false, false, true, false);
      // WM_INITDIALOG returns 0 here, so Windows keeps this focus and does not move it to the
      // first control.
      SetFocus(GetItem(IDC_DEVICE_SIZE));
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    default:
      return 0;
  }
}

void AddSupplyExtractDialog::OnCommand(int id, int code) {
  switch (id) {
    case IDC_DEVICE_DB_LOCAL:
    case IDC_DEVICE_DB_INTERNET:
      Update(true, true, true, false);
      break;
    case IDC_DEVICE_TYPE_HOOD:
    case IDC_DEVICE_TYPE_CEILING:
    case IDC_DEVICE_SUPPLY:
    case IDC_DEVICE_EXTRACT:
      // The first pass reads the changed radio button and rebuilds the list. The second pass reads
      // back the controls the first pass rewrote, so the selection and velocity are built from
      // what is now shown.
      Update(true, true, true, false);
      Update(true, false, true, false);
      Redraw();
      break;
    case IDC_DEVICE_AIRFLOW_LS:
    case IDC_DEVICE_AIRFLOW_M3H:
      // An airflow edit acts only when it loses focus, not on each keystroke. ConvertAirflow
      // writes the other unit before Update reads both edits.
      if (code != EN_KILLFOCUS) break;
      ConvertAirflow(id);
      Update(true, true, true, false);
      Redraw();
      break;
    case IDC_DEVICE_SIZE:
      if (code != CBN_SELCHANGE) break;
      Update(true, true, true, false);
      Redraw();
      break;
    case IDC_DEVICE_DB_CHANGE:
      ChooseLocalDatabase();
      break;
    default:
      break;
  }
}

// The factor is 3.6 from l/s to m3/h and 1/3.6 back. For example, leaving the l/s edit at "10"
// writes "36.0000" into the m3/h edit, unless that edit already reads 36.
void AddSupplyExtractDialog::ConvertAirflow(int fromId) {
  const bool fromLs = fromId == IDC_DEVICE_AIRFLOW_LS;
  const int otherId = fromLs ? IDC_DEVICE_AIRFLOW_M3H : IDC_DEVICE_AIRFLOW_LS;
  const double factor = fromLs ? kCubicMetresPerHourPerLitrePerSecond : 1.0 / kCubicMetresPerHourPerLitrePerSecond;
  char from[DEVICE_EDIT_READ_CHARS + 1] = "";
  char other[DEVICE_EDIT_READ_CHARS + 1] = "";
  GetWindowTextA(GetItem(fromId), from, sizeof from);
  GetWindowTextA(GetItem(otherId), other, sizeof other);
  std::string converted;
  if (ConvertedAirflowText(from, other, factor, converted)) SetWindowTextA(GetItem(otherId), converted.c_str());
}

void AddSupplyExtractDialog::ChooseLocalDatabase() {
  // A cancelled file choice leaves the path and the list untouched. A chosen file is picked up by
  // the switch inside Update.
  if (!ChooseLocalDatabaseFile(Window, LocalDatabasePath, sizeof LocalDatabasePath)) return;
  Update(true, true, true, false);
}
