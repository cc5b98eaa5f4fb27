// One run of the host: the script (or console) loop, answers, guarded commands
// and the checks after each command.
#include "HostSession.h"

#include "acad/acstubFile.h"
#include "uidriver.h"

#include <ctype.h>
#include <stdio.h>
#include <windows.h>

namespace acadhost {
namespace {
// Mirrors Session::driver_ so that the free functions given to the library as callbacks can reach
// the driver; the Session sets it when it starts the driver and clears it before deleting the
// driver.
uidriver::Driver* g_driver = nullptr;
size_t g_externalGiven = 0;  // dialog answers handed to the driver so far

// Answers handed over minus those the driver still holds is the number it has acted on: 3 given
// with 1 pending gives 2.
size_t ExternalConsumed() { return g_driver ? g_externalGiven - g_driver->Pending() : 0; }

// The comparison is case-sensitive, so callers lower the word first.
bool IsAnswerKind(const std::string& word) {
  static const char* const kinds[] = {"point", "angle", "pick", "select", "dialog", "filedlg", "msgbox"};
  for (const char* k : kinds)
    if (word == k) return true;
  return false;
}

// An empty path means the output was not asked for, and counts as written.
bool WriteFileText(const std::wstring& path, const std::string& text) {
  return path.empty() || AcstubWriteWholeFile(path, text);
}

// A person at the console answers the library's requests.
bool ConsoleAnswer(const char* kind, const std::string&, AcstubAnswer& answer) {
  printf("[%s] ", kind);
  fflush(stdout);
  char buf[1024];
  // End of input returns false; a line longer than the buffer is left partly unread for the next
  // request.
  if (!fgets(buf, sizeof buf, stdin)) return false;
  std::string value = buf;
  while (!value.empty() && isspace((unsigned char)value.back())) value.pop_back();
  answer.kind = kind;
  answer.value = value;
  answer.where = "console";
  return true;
}

// Declared here because PumpDialogAnswers, defined first, uses it.
bool DriverActionText(const AcstubAnswer& a, std::string& text);

// Hands the dialog answers at the head of the queue to the driver, and only
// those: a dialog that shows while a point (say) is the next answer gets no
// action, and the run fails, so the answers keep one order.
void PumpDialogAnswers() {
  if (!g_driver) return;
  for (const AcstubAnswer& a : acstubPeekAnswers()) {
    std::string text;
    // The first answer that is not a dialog, filedlg or msgbox ends the walk.
    if (!DriverActionText(a, text)) break;
    // Each call walks the queue from its head, so answers already handed over are skipped by
    // sequence: with dialog answers 1 and 2 queued, the first call gives both and sets the count
    // to 2, and a later call gives neither.
    if (a.externalSeq <= g_externalGiven) continue;
    g_driver->AddLine(text);  // checked when the script was read
    g_externalGiven = a.externalSeq;
  }
}

// The driver's action for a script's dialog, filedlg or msgbox answer.
bool DriverActionText(const AcstubAnswer& a, std::string& text) {
  if (a.kind == "dialog") {
    text = a.value;
  } else if (a.kind == "filedlg") {
    // "cancel" in any case closes the file dialog; a value "out.dxf" becomes "file out.dxf".
    if (_stricmp(a.value.c_str(), "Cancel") == 0) text = "filecancel";
    else if (a.value.compare(0, 7, "expect ") == 0) text = a.value;
    else text = "file " + a.value;
  } else if (a.kind == "msgbox") {
    // A value starting "expect " goes to the driver unchanged; any other becomes "msgbox " plus
    // the value.
    text = a.value.compare(0, 7, "expect ") == 0 ? a.value : "msgbox " + a.value;
  } else {
    return false;
  }
  return true;
}
}  // namespace

bool SplitWords(const std::string& text, std::vector<std::string>& words) {
  words.clear();
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isspace((unsigned char)text[i])) ++i;
    if (i >= text.size()) break;
    std::string word;
    // A quote opens a quoted word only at the start of a word; a quote inside a word stays part of
    // it, and "" gives an empty word.
    if (text[i] == '"') {  // "a quoted word"
      size_t end = text.find('"', i + 1);
      if (end == std::string::npos) return false;
      word = text.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      while (i < text.size() && !isspace((unsigned char)text[i])) word += text[i++];
    }
    words.push_back(word);
  }
  return true;
}

std::string FirstWord(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return std::string();
  // When no blank follows, find_first_of gives npos and substr takes the rest of the text; only
  // spaces and tabs separate here, unlike SplitWords.
  return text.substr(begin, text.find_first_of(" \t", begin) - begin);
}

std::string Lower(std::string s) {
  // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
  for (auto& c : s) c = (char)tolower((unsigned char)c);
  return s;
}

