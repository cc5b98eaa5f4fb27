// Flow/pressure diagram: initialisation and the window class "ZVDDGR",
// registered once for each caller's module instance (the first ten are
// remembered; a later one is registered at every init).
#include "zvdg.h"
#include "zvdg_state.h"

namespace {
const char kClassName[] = "ZVDDGR";
const int kRememberedInstances = 10;
const int kExtent = 10000;
const int kDefaultResolution = 2;

// The state is cleared before registration, which still sees the remembered instances that the
// clear keeps.
void Prepare(HINSTANCE instance, xvdb db) {
  zvdg_clear_state();
  zvdg_register_class(instance);
  zvfm_init(&zvdg.members);
  zvdg.db = db;
  zvdg.width = kExtent;
  zvdg.height = kExtent;
  zvdg.xunit = 0;
  zvdg.yunit = 0;
  zvdg.xfactor = 1.0f;
  zvdg.yfactor = 1.0f;
  zvdg.resolution = kDefaultResolution;
}

const dg_painter kPainter = {zvdg_create_drawing_tools, zvdg_draw_diagram, zvdg_destroy_drawing_tools};
}  // namespace

// An instance that is already remembered returns 0 without registering again. Once ten instances
// are remembered, a new one is never stored and is registered on every call.
int zvdg_register_class(HINSTANCE instance) {
  for (int i = 0; i < zvdg.instanceCount; ++i)
    if (zvdg.instances[i] == instance) return 0;
  if (zvdg.instanceCount < kRememberedInstances) zvdg.instances[zvdg.instanceCount++] = instance;
  return dg_register_class(instance, kClassName, zvdg_diagram_proc);
}

void zvdg_init(HINSTANCE instance, xvdb db, xvrec record, int listBoxId, float qv, float dp) {
  Prepare(instance, db);
  zvdg.record = record;
  zvdg.listboxid = static_cast<short>(listBoxId);
  zvdg.opqv = qv;
  zvdg.opdp = dp;
  if (record) xvgetID(db, record, zvdg.classid, nullptr);
  // With no list box the record's diagram loads at once; otherwise it loads when a size is chosen
  // from the list.
  if (listBoxId == 0 && record) zvdg_initdiagramdata(record);
}

void zvdg_init_empty(HINSTANCE instance, xvdb db) { Prepare(instance, db); }

LRESULT CALLBACK zvdg_diagram_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Painting runs only for a loaded diagram with no error; anything else goes to default
  // processing.
  if (message == WM_PAINT && zvdg.ready && zvdg.core && zvdg.error == 0) {
    dg_paint(window, &kPainter);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
