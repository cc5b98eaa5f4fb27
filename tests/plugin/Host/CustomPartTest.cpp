// A hood becomes a custom part of the host project: the request, the binary
// variable's chunks and the geometry the host received, item by item against
// the model the plug-in built; failures on the way free the variable.
#include "DrawModel.h"
#include "HostAutomationClient.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "ModelHandles.h"
#include "RunningHostServer.h"
#include "Transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const char kGeometryPath[] = "/Part/Geometry/Source[0]/fk_model/binvar";

class CustomPartTest : public testing::Test {
protected:
  // The sample hood's model as block insertion and the import build it.
  void BuildHoodModel() {
    ASSERT_GE(DrawModel(nullptr, nullptr, nullptr, model.Get(), app.Database, "HMI-1500", "OTP", "HMI-*", nullptr,
                        "L=2400;W=1200;H=555;", 0, 0, MODEL_PICTURE_FACES, true, MODEL_VIEW_DEFAULT, 1.0, 0.0, 0.0),
              0);
    ASSERT_GT(model.Get()->count, 0);
  }
  // A model of count items with distinct values.
  void BuildModel(int count) {
    for (int i = 0; i < count; ++i) fk_model_add(model.Get(), i % 7, i % 5, i * 0.5, -i * 1.25, 1e6 + i);
  }
  int Create(const char* productCode = "HMI-1500") {
    return app.CreateCustomPart(model.Get(), 17, "100 200 2100", "1 0 0", "0 0 1", "Kerlo module", productCode,
                                "Kerlo", &partId);
  }

  KerloAppEnvironment environment;
  KerloApp app;
  GeometryModel model;
  RunningHostServer server;
  Transcript transcript;
  std::string partId = "stale";
};

TEST_F(CustomPartTest, TheHostReceivesTheModelItemByItem) {
  START_HOST_SERVER(server);
  BuildHoodModel();
  const fk_model& built = *model.Get();
  ASSERT_EQ(Create(), 0) << transcript.text();
  EXPECT_EQ(partId, "P1");
  EXPECT_EQ(transcript.text(), "");

  std::vector<HostRecord> request = server.Calls("SendPartRequest");
  ASSERT_EQ(request.size(), 1u);
  EXPECT_EQ(request[0].Get("request"),
            "<CreatePart><Part><Type><Define>VNTPART_CUSTOM</Define></Type><System><ID>17</ID></System>"
            "<Position><WCS>100 200 2100</WCS></Position><Direction><WCS>1 0 0</WCS></Direction>"
            "<Normal><WCS>0 0 1</WCS></Normal><Productcode>HMI-1500</Productcode>"
            "<CustomPartType>Kerlo module</CustomPartType><ifcClassType>Kerlo module</ifcClassType>"
            "<Geometry><Layer><Name>Kerlo</Name></Layer></Geometry></Part></CreatePart>");
  EXPECT_EQ(server.Calls("AllocBinVar")[0].Integer("size"), built.count * 28LL);

  // Chunks: offsets in steps of 10240 bytes, upper-case hexadecimal, together the model's bytes.
  std::string hex;
  long long expectedOffset = 0;
  for (const HostRecord& chunk : server.Calls("WriteBinVar")) {
    EXPECT_EQ(chunk.Integer("number"), 1);
    EXPECT_EQ(chunk.Integer("offset"), expectedOffset);
    EXPECT_EQ(chunk.Get("chunk").find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(chunk.Integer("chunk.len"), (long long)chunk.Get("chunk").size() + 1);
    hex += chunk.Get("chunk");
    expectedOffset += 10240;
  }
  EXPECT_EQ(hex.size(), built.count * 56u);

  std::vector<HostRecord> geometry = server.State("geometry");
  ASSERT_EQ(geometry.size(), 1u);
  EXPECT_EQ(geometry[0].Get("part"), "P1");
  EXPECT_EQ(geometry[0].Get("complete"), "1");
  std::vector<HostRecord> items = server.State("item");
  ASSERT_EQ(items.size(), (size_t)built.count);
  for (int i = 0; i < built.count; ++i) {
    const fk_model_item& item = built.items[i];
    EXPECT_EQ(items[i].Integer("code"), item.code) << i;
    EXPECT_EQ(items[i].Integer("pen"), item.pen) << i;
    EXPECT_EQ(items[i].Number("x"), item.x) << i;
    EXPECT_EQ(items[i].Number("y"), item.y) << i;
    EXPECT_EQ(items[i].Number("z"), item.z) << i;
  }
  EXPECT_TRUE(server.State("binvar").empty());  // freed

  std::vector<HostRecord> values = server.State("value");
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].Get("path"), kGeometryPath);
  EXPECT_EQ(values[0].Number("number"), 1.0);
  EXPECT_EQ(values[1].Get("objectId"), "P1");
  EXPECT_EQ(values[1].Get("path"), "/Part/Geometry/Linetypedef[0]");
  EXPECT_EQ(values[1].Get("text").substr(0, 49), "<Linetypedef><Linetype id=\"1\"><Layer><Name>Kerlo<");
}

