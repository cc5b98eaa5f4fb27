// The host's behaviour on decoded calls (no COM): project paths, parts,
// binary variables handed to parts, injected failures, the last message, and
// what the record and state files say.
#include "HostServer.h"
#include "StateRecords.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <algorithm>
#include <functional>

namespace {

TextArg T(const std::string& text) { return {text, (unsigned)text.size() + 1}; }

// Setting this path's number on a part names the binary variable whose bytes become that part's
// geometry.
const char kBinVar[] = "/Part/Geometry/Source[0]/fk_model/binvar";

// Model items as a client writes them: code 1, pen 2, x the item's index.
std::string ItemsHex(int count) {
  // Each item is 28 bytes: the little-endian int16s 1 and 2, then x as a native double at byte 4,
  // with y and z left zero. For count 1 this gives 56 digits, all zero except "01000200" at the
  // start.
  static const char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (int i = 0; i < count; ++i) {
    unsigned char item[28] = {1, 0, 2, 0};
    double x = i;
    memcpy(item + 4, &x, 8);
    // Upper-case digits only, because the host refuses lower case.
    for (unsigned char b : item) hex += std::string(1, digits[b >> 4]) + digits[b & 15];
  }
  return hex;
}

// A part with count model items as its geometry, through binary variable 1.
void AddPartWithGeometry(HostServer& server, int count) {
  const std::string id = server.SendPartRequest(T("<CreatePart/>")).text;
  // This helper always uses variable 1 and frees it afterwards, so variable 1 must not be
  // allocated when it is called.
  server.AllocBinVar(1, 28 * count);
  server.WriteBinVar(1, 0, T(ItemsHex(count)));
  server.SetDoubleValue(T(id), T(kBinVar), 1);
  server.FreeBinVar(1);
}

class HostServerTest : public testing::Test {
protected:
  ServerConfig Config() {
    ServerConfig config;
    config.systems = {{11, "Supply"}, {12.7, "Exhaust"}};
    // Both files live in the test's temporary folder, where Calls and State read back what the
    // server wrote.
    config.recordPath = folder.file("calls.txt");
    config.statePath = folder.file("state.txt");
    return config;
  }
  std::vector<HostRecord> Calls() { return ReadHostRecords(folder.file("calls.txt")); }
  std::vector<HostRecord> State(const char* kind) { return HostRecordsOf(ReadHostRecords(folder.file("state.txt")), kind); }

