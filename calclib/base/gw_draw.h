// Drawing wrappers over GDI used by the diagrams and shape pictures.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// A line from (x1, y1) to (x2, y2); the LineTo result.
BOOL gwline(HDC dc, int x1, int y1, int x2, int y2);
// A circle of radius r around (x, y) with the current pen and brush.
BOOL gwellipse(HDC dc, int x, int y, int r);
// SelectObject for a non-NULL object (returns the previous one); NULL selects
// nothing and returns NULL.
HGDIOBJ gwselectobject(HDC dc, HGDIOBJ object);
// DeleteObject for a non-NULL object; 0 for NULL.
BOOL gwdeleteobject(HGDIOBJ object);
// printf-formats into 256 characters (longer texts are cut) and draws the
// text at (x, y) unless it is empty.
void gwtextout(HDC dc, int x, int y, const char* format, ...);
// A font of character height size (logical units), weight, italic and
// underline flags and face name (first 31 characters); NULL when it fails.
HFONT gwcreatefont(short size, int weight, unsigned char italic, unsigned char underline,
                   const char* faceName);

#ifdef __cplusplus
}
#endif
