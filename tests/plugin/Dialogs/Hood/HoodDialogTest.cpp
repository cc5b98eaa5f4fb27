// The hood dialog run as a user runs it, through the UI driver: it starts
// from the application's values, relists and recalculates on every change,
// applies the K, side, clamp and height rules, switches the database, and on
// OK builds the hood record and copies the values back.
#include "AddHoodDialog.h"
#include "DialogRun.h"
#include "DrawingSession.h"
#include "FixtureDatabase.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "MessageBoxAnswers.h"
#include "NodeListGetData.h"
#include "PaintedArea.h"
#include "PngReader.h"
#include "ProductDialogProcedure.h"
#include "ShowAddHoodDialog.h"
#include "TextFunctions.h"
#include "UpdateServiceStub.h"
#include "resource.h"

#include <uidriver.h>
#include <uiscreenshot.h>
#include <ticpp.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>

#include <string>
#include <utility>
#include <vector>

using uidriver::Action;
using uidriver::ControlState;
using uidriver::WindowRecord;

namespace {

// Twelve edits, three per side in North, South, West, East order. The DEPTH edit holds the app's
// Length…_mm value and the LENGTH edit holds its Width…_mm value: 200 in LengthNorth_mm shows in
// IDC_NORTH_DEPTH, and 900 typed into IDC_WEST_LENGTH comes back in WidthWest_mm.
const int kSideEdits[] = {IDC_NORTH_START, IDC_NORTH_DEPTH, IDC_NORTH_LENGTH, IDC_SOUTH_START,
                          IDC_SOUTH_DEPTH, IDC_SOUTH_LENGTH, IDC_WEST_START,  IDC_WEST_DEPTH,
                          IDC_WEST_LENGTH, IDC_EAST_START,  IDC_EAST_DEPTH,  IDC_EAST_LENGTH};
// Twenty-four static texts, a label and an "mm" text for each side edit. With a K product all of
// them are disabled. Otherwise all of them are enabled, even on sides that are not indented,
// unlike the edits.
const int kSideLabels[] = {IDC_NORTH_START_LABEL, IDC_NORTH_DEPTH_LABEL, IDC_NORTH_LENGTH_LABEL, IDC_NORTH_START_MM,
                           IDC_NORTH_DEPTH_MM,    IDC_NORTH_LENGTH_MM,   IDC_SOUTH_START_LABEL,  IDC_SOUTH_DEPTH_LABEL,
                           IDC_SOUTH_LENGTH_LABEL, IDC_SOUTH_START_MM,   IDC_SOUTH_DEPTH_MM,     IDC_SOUTH_LENGTH_MM,
                           IDC_WEST_START_LABEL,  IDC_WEST_DEPTH_LABEL,  IDC_WEST_LENGTH_LABEL,  IDC_WEST_START_MM,
                           IDC_WEST_DEPTH_MM,     IDC_WEST_LENGTH_MM,    IDC_EAST_START_LABEL,   IDC_EAST_DEPTH_LABEL,
                           IDC_EAST_LENGTH_LABEL, IDC_EAST_START_MM,     IDC_EAST_DEPTH_MM,      IDC_EAST_LENGTH_MM};
// The preview's ground.
const uint32_t kWhite = 0xFFFFFF;

// One radio per side. The record's Indentation value does not follow this order: North is 1, and
// checking West gives 2.
const int kIndentRadios[] = {IDC_NORTH_INDENT, IDC_SOUTH_INDENT, IDC_WEST_INDENT, IDC_EAST_INDENT};

// Shows the dialog with no parent window and lets RunDialogWith play the actions against it. The
// record text lands in run.info. run.result is 0 when OK built a record, and -1 on cancel, on a
// title-bar close, or when no product is listed.
DialogRun RunDialog(KerloApp& app, const std::vector<Action>& actions) {
  return RunDialogWith(actions, [&app](std::string* info) { return ShowAddHoodDialog(nullptr, &app, info); });
}

// Binding the array by reference makes sizeof give KERLO_DIM_SIZE rather than a pointer's size.
// snprintf then cuts longer text and still ends the field with a terminator.
void Set(char (&field)[KERLO_DIM_SIZE], const char* text) {
  snprintf(field, sizeof field, "%s", text);
}

// Hood values as a designer left them in the last command.
void StartValues(KerloApp& app) {
  // Type 1 checks the hood radio and lists wall hoods, while 2 is the ceiling type. ID 0 picks the
  // first listed row.
  app.IHoodType = 1;
  app.IHoodID = 0;
  Set(app.HoodLength_mm, "2000");
  Set(app.HoodWidth_mm, "1000");
  Set(app.HoodIHeight_mm, "550");
  Set(app.HoodHeightOfTop_mm, "2400");
  // The bottom is left empty so the dialog must work it out on opening: 2400 - 550 = 1850. The
  // empty cover-board height reaches the record as "0".
  Set(app.HoodHeightOfBottom_mm, "");
  Set(app.IHeightCoverBoard_mm, "");
  app.VisibleLogo = 1;
  // Indentation 1 is the North side, so only North's start, depth and length edits are enabled at
  // first.
  app.Indentation = 1;
  // Only North's measures are given. The other sides' empty fields reach the record as "0".
  Set(app.StartingNorth_mm, "300");
  Set(app.LengthNorth_mm, "200");
  Set(app.WidthNorth_mm, "800");
  // The visibility and cover-board flags are uint8_t fields, set here through pointers to all
  // eight.
  for (uint8_t* flag : {&app.VisibleNorth, &app.VisibleSouth, &app.VisibleWest, &app.VisibleEast,
                        &app.VisibleCoverBoardNorth, &app.VisibleCoverBoardSouth, &app.VisibleCoverBoardWest,
                        &app.VisibleCoverBoardEast})
    *flag = 1;
}

// Each test gets a fresh KerloApp built inside the test environment, with the stored settings the
// environment provides and the sample database open.
class HoodDialog : public testing::Test {
 protected:
  void SetUp() override {
    // An assertion in SetUp ends the test before its body runs, so no test touches an app that
    // failed to start.
    ASSERT_TRUE(env.registry.ok());
    app.reset(new KerloApp);
    // A negative Database handle means no database is open, as one test later sets by hand with
    // -1.
    ASSERT_GE(app->Database, 0) << "the sample database opens";
    StartValues(*app);
  }
  // Destroys the app explicitly while env, declared before it, is still alive.
  void TearDown() override { app.reset(); }
  // The K-product test does not call this, because it expects one driver error from typing into a
  // disabled edit.
  void ExpectClean(const DialogRun& run) { ExpectCleanRun(run); }

  KerloAppEnvironment env;
  std::unique_ptr<KerloApp> app;
};

}  // namespace

