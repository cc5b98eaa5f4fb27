// Where the drawings write the texts given their places, shape by shape.
#include "ShapeFixedTexts.h"

namespace calclibtest {
namespace {
// The text of a vertical dimension at x from y1 to y2, and of a horizontal
// one at y from x1 to x2, as the dimension line writes it.
POINT Vertical(int x, int y1, int y2) { return POINT{x + 5, (y1 + y2) / 2 + 18}; }
POINT Horizontal(int x1, int x2, int y) { return POINT{(x1 + x2) / 2, y}; }

// Millimetres to the ceiling profiles' picture units (1 for 1.5 mm), in
// single precision toward zero.
int Scaled(int mm) { return static_cast<int>(static_cast<float>(mm) / 1.5f); }

// The plenum box's three drawings (chosen by value 4) in their short form
// (fewer than 6 values) or full form: the heights at x 450 right of the
// picture, the duct's size and the full forms' heights at x 0 or -100.
std::vector<POINT> PlenumBox(int form, bool full) {
  std::vector<POINT> anchors = {Vertical(450, 160, 240), Vertical(450, 460, 620)};
  if (form == 1) anchors.push_back(Vertical(full ? -100 : 0, 170, 230));  // the duct across the stubs
  if (full && form != 3) anchors.push_back(Vertical(0, 200, 240));         // the elevation's centre to its bottom
  if (full && form == 1) anchors.push_back(Vertical(0, 460, 570));         // the plan's top to the connection
  if (full && form == 3) anchors.push_back(Vertical(0, 570, 620));         // the connection to the plan's bottom
  return anchors;
}
}  // namespace

std::vector<POINT> FixedTextAnchors(const short* values, int count) {
  auto at = [&](int i) { return i < count ? static_cast<int>(values[i]) : 0; };
  switch (at(0)) {
    // The duct across the spigot, right or left of the picture.
    case 104: case 116: case 117: case 118: case 119: return {Vertical(540, 90, 170)};
    case 105: return {Vertical(-30, 90, 170)};
    case 106: return {Vertical(-30, 110, 190)};
    case 109: return {Vertical(-30, 370, 430)};
    case 110: return {Vertical(-30, 80, 170)};
    // The connection's centre line to the plan's bottom, left of the picture.
    case 121: case 122: return {Vertical(-10, 640, 730)};
    // The body's height, the connection's diameter and the plan's depth.
    case 126: return {Vertical(430, 190, 430), Vertical(430, 30, 110), Vertical(430, 600, 680)};
    case 129: return {Vertical(-90, 510, 685)};  // apex to bottom edge, left of the picture
    // The rectangles' heights right of the picture.
    case 131: case 141: case 151: case 180: return {Vertical(450, 200, 400), Vertical(450, 450, 750)};
    case 181: return {Vertical(450, 200, 240), Vertical(450, 450, 490)};
    case 182: return {Vertical(450, 300, 500)};
    case 183: return {Vertical(450, 300, 340)};
    case 132: return {{510, 335}};  // the offset dimension's text
    case 160: {
      const int form = count < 5 || (at(4) != 2 && at(4) != 3) ? 1 : at(4);
      return PlenumBox(form, count >= 6);
    }
    // The long view's height at x 700, below the profile drawn to scale.
    case 163: {
      const int height = Scaled(at(5)), top = 150 + height + 200;
      return {Vertical(700, top, top + height)};
    }
    case 165: {
      const int height = Scaled(at(3)), top = 200 + height + 150;
      return {Vertical(700, top, top + height)};
    }
    case 164: return {Vertical(-100, 471, 642), Vertical(600, 449, 642)};
    case 191: return {Horizontal(450, 565, 550)};  // the right view's width
    case 192: return {{0, 85}};                     // the offset dimension's text
    default: return {};
  }
}

}  // namespace calclibtest
