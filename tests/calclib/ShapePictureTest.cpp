// The shape picture through the library's exports: loading members from the
// list box (each load replaces what the member before left), titles, the
// window class "ZVDSHAPE", and a picture of every shape code of the sample
// database painted in a "ZVDSHAPE" window and saved as PNG under the build
// folder (pictures/shapes) for people to look at.
#include <gtest/gtest.h>

#include <string.h>
#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "ShapeFixedTexts.h"
#include "ShapeRecorder.h"
#include "ShapeTextPlacement.h"
#include "uiscreenshot.h"
#include "zvd129.h"
#include "zvdshapepic.h"

using calclibtest::DataPath;
using calclibtest::Drawing;
using calclibtest::FixedTextAnchors;
using calclibtest::FixtureDatabase;
using calclibtest::MisplacedTexts;
using calclibtest::RecordDrawing;

namespace {
constexpr int kListBoxId = 1001;
constexpr int kPictureId = 1002;
constexpr int kFrameWidth = 500, kFrameHeight = 840;  // the picture in logical units

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// A window of the caller's with a member list box and a "ZVDSHAPE" control
// 1060 x 840 beside it: the picture keeps 500 x 840 in the middle, and the
// 280 units either side show the dimensions and long views that some
// drawings place left and right of it (down to x -180, up to x 760).
class Host {
 public:
  Host() {
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "ShapeHost";
    RegisterClassA(&wc);
    window_ = CreateWindowExA(0, "ShapeHost", "Shape picture", WS_POPUP | WS_VISIBLE, 0, 0, 1275, 850, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
    list_ = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY, 5, 5, 195, 830,
                            window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListBoxId)),
                            GetModuleHandleA(nullptr), nullptr);
  }
  ~Host() { DestroyWindow(window_); }
  // The picture control; the class exists once zvdshapepic_init has run.
  HWND Picture() {
    if (!picture_)
      picture_ = CreateWindowExA(0, "ZVDSHAPE", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 210, 5, 1060, 840, window_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPictureId)),
                                 GetModuleHandleA(nullptr), nullptr);
    return picture_;
  }
  HWND window() const { return window_; }
  void Select(int index) { SendMessageA(list_, LB_SETCURSEL, index, 0); }
  int Count() const { return static_cast<int>(SendMessageA(list_, LB_GETCOUNT, 0, 0)); }
  std::string Item(int index) const {
    char text[256] = {0};
    SendMessageA(list_, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
  }
  // Repaints the picture and lets the window show it, then outlines the
  // picture's own 500 x 840 in red over it, mapped as the control maps it,
  // so that a reader sees what a control of the picture's aspect would cut.
  void Repaint() {
    InvalidateRect(Picture(), nullptr, TRUE);
    UpdateWindow(window_);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    DrawFrame();
  }

 private:
  void DrawFrame() {
    HDC dc = GetDC(picture_);
    RECT client;
    GetClientRect(picture_, &client);
    const int height = client.bottom - client.top;
    const int width = MulDiv(kFrameWidth, height, kFrameHeight);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, kFrameWidth, kFrameHeight, nullptr);
    SetViewportOrgEx(dc, (client.left + client.right) / 2 - width / 2, 0, nullptr);
    SetViewportExtEx(dc, width, height, nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(230, 0, 0));
    HGDIOBJ keptPen = SelectObject(dc, pen);
    HGDIOBJ keptBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 0, 0, kFrameWidth, kFrameHeight);
    SelectObject(dc, keptBrush);
    DeleteObject(SelectObject(dc, keptPen));
    ReleaseDC(picture_, dc);
  }

  HWND window_ = nullptr;
  HWND list_ = nullptr;
  HWND picture_ = nullptr;
};

Drawing DrawPicture() {
  return RecordDrawing([](HDC dc) {
    zvdshapepic_create_drawing_tools();
    zvdshapepic_draw(dc);
    zvdshapepic_destroy_drawing_tools();
  });
}

std::string Title(const Drawing& d) { return d.texts.empty() ? "" : d.texts[0].text; }

bool HasText(const Drawing& d, const std::string& text) { return !d.TextsOf(text).empty(); }

class ShapePicture : public testing::Test {
 protected:
  void SetUp() override { zvdcore_init(0, nullptr, ""); }
  void TearDown() override { zvdshapepic_release(); }
};
}  // namespace

