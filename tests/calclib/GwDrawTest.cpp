// GDI wrappers drawing into memory bitmaps (pixels where the geometry
// matters) and into enhanced metafiles (what text was drawn).
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>
#include <windows.h>

#include <string>
#include <vector>

#include "MetafileRecord.h"
#include "gw_draw.h"

namespace {
// Pixel colours compared with the values at() rebuilds from the bitmap.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);

// A white 32-bit bitmap selected into a memory device context.
class Canvas {
 public:
  // A negative biHeight makes the DIB top-down, so row y starts at bits_[y * size], and
  // CreateDIBSection hands back a direct pointer to those pixels.
  explicit Canvas(int size = 100) : size_(size) {
    dc_ = CreateCompatibleDC(nullptr);
    BITMAPINFO info;
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    // The bitmap that was selected before is kept so the destructor can select it back, because a
    // bitmap still selected into a DC cannot be deleted.
    old_ = SelectObject(dc_, bitmap_);
    RECT all = {0, 0, size, size};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  // GdiFlush makes batched GDI drawing reach the pixels before they are read; a 32-bit pixel holds
  // blue in the low byte, so 0x00FF0000 comes back as RGB(255, 0, 0).
  COLORREF at(int x, int y) const {
    GdiFlush();
    DWORD p = bits_[y * size_ + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  // Counts every pixel of the canvas that differs from the colour given, so a single call checks
  // that nothing was drawn outside the expected pixels.
  int CountNot(COLORREF colour) const {
    int n = 0;
    for (int y = 0; y < size_; ++y)
      for (int x = 0; x < size_; ++x) n += at(x, y) != colour;
    return n;
  }

 private:
  int size_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  DWORD* bits_ = nullptr;
};

// The texts that a metafile recorded, in order.
template <typename Draw>
std::vector<std::string> RecordedTexts(Draw draw) {
  calclibtest::MetafileRecorder recorder;
  draw(recorder.dc());
  return recorder.Finish().textStrings();
}
}  // namespace

// A horizontal line from x 10 to 60 covers x 10 to 59 only, 50 pixels in all, since LineTo stops
// short of its end point.
TEST(CalcGwDraw, LineFromFirstToSecondPoint) {
  Canvas canvas;
  EXPECT_TRUE(gwline(canvas.dc(), 10, 20, 60, 20));
  for (int x = 10; x < 60; ++x) EXPECT_EQ(canvas.at(x, 20), kBlack) << x;
  EXPECT_EQ(canvas.at(9, 20), kWhite);
  EXPECT_EQ(canvas.at(60, 20), kWhite);  // LineTo leaves out the end point
  EXPECT_EQ(canvas.CountNot(kWhite), 50);

  // The pen ends at the second point; a new line starts from its own first.
  POINT at;
  GetCurrentPositionEx(canvas.dc(), &at);
  EXPECT_EQ(at.x, 60);
  EXPECT_EQ(at.y, 20);
  gwline(canvas.dc(), 30, 40, 30, 50);
  EXPECT_EQ(canvas.at(30, 45), kBlack);
  // A line from the pen's last position (60, 20) to (30, 40) would pass through (45, 30), so white
  // there shows gwline moved to its own first point.
  EXPECT_EQ(canvas.at(45, 30), kWhite);  // no line from (60, 20)
}

// The circle is filled with the selected red brush and outlined with the DC's default black pen.
TEST(CalcGwDraw, EllipseIsACircleAroundItsCentre) {
  Canvas canvas;
  HBRUSH red = CreateSolidBrush(kRed);
  HGDIOBJ old = SelectObject(canvas.dc(), red);
  const int cx = 50, cy = 50, r = 30;
  EXPECT_TRUE(gwellipse(canvas.dc(), cx, cy, r));
  SelectObject(canvas.dc(), old);
  DeleteObject(red);

  EXPECT_EQ(canvas.at(cx, cy), kRed);  // filled with the brush
  // Every 30 degrees, a point three pixels inside the radius must be red and one two pixels
  // outside it white.
  for (int degrees = 0; degrees < 360; degrees += 30) {
    const double a = degrees * 3.14159265 / 180;
    const int inX = cx + static_cast<int>(lround((r - 3) * cos(a))), inY = cy + static_cast<int>(lround((r - 3) * sin(a)));
    const int outX = cx + static_cast<int>(lround((r + 2) * cos(a))), outY = cy + static_cast<int>(lround((r + 2) * sin(a)));
    EXPECT_EQ(canvas.at(inX, inY), kRed) << degrees;
    EXPECT_EQ(canvas.at(outX, outY), kWhite) << degrees;
  }
  EXPECT_EQ(canvas.at(cx - r, cy), kBlack);  // outlined with the pen
  EXPECT_EQ(canvas.at(cx, cy - r), kBlack);
  // The point (23, 23) is inside the bounding square but about 38 pixels from the centre, beyond
  // the radius of 30.
  EXPECT_EQ(canvas.at(cx - r + 3, cy - r + 3), kWhite);  // corner of the square stays free
}

// Selecting NULL returns NULL and leaves the current pen, while selecting a real pen returns the
// previous one, as SelectObject does.
TEST(CalcGwDraw, NullObjectsAreIgnored) {
  Canvas canvas;
  HGDIOBJ pen = GetCurrentObject(canvas.dc(), OBJ_PEN);
  EXPECT_EQ(gwselectobject(canvas.dc(), nullptr), nullptr);
  EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), pen);

