// The supply and extract device dialog run as a user runs it, through the UI
// driver: the direction the command chose, the airflow typed in either unit
// and converted, the sizes that carry it, the velocity text, OK refused
// without a size or an airflow, the device record on OK and the values copied
// back; the diagram control's class registered around the dialog.
#include "AddSupplyExtractDialog.h"
#include "DeviceDiagram.h"
#include "DialogRun.h"
#include "FixtureDatabase.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "NodeListGetData.h"
#include "PaintedArea.h"
#include "PngReader.h"
#include "ProductDialogProcedure.h"
#include "ProjectValueRules.h"
#include "ShowAddSupplyExtractDialog.h"
#include "resource.h"

#include <acad/acstubHost.h>
#include <ticpp.h>

#include <gtest/gtest.h>

#include <stdio.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using uidriver::Action;
using uidriver::WindowRecord;

namespace {

// The preview's ground.
const uint32_t kWhite = 0xFFFFFF;

// snprintf cuts over-long text to the KERLO_DIM_SIZE field and always ends it with a zero.
void Set(char (&field)[KERLO_DIM_SIZE], const char* text) { snprintf(field, sizeof field, "%s", text); }

// Each test gets a new app on the sample database with hood type 1, device id 0 and both airflow
// texts empty, so the dialog opens with no airflow unless a test sets one.
class DeviceDialog : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.registry.ok());
    app.reset(new KerloApp);
    ASSERT_GE(app->Database, 0) << "the sample database opens";
    app->IHoodType = 1;
    app->IDeviceID = 0;
    Set(app->IAirFlow_ls, "");
    Set(app->IAirFlow_m3h, "");
  }
  void TearDown() override { app.reset(); }
  // Runs the dialog of the given kind through the shared helper and checks the run before
  // returning it. Every test therefore also fails on a driver error or an unused action.
  DialogRun Run(int kind, const std::vector<Action>& actions) {
    DialogRun run = RunDialogWith(
        actions, [&](std::string* info) { return ShowAddSupplyExtractDialog(nullptr, app.get(), kind, info); });
    ExpectCleanRun(run);
    return run;
  }

  KerloAppEnvironment env;
  std::unique_ptr<KerloApp> app;
};

}  // namespace

// The checked direction follows the kind passed in. The size list equals the database's supply or
// extract ids for hood type 1 at 120 l/s, and both airflow texts show as stored.
TEST_F(DeviceDialog, OpensInTheCommandsDirectionWithTheAppsValues) {
  Set(app->IAirFlow_ls, "120");
  Set(app->IAirFlow_m3h, "432.000");
  for (int kind : {DEVICE_KIND_SUPPLY, DEVICE_KIND_EXTRACT}) {
    DialogRun run = Run(kind, {Action::Snapshot(), Action::Cancel()});
    EXPECT_EQ(run.result, -1);
    EXPECT_EQ(run.info, "");
    ASSERT_EQ(run.snapshots.size(), 1u);
    const WindowRecord& shown = run.snapshots[0];
    EXPECT_EQ(shown.title.rfind("Kerlo - add supply / extract device ", 0), 0u) << shown.title;
    const bool supply = kind == DEVICE_KIND_SUPPLY;
    EXPECT_EQ(Check(shown, IDC_DEVICE_SUPPLY), supply ? BST_CHECKED : BST_UNCHECKED);
    EXPECT_EQ(Check(shown, IDC_DEVICE_EXTRACT), supply ? BST_UNCHECKED : BST_CHECKED);
    EXPECT_EQ(Control(shown, IDC_DEVICE_SIZE).items,
              ListedIds(app->Database, supply ? PRODUCT_KIND_SUPPLY : PRODUCT_KIND_EXTRACT, 1, "120"));
    EXPECT_EQ(Text(shown, IDC_DEVICE_AIRFLOW_LS), "120");
    EXPECT_EQ(Text(shown, IDC_DEVICE_AIRFLOW_M3H), "432.000");
    EXPECT_EQ(Check(shown, IDC_DEVICE_TYPE_HOOD), BST_CHECKED);
    EXPECT_EQ(Check(shown, IDC_DEVICE_DB_LOCAL), BST_CHECKED);
    EXPECT_EQ(Text(shown, IDC_DEVICE_DB_NAME), app->TK_DB_Local_Name);
    EXPECT_TRUE(Enabled(shown, IDC_DEVICE_DB_CHANGE));
    EXPECT_TRUE(Enabled(shown, IDOK));
    EXPECT_EQ(Text(shown, IDC_DEVICE_EXTRACT), "Extract devices");
    EXPECT_EQ(Text(shown, IDC_DEVICE_SIZE_LABEL), "Size:");
    EXPECT_EQ(Text(shown, IDC_DEVICE_LS_LABEL), "l/s");
    EXPECT_EQ(Text(shown, IDOK), "Ok");
    EXPECT_EQ(Text(shown, IDCANCEL), "Cancel");
  }
  EXPECT_STREQ(app->IAirFlow_ls, "120");
}

