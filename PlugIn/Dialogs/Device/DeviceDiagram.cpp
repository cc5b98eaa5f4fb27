#include "DeviceDiagram.h"

#include "PDialogInstance.h"

namespace {

CRITICAL_SECTION diagramLock;
int diagramLockUsers = 0;

// The control's paint is the dialog's: WM_DRAWITEM for the control goes to the
// parent's dialog procedure, which draws the diagram.
LRESULT CALLBACK DeviceDiagramProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    HWND parent = reinterpret_cast<HWND>(GetWindowLongPtrA(window, GWLP_HWNDPARENT));
    WNDPROC procedure = parent ? reinterpret_cast<WNDPROC>(GetWindowLongPtrA(parent, DWLP_DLGPROC)) : nullptr;
    if (procedure) return CallWindowProcA(procedure, parent, WM_DRAWITEM, DEVICE_DIAGRAM_CONTROL_ID, 0);
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// The dialogs come from the plug-in module, or from the program while the
// module is not loaded.
HINSTANCE DialogInstance() {
  HINSTANCE instance = PDialogInstance();
  return instance ? instance : GetModuleHandleA(nullptr);
}

}  // namespace

void CreateDiagramLock() {
  if (diagramLockUsers++ == 0) InitializeCriticalSection(&diagramLock);
}

void DeleteDiagramLock() {
  if (diagramLockUsers > 0 && --diagramLockUsers == 0) DeleteCriticalSection(&diagramLock);
}

DiagramLockHolder::DiagramLockHolder() : Held(diagramLockUsers > 0) {
  if (Held) EnterCriticalSection(&diagramLock);
}

DiagramLockHolder::~DiagramLockHolder() {
  if (Held) LeaveCriticalSection(&diagramLock);
}

int RegisterDeviceDiagramClass() {
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_BYTEALIGNWINDOW;
  windowClass.cbWndExtra = 4;
  windowClass.lpfnWndProc = DeviceDiagramProcedure;
  windowClass.hInstance = DialogInstance();
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = DEVICE_DIAGRAM_CLASS;
  return RegisterClassExA(&windowClass) ? 0 : -1;
}

void UnregisterDeviceDiagramClass() { UnregisterClassA(DEVICE_DIAGRAM_CLASS, DialogInstance()); }
