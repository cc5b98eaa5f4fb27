// The client's calls against the server in its own process: results,
// failing calls, texts both ways, and binary variables sent in chunks.
#include "HostAutomationClient.h"
#include "RunningHostServer.h"
#include "TempFolder.h"
#include "UnreadableFile.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <limits.h>

#include <string>
#include <vector>

namespace {

TEST(HostAutomationClient, ResultsAndFailingCalls) {
  RunningHostServer server;
  // SetStringValue returns 3 only on /Part/A, while GetStringValue, GetVersion and GetLastMessage
  // fail as calls on any path.
  START_HOST_SERVER(server, "--system", "3", "Supply", "--fail", "SetStringValue", "/Part/A", "result", "3",
                    "--fail", "GetStringValue", "*", "hresult", "0x80004005", "--fail", "GetVersion", "*", "hresult",
                    "0x80004005", "--fail", "GetLastMessage", "*", "hresult", "0x80004005");
  HostClient client;
  // A failed version call reads as 0 and a failed message call as an empty text, not as an error
  // code.
  EXPECT_EQ(client->GetVersion(), 0);
  EXPECT_EQ(client->GetLastMessage(), "");
  // A result the host returns is passed through as it is; the same method on another path still
  // gives 0, because the failure matches the path.
  EXPECT_EQ(client->SetStringValue("", "/Part/A", "x"), 3);
  EXPECT_EQ(client->SetStringValue("", "/Part/B", "x"), 0);
  std::string value = "untouched";
  // A failed call gives HOST_CALL_FAILED and leaves the out value as it was.
  EXPECT_EQ(client->GetStringValue("", "/Project/Ductwork/System[0]/Name", value), HOST_CALL_FAILED);
  EXPECT_EQ(value, "untouched");
  double number = -1;
  // The first --system answers the ID at index 0 with 3.
  EXPECT_EQ(client->GetNumberValue("", "/Project/Ductwork/System[0]/ID", number), 0);
  EXPECT_EQ(number, 3);
  // An unknown path gets 1 from the server, passed through as the result.
  EXPECT_EQ(client->GetNumberValue("", "/Nothing", number), 1);
}

TEST(HostAutomationClient, TextsCrossWithTheirTerminatorCounted) {
  RunningHostServer server;
  START_HOST_SERVER(server, "--last-message", "Part P9 is locked");
  HostClient client;
  std::string reply;
  // The server names the first part it creates P1.
  EXPECT_EQ(client->SendPartRequest("<CreatePart/>", reply), 0);
  EXPECT_EQ(reply, "P1");
  EXPECT_EQ(client->SetStringValue("P1", "/Part/Package/Behaviour/Hiding", "Hide"), 0);
  EXPECT_EQ(client->SetPointValue("P1", "/Part/Position/WCS", 1, 2, 3), 0);
  double x = 0, y = 0, z = 0;
  EXPECT_EQ(client->GetPointValue("P1", "/Part/Position/WCS", x, y, z), 0);
  EXPECT_EQ(z, 3);
  EXPECT_EQ(client->GetLastMessage(), "Part P9 is locked");
  std::vector<HostRecord> set = server.Calls("SetStringValue");
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set[0].Get("objectId"), "P1");
  // Lengths count the terminator: "P1" is 2 characters and records 3, the 30-character Hiding path
  // 31, and "Hide" 5.
  EXPECT_EQ(set[0].Get("objectId.len"), "3");
  EXPECT_EQ(set[0].Get("path.len"), "31");
  EXPECT_EQ(set[0].Get("value"), "Hide");
  EXPECT_EQ(set[0].Get("value.len"), "5");
}