  TempFolder folder;
};

TEST_F(HostServerTest, TheProjectAnswersItsSystems) {
  HostServer server(Config());
  // No version is configured here, so this is the server's default.
  EXPECT_EQ(server.GetVersion().version, 20080105);
  EXPECT_EQ(server.GetNumberValue(T(""), T("Count(/Project/Ductwork/System)")).number, 2);
  EXPECT_EQ(server.GetNumberValue(T(""), T("/Project/Ductwork/System[1]/ID")).number, 12.7);
  EXPECT_EQ(server.GetStringValue(T(""), T("/Project/Ductwork/System[0]/Name")).text, "Supply");
  // These are refused in turn: an index past the two systems, a leading zero, an unknown field and
  // a negative index.
  for (const char* path : {"/Project/Ductwork/System[2]/ID", "/Project/Ductwork/System[01]/ID",
                           "/Project/Ductwork/System[0]/IDs", "/Project/Ductwork/System[-1]/ID"})
    EXPECT_EQ(server.GetNumberValue(T(""), T(path)).result, kHostResultNotFound) << path;
  // The object "P1" does not exist yet. The failure sets the last message naming both the path and
  // the object.
  CallResult missing = server.GetStringValue(T("P1"), T("/Project/Ductwork/System[0]/Name"));
  EXPECT_EQ(missing.result, kHostResultNotFound);
  EXPECT_EQ(server.GetLastMessage().text, "No text at /Project/Ductwork/System[0]/Name of 'P1'");
}

TEST_F(HostServerTest, PartsTakeTheirGeometryFromABinaryVariable) {
  HostServer server(Config());
  CallResult part = server.SendPartRequest(T("<CreatePart><Part/></CreatePart>"));
  ASSERT_EQ(part.result, 0);
  // Part ids follow creation order: P1, then P2.
  EXPECT_EQ(part.text, "P1");
  EXPECT_EQ(server.SendPartRequest(T("<CreatePart/>")).text, "P2");
  // One item: code 1, pen 2, x 1.0, y 0, z 0.
  std::string item = "01000200" "000000000000F03F" + std::string(32, '0');
  ASSERT_EQ(server.AllocBinVar(1, 28).result, 0);
  ASSERT_EQ(server.WriteBinVar(1, 0, T(item)).result, 0);
  ASSERT_EQ(server.SetDoubleValue(T("P1"), T("/Part/Geometry/Source[0]/fk_model/binvar"), 1.0).result, 0);
  ASSERT_EQ(server.FreeBinVar(1).result, 0);
  // Variable 1 is already freed, so P2 cannot take geometry from it. P1 took its bytes before the
  // free and keeps its geometry.
  EXPECT_EQ(server.SetDoubleValue(T("P2"), T("/Part/Geometry/Source[0]/fk_model/binvar"), 1.0).result,
            kHostResultNotFound);  // freed

  std::vector<HostRecord> geometry = State("geometry");
  ASSERT_EQ(geometry.size(), 1u);
  EXPECT_EQ(geometry[0].Get("part"), "P1");
  EXPECT_EQ(geometry[0].Get("complete"), "1");
  std::vector<HostRecord> items = State("item");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Integer("code"), 1);
  EXPECT_EQ(items[0].Integer("pen"), 2);
  EXPECT_EQ(items[0].Number("x"), 1.0);
  // Freeing removes the variable from the state file as well.
  EXPECT_TRUE(State("binvar").empty());
}

TEST_F(HostServerTest, RequestsMustBeWellFormed) {
  HostServer server(Config());
  // The unescaped '&' makes the request malformed. The call reports an invalid result and the last
  // message says why.
  EXPECT_EQ(server.SendPartRequest(T("<CreatePart><Usercode>A&B</Usercode></CreatePart>")).result,
            kHostResultInvalid);
  EXPECT_NE(server.GetLastMessage().text.find("not well-formed"), std::string::npos);
  // Product-data requests are refused when their root is CreatePart. The well-formed request is
  // stored exactly as sent, with no part created.
  EXPECT_EQ(server.ManageProductDataRequest(T("<CreatePart/>")).result, kHostResultInvalid);
  EXPECT_EQ(server.ManageProductDataRequest(T("<ManageProductData><Usercode>A&amp;B</Usercode></ManageProductData>")).result, 0);
  std::vector<HostRecord> data = State("productdata");
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data[0].Get("request"), "<ManageProductData><Usercode>A&amp;B</Usercode></ManageProductData>");
  EXPECT_TRUE(State("part").empty());
}

TEST_F(HostServerTest, ValuesAreKeptPerObjectAndPath) {
  ServerConfig config = Config();
  config.points.push_back({"2A4", "/Part/Position/WCS", 1, 2, 3});
  HostServer server(config);
  // A value can only be set on a part that exists, so this fails before CreatePart.
  EXPECT_EQ(server.SetStringValue(T("P1"), T("/Part/Package/PartList"), T("x")).result, kHostResultNotFound);
  server.SendPartRequest(T("<CreatePart/>"));
  EXPECT_EQ(server.SetStringValue(T("P1"), T("/Part/Package/PartList"), T("P1 P2")).result, 0);
  // The second set on the same object and path replaces the first. The state keeps one record with
  // the later text.
  EXPECT_EQ(server.SetStringValue(T("P1"), T("/Part/Package/PartList"), T("P1")).result, 0);
  EXPECT_EQ(server.GetStringValue(T("P1"), T("/Part/Package/PartList")).text, "P1");
  // A new path on a configured object is added beside the configured position. Direction was never
  // set, so reading it fails.
  EXPECT_EQ(server.SetPointValue(T("2A4"), T("/Part/Normal/WCS"), 0, 0, 1).result, 0);
  CallResult position = server.GetPointValue(T("2A4"), T("/Part/Position/WCS"));
  EXPECT_EQ(position.y, 2);
  EXPECT_EQ(server.GetPointValue(T("2A4"), T("/Part/Normal/WCS")).z, 1);
  EXPECT_EQ(server.GetPointValue(T("2A4"), T("/Part/Direction/WCS")).result, kHostResultNotFound);
  std::vector<HostRecord> values = State("value");
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[1].Get("objectId"), "P1");
  EXPECT_EQ(values[1].Get("text"), "P1");
}