// IHoodID 2 must select the third listed row, hoods[2]. The bottom shown is worked out on opening,
// yet after Cancel the app's empty bottom stays empty.
TEST_F(HoodDialog, OpensWithTheAppsValuesAndCancelLeavesThemAsTheyWere) {
  app->IHoodID = 2;
  // The IDs the product list should hold for installation type 1, read straight from the database,
  // so the test does not depend on the list's length.
  const std::vector<std::string> hoods = ListedIds(app->Database, PRODUCT_KIND_HOOD, 1);
  DialogRun run = RunDialog(*app, {Action::Snapshot(), Action::Cancel()});
  ExpectClean(run);
  EXPECT_EQ(run.result, -1);
  EXPECT_EQ(run.info, "");
  ASSERT_EQ(run.snapshots.size(), 1u);
  const WindowRecord& shown = run.snapshots[0];
  // rfind(…, 0) == 0 tests for a prefix. The version after it is pinned only when the plugin
  // module is loaded, as in a later test.
  EXPECT_EQ(shown.title.rfind("Kerlo - add hood module ", 0), 0u) << shown.title;
  EXPECT_EQ(Text(shown, IDC_HOOD_LENGTH), "2000");
  EXPECT_EQ(Text(shown, IDC_HOOD_WIDTH), "1000");
  EXPECT_EQ(Text(shown, IDC_HOOD_HEIGHT), "550");
  EXPECT_EQ(Text(shown, IDC_HOOD_TOP), "2400");
  EXPECT_EQ(Text(shown, IDC_HOOD_BOTTOM), "1850") << "worked out on opening";
  EXPECT_EQ(Text(shown, IDC_NORTH_START), "300");
  EXPECT_EQ(Text(shown, IDC_NORTH_DEPTH), "200");
  EXPECT_EQ(Text(shown, IDC_NORTH_LENGTH), "800");
  EXPECT_EQ(Control(shown, IDC_HOOD_PRODUCT).items, hoods);
  EXPECT_EQ(Selected(shown, IDC_HOOD_PRODUCT), hoods[2]);
  EXPECT_EQ(Check(shown, IDC_HOOD_TYPE_HOOD), BST_CHECKED);
  EXPECT_EQ(Check(shown, IDC_HOOD_TYPE_CEILING), BST_UNCHECKED);
  EXPECT_EQ(Check(shown, IDC_HOOD_DB_LOCAL), BST_CHECKED);
  EXPECT_EQ(Check(shown, IDC_NORTH_INDENT), BST_CHECKED);
  EXPECT_EQ(Check(shown, IDC_HOOD_LOGO), BST_CHECKED);
  EXPECT_EQ(Text(shown, IDC_HOOD_DB_NAME), app->TK_DB_Local_Name);
  EXPECT_TRUE(Enabled(shown, IDC_HOOD_DB_CHANGE));
  EXPECT_EQ(Text(shown, IDOK), "Ok");
  EXPECT_EQ(Text(shown, IDCANCEL), "Cancel");
  EXPECT_EQ(Text(shown, IDC_HOOD_TYPE_LABEL), "Type");
  // The texts as the template has them, spelling included.
  for (int radio : kIndentRadios) EXPECT_EQ(Text(shown, radio), "Intendation");
  EXPECT_EQ(Text(shown, IDC_NORTH_VISIBLE), "Visible");
  EXPECT_EQ(Text(shown, IDC_WEST_COVER), "Cover board");
  // Cancel copies nothing back.
  EXPECT_EQ(app->IHoodID, 2);
  EXPECT_STREQ(app->HoodHeightOfBottom_mm, "");
}

// Only a product is chosen before OK, so the record carries the starting values plus every
// default.
TEST_F(HoodDialog, OkBuildsTheHoodRecordAndCopiesTheValuesBack) {
  const std::vector<std::string> hoods = ListedIds(app->Database, PRODUCT_KIND_HOOD, 1);
  // The record's IHoodID is the product's row index in the listed IDs, not a number from the
  // product.
  const int row = IndexOf(hoods, "HMW-2000");
  ASSERT_GE(row, 0);
  DialogRun run = RunDialog(*app, {Action::Select(IDC_HOOD_PRODUCT, "HMW-2000"), Action::Ok()});
  ExpectClean(run);
  ASSERT_EQ(run.result, 0);

  ticpp::Document record;
  record.Parse(run.info);
  ticpp::Element hood = record.FirstChildElement();
  EXPECT_EQ(hood.Value(), "hood");
  // Attribute order is part of the expectation, because Attributes returns the attributes in
  // document order. Sides without typed measures come out as "0".
  const std::vector<std::pair<std::string, std::string>> attributes = {
      {"HoodLength_mm", "2000"},     {"HoodWidth_mm", "1000"},         {"HoodIHeight_mm", "550"},
      {"HoodHeightOfTop_mm", "2400"}, {"HoodHeightOfBottom_mm", "1850"}, {"IHeightCoverBoard_mm", "0"},
      {"IHoodType", "1"},            {"IHoodID", std::to_string(row)}, {"VisibleLogo", "1"},
      {"Indentation", "1"},          {"VisibleNorth", "1"},            {"VisibleCoverBoardNorth", "1"},
      {"StartingNorth_mm", "300"},   {"LengthNorth_mm", "200"},        {"WidthNorth_mm", "800"},
      {"VisibleSouth", "1"},         {"VisibleCoverBoardSouth", "1"},  {"StartingSouth_mm", "0"},
      {"LengthSouth_mm", "0"},        {"WidthSouth_mm", "0"},            {"VisibleWest", "1"},
      {"VisibleCoverBoardWest", "1"}, {"StartingWest_mm", "0"},         {"LengthWest_mm", "0"},
      {"WidthWest_mm", "0"},          {"VisibleEast", "1"},             {"VisibleCoverBoardEast", "1"},
      {"StartingEast_mm", "0"},       {"LengthEast_mm", "0"},            {"WidthEast_mm", "0"}};
  EXPECT_EQ(Attributes(hood), attributes);
  // In the model text the side keys follow the order W2, W4, W1, W3 and then CP2, CP4, CP1, CP3.
  // XYI, DI and LI carry the indented side's start, depth and length, here North's 300, 200 and
  // 800.
  const std::vector<std::pair<std::string, std::string>> children = {
      {"wlx_class_id", "OTP"},
      {"wlx_class_name", "dHoodType"},
      {"family_id", "HMW-*"},
      {"product_id", "HMW-2000"},
      {"svdparams",
       "L=2000;W=1000;H=550;CPH=0;LOG=1;TYP=2;XYI=300;DI=200;LI=800;W2=1;W4=1;W1=1;W3=1;CP2=1;CP4=1;CP1=1;CP3=1;"},
      {"info", "HMW-2000"}};
  EXPECT_EQ(Children(hood), children);
  // The record is one line, with no newline anywhere.
  EXPECT_EQ(run.info.find('\n'), std::string::npos);
  // The record must start with the hood element and HoodLength_mm as its first attribute, checked
  // on the raw text rather than on the parsed document.
  EXPECT_EQ(run.info.rfind("<hood HoodLength_mm=\"2000\"", 0), 0u) << run.info;

  // IHoodID is compared as a float; after OK the app holds the chosen row.
  EXPECT_EQ(app->IHoodID, static_cast<float>(row));
  EXPECT_EQ(app->IHoodType, 1);
  EXPECT_STREQ(app->HoodHeightOfBottom_mm, "1850");
  EXPECT_EQ(app->Indentation, 1u);
}