TEST(HostAutomationClient, TheOtherRequestSlotsAreReached) {
  RunningHostServer server;
  START_HOST_SERVER(server);
  HostClient client;
  std::string reply = "x";
  // Request16 and Request18 give a reply; the one started as "x" comes back empty.
  EXPECT_EQ(client->Request16("<a/>", reply), 0);
  EXPECT_EQ(reply, "");
  EXPECT_EQ(client->Request18("<b/>", reply), 0);
  EXPECT_EQ(client->Request23("<c/>"), 0);
  EXPECT_EQ(client->Request24("<d/>"), 0);
  EXPECT_EQ(server.Methods(), (std::vector<std::string>{"Request16", "Request18", "Request23", "Request24"}));
  EXPECT_EQ(server.Calls("Request24")[0].Get("request"), "<d/>");
}

// The chunks of one SendBinVarData: offsets and text lengths.
std::vector<std::pair<long long, size_t>> Chunks(const RunningHostServer& server) {
  std::vector<std::pair<long long, size_t>> chunks;
  // The chunk is recorded as hex text, two characters per byte, so a full chunk of 10240 bytes
  // shows as 20480.
  for (const HostRecord& call : server.Calls("WriteBinVar"))
    chunks.emplace_back(call.Integer("offset"), call.Get("chunk").size());
  return chunks;
}

TEST(HostAutomationClient, BinaryDataTravelsInChunksOf10240Bytes) {
  struct Case {
    int length;
    std::vector<std::pair<long long, size_t>> chunks;
  };
  // 28 bytes go in one chunk of 56 characters; exactly 10240 still fit one chunk; 20481 need
  // chunks at 0, 10240 and 20480, the last of one byte (2 characters).
  const Case cases[] = {
      {28, {{0, 56}}},
      {10240, {{0, 20480}}},
      {20481, {{0, 20480}, {10240, 20480}, {20480, 2}}},
  };
  for (const Case& c : cases) {
    RunningHostServer server;
    START_HOST_SERVER(server);
    std::vector<unsigned char> data(c.length);
    // Bytes i*7+1 begin 1, 8, 15, so the stored hex starts "01080F" only if the bytes arrive in
    // order.
    for (int i = 0; i < c.length; ++i) data[i] = (unsigned char)(i * 7 + 1);
    HostClient client;
    ASSERT_EQ(client->AllocBinVar(1, c.length), 0);
    EXPECT_EQ(client->SendBinVarData(1, data.data(), c.length), 0) << c.length;
    EXPECT_EQ(Chunks(server), c.chunks) << c.length;
    std::vector<HostRecord> variables = server.State("binvar");
    ASSERT_EQ(variables.size(), 1u);
    // "complete" is 1 only when the whole allocated length has been written.
    EXPECT_EQ(variables[0].Get("complete"), "1");
    std::string hex = variables[0].Get("bytes");
    EXPECT_EQ(hex.substr(0, 6), "01080F");
    EXPECT_EQ(hex.size(), 2u * c.length);
  }
}

TEST(HostAutomationClient, SendingStopsAtTheFirstRefusedChunk) {
  RunningHostServer server;
  // The chunk at offset 10240 is refused with result 4: of the three chunks 30000 bytes need, the
  // first goes, the second is refused, and the third is never sent.
  START_HOST_SERVER(server, "--fail", "WriteBinVar", "10240", "result", "4");
  std::vector<unsigned char> data(30000, 0xAB);
  HostClient client;
  ASSERT_EQ(client->AllocBinVar(1, 30000), 0);
  EXPECT_EQ(client->SendBinVarData(1, data.data(), 30000), 4);
  EXPECT_EQ(Chunks(server), (std::vector<std::pair<long long, size_t>>{{0, 20480}, {10240, 20480}}));
  // Null data or a zero length gives HOST_NO_DATA before any chunk, so the record still holds only
  // the two earlier chunks.
  EXPECT_EQ(client->SendBinVarData(1, nullptr, 5), HOST_NO_DATA);
  EXPECT_EQ(client->SendBinVarData(1, data.data(), 0), HOST_NO_DATA);
  EXPECT_EQ(Chunks(server).size(), 2u);
}

