// The update service stalling, trickling, dripping, looping or flooding while
// the designer is on the internet database: each case is the download's
// failure within its bound, with the box "Can't download database file"; the
// open database, its names and the type stay, and nothing of the refused
// download is left in the temporary folder. The wait and transfer bounds are
// shortened; the index keeps its real size bound. A body refused for its size
// would be accepted but for that size.
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "MessageBoxAnswers.h"
#include "UpdateServiceLimits.h"
#include "UnacceptedListener.h"
#include "UpdateServiceStub.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const unsigned long kWaitMs = 1500;
const unsigned long kAnswerMs = 2500;
const unsigned long kTransferMs = 4000;
// Wine's start of a connection, the database checks and the box.
const unsigned long long kSlackMs = 8000;

UpdateServiceLimits ShortLimits() {
  UpdateServiceLimits limits;
  for (DownloadLimits* l : {&limits.index, &limits.file}) {
    l->connectMs = l->sendMs = l->receiveMs = kWaitMs;
    l->answerMs = kAnswerMs;
    l->transferMs = kTransferMs;
  }
  return limits;
}

enum Misbehaviour {
  NEVER_ANSWERS,
  SILENT_MID_BODY,
  TRICKLES,
  HEADERS_DRIPPED,
  CHUNK_LINE_DRIPPED,
  REDIRECTS_TO_ITSELF,
  TOO_LARGE,
  TOO_LARGE_UNANNOUNCED,
  FLOOD
};

struct ServiceCase {
  const char* name;
  bool index;  // the index misbehaves, else the database file
  Misbehaviour how;
  unsigned long boundMs;  // the bound that ends it
};

void PrintTo(const ServiceCase& c, std::ostream* os) { *os << c.name; }

// A good index, padded with blanks after its end to size bytes.
std::string PaddedIndex(size_t size) {
  std::string index = Utf16Le(IndexXml({"Kerlo_17b.zvd"}));
  while (index.size() < size) index.append(" \0", 2);
  return index;
}

// The answer for the case; a body too large is one that would be accepted but
// for its size: a good index past the index's bound, or the vendor's database
// with the file's bound set one byte below its size.
HttpAnswer Answer(const ServiceCase& c, UpdateServiceLimits& limits) {
  HttpAnswer a;
  switch (c.how) {
    case NEVER_ANSWERS:
      a.neverAnswer = true;
      break;
    case SILENT_MID_BODY:
      a.generatedLength = 4096;
      a.silentAfter = 1000;
      break;
    case TRICKLES:
      a.generatedLength = 1000;
      a.dripMs = 100;  // 100 s in all, never a pause near the wait bound
      break;
    case HEADERS_DRIPPED:
      a.headerDripMs = 100;  // without end, never a pause near the wait bound
      break;
    case CHUNK_LINE_DRIPPED:
      a.chunkLineDripMs = 100;
      break;
    case FLOOD:
      a.generatedLength = 100ll << 30;  // announced, and sent at full speed
      break;
    case REDIRECTS_TO_ITSELF:
      a.status = 302;
      a.location = c.index ? std::string(kIndexRequest) : FileRequest("Kerlo_17b.zvd");
      break;
    case TOO_LARGE:
    case TOO_LARGE_UNANNOUNCED:
      if (c.index) {
        a.body = PaddedIndex(UPDATE_INDEX_LIMIT + 2);
      } else {
        a.body = FixtureBytes("vendor");
        limits.file.maxBytes = a.body.size() - 1;
      }
      a.sendLength = c.how == TOO_LARGE;
      break;
  }
  return a;
}

class ServiceBoundsFixture : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(env.registry.ok());
    ASSERT_TRUE(service.listening());
    ASSERT_TRUE(env.registry.SetString(false, "UpdateServiceAddress", service.Base()));
    ASSERT_TRUE(env.registry.SetDword(false, "DatabaseType", 2));
    service.ServeIndex({"Kerlo_17b.zvd"});
    service.ServeFile("Kerlo_17b.zvd", FixtureBytes("vendor"));
  }

  KerloAppEnvironment env;
  UpdateServiceStub service;
};

class ServiceBounds : public ServiceBoundsFixture, public testing::WithParamInterface<ServiceCase> {};

