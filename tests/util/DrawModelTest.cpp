// The model preview: which model a product gets, the parameters applied, the
// messages of each failure, the picture size from a window, the geometry
// models handed back, and that nothing taken stays taken on any path.
#include "DrawModel.h"
#include "FixtureDatabase.h"
#include "ModelHandles.h"

#include <acad/acutPrint.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string.h>
#include <string>

using productdb::FixtureDatabase;

namespace {

// 140 characters, longer than the 128-byte buffer the model id is read into.
const std::string kLongModelId(140, 'M');

// Each product record leads the preview down one path: the family's model, the product's own
// model, no model id, an unknown model, a model without a block, a broken block, or an over-long
// id.
std::string Records() {
  return productdb::HeaderRecord() +
         "record OTP \"DM-*\"\n  1150 = 2\n  1525 = \"SV-HOOD-WALL\"\n  1604 = \"DM-1\" \"DM-OWN\"\n"
         "record OTP \"DM-1\"\n  1507 = \"L=1500;W=800;H=500;\"\n"
         "record OTP \"DM-OWN\"\n  1525 = \"SV-LIGHT-PENDANT\"\n"
         "record OTP \"DM-NOMODEL\"\n"
         "record OTP \"DM-MISSING\"\n  1525 = \"SV-NOT-THERE\"\n"
         "record OTP \"DM-NOBLOCK\"\n  1525 = \"SV-NO-BLOCK\"\n"
         "record OTP \"DM-BADBLOCK\"\n  1525 = \"SV-BAD-BLOCK\"\n"
         "record OTP \"DM-LONGID\"\n  1525 = \"" +
         kLongModelId +
         "\"\n"
         "record SVD \"SV-NO-BLOCK\"\n  1505 = \"no block\"\n"
         "record SVD \"SV-BAD-BLOCK\"\n  model <<END\nthis is not a model block\nEND\n";
}

std::string Transcript() {
  static char text[65536];
  size_t n = acstubTranscript(text, sizeof text);
  // n may exceed the buffer; the copy then stops one byte short of its end.
  return std::string(text, n < sizeof text ? n : sizeof text - 1);
}

// The extents of a geometry model's face corners along one axis.
struct Extent {
  // The extents start inverted, so the first corner sets both ends; a model without faces keeps
  // low above high.
  double low = 1e300, high = -1e300;
};
Extent Along(const fk_model& model, int axis) {
  Extent e;
  for (int i = 0; i < model.count; ++i) {
    const fk_model_item& item = model.items[i];
    // Only face items count; any other code is skipped.
    if (item.code < FK_FACE_FIRST || item.code > FK_FACE_LAST3) continue;
    double v = axis == 0 ? item.x : axis == 1 ? item.y : item.z;
    e.low = std::min(e.low, v);
    e.high = std::max(e.high, v);
  }
  return e;
}

int CountCodes(const fk_model& model, int lowest, int highest) {
  int n = 0;
  for (int i = 0; i < model.count; ++i) n += model.items[i].code >= lowest && model.items[i].code <= highest;
  return n;
}

// A memory device context over a 24-bit picture filled with one colour.
class Picture {
 public:
  // The negative height makes the DIB top-down, so row y in memory is row y on screen. Rows of
  // 32-bit pixels have no padding, which lets At index the bits as y * width + x.
  Picture(int width, int height, COLORREF fill) : width_(width), height_(height) {
    dc_ = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    // The previous object is kept so the destructor can select it back before it deletes the
    // bitmap.
    old_ = SelectObject(dc_, bitmap_);
    HBRUSH brush = CreateSolidBrush(fill);
    RECT all = {0, 0, width, height};
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
  }
  ~Picture() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  COLORREF At(int x, int y) const {
    // Flushes pending GDI drawing so that the bits show it before they are read.
    GdiFlush();
    uint32_t p = bits_[y * width_ + x];
    // Each DIB pixel holds 0x00RRGGBB, which RGB repacks into a COLORREF.
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  // Pixels of the rectangle that differ from the colour.
  int CountOther(int x0, int y0, int x1, int y1, COLORREF colour) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += At(x, y) != colour;
    return n;
  }

