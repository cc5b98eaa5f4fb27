// Throw-length diagram: state, settings, tools, initialisation and the window
// class "ZVDDGRL02" (one attempt per process).
#include <stddef.h>
#include <string.h>

#include "L2dg.h"
#include "L2dg_state.h"
#include "gw_draw.h"
#include "gw_text.h"

// The one state behind every L2dg function. Prepare zeroes every field up to and including
// yfactor, so registered, params and gvalue, which follow it, survive a new initialisation.
L2dg_state l2dg;

namespace {
const char kClassName[] = "ZVDDGRL02";
const int kExtent = 10000;
const int kDefaultResolution = 2;
const int kValueChars = 6;

// Registers the class unless it was tried before: 0, or -1 when this
// call's attempt fails.
int RegisterOnce(HINSTANCE instance) {
  // The flag is set before the attempt, so a failed registration is never retried and every later
  // call returns 0.
  if (l2dg.registered) return 0;
  l2dg.registered = 1;
  return dg_register_class(instance, kClassName, L2dg_diagram_proc);
}

int Prepare(HINSTANCE instance, xvdb db, short xunit) {
  // The clear ends right after yfactor. Parameters and the G value set before L2dg_init therefore
  // stay in force for the load that follows.
  memset(&l2dg, 0, offsetof(L2dg_state, yfactor) + sizeof l2dg.yfactor);
  // The registration result is only returned after the rest of the state is filled, so the state
  // is prepared even when registration fails.
  int registration = RegisterOnce(instance);
  zvfm_init(&l2dg.members);
  l2dg.db = db;
  l2dg.width = kExtent;
  l2dg.height = kExtent;
  l2dg.resolution = kDefaultResolution;
  l2dg.xunit = xunit;
  // The unit table falls back to unit 0 (factor 1) for an unknown code.
  l2dg.xfactor = dg_xunit_factor(xunit);
  l2dg.yunit = 0;
  l2dg.yfactor = 1.0f;
  return registration;
}

// dg_paint calls these in order: create the tools, draw, then destroy the tools.
const dg_painter kPainter = {L2dg_create_drawing_tools, L2dg_draw_diagram, L2dg_destroy_drawing_tools};
}  // namespace

int L2dg_init(HINSTANCE instance, xvdb db, xvrec record, int listBoxId, float qv, float throwLength,
              short xunit) {
  // Prepare is nonzero only when this call's own registration attempt failed. In that case the
  // record, list and operating point are not stored.
  if (Prepare(instance, db, xunit) != 0) return -1;
  l2dg.record = record;
  l2dg.listboxid = static_cast<short>(listBoxId);
  l2dg.opqv = qv;
  l2dg.opthrow = throwLength;
  // classid is what dg_selected_member later looks members up under.
  if (record) xvgetID(db, record, l2dg.classid, nullptr);
  // Without a size list the given record is loaded at once. With a list, nothing is loaded here.
  if (listBoxId == 0 && record) return L2dg_initdiagramdata(record);
  return 0;
}

void L2dg_init_empty(HINSTANCE instance, xvdb db) { Prepare(instance, db, 0); }

void L2dg_set_parameter(const char* name, const char* value) {
  dg_set_parameter(l2dg.params, name, value);
  char cut[10];
  gwstrncpytrim(cut, name ? name : "", 9);
  // Only a name that is "G" alone (case ignored, trimmed) also sets gvalue. For example, "g" does,
  // but "G1" does not.
  if (gwtoupper(static_cast<unsigned char>(cut[0])) == 'G' && cut[1] == 0)
    gwstrncpytrim(l2dg.gvalue, value ? value : "", kValueChars);
}

void L2dg_reset_parameters() {
  memset(l2dg.params, 0, sizeof l2dg.params);
  memset(l2dg.gvalue, 0, sizeof l2dg.gvalue);
}

void L2dg_set_title(const char* text) { dg_copy_text(l2dg.title, sizeof l2dg.title, text); }
void L2dg_set_damperpos_label(const char* text) {
  dg_copy_text(l2dg.damperlabel, sizeof l2dg.damperlabel, text);
}
// Rounds toward zero to an even count: 7 gives 6 and -3 gives -2.
void L2dg_setcurveresolution(int n) { l2dg.resolution = n / 2 * 2; }

void L2dg_release() {
  zvfm_release(&l2dg.members);
  dgcore_free(l2dg.core);
  l2dg.core = nullptr;
}

// The size is stored even without a core, because the drawing tools are sized from it.
void L2dg_resize(int left, int top, int right, int bottom) {
  if (l2dg.core) dgcore_layout(l2dg.core, left, top, right, bottom);
  l2dg.width = right - left;
  l2dg.height = bottom - top;
}

void L2dg_resize_default() {
  if (l2dg.core) dgcore_layout_default(l2dg.core);
  l2dg.width = kExtent;
  l2dg.height = kExtent;
}

void L2dg_create_drawing_tools() {
  // With the default height of 10000 the red pen is 20 units wide and the other two pens 10. A
  // height below 1000 gives 1 for all three.
  int w = l2dg.height / 500;
  if (w < 1) w = 1;
  int w2 = w >= 2 ? w / 2 : w;
  l2dg.redpen = CreatePen(PS_SOLID, w, RGB(255, 0, 0));
  l2dg.blackpen = CreatePen(PS_SOLID, w2, RGB(0, 0, 0));
  l2dg.bluepen = CreatePen(PS_SOLID, w2, RGB(0, 0, 255));
  // Font height is a 25th of the height, for example 400 at 10000, and never below 5.
  int size = l2dg.height / 25;
  l2dg.font = gwcreatefont(static_cast<short>(size < 5 ? 5 : size), 400, 0, 0, "Arial");
}

void L2dg_destroy_drawing_tools() {
  gwdeleteobject(l2dg.redpen);
  gwdeleteobject(l2dg.blackpen);
  gwdeleteobject(l2dg.bluepen);
  gwdeleteobject(l2dg.font);
  l2dg.redpen = l2dg.blackpen = l2dg.bluepen = nullptr;
  l2dg.font = nullptr;
}

LRESULT CALLBACK L2dg_diagram_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Paints only a loaded diagram with no load error. Every other message, and any paint without a
  // diagram, goes to default processing.
  if (message == WM_PAINT && l2dg.core && l2dg.error == 0) {
    dg_paint(window, &kPainter);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
