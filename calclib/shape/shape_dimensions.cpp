// Offset, slanted and summed dimensions in picture units.
#include "shape_dimensions.h"

#include "shape_primitives.h"
#include "shape_state.h"

namespace {
// Each slanted arrowhead is two open strokes with legs ending (3, 12) and (12, 3) from its tip,
// symmetric about a 45-degree line running down to the right.
constexpr int kSlantArrowLong = 12;
constexpr int kSlantArrowShort = 3;

// The value's text comes from shapepic_valuetext; the alignment stays set on the device context
// after return, so every caller passes its own.
void Text(HDC dc, int x, int y, int valueIndex, UINT align) {
  char text[32];
  shapepic_valuetext(text, valueIndex);
  SetTextAlign(dc, align);
  shapepic_text(dc, x, y, text);
}
}  // namespace

// The stems run from top - stem to top and from bottom + stem to bottom, so both heads stand
// outside the gap; the thin pen stays selected afterwards.
void shapepic_offsetdim(HDC dc, int x, int top, int bottom, int stem, int valueIndex, int textX, int textY,
                        UINT align) {
  shapepic_thin(dc);
  shapepic_line(dc, x, top - stem, x, top);
  shapepic_arrow(dc, x, top, 6);
  shapepic_line(dc, x, bottom + stem, x, bottom);
  shapepic_arrow(dc, x, bottom, 12);
  Text(dc, textX, textY, valueIndex, align);
}

void shapepic_offsetdim_h(HDC dc, int y, int left, int right, int stem, int valueIndex, int textX, int textY,
                          UINT align) {
  shapepic_thin(dc);
  shapepic_line(dc, left - stem, y, left, y);
  shapepic_arrow(dc, left, y, 3);
  shapepic_line(dc, right + stem, y, right, y);
  shapepic_arrow(dc, right, y, 9);
  Text(dc, textX, textY, valueIndex, align);
}

// The heads go to Polyline as device points through shapepic_x and shapepic_y; for x1 = y1 = 100
// the first head is (103, 112), (100, 100), (112, 103), its legs lying along the line.
void shapepic_slantdim(HDC dc, int x1, int y1, int x2, int y2, int valueIndex, int textX, int textY, UINT align) {
  shapepic_thin(dc);
  shapepic_line(dc, x1, y1, x2, y2);
  POINT first[3] = {{shapepic_x(x1 + kSlantArrowShort), shapepic_y(y1 + kSlantArrowLong)},
                    {shapepic_x(x1), shapepic_y(y1)},
                    {shapepic_x(x1 + kSlantArrowLong), shapepic_y(y1 + kSlantArrowShort)}};
  Polyline(dc, first, 3);
  POINT second[3] = {{shapepic_x(x2 - kSlantArrowLong), shapepic_y(y2 - kSlantArrowShort)},
                     {shapepic_x(x2), shapepic_y(y2)},
                     {shapepic_x(x2 - kSlantArrowShort), shapepic_y(y2 - kSlantArrowLong)}};
  Polyline(dc, second, 3);
  Text(dc, textX, textY, valueIndex, align);
}

void shapepic_slantdim_mid(HDC dc, int x1, int y1, int x2, int y2, int valueIndex) {
  shapepic_slantdim(dc, x1, y1, x2, y2, valueIndex, (x1 + x2) / 2, (y1 + y2) / 2, TA_LEFT | TA_BOTTOM);
}

// With fewer than summedFrom values only index is dimensioned and addedIndex is ignored; each
// value is cast to int before the sum.
void shapepic_dim_sum(HDC dc, int x1, int y1, int x2, int y2, int index, int addedIndex, int summedFrom) {
  const zvdshapepic_state& s = shapepic_state();
  if (s.valueCount >= summedFrom)
    shapepic_dimnum(dc, x1, y1, x2, y2, static_cast<int>(s.values[index]) + static_cast<int>(s.values[addedIndex]));
  else
    shapepic_dim(dc, x1, y1, x2, y2, index);
}