// The row is the size's position in the listed ids; after OK it reaches the record and the app as
// a float.
TEST_F(DeviceDialog, AirflowTypedInLitresPerSecondIsConvertedAndRecorded) {
  const std::vector<std::string> sizes = ListedIds(app->Database, PRODUCT_KIND_SUPPLY, 1, "120");
  const int row = IndexOf(sizes, "WGR-200x100");
  ASSERT_GE(row, 0);
  DialogRun run = Run(DEVICE_KIND_SUPPLY, {Action::SetText(IDC_DEVICE_AIRFLOW_LS, "120"),
                                           Action::Select(IDC_DEVICE_SIZE, "WGR-200x100"), Action::Snapshot(),
                                           Action::Ok()});
  ASSERT_EQ(run.result, 0);
  const WindowRecord& shown = run.snapshots.at(0);
  // 432.0000 was written; the refresh that follows shows the field's 7.
  EXPECT_EQ(Text(shown, IDC_DEVICE_AIRFLOW_M3H), "432.000");
  // 120 l/s is 0.12 m3/s. Over 0.2 m by 0.1 m, an area of 0.02 m2, that is 6.0 m/s.
  EXPECT_EQ(Text(shown, IDC_DEVICE_VELOCITY), "m3/h -> v[m/s]: 6.0") << "200 x 100 mm carrying 120 l/s";
  EXPECT_EQ(Control(shown, IDC_DEVICE_SIZE).items, sizes);

  // The record is a device element with one attribute, IHoodType, and these children in this
  // order. airflow_ls has three decimals, while IAirFlow_ls keeps the text as typed.
  ticpp::Document document;
  document.Parse(run.info);
  ticpp::Element device = document.FirstChildElement();
  EXPECT_EQ(device.Value(), "device");
  EXPECT_EQ(Attributes(device), (std::vector<std::pair<std::string, std::string>>{{"IHoodType", "1"}}));
  // The expected IDeviceID text is made with %f from the row as a float, so row 3 gives 3.000000.
  char index[32];
  snprintf(index, sizeof index, "%f", static_cast<float>(row));
  const std::vector<std::pair<std::string, std::string>> children = {
      {"wlx_class_id", "ASD"},      {"wlx_class_name", "dSupplyType"}, {"family_id", "WGR-*"},
      {"product_id", "WGR-200x100"}, {"size_index", "0"},               {"installation_mode", "0"},
      {"rotation_angle", "0"},      {"airflow_ls", "120.000"},         {"collar_length_mm", "-1.000"},
      {"info", "s200"},              {"IDeviceID", index},              {"IAirFlow_ls", "120"},
      {"IAirFlow_m3h", "432.000"}};
  EXPECT_EQ(Children(device), children);
  EXPECT_EQ(app->IDeviceID, static_cast<float>(row));
  EXPECT_STREQ(app->IAirFlow_ls, "120");
  EXPECT_STREQ(app->IAirFlow_m3h, "432.000") << "the field holds 7 characters";
  EXPECT_EQ(app->IHoodType, 1);
}

