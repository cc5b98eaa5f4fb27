// What a screenshot of a whole dialog shows inside one of its controls: where
// the control lies in the picture, and how much of it is painted on its ground.
#pragma once

#include <uiscreenshot.h>

#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <map>

// The control's rectangle in a picture of the whole dialog window, less a
// margin of inset pixels on every side (its frame).
inline RECT ControlArea(HWND dialog, int id, int inset = 3) {
  RECT outer = {}, area = {};
  GetWindowRect(dialog, &outer);
  GetWindowRect(GetDlgItem(dialog, id), &area);
  OffsetRect(&area, -outer.left, -outer.top);
  InflateRect(&area, -inset, -inset);
  return area;
}

inline int AreaPixels(const RECT& area) { return (area.right - area.left) * (area.bottom - area.top); }

// Calls f(colour) for every pixel of the area that lies in the picture.
template <class F>
void ForEachPixel(const uidriver::Image& image, const RECT& area, F f) {
  for (int y = std::max(0, static_cast<int>(area.top)); y < std::min(image.height, static_cast<int>(area.bottom)); ++y)
    for (int x = std::max(0, static_cast<int>(area.left)); x < std::min(image.width, static_cast<int>(area.right));
         ++x) {
      const uint8_t* p = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
      f((static_cast<uint32_t>(p[0]) << 16) | (p[1] << 8) | p[2]);
    }
}

// Pixels of the area whose colour is not the ground colour (0xRRGGBB).
inline int PixelsOtherThan(const uidriver::Image& image, const RECT& area, uint32_t ground) {
  int painted = 0;
  ForEachPixel(image, area, [&](uint32_t colour) { painted += colour != ground; });
  return painted;
}

// The colour most pixels of the area have (its ground), and how many colours
// it holds.
struct AreaColours {
  uint32_t ground = 0;
  size_t count = 0;
};
inline AreaColours ColoursOf(const uidriver::Image& image, const RECT& area) {
  std::map<uint32_t, int> seen;
  ForEachPixel(image, area, [&](uint32_t colour) { ++seen[colour]; });
  AreaColours colours;
  colours.count = seen.size();
  int most = 0;
  for (const auto& [colour, n] : seen)
    if (n > most) most = n, colours.ground = colour;
  return colours;
}