// Thirteen changes and then OK. The snapshot is taken before OK, so it shows the bottom the dialog
// recalculated along the way.
TEST_F(HoodDialog, UserChangesReachTheRecordAndTheApp) {
  DialogRun run = RunDialog(*app, {Action::Select(IDC_HOOD_PRODUCT, "HMI-2500"),
                             Action::SetText(IDC_HOOD_LENGTH, "2500"),
                             Action::SetText(IDC_HOOD_WIDTH, "2500"),
                             Action::SetText(IDC_HOOD_HEIGHT, "600"),
                             Action::SetText(IDC_HOOD_COVER_HEIGHT, "300"),
                             Action::Check(IDC_HOOD_LOGO, false),
                             Action::Check(IDC_WEST_INDENT, true),
                             Action::SetText(IDC_WEST_START, "400"),
                             Action::SetText(IDC_WEST_DEPTH, "150"),
                             Action::SetText(IDC_WEST_LENGTH, "900"),
                             Action::Check(IDC_SOUTH_VISIBLE, false),
                             Action::Check(IDC_NORTH_COVER, false),
                             Action::Check(IDC_SOUTH_COVER, false),
                             Action::Check(IDC_EAST_COVER, false),
                             Action::Snapshot(),
                             Action::Ok()});
  ExpectClean(run);
  ASSERT_EQ(run.result, 0);
  ASSERT_EQ(run.snapshots.size(), 1u);
  // Only the West cover board is left: the bottom is 2400 - 600 - 300.
  EXPECT_EQ(Text(run.snapshots[0], IDC_HOOD_BOTTOM), "1500");
  ticpp::Document record;
  record.Parse(run.info);
  ticpp::Element hood = record.FirstChildElement();
  // Checking the West radio gives Indentation 2, and XYI, DI and LI then carry West's 400, 150 and
  // 900.
  EXPECT_EQ(hood.GetAttribute("Indentation"), "2");
  EXPECT_EQ(hood.GetAttribute("VisibleLogo"), "0");
  EXPECT_EQ(hood.GetAttribute("VisibleSouth"), "0");
  EXPECT_EQ(hood.GetAttribute("VisibleCoverBoardWest"), "1");
  EXPECT_EQ(hood.GetAttribute("VisibleCoverBoardNorth"), "0");
  EXPECT_EQ(hood.GetAttribute("StartingWest_mm"), "400");
  EXPECT_EQ(hood.GetAttribute("LengthWest_mm"), "150");
  EXPECT_EQ(hood.GetAttribute("WidthWest_mm"), "900");
  EXPECT_EQ(hood.GetAttribute("HoodHeightOfBottom_mm"), "1500");
  EXPECT_EQ(hood.FirstChildElement("product_id").GetText(), "HMI-2500");
  // South hidden shows as W4=0 and the West cover board left on as CP1=1. TYP is 1 for this HMI
  // product, against 2 for HMW-2000.
  EXPECT_EQ(hood.FirstChildElement("svdparams").GetText(),
            "L=2500;W=2500;H=600;CPH=300;LOG=0;TYP=1;XYI=400;DI=150;LI=900;W2=1;W4=0;W1=1;W3=1;CP2=0;CP4=0;CP1=1;"
            "CP3=0;");
  // OK copies every changed value back into the app, as text for the measures and as numbers for
  // the flags.
  EXPECT_EQ(app->Indentation, 2u);
  EXPECT_EQ(app->VisibleLogo, 0);
  EXPECT_EQ(app->VisibleSouth, 0);
  EXPECT_EQ(app->VisibleCoverBoardNorth, 0);
  EXPECT_STREQ(app->StartingWest_mm, "400");
  EXPECT_STREQ(app->LengthWest_mm, "150");
  EXPECT_STREQ(app->WidthWest_mm, "900");
  EXPECT_STREQ(app->IHeightCoverBoard_mm, "300");
  EXPECT_STREQ(app->HoodIHeight_mm, "600");
}

// The HMK product is chosen, then HMW-1500, then HMK again, so the snapshots show K and non-K
// states and the record is built for K.
TEST_F(HoodDialog, AKProductHasNoIndentation) {
  DialogRun run = RunDialog(*app, {Action::Select(IDC_HOOD_PRODUCT, "HMK-1600"), Action::Snapshot(),
                             Action::SetText(IDC_NORTH_START, "100"),  // refused: the edit is disabled
                             Action::Select(IDC_HOOD_PRODUCT, "HMW-1500"), Action::Snapshot(),
                             Action::Select(IDC_HOOD_PRODUCT, "HMK-1600"), Action::Ok()});
  ASSERT_EQ(run.snapshots.size(), 2u);
  // The one expected error is the refused SetText on IDC_NORTH_START, which is why ExpectClean is
  // not called here.
  ASSERT_EQ(run.errors.size(), 1u) << "typing into a disabled edit is refused";
  const WindowRecord& k = run.snapshots[0];
  for (int id : kIndentRadios) EXPECT_FALSE(Enabled(k, id)) << id;
  for (int id : kSideEdits) EXPECT_FALSE(Enabled(k, id)) << id;
  for (int id : kSideLabels) EXPECT_FALSE(Enabled(k, id)) << id;
  EXPECT_TRUE(Enabled(k, IDC_NORTH_VISIBLE));
  // A K product still keeps each side's visibility and cover-board checkboxes usable.
  EXPECT_TRUE(Enabled(k, IDC_EAST_COVER));
  // Without K: the radios, and only the indented side's (North's) edits.
  const WindowRecord& other = run.snapshots[1];
  for (int id : kIndentRadios) EXPECT_TRUE(Enabled(other, id)) << id;
  for (int id : kSideLabels) EXPECT_TRUE(Enabled(other, id)) << id;
  for (int id : kSideEdits) EXPECT_EQ(Enabled(other, id), id == IDC_NORTH_START || id == IDC_NORTH_DEPTH ||
                                                               id == IDC_NORTH_LENGTH)
      << id;
  ASSERT_EQ(run.result, 0);
  ticpp::Document record;
  record.Parse(run.info);
  std::string params = record.FirstChildElement().FirstChildElement("svdparams").GetText();
  // A K product writes TYP=5 and leaves out the start XYI and the length LI, while its Indentation
  // attribute keeps the chosen side.
  EXPECT_NE(params.find("TYP=5;"), std::string::npos) << params;
  EXPECT_EQ(params.find("XYI="), std::string::npos) << params;
  EXPECT_EQ(params.find("LI="), std::string::npos) << params;
  EXPECT_EQ(record.FirstChildElement().GetAttribute("Indentation"), "1") << "the side stays as chosen";
}

