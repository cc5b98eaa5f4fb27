// Pictures of the diagrams as their own window classes paint them: one
// flow/pressure diagram per flow type of the sample database, one per unit
// system, and the throw-length diagram of supply devices. They are written
// to pictures/diagrams/ beside the programs' folder for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include <uiscreenshot.h>

#include "Fixtures.h"
#include "ProgramFolder.h"
#include "zvd129.h"

using calclibtest::DataPath;
using calclibtest::FixtureDatabase;
using calclibtest::Record;

namespace {

const int kWidth = 760, kHeight = 560;

std::string PicturePath(const std::string& name) {
  return ProgramFolder() + "..\\pictures\\diagrams\\" + name + ".png";
}

// A window of a diagram class, shown, painted and saved.
void Picture(const char* className, const std::string& name) {
  // A captionless popup at the screen's origin, so the captured window is exactly kWidth by
  // kHeight of diagram; the class must already be registered in this process, else creation fails
  // and the ASSERT ends only this call, not the whole test.
  HWND window = CreateWindowExA(0, className, name.c_str(), WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(window, nullptr) << className;
  // UpdateWindow sends WM_PAINT straight to the window procedure, so the diagram is painted before
  // the capture below reads it.
  UpdateWindow(window);
  uidriver::Image image;
  std::string error;
  ASSERT_TRUE(uidriver::CaptureWindow(window, image, &error)) << error;
  // A blank window shows one or two colours; at least three means the window painted something.
  EXPECT_GE(image.CountColours(), 3) << name;  // more than a blank window
  EXPECT_TRUE(uidriver::WritePng(PicturePath(name), image, &error)) << error;
  DestroyWindow(window);
}

// Each test sets the diagram module up with its product before a window is created and releases it
// after, so each window paints what was loaded just before it.
class DiagramPictures : public testing::Test {
 protected:
  void SetUp() override {
    zvdcore_init(0, nullptr, "");
    ASSERT_TRUE(sample.ok());
    // CreateDirectoryA makes one level at a time, so the parent comes first; the failure when a
    // folder already exists is ignored.
    CreateDirectoryA((ProgramFolder() + "..\\pictures").c_str(), nullptr);
    CreateDirectoryA((ProgramFolder() + "..\\pictures\\diagrams").c_str(), nullptr);
  }
  // Releasing both diagram modules again here clears whatever a test left loaded when a failed
  // ASSERT stopped it between init and release.
  void TearDown() override {
    zvdg_release();
    L2dg_release();
  }
  FixtureDatabase sample{DataPath("Kerlo_17a.zvd")};
};

struct Product {
  const char* classId;
  const char* id;
  float qv, dp;
};

TEST_F(DiagramPictures, OnePerFlowType) {
  const Product products[] = {
      {"ASD", "CDR-160", 60, 0},   {"ASD", "FPG-400x200", 3, 0}, {"ASD", "LVN-200", 100, 0},
      {"ASD", "WGS-125", 40, 20},  {"ASD", "CDP-200", 100, 0},   {"ASD", "CPR-200", 3, 0},
      {"ASD", "DUR-200", 100, 0},  {"AED", "QTS-8+UV", 400, 0},  {"AED", "EVD-125", 30, 0},
  };
  for (const Product& p : products) {
    Record rec(sample.db(), p.classId, p.id);
    ASSERT_TRUE(rec) << p.id;
    zvdg_init(GetModuleHandleA(nullptr), sample.db(), rec.get(), 0, p.qv, p.dp);
    zvdg_set_LpA_label("Lp10A");
    zvdg_set_damperpos_label("Opening");
    zvdg_set_qvlimits(0, 0);
    // zvdg_initdiagramdata gives 0 when the record's diagram data loaded; on anything else no
    // picture is taken for this product.
    ASSERT_EQ(zvdg_initdiagramdata(rec.get()), 0) << p.id;
    Picture("ZVDDGR", std::string("flow-") + p.id);
    zvdg_release();
  }
}

TEST_F(DiagramPictures, OnePerUnitSystem) {
  // Indexed by x unit and then y unit, and filled only where the pairs below land; for example
  // pair {4, 1} picks names[4][1], "cfm_kPa".
  const char* names[5][3] = {{"l-s_Pa", "", ""}, {"", "l-h_kPa", ""}, {"", "", "m3-s_inWC"}, {"m3-h_Pa", "", ""},
                             {"", "cfm_kPa", ""}};
  const int pairs[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}};
  Record rec(sample.db(), "ASD", "CDP-200");
  ASSERT_TRUE(rec);
  for (const auto& pair : pairs) {
    // Each pass releases the module at its end, so the init and all the settings are repeated for
    // every unit pair.
    zvdg_init(GetModuleHandleA(nullptr), sample.db(), rec.get(), 0, 100, 0);
    zvdg_set_LpA_label("Lp10A");
    zvdg_set_damperpos_label("Opening");
    zvdg_set_xunit(pair[0]);
    zvdg_set_yunit(pair[1]);
    zvdg_set_dptype(1);
    ASSERT_EQ(zvdg_initdiagramdata(rec.get()), 0);
    Picture("ZVDDGR", std::string("units-") + names[pair[0]][pair[1]]);
    zvdg_release();
  }
}

TEST_F(DiagramPictures, ThrowLength) {
  const Product products[] = {{"ASD", "CDR-160", 60, 0}, {"ASD", "SQD-200", 100, 0}};
  for (const Product& p : products) {
    Record rec(sample.db(), p.classId, p.id);
    ASSERT_TRUE(rec) << p.id;
    // The throw-length module is started without a record and gets the product only through
    // L2dg_initdiagramdata below.
    L2dg_init(GetModuleHandleA(nullptr), sample.db(), nullptr, 0, p.qv, 0, 3);
    L2dg_set_parameter("G", "2");
    ASSERT_EQ(L2dg_initdiagramdata(rec.get()), 0) << p.id;
    Picture("ZVDDGRL02", std::string("throw-") + p.id);
    L2dg_release();
  }
}

}  // namespace
