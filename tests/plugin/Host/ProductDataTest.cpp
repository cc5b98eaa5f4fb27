// Registering an imported device's product data in the host project.
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "RunningHostServer.h"
#include "Transcript.h"

#include <ticpp.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The item's texts are escaped in the XML, so they parse as KRLS<1> and A&B and must be escaped
// again in the request.
const char kDevice[] =
    "<device><wlx_class_name>ASD</wlx_class_name><user_code>KRLS&lt;1&gt;</user_code>"
    "<family_id>A&amp;B</family_id></device>";

class ProductDataTest : public testing::Test {
protected:
  // Parses into the fixture's document member and returns its first element.
  ticpp::Element Item(const char* xml) {
    document.Parse(xml);
    return document.FirstChildElement();
  }
  std::string Expected() const {
    // The file name is the app's open database name, taken as it is.
    return std::string("<ManageProductData><Function><Name>Add</Name></Function><ZVD><Filename>") + app.TK_DB_Name +
           "</Filename></ZVD><ZVDClass><Name>ASD</Name></ZVDClass><Usercode>KRLS&lt;1&gt;</Usercode>"
           "<Productfamilykey>A&amp;B</Productfamilykey></ManageProductData>";
  }

  KerloAppEnvironment environment;
  KerloApp app;
  RunningHostServer server;
  Transcript transcript;
  ticpp::Document document;
};

TEST_F(ProductDataTest, TheRequestCarriesTheOpenDatabaseAndTheEscapedValues) {
  START_HOST_SERVER(server);
  // A non-empty database name is needed, or the file name check would match an empty element.
  ASSERT_NE(app.TK_DB_Name[0], '\0');
  EXPECT_EQ(app.AddDeviceToTarnvikProject(Item(kDevice)), 0) << transcript.text();
  EXPECT_EQ(transcript.text(), "");
  std::vector<HostRecord> data = server.State("productdata");
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data[0].Get("request"), Expected());
  // Only the version check and the one request reach the server.
  EXPECT_EQ(server.Methods(), (std::vector<std::string>{"GetVersion", "ManageProductDataRequest"}));
}

TEST_F(ProductDataTest, ARefusedRequestIsPrintedAndTheHostsMessageReported) {
  START_HOST_SERVER(server, "--last-message", "Class ASD unknown", "--fail", "ManageProductDataRequest", "*",
                    "result", "4");
  // A refused request gives -1; the request is printed on its own line, then the host's last
  // message after the method name.
  EXPECT_EQ(app.AddDeviceToTarnvikProject(Item(kDevice)), -1);
  EXPECT_EQ(transcript.text(),
            "\n" + Expected() + "\n\nKerlo Tarnvik plugin: AddDeviceToTarnvikProject Class ASD unknown\n");
}

TEST_F(ProductDataTest, AMissingChildOrItemOrAnOldHostSendsNothing) {
  START_HOST_SERVER(server, "--version", "2005086");
  // An empty element fails before any server call and writes nothing, so the only line in the
  // transcript is the one for the old host.
  EXPECT_EQ(app.AddDeviceToTarnvikProject(ticpp::Element()), -1);
  EXPECT_TRUE(server.Calls().empty());
  EXPECT_EQ(app.AddDeviceToTarnvikProject(Item(kDevice)), -1);
  EXPECT_EQ(transcript.text(), "\nKerlo Tarnvik plugin: AddDeviceToTarnvikProject Tarnvik version is too old\n");
  // The old server stops before the current one starts.
  server.Stop();

  RunningHostServer current;
  START_HOST_SERVER(current);
  transcript.clear();
  // An item with no user_code or family_id reports a failure and sends no request.
  EXPECT_EQ(app.AddDeviceToTarnvikProject(Item("<device><wlx_class_name>ASD</wlx_class_name></device>")), -1);
  EXPECT_NE(transcript.text().find("Kerlo Tarnvik plugin: AddDeviceToTarnvikProject "), std::string::npos);
  EXPECT_TRUE(current.Calls("ManageProductDataRequest").empty());
}

}  // namespace
