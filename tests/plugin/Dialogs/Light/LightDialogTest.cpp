// The light dialog run as a user runs it, through the UI driver: it starts
// from the application's values, lists the lights of the installation type,
// offers the mountings, and on OK builds the light record and copies the
// values back. The pure rules (mounting items, height parameter) on their own.
#include "AddLightDialog.h"
#include "DialogRun.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "LightValueRules.h"
#include "NodeListGetData.h"
#include "ShowAddLightDialog.h"
#include "resource.h"

#include <ticpp.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using uidriver::Action;
using uidriver::WindowRecord;

namespace {

// This is the pendant text for installation type 1. For a ventilated ceiling (type 2) the list
// shows plain "Pendant mounting".
const char kPendantForHood[] = "Pendant mounting (default for LHP and LHL)";

// Each test gets a new KerloApp on the sample database, set to installation type 1, the first
// light (index 0) and mounting 1, the recessed one.
class LightDialog : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.registry.ok());
    app.reset(new KerloApp);
    ASSERT_GE(app->Database, 0) << "the sample database opens";
    app->IHoodType = 1;
    app->ILightID = 0;
    app->IInstallationID = 1;
  }
  void TearDown() override { app.reset(); }
  // The dialog is driven by a scripted list of actions, with a null parent window and the
  // fixture's app. On OK, info receives the light record text. Every run is checked with
  // ExpectCleanRun before its results are used.
  DialogRun Run(const std::vector<Action>& actions) {
    DialogRun run =
        RunDialogWith(actions, [this](std::string* info) { return ShowAddLightDialog(nullptr, app.get(), info); });
    ExpectCleanRun(run);
    return run;
  }
  // Parsing into the caller's document keeps the returned element valid for as long as that
  // document lives.
  static ticpp::Element Record(const std::string& info, ticpp::Document& document) {
    document.Parse(info);
    return document.FirstChildElement();
  }

  // Declared before app, env is built first and destroyed after it, and TearDown also resets app
  // explicitly.
  KerloAppEnvironment env;
  std::unique_ptr<KerloApp> app;
};

}  // namespace

// Installation type 2 gives HI=0 for any mounting, and 2.7 behaves like 2. Types 1 and 0 give
// HI=60 for mounting 1 and HI=180 for mounting 2 or 0.
TEST(LightValueRules, HeightParameterByInstallationTypeAndMounting) {
  struct Case {
    float hoodType, mounting;
    const char* params;
  } cases[] = {{2, 1, "HI=0;"}, {2, 2, "HI=0;"}, {2.7f, 2, "HI=0;"}, {1, 1, "HI=60;"},
               {1, 2, "HI=180;"}, {1, 0, "HI=180;"}, {0, 1, "HI=60;"}};
  for (const Case& c : cases)
    EXPECT_EQ(LightHeightParams(c.hoodType, c.mounting), c.params) << c.hoodType << " " << c.mounting;
}

// The list is allocated through the pointer passed in, with values 1 and 2 in that order. The call
// returns 0 on success and -1 when given a null pointer.
TEST(LightValueRules, MountingItemsNameTheDefaultFamiliesForAHood) {
  ComboListData* items = nullptr;
  ASSERT_EQ(BuildMountingItems(&items, 1), 0);
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items[0].Value, 1);
  EXPECT_STREQ(items[0].Text, "Recessed mounting");
  EXPECT_EQ(items[1].Value, 2);
  EXPECT_STREQ(items[1].Text, kPendantForHood);
  // Rebuilt for a ventilated ceiling: the old list is freed first.
  ASSERT_EQ(BuildMountingItems(&items, 2), 0);
  EXPECT_STREQ(items[1].Text, "Pendant mounting");
  FreeComboListData(&items);
  EXPECT_EQ(BuildMountingItems(nullptr, 1), -1);
}

// A stored ILightID of 2 selects the third listed id, so the stored value is a position in the
// list from ListedIds. Cancel gives result -1 and empty info, and leaves the app's values
// unchanged.
TEST_F(LightDialog, OpensWithTheAppsValuesAndCancelLeavesThemAsTheyWere) {
  app->ILightID = 2;
  const std::vector<std::string> lights = ListedIds(app->Database, PRODUCT_KIND_LIGHT, 1);
  ASSERT_GT(lights.size(), 2u);
  DialogRun run = Run({Action::Snapshot(), Action::Cancel()});
  EXPECT_EQ(run.result, -1);
  EXPECT_EQ(run.info, "");
  ASSERT_EQ(run.snapshots.size(), 1u);
  const WindowRecord& shown = run.snapshots[0];
  EXPECT_EQ(shown.title.rfind("Kerlo - add light ", 0), 0u) << shown.title;
  EXPECT_EQ(Control(shown, IDC_LIGHT_PRODUCT).items, lights);
  EXPECT_EQ(Selected(shown, IDC_LIGHT_PRODUCT), lights[2]);
  EXPECT_EQ(Control(shown, IDC_LIGHT_MOUNTING).items,
            (std::vector<std::string>{"Recessed mounting", kPendantForHood}));
  EXPECT_EQ(Selected(shown, IDC_LIGHT_MOUNTING), "Recessed mounting");
  EXPECT_EQ(Check(shown, IDC_LIGHT_TYPE_HOOD), BST_CHECKED);
  EXPECT_EQ(Check(shown, IDC_LIGHT_TYPE_CEILING), BST_UNCHECKED);
  EXPECT_EQ(Check(shown, IDC_LIGHT_DB_LOCAL), BST_CHECKED);
  EXPECT_EQ(Text(shown, IDC_LIGHT_DB_NAME), app->TK_DB_Local_Name);
  EXPECT_TRUE(Enabled(shown, IDC_LIGHT_DB_CHANGE));
  EXPECT_EQ(Text(shown, IDC_LIGHT_DB_LOCAL), "Local database");
  EXPECT_EQ(Text(shown, IDC_LIGHT_TYPE_CEILING), "Ventilated ceiling");
  EXPECT_EQ(Text(shown, IDC_LIGHT_MOUNTING_LABEL), "Installation");
  EXPECT_EQ(Text(shown, IDOK), "Ok");
  EXPECT_EQ(Text(shown, IDCANCEL), "Cancel");
  EXPECT_EQ(app->ILightID, 2);
  EXPECT_EQ(app->IInstallationID, 1);
}

