// A project file from outside whose numbers are no numbers or beyond their
// limits, against the stand-in host server and a drawing: each numeric value
// of each item kind set to NaN, inf, -inf, 1e400, 1e308, a text or nothing is
// refused whole with a message naming the block, the item and the value;
// nothing reaches the host or the drawing, and the drawing still saves. The
// same file with good values imports every item.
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

#include <memory>
#include <string>
#include <utility>
#include <vector>

using uidriver::Action;

namespace {

// Every refusal is expected to start the transcript with this text, newline included, followed by
// the block, the item and the value.
const std::string kReport = "\nKerlo Tarnvik plugin: Can't import project ";
const std::string kEast = "1.00000 0.00000 0.00000";
const std::string kUp = "0.00000 0.00000 1.00000";

// How a value of an item is written, and so how a bad number goes into it.
enum Form { PLAIN, NUMBER, TRIPLE, PARAMS };

// One value of an item, held as the text that Description writes out and that WithNumber changes.
struct Value {
  const char* name;
  bool attribute;  // else a child element
  Form form;
  std::string text;
};

struct Item {
  const char* kind;
  std::vector<Value> values;
  std::string text;  // the element's own text
};

// One block of each item kind, products of the sample database.
std::vector<Item> GoodItems() {
  const Value east = {"direction", true, TRIPLE, kEast}, up = {"normal", true, TRIPLE, kUp};
  return {
      {"hood",
       {{"position", true, TRIPLE, "1000.00000 2000.00000 2100.00000"}, east, up, {"wlx_class_id", false, PLAIN, "OTP"},
        {"wlx_class_name", false, PLAIN, "dHoodType"}, {"family_id", false, PLAIN, "HMI-*"},
        {"product_id", false, PLAIN, "HMI-1500"}, {"svdparams", false, PARAMS, "L=2400;W=1200;H=555;"}},
       ""},
      {"light",
       {{"position", true, TRIPLE, "1000.00000 2000.00000 1900.00000"}, east, up, {"wlx_class_id", false, PLAIN, "110"},
        {"wlx_class_name", false, PLAIN, "dLightType"}, {"family_id", false, PLAIN, "LHP-*"},
        {"product_id", false, PLAIN, "LHP-900"}, {"svdparams", false, PARAMS, "HI=180;"}},
       ""},
      {"device",
       {{"position", true, TRIPLE, "10.00000 20.00000 2350.00000"}, east, up, {"wlx_class_id", false, PLAIN, "ASD"},
        {"wlx_class_name", false, PLAIN, "dSupplyType"}, {"family_id", false, PLAIN, "CDR-*"},
        {"product_id", false, PLAIN, "CDR-160"}, {"rotation_angle", false, NUMBER, "0"},
        {"airflow_ls", false, NUMBER, "60.000"}, {"collar_length_mm", false, NUMBER, "50.000"}},
       ""},
      {"text",
       {{"position", true, TRIPLE, "10.00000 20.00000 2350.00000"},
        {"alignmentpoint", true, TRIPLE, "10.00000 20.00000 2350.00000"}, {"alignment", true, NUMBER, "4"},
        {"rotation", true, NUMBER, "1.5708"}, {"height", true, NUMBER, "100"}},
       "53W"},
      {"mtext",
       {{"position", true, TRIPLE, "5.00000 6.00000 0.00000"}, east, up, {"textheight", true, NUMBER, "150"},
        {"rotation", true, NUMBER, "0"}, {"width", true, NUMBER, "0"}, {"attachment", true, NUMBER, "1"},
        {"flowdirection", true, NUMBER, "5"}},
       "KERLO HMI-1500"},
  };
}

// For each item, attributes are written first in their order, then child elements, then the item's
// own text. For example, the label becomes <text position="..." ... height="100">53W</text>.
std::string Description(const std::vector<Item>& items) {
  std::string text = "<project><block>";
  for (const Item& item : items) {
    text += std::string("<") + item.kind;
    for (const Value& v : item.values)
      if (v.attribute) text += std::string(" ") + v.name + "=\"" + v.text + "\"";
    text += ">";
    for (const Value& v : item.values)
      if (!v.attribute) text += std::string("<") + v.name + ">" + v.text + "</" + v.name + ">";
    text += item.text + "</" + item.kind + ">";
  }
  return text + "</block></project>";
}

// The value's text with bad in place of its (first) number.
std::string WithNumber(const Value& value, const std::string& bad) {
  // NUMBER is replaced whole. TRIPLE keeps everything from the first space, so "10.00000 20.00000
  // 2350.00000" with "NaN" becomes "NaN 20.00000 2350.00000". PARAMS keeps the first key, so
  // "L=2400;W=1200;H=555;" with "inf" becomes "L=inf;W=1200;H=555;". PLAIN values are returned
  // unchanged.
  switch (value.form) {
    case NUMBER: return bad;
    case TRIPLE: return bad + value.text.substr(value.text.find(' '));
    case PARAMS: return value.text.substr(0, value.text.find('=') + 1) + bad + value.text.substr(value.text.find(';'));
    case PLAIN: break;
  }
  return value.text;
}

// What the message quotes of the bad value.
std::string Quoted(const Value& value, const std::string& text) {
  // For parameters only the first entry, up to ';', is quoted, as in "L=inf". Every other form
  // quotes the whole text.
  return "\"" + (value.form == PARAMS ? text.substr(0, text.find(';')) : text) + "\"";
}

// A read failure gives an empty string; SetUp refuses an empty database.
std::string ReadBytes(const std::string& path) {
  std::string bytes;
  TempFolder::ReadFile(path, bytes);
  return bytes;
}

class ImportValuesTest : public DrawingSession {
protected:
  void SetUp() override {
    DrawingSession::SetUp();
    ASSERT_TRUE(environment.registry.ok());
    // The host server offers system 3 "Supply 1" and system 7 "Exhaust 1", the names the dialog
    // answers select.
    START_HOST_SERVER(server, "--system", "3", "Supply 1", "--system", "7", "Exhaust 1");
    app.reset(new KerloApp);
    ASSERT_GE(app->Database, 0);
    ASSERT_EQ(app->GetDuctworkSystems(), 0);
    dictionary = ReadBytes(KerloAppEnvironment::Dictionary());
    database = ReadBytes(KerloAppEnvironment::DefaultDatabase());
    ASSERT_FALSE(database.empty());
  }
  void TearDown() override {
    app.reset();
    DrawingSession::TearDown();
  }

