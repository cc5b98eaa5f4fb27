// The command frame: the KerloApp is destroyed on every path, so the values a
// step chose are written back also after an exception, which is reported under
// the command's name.
#include "CommandFrame.h"
#include "DrawingSession.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"

#include <ticpp.h>

#include <string.h>

#include <functional>
#include <string>

namespace {

// strncpy leaves the text unterminated when it fills all KERLO_DIM_SIZE - 1 places, so the next
// line ends it explicitly.
void SetTop(KerloApp& app, const char* text) {
  strncpy(app.HoodHeightOfTop_mm, text, KERLO_DIM_SIZE - 1);
  app.HoodHeightOfTop_mm[KERLO_DIM_SIZE - 1] = 0;
}

class CommandFrameTest : public DrawingSession {
protected:
  std::string SavedTop() {
    std::string value = "(not written)";
    // The default text can never equal a numeric top, so a comparison fails when no value was
    // written.
    environment_.registry.GetString("HoodHeightOfTop_mm", value);
    return value;
  }
  KerloAppEnvironment environment_;
};

// fail throws from inside the step. report is the expected start of the transcript.
struct ThrowCase {
  const char* name;
  std::function<void()> fail;
  const char* report;
};

}  // namespace

TEST_F(CommandFrameTest, SettingsAreWrittenAfterTheLastStep) {
  bool ran = false;
  RunKerloCommand("KerloAddModule", [&](KerloApp& app) {
    ran = app.Database >= 0;
    SetTop(app, "2250");
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(SavedTop(), "2250");
  EXPECT_EQ(Transcript(), "");
}

TEST_F(CommandFrameTest, AnExceptionIsReportedUnderTheCommandAndTheSettingsAreStillWritten) {
  const ThrowCase cases[] = {
      {"text", [] { throw "Cannot find free blockname"; }, "\nKerlo Tarnvik plugin: KerloAddModule Cannot find free blockname\n"},
      {"string", [] { throw std::string("no memory"); }, "\nKerlo Tarnvik plugin: KerloAddModule no memory\n"},
      {"parse error", [] {
         // An unclosed tag makes the parser throw, so this case checks only the prefix up to the
         // command name.
         ticpp::Document document;
         document.Parse("<hood");
       }, "\nKerlo Tarnvik plugin: KerloAddModule "},
  };
  int n = 0;
  for (const ThrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared per case so each report is checked on its own.
    acstubClearTranscript();
    // Each case sets a different top (2001, 2002, 2003), so a value left by the previous case
    // cannot pass.
    std::string top = std::to_string(2000 + ++n);
    bool after = false;
    RunKerloCommand("KerloAddModule", [&](KerloApp& app) {
      SetTop(app, top.c_str());
      c.fail();
      after = true;
    });
    // after stays false when the exception leaves the step before its last line.
    EXPECT_FALSE(after);
    EXPECT_EQ(SavedTop(), top);
    // rfind with position 0 only matches at the start, so this is a prefix test.
    EXPECT_EQ(Transcript().rfind(c.report, 0), 0u) << Transcript();
  }
}