TEST_F(HostServerTest, InjectedFailuresAndTheLastMessage) {
  ServerConfig config = Config();
  // The first failure is a result, not an HRESULT, and applies only to System[1]. The WriteBinVar
  // key "10240" matches only the chunk written at that offset. The GetVersion entry matches any
  // key.
  config.failures.Add({"GetNumberValue", "/Project/Ductwork/System[1]/ID", false, 5});
  config.failures.Add({"WriteBinVar", "10240", true, (long)0x80004005});
  config.failures.Add({"GetVersion", "*", true, (long)0x8000FFFF});
  HostServer server(config);
  EXPECT_EQ(server.GetNumberValue(T(""), T("/Project/Ductwork/System[0]/ID")).result, 0);
  EXPECT_EQ(server.GetNumberValue(T(""), T("/Project/Ductwork/System[1]/ID")).result, 5);
  EXPECT_EQ(server.GetLastMessage().text, "Injected result 5 of GetNumberValue at /Project/Ductwork/System[1]/ID");
  server.AllocBinVar(1, 10241);
  // 10241 bytes span two chunks. The chunk at offset 0 does not match the key and succeeds.
  EXPECT_EQ(server.WriteBinVar(1, 0, T(std::string(20480, '0'))).hr, S_OK);
  EXPECT_EQ(server.WriteBinVar(1, 10240, T("00")).hr, (HRESULT)0x80004005);
  EXPECT_EQ(server.GetVersion().hr, (HRESULT)0x8000FFFF);

  ServerConfig told = Config();
  // With a configured last message, the server returns it even before any call has failed.
  told.hasLastMessage = true;
  told.lastMessage = "Project is read-only";
  HostServer fixed(told);
  EXPECT_EQ(fixed.GetLastMessage().text, "Project is read-only");
}

// An injected reply is a success that did nothing: the test's text as the
// part id, a number read from it (NaN too) as any number or point.
TEST_F(HostServerTest, InjectedRepliesAnswerSuccessWithTheTestsOutput) {
  ServerConfig config = Config();
  InjectedFailure emptyId{"SendPartRequest", "*", false, 0, true, ""};
  InjectedFailure nanId{"GetNumberValue", "/Project/Ductwork/System[1]/ID", false, 0, true, "NaN"};
  InjectedFailure infPoint{"GetPointValue", "*", false, 0, true, "-inf"};
  InjectedFailure version{"GetVersion", "*", false, 0, true, "2005087"};
  for (const InjectedFailure& reply : {emptyId, nanId, infPoint, version}) config.failures.Add(reply);
  HostServer server(config);
  // The empty reply gives an empty part id with success, and no part record is written.
  CallResult part = server.SendPartRequest(T("<CreatePart><Part/></CreatePart>"));
  EXPECT_EQ(part.hr, S_OK);
  EXPECT_EQ(part.result, 0);
  EXPECT_EQ(part.text, "");
  EXPECT_TRUE(State("part").empty());  // nothing was created
  // The reply's key is System[1] exactly, so System[0] still answers its configured 11.
  EXPECT_EQ(server.GetNumberValue(T(""), T("/Project/Ductwork/System[0]/ID")).number, 11);
  CallResult id = server.GetNumberValue(T(""), T("/Project/Ductwork/System[1]/ID"));
  EXPECT_EQ(id.result, 0);
  // This comparison is true only for NaN.
  EXPECT_TRUE(id.number != id.number);
  CallResult point = server.GetPointValue(T("2A4"), T("/Part/Position/WCS"));
  EXPECT_EQ(point.result, 0);
  EXPECT_EQ(point.x, -HUGE_VAL);
  EXPECT_EQ(point.z, -HUGE_VAL);
  EXPECT_EQ(server.GetVersion().version, 2005087);
  std::vector<HostRecord> calls = Calls();
  // Five calls are recorded: SendPartRequest, two GetNumberValue, GetPointValue and GetVersion.
  // calls[2] is the System[1] lookup that took the reply.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].Get("injected"), "1");
  EXPECT_EQ(calls[0].Get("out.text"), "");
  EXPECT_EQ(calls[2].Get("injected"), "1");
}