TEST_F(ShapePicture, SwitchingMembersReloadsThePicture) {
  FixtureDatabase fixture("shapes.zvd");
  ASSERT_TRUE(fixture.ok());
  calclibtest::Record family(fixture.db(), "OTP", "SH-LIST");
  ASSERT_TRUE(family);
  Host host;
  zvdshapepic_init(GetModuleHandleA(nullptr), fixture.db(), family.get(), kListBoxId);
  zvdshapepic_fillsizeLB(host.window());
  ASSERT_EQ(host.Count(), 4);
  EXPECT_EQ(host.Item(0), "VCM-1800");
  EXPECT_EQ(host.Item(3), "DUR-250");
  // The first member is selected but not loaded yet.
  Drawing before = DrawPicture();
  EXPECT_TRUE(before.segments.empty());

  zvdshapepic_update_from_list(host.window());
  Drawing full = DrawPicture();
  EXPECT_EQ(Title(full), "VCM-1800");
  EXPECT_TRUE(HasText(full, "90"));
  EXPECT_TRUE(HasText(full, "125"));
  EXPECT_EQ(full.ellipses.size(), 1u);

  // A member without shape or duct data shows its title alone.
  host.Select(1);
  zvdshapepic_update_from_list(host.window());
  Drawing blank = DrawPicture();
  EXPECT_EQ(Title(blank), "VCM-BLANK");
  EXPECT_EQ(blank.texts.size(), 1u);
  EXPECT_TRUE(blank.segments.empty());
  EXPECT_TRUE(blank.ellipses.empty());

  // A member with fewer values shows none of the first member's.
  host.Select(0);
  zvdshapepic_update_from_list(host.window());
  host.Select(2);
  zvdshapepic_update_from_list(host.window());
  Drawing shorter = DrawPicture();
  EXPECT_EQ(Title(shorter), "VCM-SHORT");
  EXPECT_TRUE(HasText(shorter, "450"));
  EXPECT_TRUE(HasText(shorter, "2400"));
  EXPECT_EQ(shorter.TextsOf("##").size(), 2u);  // its height, twice
  EXPECT_FALSE(HasText(shorter, "90"));
  EXPECT_FALSE(HasText(shorter, "125"));
  EXPECT_FALSE(HasText(shorter, "250"));
  EXPECT_TRUE(shorter.ellipses.empty());  // no duct: no connection circle

  host.Select(3);
  zvdshapepic_update_from_list(host.window());
  Drawing other = DrawPicture();
  EXPECT_EQ(Title(other), "DUR-250");
  EXPECT_TRUE(HasText(other, "1300"));  // 1200 + the base band of 100

  // No selection: nothing changes.
  host.Select(-1);
  zvdshapepic_update_from_list(host.window());
  EXPECT_EQ(Title(DrawPicture()), "DUR-250");
}

TEST_F(ShapePicture, TitlesAndLoadingWithoutAListBox) {
  FixtureDatabase fixture("shapes.zvd");
  ASSERT_TRUE(fixture.ok());
  calclibtest::Record member(fixture.db(), "OTP", "SH-120");
  zvdshapepic_init(GetModuleHandleA(nullptr), fixture.db(), nullptr, 0);
  Drawing empty = DrawPicture();
  EXPECT_EQ(Title(empty), "");
  EXPECT_TRUE(empty.segments.empty());

  zvdshapepic_set_title("before init");
  zvdshapepic_init(GetModuleHandleA(nullptr), fixture.db(), member.get(), 0);
  Drawing loaded = DrawPicture();
  EXPECT_EQ(Title(loaded), "DUR-250");  // loaded at once, the earlier title forgotten
  EXPECT_TRUE(HasText(loaded, "625"));
  zvdshapepic_set_title("Displacement unit");
  zvdshapepic_initdata(member.get());
  EXPECT_EQ(Title(DrawPicture()), "Displacement unit");
}

TEST_F(ShapePicture, WindowClassRegisteredOnceForTheFirstInstance) {
  zvdshapepic_init(GetModuleHandleA(nullptr), 0, nullptr, 0);
  WNDCLASSEXA info;
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "ZVDSHAPE", &info));
  EXPECT_EQ(info.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
  EXPECT_EQ(info.cbWndExtra, 8);
  HMODULE library = GetModuleHandleA("ZVD129x64.dll");
  ASSERT_NE(library, nullptr);
  zvdshapepic_init(library, 0, nullptr, 0);
  EXPECT_FALSE(GetClassInfoExA(library, "ZVDSHAPE", &info));
}