// An airflow typed with letters after its number works as that number; the
// record and the settings keep the number, not the letters.
TEST_F(DeviceDialog, AnAirflowTypedWithLettersIsKeptAsTheNumberUsed) {
  // 12 l/s times 3.6 is 43.2 m3/h, written 43.2000. That is one more decimal than 432.000 because
  // both fill seven characters.
  const std::vector<std::string> sizes = ListedIds(app->Database, PRODUCT_KIND_SUPPLY, 1, "12");
  ASSERT_FALSE(sizes.empty()) << "a supply size carries 12 l/s";
  // "12abc" is read as 12; the letters reach neither the record's IAirFlow_ls nor the app's.
  DialogRun run = Run(DEVICE_KIND_SUPPLY, {Action::SetText(IDC_DEVICE_AIRFLOW_LS, "12abc"),
                                           Action::Select(IDC_DEVICE_SIZE, sizes[0]), Action::Ok()});
  ASSERT_EQ(run.result, 0);
  ticpp::Document document;
  document.Parse(run.info);
  ticpp::Element device = document.FirstChildElement();
  EXPECT_EQ(device.FirstChildElement("airflow_ls").GetText(false), "12.000");
  EXPECT_EQ(device.FirstChildElement("IAirFlow_ls").GetText(false), "12");
  EXPECT_EQ(device.FirstChildElement("IAirFlow_m3h").GetText(false), "43.2000");
  EXPECT_STREQ(app->IAirFlow_ls, "12");
  EXPECT_STREQ(app->IAirFlow_m3h, "43.2000");
}

// 100 m3/h divided by 3.6 is 27.777…, shown as 27.7778 in seven characters. The size list is then
// filtered by that text.
TEST_F(DeviceDialog, AirflowTypedInCubicMetresPerHourIsConverted) {
  DialogRun run = Run(DEVICE_KIND_SUPPLY,
                      {Action::SetText(IDC_DEVICE_AIRFLOW_M3H, "100"), Action::Snapshot(), Action::Cancel()});
  EXPECT_EQ(Text(run.snapshots.at(0), IDC_DEVICE_AIRFLOW_LS), "27.7778");
  EXPECT_EQ(Control(run.snapshots.at(0), IDC_DEVICE_SIZE).items,
            ListedIds(app->Database, PRODUCT_KIND_SUPPLY, 1, "27.7778"));
}

// Clearing l/s clears m3/h, leaves only the unit in the velocity text, lists every size unfiltered
// and disables OK.
TEST_F(DeviceDialog, EmptyingTheAirflowListsAllSizesAndRefusesOk) {
  Set(app->IAirFlow_ls, "120");
  Set(app->IAirFlow_m3h, "432.000");
  DialogRun run = Run(DEVICE_KIND_SUPPLY,
                      {Action::SetText(IDC_DEVICE_AIRFLOW_LS, ""), Action::Snapshot(), Action::Cancel()});
  const WindowRecord& shown = run.snapshots.at(0);
  EXPECT_EQ(Text(shown, IDC_DEVICE_AIRFLOW_M3H), "");
  EXPECT_EQ(Text(shown, IDC_DEVICE_VELOCITY), "m3/h");
  EXPECT_EQ(Control(shown, IDC_DEVICE_SIZE).items, ListedIds(app->Database, PRODUCT_KIND_SUPPLY, 1, ""));
  EXPECT_FALSE(Enabled(shown, IDOK));
  EXPECT_STREQ(app->IAirFlow_ls, "120") << "Cancel copies nothing back";
}

// 1e300 l/s times 3.6 is 3.6e300, rounded to 4e+300 to fit the field. No size carries it, so the
// size list is empty and disabled, and so is OK.
TEST_F(DeviceDialog, AnAirflowNoSizeCarriesDisablesTheSizesAndOk) {
  DialogRun run = Run(DEVICE_KIND_SUPPLY,
                      {Action::SetText(IDC_DEVICE_AIRFLOW_LS, "1e300"), Action::Snapshot(), Action::Cancel()});
  EXPECT_EQ(run.result, -1);
  const WindowRecord& shown = run.snapshots.at(0);
  // More digits than the field keeps: written with an exponent, not cut to
  // another number.
  EXPECT_EQ(Text(shown, IDC_DEVICE_AIRFLOW_M3H), "4e+300");
  EXPECT_TRUE(Control(shown, IDC_DEVICE_SIZE).items.empty());
  EXPECT_FALSE(Enabled(shown, IDC_DEVICE_SIZE));
  EXPECT_FALSE(Enabled(shown, IDOK));
  EXPECT_EQ(Text(shown, IDC_DEVICE_VELOCITY), "m3/h");
}

