#include "TextBox.h"

namespace calclibtest {

RECT TextBox(const RecordedText& text) {
  if (text.escapement != 900) return text.bounds;
  // Offsets along the writing direction (x of the upright extent) and across
  // it towards the glyphs' feet (y), turned: along runs up, the feet point
  // right.
  const LONG along0 = text.bounds.left - text.x, along1 = text.bounds.right - text.x;
  const LONG across0 = text.bounds.top - text.y, across1 = text.bounds.bottom - text.y;
  return RECT{text.x + across0, text.y - along1, text.x + across1, text.y - along0};
}

bool Overlap(const RECT& a, const RECT& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool Within(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

}  // namespace calclibtest
