// Dimension forms built from strokes: the offset dimension for a gap too
// small for a dimension line between its arrowheads, and the slanted
// dimension parallel to an edge at 45 degrees.
#pragma once

#include <windows.h>

// Vertical offset dimension of the gap top..bottom at x: an arrowhead on the
// upper edge pointing down and one on the lower edge pointing up, each with a
// stem of length stem running away from the gap; the value's text at
// (textX, textY) with the given alignment.
void shapepic_offsetdim(HDC dc, int x, int top, int bottom, int stem, int valueIndex, int textX, int textY,
                        UINT align);
// Horizontal offset dimension of the gap left..right at y: arrowheads
// pointing right onto the left edge and left onto the right edge.
void shapepic_offsetdim_h(HDC dc, int y, int left, int right, int stem, int valueIndex, int textX, int textY,
                          UINT align);
// Slanted dimension from (x1, y1), upper left, to (x2, y2), lower right; the
// value's text at (textX, textY) with the given alignment.
void shapepic_slantdim(HDC dc, int x1, int y1, int x2, int y2, int valueIndex, int textX, int textY, UINT align);
// As shapepic_slantdim with the text at the line's middle, TA_LEFT | TA_BOTTOM.
void shapepic_slantdim_mid(HDC dc, int x1, int y1, int x2, int y2, int valueIndex);
// Value dimension, or the sum of two values when the record holds at least
// summedFrom values.
void shapepic_dim_sum(HDC dc, int x1, int y1, int x2, int y2, int index, int addedIndex, int summedFrom);