// Sizes that carry any airflow the field takes (limits up to 1e9 l/s) leave
// the list unfiltered by it: the dialog itself refuses an airflow beyond what
// a device record holds, so that every record it writes imports.
TEST_F(DeviceDialog, AnAirflowBeyondWhatARecordHoldsIsRefusedThoughASizeCarriesIt) {
  // A fixture database with one product whose only size, BIG-1, stays listed for every airflow
  // below. Only the dialog's own limit decides whether OK is enabled.
  productdb::FixtureDatabase large(
      "largeairflow",
      productdb::HeaderRecord() +
          "record ASD \"BIG-*\"\n  1150 = 2\n  1529 = \"1\"\n  1658 = 1 1e9 0 0\n  1604 = \"BIG-1\"\n"
          "record ASD \"BIG-1\"\n  1505 = \"BIG-1\"\n  1658 = 1 1e9 0 0\n  1650 = 110 2000 0 1 1e9 5 100\n");
  ASSERT_TRUE(large.ok()) << large.error();
  // The app's local database is switched to the fixture for the rest of this test.
  ASSERT_EQ(app->ChangeDatabase(KERLO_DB_LOCAL, large.path().c_str(), nullptr), KERLO_DB_OK);
  // One airflow, the edit it is typed into, and whether OK should end enabled.
  struct Case {
    const char* airflow;
    int edit;  // typed into l/s or m3/h
    bool accepted;
  };
  // The l/s limit lies between 9999999 (accepted) and 1e7 (refused). 3.5e7 m3/h is 9722222.2 l/s
  // and is accepted; 1e8 m3/h is 27777778 l/s and is refused.
  const Case cases[] = {{"9999999", IDC_DEVICE_AIRFLOW_LS, true}, {"1e7", IDC_DEVICE_AIRFLOW_LS, false},
                        {"1e8", IDC_DEVICE_AIRFLOW_LS, false},    {"5e8", IDC_DEVICE_AIRFLOW_LS, false},
                        {"120", IDC_DEVICE_AIRFLOW_LS, true},
                        // 27777778 l/s: more digits than the l/s field keeps, never cut to 2777777.
                        {"1e8", IDC_DEVICE_AIRFLOW_M3H, false}, {"3.5e7", IDC_DEVICE_AIRFLOW_M3H, true}};
  for (const Case& c : cases) {
    std::vector<Action> actions = {Action::SetText(c.edit, c.airflow), Action::Select(IDC_DEVICE_SIZE, "BIG-1"),
                                   Action::Snapshot()};
    // Only the 1e8 l/s case saves a screenshot.
    if (std::string(c.airflow) == "1e8" && c.edit == IDC_DEVICE_AIRFLOW_LS)
      actions.push_back(Action::Screenshot(ScreenshotPath("device-airflow-beyond")));
    // Accepted cases end with OK; refused ones end with Cancel, since their OK is disabled.
    actions.push_back(c.accepted ? Action::Ok() : Action::Cancel());
    DialogRun run = Run(DEVICE_KIND_SUPPLY, actions);
    ASSERT_EQ(run.snapshots.size(), 1u) << c.airflow;
    const WindowRecord& shown = run.snapshots[0];
    EXPECT_EQ(Control(shown, IDC_DEVICE_SIZE).items, std::vector<std::string>{"BIG-1"}) << c.airflow;
    EXPECT_EQ(Enabled(shown, IDOK), c.accepted) << c.airflow;
    EXPECT_EQ(run.result, c.accepted ? 0 : -1) << c.airflow;
    if (!c.accepted) continue;
    // The record's airflow is one the import takes.
    ticpp::Document document;
    document.Parse(run.info);
    const std::string airflow = document.FirstChildElement().FirstChildElement("airflow_ls").GetText(false);
    // ProjectValueProblem returns an empty text for an airflow the import accepts.
    EXPECT_EQ(ProjectValueProblem(PROJECT_AIRFLOW, "airflow_ls", airflow), "") << c.airflow;
  }
  app.reset();  // closes the fixture before it is deleted
}

