// Text extents of a shape picture against its frame, title and each other.
#include "ShapeTextPlacement.h"

#include <sstream>

namespace calclibtest {
namespace {
bool Inside(const RECT& box, const RECT& frame) {
  return box.left >= frame.left && box.right <= frame.right && box.top >= frame.top && box.bottom <= frame.bottom;
}

// Boxes keep their right and bottom edges inside, so touching edges overlap.
bool Overlap(const RECT& a, const RECT& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool IsFixed(const Text& t, const std::vector<POINT>& fixedAnchors) {
  for (POINT p : fixedAnchors)
    if (p.x == t.at.x && p.y == t.at.y) return true;
  return false;
}

std::string Describe(const Text& t) {
  std::ostringstream out;
  out << "\"" << t.text << "\" at (" << t.at.x << ", " << t.at.y << ") spanning (" << t.box.left << ", "
      << t.box.top << ")-(" << t.box.right << ", " << t.box.bottom << ")";
  return out.str();
}
}  // namespace

// The first text is taken as the title and is never judged itself. Each later text is checked
// against the frame and the title unless it is fixed, and each pair is compared once. Only a pair
// in which both texts are fixed is skipped.
std::vector<std::string> MisplacedTexts(const Drawing& d, const std::vector<POINT>& fixedAnchors) {
  std::vector<std::string> problems;
  if (d.texts.empty()) return problems;
  const Text& title = d.texts[0];
  for (size_t i = 1; i < d.texts.size(); ++i) {
    const Text& t = d.texts[i];
    const bool fixed = IsFixed(t, fixedAnchors);
    if (!fixed && !Inside(t.box, kShapeFrame)) problems.push_back(Describe(t) + " leaves the picture");
    // A title with empty text drew nothing, so nothing can reach into it.
    if (!fixed && !title.text.empty() && Overlap(t.box, title.box))
      problems.push_back(Describe(t) + " reaches into the title");
    for (size_t j = i + 1; j < d.texts.size(); ++j) {
      const Text& u = d.texts[j];
      // A fixed text is still compared with every text that is not fixed.
      if (fixed && IsFixed(u, fixedAnchors)) continue;
      if (Overlap(t.box, u.box)) problems.push_back(Describe(t) + " overlaps " + Describe(u));
    }
  }
  return problems;
}

}  // namespace calclibtest
