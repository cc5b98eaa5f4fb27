// One block of a project file imported into the stand-in host server: the
// block properties dialog answered as a user answers it, then the host's
// recorded requests, parts with their geometry, product data and package
// values, the drawing's texts and the usage statistics checked; failures of
// an item stop the block with the result the import goes by.
#include "DrawingSession.h"
#include "KeptWhiteSpace.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "ModelHandles.h"
#include "RunningHostServer.h"
#include "resource.h"

#include <acad/AcDbEntities.h>
#include <acad/AcDbSymbolTable.h>
#include <ticpp.h>
#include <uidriver.h>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using uidriver::Action;

namespace {

// The package path that takes the list of part ids.
const char kPartList[] = "/Part/Package/PartList";

// A hood item; extra goes after svdparams, and params can be changed to give a model of another
// size.
std::string Hood(const char* extra = "", const char* params = "L=2400;W=1200;H=555;") {
  return std::string("<hood position=\"1000.00000 2000.00000 2100.00000\" direction=\"1.00000 0.00000 0.00000\" "
                     "normal=\"0.00000 0.00000 1.00000\"><wlx_class_id>OTP</wlx_class_id>"
                     "<wlx_class_name>dHoodType</wlx_class_name><family_id>HMI-*</family_id>"
                     "<product_id>HMI-1500</product_id><svdparams>") +
         params + "</svdparams>" + extra + "</hood>";
}
// A light item; its product id can be changed per test.
std::string Light(const char* product = "LHP-900") {
  return std::string("<light position=\"1000.00000 2000.00000 1900.00000\" direction=\"1.00000 0.00000 0.00000\" "
                     "normal=\"0.00000 0.00000 1.00000\"><wlx_class_id>110</wlx_class_id>"
                     "<wlx_class_name>dLightType</wlx_class_name><family_id>LHP-*</family_id><product_id>") +
         product + "</product_id><svdparams>HI=180;</svdparams></light>";
}
// A device item of the given class, family, product and collar length, with rotation 0 and an
// airflow of 60.
std::string Device(const char* className, const char* family, const char* product, const char* collar) {
  return std::string("<device position=\"10.00000 20.00000 2350.00000\" direction=\"1.00000 0.00000 0.00000\" "
                     "normal=\"0.00000 0.00000 1.00000\"><wlx_class_id>ASD</wlx_class_id><wlx_class_name>") +
         className + "</wlx_class_name><family_id>" + family + "</family_id><product_id>" + product +
         "</product_id><rotation_angle>0</rotation_angle><airflow_ls>60.000</airflow_ls><collar_length_mm>" +
         collar + "</collar_length_mm></device>";
}
// Four blanks inside the text must survive the import; the alignment read from the file comes back
// as kTextMid.
const char kLabel[] =
    "<text position=\"10.00000 20.00000 2350.00000\" alignmentpoint=\"10.00000 20.00000 2350.00000\" "
    "alignment=\"9\" rotation=\"0\" height=\"100\">53W    53W</text>";
// Its attachment 0 and flow direction 7 come back as kTopLeft and kByStyle.
const char kSummary[] =
    "<mtext position=\"5.00000 6.00000 0.00000\" direction=\"1.00000 0.00000 0.00000\" "
    "normal=\"0.00000 0.00000 1.00000\" textheight=\"150\" rotation=\"0\" width=\"0\" attachment=\"0\" "
    "flowdirection=\"7\">KERLO  HMI-1500</mtext>";

// The dialog answered with both systems and a description, then OK.
std::vector<Action> Confirm(const char* description = "") {
  // The names match the systems StartHostOnly adds, so the choices give system ids 3 and 7.
  return {Action::Select(IDC_BLOCK_SUPPLY, "Supply 1"), Action::Select(IDC_BLOCK_EXHAUST, "Exhaust 1"),
          Action::SetText(IDC_BLOCK_DESCRIPTION, description), Action::Ok()};
}

class ImportBlockTest : public DrawingSession {
protected:
  void SetUp() override {
    // The drawing session is set up and the registry checked before a new app is made.
    DrawingSession::SetUp();
    ASSERT_TRUE(environment.registry.ok());
    app.reset(new KerloApp);
  }
  void TearDown() override {
    // App and server are released first, so the held count shows whether any geometry model
    // outlives them.
    app.reset();
    server.reset();
    EXPECT_EQ(GeometryModel::HeldCount(), 0);
    DrawingSession::TearDown();
  }
  // The host's systems go into the app as the project import reads them.
  void StartHost(std::vector<std::string> options = {}) {
    // StartHostOnly does not read the systems, for tests whose host would refuse that read.
    StartHostOnly(options);
    ASSERT_EQ(app->GetDuctworkSystems(), 0);
  }
  void StartHostOnly(std::vector<std::string> options) {
    // Added after the case's options, so both systems are present in every start.
    options.insert(options.end(), {"--system", "3", "Supply 1", "--system", "7", "Exhaust 1"});
    server.reset();  // a fresh server, record and state for each start
    // The old server is gone before the new one is made, so two never run at once.
    server.reset(new RunningHostServer);
    std::string error;
    ASSERT_TRUE(server->Start(options, error)) << error;
  }
  // Imports the block (its items) with the dialog answered by actions.
  int Import(const std::string& items, const std::vector<Action>& actions) {
    {
      KeptWhiteSpace kept;  // as the project's description is read
      document.Parse("<block>" + items + "</block>");
    }
    // Kept as a member so a test can look at the element after the import changed it.
    block = document.FirstChildElement();
    uidriver::Driver driver;
    for (const Action& action : actions) driver.Add(action);
    driver.SetIdleTimeout(8000);
    driver.Start();
    acstubClearTranscript();
    cancelled = true;  // the import says which it is
    const int result = app->ImportBlock(block, &cancelled);
    driver.Stop();
    // A driver error or an action left unused fails the test: each scripted answer must be used.
    EXPECT_TRUE(driver.Errors().empty()) << (driver.Errors().empty() ? "" : driver.Errors().front());
    EXPECT_EQ(driver.Pending(), 0u);
    dialogShown = false;
    for (const uidriver::WindowRecord& r : driver.Records())
      if (r.title.rfind("Kerlo - insert block", 0) == 0) dialogShown = true;
    return result;
  }
  std::vector<std::string> Requests(const char* method) const {
    std::vector<std::string> requests;
    // The request text of each call to the method, in call order.
    for (const HostRecord& call : server->Calls(method)) requests.push_back(call.Get("request"));
    return requests;
  }
  // The package values set, "objectId path=value" each.
  std::vector<std::string> PackageValues() const {
    std::vector<std::string> values;
    for (const HostRecord& call : server->Calls("SetStringValue"))
      if (call.Get("path").find("/Part/Package/") == 0)
        values.push_back(call.Get("objectId") + " " + call.Get("path") + "=" + call.Get("value"));
    return values;
  }
  // The usage events flushed, one line each.
  std::vector<std::string> Events() {
    // Flushed first, so the written statistics hold every event so far.
    app->Statistics.FlushStatistics();
    std::vector<std::string> events;
    std::istringstream lines(environment.Statistics());
    for (std::string line; std::getline(lines, line);)
      if (line.find("\"event\"") != std::string::npos) events.push_back(line);
    return events;
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  KerloAppEnvironment environment;
  std::unique_ptr<KerloApp> app;
  std::unique_ptr<RunningHostServer> server;
  ticpp::Document document;
  ticpp::Element block;
  bool dialogShown = false;
  bool cancelled = false;  // what the import said of the last block
};

TEST_F(ImportBlockTest, AHoodAndTwoLightsArePackagedUnderTheHood) {
  // Loaded, the plug-in module gives its version to the usage event.
  HMODULE module = LoadLibraryA("Kerlo_R25_x64.arx");
  ASSERT_NE(module, nullptr);
  StartHost();
  // The old bom_info text is there to be replaced.
  ASSERT_EQ(Import(Hood("<bom_info>old text</bom_info>") + Light() + Light(), Confirm("Kitchen  A&B")), 0)
      << Transcript();
  EXPECT_EQ(Transcript(), "");
  EXPECT_TRUE(dialogShown);
  // The dialog's system names came back as the host's ids 3 and 7.
  EXPECT_EQ(app->SupplySystemId, 3);
  EXPECT_EQ(app->ExhaustSystemId, 7);

  const std::vector<std::string> parts = Requests("SendPartRequest");
  ASSERT_EQ(parts.size(), 3u);
  // The block's description, blanks kept and escaped, names the hood in the host.
  EXPECT_TRUE(Has(parts[0], "<System><ID>3</ID></System><Position><WCS>1000.00000 2000.00000 2100.00000</WCS>"));
  // Two blanks and the & of the description survive into the product code, escaped.
  EXPECT_TRUE(Has(parts[0], "<Productcode>Kitchen  A&amp;B</Productcode><CustomPartType>Kerlo module<"));
  for (int i : {1, 2}) {
    EXPECT_TRUE(Has(parts[i], "<System><ID>3</ID></System>")) << i;
    EXPECT_TRUE(Has(parts[i], "<Productcode>LHP-900</Productcode><CustomPartType>Kerlo light<")) << i;
  }
  // The hood item holds the block's description in place of its old one.
  std::vector<std::string> bom;
  for (const ticpp::Element& e : block.FirstChildElement("hood").ChildElements("bom_info"))
    bom.push_back(e.GetText(false));
  // One bom_info remains, holding the description unescaped.
  EXPECT_EQ(bom, std::vector<std::string>{"Kitchen  A&B"});

  // Every part got its geometry.
  std::vector<HostRecord> geometry = server->State("geometry");
  ASSERT_EQ(geometry.size(), 3u);
  // Every part's geometry is written whole and is not empty.
  for (const HostRecord& g : geometry) {
    EXPECT_EQ(g.Get("complete"), "1") << g.Get("part");
    EXPECT_GT(g.Integer("size"), 0) << g.Get("part");
  }
  // The hood is P1 and the lights P2 and P3; the list, MOVE and Hiding are set on the hood, in
  // that order.
  EXPECT_EQ(PackageValues(), (std::vector<std::string>{"P1 /Part/Package/PartList=P2 P3",
                                                       "P1 /Part/Package/Behaviour/MOVE=All",
                                                       "P1 /Part/Package/Behaviour/Hiding=Hide"}));

  // One event: the hood's, none for the lights.
  std::vector<std::string> events = Events();
  ASSERT_EQ(events.size(), 1u);
  for (const char* field :
       {"\"PluginName\":\"Kerlo Tarnvik plugin\"", "\"PluginId\":\"3f6b2c1e-8d47-4a95-b0e2-5c19d7a4f863\"",
        "\"ProductFamily\":\"HMI-*\"", "\"ProductCode\":\"HMI-1500\"", "\"HostApplication\":\"AutoCAD\"",
        "\"ProductClass\":\"dHoodType\"", "\"ProductType\":\"kitchenHood\"", "\"Action\":\"Insert\"",
        "\"PluginVersion\":\"1.3\"", "\"HostProduct\":\"Stand-in AutoCAD 2025\""})
    EXPECT_TRUE(Has(events[0], field)) << field << " in " << events[0];
  FreeLibrary(module);
}

TEST_F(ImportBlockTest, ALightThenAHoodListsTheHoodUnderItself) {
  StartHost();
  // The light is sent first, so it is P1 and the hood P2.
  ASSERT_EQ(Import(Light() + Hood(), Confirm()), 0) << Transcript();
  const std::vector<std::string> parts = Requests("SendPartRequest");
  ASSERT_EQ(parts.size(), 2u);
  // No description: the hood goes by its product id.
  EXPECT_TRUE(Has(parts[1], "<Productcode>HMI-1500</Productcode><CustomPartType>Kerlo module<"));
  // With the light made before the hood, the hood's list holds only its own id P2.
  EXPECT_EQ(PackageValues(), (std::vector<std::string>{"P2 /Part/Package/PartList=P2",
                                                       "P2 /Part/Package/Behaviour/MOVE=All",
                                                       "P2 /Part/Package/Behaviour/Hiding=Hide"}));
  EXPECT_EQ(Events().size(), 1u);
}

TEST_F(ImportBlockTest, DevicesAndTheirTexts) {
  StartHost();
  // Three device classes with two texts between them.
  const std::string items = Device("dSupplyType", "AB*C D", "CDR-160", "50.000") + kLabel +
                            Device("dExtractType", "E&amp;D", "EDR-125", "0.000") + kSummary +
                            Device("dOutdoorType", "XY", "ODR-1", "12");
  ASSERT_EQ(Import(items, Confirm()), 0) << Transcript();
  EXPECT_EQ(Transcript(), "");

  // Product data first, under each device's user code, from the open database.
  const std::vector<std::string> data = Requests("ManageProductDataRequest");
  ASSERT_EQ(data.size(), 3u);
  EXPECT_TRUE(Has(data[0], std::string("<Filename>") + app->TK_DB_Name + "</Filename>"));
  // The supply user code is KRLS followed by the family with * and blank each replaced by _: "AB*C
  // D" gives "AB_C_".
  EXPECT_TRUE(Has(data[0], "<Usercode>KRLSAB_C_</Usercode><Productfamilykey>AB*C D</Productfamilykey>"));
  EXPECT_TRUE(Has(data[1], "<Usercode>KRLEE&amp;D</Usercode><Productfamilykey>E&amp;D</Productfamilykey>"));
  EXPECT_TRUE(Has(data[2], "<Usercode>KRLXY</Usercode>"));

  const std::vector<std::string> parts = Requests("SendPartRequest");
  ASSERT_EQ(parts.size(), 3u);
  // The supply device's direction is sent as 0 1 0 though the item gives 1 0 0, with six decimals;
  // rotation, collar and airflow follow as given.
  EXPECT_EQ(parts[0],
            "<CreatePart><ZVDClass><Name>dSupplyType</Name></ZVDClass><Usercode>KRLSAB_C_</Usercode>"
            "<Productfamilykey>AB*C D</Productfamilykey><Productkey>CDR-160</Productkey><Part>"
            "<Type><Define>VNTPART_SUPPLY</Define></Type><System><ID>3</ID></System>"
            "<Position><WCS>10.00000 20.00000 2350.00000</WCS></Position>"
            "<Direction><WCS>0.000000 1.000000 0.000000</WCS></Direction>"
            "<Normal><WCS>0.00000 0.00000 1.00000</WCS></Normal><GrilleAngle>0</GrilleAngle>"
            "<CollarLength>50.000</CollarLength><qv_set><ls>60.000</ls></qv_set></Part></CreatePart>");
  EXPECT_TRUE(Has(parts[1], "<Define>VNTPART_EXTRACT</Define></Type><System><ID>7</ID></System>"));
  EXPECT_TRUE(Has(parts[1], "<Direction><WCS>1.000000 0.000000 0.000000</WCS></Direction>"));
  // A collar of 0.000 leaves out the CollarLength element; the outdoor device's 12 goes as
  // written.
  EXPECT_FALSE(Has(parts[1], "CollarLength"));
  // The outdoor device goes into the supply system, 3.
  EXPECT_TRUE(Has(parts[2], "<Define>VNTPART_OUTDOOR</Define></Type><System><ID>3</ID></System>"));
  EXPECT_TRUE(Has(parts[2], "<CollarLength>12</CollarLength>"));

  // The texts add nothing to the package; each device is listed once.
  EXPECT_EQ(PackageValues(), (std::vector<std::string>{"P1 /Part/Package/PartList=P2 P3",
                                                       "P1 /Part/Package/Behaviour/MOVE=All",
                                                       "P1 /Part/Package/Behaviour/Hiding=Hide"}));
  // Devices record no usage event.
  EXPECT_TRUE(Events().empty());

  // The texts stand in the drawing again, their blanks kept; out-of-range
  // enumerations from the file took the plug-in's own values.
  int texts = 0, mtexts = 0;
  AcDbBlockTable* table = nullptr;
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(db()->getBlockTable(table, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(table->getAt(L"*Model_Space", space, AcDb::kForRead), Acad::eOk);
  table->close();
  AcDbBlockTableRecordIterator* it = nullptr;
  space->newIterator(it);
  // Walks model space and checks each text and multiline text found there.
  for (; it && !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(it->getEntity(entity), Acad::eOk);
    if (AcDbText* text = AcDbText::cast(entity)) {
      ++texts;
      EXPECT_EQ(acstubToUtf8(text->textString()), "53W    53W");
      EXPECT_EQ(text->horizontalMode(), AcDb::kTextMid);
      EXPECT_EQ(text->height(), 100);
      EXPECT_EQ(acstubToUtf8(text->layer()), "Kerlo");
    } else if (AcDbMText* mtext = AcDbMText::cast(entity)) {
      ++mtexts;
      EXPECT_EQ(acstubToUtf8(mtext->contents()), "KERLO  HMI-1500");
      EXPECT_EQ(mtext->attachment(), AcDbMText::kTopLeft);
      EXPECT_EQ(mtext->flowDirection(), AcDbMText::kByStyle);
      EXPECT_EQ(mtext->textHeight(), 150);
    }
    entity->close();
  }
  delete it;
  space->close();
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(mtexts, 1);
}

TEST_F(ImportBlockTest, CancelImportsNothing) {
  StartHost();
  app->SupplySystemId = 7;
  // The supply choice is made, then the dialog is cancelled.
  EXPECT_EQ(Import(Hood() + kLabel, {Action::Select(IDC_BLOCK_SUPPLY, "Supply 1"), Action::Cancel()}), -1);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(Transcript(), "");
  // The selection is not kept on cancel: the id set before stays 7.
  EXPECT_EQ(app->SupplySystemId, 7);
  EXPECT_TRUE(Requests("SendPartRequest").empty());
  EXPECT_TRUE(PackageValues().empty());
  EXPECT_TRUE(Events().empty());
}

TEST_F(ImportBlockTest, AnOldHostStopsTheBlockBeforeTheDialog) {
  StartHostOnly({"--version", "2005086"});
  // Set by hand because StartHostOnly does not read them.
  app->DuctworkSystems = {{3, "Supply 1"}, {7, "Exhaust 1"}};
  EXPECT_EQ(Import(Hood(), {}), -1);
  EXPECT_FALSE(dialogShown);
  // An old host is a failure, so cancelled is false although no dialog was shown.
  EXPECT_FALSE(cancelled) << "failed, not cancelled";
  EXPECT_EQ(Transcript(), "\nKerlo Tarnvik plugin: Can't import block Tarnvik version is too old\n");
}

// A hood, light or device that fails stops its block with its own result;
// the parts made before it stay, and no package is set.
TEST_F(ImportBlockTest, AFailingProductStopsTheBlockWithItsResult) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    std::string items;
    int result;
    const char* report;  // the failing item's own report
    size_t parts;        // requests sent
  };
  const Case cases[] = {
      {"hood without a model", {}, Light() + Hood().replace(Hood().find(">OTP<"), 5, ">NOPE<") + Light(), -5, "", 1},
      // Its part is never asked for: no part is left without geometry.
      {"hood whose model has no size", {}, Light() + Hood("", "L=0;W=0;H=0;") + Light(), -5,
       "Can't import custom object The geometry model has no size (no items) (HMI-1500, svdparams \"L=0;W=0;H=0;\")",
       1},
      {"hood answered without a part id", {"--reply", "SendPartRequest", "*", ""}, Hood() + Light(), -1,
       "Can't create custom object Tarnvik answered the part request without a part id", 1},
      {"device answered without a part id", {"--reply", "SendPartRequest", "*", ""}, Device("dSupplyType", "S-*", "S-1", "0"), -1,
       "Can't import duct device Tarnvik answered the part request without a part id", 1},
      {"hood refused by the host",
       {"--last-message", "No room", "--fail", "SendPartRequest", "*", "result", "3"},
       Hood(),
       -1,
       "Can't create custom object No room",
       1},
      {"light without its product", {}, Light() + "<light><wlx_class_name>dLightType</wlx_class_name></light>", -1,
       "Can't import custom object Element 'light' has no child element 'product_id'", 1},
      {"silencer", {}, Light() + Device("dSilencerType", "S-*", "S-1", "0"), -1,
       "Can't import duct device Unknown device class dSilencerType", 1},
      {"device without a family", {}, Light() + "<device><wlx_class_name>dSupplyType</wlx_class_name></device>", -1,
       "", 1},
  };
  // The server is new for each case, but the environment's statistics text grows over all cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartHost(c.options);
    app->Statistics.FlushStatistics();
    // The count is taken before the import and must not grow.
    const size_t eventsBefore = Events().size();
    EXPECT_EQ(Import(c.items, Confirm()), c.result);
    EXPECT_FALSE(cancelled);
    const std::string transcript = Transcript();
    EXPECT_TRUE(Has(transcript, c.report)) << transcript;
    EXPECT_TRUE(Has(transcript, "Kerlo Tarnvik plugin: Can't import block")) << transcript;
    // One request is sent each time: the light before the failing item, or the failing hood or
    // device itself.
    EXPECT_EQ(Requests("SendPartRequest").size(), c.parts);
    EXPECT_TRUE(PackageValues().empty());
    EXPECT_EQ(Events().size(), eventsBefore) << "no event for a hood without its part";
  }
}

// Texts, items of another kind and the package step fail on their own: the
// block reports them and still gives 0, so the import goes on.
TEST_F(ImportBlockTest, OtherFailuresAreReportedAndGiveZero) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    std::string items;
    const char* report;
    size_t packageValues;
  };
  const Case cases[] = {
      {"an item of another kind", {}, Light() + "<pipe/>" + Light(), "Can't import block Unknown item type pipe", 0},
      {"the package refused",
       {"--last-message", "Package refused", "--fail", "SetStringValue", kPartList, "result", "3"},
       Light() + Light(),
       "Can't import block Package refused",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartHost(c.options);
    EXPECT_EQ(Import(c.items, Confirm()), 0);
    EXPECT_TRUE(Has(Transcript(), c.report)) << Transcript();
    EXPECT_EQ(PackageValues().size(), c.packageValues);
  }
}