// The dialog opens as supply, but checking Extract switches the list to extract ids for 50 l/s.
// The record then takes the extract class id and name, and its info starts with e.
TEST_F(DeviceDialog, ExtractDevicesGiveAnExtractRecord) {
  const std::vector<std::string> sizes = ListedIds(app->Database, PRODUCT_KIND_EXTRACT, 1, "50");
  const int row = IndexOf(sizes, "EVD-125");
  ASSERT_GE(row, 0);
  DialogRun run = Run(DEVICE_KIND_SUPPLY, {Action::SetText(IDC_DEVICE_AIRFLOW_LS, "50"),
                                           Action::Check(IDC_DEVICE_EXTRACT, true), Action::Snapshot(),
                                           Action::Select(IDC_DEVICE_SIZE, "EVD-125"), Action::Ok()});
  ASSERT_EQ(run.result, 0);
  EXPECT_EQ(Control(run.snapshots.at(0), IDC_DEVICE_SIZE).items, sizes);
  ticpp::Document document;
  document.Parse(run.info);
  ticpp::Element device = document.FirstChildElement();
  EXPECT_EQ(device.FirstChildElement("wlx_class_id").GetText(false), "AED");
  EXPECT_EQ(device.FirstChildElement("wlx_class_name").GetText(false), "dExtractType");
  EXPECT_EQ(device.FirstChildElement("product_id").GetText(false), "EVD-125");
  EXPECT_EQ(device.FirstChildElement("info").GetText(false).substr(0, 1), "e");
  EXPECT_EQ(device.FirstChildElement("airflow_ls").GetText(false), "50.000");
  EXPECT_EQ(app->IDeviceID, static_cast<float>(row));
}

// Checking the ventilated ceiling type lists the hood type 2 sizes and writes IHoodType="2" into
// both the record and the app.
TEST_F(DeviceDialog, AVentilatedCeilingListsItsDevices) {
  DialogRun run = Run(DEVICE_KIND_SUPPLY, {Action::SetText(IDC_DEVICE_AIRFLOW_LS, "60"),
                                           Action::Check(IDC_DEVICE_TYPE_CEILING, true), Action::Snapshot(),
                                           Action::Select(IDC_DEVICE_SIZE, "Arvena Lux 1 1200"), Action::Ok()});
  ASSERT_EQ(run.result, 0);
  EXPECT_EQ(Control(run.snapshots.at(0), IDC_DEVICE_SIZE).items,
            ListedIds(app->Database, PRODUCT_KIND_SUPPLY, 2, "60"));
  EXPECT_EQ(run.info.rfind("<device IHoodType=\"2\"><wlx_class_id>ASD</wlx_class_id>", 0), 0u) << run.info;
  EXPECT_NE(run.info.find("<product_id>Arvena Lux 1 1200</product_id>"), std::string::npos);
  EXPECT_EQ(app->IHoodType, 2);
}

// After a run the class is unregistered, so registering it here returns 0. While it is held, the
// dialog returns -3 and writes the error line to the host transcript without showing.
TEST_F(DeviceDialog, TheDiagramClassIsRegisteredOnlyWhileTheDialogRuns) {
  Run(DEVICE_KIND_SUPPLY, {Action::Cancel()});
  // Taken away again: registering it now succeeds, and while it is taken the
  // dialog gives up before it shows anything.
  ASSERT_EQ(RegisterDeviceDiagramClass(), 0);
  // Echo is turned off and the transcript cleared so it holds only this call's output.
  acstubEchoTranscript(0);
  acstubClearTranscript();
  std::string info = "untouched";
  EXPECT_EQ(ShowAddSupplyExtractDialog(nullptr, app.get(), DEVICE_KIND_SUPPLY, &info), -3);
  EXPECT_EQ(acstubTranscriptText(), "Kerlo Tarnvik plugin: Error: -1 - cannot register custom control.\n");
  // Released again so the next run can register the class itself.
  UnregisterDeviceDiagramClass();
  DialogRun again = Run(DEVICE_KIND_EXTRACT, {Action::Snapshot(), Action::Cancel()});
  EXPECT_EQ(again.snapshots.size(), 1u);
}

