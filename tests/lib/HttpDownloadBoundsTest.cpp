// A service that stalls, trickles, loops or floods: each download ends in its
// failure within the bound that applies, keeps no more than its size bound,
// and a service within the bounds still downloads. The loopback server plays
// the service; the bounds are shortened except in one test.
#include "HttpDownload.h"

#include "LoopbackHttpServer.h"
#include "RecordingStream.h"
#include "TempFolder.h"
#include "Transcript.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

const unsigned long kWaitMs = 1500;
const unsigned long kTransferMs = 4000;
const unsigned long long kMaxBytes = 64 * 1024;
const int kMaxRedirects = 3;
// Wine's start of a connection and the test's own work on a loaded machine.
const unsigned long long kSlackMs = 5000;

DownloadLimits ShortLimits() {
  DownloadLimits limits;
  limits.connectMs = limits.sendMs = limits.receiveMs = kWaitMs;
  limits.transferMs = kTransferMs;
  limits.maxBytes = kMaxBytes;
  limits.maxRedirects = kMaxRedirects;
  return limits;
}

HttpAnswer Generated(long long size, bool announce = true) {
  HttpAnswer a;
  a.generatedLength = size;
  a.sendLength = announce;
  return a;
}

HttpAnswer NeverAnswers() {
  HttpAnswer a;
  a.neverAnswer = true;
  return a;
}

HttpAnswer SilentAfter(long long bytes, bool announce) {
  HttpAnswer a = Generated(4096, announce);
  a.silentAfter = bytes;
  return a;
}

HttpAnswer Trickle() {
  HttpAnswer a = Generated(1000);
  a.dripMs = 100;  // 100 s for the whole body, never a pause near the wait bound
  return a;
}

HttpAnswer RedirectTo(const std::string& location) {
  HttpAnswer a;
  a.status = 302;
  a.location = location;
  return a;
}

ULONGLONG ElapsedSince(ULONGLONG start) { return GetTickCount64() - start; }

struct BoundCase {
  const char* name;
  HttpAnswer answer;
  int fileResult;           // DownloadFile's failure
  const char* printed;      // its line
  unsigned long boundMs;    // the bound that ends it
  int requests;             // requests the service sees
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

// The service of the case, started for each test.
class DownloadBounds : public testing::TestWithParam<BoundCase> {
protected:
  void SetUp() override {
    ASSERT_TRUE(server.listening());
    server.Serve("/resource", GetParam().answer);
  }
  std::string Url() const { return server.Url("/resource"); }

