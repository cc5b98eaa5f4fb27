// A project of six blocks imported into the stand-in host server, each
// block's dialog answered: when a block stops the import (a host call fails,
// the designer cancels its dialog, the host server goes away), the import
// ends with one line saying at which block of how many it stopped, why, and
// how many blocks were imported; the blocks before it are in the host and
// the drawing, none after it. An import that runs to the end says nothing.
#include "DrawingSession.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "RunningHostServer.h"
#include "Transcript.h"
#include "ZipArchive.h"
#include "resource.h"

#include <acad/AcDbEntities.h>
#include <acad/AcDbSymbolTable.h>
#include <uidriver.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using uidriver::Action;

namespace {

const char kHood[] =
    "<hood position=\"1000.00000 2000.00000 2100.00000\" direction=\"1.00000 0.00000 0.00000\" "
    "normal=\"0.00000 0.00000 1.00000\"><wlx_class_id>OTP</wlx_class_id><wlx_class_name>dHoodType</wlx_class_name>"
    "<family_id>HMI-*</family_id><product_id>HMI-1500</product_id><svdparams>L=2400;W=1200;H=555;</svdparams></hood>";
const char kLight[] =
    "<light position=\"1000.00000 2000.00000 1900.00000\" direction=\"1.00000 0.00000 0.00000\" "
    "normal=\"0.00000 0.00000 1.00000\"><wlx_class_id>110</wlx_class_id><wlx_class_name>dLightType</wlx_class_name>"
    "<family_id>LHP-*</family_id><product_id>LHP-900</product_id><svdparams>HI=180;</svdparams></light>";
const char kDevice[] =
    "<device position=\"10.00000 20.00000 2350.00000\" direction=\"1.00000 0.00000 0.00000\" "
    "normal=\"0.00000 0.00000 1.00000\"><wlx_class_id>ASD</wlx_class_id><wlx_class_name>dSupplyType</wlx_class_name>"
    "<family_id>CDR-*</family_id><product_id>CDR-160</product_id><rotation_angle>0</rotation_angle>"
    "<airflow_ls>60.000</airflow_ls><collar_length_mm>50.000</collar_length_mm></device>";
const char kLabel[] =
    "<text position=\"10.00000 20.00000 2350.00000\" alignmentpoint=\"10.00000 20.00000 2350.00000\" "
    "alignment=\"4\" rotation=\"0\" height=\"100\">53W</text>";

const int kBlocks = 6;
// Host parts of the first block (a hood and its light) and of each later one
// (a hood and a device); each block ends with its label.
const int kFirstBlockParts = 2;
const int kBlockParts = 2;

// The first block a hood with its light, the five others a hood with a
// supply device; each labelled.
std::string SixBlocks() {
  std::string text = std::string("<project><block>") + kHood + kLight + kLabel + "</block>";
  for (int i = 1; i < kBlocks; ++i) text += std::string("<block>") + kHood + kDevice + kLabel + "</block>";
  return text + "</project>";
}

// What the designer does in a block's dialog.
std::vector<Action> Confirm() {
  return {Action::Select(IDC_BLOCK_SUPPLY, "Supply 1"), Action::Select(IDC_BLOCK_EXHAUST, "Exhaust 1"), Action::Ok()};
}

// Host parts of the first n blocks.
size_t PartsOfBlocks(int n) { return n <= 0 ? 0 : kFirstBlockParts + (n - 1) * kBlockParts; }

class ImportStopTest : public DrawingSession {
protected:
  void SetUp() override {
    DrawingSession::SetUp();
    ASSERT_TRUE(environment.registry.ok());
    app.reset(new KerloApp);
    ASSERT_GE(app->Database, 0);
    std::string dictionary, database;
    ASSERT_TRUE(TempFolder::ReadFile(KerloAppEnvironment::Dictionary(), dictionary));
    ASSERT_TRUE(TempFolder::ReadFile(KerloAppEnvironment::DefaultDatabase(), database));
    const std::string description = SixBlocks();
    const std::pair<const char*, const std::string*> entries[] = {
        {"Project.xml", &description}, {"Tarnzvd.wlx", &dictionary}, {"Kerlo.zvd", &database}};
    for (const auto& entry : entries)
      ASSERT_EQ(ZipAddBuffer(project.c_str(), entry.first, entry.second->data(), (unsigned)entry.second->size()), 0);
  }
  void TearDown() override {
    app.reset();
    DrawingSession::TearDown();
  }

  // The single-line texts of the drawing.
  static int Texts() {
    int texts = 0;
    AcDbBlockTable* table = nullptr;
    AcDbBlockTableRecord* space = nullptr;
    if (db()->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return -1;
    table->getAt(L"*Model_Space", space, AcDb::kForRead);
    table->close();
    if (!space) return -1;
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; it && !it->done(); it->step()) {
      AcDbEntity* entity = nullptr;
      if (it->getEntity(entity) != Acad::eOk) continue;
      if (AcDbText::cast(entity)) ++texts;
      entity->close();
    }
    delete it;
    space->close();
    return texts;
  }