// DrawProductDiagram returns -1 for a null device context, an empty product id, a database handle
// of -1 cast to 16 bits, and an extract class given with a supply product.
TEST_F(DeviceDialog, WithoutADeviceContextOrSizeNothingIsDrawn) {
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(DrawProductDiagram(nullptr, static_cast<uint16_t>(app->Database), 0, 0, 100, 100, "ASD", "CDR-160", 120, 1), -1);
  EXPECT_EQ(DrawProductDiagram(screen, static_cast<uint16_t>(app->Database), 0, 0, 100, 100, "ASD", "", 120, 1), -1);
  EXPECT_EQ(DrawProductDiagram(screen, static_cast<uint16_t>(-1), 0, 0, 100, 100, "ASD", "CDR-160", 120, 1), -1);
  EXPECT_EQ(DrawProductDiagram(screen, static_cast<uint16_t>(app->Database), 0, 0, 100, 100, "AED", "CDR-160", 120, 1),
            -1)
      << "a supply device is no extract record";
  ReleaseDC(nullptr, screen);
}

// The dialog is created modeless once, with the class registered by hand, only to read where the
// diagram and preview controls lie. Those rectangles then select the areas checked in each
// screenshot.
TEST_F(DeviceDialog, ScreenshotsOfASupplyAndAnExtractDevice) {
  // Where the diagram and the preview lie in a picture of the whole dialog.
  RECT diagram, preview;
  {
    ASSERT_EQ(RegisterDeviceDiagramClass(), 0);
    AddSupplyExtractDialog dialog(app.get(), DEVICE_KIND_SUPPLY);
    HWND window = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_ADD_DEVICE), nullptr, ProductDialogProcedure,
                                     reinterpret_cast<LPARAM>(&dialog));
    ASSERT_NE(window, nullptr);
    diagram = ControlArea(window, IDC_DEVICE_DIAGRAM);
    preview = ControlArea(window, IDC_DEVICE_PREVIEW);
    DestroyWindow(window);
    UnregisterDeviceDiagramClass();
  }
  struct Shot {
    const char* name;
    int kind;
    const char* airflow;
    const char* size;
  } shots[] = {{"device-supply", DEVICE_KIND_SUPPLY, "120", "WGR-200x100"},
               {"device-extract", DEVICE_KIND_EXTRACT, "50", "EVD-125"}};
  for (const Shot& shot : shots) {
    // The old picture is deleted first, so a successful read shows that this run wrote it.
    DeleteFileA(ScreenshotPath(shot.name).c_str());
    DialogRun run = Run(shot.kind, {Action::SetText(IDC_DEVICE_AIRFLOW_LS, shot.airflow),
                                    Action::Select(IDC_DEVICE_SIZE, shot.size),
                                    Action::Screenshot(ScreenshotPath(shot.name)), Action::Cancel()});
    EXPECT_EQ(run.result, -1);
    uidriver::Image image;
    std::string error;
    ASSERT_TRUE(ReadTestPng(ScreenshotPath(shot.name), image, &error)) << shot.name << ": " << error;
    // The device's model on the preview's white ground.
    const int previewPixels = AreaPixels(preview);
    // More than a tenth of the preview differs from white, so a model was drawn; not all of it
    // does, so some white ground remains.
    EXPECT_GT(PixelsOtherThan(image, preview, kWhite), previewPixels / 10) << shot.name;
    EXPECT_LT(PixelsOtherThan(image, preview, kWhite), previewPixels) << shot.name << ": the preview has no ground";
    // The diagram: axes, grid, curves and labels in several colours over its
    // ground, not one even face.
    const AreaColours colours = ColoursOf(image, diagram);
    // At least four colours, and more than a twentieth of the diagram's pixels differ from its
    // most common ground colour.
    EXPECT_GE(colours.count, 4u) << shot.name;
    EXPECT_GT(PixelsOtherThan(image, diagram, colours.ground), AreaPixels(diagram) / 20) << shot.name;
  }
}
