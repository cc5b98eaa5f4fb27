// Downloads through WinINet from a real HTTP server on 127.0.0.1 that each
// test starts and stops.
#include "HttpDownload.h"

#include "HttpRequest.h"
#include "LoopbackHttpServer.h"
#include "RecordingStream.h"
#include "TempFolder.h"
#include "Transcript.h"

#include <wininet.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds n bytes from (i * 31 + 7) % 256, so i = 0 gives 7 and i = 1 gives 38. Because 31 is odd,
// each byte value occurs once in every 256 positions. A dropped, doubled or shifted byte therefore
// changes everything after it, which a body made of one repeated byte would hide.
std::string Pattern(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 31 + 7) % 256);
  return s;
}

// Only the CutShort rows pass announced, each larger than the body they send (4096 for 1500 bytes,
// 200000 for 100000). Every other answer keeps the default of -1.
HttpAnswer Answer(int status, const std::string& body, long long announced = -1) {
  HttpAnswer a;
  a.status = status;
  a.body = body;
  a.announcedLength = announced;
  return a;
}

TEST(HttpDownloadPreconditions, WineSeesANetworkConnection) {
  // Without one every download fails with -2 before any request.
  DWORD state = 0;
  // Only the BOOL result is checked. The connection flags written to state are not looked at.
  EXPECT_TRUE(InternetGetConnectedState(&state, 0));
}

TEST(DownloadUrlFlags, CombineTheSetsWithoutCountingABitTwice) {
  // The values are compared whole. The secure value 0x84880300 keeps every bit of 0x84000200 and
  // adds 0x00880100. Adding the two sets instead of combining them bit by bit would carry the
  // shared bits into higher ones and change the number.
  EXPECT_EQ(DownloadUrlFlags("http://127.0.0.1/x"), 0x84000200u);
  EXPECT_EQ(DownloadUrlFlags("https://example.invalid/x"), 0x84880300u);
  // "https:" anywhere in the URL asks for the secure set.
  EXPECT_EQ(DownloadUrlFlags("http://host/get?from=https://other"), 0x84880300u);
  // So does an https scheme written in capitals, which WinINet reads as https.
  EXPECT_EQ(DownloadUrlFlags("HTTPS://example.invalid/x"), 0x84880300u);
}

// One row drives both parameterized tests. DownloadFile must return fileResult, and
// DownloadFileToStorage must return 1 on the same rows and -100 on all others.
struct DownloadCase {
  const char* name;
  HttpAnswer answer;
  int fileResult;     // DownloadFile
  const char* printed;  // part of the printed line, "" for none
};

// gtest calls PrintTo when it shows a parameter in a failure message. This makes a failing row
// appear under its name instead of as a byte dump of the struct.
void PrintTo(const DownloadCase& c, std::ostream* os) { *os << c.name; }

class DownloadCases : public testing::TestWithParam<DownloadCase> {};

// Each run starts its own loopback server and its own temp folder. Both are torn down when the
// test ends, so no row can see another row's file or request count.
TEST_P(DownloadCases, DownloadFileStoresOnlyACompleteSuccess) {
  const DownloadCase& c = GetParam();
  LoopbackHttpServer server;
  ASSERT_TRUE(server.listening());
  server.Serve("/resource", c.answer);
  TempFolder folder;
  std::string file = folder.file("download.bin");
  Transcript transcript;

  EXPECT_EQ(DownloadFile(server.Url("/resource").c_str(), file.c_str()), c.fileResult);
  // Exactly one request per row: a failing status leads neither to a retry nor to a second
  // request.
  EXPECT_EQ(server.Requests("/resource"), 1);
  std::string printed = transcript.text();
  // Testing the first character splits the rows. Rows with text need that text somewhere in the
  // transcript, while rows whose printed has no characters demand a transcript with nothing in it.
  if (*c.printed)
    EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
  else
    EXPECT_EQ(printed, "");
  // Only successful rows read the file back. What a failure leaves behind is checked by
  // AFailedDownloadStillEmptiesTheFile.
  if (c.fileResult == 1) {
    std::string stored;
    ASSERT_TRUE(TempFolder::ReadFile(file, stored));
    // Comparing with == inside EXPECT_TRUE keeps a multi-megabyte mismatch out of the log; only
    // the stored size is printed.
    EXPECT_TRUE(stored == c.answer.body) << stored.size() << " bytes stored";
  }
}