  KerloAppEnvironment environment;
  std::unique_ptr<KerloApp> app;
  std::string project = environment.temp.file("project.zip");
};

// Ends the server's process at once, as a host that crashes goes away.
void EndAtOnce(const RunningHostServer& server) {
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, server.ProcessId());
  ASSERT_NE(process, nullptr);
  EXPECT_TRUE(TerminateProcess(process, 9));
  WaitForSingleObject(process, 10000);
  CloseHandle(process);
}

TEST_F(ImportStopTest, AnImportABlockStopsSaysHowFarItGot) {
  enum Stop { NONE, HOST_REFUSES, CANCEL, HOST_GOES_AWAY };
  struct Case {
    const char* name;
    Stop stop;
    int atBlock;       // the block that stops the import (0: none does)
    std::string line;  // the import's last line ("" for none)
  };
  const Case cases[] = {
      {"a host call of block 2 fails", HOST_REFUSES, 2,
       "Kerlo Tarnvik plugin: Import stopped at block 2 of 6 (it failed): 1 of 6 blocks imported.\n"},
      {"block 3's dialog is cancelled", CANCEL, 3,
       "Kerlo Tarnvik plugin: Import stopped at block 3 of 6 (cancelled): 2 of 6 blocks imported.\n"},
      {"the host server goes away in block 4's dialog", HOST_GOES_AWAY, 4,
       "Kerlo Tarnvik plugin: Import stopped at block 4 of 6 (it failed): 3 of 6 blocks imported.\n"},
      {"every block imports", NONE, 0, ""},
  };
  for (const Case& c : cases) {
    acstubNewDrawing();
    RunningHostServer server;
    std::vector<std::string> options = {"--system", "3", "Supply 1", "--system", "7", "Exhaust 1"};
    // Only the devices' product data are refused: the first block has none.
    if (c.stop == HOST_REFUSES)
      options.insert(options.end(), {"--fail", "ManageProductDataRequest", "*", "result", "1"});
    std::string error;
    ASSERT_TRUE(server.Start(options, error)) << c.name << ": " << error;
    ASSERT_EQ(app->GetDuctworkSystems(), 0) << c.name;

    // The dialogs before the stopping block are confirmed; a failing block's
    // own dialog too, and the host goes away while its dialog is shown.
    uidriver::Driver driver;
    const int confirmed = c.stop == NONE ? kBlocks : c.stop == HOST_REFUSES ? c.atBlock : c.atBlock - 1;
    for (int i = 0; i < confirmed; ++i)
      for (const Action& action : Confirm()) driver.Add(action);
    if (c.stop == CANCEL) driver.Add(Action::Cancel());
    bool ended = false;
    if (c.stop == HOST_GOES_AWAY)
      driver.SetSource([&](uidriver::WindowKind kind, Action& next) {
        if (kind != uidriver::WindowKind::Dialog || ended) return false;
        EndAtOnce(server);
        ended = true;
        next = Action::Ok();  // the systems chosen for the blocks before
        return true;
      });
    driver.SetIdleTimeout(8000);
    driver.Start();
    ::Transcript transcript;
    const int result = app->ImportProjectFile(project.c_str());
    driver.Stop();
    EXPECT_TRUE(driver.Errors().empty()) << c.name << ": " << driver.Errors().front();
    EXPECT_EQ(driver.Pending(), 0u) << c.name;

    EXPECT_EQ(result, 0) << c.name << ": the file was read";
    const std::string printed = transcript.text();
    const int imported = c.atBlock ? c.atBlock - 1 : kBlocks;
    if (c.line.empty()) {
      EXPECT_EQ(printed, "") << c.name;
    } else {
      // One line, the last, after the stopping block's own report (none for
      // a cancel).
      const size_t tail = std::min(printed.size(), c.line.size());
      EXPECT_EQ(printed.substr(printed.size() - tail), c.line) << c.name << ": " << printed;
      EXPECT_EQ(printed.find("Import stopped"), printed.rfind("Import stopped")) << c.name << ": " << printed;
      EXPECT_EQ(printed.find("Can't import block") != std::string::npos, c.stop != CANCEL) << c.name << ": " << printed;
    }
    int dialogs = 0;
    for (const uidriver::WindowRecord& r : driver.RecordsTitled("Kerlo - insert block"))
      if (r.why == "shown") ++dialogs;
    EXPECT_EQ(dialogs, c.atBlock ? c.atBlock : kBlocks) << c.name << ": no block after the stop is asked";
    // The imported blocks' labels, none of the stopping block (its label
    // comes last) or after it.
    EXPECT_EQ(Texts(), imported) << c.name;
    // The imported blocks' parts are in the host; of the block that failed
    // on its device, its hood.
    const size_t parts = server.Calls("SendPartRequest").size();
    EXPECT_EQ(parts, PartsOfBlocks(imported) + (c.stop == HOST_REFUSES ? 1 : 0)) << c.name;
    EXPECT_EQ(server.Calls("ManageProductDataRequest").size(),
              static_cast<size_t>(imported > 0 ? imported - 1 : 0) + (c.stop == HOST_REFUSES ? 1 : 0))
        << c.name;
  }
}

}  // namespace
