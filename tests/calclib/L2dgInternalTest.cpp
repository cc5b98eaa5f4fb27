// The throw-length diagram, built into this program: axis ranges from the
// throw rows, the first-row checks, a successful load after a failed one,
// the "G" parameter and its combo box, units, the operating point and the
// window class's once-per-process registration.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "L2dg.h"
#include "L2dg_state.h"
#include "MetafileRecord.h"
#include "zvdcore.h"

using calclibtest::DrawingRecord;
using calclibtest::FixtureDatabase;
using calclibtest::MetafileRecorder;
using calclibtest::Record;

namespace {

// kRed picks the throw line out of the recorded lines, and kBlue picks out the circles counted
// around the operating point.
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

class L2dgFixture : public testing::Test {
 protected:
  void SetUp() override {
    zvdcore_init(0, nullptr, "");
    ASSERT_TRUE(fixture.ok());
  }
  // l2dg is process-wide state. Releasing it after each test keeps one test's diagram out of the
  // next.
  void TearDown() override { L2dg_release(); }

  // Each Record stays owned in records until the test ends, so the xvrec handed to L2dg outlives
  // every call that uses it.
  xvrec Rec(const char* id) {
    records.emplace_back(new Record(fixture.db(), "ASD", id));
    return records.back()->get();
  }
  // Init passes this program's instance, the fixture database and the record. qv is the operating
  // airflow and xunit picks the airflow unit.
  int Init(const char* id, float qv = 0, short xunit = 0) {
    return L2dg_init(GetModuleHandleA(nullptr), fixture.db(), Rec(id), 0, qv, 0, xunit);
  }
  // The drawing tools exist only around the one draw call, which records into a metafile so its
  // lines, ellipses and texts can be inspected.
  DrawingRecord Draw() {
    MetafileRecorder recorder;
    L2dg_create_drawing_tools();
    L2dg_draw_diagram(recorder.dc());
    L2dg_destroy_drawing_tools();
    return recorder.Finish();
  }

