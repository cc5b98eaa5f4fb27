// Parameter slots, unit tables, window class and paint shared by the diagrams.
#include "dg_shared.h"

#include <string.h>

#include "gw_text.h"

namespace {
// Names are cut to the 9 characters a parameter name is stored with, so
// that every stored name can be chosen; values to the 6 of a value text.
const int kNameChars = 9;
// A value text is cut to 6 characters.
const int kValueChars = 6;
// Must equal the extent the drawing code lays the diagram out in, since dg_paint maps exactly this
// range onto the client area.
const int kExtent = 10000;

struct AirflowUnit {
  float factor;
  const char* label;
};
// 5 and 6 are per metre of a linear device (throw-length diagram only).
const AirflowUnit kAirflowUnits[] = {
    {1.0f, "qv [l/s]"},      {3600.0f, "qv [l/h]"}, {0.001f, "qv [m3/s]"}, {3.6f, "qv [m3/h]"},
    {2.118644f, "qv [cfm]"}, {3.6f, "qv [m3/h/m]"}, {1.0f, "qv [l/s/m]"},
};

struct PressureUnit {
  float factor;
  const char* text;
};
const PressureUnit kPressureUnits[] = {{1.0f, "[Pa]"}, {0.001f, "[kPa]"}, {0.0040146f, "[\"WC]"}};

// Codes outside the table fall back to unit 0. For example, code 7 gives "qv [l/s]" with factor 1.
int XIndex(int code) { return code >= 0 && code <= 6 ? code : 0; }
int YIndex(int code) { return code >= 0 && code <= 2 ? code : 0; }

bool SameName(const char* a, const char* b) {
  for (;; ++a, ++b) {
    if (gwtoupper(static_cast<unsigned char>(*a)) != gwtoupper(static_cast<unsigned char>(*b))) return false;
    if (!*a) return true;
  }
}
}  // namespace

void dg_set_parameter(dg_paramslot* slots, const char* name, const char* value) {
  char cut[kNameChars + 1];
  gwstrncpytrim(cut, name ? name : "", kNameChars);
  dg_paramslot* slot;
  // Slot choice, worked: with slots ("G", "") and name "H", neither name matches, and slot 1 is
  // filled, so slot 2 is used. With both slots full and a new name, slot 2 is overwritten.
  if (SameName(cut, slots[0].name))
    slot = &slots[0];
  else if (SameName(cut, slots[1].name))
    slot = &slots[1];
  else
    slot = slots[0].name[0] ? &slots[1] : &slots[0];
  // Clearing first leaves no bytes of a longer earlier name or value behind.
  memset(slot, 0, sizeof *slot);
  // cut holds at most 9 characters, which fits the 10 of name.
  strcpy(slot->name, cut);
  gwstrncpytrim(slot->value, value ? value : "", kValueChars);
}

float dg_xunit_factor(int code) { return kAirflowUnits[XIndex(code)].factor; }
const char* dg_xunit_label(int code) { return kAirflowUnits[XIndex(code)].label; }
float dg_yunit_factor(int code) { return kPressureUnits[YIndex(code)].factor; }
const char* dg_yunit_text(int code) { return kPressureUnits[YIndex(code)].text; }

int dg_register_class(HINSTANCE instance, const char* name, WNDPROC procedure) {
  WNDCLASSEXA windowClass;
  memset(&windowClass, 0, sizeof windowClass);
  windowClass.cbSize = sizeof(WNDCLASSEXA);
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = procedure;
  windowClass.cbWndExtra = 8;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = name;
  return RegisterClassExA(&windowClass) ? 0 : -1;
}

void dg_paint(HWND window, const dg_painter* painter) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  // The anisotropic mapping stretches each axis on its own: window 0..10000 onto the client width
  // and height. All drawing works in those logical units whatever the window size.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, kExtent, kExtent, nullptr);
  SetViewportExtEx(dc, client.right - client.left, client.bottom - client.top, nullptr);
  SetBkMode(dc, TRANSPARENT);
  // Tools are made after the mapping is set, so they are sized for the logical extent. They are
  // destroyed only after EndPaint has released the device context.
  painter->createTools();
  painter->draw(dc);
  EndPaint(window, &paint);
  painter->destroyTools();
}

void dg_copy_text(char* field, int size, const char* text) {
  memset(field, 0, static_cast<size_t>(size));
  // The earlier clear supplies the terminator, since at most size-1 characters are copied. A null
  // text leaves the field empty.
  if (text) strncpy(field, text, static_cast<size_t>(size - 1));
}