Session::Session(const Options& options) : options_(options) {
  if (!options_.script.empty()) {
    size_t cut = options_.script.find_last_of(L"\\/");
    // The folder is everything before the last slash or backslash; a bare file name gives ".".
    scriptFolder_ = cut == std::wstring::npos ? L"." : options_.script.substr(0, cut);
  } else {
    wchar_t buf[MAX_PATH];
    DWORD n = GetCurrentDirectoryW(MAX_PATH, buf);
    scriptFolder_ = n > 0 && n < MAX_PATH ? std::wstring(buf, n) : L".";
  }
  HWND main = adsw_acadMainWnd();
  if (options_.show) ShowWindow(main, SW_SHOW);
  acstubNewDrawing();
  if (!options_.script.empty()) {
    driver_ = new uidriver::Driver;
    g_driver = driver_;
    // The count starts at zero because the driver's Pending() counts only answers given to this
    // driver.
    g_externalGiven = 0;
    if (options_.dialogTimeoutMs) driver_->SetIdleTimeout(options_.dialogTimeoutMs);
    driver_->Start();
    acstubSetExternalAnswerProgress(ExternalConsumed);
    // The listener lets the library hand dialog answers to the driver as the queue changes, not
    // only before each command.
    acstubSetAnswerListener(PumpDialogAnswers);
  } else {
    // With no script there is no driver, so QueueAnswer rejects dialog answers typed at the
    // console.
    acstubSetAnswerSource(ConsoleAnswer);
  }
}

Session::~Session() {
  // The callbacks are removed before the driver is deleted, so the library cannot call into a
  // freed driver.
  StopHostServer(hostServer_);
  acstubSetExternalAnswerProgress(nullptr);
  acstubSetAnswerListener(nullptr);
  acstubSetAnswerSource(nullptr);
  g_driver = nullptr;
  delete driver_;
}

void Session::Fail(const std::string& message) {
  // failed_ stops RunScript's loop and makes Run return 1 even when the loop returned 0.
  failed_ = true;
  acutPrintf(L"\n*** acadhost: %ls\n", acstubFromUtf8(message).c_str());
  fprintf(stderr, "acadhost: %s\n", message.c_str());
}

std::wstring Session::ResolvePath(const std::string& path) const {
  std::wstring w = acstubFromUtf8(path);
  // A drive letter ("C:...") or a leading slash or backslash marks a path as absolute; "out\a.dxf"
  // with the folder "C:\t" becomes "C:\t\out\a.dxf".
  bool absolute = (w.size() > 1 && w[1] == L':') || (!w.empty() && (w[0] == L'\\' || w[0] == L'/'));
  return absolute ? w : scriptFolder_ + L"\\" + w;
}

int Session::Run() {
  if (!options_.open.empty()) {
    std::string error;
    if (!acstubOpenDxf(options_.open, error)) {
      Fail("cannot open the drawing: " + error);
      return 1;
    }
  }
  int rc = options_.script.empty() ? RunConsole() : RunScript();
  // The drawing is saved even when the script failed.
  if (!options_.save.empty()) {
    std::string error;
    if (!acstubSaveDxf(acdbHostApplicationServices()->workingDatabase(), options_.save, error)) {
      Fail("cannot save the drawing: " + error);
      rc = 1;
    }
  }
  // AutoCAD unloads its applications when it ends.
  current_ = "(unloading applications)";
  acstubUnloadAllApps();
  current_.clear();
  return failed_ && rc == 0 ? 1 : rc;
}

int Session::RunScript() {
  std::string text;
  if (!AcstubReadWholeFile(options_.script, text)) {
    Fail("cannot read the script " + acstubToUtf8(options_.script));
    return 1;
  }
  std::string name = acstubToUtf8(options_.script.substr(options_.script.find_last_of(L"\\/") + 1));
  std::vector<Line> lines;
  size_t at = 0, number = 0;
  // Going on while at equals the size keeps a last line that has no newline; setting at past the
  // end stops the loop.
  while (at <= text.size()) {
    size_t nl = text.find('\n', at);
    std::string line = text.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
    at = nl == std::string::npos ? text.size() + 1 : nl + 1;
    // Skipped lines are counted as well, so the "name:number" labels match the lines of the file.
    ++number;
    while (!line.empty() && isspace((unsigned char)line.back())) line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    // Blank lines and lines starting with # or ; are skipped.
    if (first == std::string::npos || line[first] == '#' || line[first] == ';') continue;
    lines.push_back({line.substr(first), name + ":" + std::to_string(number)});
  }
  for (size_t i = 0; i < lines.size() && !failed_ && !quit_; ++i) {
    const Line& command = lines[i];
    if (IsAnswerKind(Lower(FirstWord(command.text)))) {
      Fail(command.where + ": an answer with no command before it");
      break;
    }
    std::vector<Line> answers;
    while (i + 1 < lines.size() && IsAnswerKind(Lower(FirstWord(lines[i + 1].text)))) answers.push_back(lines[++i]);
    RunLine(command, answers);
  }
  return failed_ ? 1 : 0;
}

int Session::RunConsole() {
  char buf[4096];
  for (;;) {
    printf("\nCommand: ");
    fflush(stdout);
    if (!fgets(buf, sizeof buf, stdin)) break;
    std::string text = buf;
    while (!text.empty() && isspace((unsigned char)text.back())) text.pop_back();
    if (text.empty()) continue;
    // Each console line starts unfailed, so one bad line does not stop the ones after it.
    failed_ = false;
    RunLine({text, "console"}, {});
    if (quit_) break;
  }
  return 0;
}