 private:
  int width_, height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  uint32_t* bits_ = nullptr;
};

class DrawModelTest : public testing::Test {
 protected:
  // The transcript is cleared so each test sees only its own printed lines.
  void SetUp() override {
    ASSERT_TRUE(db.ok()) << db.error();
    acstubClearTranscript();
  }
  // After every test, no model, renderer or window DC may still be held.
  void TearDown() override { ExpectNothingHeld(); }
  void ExpectNothingHeld() {
    EXPECT_EQ(SculvoModel::HeldCount(), 0);
    EXPECT_EQ(GeometryModel::HeldCount(), 0);
    EXPECT_EQ(Renderer::HeldCount(), 0);
    EXPECT_EQ(WindowDC::HeldCount(), 0);
  }
  // The face model of a product, as the insertion asks for it.
  int Faces(const char* id, const char* params, fk_model& out, bool noCat = true) {
    // The product and family are both class "OTP", under the fixture's family "DM-*". The picture
    // size is 0 by 0 and the scale 1.0.
    return DrawModel(nullptr, nullptr, nullptr, &out, db.db(), id, "OTP", "DM-*", "OTP", params, 0, 0,
                     MODEL_PICTURE_FACES, noCat, MODEL_VIEW_DEFAULT, 1.0, 0, 0);
  }
  // The list names the two models the fixture database must hold.
  FixtureDatabase db{"models", Records(), {"SV-HOOD-WALL", "SV-LIGHT-PENDANT"}};
};

// A window with a client area of a known size.
class TestWindow {
 public:
  TestWindow(int width, int height) {
    RECT r = {0, 0, width, height};
    // The rectangle is widened from the wanted client size to the full window size, so the client
    // area comes out exactly width by height.
    AdjustWindowRect(&r, WS_POPUP, FALSE);
    window_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, r.right - r.left, r.bottom - r.top, nullptr,
                              nullptr, nullptr, nullptr);
  }
  ~TestWindow() { DestroyWindow(window_); }
  HWND get() const { return window_; }

 private:
  HWND window_;
};

}  // namespace

TEST_F(DrawModelTest, TheFamilysModelServesAProductWithoutItsOwn) {
  GeometryModel out;
  // Without caller parameters, DM-1's own values give 1500 along x and 800 along y.
  EXPECT_GE(Faces("DM-1", nullptr, *out.Get()), 0);
  // The product's own parameters reach the model: 1500 long, 800 wide.
  EXPECT_NEAR(Along(*out.Get(), 0).high - Along(*out.Get(), 0).low, 1500, 1e-6);
  EXPECT_NEAR(Along(*out.Get(), 1).high - Along(*out.Get(), 1).low, 800, 1e-6);
  EXPECT_EQ(CountCodes(*out.Get(), 1001, 1023), 0) << "the face model holds faces only";
  EXPECT_EQ(Transcript(), "");
}

TEST_F(DrawModelTest, CallerParametersComeAfterTheProductsOwn) {
  GeometryModel out;
  // The caller's W=900 and H=450 replace DM-1's 800 and 500, while L stays 1500.
  ASSERT_GE(Faces("DM-1", "W=900;H=450", *out.Get()), 0);
  EXPECT_NEAR(Along(*out.Get(), 0).high - Along(*out.Get(), 0).low, 1500, 1e-6);
  EXPECT_NEAR(Along(*out.Get(), 1).high - Along(*out.Get(), 1).low, 900, 1e-6);
  EXPECT_NEAR(Along(*out.Get(), 2).high - Along(*out.Get(), 2).low, 450, 1e-6);
}

TEST_F(DrawModelTest, CatalogueExtrasOnlyWithoutNoCat) {
  GeometryModel plain, withExtras;
  // The only difference between the two calls is noCat; with it false, the model has more items.
  ASSERT_GE(Faces("DM-1", "LOG=1", *plain.Get(), true), 0);
  ASSERT_GE(Faces("DM-1", "LOG=1", *withExtras.Get(), false), 0);
  EXPECT_GT(withExtras.Get()->count, plain.Get()->count);
}

TEST_F(DrawModelTest, AProductsOwnModelWins) {
  GeometryModel own, family;
  ASSERT_GE(Faces("DM-OWN", "L=2000;W=2000", *own.Get()), 0);
  // Asks for the family record itself with the same parameters, to get the wall model to compare
  // against.
  ASSERT_GE(DrawModel(nullptr, nullptr, nullptr, family.Get(), db.db(), "DM-*", "OTP", nullptr, nullptr,
                      "L=2000;W=2000", 0, 0, MODEL_PICTURE_FACES, true, MODEL_VIEW_DEFAULT, 1.0, 0, 0),
            0);
  const bool same = own.Get()->count == family.Get()->count &&
                    memcmp(own.Get()->items, family.Get()->items, sizeof(fk_model_item) * own.Get()->count) == 0;
  EXPECT_FALSE(same) << "the light model, not the family's wall model";
}