  bool WriteProject(const std::string& description) {
    // The archive is deleted first, so the three entries go into a new file instead of the
    // previous case's archive.
    DeleteFileA(project.c_str());
    const std::pair<const char*, const std::string*> entries[] = {
        {"Project.xml", &description}, {"Tarnzvd.wlx", &dictionary}, {"Kerlo.zvd", &database}};
    for (const auto& entry : entries)
      if (ZipAddBuffer(project.c_str(), entry.first, entry.second->data(), (unsigned)entry.second->size()) != 0)
        return false;
    return true;
  }

  // Imports the project file into a new drawing, the block's dialog answered
  // with both systems and OK when it shows.
  int Import() {
    acstubNewDrawing();
    uidriver::Driver driver;
    for (const Action& action : {Action::Select(IDC_BLOCK_SUPPLY, "Supply 1"),
                                 Action::Select(IDC_BLOCK_EXHAUST, "Exhaust 1"), Action::Ok()})
      driver.Add(action);
    driver.SetIdleTimeout(8000);
    driver.Start();
    transcript.clear();
    // The host calls made before this import are counted here, so hostCalls covers only this
    // import.
    const size_t calls = server.Calls().size();
    const int result = app->ImportProjectFile(project.c_str());
    driver.Stop();
    EXPECT_TRUE(driver.Errors().empty()) << driver.Errors().front();
    // Only "shown" records count, so dialogs is the number of times the block dialog appeared.
    dialogs = 0;
    for (const uidriver::WindowRecord& r : driver.RecordsTitled("Kerlo - insert block"))
      if (r.why == "shown") ++dialogs;
    hostCalls = server.Calls().size() - calls;
    return result;
  }

