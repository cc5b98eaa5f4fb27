// What the flow/pressure and throw-length diagrams share: parameter slots,
// unit tables, the window class registration and the paint of a window.
#pragma once

#include <windows.h>

struct dg_paramslot {
  char name[10];
  char value[10];
};

// Stores the pair in the slot of that name (case ignored), else in an empty
// slot 1, else in slot 2. The name is cut to 9 characters (as parameter names
// are stored), the value to 6, both without trailing blanks.
void dg_set_parameter(dg_paramslot* slots, const char* name, const char* value);

// Airflow units 0..6 (0 also for unknown codes) and pressure units 0..2.
float dg_xunit_factor(int code);
const char* dg_xunit_label(int code);
float dg_yunit_factor(int code);
const char* dg_yunit_text(int code);

// Registers a diagram window class for the instance: 0, or -1 when
// RegisterClassExA fails.
int dg_register_class(HINSTANCE instance, const char* name, WNDPROC procedure);

// The paint of a diagram window: the diagram laid out in 0..10000 both ways
// is mapped onto the client area and drawn with tools made for it.
struct dg_painter {
  void (*createTools)();
  void (*draw)(HDC dc);
  void (*destroyTools)();
};
void dg_paint(HWND window, const dg_painter* painter);

// Copies text into field (size characters with the terminator), cut to fit.
void dg_copy_text(char* field, int size, const char* text);