  HPEN red = CreatePen(PS_SOLID, 1, kRed);
  EXPECT_EQ(gwselectobject(canvas.dc(), red), pen);  // the previous one comes back
  EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), red);
  gwline(canvas.dc(), 0, 5, 10, 5);
  EXPECT_EQ(canvas.at(3, 5), kRed);
  // Restoring what a NULL select gave back does nothing either.
  EXPECT_EQ(gwselectobject(canvas.dc(), gwselectobject(canvas.dc(), nullptr)), nullptr);
  EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), red);
  gwselectobject(canvas.dc(), pen);

  // Deleting NULL returns 0; deleting a real pen returns nonzero, and GetObjectType then gives 0
  // for the stale handle.
  EXPECT_EQ(gwdeleteobject(nullptr), 0);
  EXPECT_NE(gwdeleteobject(red), 0);
  EXPECT_EQ(GetObjectType(red), 0u);  // gone
}

// gwtextout formats like printf and draws only when the formatted text is not empty: both the
// empty format and "%s" with an empty argument leave the canvas white.
TEST(CalcGwDraw, TextIsFormattedAndEmptyTextDrawsNothing) {
  struct Case {
    const char* format;
    const char* argument;
    bool drawn;
  };
  const Case cases[] = {{"", nullptr, false}, {"%s", "", false}, {"%s", "Lp10A", true}, {"35 dB", nullptr, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    Canvas canvas;
    if (c.argument)
      gwtextout(canvas.dc(), 5, 5, c.format, c.argument);
    else
      gwtextout(canvas.dc(), 5, 5, c.format);
    EXPECT_EQ(canvas.CountNot(kWhite) > 0, c.drawn);
  }

  // Three calls but two records, since the empty text is never written to the metafile.
  auto texts = RecordedTexts([](HDC dc) {
    gwtextout(dc, 0, 0, "%0.*f", 2, 3.14159);
    gwtextout(dc, 0, 0, "");
    gwtextout(dc, 0, 0, "%s %0.0f", "Damper", 45.0);
  });
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "3.14");
  EXPECT_EQ(texts[1], "Damper 45");
}

// Four hundred characters come back as 255, the length the formatting buffer keeps.
TEST(CalcGwDraw, LongTextIsCutToItsBuffer) {
  const std::string long_text(400, 'k');
  auto texts = RecordedTexts([&](HDC dc) { gwtextout(dc, 0, 0, "%s", long_text.c_str()); });
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], std::string(255, 'k'));
}

// The size is given as a negative lfHeight, which GDI reads as the character height; a face name
// longer than 31 characters is cut, LF_FACESIZE being 32 with the terminator.
TEST(CalcGwDraw, FontDescription) {
  struct Case {
    short size;
    int weight;
    unsigned char italic, underline;
    std::string face, expectedFace;
  };
  const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
  const Case cases[] = {
      {12, FW_BOLD, 1, 1, "Arial", "Arial"},
      {80, FW_NORMAL, 0, 0, "Microsoft Sans Serif", "Microsoft Sans Serif"},
      {10, FW_NORMAL, 0, 1, forty, forty.substr(0, 31)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    HFONT font = gwcreatefont(c.size, c.weight, c.italic, c.underline, c.face.c_str());
    ASSERT_NE(font, nullptr);
    LOGFONTA description;
    // GetObjectA returns the number of bytes it wrote, so a full LOGFONTA means the whole
    // description came back.
    ASSERT_EQ(GetObjectA(font, sizeof description, &description), static_cast<int>(sizeof description));
    EXPECT_EQ(description.lfHeight, -c.size);  // a character height, not a cell height
    EXPECT_EQ(description.lfWidth, 0);
    EXPECT_EQ(description.lfEscapement, 0);
    EXPECT_EQ(description.lfOrientation, 0);
    EXPECT_EQ(description.lfWeight, c.weight);
    EXPECT_EQ(description.lfItalic, c.italic);
    EXPECT_EQ(description.lfUnderline, c.underline);
    EXPECT_EQ(description.lfStrikeOut, 0);
    EXPECT_EQ(description.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(description.lfOutPrecision, 0);
    EXPECT_EQ(description.lfQuality, 0);
    EXPECT_EQ(description.lfPitchAndFamily, 0);
    EXPECT_EQ(std::string(description.lfFaceName), c.expectedFace);
    EXPECT_NE(gwdeleteobject(font), 0);
  }
}