// Checking a radio moves the three enabled edits to that side and unchecks the radio before it.
TEST_F(HoodDialog, ChoosingAnotherSideMovesTheEnabledEdits) {
  DialogRun run = RunDialog(*app, {Action::Check(IDC_EAST_INDENT, true), Action::Snapshot(),
                             Action::Check(IDC_SOUTH_INDENT, true), Action::Snapshot(), Action::Cancel()});
  ExpectClean(run);
  ASSERT_EQ(run.snapshots.size(), 2u);
  for (int id : kSideEdits) {
    EXPECT_EQ(Enabled(run.snapshots[0], id), id == IDC_EAST_START || id == IDC_EAST_DEPTH || id == IDC_EAST_LENGTH)
        << id;
    EXPECT_EQ(Enabled(run.snapshots[1], id),
              id == IDC_SOUTH_START || id == IDC_SOUTH_DEPTH || id == IDC_SOUTH_LENGTH)
        << id;
  }
  EXPECT_EQ(Check(run.snapshots[1], IDC_SOUTH_INDENT), BST_CHECKED);
  EXPECT_EQ(Check(run.snapshots[1], IDC_EAST_INDENT), BST_UNCHECKED);
  // The side chosen in the dialog reaches the app only on OK.
  EXPECT_EQ(app->Indentation, 1u) << "cancelled";
}

// With every cover board off, the 200 mm cover height is not counted, so top 2500 gives bottom
// 2500 - 550 = 1950. After the West cover board is checked, typing the top again gives 2500 - 550
// - 200 = 1750. Typing bottom 1000 then gives top 1000 + 550 + 200 = 1750.
TEST_F(HoodDialog, HeightRulesWriteTheOtherHeight) {
  Set(app->IHeightCoverBoard_mm, "200");
  app->VisibleCoverBoardNorth = app->VisibleCoverBoardSouth = app->VisibleCoverBoardWest =
      app->VisibleCoverBoardEast = 0;
  DialogRun run = RunDialog(*app, {Action::SetText(IDC_HOOD_TOP, "2500"), Action::Snapshot(),
                             Action::Check(IDC_WEST_COVER, true), Action::SetText(IDC_HOOD_TOP, "2500"),
                             Action::Snapshot(), Action::SetText(IDC_HOOD_BOTTOM, "1000"), Action::Snapshot(),
                             Action::SetText(IDC_HOOD_TOP, "1e300"), Action::Snapshot(),
                             Action::SetText(IDC_HOOD_BOTTOM, "-1e300"), Action::Snapshot(), Action::Cancel()});
  ExpectClean(run);
  ASSERT_EQ(run.snapshots.size(), 5u);
  EXPECT_EQ(Text(run.snapshots[0], IDC_HOOD_BOTTOM), "1950");
  EXPECT_EQ(Text(run.snapshots[1], IDC_HOOD_BOTTOM), "1750");
  EXPECT_EQ(Text(run.snapshots[2], IDC_HOOD_TOP), "1750");
  // Numbers no field can show are held at what a 7-character edit shows.
  EXPECT_EQ(Text(run.snapshots[3], IDC_HOOD_BOTTOM), "9999999");
  EXPECT_EQ(Text(run.snapshots[4], IDC_HOOD_TOP), "-999999");
}

// The hood is 3000 long, so a North start of 2500 leaves room for a length of only 3000 - 2500 =
// 500.
TEST_F(HoodDialog, MeasuresAreKeptWithinTheirLimitsOnEveryChange) {
  Set(app->HoodLength_mm, "3000");
  DialogRun run = RunDialog(*app, {Action::SetText(IDC_NORTH_START, "2500"), Action::SetText(IDC_NORTH_LENGTH, "800"),
                             Action::Snapshot(), Action::SetText(IDC_HOOD_LENGTH, "-5"), Action::Snapshot(),
                             Action::SetText(IDC_HOOD_LENGTH, "1234567"), Action::SetText(IDC_HOOD_WIDTH, "12.5"),
                             Action::Snapshot(), Action::SetText(IDC_HOOD_TOP, "1e300"), Action::Ok()});
  ExpectClean(run);
  ASSERT_EQ(run.snapshots.size(), 3u);
  EXPECT_EQ(Text(run.snapshots[0], IDC_NORTH_LENGTH), "500");
  // A negative length is held at 0, and the North start, no longer within a length of 0, is held
  // at 0 too.
  EXPECT_EQ(Text(run.snapshots[1], IDC_HOOD_LENGTH), "0");
  EXPECT_EQ(Text(run.snapshots[1], IDC_NORTH_START), "0") << "the start follows the new length";
  // 1234567 is held at 999999, the largest measure the record allows. Width 12.5 stays as typed,
  // decimals and all.
  EXPECT_EQ(Text(run.snapshots[2], IDC_HOOD_LENGTH), "999999");
  EXPECT_EQ(Text(run.snapshots[2], IDC_HOOD_WIDTH), "12.5");
  ASSERT_EQ(run.result, 0);
  // "1e300" fits the edit; the top is held within what its field shows, and
  // the bottom worked out from it fits its field.
  ticpp::Document record;
  record.Parse(run.info);
  EXPECT_EQ(record.FirstChildElement().GetAttribute("HoodHeightOfTop_mm"), "9999999");
  // Top 1e300 is held at 9999999, and the bottom is 9999999 - 550 = 9999449. The cover height is
  // empty and counts as 0.
  EXPECT_EQ(record.FirstChildElement().GetAttribute("HoodHeightOfBottom_mm"), "9999449");
  EXPECT_STREQ(app->HoodHeightOfTop_mm, "9999999");
  EXPECT_STREQ(app->HoodHeightOfBottom_mm, "9999449");
}

TEST_F(HoodDialog, TheInstallationTypeRelistsTheProducts) {
  // Type 2 lists the ceiling products. At least three rows are required so that row index 2
  // exists.
  const std::vector<std::string> ceilings = ListedIds(app->Database, PRODUCT_KIND_HOOD, 2);
  ASSERT_GE(ceilings.size(), 3u);
  DialogRun run = RunDialog(*app, {Action::Check(IDC_HOOD_TYPE_CEILING, true), Action::Snapshot(),
                             Action::SelectIndex(IDC_HOOD_PRODUCT, 2), Action::Ok()});
  ExpectClean(run);
  ASSERT_EQ(run.snapshots.size(), 1u);
  EXPECT_EQ(Control(run.snapshots[0], IDC_HOOD_PRODUCT).items, ceilings);
  ASSERT_EQ(run.result, 0);
  ticpp::Document record;
  record.Parse(run.info);
  EXPECT_EQ(record.FirstChildElement().GetAttribute("IHoodType"), "2");
  // The row index is counted within the ceiling list, not the whole database.
  EXPECT_EQ(record.FirstChildElement().GetAttribute("IHoodID"), "2") << "the third row";
  EXPECT_EQ(record.FirstChildElement().FirstChildElement("product_id").GetText(), ceilings[2]);
  EXPECT_EQ(app->IHoodType, 2);
  EXPECT_EQ(app->IHoodID, 2);
}

