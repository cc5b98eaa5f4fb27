// The stand-in AutoCAD host program: state of one run and its parts.
#pragma once
#include "acad/acad.h"
#include "acad/acstubHost.h"

#include <string>
#include <vector>

namespace uidriver {
class Driver;
}
class HostServerProcess;

namespace acadhost {

struct Options {
  std::wstring script;      // empty: read commands from the console
  std::wstring transcript;  // files written at exit (empty: none)
  std::wstring dialogs;
  std::wstring dump;
  std::wstring events;
  std::wstring open;  // drawing read at start
  std::wstring save;  // drawing written at exit
  bool show = false;  // show the main window
  unsigned dialogTimeoutMs = 0;  // a dialog left without an action fails after this (0: the driver's default)
};

// One script line: a command or an answer, with where it came from.
struct Line {
  std::string text;
  std::string where;
};

class Session {
 public:
  explicit Session(const Options& options);
  ~Session();

  // Runs the script (or the console); returns the exit code.
  int Run();
  // Writes the transcript, dialogs, dump and events files.
  void WriteOutputs();
  // For the crash report: the command that was running.
  const std::string& CurrentCommand() const { return current_; }

  // Set-up commands of the host (HostCommands.cpp); false when the word is not one.
  bool RunHostCommand(const std::string& word, const std::vector<std::string>& args, const Line& line);
  void Fail(const std::string& message);
  std::wstring ResolvePath(const std::string& path) const;

 private:
  int RunScript();
  int RunConsole();
  void RunLine(const Line& command, const std::vector<Line>& answers);
  void RunRegisteredCommand(const std::string& name);
  void CheckAfterCommand(const std::string& name);
  bool QueueAnswer(const Line& line);
  void layer(const std::vector<std::string>& args, const Line& line);
  void erase(const std::string& which, const Line& line);
  void copy(const std::string& which, const std::string& displacement, const Line& line);
  void xdata(const std::vector<std::string>& args, const Line& line);
  void hostServer(const std::vector<std::string>& args, const Line& line);

  Options options_;
  std::wstring scriptFolder_;
  uidriver::Driver* driver_ = nullptr;
  HostServerProcess* hostServer_ = nullptr;  // the host product's automation server, while a script runs it
  std::string current_;
  bool failed_ = false;
  bool quit_ = false;
};

// Parses the command line; false with a message for a bad one.
bool ParseOptions(int argc, wchar_t** argv, Options& options, std::string& error);
void InstallCrashReport(Session* session);
std::string DescribeDialogs(const uidriver::Driver* driver);
// The words of a command line; "a quoted word" may hold blanks. False when a
// quote is left open.
bool SplitWords(const std::string& text, std::vector<std::string>& words);
// The first word of a line, by which a command is told from an answer.
std::string FirstWord(const std::string& text);
std::string Lower(std::string s);
// "x,y" or "x,y,z"; false for anything else.
bool ParsePoint(const std::string& text, AcGePoint3d& p);
// The entity a script names by its handle or "last"; the null id for none.
AcDbObjectId EntityNamed(const std::string& which);
// Stops and frees a host server that a script left running (HostServerCommand.cpp).
void StopHostServer(HostServerProcess*& server);

}  // namespace acadhost
