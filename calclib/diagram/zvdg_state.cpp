// Flow/pressure diagram: the state, its settings, release, layout and tools.
#include <stddef.h>
#include <string.h>

#include "gw_draw.h"
#include "zvdg.h"
#include "zvdg_state.h"

// The single state that every diagram file reads and writes, so it holds one diagram's data at a
// time.
zvdg_state zvdg;

namespace {
const char kFace[] = "Microsoft Sans Serif";
const int kLastXUnit = 4;
const int kLastYUnit = 2;
}  // namespace

void zvdg_clear_state() {
  // Relies on the field order of zvdg_state: instanceCount, instances and params come after
  // yfactor and survive. Remembered class registrations and chosen parameter values therefore
  // outlast a re-init.
  memset(&zvdg, 0, offsetof(zvdg_state, yfactor) + sizeof zvdg.yfactor);
}

void zvdg_set_parameter(const char* name, const char* value) { dg_set_parameter(zvdg.params, name, value); }
void zvdg_reset_parameters() { memset(zvdg.params, 0, sizeof zvdg.params); }
void zvdg_set_LpA_label(const char* text) { dg_copy_text(zvdg.lpalabel, sizeof zvdg.lpalabel, text); }
void zvdg_set_damperpos_label(const char* text) {
  dg_copy_text(zvdg.damperlabel, sizeof zvdg.damperlabel, text);
}
void zvdg_set_title(const char* text) { dg_copy_text(zvdg.title, sizeof zvdg.title, text); }
// Any value other than 1 selects total pressure.
void zvdg_set_dptype(int type) { zvdg.dptype = type == 1 ? 1 : 0; }

// Codes outside 0 to 4 are ignored, keeping the previous unit and its factor.
void zvdg_set_xunit(int code) {
  if (code < 0 || code > kLastXUnit) return;
  zvdg.xunit = static_cast<short>(code);
  zvdg.xfactor = dg_xunit_factor(code);
}

void zvdg_set_yunit(int code) {
  if (code < 0 || code > kLastYUnit) return;
  zvdg.yunit = static_cast<short>(code);
  zvdg.yfactor = dg_yunit_factor(code);
}

void zvdg_set_xv(xvdb db) { zvdg.db = db; }

void zvdg_set_operation_point(float qv, float dp) {
  zvdg.opqv = qv;
  zvdg.opdp = dp;
}

void zvdg_set_qvlimits(float qv1, float qv2) {
  zvdg.qvlimit1 = qv1;
  zvdg.qvlimit2 = qv2;
}

// Rounds toward zero to an even count: 5 gives 4 and -3 gives -2.
void zvdg_setcurveresolution(int n) { zvdg.resolution = n / 2 * 2; }

void zvdg_release() {
  zvfm_release(&zvdg.members);
  dgcore_free(zvdg.core);
  zvdg.core = nullptr;
  zvdg.ready = 0;
}

void zvdg_resize(int left, int top, int right, int bottom) {
  if (zvdg.core) dgcore_layout(zvdg.core, left, top, right, bottom);
  // Width and height in layout units size the pens and font made later and the isoline circles and
  // label gaps.
  zvdg.width = right - left;
  zvdg.height = bottom - top;
}

void zvdg_resize_default() {
  if (zvdg.core) dgcore_layout_default(zvdg.core);
  zvdg.width = 10000;
  zvdg.height = 10000;
}

// Widths follow the layout height. At 10000, the pen width is 20, the double red pen is 40, the
// thin pens are 10 and the font is 400. The thin pens halve only widths of 2 or more, and the font
// is never smaller than 5.
void zvdg_create_drawing_tools() {
  int w = zvdg.height / 500;
  if (w < 1) w = 1;
  int w2 = w >= 2 ? w / 2 : w;
  zvdg.redpen = CreatePen(PS_SOLID, w, RGB(255, 0, 0));
  zvdg.redpen2 = CreatePen(PS_SOLID, 2 * w, RGB(255, 0, 0));
  zvdg.blackpen = CreatePen(PS_SOLID, w2, RGB(0, 0, 0));
  zvdg.graypen = CreatePen(PS_SOLID, w2, RGB(128, 128, 128));
  zvdg.bluepen = CreatePen(PS_SOLID, w2, RGB(0, 0, 255));
  int size = zvdg.height / 25;
  zvdg.font = gwcreatefont(static_cast<short>(size < 5 ? 5 : size), 400, 0, 0, kFace);
}

// Every handle is set to null after deletion so a stale handle is not selected again.
void zvdg_destroy_drawing_tools() {
  HGDIOBJ* tools[] = {reinterpret_cast<HGDIOBJ*>(&zvdg.redpen),   reinterpret_cast<HGDIOBJ*>(&zvdg.redpen2),
                      reinterpret_cast<HGDIOBJ*>(&zvdg.blackpen), reinterpret_cast<HGDIOBJ*>(&zvdg.graypen),
                      reinterpret_cast<HGDIOBJ*>(&zvdg.bluepen),  reinterpret_cast<HGDIOBJ*>(&zvdg.font)};
  for (HGDIOBJ* tool : tools) {
    gwdeleteobject(*tool);
    *tool = nullptr;
  }
}