TEST_F(HoodDialog, TheInternetDatabaseIsTakenAtOnceAndKeptAfterCancel) {
  // A local stub of the update service. It serves an index naming one file, with the bytes of the
  // "vendor" fixture as that file.
  UpdateServiceStub service;
  ASSERT_TRUE(service.listening());
  service.ServeIndex({"Kerlo_17b.zvd"});
  service.ServeFile("Kerlo_17b.zvd", FixtureBytes("vendor"));
  // The service address is read when the app starts.
  ASSERT_TRUE(env.registry.SetString(false, "UpdateServiceAddress", service.Base()));
  app.reset(new KerloApp);
  StartValues(*app);
  // The app starts on the local database, type 1; type 2 is the internet database.
  ASSERT_EQ(app->DatabaseType, 1u);
  // Checking the internet radio downloads and switches right away, before OK or Cancel.
  DialogRun run = RunDialog(*app, {Action::Check(IDC_HOOD_DB_INTERNET, true), Action::Snapshot(), Action::Cancel()});
  ExpectClean(run);
  EXPECT_EQ(run.result, -1);
  ASSERT_EQ(run.snapshots.size(), 1u);
  EXPECT_EQ(Text(run.snapshots[0], IDC_HOOD_DB_NAME), "Kerlo_17b.zvd");
  // The change button works only for a local database.
  EXPECT_FALSE(Enabled(run.snapshots[0], IDC_HOOD_DB_CHANGE));
  EXPECT_EQ(Check(run.snapshots[0], IDC_HOOD_DB_INTERNET), BST_CHECKED);
  // The small served database holds no hoods.
  EXPECT_TRUE(Control(run.snapshots[0], IDC_HOOD_PRODUCT).items.empty());
  // Cancel does not undo the switch: the app keeps type 2 and the downloaded file's name.
  EXPECT_EQ(app->DatabaseType, 2u);
  EXPECT_STREQ(app->TK_DB_Internet_Name_src, "Kerlo_17b.zvd");
  // Exactly one request for the file: the download happens once, not again on later repaints or
  // changes.
  EXPECT_EQ(service.Requests(FileRequest("Kerlo_17b.zvd")), 1);
}

TEST_F(HoodDialog, AFailedSwitchKeepsTheDatabaseAndTriesAgainOnTheNextChange) {
  // Nothing listens on this port: the download fails at once.
  ASSERT_TRUE(env.registry.SetString(false, "UpdateServiceAddress", "http://127.0.0.1:1"));
  app.reset(new KerloApp);
  StartValues(*app);
  const xvdb before = app->Database;
  const std::vector<std::string> hoods = ListedIds(app->Database, PRODUCT_KIND_HOOD, 1);
  // Every failed attempt shows a message box, which MsgBox(IDOK) answers. Changing the length
  // while the radio still says internet and the app is still local tries the download again.
  DialogRun run = RunDialog(*app, {Action::Check(IDC_HOOD_DB_INTERNET, true), Action::MsgBox(IDOK), Action::Snapshot(),
                             Action::SetText(IDC_HOOD_LENGTH, "1800"), Action::MsgBox(IDOK), Action::Snapshot(),
                             Action::Check(IDC_HOOD_DB_LOCAL, true), Action::Snapshot(), Action::Cancel()});
  ExpectClean(run);
  ASSERT_EQ(run.snapshots.size(), 3u);
  int boxes = 0;
  for (const WindowRecord& r : run.records)
    if (r.kind == uidriver::WindowKind::MsgBox && r.why == "shown") {
      ++boxes;
      EXPECT_EQ(r.message, "Can't download database file");
    }
  // Checking local again ends the mismatch, so no third box appears.
  EXPECT_EQ(boxes, 2) << "every change tries again while the choice differs";
  EXPECT_EQ(Control(run.snapshots[0], IDC_HOOD_PRODUCT).items, hoods) << "the sample stays open";
  EXPECT_EQ(Check(run.snapshots[1], IDC_HOOD_DB_INTERNET), BST_CHECKED);
  EXPECT_EQ(Check(run.snapshots[2], IDC_HOOD_DB_LOCAL), BST_CHECKED);
  EXPECT_TRUE(Enabled(run.snapshots[2], IDC_HOOD_DB_CHANGE));
  // After both failures the app keeps its local type and the very same database handle.
  EXPECT_EQ(app->DatabaseType, 1u);
  EXPECT_EQ(app->Database, before);
}

TEST_F(HoodDialog, ALocalDatabaseChosenThroughTheFileDialog) {
  // The family and product IDs contain "&", so the record must escape them. The display names in
  // the list differ from the IDs.
  productdb::FixtureDatabase other(
      "hooddialog",
      productdb::HeaderRecord() +
          "record OTP \"A&B-*\"\n  1150 = 2\n  1529 = \"1\"\n  1525 = \"SV-HOOD-WALL\"\n  1604 = \"A&B-1\" \"A&B-2\"\n"
          "record OTP \"A&B-1\"\n  1505 = \"A&B 1\"\n"
          "record OTP \"A&B-2\"\n  1505 = \"A&B 2\"\n",
      {"SV-HOOD-WALL"});
  ASSERT_TRUE(other.ok()) << other.error();
  const std::string sample = app->TK_DB_Local_Name;
  // The first file dialog is cancelled and must change nothing. The second picks the fixture's
  // path, and the list is rebuilt from that database.
  DialogRun run = RunDialog(*app, {Action::Click(IDC_HOOD_DB_CHANGE), Action::FileCancel(), Action::Snapshot(),
                             Action::Click(IDC_HOOD_DB_CHANGE), Action::File(other.path()), Action::Snapshot(),
                             Action::Select(IDC_HOOD_PRODUCT, "A&B 2"), Action::Ok()});
  ExpectClean(run);
  ASSERT_EQ(run.snapshots.size(), 2u);
  EXPECT_EQ(Text(run.snapshots[0], IDC_HOOD_DB_NAME), sample) << "cancelling changes nothing";
  EXPECT_EQ(Text(run.snapshots[1], IDC_HOOD_DB_NAME), other.path());
  // The list shows the product names, while the record's product_id carries the matching ID,
  // "A&B-2".
  EXPECT_EQ(Control(run.snapshots[1], IDC_HOOD_PRODUCT).items, (std::vector<std::string>{"A&B 1", "A&B 2"}));
  // The file dialog was the product database one.
  int fileDialogs = 0;
  for (const WindowRecord& r : run.records)
    if (r.kind == uidriver::WindowKind::FileDialog && r.why == "shown") {
      ++fileDialogs;
      EXPECT_EQ(r.title, "Open database");
    }
  EXPECT_EQ(fileDialogs, 2);
  ASSERT_EQ(run.result, 0);
  EXPECT_STREQ(app->TK_DB_Local_Name, other.path().c_str());
  // Outside texts are escaped in the record.
  EXPECT_NE(run.info.find("<family_id>A&amp;B-*</family_id>"), std::string::npos) << run.info;
  ticpp::Document record;
  record.Parse(run.info);
  EXPECT_EQ(record.FirstChildElement().FirstChildElement("product_id").GetText(), "A&B-2");
  // "A&B 2" is the second listed row, so IHoodID is 1.
  EXPECT_EQ(record.FirstChildElement().GetAttribute("IHoodID"), "1");
  app.reset();  // closes the fixture before it is deleted
}

