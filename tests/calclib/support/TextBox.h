// The box a recorded text covers, in the drawing's logical units. The
// metafile keeps a text's extent as if it were upright whatever the font's
// escapement; a text reading upward (escapement 900) covers that extent
// turned about its reference point.
#pragma once

#include <windows.h>

#include "MetafileRecord.h"

namespace calclibtest {

RECT TextBox(const RecordedText& text);

// Whether two boxes share a point.
bool Overlap(const RECT& a, const RECT& b);
// Whether inner lies within outer, edges included.
bool Within(const RECT& inner, const RECT& outer);

}  // namespace calclibtest
