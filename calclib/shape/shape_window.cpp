// Setting up a picture and the window class "ZVDSHAPE" that paints it,
// registered once per process for the first caller's instance.
#include <math.h>
#include <string.h>

#include "shape_state.h"
#include "zvdshapepic.h"

namespace {
constexpr const char* kClassName = "ZVDSHAPE";
constexpr int kLogicalWidth = 500;
constexpr int kLogicalHeight = 840;

bool classRegistered = false;  // lives for the process, outside what init clears

LRESULT CALLBACK ClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return zvdshapepic_picproc(window, message, wParam, lParam);
}

// 0, or -1 when the class could not be registered (not tried again).
int RegisterShapeClass(HINSTANCE instance) {
  if (classRegistered) return 0;
  classRegistered = true;
  WNDCLASSEXA wc;
  memset(&wc, 0, sizeof wc);
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = ClassProc;
  wc.cbWndExtra = 8;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kClassName;
  return RegisterClassExA(&wc) ? 0 : -1;
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  const int saved = SaveDC(dc);
  RECT client;
  GetClientRect(window, &client);
  const int height = client.bottom - client.top;
  // The picture keeps its aspect 500 : 840, fills the height and is centred.
  const int width = static_cast<int>(floor(static_cast<double>(kLogicalWidth) / kLogicalHeight * height + 0.5));
  const int centre = (client.left + client.right) / 2;
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, kLogicalWidth, kLogicalHeight, nullptr);
  SetViewportOrgEx(dc, centre - width / 2, 0, nullptr);
  SetViewportExtEx(dc, width, height, nullptr);
  SetBkMode(dc, TRANSPARENT);
  zvdshapepic_create_drawing_tools();
  zvdshapepic_draw(dc);
  RestoreDC(dc, saved);
  EndPaint(window, &paint);
  zvdshapepic_destroy_drawing_tools();
}
}  // namespace

void zvdshapepic_init(HINSTANCE instance, xvdb db, xvrec record, int listBoxId) {
  zvdshapepic_state& s = shapepic_state();
  memset(&s, 0, sizeof s);
  RegisterShapeClass(instance);
  s.record = record;
  s.listBoxId = listBoxId;
  s.db = db;
  zvdshapepic_resize_default();
  if (record) xvgetID(db, record, s.classId, nullptr);
  zvfm_init(&s.members);
  if (listBoxId == 0 && record) zvdshapepic_initdata(record);
}

LRESULT CALLBACK zvdshapepic_picproc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  Paint(window);
  return 0;
}
