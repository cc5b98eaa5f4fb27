// A service that stalls, trickles, drips, loops or floods: each download ends
// in its failure within the bound that applies, whatever the service sends and
// however slowly, keeps no more than its size bound, and a service within the
// bounds still downloads. The loopback server plays the service; the bounds
// are shortened except in the tests named Real.
#include "HttpDownload.h"

#include "LoopbackHttpServer.h"
#include "ProgramFolder.h"
#include "RecordingStream.h"
#include "TempFolder.h"
#include "Transcript.h"
#include "UnacceptedListener.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

const unsigned long kWaitMs = 1500;
const unsigned long kAnswerMs = 2500;
const unsigned long kTransferMs = 4000;
const unsigned long long kMaxBytes = 64 * 1024;
const int kMaxRedirects = 3;
// Wine's start of a connection and the test's own work on a loaded machine.
const unsigned long long kSlackMs = 5000;

DownloadLimits ShortLimits() {
  DownloadLimits limits;
  limits.connectMs = limits.sendMs = limits.receiveMs = kWaitMs;
  limits.answerMs = kAnswerMs;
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

// The status line, then header bytes one at a time, the headers never ending.
HttpAnswer HeadersDripped() {
  HttpAnswer a;
  a.headerDripMs = 100;
  return a;
}

// A chunked body whose first chunk line comes one byte at a time, never ending.
HttpAnswer ChunkLineDripped() {
  HttpAnswer a;
  a.chunkLineDripMs = 100;
  return a;
}

// A body announced far beyond any bound and sent at full speed until the
// service stops.
HttpAnswer Flood() { return Generated(100ll << 30); }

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

// The stream or file a download was filling is the caller's again once the
// download failed: nothing arrives in it afterwards, though the service goes
// on sending.
TEST_P(DownloadBounds, NothingIsWrittenAfterTheFailure) {
  RecordingStream stream;
  ASSERT_EQ(stream.Open(folder.file("index").c_str(), SIO_MODE_CREATE), 0);
  EXPECT_EQ(DownloadFileToStorage(Url().c_str(), &stream, ShortLimits()), -100);
  size_t writes = stream.writes.size();
  Sleep(500);
  EXPECT_EQ(stream.writes.size(), writes);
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
        // bound ends it.
        BoundCase{"Trickle", Trickle(), -100, "Error downloading file\n", kTransferMs, 1},
        // Each byte within the receive bound, the headers never whole: the
        // answer's bound ends it.
        BoundCase{"HeadersDripped", HeadersDripped(), -4, "Error DownloadFile: Can't open file from internet\n",
                  kAnswerMs, 1},
        BoundCase{"ChunkLineDripped", ChunkLineDripped(), -100, "Error downloading file\n", kTransferMs, 1},
        // Refused by its length before it is read; what keeps coming is no
        // longer the caller's wait.
        BoundCase{"FloodAnnouncedBeyondTheBound", Flood(), -100, "Error downloading file\n", kWaitMs, 1},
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

// A plain http target whose query holds "https:" is asked for in plain http,
// as its scheme says: over TLS the plain service would not answer.
TEST(DownloadRedirects, ATargetIsSecureOnlyByItsOwnScheme) {
  LoopbackHttpServer server;
  server.Serve("/moved", RedirectTo(server.Url("/resource?from=https://elsewhere")));
  server.Serve("/resource?from=https://elsewhere", Generated(4096));
  TempFolder folder;
  std::string file = folder.file("download.bin");
  Transcript transcript;
  EXPECT_EQ(DownloadFile(server.Url("/moved").c_str(), file.c_str(), ShortLimits()), 1) << transcript.text();
  EXPECT_EQ(server.Requests("/resource?from=https://elsewhere"), 1);
}

// A connection request that is never answered (the service's queue is full):
// under Wine the system's own attempts would hold it some two minutes.
TEST(DownloadBounds, AConnectionNeverAcceptedIsGivenUpWithinTheAnswerBound) {
  UnacceptedListener service;
  ASSERT_TRUE(service.ready());
  TempFolder folder;
  std::string file = folder.file("download.bin");
  Transcript transcript;
  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(DownloadFile(service.Url("/resource").c_str(), file.c_str(), ShortLimits()), -4);
  ULONGLONG elapsed = ElapsedSince(start);
  EXPECT_LT(elapsed, kAnswerMs + kSlackMs);
  EXPECT_GT(elapsed + 500, kAnswerMs) << "the connection was not refused: the answer's bound ended the wait";
  EXPECT_NE(transcript.text().find("Can't open file from internet"), std::string::npos) << transcript.text();

  RecordingStream stream;
  ASSERT_EQ(stream.Open(folder.file("index").c_str(), SIO_MODE_CREATE), 0);
  start = GetTickCount64();
  EXPECT_EQ(DownloadFileToStorage(service.Url("/index").c_str(), &stream, ShortLimits()), -100);
  EXPECT_LT(ElapsedSince(start), kAnswerMs + kSlackMs);
  EXPECT_EQ(stream.Size(), 0);
}

// A download given up while the service still drips is not waited for by the
// next one, whichever the server.
TEST(DownloadBounds, TheNextDownloadDoesNotWaitBehindAGivenUpOne) {
  LoopbackHttpServer server;
  server.Serve("/dripped", HeadersDripped());
  server.Serve("/resource", Generated(4096));
  TempFolder folder;
  std::string file = folder.file("download.bin");
  Transcript transcript;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(DownloadFile(server.Url("/dripped").c_str(), file.c_str(), ShortLimits()), -4);
  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(DownloadFile(server.Url("/resource").c_str(), file.c_str(), ShortLimits()), 1);
  EXPECT_LT(ElapsedSince(start), kSlackMs);
  std::string stored;
  ASSERT_TRUE(TempFolder::ReadFile(file, stored));
  EXPECT_TRUE(stored == LoopbackHttpServer::GeneratedBody(0, 4096));
}

// The download code in a module of its own, as in the plug-in: the module is
// freed while a given-up transfer is still blocked in the system. It stays
// loaded until that transfer ends, and then goes, without a crash.
TEST(DownloadModule, AModuleFreedWhileAGivenUpTransferIsBlockedStaysUntilItEnds) {
  LoopbackHttpServer server;
  server.Serve("/dripped", HeadersDripped());
  HMODULE probe = LoadLibraryA(ProgramPath("download_probe.dll").c_str());
  ASSERT_NE(probe, nullptr);
  typedef int(__cdecl * Download)(const char*, unsigned long);
  Download download = reinterpret_cast<Download>(reinterpret_cast<void*>(GetProcAddress(probe, "ProbeDownload")));
  ASSERT_NE(download, nullptr);

  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(download(server.Url("/dripped").c_str(), kAnswerMs), -100);
  EXPECT_LT(ElapsedSince(start), kAnswerMs + kSlackMs);
  FreeLibrary(probe);
  EXPECT_NE(GetModuleHandleA("download_probe.dll"), nullptr) << "the blocked transfer keeps its module";

  server.HangUp();  // the transfer's call returns, its thread ends
  for (int i = 0; i < 100 && GetModuleHandleA("download_probe.dll"); ++i) Sleep(100);
  EXPECT_EQ(GetModuleHandleA("download_probe.dll"), nullptr) << "the module goes when the transfer has ended";
}

// With the real bounds: each stall is ended by the bound that covers it, not
// by some other failure before it.
struct RealCase {
  const char* name;
  HttpAnswer answer;
  unsigned long boundMs;
};

void PrintTo(const RealCase& c, std::ostream* os) { *os << c.name; }

class DownloadBoundsReal : public testing::TestWithParam<RealCase> {};

TEST_P(DownloadBoundsReal, GivenUpByItsOwnBound) {
  const RealCase& c = GetParam();
  LoopbackHttpServer server;
  server.Serve("/index", c.answer);
  TempFolder folder;
  RecordingStream stream;
  ASSERT_EQ(stream.Open(folder.file("index").c_str(), SIO_MODE_CREATE), 0);
  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(DownloadFileToStorage(server.Url("/index").c_str(), &stream), -100);
  ULONGLONG elapsed = ElapsedSince(start);
  EXPECT_LT(elapsed, c.boundMs + kSlackMs);
  EXPECT_GT(elapsed + 1000, c.boundMs);
  EXPECT_EQ(stream.Size(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Real, DownloadBoundsReal,
    testing::Values(RealCase{"NeverAnswersEndedByTheReceiveBound", NeverAnswers(), DOWNLOAD_RECEIVE_MS},
                    RealCase{"HeadersDrippedEndedByTheAnswerBound", HeadersDripped(), DOWNLOAD_ANSWER_MS}),
    [](const testing::TestParamInfo<RealCase>& info) { return info.param.name; });

TEST(DownloadFileBound, ALengthAnnouncedBeyondTheRealBoundIsRefusedBeforeReading) {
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