// A database with only its header lists no hood, so OK can build no record.
TEST_F(HoodDialog, WithoutAProductOkPlacesNothing) {
  productdb::FixtureDatabase empty("hoodless", productdb::HeaderRecord());
  ASSERT_TRUE(empty.ok()) << empty.error();
  // The empty fixture is opened before the start values are set again.
  ASSERT_EQ(app->ChangeDatabase(KERLO_DB_LOCAL, empty.path().c_str(), nullptr), KERLO_DB_OK);
  StartValues(*app);
  DialogRun run = RunDialog(*app, {Action::Snapshot(), Action::Ok()});
  ExpectClean(run);
  ASSERT_EQ(run.snapshots.size(), 1u);
  EXPECT_TRUE(Control(run.snapshots[0], IDC_HOOD_PRODUCT).items.empty());
  // With no product, OK ends like Cancel: result -1, no record, nothing copied back.
  EXPECT_EQ(run.result, -1);
  EXPECT_EQ(run.info, "");
  EXPECT_STREQ(app->HoodHeightOfBottom_mm, "") << "nothing copied back";
  AddHoodDialog dialog(app.get());
  std::string info = "x";
  // BuildRecord, called with no dialog window, returns -1 and empties info when there are no rows
  // at all.
  EXPECT_EQ(dialog.BuildRecord(info), -1) << "no rows at all";
  EXPECT_EQ(info, "");
  app.reset();
}

// What a careless or hostile user types into every measure and the top.
struct TypedInput {
  const char* name;
  std::string text;
};

// The hood fixture's SetUp and members, with one TypedInput per instance.
class HoodDialogTypedInput : public HoodDialog, public testing::WithParamInterface<TypedInput> {};

// The working drawing's helpers, for a test that places what a dialog gave.
struct Drawing : DrawingSession {
  using DrawingSession::Answer;
  using DrawingSession::BlockNames;
  using DrawingSession::Transcript;
  void TestBody() override {}
};

// Whether text is a plain number within [minimum, maximum].
testing::AssertionResult NumberWithin(const std::string& what, const std::string& text, double minimum,
                                      double maximum) {
  double value = 0;
  if (!ReadPlainNumber(text.c_str(), &value)) return testing::AssertionFailure() << what << " \"" << text << "\"";
  if (value < minimum || value > maximum)
    return testing::AssertionFailure() << what << " " << text << " outside " << minimum << ".." << maximum;
  return testing::AssertionSuccess();
}