TEST_F(DrawModelTest, OtherTypesHandBackThePictureItself) {
  GeometryModel out;
  // A preview with a model address also fills it with faces.
  ASSERT_GE(DrawModel(nullptr, nullptr, nullptr, out.Get(), db.db(), "DM-1", "OTP", "DM-*", "OTP", nullptr, 0, 0,
                      MODEL_PICTURE_PREVIEW, false, MODEL_VIEW_DEFAULT, 0.9, 0, 0),
            0);
  EXPECT_GT(CountCodes(*out.Get(), FK_FACE_FIRST, FK_FACE_LAST3), 0);
}

TEST_F(DrawModelTest, FailuresPrintTheirLineAndReleaseEverything) {
  struct Case {
    const char* id;
    std::string transcript;
  } cases[] = {
      {"DM-NOMODEL",
       "Kerlo Tarnvik plugin: Can't get sculvo id for device=DM-NOMODEL from product database\n"
       "Kerlo Tarnvik plugin: Can't find sculvo with id=DM-NOMODEL\n"},
      {"DM-MISSING",
       "Kerlo Tarnvik plugin: Can't find sculvo=SV-NOT-THERE for device=DM-MISSING from product database\n"
       "Kerlo Tarnvik plugin: Can't find sculvo with id=DM-MISSING\n"},
      {"DM-NOBLOCK",
       "Kerlo Tarnvik plugin: Can't get sculvo=SV-NO-BLOCK for device=DM-NOBLOCK from product database\n"
       "Kerlo Tarnvik plugin: Can't find sculvo with id=DM-NOBLOCK\n"},
      {"DM-BADBLOCK", "Kerlo Tarnvik plugin: Can't find sculvo with id=DM-BADBLOCK\n"},
      // A model id longer than its 128-byte buffer is read cut and terminated.
      {"DM-LONGID", "Kerlo Tarnvik plugin: Can't find sculvo=" + kLongModelId.substr(0, 128) +
                        " for device=DM-LONGID from product database\n"
                        "Kerlo Tarnvik plugin: Can't find sculvo with id=DM-LONGID\n"},
  };
  // A window is passed so that the window DC path is taken too; held counts are checked after
  // every case.
  TestWindow window(120, 80);
  for (const Case& c : cases) {
    acstubClearTranscript();
    GeometryModel out;
    EXPECT_EQ(DrawModel(window.get(), nullptr, nullptr, out.Get(), db.db(), c.id, "OTP", c.id, "OTP", nullptr, 0,
                        0, MODEL_PICTURE_PREVIEW, false, MODEL_VIEW_DEFAULT, 0.9, 0, 0),
              -1)
        << c.id;
    EXPECT_EQ(Transcript(), c.transcript);
    EXPECT_EQ(out.Get()->count, 0) << c.id;
    EXPECT_EQ(SculvoModel::HeldCount(), 0) << c.id;
    EXPECT_EQ(WindowDC::HeldCount(), 0) << c.id;
  }
}

TEST_F(DrawModelTest, ABrokenDatabaseHandleStopsBeforeTheModel) {
  TestWindow window(120, 80);
  // Both -1 and -32768 are refused with the same single line.
  for (xvdb bad : {xvdb(-1), xvdb(-32768)}) {
    acstubClearTranscript();
    EXPECT_EQ(DrawModel(window.get(), nullptr, nullptr, nullptr, bad, "DM-1", "OTP", "DM-*", "OTP", nullptr, 0, 0,
                        MODEL_PICTURE_PREVIEW, false, MODEL_VIEW_DEFAULT, 0.9, 0, 0),
              -1);
    EXPECT_EQ(Transcript(), "Kerlo Tarnvik plugin: Can't open product database\n");
    EXPECT_EQ(WindowDC::HeldCount(), 0);
  }
}

