// Where the texts of a recorded shape picture stand: inside the 500 x 840
// picture, clear of its title and of each other. The title is the first
// text drawn; texts whose anchor a caller names as fixed may stand anywhere
// and are only looked at for what they overlap. A fixed anchor with the y
// kAnyY names every text at its x (the texts of vertical dimensions on one
// line).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ShapeRecorder.h"

namespace calclibtest {

// The picture of the default layout in picture units: x 0 to 500, y from the
// rectangle's top (-40, above the band) to its bottom (800).
constexpr RECT kShapeFrame = {0, -40, 500, 800};
constexpr LONG kAnyY = -1000000;

// One line per text that leaves the frame, reaches into the title or
// overlaps another text; empty when all stand clear.
std::vector<std::string> MisplacedTexts(const Drawing& d, const std::vector<POINT>& fixedAnchors = {});

}  // namespace calclibtest
