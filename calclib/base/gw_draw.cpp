// GDI wrappers: NULL-tolerant object handling and bounded text formatting.
#include "gw_draw.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

BOOL gwline(HDC dc, int x1, int y1, int x2, int y2) {
  // Moving to the start first keeps the line from joining whatever was drawn before; the current
  // position ends at (x2, y2).
  MoveToEx(dc, x1, y1, nullptr);
  return LineTo(dc, x2, y2);
}

// The bounding box spans 2r in each direction: r = 5 around (10, 10) gives (5, 5) to (15, 15).
BOOL gwellipse(HDC dc, int x, int y, int r) { return Ellipse(dc, x - r, y - r, x + r, y + r); }

HGDIOBJ gwselectobject(HDC dc, HGDIOBJ object) {
  return object ? SelectObject(dc, object) : nullptr;
}

BOOL gwdeleteobject(HGDIOBJ object) { return object ? DeleteObject(object) : 0; }

void gwtextout(HDC dc, int x, int y, const char* format, ...) {
  if (!format) return;
  char text[256];
  va_list args;
  va_start(args, format);
  int length = vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // vsnprintf returns a negative value on an encoding error and 0 for empty text; neither is
  // drawn.
  if (length <= 0) return;
  // vsnprintf returns the untruncated length. For a 300-character text the length becomes 255,
  // which is the number of characters actually in the buffer.
  if (length >= static_cast<int>(sizeof text)) length = sizeof text - 1;
  TextOutA(dc, x, y, text, length);
}

HFONT gwcreatefont(short size, int weight, unsigned char italic, unsigned char underline,
                   const char* faceName) {
  LOGFONTA font;
  memset(&font, 0, sizeof font);
  // A negative height asks GDI to match the character height rather than the cell height.
  font.lfHeight = -size;
  font.lfWeight = weight;
  font.lfItalic = italic;
  font.lfUnderline = underline;
  font.lfCharSet = DEFAULT_CHARSET;
  // snprintf cuts the name to fit lfFaceName. Without a name, the face stays empty from the memset
  // and GDI chooses the face.
  if (faceName) snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", faceName);
  return CreateFontIndirectA(&font);
}
