// Connecting to the host's automation server in its own process: each way
// the connection fails throws its own text; a connected client is released.
#include "HostAutomationClient.h"
#include "RunningHostServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text Create threw, or "connected".
std::string Connect() {
  try {
    // Create reports failure by throwing a text; a client that is made is released at once.
    HostAutomationClient* client = HostAutomationClient::Create();
    HostAutomationClient::Release(client);
    // Release clears the caller's pointer, so a released client cannot be used again.
    EXPECT_EQ(client, nullptr);
    return "connected";
  } catch (const char* text) {
    return text;
  }
}

TEST(HostConnection, EveryFailureHasItsText) {
  struct Case {
    std::vector<std::string> options;
    const char* expected;
  };
  // Each option breaks one step; the texts show the Drawing ProgID is found, run and asked for its
  // interface before the Tarnvik one is.
  const Case cases[] = {
      {{}, "connected"},
      {{"--install", "none"}, "Could not find TarnComSrv.Drawing installed"},
      {{"--run", "tarnvik"}, "Could not get running instance of TarnComSrv.Drawing"},
      {{"--refuse", "drawing"}, "Could not find TARNCOMSRVLib::IID_IDrawing"},
      {{"--install", "drawing"}, "Could not find TarnComSrv.Tarnvik installed"},
      {{"--run", "drawing"}, "Could not get running instance of TarnComSrv.Tarnvik"},
      {{"--refuse", "tarnvik"}, "Could not find TARNCOMSRVLib::IID_ITarnvik200711"},
  };
  for (const Case& c : cases) {
    RunningHostServer server;
    std::string error;
    ASSERT_TRUE(server.Start(c.options, error)) << error;
    EXPECT_EQ(Connect(), c.expected) << (c.options.empty() ? "" : c.options[0] + " " + c.options[1]);
  }
}

TEST(HostConnection, AHostThatIsNotRunning) {
  RunningHostServer server;
  START_HOST_SERVER(server);  // leaves the ProgIDs installed
  // After the stop the ProgIDs stay installed but no instance runs, so the second step is the one
  // that fails.
  server.Stop();
  EXPECT_EQ(Connect(), "Could not get running instance of TarnComSrv.Drawing");
}

TEST(HostConnection, ClientsNestAndEachIsReleased) {
  RunningHostServer server;
  START_HOST_SERVER(server, "--version", "2005087");
  {
    HostClient outer;
    {
      HostClient inner;
      EXPECT_EQ(inner->GetVersion(), 2005087);
    }
    EXPECT_EQ(outer->GetVersion(), 2005087);
  }
  HostAutomationClient* none = nullptr;
  // Releasing a null pointer is accepted and does nothing.
  HostAutomationClient::Release(none);  // nothing to release
  // One GetVersion per client: nesting neither shares nor repeats the call.
  EXPECT_EQ(server.Calls("GetVersion").size(), 2u);
}

}  // namespace