bool Session::QueueAnswer(const Line& line) {
  AcstubAnswer answer;
  std::string error;
  if (!acstubParseAnswer(line.text, line.where, answer, error)) {
    Fail(line.where + ": " + error);
    return false;
  }
  std::string actionText;
  uidriver::Action action;
  // A dialog-kind answer is checked against the driver's action syntax here, when it is queued,
  // which is why PumpDialogAnswers hands it over unchecked.
  if (DriverActionText(answer, actionText) && (!driver_ || !uidriver::ParseAction(actionText, action, error))) {
    Fail(line.where + ": " + (driver_ ? error : "dialog answers need a script"));
    return false;
  }
  acstubQueueAnswer(answer);
  return true;
}

void Session::RunLine(const Line& command, const std::vector<Line>& answers) {
  // Cleared so that an input failure left from the previous command is not reported for this one.
  acstubClearInputFailure();
  std::vector<std::string> words;
  if (!SplitWords(command.text, words) || words.empty()) {
    Fail(command.where + ": a double quote is not closed");
    return;
  }
  for (const Line& a : answers)
    if (!QueueAnswer(a)) return;
  // All of the command's answers are queued first, so dialog answers at the head reach the driver
  // before the command starts.
  PumpDialogAnswers();
  std::string word = words[0];
  std::vector<std::string> args(words.begin() + 1, words.end());
  current_ = command.text;
  // The count of earlier driver errors lets only the first error raised during this command be
  // reported.
  size_t driverErrors = driver_ ? driver_->Errors().size() : 0;
  bool hostCommand = RunHostCommand(Lower(word), args, command);
  // Host commands take their arguments on their own line; registered commands take none there.
  if (!hostCommand && !args.empty()) {
    // A registered command takes its input from the answers on the lines after it.
    Fail(command.where + ": " + word + " takes no arguments on its line, the line has " +
         std::to_string(args.size()) + " (its answers follow on lines of their own)");
  } else if (!hostCommand) {
    RunRegisteredCommand(word);
  }
  current_.clear();
  // The checks run even when the command failed, so every command leaves an empty queue behind it.
  CheckAfterCommand(command.where + " " + word);
  if (driver_ && driver_->Errors().size() > driverErrors)
    Fail(command.where + ": dialog driver: " + driver_->Errors()[driverErrors]);
}

void Session::RunRegisteredCommand(const std::string& name) {
  std::wstring wname = acstubFromUtf8(name);
  AcRxFunctionPtr func = acstubFindCommand(wname.c_str());
  acutPrintf(L"\nCommand: %ls\n", wname.c_str());
  if (!func) {
    acutPrintf(L"Unknown command \"%ls\".\n", wname.c_str());
    Fail("unknown command " + name);
    return;
  }
  // A command must not throw into AutoCAD; if one does anyway, say so.
  try {
    func();
  } catch (const std::exception& e) {
    Fail("command " + name + " threw an exception: " + e.what());
  } catch (...) {
    Fail("command " + name + " threw an exception");
  }
}

void Session::CheckAfterCommand(const std::string& name) {
  std::string failure = acstubInputFailure();
  if (!failure.empty()) Fail(failure);
  // Taking the rest of the answers empties the queue, so none of them can reach the next command.
  std::vector<AcstubAnswer> left = acstubTakeRemainingAnswers();
  if (!left.empty())
    Fail(name + " left " + std::to_string(left.size()) + " answer(s) unused, the first is \"" + left[0].kind + " " +
         left[0].value + "\" (" + left[0].where + ")");
  for (const std::wstring& open : acstubOpenObjects())
    acstubLogEvent(acstubFromUtf8(name) + L": left open: " + open);
  if (size_t sets = acstubLiveSelectionSets()) {
    acstubLogEvent(acstubFromUtf8(name) + L": selection sets not freed: " + std::to_wstring(sets));
    // Freed here so that each command's count of live selection sets starts at zero.
    acstubFreeAllSelectionSets();
  }
}

void Session::WriteOutputs() {
  // The first call, without a buffer, gives the length; the buffer has one more byte for the
  // terminator, which the resize then drops.
  size_t n = acstubTranscript(nullptr, 0);
  std::string transcript(n + 1, '\0');
  acstubTranscript(&transcript[0], transcript.size());
  transcript.resize(n);
  bool ok = WriteFileText(options_.transcript, transcript);
  // The write comes before "&& ok", so each file is still attempted after an earlier one fails.
  ok = WriteFileText(options_.dialogs, DescribeDialogs(driver_)) && ok;
  ok = WriteFileText(options_.dump, acstubDumpDrawing(acdbHostApplicationServices()->workingDatabase())) && ok;
  ok = WriteFileText(options_.events, acstubToUtf8(acstubEvents())) && ok;
  if (!ok) fprintf(stderr, "acadhost: an output file could not be written\n");
}

}  // namespace acadhost