TEST_F(CustomPartTest, AThousandItemsGoInThreeChunks) {
  START_HOST_SERVER(server);
  BuildModel(1000);
  ASSERT_EQ(Create(""), 0) << transcript.text();
  std::vector<HostRecord> chunks = server.Calls("WriteBinVar");
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[1].Integer("offset"), 10240);
  EXPECT_EQ(chunks[2].Integer("offset"), 20480);
  EXPECT_EQ(chunks[2].Get("chunk").size(), 2u * (28000 - 20480));
  EXPECT_EQ(server.Calls("SendPartRequest")[0].Get("request").find("Productcode"), std::string::npos);
  std::vector<HostRecord> items = server.State("item");
  ASSERT_EQ(items.size(), 1000u);
  EXPECT_EQ(items[999].Number("y"), -999 * 1.25);
  EXPECT_EQ(items[999].Number("z"), 1e6 + 999);
}

TEST_F(CustomPartTest, ThePartOrderOfCalls) {
  START_HOST_SERVER(server);
  BuildModel(3);
  ASSERT_EQ(Create(), 0);
  EXPECT_EQ(server.Methods(), (std::vector<std::string>{"GetVersion", "SendPartRequest", "AllocBinVar", "WriteBinVar",
                                                        "SetDoubleValue", "FreeBinVar", "GetVersion",
                                                        "SetStringValue"}));
}

// After AllocBinVar succeeded, the variable is freed on every path, and the
// next part finds number 1 free.
TEST_F(CustomPartTest, AFailureAfterTheAllocationStillFreesTheVariable) {
  struct Case {
    std::vector<std::string> failure;
    const char* failedMethod;
  };
  const Case cases[] = {
      {{"WriteBinVar", "0", "result", "9"}, "WriteBinVar"},
      {{"WriteBinVar", "10240", "hresult", "0x80004005"}, "WriteBinVar"},
      {{"SetDoubleValue", kGeometryPath, "result", "9"}, "SetDoubleValue"},
  };
  BuildModel(400);  // two chunks
  for (const Case& c : cases) {
    RunningHostServer host;
    std::vector<std::string> options = {"--last-message", "Geometry refused", "--fail"};
    options.insert(options.end(), c.failure.begin(), c.failure.end());
    std::string error;
    ASSERT_TRUE(host.Start(options, error)) << error;
    transcript.clear();
    EXPECT_EQ(Create(), -1) << c.failedMethod;
    EXPECT_EQ(partId, "P1");  // the part was created and stays
    EXPECT_EQ(transcript.text(), "\nKerlo Tarnvik plugin: Can't create custom object Geometry refused\n");
    std::vector<std::string> methods = host.Methods();
    ASSERT_GE(methods.size(), 3u);
    EXPECT_EQ(methods[methods.size() - 3], c.failedMethod);
    EXPECT_EQ(methods[methods.size() - 2], "GetLastMessage");
    EXPECT_EQ(methods.back(), "FreeBinVar");
    EXPECT_TRUE(host.State("binvar").empty()) << c.failedMethod;
    EXPECT_TRUE(host.Calls("SetStringValue").empty());  // no line types for a failed part

    // The next part allocates number 1 again.
    std::string secondId;
    EXPECT_EQ(app.CreateCustomPart(model.Get(), 17, "0 0 0", "1 0 0", "0 0 1", "Kerlo light", nullptr, "Kerlo",
                                   &secondId),
              -1);  // the same injected failure, but the allocation passes
    EXPECT_EQ(host.Calls("AllocBinVar").back().Get("result"), "0");
  }
}

TEST_F(CustomPartTest, FailuresBeforeTheAllocationFreeNothing) {
  struct Case {
    std::vector<std::string> options;
    const char* text;
    const char* partId;
    size_t calls;  // made before the failure was reported
  };
  const Case cases[] = {
      // One below the minimum: nothing is sent.
      {{"--version", "2005086"}, "Tarnvik version is too old", "", 1},
      {{"--last-message", "No system 17", "--fail", "SendPartRequest", "*", "result", "3"}, "No system 17", "", 3},
      {{"--last-message", "Out of memory", "--fail", "AllocBinVar", "1", "result", "3"}, "Out of memory", "P1", 4},
  };
  BuildModel(2);
  for (const Case& c : cases) {
    RunningHostServer host;
    std::string error;
    ASSERT_TRUE(host.Start(c.options, error)) << error;
    transcript.clear();
    EXPECT_EQ(Create(), -1) << c.text;
    EXPECT_EQ(partId, c.partId);
    EXPECT_EQ(transcript.text(), std::string("\nKerlo Tarnvik plugin: Can't create custom object ") + c.text + "\n");
    EXPECT_EQ(host.Methods().size(), c.calls) << c.text;
    EXPECT_TRUE(host.Calls("FreeBinVar").empty()) << c.text;
  }
  // No model: nothing is asked of the host, and the id is emptied.
  EXPECT_EQ(app.CreateCustomPart(nullptr, 1, "", "", "", nullptr, nullptr, "Kerlo", &partId), -1);
  EXPECT_EQ(partId, "");
}