TEST_F(DrawModelTest, MissingIdsAndClassesGiveMinusOneQuietly) {
  struct Case {
    const char *id, *cls, *id2, *cls2;
  } cases[] = {
      {nullptr, "OTP", "DM-*", "OTP"}, {"", "OTP", "DM-*", "OTP"}, {"DM-1", nullptr, "DM-*", "OTP"},
      {"DM-1", "", "DM-*", "OTP"},
  };
  // Each case lacks a product or class id; the call returns -1 and prints nothing.
  for (const Case& c : cases)
    EXPECT_EQ(DrawModel(nullptr, nullptr, nullptr, nullptr, db.db(), c.id, c.cls, c.id2, c.cls2, nullptr, 10, 10,
                        MODEL_PICTURE_PREVIEW, false, MODEL_VIEW_DEFAULT, 0.9, 0, 0),
              -1);
  EXPECT_EQ(Transcript(), "");
}

TEST_F(DrawModelTest, RendererFailureReleasesTheModel) {
  Picture picture(64, 64, RGB(0, 255, 0));
  // A width of 9000 makes the renderer's creation fail; the model taken before it must still be
  // released, which TearDown checks.
  EXPECT_EQ(DrawModel(nullptr, picture.dc(), nullptr, nullptr, db.db(), "DM-1", "OTP", "DM-*", "OTP", nullptr, 9000,
                      40, MODEL_PICTURE_PREVIEW, false, MODEL_VIEW_DEFAULT, 0.9, 0, 0),
            -1);
  EXPECT_EQ(Transcript(), "Kerlo Tarnvik plugin: Can't pz_create_without_wnd()\n");
}

TEST_F(DrawModelTest, AWindowWithoutSizeDrawsAtItsClientSize) {
  TestWindow window(120, 80);
  const COLORREF green = RGB(0, 255, 0);
  Picture picture(200, 150, green);
  // With a width and height of 0, the size comes from the window's client area, 120 by 80.
  ASSERT_GE(DrawModel(window.get(), picture.dc(), nullptr, nullptr, db.db(), "DM-1", "OTP", "DM-*", "OTP", nullptr,
                      0, 0, MODEL_PICTURE_BLUE, false, MODEL_VIEW_DEFAULT, 0.9, 0, 0),
            0);
  // Inside the client size everything is drawn over; outside nothing is.
  EXPECT_EQ(picture.CountOther(1, 1, 119, 79, green), 118 * 78);
  EXPECT_EQ(picture.CountOther(121, 0, 200, 150, green), 0);
  EXPECT_EQ(picture.CountOther(0, 81, 200, 150, green), 0);
  // The same colour FillBackground is tested with below.
  EXPECT_EQ(picture.At(60, 2), RGB(50, 180, 230)) << "blue background of picture type 1";
}

TEST_F(DrawModelTest, APreviewShowsTheProductOnWhite) {
  Picture picture(160, 120, RGB(0, 0, 0));
  ASSERT_GE(DrawModel(nullptr, picture.dc(), nullptr, nullptr, db.db(), "DM-1", "OTP", "DM-*", "OTP", nullptr, 160,
                      120, MODEL_PICTURE_PREVIEW, false, MODEL_VIEW_DEFAULT, 0.9, 0, 0),
            0);
  EXPECT_EQ(picture.At(2, 2), RGB(255, 255, 255));
  // White pixels are the total less the non-white ones; fewer than 17280 of the 19200 may be
  // white.
  int white = 160 * 120 - picture.CountOther(0, 0, 160, 120, RGB(255, 255, 255));
  EXPECT_LT(white, 160 * 120 * 9 / 10) << "the hood covers a good part of the picture";
}

TEST(FillBackground, FillsTheRectangleAndLeavesTheWhiteBrush) {
  Picture picture(50, 40, RGB(0, 0, 0));
  // The null pen leaves the rectangle without an outline, so only its fill is checked; the old pen
  // is restored afterwards.
  HGDIOBJ pen = SelectObject(picture.dc(), GetStockObject(NULL_PEN));
  // A 30 by 20 fill: (10,10) lies inside it and (40,30) outside.
  FillBackground(picture.dc(), 30, 20, 50, 180, 230);
  EXPECT_EQ(picture.At(10, 10), RGB(50, 180, 230));
  EXPECT_EQ(picture.At(40, 30), RGB(0, 0, 0));
  EXPECT_EQ(GetCurrentObject(picture.dc(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  SelectObject(picture.dc(), pen);
}

TEST(SculVoModelLoad, NoIdNoModel) {
  // A missing id, or a missing class, gives no model.
  EXPECT_EQ(LoadSculVoModel(1, nullptr, nullptr, "OTP", nullptr, false), nullptr);
  EXPECT_EQ(LoadSculVoModel(1, "X", nullptr, nullptr, nullptr, false), nullptr);
}
