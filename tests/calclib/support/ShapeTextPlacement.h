// Where the texts of a recorded shape picture stand: inside the 500 x 840
// picture, clear of its title and of each other. The title is the first
// text drawn; a text written exactly at an anchor a caller names as fixed
// (ShapeFixedTexts.h) may stand anywhere and is only looked at for what it
// overlaps.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ShapeRecorder.h"

namespace calclibtest {

// The picture of the default layout in picture units: x 0 to 500, y from the
// rectangle's top (-40, above the band) to its bottom (800).
constexpr RECT kShapeFrame = {0, -40, 500, 800};

// One line per text that leaves the frame, reaches into the title or
// overlaps another text; empty when all stand clear.
std::vector<std::string> MisplacedTexts(const Drawing& d, const std::vector<POINT>& fixedAnchors = {});

}  // namespace calclibtest
