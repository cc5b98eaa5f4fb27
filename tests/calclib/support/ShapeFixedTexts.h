// The texts of a shape picture whose places are given to its drawings rather
// than chosen by them: dimensions outside the 500 x 840 picture (the ducts'
// sizes, the heights right of it, the long views of the ceiling profiles) and
// texts given a place among others. Each is named by the reference point its
// drawing writes it at, in picture units, for the shape's own values, so that
// only a text at exactly that place is excused from standing inside the
// picture clear of the others.
#pragma once

#include <windows.h>

#include <vector>

namespace calclibtest {

// The reference points of the given texts of a shape: values[0] is the shape
// code, a slot at or beyond count reads 0 (as the drawings read it).
std::vector<POINT> FixedTextAnchors(const short* values, int count);

}  // namespace calclibtest