  FixtureDatabase fixture{"diagrams.zvd"};
  std::vector<std::unique_ptr<Record>> records;
};

TEST_F(L2dgFixture, ThrowAxisFromOnePair) {
  ASSERT_EQ(Init("DG-THROW"), 0);
  const dgcore* c = l2dg.core;
  // Both axes are logarithmic, with the ranges taken from the throw rows.
  EXPECT_EQ(c->xlog, 1);
  EXPECT_EQ(c->ylog, 1);
  EXPECT_FLOAT_EQ(c->xmin, 50);
  EXPECT_FLOAT_EQ(c->xmax, 400);
  EXPECT_FLOAT_EQ(c->ymin, 2);   // 0.05 m per l/s at 50 l/s: 2.5 cut
  EXPECT_FLOAT_EQ(c->ymax, 21);  // at 400 l/s: 20, plus 1
  EXPECT_STREQ(c->ylabel, "L02 [m]");
  EXPECT_STREQ(c->title, "DG-THROW");

  ASSERT_EQ(Init("DG-THROW-SHORT"), 0);
  EXPECT_FLOAT_EQ(l2dg.core->ymin, 0.5f);  // 0.3 m raised to half a metre
  EXPECT_FLOAT_EQ(l2dg.core->ymax, 3);
}

TEST_F(L2dgFixture, ThrowLineAndOperatingPointAtTheLimit) {
  ASSERT_EQ(Init("DG-THROW", 400), 0);  // qvmax itself
  DrawingRecord d = Draw();
  std::vector<calclibtest::RecordedLine> red;
  for (const auto& l : d.lines)
    if (l.colour == kRed) red.push_back(l);
  ASSERT_EQ(red.size(), 1u);
  // The line runs from 50 l/s at 2.5 m to 400 l/s at 20 m. The y ends may be off by a pixel, so
  // they are compared within 1.
  EXPECT_EQ(red[0].x1, dgcore_xpix(l2dg.core, 50));
  EXPECT_NEAR(red[0].y1, dgcore_ypix(l2dg.core, 2.5f), 1);
  EXPECT_EQ(red[0].x2, dgcore_xpix(l2dg.core, 400));
  EXPECT_NEAR(red[0].y2, dgcore_ypix(l2dg.core, 20), 1);
  EXPECT_FLOAT_EQ(l2dg.opthrow, 20);  // the line's length at the airflow
  int circles = 0;
  for (const auto& e : d.ellipses) circles += e.colour == kBlue;
  EXPECT_EQ(circles, 3);  // inclusive limits
}

// A first row missing airflow or throw length fails with error -1 and leaves no core. A record
// with no rows also fails, but error stays 0.
TEST_F(L2dgFixture, FirstRowsWithoutALawFailTheLoad) {
  for (const char* id : {"DG-THROW-NOFLOW", "DG-THROW-NOLENGTH"}) {
    EXPECT_EQ(Init(id), -1) << id;
    EXPECT_EQ(l2dg.error, -1) << id;
    EXPECT_EQ(l2dg.core, nullptr) << id;
  }
  EXPECT_EQ(Init("DG-THROW-NONE"), -1);
  EXPECT_EQ(l2dg.error, 0);  // nothing to draw, but nothing wrong
}

// Whether the window's client area shows any pure red pixel.
bool ShowsRed(HWND window) {
  // RDW_UPDATENOW paints before returning, so the copy below sees the new drawing.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  RECT client;
  GetClientRect(window, &client);
  HDC source = GetDC(window);
  HDC memory = CreateCompatibleDC(source);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = client.right;
  // A negative height makes the DIB top-down, so pixels[0] is the top-left pixel and the rows
  // follow in order.
  info.bmiHeader.biHeight = -client.bottom;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
  // GdiFlush completes pending GDI work before the bits are read.
  GdiFlush();
  bool red = false;
  const DWORD* pixels = static_cast<const DWORD*>(bits);
  // In a 32-bit DIB each pixel reads as 0x00RRGGBB, so pure red is 0xFF0000 once the top byte is
  // masked off. The loop stops at the first one.
  for (int i = 0; i < client.right * client.bottom && !red; ++i) red = (pixels[i] & 0xFFFFFF) == 0xFF0000;
  // The old bitmap is selected back before the DIB is deleted, because a bitmap still selected
  // into a DC cannot be deleted.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, source);
  return red;
}

// A failed reload must stop the red throw line from painting, and a good reload after it must
// bring the line back in the same window.
TEST_F(L2dgFixture, SuccessfulLoadAfterAFailedOnePaints) {
  ASSERT_EQ(Init("DG-THROW"), 0);  // the class is registered for this program
  HWND window = CreateWindowExA(0, "ZVDDGRL02", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 240, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(ShowsRed(window));
  EXPECT_EQ(L2dg_initdiagramdata(Rec("DG-THROW-NOFLOW")), -1);
  EXPECT_EQ(l2dg.error, -1);
  EXPECT_FALSE(ShowsRed(window));
  EXPECT_EQ(L2dg_initdiagramdata(Rec("DG-THROW")), 0);
  EXPECT_EQ(l2dg.error, 0);
  EXPECT_TRUE(ShowsRed(window));
  DestroyWindow(window);
}

// Only the name "g", matched here in either case, sets gvalue. "FRONT" is stored without touching
// it, and a reset clears both gvalue and the stored names.
TEST_F(L2dgFixture, GParameter) {
  L2dg_reset_parameters();
  L2dg_set_parameter("g", "12");
  EXPECT_STREQ(l2dg.gvalue, "12");
  EXPECT_STREQ(l2dg.params[0].name, "g");
  EXPECT_STREQ(l2dg.params[0].value, "12");
  L2dg_set_parameter("FRONT", "S");
  EXPECT_STREQ(l2dg.gvalue, "12");
  L2dg_reset_parameters();
  EXPECT_STREQ(l2dg.gvalue, "");
  EXPECT_STREQ(l2dg.params[0].name, "");
}

// A hidden window holding a combo box of id 100.
class ComboHost {
 public:
  // The combo box gets id 100 through the HMENU argument. The parent stays hidden.
  ComboHost() {
    parent_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 80, 200, parent_,
                    reinterpret_cast<HMENU>(100), nullptr, nullptr);
  }
  ~ComboHost() { DestroyWindow(parent_); }
  HWND dialog() const { return parent_; }
  std::vector<std::string> items() const {
    std::vector<std::string> out;
    int n = static_cast<int>(SendDlgItemMessageA(parent_, 100, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char text[64] = {0};
      SendDlgItemMessageA(parent_, 100, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      out.push_back(text);
    }
    return out;
  }
  void select(int i) { SendDlgItemMessageA(parent_, 100, CB_SETCURSEL, i, 0); }

 private:
  HWND parent_;
};

TEST_F(L2dgFixture, KeyedRowsFillTheComboInRuns) {
  ASSERT_EQ(Init("DG-THROW-KEYED"), 0);
  ComboHost host;
  // The items come in runs of keyed rows, so a value that returns after a different one, "10"
  // here, gets a second entry. The result is the number of entries.
  EXPECT_EQ(L2dg_fill_parameter_combo(host.dialog(), 100, 0), 3);
  EXPECT_EQ(host.items(), (std::vector<std::string>{"10", "20", "10"}));
  EXPECT_EQ(L2dg_update_parameter_combo(host.dialog(), 100), -1);  // nothing selected
  host.select(1);
  // Updating copies the selected entry's text into gvalue.
  L2dg_update_parameter_combo(host.dialog(), 100);
  EXPECT_STREQ(l2dg.gvalue, "20");
  DrawingRecord d = Draw();
  EXPECT_EQ(d.count("20"), 1);  // the line's label

  L2dg_set_parameter("G", "5");  // below every group: no rows, only the frame
  d = Draw();
  for (const auto& l : d.lines) EXPECT_NE(l.colour, kRed);
}

TEST_F(L2dgFixture, UnitsPerMetre) {
  // The per-metre units change the label, and m3/h scales the axis: 50 l/s x 3.6 = 180 m3/h.
  ASSERT_EQ(Init("DG-THROW", 0, 6), 0);
  EXPECT_STREQ(l2dg.core->xlabel, "qv [l/s/m]");
  EXPECT_FLOAT_EQ(l2dg.core->xmin, 50);
  ASSERT_EQ(Init("DG-THROW", 0, 5), 0);
  EXPECT_STREQ(l2dg.core->xlabel, "qv [m3/h/m]");
  EXPECT_FLOAT_EQ(l2dg.core->xmin, 180);
  ASSERT_EQ(Init("DG-THROW", 0, 9), 0);
  EXPECT_STREQ(l2dg.core->xlabel, "qv [l/s]");
}

TEST(L2dgWindowClass, OneAttemptPerProcess) {
  // As in a fresh process: the class is not yet tried.
  l2dg.registered = 0;
  // The two made-up instance handles serve only as keys for registering the class.
  HINSTANCE first = reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(0x7e000000));
  HINSTANCE second = reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(0x7e100000));
  WNDCLASSEXA info;
  info.cbSize = sizeof info;
  // Someone holds the class for the first instance already: this attempt
  // fails, and it is the only one.
  WNDCLASSEXA taken = {};
  taken.cbSize = sizeof taken;
  taken.lpfnWndProc = DefWindowProcA;
  taken.hInstance = first;
  taken.lpszClassName = "ZVDDGRL02";
  // With the class already taken for first, the first L2dg_init fails with -1. The second call
  // returns 0 without trying again, and L2dg_init_empty for second registers nothing.
  ASSERT_TRUE(RegisterClassExA(&taken));
  EXPECT_EQ(L2dg_init(first, 0, nullptr, 0, 0, 0, 0), -1);
  EXPECT_EQ(L2dg_init(first, 0, nullptr, 0, 0, 0, 0), 0);
  L2dg_init_empty(second, 0);
  EXPECT_FALSE(GetClassInfoExA(second, "ZVDDGRL02", &info));
  // Unregistering keeps the class from leaking into the next part and into other tests.
  UnregisterClassA("ZVDDGRL02", first);

  // A successful first registration is for the first caller's instance only.
  l2dg.registered = 0;
  // After a reset flag, the first caller's instance gets the class with the diagram procedure and
  // 8 extra bytes per window.
  EXPECT_EQ(L2dg_init(second, 0, nullptr, 0, 0, 0, 0), 0);
  ASSERT_TRUE(GetClassInfoExA(second, "ZVDDGRL02", &info));
  EXPECT_EQ(info.lpfnWndProc, L2dg_diagram_proc);
  EXPECT_EQ(info.cbWndExtra, 8);
  // A later call for first adds no registration, because only one attempt is made per process.
  L2dg_init_empty(first, 0);
  EXPECT_FALSE(GetClassInfoExA(first, "ZVDDGRL02", &info));
  UnregisterClassA("ZVDDGRL02", second);
}

}  // namespace