TEST_F(HostServerTest, TheStateFileReadsAsTheWholeStateAfterEveryCall) {
  ServerConfig config = Config();
  config.points.push_back({"2A4", "/Part/Position/WCS", 1, 2, 3});
  HostServer server(config);
  using Step = std::function<void()>;
  // After each step, even a refused one such as the chunk at offset 5 or the unknown P9, the file
  // must equal the full state serialized afresh. This holds even though the server writes only
  // what changed.
  const std::vector<std::pair<const char*, Step>> steps = {
      {"a part", [&] { server.SendPartRequest(T("<CreatePart><Part>first</Part></CreatePart>")); }},
      {"another part", [&] { server.SendPartRequest(T("<CreatePart/>")); }},
      {"a value", [&] { server.SetStringValue(T("P1"), T("/Part/Package/PartList"), T("P1 P2")); }},
      {"a number", [&] { server.SetDoubleValue(T(""), T("/Project/Height"), 2.5); }},
      {"a value shortened", [&] { server.SetStringValue(T("P1"), T("/Part/Package/PartList"), T("P1")); }},
      {"a configured point moved", [&] { server.SetPointValue(T("2A4"), T("/Part/Position/WCS"), 4, 5, 6); }},
      {"a value turned into a number", [&] { server.SetDoubleValue(T("P1"), T("/Part/Package/PartList"), 7); }},
      {"variables allocated out of order",
       [&] {
         server.AllocBinVar(3, 56);
         server.AllocBinVar(2, 10241);
       }},
      {"a variable written in part", [&] { server.WriteBinVar(3, 0, T(ItemsHex(1))); }},
      {"a chunk refused", [&] { server.WriteBinVar(3, 5, T("00")); }},
      {"geometry of the first part", [&] { server.SetDoubleValue(T("P1"), T(kBinVar), 3); }},
      {"the first variable freed", [&] { server.FreeBinVar(2); }},
      {"product data", [&] { server.ManageProductDataRequest(T("<ManageProductData>a\tb</ManageProductData>")); }},
      {"geometry replaced", [&] { server.SetDoubleValue(T("P1"), T(kBinVar), 3); }},
      {"a part after it", [&] { AddPartWithGeometry(server, 3); }},
      {"the last variable freed", [&] { server.FreeBinVar(3); }},
      {"a value on an unknown object", [&] { server.SetStringValue(T("P9"), T("/Part/X"), T("x")); }},
  };
  for (const auto& step : steps) {
    step.second();
    std::string text;
    ASSERT_TRUE(TempFolder::ReadFile(folder.file("state.txt"), text)) << step.first;
    EXPECT_EQ(text, RecordLines(server.Project().StateRecords(server.Variables()))) << step.first;
  }
  // Setting P1's geometry a second time replaces it. Only P1 and the part added by
  // AddPartWithGeometry have geometry.
  EXPECT_EQ(State("geometry").size(), 2u);
  EXPECT_EQ(State("value").size(), 5u);
}

