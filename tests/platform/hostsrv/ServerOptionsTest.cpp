// The server's command line and the lookup of injected failures.
#include "ServerOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerOptions, EveryOptionIsTaken) {
  ServerConfig config;
  std::string error;
  // Each option takes a fixed number of arguments, so a name with spaces such as "Exhaust air" is
  // one argument. --point takes three comma-separated coordinates. --fail takes method, key,
  // "result" or "hresult", and a value. --install, --run and --refuse take a comma list or "none".
  ASSERT_TRUE(ParseServerOptions({"--version", "2005087", "--last-message", "Project is locked", "--system", "7",
                                  "Supply", "--system", "8.5", "Exhaust air", "--count", "2.9", "--point", "2A4",
                                  "/Part/Position/WCS", "1,-2.5,3", "--fail", "WriteBinVar", "10240", "result", "3",
                                  "--fail", "GetVersion", "*", "hresult", "0x80004005", "--install", "tarnvik", "--run",
                                  "none", "--refuse", "drawing,tarnvik", "--record", "c.txt", "--state", "s.txt"},
                                 config, error))
      << error;
  EXPECT_EQ(config.version, 2005087);
  EXPECT_TRUE(config.hasLastMessage);
  EXPECT_EQ(config.lastMessage, "Project is locked");
  ASSERT_EQ(config.systems.size(), 2u);
  EXPECT_EQ(config.systems[1].id, 8.5);
  EXPECT_EQ(config.systems[1].name, "Exhaust air");
  // --count sets hasCount along with the count.
  EXPECT_TRUE(config.hasCount);
  EXPECT_EQ(config.count, 2.9);
  ASSERT_EQ(config.points.size(), 1u);
  EXPECT_EQ(config.points[0].y, -2.5);
  EXPECT_FALSE(config.installed.drawing);
  EXPECT_TRUE(config.installed.tarnvik);
  EXPECT_FALSE(config.running.drawing || config.running.tarnvik);
  EXPECT_TRUE(config.refused.drawing && config.refused.tarnvik);
  EXPECT_EQ(config.recordPath, "c.txt");
  EXPECT_EQ(config.statePath, "s.txt");
  // The entry was added with key "*", so it answers any key, the empty one included.
  const InjectedFailure* failure = config.failures.Find("GetVersion", "");
  ASSERT_NE(failure, nullptr);
  EXPECT_TRUE(failure->isHresult);
  // The HRESULT is held in a long and compared as unsigned, so that 0x80004005 matches.
  EXPECT_EQ((unsigned long)failure->value, 0x80004005ul);
}

TEST(ServerOptions, BadCommandLinesAreRefused) {
  // Refused in turn: a missing argument, a version or system id that is not a number, a point with
  // two coordinates, an HRESULT that is not negative, a result of 0, a kind that is neither result
  // nor hresult, an unknown --run name, and an unknown option.
  const std::vector<std::vector<std::string>> bad = {
      {"--version"},
      {"--version", "new"},
      {"--system", "x", "Supply"},
      {"--point", "2A4", "/Part/Position/WCS", "1,2"},
      {"--fail", "GetVersion", "*", "hresult", "5"},  // not negative
      {"--fail", "SetStringValue", "*", "result", "0"},
      {"--fail", "SetStringValue", "*", "error", "3"},
      {"--run", "everything"},
      {"--colour", "red"},
  };
  for (const auto& args : bad) {
    ServerConfig config;
    std::string error;
    EXPECT_FALSE(ParseServerOptions(args, config, error)) << args[0];
    // Every refusal must also explain itself in error.
    EXPECT_FALSE(error.empty());
  }
}

TEST(ServerOptions, ARepliesOptionNamesItsMethodKeyAndText) {
  ServerConfig config;
  std::string error;
  // --reply takes method, key and text. The empty text is kept as given, and "NaN" stays text
  // here.
  ASSERT_TRUE(ParseServerOptions({"--reply", "SendPartRequest", "*", "", "--reply", "GetNumberValue",
                                  "/Project/Ductwork/System[0]/ID", "NaN"},
                                 config, error))
      << error;
  const InjectedFailure* part = config.failures.Find("SendPartRequest", "");
  ASSERT_NE(part, nullptr);
  EXPECT_TRUE(part->isReply);
  EXPECT_EQ(part->reply, "");
  const InjectedFailure* number = config.failures.Find("GetNumberValue", "/Project/Ductwork/System[0]/ID");
  ASSERT_NE(number, nullptr);
  EXPECT_TRUE(number->isReply);
  EXPECT_EQ(number->reply, "NaN");
  EXPECT_FALSE(ParseServerOptions({"--reply", "SendPartRequest", "*"}, config, error));
  // With too few arguments, the error gives the count the option needs.
  EXPECT_EQ(error, "--reply needs 3 argument(s)");
}

TEST(FailureInjection, AnExactKeyWinsOverAnyKey) {
  FailureInjection failures;
  // The "*" entry is added first, so the exact key must win regardless of the order entries are
  // added.
  failures.Add({"GetNumberValue", "*", false, 9});
  failures.Add({"GetNumberValue", "/Project/Ductwork/System[2]/ID", false, 5});
  EXPECT_EQ(failures.Find("GetNumberValue", "/Project/Ductwork/System[2]/ID")->value, 5);
  EXPECT_EQ(failures.Find("GetNumberValue", "/Project/Ductwork/System[1]/ID")->value, 9);
  // Entries match by method too, so another method finds nothing.
  EXPECT_EQ(failures.Find("GetStringValue", "/Project/Ductwork/System[2]/ID"), nullptr);
}

}  // namespace