TEST_F(ImportBlockTest, ATextThatCannotBeMadeStopsTheBlockWithZero) {
  StartHost();
  AcDbTextStyleTable* table = nullptr;
  AcDbTextStyleTableRecord* style = nullptr;
  // Erasing the STANDARD style makes the label fail to be made.
  ASSERT_EQ(db()->getTextStyleTable(table, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(table->getAt(L"STANDARD", style, AcDb::kForWrite), Acad::eOk);
  table->close();
  style->erase();
  style->close();
  EXPECT_EQ(Import(Light() + kLabel + Light(), Confirm()), 0);
  EXPECT_TRUE(Has(Transcript(), "Kerlo Tarnvik plugin: AddText Can't find style 'STANDARD'")) << Transcript();
  EXPECT_TRUE(Has(Transcript(), "Kerlo Tarnvik plugin: Can't import block Can't import text")) << Transcript();
  // Only the first light is sent; the block stops at the text, with 0 and no package.
  EXPECT_EQ(Requests("SendPartRequest").size(), 1u);
  EXPECT_TRUE(PackageValues().empty());
}

// Without a part there is nothing to package: the empty id would name the
// project itself.
TEST_F(ImportBlockTest, ABlockOfTextsSetsNoPackage) {
  StartHost();
  EXPECT_EQ(Import(std::string(kLabel) + kSummary, Confirm()), 0) << Transcript();
  EXPECT_EQ(Transcript(), "");
  // No SetStringValue call reaches the server, and no value is stored.
  EXPECT_TRUE(server->Calls("SetStringValue").empty());
  EXPECT_TRUE(server->State("value").empty());
}

TEST_F(ImportBlockTest, ARefusedDeviceRequestIsPrintedAsItIs) {
  // The host's message holds %s and the family holds %s%n, to show neither is used as a format.
  StartHost({"--last-message", "Bad %s device", "--fail", "SendPartRequest", "*", "result", "2"});
  EXPECT_EQ(Import(Device("dExtractType", "%s%n", "&lt;x&gt;&amp;", "0"), Confirm()), -1);
  const std::string transcript = Transcript();
  // The refused request is printed as sent, its own escapes kept, after a newline.
  EXPECT_TRUE(Has(transcript, "\n<CreatePart><ZVDClass><Name>dExtractType</Name></ZVDClass>"
                              "<Usercode>KRLE%s%n</Usercode><Productfamilykey>%s%n</Productfamilykey>"
                              "<Productkey>&lt;x&gt;&amp;</Productkey>"))
      << transcript;
  EXPECT_TRUE(Has(transcript, "</CreatePart>\n")) << transcript;
  EXPECT_TRUE(Has(transcript, "Kerlo Tarnvik plugin: Can't import duct device Bad %s device\n")) << transcript;
}

TEST_F(ImportBlockTest, NoItemNoPart) {
  StartHost();
  std::string partId = "stale";
  // An empty element gives -1 and clears the part id, without a report or a request.
  EXPECT_EQ(app->ImportCustomObject(ticpp::Element(), &partId, "Kerlo module"), -1);
  EXPECT_EQ(partId, "");
  partId = "stale";
  EXPECT_EQ(app->ImportDuctDevice(ticpp::Element(), &partId), -1);
  EXPECT_EQ(partId, "");
  EXPECT_EQ(Transcript(), "");
  EXPECT_TRUE(Requests("SendPartRequest").empty());
}

}  // namespace
