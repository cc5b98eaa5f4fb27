// Pens and fonts of one paint, sized from the current rectangle.
#include "gw_draw.h"
#include "shape_state.h"
#include "zvdshapepic.h"

namespace {
const COLORREF kBlack = RGB(0, 0, 0);
constexpr int kThickPenDivisor = 150;
constexpr int kTextFontDivisor = 28;
constexpr int kTitleFontDivisor = 21;
constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;
}  // namespace

void zvdshapepic_create_drawing_tools(void) {
  zvdshapepic_state& s = shapepic_state();
  const int height = s.bottom - s.top;
  // The thick pen's width follows the rectangle's width: for the default 0 to 500 it is 500 / 150
  // = 3 by integer division.
  s.thickPen = CreatePen(PS_SOLID, (s.right - s.left) / kThickPenDivisor, kBlack);
  s.dottedPen = CreatePen(PS_DOT, 1, kBlack);
  s.dashDotPen = CreatePen(PS_DASHDOT, 1, kBlack);
  s.thinPen = CreatePen(PS_SOLID, 1, kBlack);
  // Font heights follow the rectangle's height: for 840 the text font is 840 / 28 = 30 units high
  // and the bold title font 840 / 21 = 40.
  s.textFont = gwcreatefont(static_cast<short>(height / kTextFontDivisor), kNormalWeight, 0, 0, "Arial");
  s.titleFont = gwcreatefont(static_cast<short>(height / kTitleFontDivisor), kBoldWeight, 0, 0, "Arial");
}

void zvdshapepic_destroy_drawing_tools(void) {
  zvdshapepic_state& s = shapepic_state();
  gwdeleteobject(s.thickPen);
  gwdeleteobject(s.dottedPen);
  gwdeleteobject(s.thinPen);
  gwdeleteobject(s.dashDotPen);
  gwdeleteobject(s.textFont);
  gwdeleteobject(s.titleFont);
  // Nulling the handles after deletion leaves no deleted handles in the state between paints.
  s.thickPen = s.dottedPen = s.thinPen = s.dashDotPen = nullptr;
  s.textFont = s.titleFont = nullptr;
}
