// The block properties dialog run as a user runs it: the host's ductwork
// systems sorted by name in both lists, the chosen ids kept in the app on OK
// and left alone on Cancel, the description escaped into the record.
#include "BlockPropertiesDialog.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "resource.h"

#include <uidriver.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

using uidriver::Action;
using uidriver::WindowRecord;

namespace {

// Holds what one dialog run leaves: the dialog's return value, the record text, the snapshot
// records, the driver's errors, and how many queued actions never ran.
struct DialogRun {
  int result = 0;
  std::string info;
  std::vector<WindowRecord> snapshots;
  std::vector<std::string> errors;
  size_t pending = 0;
};

// The driver is loaded and started before the modal dialog is shown, so its actions work the
// dialog while ShowBlockPropertiesDialog blocks; it is stopped after the call returns. info starts
// as "untouched" so a run that writes nothing shows.
DialogRun RunDialog(KerloApp& app, const std::vector<Action>& actions) {
  uidriver::Driver driver;
  for (const Action& action : actions) driver.Add(action);
  driver.SetIdleTimeout(8000);
  driver.Start();
  DialogRun run;
  run.info = "untouched";
  run.result = ShowBlockPropertiesDialog(nullptr, &app, &run.info);
  driver.Stop();
  // Only records taken by Snapshot actions are kept; screenshots and other records are dropped.
  for (const WindowRecord& r : driver.Records())
    if (r.why == "snapshot") run.snapshots.push_back(r);
  run.errors = driver.Errors();
  run.pending = driver.Pending();
  return run;
}

std::string ScreenshotPath(const std::string& name) {
  return KerloAppEnvironment::ProgramFolder() + "\\..\\screenshots\\" + name + ".png";
}

// Each test gets a new app with two ductwork systems, id 3 Supply 1 and id 7 Exhaust 1, given out
// of name order so the sorting is visible.
class BlockProperties : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.registry.ok());
    app.reset(new KerloApp);
    app->DuctworkSystems = {{3, "Supply 1"}, {7, "Exhaust 1"}};
  }
  void TearDown() override { app.reset(); }
  // A clean run means the driver raised no error and used every queued action; on failure the
  // first error is printed.
  void ExpectClean(const DialogRun& run) {
    EXPECT_TRUE(run.errors.empty()) << (run.errors.empty() ? "" : run.errors.front());
    EXPECT_EQ(run.pending, 0u);
  }

  KerloAppEnvironment env;
  std::unique_ptr<KerloApp> app;
};

}  // namespace

// Both lists sort to Exhaust 1, Supply 1. With no stored id the first item is selected, so OK
// stores 7 as both the supply and the exhaust id and writes an empty bom_info.
TEST_F(BlockProperties, ListsAreSortedAndOkTakesTheFirstSystemWhenNoneWasChosen) {
  DialogRun run = RunDialog(*app, {Action::Snapshot(), Action::Screenshot(ScreenshotPath("block-properties")),
                                   Action::Ok()});
  ExpectClean(run);
  ASSERT_EQ(run.result, 0);
  ASSERT_EQ(run.snapshots.size(), 1u);
  const WindowRecord& shown = run.snapshots[0];
  EXPECT_EQ(shown.title.rfind("Kerlo - insert block ", 0), 0u) << shown.title;
  for (int id : {IDC_BLOCK_SUPPLY, IDC_BLOCK_EXHAUST}) {
    const uidriver::ControlState* list = shown.Find(id);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items, (std::vector<std::string>{"Exhaust 1", "Supply 1"}));
    EXPECT_EQ(list->selected, 0) << "no stored id: the first item";
  }
  EXPECT_EQ(run.info,
            "<block_properties><tk_supply_system_id>7</tk_supply_system_id>"
            "<tk_exhaust_system_id>7</tk_exhaust_system_id><bom_info></bom_info></block_properties>");
  EXPECT_EQ(app->SupplySystemId, 7);
  EXPECT_EQ(app->ExhaustSystemId, 7);
  EXPECT_NE(GetFileAttributesA(ScreenshotPath("block-properties").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Selecting by text gives supply 3 and exhaust 7, and the &, < and > in the description are
// written as entities.
TEST_F(BlockProperties, ChosenSystemsAndAnEscapedDescriptionReachTheRecordAndTheApp) {
  DialogRun run = RunDialog(*app, {Action::Select(IDC_BLOCK_SUPPLY, "Supply 1"),
                                   Action::Select(IDC_BLOCK_EXHAUST, "Exhaust 1"),
                                   Action::SetText(IDC_BLOCK_DESCRIPTION, "Kitchen A&B <2>"), Action::Ok()});
  ExpectClean(run);
  ASSERT_EQ(run.result, 0);
  EXPECT_EQ(run.info,
            "<block_properties><tk_supply_system_id>3</tk_supply_system_id>"
            "<tk_exhaust_system_id>7</tk_exhaust_system_id>"
            "<bom_info>Kitchen A&amp;B &lt;2&gt;</bom_info></block_properties>");
  EXPECT_EQ(app->SupplySystemId, 3);
  EXPECT_EQ(app->ExhaustSystemId, 7);
}

// Stored ids 3 and 7 select index 1 in the supply list and index 0 in the exhaust list. Cancel
// returns -1, sets info empty and leaves both ids alone, though the supply list was changed.
TEST_F(BlockProperties, TheNextBlockStartsWithTheChosenSystemsAndCancelChangesNothing) {
  app->SupplySystemId = 3;
  app->ExhaustSystemId = 7;
  DialogRun run = RunDialog(*app, {Action::Snapshot(), Action::Select(IDC_BLOCK_SUPPLY, "Exhaust 1"),
                                   Action::Cancel()});
  ExpectClean(run);
  EXPECT_EQ(run.result, -1);
  EXPECT_EQ(run.info, "");
  ASSERT_EQ(run.snapshots.size(), 1u);
  EXPECT_EQ(run.snapshots[0].Find(IDC_BLOCK_SUPPLY)->selected, 1) << "Supply 1 sorts second";
  EXPECT_EQ(run.snapshots[0].Find(IDC_BLOCK_EXHAUST)->selected, 0);
  EXPECT_EQ(app->SupplySystemId, 3);
  EXPECT_EQ(app->ExhaustSystemId, 7);
}