  // The entities of the drawing's model space, by their DXF names.
  static std::vector<std::string> Entities() {
    std::vector<std::string> names;
    AcDbBlockTable* table = nullptr;
    AcDbBlockTableRecord* space = nullptr;
    if (db()->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return names;
    table->getAt(L"*Model_Space", space, AcDb::kForRead);
    table->close();
    if (!space) return names;
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; it && !it->done(); it->step()) {
      AcDbEntity* entity = nullptr;
      if (it->getEntity(entity) != Acad::eOk) continue;
      // Each entity is classed as TEXT, MTEXT or OTHER, so an unexpected entity still shows up in
      // the comparison.
      names.push_back(AcDbText::cast(entity) ? "TEXT" : AcDbMText::cast(entity) ? "MTEXT" : "OTHER");
      entity->close();
    }
    delete it;
    space->close();
    return names;
  }

  bool Saves(std::string& error) {
    return acstubSaveDxf(db(), acstubFromUtf8(environment.temp.file("drawing.dxf")), error);
  }

  KerloAppEnvironment environment;
  RunningHostServer server;
  std::unique_ptr<KerloApp> app;
  ::Transcript transcript;
  std::string project = environment.temp.file("project.zip");
  std::string dictionary, database;
  size_t dialogs = 0, hostCalls = 0;
};

// A good file shows one dialog for its one block and prints nothing. It sends three parts (hood,
// light and device), and the two text items become a TEXT and an MTEXT in the drawing.
TEST_F(ImportValuesTest, GoodValuesImportEveryItem) {
  ASSERT_TRUE(WriteProject(Description(GoodItems())));
  EXPECT_EQ(Import(), 0) << transcript.text();
  EXPECT_EQ(transcript.text(), "");
  EXPECT_EQ(dialogs, 1u);
  EXPECT_EQ(server.Calls("SendPartRequest").size(), 3u);
  EXPECT_EQ(Entities(), (std::vector<std::string>{"TEXT", "MTEXT"}));
  std::string error;
  EXPECT_TRUE(Saves(error)) << error;
}

// Every value that carries a number (27 of them: 4 for the hood, 4 for the light, 6 for the
// device, 5 for the text and 8 for the mtext) is tried with each of the 7 bad numbers, each on a
// fresh copy of the good items.
TEST_F(ImportValuesTest, EveryNumberThatIsNoneOrBeyondItsLimitRefusesTheWholeFile) {
  const std::vector<std::string> bad = {"NaN", "inf", "-inf", "1e400", "1e308", "abc", ""};
  const std::string databaseName = app->TK_DB_Name;
  int cases = 0;
  const std::vector<Item> good = GoodItems();
  for (size_t i = 0; i < good.size(); ++i) {
    for (size_t v = 0; v < good[i].values.size(); ++v) {
      if (good[i].values[v].form == PLAIN) continue;
      for (const std::string& number : bad) {
        std::vector<Item> items = good;
        Value& value = items[i].values[v];
        value.text = WithNumber(value, number);
        const std::string what = std::string(value.name) + " of the " + items[i].kind + " as \"" + value.text + "\"";
        ASSERT_TRUE(WriteProject(Description(items))) << what;
        ++cases;
        EXPECT_EQ(Import(), -1) << what;
        const std::string printed = transcript.text();
        // An empty child is refused as such before its number is read.
        const std::string named =
            kReport + "Block 1, item " + std::to_string(i + 1) + " (" + items[i].kind + "): " + value.name +
            (value.text.empty() && !value.attribute ? " is empty"
                                                    : (value.form == PARAMS ? " entry " : " ") + Quoted(value, value.text));
        // The message must begin the transcript, so nothing may be printed before the refusal.
        EXPECT_EQ(printed.find(named), 0u) << what << ": " << printed;
        EXPECT_EQ(dialogs, 0u) << what;
        EXPECT_EQ(hostCalls, 0u) << what;
        EXPECT_TRUE(Entities().empty()) << what;
        std::string error;
        EXPECT_TRUE(Saves(error)) << what << ": " << error;
        // A refused file must also leave the application's database name as it was before.
        EXPECT_EQ(app->TK_DB_Name, databaseName) << what;
      }
    }
  }
  // This count confirms that the loops reached every numeric value with every bad number.
  EXPECT_EQ(cases, 27 * 7);
  EXPECT_TRUE(server.Calls("SendPartRequest").empty());
  EXPECT_TRUE(server.Calls("ManageProductDataRequest").empty());
}

}  // namespace