TEST_F(HostServerTest, ACallWritesTheStateOnlyFromWhatItChanged) {
  HostServer server(Config());
  // Twenty parts with 50 items each make a state file over 40000 bytes, so a full rewrite would
  // stand out against the small writes measured below.
  for (int i = 0; i < 20; ++i) AddPartWithGeometry(server, 50);
  std::string before;
  ASSERT_TRUE(TempFolder::ReadFile(folder.file("state.txt"), before));
  ASSERT_GT(before.size(), 40000u);

  ASSERT_EQ(server.SetStringValue(T("P20"), T("/Part/Package/Behaviour/MOVE"), T("All")).result, 0);
  // Setting the value writes exactly one line: the last state record.
  const std::string value = RecordLines({server.Project().StateRecords(server.Variables()).back()});
  EXPECT_EQ(server.LastStateWrite(), value.size());
  ASSERT_EQ(server.AllocBinVar(4, 28).result, 0);
  // Allocating a variable writes well under 100 bytes, not the whole file.
  EXPECT_LT(server.LastStateWrite(), 100u);
  // A new part is written after the others, with the records that follow it.
  ASSERT_EQ(server.SendPartRequest(T("<CreatePart/>")).text, "P21");
  const std::vector<HostRecord> records = server.Project().StateRecords(server.Variables());
  auto part = std::find_if(records.begin(), records.end(),
                           [](const HostRecord& r) { return r.kind == "part" && r.Get("id") == "P21"; });
  ASSERT_NE(part, records.end());
  // A new part is written as the lines from its part record to the end of the state, which is less
  // than a tenth of the full file.
  EXPECT_EQ(server.LastStateWrite(), RecordLines(std::vector<HostRecord>(part, records.end())).size());
  EXPECT_LT(server.LastStateWrite(), before.size() / 10);
  // Nothing changed, nothing written.
  ASSERT_EQ(server.SetStringValue(T("P20"), T("/Part/Package/Behaviour/MOVE"), T("All")).result, 0);
  EXPECT_EQ(server.LastStateWrite(), 0u);
}

TEST_F(HostServerTest, EveryCallIsRecordedWithItsArgumentsAndOutcome) {
  HostServer server(Config());
  server.GetVersion();
  // The lengths are given by hand: 1 for the empty id, 8 for the 7-character path, 4 for the
  // 3-character value. Each is recorded as the matching ".len" field.
  server.SetStringValue(TextArg{"", 1}, TextArg{"/Part/X", 8}, TextArg{"a\tb", 4});
  server.GetNumberValue(T(""), T("Count(/Project/Ductwork/System)"));
  server.Slot17();
  server.OtherRequest(23, T("<x/>"), false);
  std::vector<HostRecord> calls = Calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].kind, "GetVersion");
  EXPECT_EQ(calls[0].Get("seq"), "1");
  EXPECT_EQ(calls[0].Get("out.version"), "20080105");
  EXPECT_EQ(calls[1].Get("value"), "a\tb");
  EXPECT_EQ(calls[1].Get("value.len"), "4");
  EXPECT_EQ(calls[1].Get("objectId.len"), "1");  // the project, sent with its terminator
  EXPECT_EQ(calls[1].Get("result"), "0");
  EXPECT_EQ(calls[2].Number("out.number"), 2);
  // The HRESULT is recorded as 0x followed by eight hex digits.
  EXPECT_EQ(calls[2].Get("hr"), "0x00000000");
  // Calls without a name of their own are recorded by slot or request number, such as "Slot17" and
  // "Request23".
  EXPECT_EQ(calls[3].kind, "Slot17");
  EXPECT_EQ(calls[4].kind, "Request23");
  EXPECT_EQ(calls[4].Get("request"), "<x/>");
}

}  // namespace