namespace {
// What makes two pictures of one shape code differ: the form, the
// connection and the switches their drawings read.
std::string FormOf(const zvfm_item& item) {
  const short* v = item.shapeData;
  const int n = item.shapeDataCount;
  const int code = v[0];
  std::string key = std::to_string(code);
  auto at = [&](int i) { return i < n ? v[i] : 0; };
  switch (code) {
    case 107:
      key += n >= 7 ? "-full-connection" + std::to_string(at(1)) + "-end" + std::to_string(at(12))
                    : "-short" + std::to_string(at(1));
      break;
    case 160:
      key += "-form" + std::to_string(n < 5 ? 1 : at(4)) + (n >= 6 ? "-full" : "-short");
      break;
    case 163: case 164:
      key += at(7) > 0 ? "-connection" : "-plain";
      break;
    case 165:
      key += at(5) > 0 ? "-connection" : "-plain";
      break;
    case 180: case 181: key += "-symbol" + std::to_string(at(4)); break;
    case 182: case 183: key += "-symbol" + std::to_string(at(3)); break;
    case 120: case 121: case 122: case 123: case 124: case 125: case 126: case 127: case 128: case 129:
    case 192:
      key += "-" + std::to_string(n) + "values";
      break;
    default:
      break;
  }
  return key;
}

std::string Trimmed(const char* text, size_t size) {
  std::string s(text, strnlen(text, size));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

const int kDrawnCodes[] = {101, 102, 103, 104, 105, 106, 107, 109, 110, 111, 112, 113, 114, 115, 116, 117,
                           118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133,
                           140, 141, 150, 151, 160, 163, 164, 165, 170, 180, 181, 182, 183, 191, 192};

std::string PictureFolder() { return KERLO_SHAPE_PICTURES; }

}  // namespace

TEST_F(ShapePicture, PictureOfEveryShapeCodeOfTheSample) {
  FixtureDatabase sample(DataPath("Kerlo_17a.zvd"));
  ASSERT_TRUE(sample.ok());
  Host host;
  std::set<std::string> drawnForms;
  std::set<int> codes;
  int pictures = 0;
  for (xvrec rec = xvfirstrec(sample.db()); rec;) {
    short kind = 0, count = 0;
    if (xvcopyatt(sample.db(), rec, 1150, &count, &kind, sizeof kind) && count > 0 && (kind == 1 || kind == 2)) {
      zvdshapepic_release();
      zvdshapepic_init(GetModuleHandleA(nullptr), sample.db(), rec, kListBoxId);
      zvdshapepic_fillsizeLB(host.window());
      char classId[4] = {0}, objectId[31] = {0};
      xvgetID(sample.db(), rec, classId, objectId);
      zvfm_list members;
      zvfm_init(&members);
      const int n = zvfm_read(&members, sample.db(), classId, objectId);
      ASSERT_EQ(host.Count(), n);
      for (int i = 0; i < n; ++i) {
        zvfm_item item;
        ASSERT_EQ(zvfm_get(&members, i, &item), 0);
        if (item.shapeDataCount == 0) continue;
        const std::string form = FormOf(item);
        if (!drawnForms.insert(form).second) continue;
        codes.insert(item.shapeData[0]);
        host.Select(i);
        zvdshapepic_update_from_list(host.window());
        host.Repaint();
        const std::string code = Trimmed(item.code, sizeof item.code);
        std::string error;
        const std::string path = PictureFolder() + "/" + form + "_" + code + ".png";
        ASSERT_TRUE(uidriver::SaveWindowPng(host.window(), path, &error)) << error;
        uidriver::Image image;
        ASSERT_TRUE(uidriver::CaptureWindow(host.Picture(), image, &error)) << error;
        EXPECT_GT(image.CountColours(), 1) << path;
        const std::vector<POINT> fixed = FixedTextAnchors(item.shapeData, item.shapeDataCount);
        for (const std::string& problem : MisplacedTexts(DrawPicture(), fixed))
          ADD_FAILURE() << form << "_" << code << ": " << problem;
        ++pictures;
      }
      zvfm_release(&members);
    }
    xvrec next = xvnextrec(sample.db(), rec);
    xvreleaserec(rec);
    rec = next;
  }
  for (int code : kDrawnCodes) EXPECT_TRUE(codes.count(code)) << "no product of shape code " << code;
  EXPECT_GE(pictures, static_cast<int>(sizeof kDrawnCodes / sizeof kDrawnCodes[0]));
}

TEST_F(ShapePicture, PictureOfAMemberWithoutShapeDataAfterOneWithIt) {
  FixtureDatabase fixture("shapes.zvd");
  ASSERT_TRUE(fixture.ok());
  calclibtest::Record family(fixture.db(), "OTP", "SH-LIST");
  Host host;
  zvdshapepic_init(GetModuleHandleA(nullptr), fixture.db(), family.get(), kListBoxId);
  zvdshapepic_fillsizeLB(host.window());
  zvdshapepic_update_from_list(host.window());
  host.Repaint();
  std::string error;
  ASSERT_TRUE(uidriver::SaveWindowPng(host.window(), PictureFolder() + "/member-with-shape_VCM-1800.png", &error))
      << error;
  host.Select(1);
  zvdshapepic_update_from_list(host.window());
  host.Repaint();
  ASSERT_TRUE(
      uidriver::SaveWindowPng(host.window(), PictureFolder() + "/member-without-shape_VCM-BLANK.png", &error))
      << error;
}