TEST_F(CustomPartTest, AModelTooLargeForTheHostIsRefusedBeforeTheAllocation) {
  START_HOST_SERVER(server);
  // More items than 28-byte items fit into the host's int size, or into the
  // largest binary variable the client sends; never read. No part is asked
  // for: it would stay without its geometry.
  for (int32_t count : {0x7FFFFFFF / 28 + 1, HOST_BINVAR_MAX_BYTES / 28 + 1}) {
    fk_model huge = {nullptr, count, 0};
    transcript.clear();
    EXPECT_EQ(app.CreateCustomPart(&huge, 1, "0 0 0", "1 0 0", "0 0 1", "Kerlo module", nullptr, "Kerlo", &partId),
              -1);
    EXPECT_EQ(transcript.text(),
              "\nKerlo Tarnvik plugin: Can't create custom object The geometry model is too large for Tarnvik\n");
  }
  EXPECT_TRUE(server.Calls("SendPartRequest").empty());
  EXPECT_TRUE(server.Calls("AllocBinVar").empty());
}

// A part is asked for only with geometry the host can hold: a model without
// items, or with a value that is no number or beyond the coordinate limit,
// is refused before the request, so no part is left without its geometry.
TEST_F(CustomPartTest, GeometryTheHostCannotHoldAsksForNoPart) {
  struct Case {
    const char* name;
    std::vector<fk_model_item> items;
    const char* text;
  };
  const Case cases[] = {
      {"no items", {}, "The geometry model has no size (no items)"},
      {"a corner that is no number", {{2001, 1, 0, 0, 0}, {2002, 1, std::nan(""), 0, 0}},
       "The geometry model's item 2 holds a value that is not finite or beyond +-1e12"},
      {"a corner at 1e300", {{2001, 1, 0, 0, 0}, {2002, 1, 0, 0, 1e300}},
       "The geometry model's item 2 holds a value that is not finite or beyond +-1e12"},
  };
  START_HOST_SERVER(server);
  for (const Case& c : cases) {
    std::vector<fk_model_item> items = c.items;
    fk_model bad = {items.empty() ? nullptr : items.data(), (int32_t)items.size(), (int32_t)items.size()};
    transcript.clear();
    partId = "stale";
    EXPECT_EQ(app.CreateCustomPart(&bad, 1, "0 0 0", "1 0 0", "0 0 1", "Kerlo module", nullptr, "Kerlo", &partId), -1)
        << c.name;
    EXPECT_EQ(partId, "") << c.name;
    EXPECT_EQ(transcript.text(), std::string("\nKerlo Tarnvik plugin: Can't create custom object ") + c.text + "\n");
  }
  EXPECT_EQ(server.Methods(), (std::vector<std::string>{"GetVersion", "GetVersion", "GetVersion"}));
}

// A request the host answers with success but no id made no part: the empty
// id would name the project, so nothing is sent to it.
TEST_F(CustomPartTest, AnEmptyPartIdIsTheRequestsFailure) {
  START_HOST_SERVER(server, "--reply", "SendPartRequest", "*", "");
  BuildModel(3);
  EXPECT_EQ(Create(), -1);
  EXPECT_EQ(partId, "");
  EXPECT_EQ(transcript.text(),
            "\nKerlo Tarnvik plugin: Can't create custom object Tarnvik answered the part request without a part id\n");
  EXPECT_EQ(server.Methods(), (std::vector<std::string>{"GetVersion", "SendPartRequest"}));
  EXPECT_TRUE(server.State("value").empty());
}

TEST_F(CustomPartTest, AFailedFreeIsTheOperationsFailure) {
  START_HOST_SERVER(server, "--last-message", "Variable busy", "--fail", "FreeBinVar", "1", "result", "6");
  BuildModel(2);
  EXPECT_EQ(Create(), -1);
  EXPECT_EQ(transcript.text(), "\nKerlo Tarnvik plugin: Can't create custom object Variable busy\n");
  EXPECT_EQ(server.Calls("FreeBinVar").size(), 1u);  // freed once, not again on the way out
}

TEST_F(CustomPartTest, LineTypeFailuresAreReportedButThePartStands) {
  START_HOST_SERVER(server, "--last-message", "Layer Kerlo is missing", "--fail", "SetStringValue",
                    "/Part/Geometry/Linetypedef[0]", "result", "2");
  BuildModel(1);
  EXPECT_EQ(Create(), 0);
  EXPECT_EQ(partId, "P1");
  EXPECT_EQ(transcript.text(),
            "\nKerlo Tarnvik plugin: Can't set line type definitions to part Layer Kerlo is missing\n");
  EXPECT_EQ(app.SetLinetypeDefinitions("P1"), -1);
}

}  // namespace