TEST_P(DownloadCases, DownloadFileToStorageWritesOnlyACompleteSuccess) {
  const DownloadCase& c = GetParam();
  LoopbackHttpServer server;
  ASSERT_TRUE(server.listening());
  server.Serve("/resource", c.answer);
  TempFolder folder;
  RecordingStream stream;
  ASSERT_EQ(stream.Open(folder.file("index").c_str(), SIO_MODE_READWRITE), 0);
  Transcript transcript;

  // DownloadFileToStorage folds every failure, a bad status as well as a short body, into -100.
  // DownloadFile tells these apart as -4 and -100.
  int expected = c.fileResult == 1 ? 1 : -100;
  EXPECT_EQ(DownloadFileToStorage(server.Url("/resource").c_str(), &stream), expected);
  // Unlike DownloadFile, the storage variant stays silent even on failure.
  EXPECT_EQ(transcript.text(), "");  // prints nothing
  if (expected == 1) {
    EXPECT_TRUE(stream.content() == c.answer.body);
    // The body reaches the stream in writes of at most 1024 bytes each.
    for (int size : stream.writes) EXPECT_LE(size, 1024);
  } else if (c.answer.status != 200) {
    EXPECT_EQ(stream.Size(), 0) << "an error page must not reach the stream";
  }
}

// The last lambda turns each row's name into the test-name suffix, so names must be unique and
// made of letters, digits or underscores. Large is 3 * 1024 * 1024 + 17 = 3145745 bytes, which
// ends in a partial 17-byte chunk. Empty shows that a 200 with no body still counts as success.
INSTANTIATE_TEST_SUITE_P(
    Table, DownloadCases,
    testing::Values(
        DownloadCase{"Small", Answer(200, "hello"), 1, ""},
        DownloadCase{"TwoChunks", Answer(200, Pattern(2048)), 1, ""},
        DownloadCase{"Large", Answer(200, Pattern(3 * 1024 * 1024 + 17)), 1, ""},
        DownloadCase{"Empty", Answer(200, ""), 1, ""},
        DownloadCase{"NotFound", Answer(404, "<html>missing</html>"), -4,
                     "Kerlo Tarnvik plugin: Error DownloadFile: Can't open file from internet\n"},
        DownloadCase{"ServerError", Answer(500, "<html>oops</html>"), -4,
                     "Can't open file from internet"},
        DownloadCase{"Unavailable", Answer(503, ""), -4, "Can't open file from internet"},
        DownloadCase{"CutShort", Answer(200, Pattern(1500), 4096), -100,
                     "Kerlo Tarnvik plugin: Error downloading file\n"},
        DownloadCase{"CutShortLarge", Answer(200, Pattern(100000), 200000), -100,
                     "Error downloading file"}),
    [](const testing::TestParamInfo<DownloadCase>& info) { return info.param.name; });

TEST(DownloadFileToStorage, TwoKilobytesArriveInTwoChunks) {
  LoopbackHttpServer server;
  server.Serve("/two", Answer(200, Pattern(2048)));
  TempFolder folder;
  RecordingStream stream;
  ASSERT_EQ(stream.Open(folder.file("s").c_str(), SIO_MODE_CREATE), 0);
  EXPECT_EQ(DownloadFileToStorage(server.Url("/two").c_str(), &stream), 1);
  // 2048 bytes split into exactly two full writes, with no trailing empty write after them.
  EXPECT_EQ(stream.writes, (std::vector<int>{1024, 1024}));
}