// Index 1 with the pendant mounting stores mounting value 2, which for a hood gives HI=180. The
// family is the product id's first four characters followed by "*". Both ids are written with six
// decimals.
TEST_F(LightDialog, OkBuildsTheLightRecordAndCopiesTheValuesBack) {
  const std::vector<std::string> lights = ListedIds(app->Database, PRODUCT_KIND_LIGHT, 1);
  ASSERT_GT(lights.size(), 1u);
  DialogRun run = Run({Action::SelectIndex(IDC_LIGHT_PRODUCT, 1), Action::Select(IDC_LIGHT_MOUNTING, kPendantForHood),
                       Action::Ok()});
  ASSERT_EQ(run.result, 0);
  ticpp::Document document;
  ticpp::Element light = Record(run.info, document);
  EXPECT_EQ(light.Value(), "light");
  EXPECT_EQ(Attributes(light), (std::vector<std::pair<std::string, std::string>>{{"IHoodType", "1"}}));
  const std::string family = lights[1].substr(0, 4) + "*";
  const std::vector<std::pair<std::string, std::string>> children = {
      {"wlx_class_id", "110"},   {"wlx_class_name", "dLightType"}, {"family_id", family},
      {"product_id", lights[1]}, {"svdparams", "HI=180;"},         {"ILightID", "1.000000"},
      {"IInstallationID", "2.000000"}};
  EXPECT_EQ(Children(light), children);
  // Checking with rfind at position 0 requires the record to start exactly this way, with no
  // whitespace between the attribute and the first child.
  EXPECT_EQ(run.info.rfind("<light IHoodType=\"1\"><wlx_class_id>110</wlx_class_id>", 0), 0u) << run.info;
  EXPECT_EQ(app->ILightID, 1);
  EXPECT_EQ(app->IInstallationID, 2);
  EXPECT_EQ(app->IHoodType, 1);
}

// Checking the ceiling option switches the product list to the type 2 lights with the first one
// selected, and renames the pendant item. Either mounting then gives HI=0.
TEST_F(LightDialog, AVentilatedCeilingListsItsLightsAndTakesHeightZero) {
  const std::vector<std::string> lights = ListedIds(app->Database, PRODUCT_KIND_LIGHT, 2);
  ASSERT_FALSE(lights.empty());
  for (const char* mounting : {"Recessed mounting", "Pendant mounting"}) {
    DialogRun run = Run({Action::Check(IDC_LIGHT_TYPE_CEILING, true), Action::Snapshot(),
                         Action::Select(IDC_LIGHT_MOUNTING, mounting), Action::Ok()});
    ASSERT_EQ(run.result, 0) << mounting;
    ASSERT_EQ(run.snapshots.size(), 1u);
    EXPECT_EQ(Control(run.snapshots[0], IDC_LIGHT_PRODUCT).items, lights);
    EXPECT_EQ(Control(run.snapshots[0], IDC_LIGHT_MOUNTING).items,
              (std::vector<std::string>{"Recessed mounting", "Pendant mounting"}));
    ticpp::Document document;
    ticpp::Element light = Record(run.info, document);
    EXPECT_EQ(light.GetAttribute("IHoodType"), "2");
    EXPECT_EQ(light.FirstChildElement("svdparams").GetText(false), "HI=0;") << mounting;
    EXPECT_EQ(light.FirstChildElement("product_id").GetText(false), lights[0]);
    EXPECT_EQ(app->IHoodType, 2);
  }
}

// A stored mounting of 0 is not in the list, so the dialog shows recessed, saves 1 with HI=60 and
// writes 1 back to the app.
TEST_F(LightDialog, AStoredMountingOfZeroIsShownAndSavedAsRecessed) {
  app->IInstallationID = 0;
  DialogRun run = Run({Action::Snapshot(), Action::Ok()});
  ASSERT_EQ(run.result, 0);
  EXPECT_EQ(Selected(run.snapshots.at(0), IDC_LIGHT_MOUNTING), "Recessed mounting");
  EXPECT_NE(run.info.find("<svdparams>HI=60;</svdparams>"), std::string::npos) << run.info;
  EXPECT_NE(run.info.find("<IInstallationID>1.000000</IInstallationID>"), std::string::npos) << run.info;
  EXPECT_EQ(app->IInstallationID, 1);
}

TEST_F(LightDialog, Screenshot) {
  DialogRun run = Run({Action::SelectIndex(IDC_LIGHT_PRODUCT, 1), Action::Screenshot(ScreenshotPath("light-dialog")),
                       Action::Cancel()});
  EXPECT_EQ(run.result, -1);
  // The capture counts as written when GetFileAttributesA finds a file at the path.
  EXPECT_NE(GetFileAttributesA(ScreenshotPath("light-dialog").c_str()), INVALID_FILE_ATTRIBUTES);
}
