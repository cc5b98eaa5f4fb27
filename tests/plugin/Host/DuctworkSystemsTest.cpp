// The host project's ductwork systems read into KerloApp, against the server
// in its own process.
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "RunningHostServer.h"
#include "Transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fixed start of every failure line GetDuctworkSystems writes; each failing case appends its
// own reason and a newline to it.
const std::string kReport = "\nKerlo Tarnvik plugin: Failed to get dyctwork systems ";

// Members are built in declaration order before each test, so the environment exists before the
// app, and the server is destroyed before the app.
class DuctworkSystemsTest : public testing::Test {
protected:
  // Renders each read system as "id name", so a whole list is checked in one comparison; an id of
  // -3 prints as "-3".
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const DuctworkSystem& system : app.DuctworkSystems) names.push_back(std::to_string(system.id) + " " + system.name);
    return names;
  }

  KerloAppEnvironment environment;
  KerloApp app;
  RunningHostServer server;
  Transcript transcript;
};

TEST_F(DuctworkSystemsTest, SystemsInTheHostsOrderUpToTheTruncatedCount) {
  // The count 2.9 truncates to 2, so only the first two systems are read and Outdoor never is; ids
  // truncate toward zero as well, 7.9 to 7 and -3.5 to -3.
  START_HOST_SERVER(server, "--version", "2005087", "--system", "7.9", "Supply", "--system", "-3.5", "Exhaust",
                    "--system", "9", "Outdoor", "--count", "2.9");
  // A stale entry put in before the call is absent from the expected list, so the list is emptied
  // before the host's systems go in.
  app.DuctworkSystems.push_back({99, "left from before"});
  EXPECT_EQ(app.GetDuctworkSystems(), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"7 Supply", "-3 Exhaust"}));
  EXPECT_EQ(transcript.text(), "");
  // Version first, then the count, then an ID and a Name for each system in turn: six calls for
  // two systems.
  EXPECT_EQ(server.Methods(), (std::vector<std::string>{"GetVersion", "GetNumberValue", "GetNumberValue",
                                                        "GetStringValue", "GetNumberValue", "GetStringValue"}));
  std::vector<HostRecord> names = server.Calls("GetStringValue");
  // The second name read uses index 1, so systems are numbered from 0; the empty objectId makes it
  // a read on the project itself.
  EXPECT_EQ(names[1].Get("path"), "/Project/Ductwork/System[1]/Name");
  EXPECT_EQ(names[1].Get("objectId"), "");
}

TEST_F(DuctworkSystemsTest, AFailureAtTheThirdSystemKeepsTheFirstTwo) {
  // Only the ID read of System[2], the third system, is made to fail, with result 5.
  START_HOST_SERVER(server, "--system", "1", "Supply", "--system", "2", "Exhaust", "--system", "3", "Outdoor",
                    "--system", "4", "Extract", "--fail", "GetNumberValue", "/Project/Ductwork/System[2]/ID", "result",
                    "5");
  EXPECT_EQ(app.GetDuctworkSystems(), -1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"1 Supply", "2 Exhaust"}));
  EXPECT_EQ(transcript.text(), kReport + "Can't get ID of Tarnvik System\n");
  // The failing ID is the last number asked for, so reading stops there: no Name of the third
  // system and nothing of the fourth is read.
  EXPECT_TRUE(server.Calls("GetNumberValue").back().Get("path") == "/Project/Ductwork/System[2]/ID");
}

TEST_F(DuctworkSystemsTest, EachFailureHasItsText) {
  struct Case {
    std::vector<std::string> options;
    const char* text;
  };
  // Each case adds its options after two good systems, so it fails only through its own option; a
  // later --count or --reply answers in place of the default.
  const Case cases[] = {
      {{"--version", "2005086"}, "Tarnvik version is too old"},
      {{"--count", "0"}, "Tarnvik systems can not be found. Please, open Tarnvik project."},
      {{"--fail", "GetStringValue", "/Project/Ductwork/System[1]/Name", "hresult", "0x80004005"},
       "Can't get Name of Tarnvik System"},
      {{"--install", "none"}, "Could not find TarnComSrv.Drawing installed"},
      // Numbers that are none: no id, no count.
      {{"--reply", "GetNumberValue", "/Project/Ductwork/System[1]/ID", "NaN"}, "Can't get ID of Tarnvik System"},
      {{"--reply", "GetNumberValue", "/Project/Ductwork/System[0]/ID", "-inf"}, "Can't get ID of Tarnvik System"},
      {{"--count", "inf"}, "Tarnvik systems can not be found. Please, open Tarnvik project."},
      {{"--reply", "GetNumberValue", "Count(/Project/Ductwork/System)", "NaN"},
       "Tarnvik systems can not be found. Please, open Tarnvik project."},
      {{"--fail", "GetVersion", "*", "hresult", "0x80004005"},
       "Tarnvik version can not be read: the host did not answer the call"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop, so each case has a server, options and record of its own.
    RunningHostServer host;
    std::vector<std::string> options = {"--system", "1", "Supply", "--system", "2", "Exhaust"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    std::string error;
    ASSERT_TRUE(host.Start(options, error)) << error;
    // Cleared after the start, so each case's text is compared alone.
    transcript.clear();
    EXPECT_EQ(app.GetDuctworkSystems(), -1) << c.text;
    EXPECT_EQ(transcript.text(), kReport + c.text + "\n");
  }
}

}  // namespace