// The same text is typed into nine fields and then OK is pressed. Whatever the dialog made of it
// must reach the record, the model text, the app and a placed block only as numbers within the
// limits.
TEST_P(HoodDialogTypedInput, OnlyNumbersWithinTheLimitsReachTheRecordAndTheModel) {
  const std::string typed = GetParam().text;
  std::vector<Action> actions = {Action::Select(IDC_HOOD_PRODUCT, "HMW-2000")};
  for (int id : {IDC_HOOD_LENGTH, IDC_HOOD_WIDTH, IDC_HOOD_HEIGHT, IDC_HOOD_COVER_HEIGHT, IDC_HOOD_BOTTOM,
                 IDC_HOOD_TOP, IDC_NORTH_START, IDC_NORTH_DEPTH, IDC_NORTH_LENGTH})
    actions.push_back(Action::SetText(id, typed));
  actions.push_back(Action::Ok());
  DialogRun run = RunDialog(*app, actions);
  ExpectClean(run);
  ASSERT_EQ(run.result, 0);

  ticpp::Document record;
  record.Parse(run.info);
  ticpp::Element hood = record.FirstChildElement();
  // Sizes, the cover height and every side measure stay within 0..999999. The two heights have the
  // wider range -999999..9999999, as the height rules hold them.
  for (const char* name : {"HoodLength_mm", "HoodWidth_mm", "HoodIHeight_mm", "IHeightCoverBoard_mm"})
    EXPECT_TRUE(NumberWithin(name, hood.GetAttribute(name), 0, 999999));
  for (const char* name : {"HoodHeightOfTop_mm", "HoodHeightOfBottom_mm"})
    EXPECT_TRUE(NumberWithin(name, hood.GetAttribute(name), -999999, 9999999));
  for (const char* side : {"North", "South", "West", "East"})
    for (const char* measure : {"Starting", "Length", "Width"}) {
      const std::string name = std::string(measure) + side + "_mm";
      EXPECT_TRUE(NumberWithin(name, hood.GetAttribute(name), 0, 999999));
    }
  // Every measure of the model text is a number within its limits.
  const std::string params = hood.FirstChildElement("svdparams").GetText(false);
  // Splitting on ";" leaves an empty piece after the final separator, which is skipped. Every
  // other piece must be key=value.
  for (const std::string& pair : SplitString(params, ";")) {
    if (pair.empty()) continue;
    const size_t equals = pair.find('=');
    ASSERT_NE(equals, std::string::npos) << params;
    EXPECT_TRUE(NumberWithin(pair.substr(0, equals), pair.substr(equals + 1), 0, 999999)) << params;
  }
  EXPECT_TRUE(NumberWithin("the app's top", app->HoodHeightOfTop_mm, -999999, 9999999));

  // Placed, the record gives a block with geometry at a bounded height, or
  // nothing at all.
  acstubEchoTranscript(0);
  acstubClearTranscript();
  acstubTakeRemainingAnswers();
  acstubNewDrawing();
  // The queued answers for the placement's point and angle prompts.
  Drawing::Answer("point 0,0");
  Drawing::Answer("angle 0");
  AcDbObjectId placed;
  const int inserted = app->InsertBlockFromZVD(run.info.c_str(), placed);
  // Takes back any answers the insertion did not use, so none reach a later prompt.
  acstubTakeRemainingAnswers();
  const std::vector<std::string> blocks = Drawing::BlockNames();
  // InsertBlockFromZVD returns 0 with a placed block reference, or -1 with nothing placed and a
  // message in the transcript.
  if (inserted == 0) {
    ASSERT_FALSE(placed.isNull()) << Drawing::Transcript();
    AcDbBlockReference* reference = nullptr;
    ASSERT_EQ(acdbOpenObject(reference, placed, AcDb::kForRead), Acad::eOk);
    // The reference's height must lie within the range the heights are held to.
    const double z = reference->position().z;
    const AcDbObjectId block = reference->blockTableRecord();
    // Each object opened for reading is closed again before the next one is opened.
    reference->close();
    EXPECT_TRUE(z >= -999999 && z <= 9999999) << z;
    AcDbBlockTableRecord* definition = nullptr;
    ASSERT_EQ(acdbOpenObject(definition, block, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    definition->newIterator(it);
    // The block definition's iterator must have at least one entity, so an empty block counts as a
    // failure.
    EXPECT_FALSE(it->done()) << "a block without geometry was placed";
    // newIterator hands the iterator to the caller, who deletes it.
    delete it;
    definition->close();
  } else {
    EXPECT_EQ(inserted, -1);
    EXPECT_TRUE(placed.isNull());
    // A failed insertion leaves no block definition behind in the drawing.
    EXPECT_EQ(blocks, std::vector<std::string>{});
    EXPECT_NE(Drawing::Transcript().find("InsertBlockFromZVD Cannot create block"), std::string::npos)
        << Drawing::Transcript();
  }
}

// Eight inputs: empty, huge of each sign, NaN, infinity, letters, a number with letters after it,
// and 300 nines. The last lambda names each instance after its name field.
INSTANTIATE_TEST_SUITE_P(
    Inputs, HoodDialogTypedInput,
    testing::Values(TypedInput{"Empty", ""}, TypedInput{"HugeNegative", "-1e300"}, TypedInput{"Huge", "1e300"},
                    TypedInput{"NaN", "NaN"}, TypedInput{"Infinity", "inf"}, TypedInput{"Letters", "abc"},
                    TypedInput{"NumberAndLetters", "12abc"}, TypedInput{"ThreeHundredDigits", std::string(300, '9')}),
    [](const testing::TestParamInfo<TypedInput>& info) { return info.param.name; });

// Stored settings outside their domain reach the dialog as their defaults.
TEST_F(HoodDialog, SettingsOutsideTheirDomainOpenWithTheDefaults) {
  // The app is destroyed first, so the new one reads the values written below when it starts.
  app.reset();
  for (const char* name : {"DatabaseType", "IHoodType", "Indentation", "IHoodID", "VisibleLogo"})
    ASSERT_TRUE(env.registry.SetDword(false, name, 0xFFFFFFFFu)) << name;
  ASSERT_TRUE(env.registry.SetString(false, "HoodLength_mm", "abc"));
  ASSERT_TRUE(env.registry.SetString(false, "HoodWidth_mm", "nan"));
  ASSERT_TRUE(env.registry.SetString(false, "HoodHeightOfTop_mm", "-1e300"));
  {
    // Collects any message boxes the new app shows while it starts. None are expected, because the
    // sample database still opens.
    MessageBoxAnswers answers(0);
    app.reset(new KerloApp);
    EXPECT_TRUE(answers.Boxes().empty()) << "the sample database opens";
  }
  DialogRun run = RunDialog(*app, {Action::Snapshot(), Action::Cancel()});
  ExpectClean(run);
  ASSERT_EQ(run.snapshots.size(), 1u);
  const WindowRecord& shown = run.snapshots[0];
  EXPECT_EQ(Check(shown, IDC_HOOD_DB_LOCAL), BST_CHECKED);
  EXPECT_EQ(Check(shown, IDC_HOOD_TYPE_HOOD), BST_CHECKED);
  EXPECT_EQ(Check(shown, IDC_NORTH_INDENT), BST_CHECKED);
  EXPECT_EQ(Check(shown, IDC_HOOD_LOGO), BST_CHECKED);
  EXPECT_EQ(Text(shown, IDC_HOOD_DB_NAME), KerloAppEnvironment::DefaultDatabase());
  // An out-of-range row falls back to the first listed row.
  EXPECT_EQ(Selected(shown, IDC_HOOD_PRODUCT), ListedIds(app->Database, PRODUCT_KIND_HOOD, 1).at(0));
  // Stored texts that are not plain numbers open as empty fields.
  EXPECT_EQ(Text(shown, IDC_HOOD_LENGTH), "");
  EXPECT_EQ(Text(shown, IDC_HOOD_WIDTH), "");
  EXPECT_EQ(Text(shown, IDC_HOOD_TOP), "");
}

// Without an open database the dialog names none, and the preview's failure
// reaches the command line once, however often the dialog repaints.
TEST_F(HoodDialog, WithoutADatabaseTheFailureIsPrintedOncePerDialog) {
  // Closes the database and marks the handle as none, so the list and the preview have no data.
  xvclosedatabase(app->Database);
  app->Database = -1;
  acstubEchoTranscript(0);
  acstubClearTranscript();
  // The checkbox toggles make the preview repaint several times, yet the failure line must be
  // printed only once.
  DialogRun run = RunDialog(*app, {Action::Snapshot(), Action::Check(IDC_HOOD_LOGO, false),
                                   Action::Check(IDC_HOOD_LOGO, true), Action::Check(IDC_NORTH_VISIBLE, false),
                                   Action::Snapshot(), Action::Cancel()});
  ExpectClean(run);
  ASSERT_EQ(run.snapshots.size(), 2u);
  // The name text shows a single space rather than the template's text.
  EXPECT_EQ(Text(run.snapshots[0], IDC_HOOD_DB_NAME), " ") << "no file named, not the template's text";
  EXPECT_TRUE(Control(run.snapshots[1], IDC_HOOD_PRODUCT).items.empty());
  const std::string printed = acstubTranscriptText();
  const std::string line = "Kerlo Tarnvik plugin: Can't open product database\n";
  const size_t first = printed.find(line);
  EXPECT_NE(first, std::string::npos) << printed;
  // A search from just after the first match finds no second one.
  EXPECT_EQ(printed.find(line, first + 1), std::string::npos) << printed;
  // A new dialog says it again.
  acstubClearTranscript();
  // Each new dialog prints the failure once more.
  RunDialog(*app, {Action::Cancel()});
  EXPECT_NE(acstubTranscriptText().find(line), std::string::npos);
}

TEST_F(HoodDialog, ClosingByTheTitleBarCancels) {
  // Closing through the title bar gives -1, the same result as Cancel.
  DialogRun run = RunDialog(*app, {Action::Close()});
  ExpectClean(run);
  EXPECT_EQ(run.result, -1);
}

TEST_F(HoodDialog, ScreenshotsOfFourProducts) {
  // Where the preview lies in a picture of the whole dialog.
  RECT preview;
  {
    // Creates the dialog directly, with the dialog object as the creation parameter, only to
    // measure where the preview lies.
    AddHoodDialog dialog(app.get());
    HWND window = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_ADD_HOOD), nullptr, ProductDialogProcedure,
                                     reinterpret_cast<LPARAM>(&dialog));
    ASSERT_NE(window, nullptr);
    RECT outer;
    GetWindowRect(window, &outer);
    GetWindowRect(GetDlgItem(window, IDC_HOOD_PREVIEW), &preview);
    // Moves the preview rectangle from screen coordinates to window coordinates, to match a
    // screenshot of the whole dialog.
    OffsetRect(&preview, -outer.left, -outer.top);
    DestroyWindow(window);
  }
  struct Shot {
    const char* name;
    bool ceiling;
    const char* product;
  } shots[] = {{"hood-wall", false, "HMW-2000"},
               {"hood-island", false, "HMI-2500"},
               {"hood-k-product", false, "HMK-1600"},
               {"hood-ventilated-ceiling", true, "VCM-2400"}};
  for (const Shot& shot : shots) {
    std::vector<Action> actions;
    // The ceiling type must be checked first, so that the ceiling product is listed, and it gets
    // its own sizes.
    if (shot.ceiling) {
      actions.push_back(Action::Check(IDC_HOOD_TYPE_CEILING, true));
      actions.push_back(Action::SetText(IDC_HOOD_LENGTH, "2400"));
      actions.push_back(Action::SetText(IDC_HOOD_WIDTH, "1200"));
      actions.push_back(Action::SetText(IDC_HOOD_HEIGHT, "350"));
    }
    actions.push_back(Action::Select(IDC_HOOD_PRODUCT, shot.product));
    // For an island product such as "HMI-2500", whose third character is 'I', the width is set to
    // 2000.
    if (shot.product[2] == 'I') actions.push_back(Action::SetText(IDC_HOOD_WIDTH, "2000"));
    actions.push_back(Action::Screenshot(ScreenshotPath(shot.name)));
    actions.push_back(Action::Cancel());
    // Deletes any earlier picture, so an old file cannot pass for this run's screenshot.
    DeleteFileA(ScreenshotPath(shot.name).c_str());
    DialogRun run = RunDialog(*app, actions);
    ExpectClean(run);
    uidriver::Image image;
    std::string error;
    ASSERT_TRUE(ReadTestPng(ScreenshotPath(shot.name), image, &error)) << shot.name << ": " << error;
    // The product is drawn in the preview: more there than its white ground.
    RECT area = {preview.left + 3, preview.top + 3, preview.right - 3, preview.bottom - 3};
    int pixels = (area.right - area.left) * (area.bottom - area.top);
    // More than a tenth of the area must differ from white, and not all of it may, so both the
    // product and its white ground are in the picture.
    EXPECT_GT(PixelsOtherThan(image, area, kWhite), pixels / 10) << shot.name;
    EXPECT_LT(PixelsOtherThan(image, area, kWhite), pixels) << shot.name << ": the preview has no ground";
  }
}