TEST_P(ServiceBounds, FailsTheDownloadWithinItsBoundAndKeepsTheOpenDatabase) {
  const ServiceCase& c = GetParam();
  KerloApp app;  // on the internet database, from a service that works
  ASSERT_EQ(app.DatabaseType, 2u);
  xvdb before = app.Database;
  std::string name = app.TK_DB_Name, internet = app.TK_DB_Internet_Name;
  std::vector<std::string> files = env.TempFiles();

  UpdateServiceLimits limits = ShortLimits();
  HttpAnswer answer = Answer(c, limits);
  if (c.index)
    service.ServeIndexAnswer(answer);
  else
    service.ServeFileAnswer("Kerlo_17b.zvd", answer);
  app.ServiceLimits = limits;
  MessageBoxAnswers answers(1);
  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(app.ChangeDatabase(KERLO_DB_INTERNET, nullptr, nullptr), KERLO_DB_DOWNLOAD_FAILED);
  EXPECT_LT(GetTickCount64() - start, c.boundMs + kSlackMs);

  std::vector<ShownBox> boxes = answers.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Can't download database file");
  EXPECT_EQ(boxes[0].caption, "Kerlo Tarnvik plugin");
  EXPECT_EQ(app.Database, before);
  EXPECT_TRUE(IsKerloDatabase(app.Database, "Kerlo"));
  EXPECT_EQ(app.DatabaseType, 2u);
  EXPECT_EQ(name, app.TK_DB_Name);
  EXPECT_EQ(internet, app.TK_DB_Internet_Name);
  EXPECT_EQ(env.TempFiles(), files) << "the refused download is not left behind";
  if (c.index) EXPECT_EQ(service.Requests(FileRequest("Kerlo_17b.zvd")), 1) << "no file asked for";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceBounds,
    testing::Values(ServiceCase{"IndexNeverAnswers", true, NEVER_ANSWERS, kWaitMs},
                    ServiceCase{"FileNeverAnswers", false, NEVER_ANSWERS, kWaitMs},
                    ServiceCase{"FileSilentMidBody", false, SILENT_MID_BODY, kWaitMs},
                    ServiceCase{"FileTrickles", false, TRICKLES, kTransferMs},
                    ServiceCase{"IndexHeadersDripped", true, HEADERS_DRIPPED, kAnswerMs},
                    ServiceCase{"FileHeadersDripped", false, HEADERS_DRIPPED, kAnswerMs},
                    ServiceCase{"IndexChunkLineDripped", true, CHUNK_LINE_DRIPPED, kTransferMs},
                    ServiceCase{"IndexFlood", true, FLOOD, 0},
                    ServiceCase{"FileFlood", false, FLOOD, 0},
                    ServiceCase{"IndexRedirectsToItself", true, REDIRECTS_TO_ITSELF, 0},
                    ServiceCase{"FileRedirectsToItself", false, REDIRECTS_TO_ITSELF, 0},
                    ServiceCase{"IndexTooLarge", true, TOO_LARGE, 0},
                    ServiceCase{"IndexTooLargeUnannounced", true, TOO_LARGE_UNANNOUNCED, 0},
                    ServiceCase{"FileTooLarge", false, TOO_LARGE, 0},
                    ServiceCase{"FileTooLargeUnannounced", false, TOO_LARGE_UNANNOUNCED, 0}),
    [](const testing::TestParamInfo<ServiceCase>& info) { return info.param.name; });

// A service whose connection is never accepted: the download is given up
// within the answer's bound, as for any service that does not answer.
TEST_F(ServiceBoundsFixture, AConnectionNeverAcceptedFailsWithinTheAnswerBound) {
  UnacceptedListener unaccepted;
  ASSERT_TRUE(unaccepted.ready());
  // On the local database, with that service as the address.
  ASSERT_TRUE(env.registry.SetString(false, "UpdateServiceAddress", unaccepted.Url("")));
  ASSERT_TRUE(env.registry.SetDword(false, "DatabaseType", 1));
  KerloApp app;
  ASSERT_EQ(app.DatabaseType, 1u);
  xvdb before = app.Database;
  app.ServiceLimits = ShortLimits();
  MessageBoxAnswers answers(1);
  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(app.ChangeDatabase(KERLO_DB_INTERNET, nullptr, nullptr), KERLO_DB_DOWNLOAD_FAILED);
  EXPECT_LT(GetTickCount64() - start, kAnswerMs + kSlackMs);
  EXPECT_EQ(app.Database, before);
  EXPECT_EQ(app.DatabaseType, 1u);
}

// Right after a download was given up, its transfer still held by the
// service, the next change downloads again and succeeds.
TEST_F(ServiceBoundsFixture, AChangeRightAfterAGivenUpDownloadDownloadsAgain) {
  KerloApp app;
  ASSERT_EQ(app.DatabaseType, 2u);
  app.ServiceLimits = ShortLimits();
  HttpAnswer dripped;
  dripped.headerDripMs = 100;
  service.ServeFileAnswer("Kerlo_17b.zvd", dripped);
  {
    MessageBoxAnswers answers(1);
    EXPECT_EQ(app.ChangeDatabase(KERLO_DB_INTERNET, nullptr, nullptr), KERLO_DB_DOWNLOAD_FAILED);
  }
  service.ServeFile("Kerlo_17b.zvd", FixtureBytes("vendor"));
  std::vector<std::string> files = env.TempFiles();
  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(app.ChangeDatabase(KERLO_DB_INTERNET, nullptr, nullptr), KERLO_DB_OK);
  EXPECT_LT(GetTickCount64() - start, kSlackMs);
  EXPECT_TRUE(IsKerloDatabase(app.Database, "Kerlo"));
  EXPECT_EQ(std::string(app.TK_DB_Name), std::string(app.TK_DB_Internet_Name));
  EXPECT_EQ(env.TempFiles().size(), files.size()) << "the new download took the previous one's place";
  EXPECT_EQ(service.Requests(FileRequest("Kerlo_17b.zvd")), 3);
}

}  // namespace