// The stream already holds "head-" at position 5. The download must append there rather than seek
// to the start.
TEST(DownloadFileToStorage, WritesFromTheCurrentPositionWithoutFlushing) {
  LoopbackHttpServer server;
  server.Serve("/tail", Answer(200, "tail"));
  TempFolder folder;
  std::string name = folder.file("s");
  RecordingStream stream;
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_CREATE), 0);
  ASSERT_EQ(stream.Write("head-", 5), 5);
  EXPECT_EQ(DownloadFileToStorage(server.Url("/tail").c_str(), &stream), 1);
  EXPECT_EQ(stream.content(), "head-tail");
  // The file is still absent afterwards, which shows the download never flushed the stream to
  // disk.
  EXPECT_FALSE(TempFolder::Exists(name));
}

TEST(DownloadFileToStorage, AShortStreamWriteFails) {
  LoopbackHttpServer server;
  server.Serve("/data", Answer(200, Pattern(3000)));
  TempFolder folder;
  RecordingStream stream;
  // Makes the stream's write numbered 2 come up short. 3000 bytes need more than one 1024-byte
  // write, so the download reaches that write and must end with -100.
  stream.shortWriteAt = 2;
  ASSERT_EQ(stream.Open(folder.file("s").c_str(), SIO_MODE_CREATE), 0);
  EXPECT_EQ(DownloadFileToStorage(server.Url("/data").c_str(), &stream), -100);
}

TEST(DownloadFileToStorage, MissingArgumentsFail) {
  RecordingStream stream;
  // No server is started here, so these results come from the argument checks alone.
  EXPECT_EQ(DownloadFileToStorage(nullptr, &stream), -100);
  EXPECT_EQ(DownloadFileToStorage("http://127.0.0.1/", nullptr), -100);
}

TEST(DownloadFile, AServerThatIsNotThereCannotBeOpened) {
  TempFolder folder;
  Transcript transcript;
  // UnusedPort names a port nothing listens on, so the connection itself is refused. DownloadFile
  // reports that like an error status (-4), and the storage variant returns -100.
  std::string url = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort()) + "/x";
  EXPECT_EQ(DownloadFile(url.c_str(), folder.file("f").c_str()), -4);
  EXPECT_NE(transcript.text().find("Can't open file from internet"), std::string::npos);
  RecordingStream stream;
  ASSERT_EQ(stream.Open(folder.file("s").c_str(), SIO_MODE_CREATE), 0);
  EXPECT_EQ(DownloadFileToStorage(url.c_str(), &stream), -100);
}

// Each error message ends in a newline, and the two null-argument messages end in two.
TEST(DownloadFile, MissingArgumentsAndAnUncreatableFileFailWithMinusOne) {
  TempFolder folder;
  Transcript transcript;
  EXPECT_EQ(DownloadFile(nullptr, folder.file("f").c_str()), -1);
  EXPECT_EQ(transcript.text(),
            "Kerlo Tarnvik plugin: Error DownloadFile: Wrong parameter Url == NULL\n\n");
  // Clearing between calls makes each comparison see only its own message.
  transcript.clear();
  EXPECT_EQ(DownloadFile("http://127.0.0.1/", nullptr), -1);
  EXPECT_EQ(transcript.text(),
            "Kerlo Tarnvik plugin: Error DownloadFile: Wrong parameter SaveFileName == NULL\n\n");
  transcript.clear();
  // The nested folders do not exist under the temp folder, so the file cannot be created, and
  // DownloadFile returns -1 before it makes any request.
  EXPECT_EQ(DownloadFile("http://127.0.0.1/", folder.file("no\\such\\folder\\f").c_str()), -1);
  EXPECT_EQ(transcript.text(), "Kerlo Tarnvik plugin: Error DownloadFile: Can't create file\n");
}

// Nothing is served at /missing, so the download fails with -4. The file that held "previous" is
// empty afterwards, which means the target is truncated before the status is known.
TEST(DownloadFile, AFailedDownloadStillEmptiesTheFile) {
  LoopbackHttpServer server;
  TempFolder folder;
  std::string file = folder.file("old.bin");
  ASSERT_TRUE(TempFolder::WriteFile(file, "previous"));
  Transcript transcript;
  EXPECT_EQ(DownloadFile(server.Url("/missing").c_str(), file.c_str()), -4);
  std::string stored;
  ASSERT_TRUE(TempFolder::ReadFile(file, stored));
  EXPECT_EQ(stored, "");
}

}  // namespace