TEST_F(HoodDialog, ThePreviewShowsTheChosenHood) {
  // Row index 12, the thirteenth listed hood. The assertion below requires that a row is selected.
  app->IHoodID = 12;
  AddHoodDialog dialog(app.get());
  HWND window = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_ADD_HOOD), nullptr, ProductDialogProcedure,
                                   reinterpret_cast<LPARAM>(&dialog));
  ASSERT_NE(window, nullptr);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  // A selected row with a non-empty ObjectId shows that the preview has a product to draw.
  ASSERT_NE(dialog.SelectedRow(), nullptr);
  EXPECT_STRNE(dialog.SelectedRow()->ObjectId, "");
  RECT frame;
  GetWindowRect(GetDlgItem(window, IDC_HOOD_PREVIEW), &frame);
  RECT outer;
  GetWindowRect(window, &outer);
  uidriver::Image image;
  std::string error;
  ASSERT_TRUE(uidriver::CaptureWindow(window, image, &error)) << error;
  // Colours inside the frame: white background, the shaded hood and its edges.
  std::vector<uint32_t> seen;
  int white = 0, total = 0;
  for (int y = frame.top - outer.top + 3; y < frame.bottom - outer.top - 3; ++y)
    for (int x = frame.left - outer.left + 3; x < frame.right - outer.left - 3; ++x) {
      // Three bytes per pixel, row after row: the offset is (y * width + x) * 3.
      const uint8_t* p = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
      uint32_t colour = (p[0] << 16) | (p[1] << 8) | p[2];
      white += colour == 0xFFFFFF;
      ++total;
      // Distinct colours are collected only up to 64, which is enough for the count of at least
      // four.
      if (seen.size() < 64 && std::find(seen.begin(), seen.end(), colour) == seen.end()) seen.push_back(colour);
    }
  EXPECT_GT(white, total / 10) << "white background";
  EXPECT_GT(total - white, total / 10) << "the hood covers part of the frame";
  EXPECT_GE(seen.size(), 4u) << "shades and edges";
  DestroyWindow(window);
}

TEST_F(HoodDialog, WithThePluginModuleLoadedItsTemplateAndVersionAreUsed) {
  // The plugin module is loaded from the program folder. While it is loaded, the dialog's title
  // carries the version "1.3" from it.
  std::string path = KerloAppEnvironment::ProgramFolder() + "\\Kerlo_R25_x64.arx";
  HMODULE module = LoadLibraryA(path.c_str());
  ASSERT_NE(module, nullptr) << path;
  DialogRun run = RunDialog(*app, {Action::Snapshot(), Action::Cancel()});
  ExpectClean(run);
  ASSERT_EQ(run.snapshots.size(), 1u);
  EXPECT_EQ(run.snapshots[0].title, "Kerlo - add hood module 1.3");
  FreeLibrary(module);
}

TEST(HoodDialogModule, TheTemplateAndVersionAreInThePluginModule) {
  std::string module = KerloAppEnvironment::ProgramFolder() + "\\Kerlo_R25_x64.arx";
  // LOAD_LIBRARY_AS_DATAFILE maps the module for resource lookup only, without running its code.
  HMODULE data = LoadLibraryExA(module.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(data, nullptr) << module;
  // The dialog template and the version resource must both be inside the plugin module.
  EXPECT_NE(FindResourceA(data, MAKEINTRESOURCEA(IDD_ADD_HOOD), reinterpret_cast<LPCSTR>(RT_DIALOG)), nullptr);
  EXPECT_NE(FindResourceA(data, MAKEINTRESOURCEA(VS_VERSION_INFO), reinterpret_cast<LPCSTR>(RT_VERSION)), nullptr);
  FreeLibrary(data);
}
