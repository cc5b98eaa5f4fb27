// The title and the drawing that the shape code selects; codes without a
// drawing show the title alone.
#include <string.h>

#include "gw_draw.h"
#include "shape_drawings.h"
#include "shape_state.h"
#include "zvdshapepic.h"

namespace {
// Code 107: the full drawing from 7 values, else the short form by value 1.
void Draw107(HDC dc) {
  // With 7 or more values the full drawing is used whatever value 1 holds; otherwise value 1 picks
  // one of three short forms, and any other value leaves only the title.
  const zvdshapepic_state& s = shapepic_state();
  if (s.valueCount >= 7) return shapepic_draw_107(dc);
  switch (s.values[1]) {
    case 1: return shapepic_draw_107_1(dc);
    case 2: return shapepic_draw_107_2(dc);
    case 3: return shapepic_draw_107_3(dc);
    default: return;
  }
}

// Code 160: the form by value 4 from 5 values, else the first form.
void Draw160(HDC dc) {
  const zvdshapepic_state& s = shapepic_state();
  // Fewer than 5 values give form 1, and a value 4 other than 2 or 3 also falls through to form 1.
  const int form = s.valueCount < 5 ? 1 : s.values[4];
  if (form == 2) return shapepic_draw_160_2(dc);
  if (form == 3) return shapepic_draw_160_3(dc);
  shapepic_draw_160_1(dc);
}

// The code is value 0. Codes 101 and 111, 141 and 151, and 180 to 183 share drawings; only 141 and
// 151 pass the code on to tell them apart. An unlisted code such as 108 leaves the title alone.
void DrawByCode(HDC dc, int code) {
  switch (code) {
    case 101: case 111: return shapepic_draw_101(dc);
    case 102: return shapepic_draw_102(dc);
    case 103: return shapepic_draw_103(dc);
    case 104: return shapepic_draw_104(dc);
    case 105: return shapepic_draw_105(dc);
    case 106: return shapepic_draw_106(dc);
    case 107: return Draw107(dc);
    case 109: return shapepic_draw_109(dc);
    case 110: return shapepic_draw_110(dc);
    case 112: return shapepic_draw_112(dc);
    case 113: return shapepic_draw_113(dc);
    case 114: return shapepic_draw_114(dc);
    case 115: return shapepic_draw_115(dc);
    case 116: return shapepic_draw_116(dc);
    case 117: return shapepic_draw_117(dc);
    case 118: return shapepic_draw_118(dc);
    case 119: return shapepic_draw_119(dc);
    case 120: return shapepic_draw_120(dc);
    case 121: return shapepic_draw_121(dc);
    case 122: return shapepic_draw_122(dc);
    case 123: return shapepic_draw_123(dc);
    case 124: return shapepic_draw_124(dc);
    case 125: return shapepic_draw_125(dc);
    case 126: return shapepic_draw_126(dc);
    case 127: return shapepic_draw_127(dc);
    case 128: return shapepic_draw_128(dc);
    case 129: return shapepic_draw_129(dc);
    case 130: return shapepic_draw_130(dc);
    case 131: return shapepic_draw_131(dc);
    case 132: return shapepic_draw_132(dc);
    case 133: return shapepic_draw_133(dc);
    case 140: return shapepic_draw_140(dc);
    case 141: case 151: return shapepic_draw_141(code, dc);
    case 150: return shapepic_draw_150(dc);
    case 160: return Draw160(dc);
    case 163: return shapepic_draw_163(dc);
    case 164: return shapepic_draw_164(dc);
    case 165: return shapepic_draw_165(dc);
    case 170: return shapepic_draw_170(dc);
    case 180: case 181: case 182: case 183: return shapepic_draw_180(dc);
    case 191: return shapepic_draw_191(dc);
    case 192: return shapepic_draw_192(dc);
    default: return;  // the title alone
  }
}
}  // namespace

void zvdshapepic_draw(HDC dc) {
  const zvdshapepic_state& s = shapepic_state();
  HGDIOBJ keptFont = gwselectobject(dc, s.titleFont);
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  // The title is centred between left and right, a twentieth of the band's height below top: top 0
  // and bandBottom 200 put it at y 10. strnlen stops at the array's end when no NUL is found.
  TextOutA(dc, (s.left + s.right) / 2, s.top + (s.bandBottom - s.top) / 20, s.shownTitle,
           static_cast<int>(strnlen(s.shownTitle, sizeof s.shownTitle)));
  HGDIOBJ titleFont = gwselectobject(dc, s.textFont);
  // If the first selection returned no previous font, the font restored at the end is the title
  // font, which the second selection returned.
  if (!keptFont) keptFont = titleFont;
  HGDIOBJ keptPen = gwselectobject(dc, s.thinPen);
  DrawByCode(dc, s.values[0]);
  gwselectobject(dc, keptPen);
  gwselectobject(dc, keptFont);
}