TEST(HostAutomationClient, AFileIsSentWhole) {
  RunningHostServer server;
  START_HOST_SERVER(server);
  TempFolder folder;
  ASSERT_TRUE(TempFolder::WriteFile(folder.file("model.bin"), std::string(12000, '\x5A')));
  HostClient client;
  ASSERT_EQ(client->AllocBinVar(2, 12000), 0);
  EXPECT_EQ(client->SendBinVarFile(2, folder.file("model.bin").c_str()), 0);
  EXPECT_EQ(client->SendBinVarFile(2, ""), HOST_NO_DATA);
  EXPECT_EQ(client->SendBinVarFile(2, nullptr), HOST_NO_DATA);
  EXPECT_EQ(client->SendBinVarFile(2, folder.file("none.bin").c_str()), HOST_FILE_UNREADABLE);
  // 12000 bytes make one full chunk and 12000 - 10240 = 1760 bytes, 3520 characters; the empty,
  // null and missing paths added no chunk.
  EXPECT_EQ(Chunks(server), (std::vector<std::pair<long long, size_t>>{{0, 20480}, {10240, 3520}}));
  EXPECT_EQ(server.State("binvar")[0].Get("complete"), "1");
}

// A length beyond the bound is refused before anything is read or sent,
// also where offsets in steps of a chunk would pass the largest int. The
// memory is reserved whole, but no page of it is touched.
TEST(HostAutomationClient, DataBeyondTheBoundIsRefusedBeforeTheFirstChunk) {
  RunningHostServer server;
  START_HOST_SERVER(server);
  // One byte past the bound; the block is committed, but the refusal means no page of it is read.
  const SIZE_T size = static_cast<SIZE_T>(HOST_BINVAR_MAX_BYTES) + 1;
  void* data = VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  ASSERT_NE(data, nullptr);
  {
    // The client is scoped so it is gone before the memory is freed.
    HostClient client;
    ASSERT_EQ(client->AllocBinVar(1, 28), 0);
    // INT_MAX - HOST_BINVAR_CHUNK_BYTES + 1 is the least length at which one more chunk step from
    // its last chunk's offset would pass INT_MAX.
    for (int length : {HOST_BINVAR_MAX_BYTES + 1, INT_MAX - HOST_BINVAR_CHUNK_BYTES + 1, INT_MAX})
      EXPECT_EQ(client->SendBinVarData(1, data, length), HOST_DATA_TOO_LARGE) << length;
  }
  VirtualFree(data, 0, MEM_RELEASE);
  EXPECT_TRUE(Chunks(server).empty());
}

// A file that cannot be read to its end, or is larger than a binary variable
// may be, sends nothing.
TEST(HostAutomationClient, AFileThatCannotBeSentWholeSendsNothing) {
  TempFolder folder;
  // Beyond the bound by one byte, without taking the disk space.
  const std::string large = folder.file("large.bin");
  {
    // CREATE_NEW needs the name to be unused; the folder is new for this test.
    HANDLE file = CreateFileA(large.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER end;
    // Moving the pointer to the bound plus one and setting the end there gives a file of exactly
    // that length.
    end.QuadPart = static_cast<LONGLONG>(HOST_BINVAR_MAX_BYTES) + 1;
    EXPECT_TRUE(SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file));
    CloseHandle(file);
  }
  const char* unreadable = UnreadableFile();
  struct Case {
    const char* name;
    std::string path;
    int result;
  };
  std::vector<Case> cases = {{"larger than the bound", large, HOST_DATA_TOO_LARGE}};
  // UnreadableFile gives null where no such file can be made; the size case still runs and the
  // test then ends as skipped.
  if (unreadable) cases.push_back({"a read error", unreadable, HOST_FILE_UNREADABLE});
  for (const Case& c : cases) {
    RunningHostServer server;
    START_HOST_SERVER(server);
    HostClient client;
    ASSERT_EQ(client->AllocBinVar(2, 12000), 0);
    EXPECT_EQ(client->SendBinVarFile(2, c.path.c_str()), c.result) << c.name;
    EXPECT_TRUE(Chunks(server).empty()) << c.name;
  }
  if (!unreadable) GTEST_SKIP() << "no file here fails to read";
}

}  // namespace