  LoopbackHttpServer server;
  TempFolder folder;
};

TEST_P(DownloadBounds, DownloadFileFailsWithinTheBoundAndKeepsNothingTooLarge) {
  const BoundCase& c = GetParam();
  std::string file = folder.file("download.bin");
  Transcript transcript;

  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(DownloadFile(Url().c_str(), file.c_str(), ShortLimits()), c.fileResult);
  EXPECT_LT(ElapsedSince(start), c.boundMs + kSlackMs);
  EXPECT_NE(transcript.text().find(c.printed), std::string::npos) << transcript.text();
  EXPECT_EQ(server.Requests("/resource"), c.requests);
  std::string stored;
  ASSERT_TRUE(TempFolder::ReadFile(file, stored));
  EXPECT_LE(stored.size(), kMaxBytes);
  if (c.answer.generatedLength > static_cast<long long>(kMaxBytes) && c.answer.silentAfter < 0)
    EXPECT_EQ(stored.size(), 0u) << "what was written of a body too large is removed";
}

TEST_P(DownloadBounds, DownloadFileToStorageFailsWithinTheBoundAndStaysWithinTheSize) {
  const BoundCase& c = GetParam();
  RecordingStream stream;
  ASSERT_EQ(stream.Open(folder.file("index").c_str(), SIO_MODE_CREATE), 0);

  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(DownloadFileToStorage(Url().c_str(), &stream, ShortLimits()), -100);
  EXPECT_LT(ElapsedSince(start), c.boundMs + kSlackMs);
  EXPECT_LE(static_cast<unsigned long long>(stream.Size()), kMaxBytes);
  if (c.answer.sendLength && c.answer.generatedLength > static_cast<long long>(kMaxBytes))
    EXPECT_TRUE(stream.writes.empty()) << "an announced length beyond the bound is refused before reading";
}

INSTANTIATE_TEST_SUITE_P(
    Table, DownloadBounds,
    testing::Values(
        BoundCase{"NeverAnswers", NeverAnswers(), -4, "Error DownloadFile: Can't open file from internet\n",
                  kWaitMs, 1},
        BoundCase{"SilentMidBody", SilentAfter(1000, true), -100, "Error downloading file\n", kWaitMs, 1},
        BoundCase{"SilentMidBodyUnannounced", SilentAfter(1000, false), -100, "Error downloading file\n",
                  kWaitMs, 1},
        // Never silent long enough for the wait bound: the whole transfer's
        // bound ends it, overrun by one wait at most.
        BoundCase{"Trickle", Trickle(), -100, "Error downloading file\n", kTransferMs + kWaitMs, 1},
        BoundCase{"RedirectLoop", RedirectTo("/resource"), -4, "Can't open file from internet",
                  (kMaxRedirects + 1) * kWaitMs, kMaxRedirects + 1},
        BoundCase{"AnnouncedTooLarge", Generated(kMaxBytes + 1), -100, "Error downloading file\n", kWaitMs, 1},
        BoundCase{"UnannouncedTooLarge", Generated(64ll << 20, false), -100, "Error downloading file\n",
                  kTransferMs, 1}),
    [](const testing::TestParamInfo<BoundCase>& info) { return info.param.name; });

struct WithinCase {
  const char* name;
  HttpAnswer answer;
};

void PrintTo(const WithinCase& c, std::ostream* os) { *os << c.name; }

class WithinBounds : public testing::TestWithParam<WithinCase> {};

TEST_P(WithinBounds, DownloadWhole) {
  const WithinCase& c = GetParam();
  LoopbackHttpServer server;
  server.Serve("/resource", c.answer);
  TempFolder folder;
  std::string file = folder.file("download.bin");
  Transcript transcript;
  EXPECT_EQ(DownloadFile(server.Url("/resource").c_str(), file.c_str(), ShortLimits()), 1);
  std::string stored;
  ASSERT_TRUE(TempFolder::ReadFile(file, stored));
  EXPECT_TRUE(stored == LoopbackHttpServer::GeneratedBody(0, kMaxBytes)) << stored.size() << " bytes";
  EXPECT_EQ(transcript.text(), "");

  RecordingStream stream;
  ASSERT_EQ(stream.Open(folder.file("index").c_str(), SIO_MODE_CREATE), 0);
  EXPECT_EQ(DownloadFileToStorage(server.Url("/resource").c_str(), &stream, ShortLimits()), 1);
  EXPECT_TRUE(stream.content() == LoopbackHttpServer::GeneratedBody(0, kMaxBytes));
}

INSTANTIATE_TEST_SUITE_P(Table, WithinBounds,
                         testing::Values(WithinCase{"AnnouncedAtTheSizeBound", Generated(kMaxBytes)},
                                         WithinCase{"UnannouncedAtTheSizeBound", Generated(kMaxBytes, false)}),
                         [](const testing::TestParamInfo<WithinCase>& info) { return info.param.name; });

TEST(DownloadRedirects, AChainUpToTheLimitIsFollowedWithAbsoluteAndRelativeLocations) {
  LoopbackHttpServer server;
  server.Serve("/first", RedirectTo(server.Url("/dir/second")));  // absolute
  server.Serve("/dir/second", RedirectTo("third?x=1"));           // relative to /dir/
  server.Serve("/dir/third?x=1", RedirectTo("/resource"));        // absolute path
  server.Serve("/resource", Generated(kMaxBytes));
  TempFolder folder;
  std::string file = folder.file("download.bin");
  EXPECT_EQ(DownloadFile(server.Url("/first").c_str(), file.c_str(), ShortLimits()), 1);
  for (const char* path : {"/first", "/dir/second", "/dir/third?x=1", "/resource"})
    EXPECT_EQ(server.Requests(path), 1) << path;

  // One more redirect than the limit fails before the last one is asked for.
  server.Serve("/zero", RedirectTo("/first"));
  Transcript transcript;
  EXPECT_EQ(DownloadFile(server.Url("/zero").c_str(), file.c_str(), ShortLimits()), -4);
  EXPECT_EQ(server.Requests("/resource"), 1);
}

TEST(DownloadBoundsReal, AServiceThatNeverAnswersIsGivenUpWithinTheReceiveBound) {
  LoopbackHttpServer server;
  server.Serve("/index", NeverAnswers());
  TempFolder folder;
  RecordingStream stream;
  ASSERT_EQ(stream.Open(folder.file("index").c_str(), SIO_MODE_CREATE), 0);
  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(DownloadFileToStorage(server.Url("/index").c_str(), &stream), -100);
  ULONGLONG elapsed = ElapsedSince(start);
  EXPECT_LT(elapsed, DOWNLOAD_RECEIVE_MS + kSlackMs);
  // It is the receive bound that ended the wait, not some other failure.
  EXPECT_GT(elapsed + 1000, DOWNLOAD_RECEIVE_MS);
  EXPECT_EQ(stream.Size(), 0);
}

TEST(DownloadBoundsReal, ALengthAnnouncedBeyondTheFileBoundIsRefusedBeforeReading) {
  // Only the start of the body is sent: Wine's WinINet reads and drops what
  // keeps arriving of an announced body when the request is closed, and
  // 512 MiB over the loopback would only make the test slow.
  HttpAnswer answer;
  answer.body = LoopbackHttpServer::GeneratedBody(0, 64 * 1024);
  answer.announcedLength = static_cast<long long>(DOWNLOAD_FILE_LIMIT) + 1;
  LoopbackHttpServer server;
  server.Serve("/database", answer);
  TempFolder folder;
  std::string file = folder.file("download.bin");
  Transcript transcript;
  EXPECT_EQ(DownloadFile(server.Url("/database").c_str(), file.c_str()), -100);
  std::string stored;
  ASSERT_TRUE(TempFolder::ReadFile(file, stored));
  EXPECT_EQ(stored.size(), 0u) << "nothing of it is read into the file";
}

}  // namespace
