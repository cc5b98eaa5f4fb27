// "KerloImportProject" against a host that cannot take an import: too old,
// without a project open, or whose version cannot be read. The user is told
// why on the command line and in a warning box, and no project file is asked
// for.
#include "DrawingSession.h"
#include "KerloAppEnvironment.h"
#include "KerloCommands.h"
#include "RunningHostServer.h"
#include "Transcript.h"

#include <uidriver.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ImportCommandTest : public DrawingSession {
protected:
  KerloAppEnvironment environment;
};

TEST_F(ImportCommandTest, AHostThatCannotTakeTheImportAsksForNoFile) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    std::string message;
    std::vector<std::string> methods;  // asked of the host
  };
  const Case cases[] = {
      {"too old", {"--version", "20080104", "--system", "1", "Supply"},
       "Tarnvik version 20080105 or newer is required.", {"GetVersion"}},
      {"no project open", {}, "Tarnvik systems can not be found. Please, open Tarnvik project.",
       {"GetVersion", "GetNumberValue"}},
      {"version unreadable", {"--system", "1", "Supply", "--fail", "GetVersion", "*", "hresult", "0x80004005"},
       "Tarnvik version can not be read: the host did not answer the call", {"GetVersion"}},
  };
  for (const Case& c : cases) {
    RunningHostServer server;
    std::string error;
    ASSERT_TRUE(server.Start(c.options, error)) << error;
    ::Transcript transcript;
    uidriver::Driver driver;
    driver.Add(uidriver::Action::MsgBox(IDOK));
    driver.SetIdleTimeout(3000);
    driver.Start();
    KerloImportProject();
    driver.Stop();
    EXPECT_TRUE(driver.Errors().empty()) << c.name << ": " << driver.Errors().front();
    EXPECT_EQ(driver.Pending(), 0u) << c.name;
    std::vector<std::string> shown;
    for (const uidriver::WindowRecord& r : driver.Records()) {
      if (r.why != "shown") continue;
      shown.push_back(uidriver::WindowKindName(r.kind) + std::string(" ") + r.title + ": " + r.message);
    }
    EXPECT_EQ(shown, std::vector<std::string>{"message box Kerlo Tarnvik plugin: " + c.message}) << c.name;
    EXPECT_EQ(transcript.text(), "Kerlo Tarnvik plugin: " + c.message + "\n") << c.name;
    EXPECT_EQ(server.Methods(), c.methods) << c.name;
  }
}

}  // namespace
