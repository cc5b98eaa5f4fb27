// The import's precondition against the server in its own process: the
// version thresholds, an open project with systems, and what the user is told.
#include "CheckHost.h"
#include "HostAutomationClient.h"
#include "MessageBoxAnswers.h"
#include "RunningHostServer.h"
#include "Transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The title is the prefix of each printed line and the caption of each message box.
const std::string kTitle = "Kerlo Tarnvik plugin";

struct Outcome {
  bool passed;
  std::string printed;
  std::vector<ShownBox> boxes;
};

// The transcript and the box answers are set up before CheckHost runs, so they capture everything
// it prints and shows; expectedBoxes is how many boxes the check should show.
Outcome Check(unsigned minimum, int expectedBoxes) {
  Transcript transcript;
  MessageBoxAnswers answers(expectedBoxes);
  bool passed = CheckHost(minimum);
  return {passed, transcript.text(), answers.Boxes()};
}

// A version equal to the minimum passes and one below it fails. A version that passes the requests
// minimum still fails the import minimum, and "-1" fails.
TEST(CheckHost, VersionThresholds) {
  struct Case {
    const char* version;
    unsigned minimum;
    bool passes;
  };
  const Case cases[] = {
      {"20080105", HOST_VERSION_IMPORT, true},
      {"20080104", HOST_VERSION_IMPORT, false},
      {"2005087", HOST_VERSION_REQUESTS, true},
      {"2005086", HOST_VERSION_REQUESTS, false},
      {"2005087", HOST_VERSION_IMPORT, false},
      {"-1", HOST_VERSION_REQUESTS, false},
  };
  for (const Case& c : cases) {
    RunningHostServer server;
    // With one system present, the version alone decides each case.
    START_HOST_SERVER(server, "--version", c.version, "--system", "1", "Supply");
    // A failing check shows exactly one box and a passing one shows none.
    Outcome outcome = Check(c.minimum, c.passes ? 0 : 1);
    EXPECT_EQ(outcome.passed, c.passes) << c.version << " " << c.minimum;
    if (c.passes) {
      EXPECT_EQ(outcome.printed, "");
      EXPECT_TRUE(outcome.boxes.empty());
      continue;
    }
    // The printed line is the title, a colon and the message with a newline; the box carries the
    // bare message.
    std::string message = "Tarnvik version " + std::to_string(c.minimum) + " or newer is required.";
    EXPECT_EQ(outcome.printed, kTitle + ": " + message + "\n");
    ASSERT_EQ(outcome.boxes.size(), 1u);
    EXPECT_EQ(outcome.boxes[0].text, message);
    EXPECT_EQ(outcome.boxes[0].caption, kTitle);
  }
}

// A version that cannot be read is told as such, not as a version too old.
TEST(CheckHost, AFailingVersionCallFailsEveryThreshold) {
  const std::string message = "Tarnvik version can not be read: the host did not answer the call";
  for (unsigned minimum : {HOST_VERSION_REQUESTS, HOST_VERSION_IMPORT}) {
    RunningHostServer server;
    // GetVersion fails with an HRESULT, so the check fails whatever the minimum.
    START_HOST_SERVER(server, "--system", "1", "Supply", "--fail", "GetVersion", "*", "hresult", "0x80004005");
    Outcome outcome = Check(minimum, 1);
    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(outcome.printed, kTitle + ": " + message + "\n");
    ASSERT_EQ(outcome.boxes.size(), 1u);
    EXPECT_EQ(outcome.boxes[0].text, message);
    EXPECT_TRUE(server.Calls("GetNumberValue").empty());  // the count is not asked
  }
}

TEST(CheckHost, AProjectWithoutSystems) {
  const std::string message = "Tarnvik systems can not be found. Please, open Tarnvik project.";
  // A host with no systems, with a negative count or with a count call that fails all give the
  // same message.
  const std::vector<std::vector<std::string>> hosts = {
      {},                                                                        // no systems
      {"--system", "1", "Supply", "--count", "-2"},                              // a negative count
      {"--system", "1", "Supply", "--fail", "GetNumberValue", "*", "result", "1"},  // count unreadable
  };
  for (const auto& options : hosts) {
    RunningHostServer server;
    std::string error;
    // Start is called directly because the options here come as a vector.
    ASSERT_TRUE(server.Start(options, error)) << error;
    Outcome outcome = Check(HOST_VERSION_IMPORT, 1);
    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(outcome.printed, kTitle + ": " + message + "\n");
    ASSERT_EQ(outcome.boxes.size(), 1u);
    EXPECT_EQ(outcome.boxes[0].text, message);
  }
}

TEST(CheckHost, AHostThatIsNotThereIsToldAsSuch) {
  RunningHostServer server;
  // With no server running, the message names the instance that could not be reached, not a
  // version or a system.
  START_HOST_SERVER(server, "--run", "none");
  Outcome outcome = Check(HOST_VERSION_IMPORT, 1);
  EXPECT_FALSE(outcome.passed);
  EXPECT_EQ(outcome.printed, kTitle + ": Could not get running instance of TarnComSrv.Drawing\n");
  ASSERT_EQ(outcome.boxes.size(), 1u);
  EXPECT_EQ(outcome.boxes[0].text, "Could not get running instance of TarnComSrv.Drawing");
}

}  // namespace
