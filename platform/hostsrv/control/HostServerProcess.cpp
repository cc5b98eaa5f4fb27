/*
 * Launches the host server as a child process, waits until it signals readiness through a named
 * event passed on its command line, and stops it on request. Start first stops any server this
 * object holds, refuses when FindHostServerProcess reports another one, builds a quoted command
 * line and waits on both the event and the new process. The process handle, process id and
 * main-thread id are kept for Stop, which posts WM_QUIT to that thread, waits, and terminates the
 * process after a timeout. Running checks the handle without blocking.
 */
#include "HostServerProcess.h"

#include "HostProcesses.h"

#include <stdio.h>

namespace {

// How long Start waits for the ready event or the child's end: 30 seconds.
const DWORD kReadyTimeoutMs = 30000;

std::wstring Wide(const std::string& text) {
  // Empty text returns at once so the conversion is never called with a zero length; otherwise the
  // first call measures the wide length and the second fills a string of exactly that size.
  if (text.empty()) return std::wstring();
  int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), (int)text.size(), nullptr, 0);
  std::wstring out(n, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), (int)text.size(), &out[0], n);
  return out;
}

// Quoted so that CommandLineToArgvW and the C runtime give the word back.
void AppendQuoted(std::wstring& line, const std::wstring& word) {
  line += L'"';
  size_t backslashes = 0;
  // Backslashes are counted and held back, because they only need doubling when a quote follows
  // them.
  for (wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Before a literal quote each pending backslash is doubled and one more escapes the quote;
    // before any other character they are copied as they are. For example, a\"b gives a, three
    // backslashes, the quote and b.
    line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

std::wstring BesideThisProgram(const wchar_t* name) {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  // A zero result is a failure, and a result of MAX_PATH means the path was cut short; either way
  // the bare name is returned.
  if (n == 0 || n >= MAX_PATH) return name;
  std::wstring folder(path, n);
  size_t cut = folder.find_last_of(L"\\/");
  // cut + 1 keeps the separator. A path without a separator also falls back to the bare name.
  return cut == std::wstring::npos ? name : folder.substr(0, cut + 1) + name;
}

std::string AlreadyRunning(DWORD processId) {
  return "a host server is already running (process " + std::to_string(processId) + ")";
}

}  // namespace

// A server still held is stopped with the default timeout.
HostServerProcess::~HostServerProcess() { Stop(); }

// The executable comes first; each option is converted from UTF-8, quoted and preceded by a single
// space.
std::wstring HostServerProcess::CommandLine(const std::wstring& exePath, const std::vector<std::string>& options) {
  std::wstring line;
  AppendQuoted(line, exePath);
  for (const std::string& option : options) {
    line += L' ';
    AppendQuoted(line, Wide(option));
  }
  return line;
}

bool HostServerProcess::Start(const std::vector<std::string>& options, std::string& error,
                              const std::wstring& exePath) {
  // Only a server this object started is ended here; any other running server makes the check
  // below fail.
  Stop();
  // Its objects and ProgIDs are machine-wide: a second server would leave
  // the clients talking to whichever the system finds first.
  if (DWORD other = FindHostServerProcess()) {
    error = AlreadyRunning(other);
    return false;
  }
  std::wstring exe = exePath.empty() ? BesideThisProgram(L"TarnComSrv.exe") : exePath;
  wchar_t eventName[80];
  swprintf(eventName, 80, L"Local\\TarnComSrvReady-%lu-%lu", GetCurrentProcessId(), GetTickCount());
  // Manual-reset and initially unsignalled, so a signal set before the wait begins is not lost.
  HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, eventName);
  if (!ready) {
    error = "the ready event cannot be made";
    return false;
  }
  std::vector<std::string> all = options;
  char narrowName[80];
  // The options are narrow UTF-8 strings. The event name has only ASCII characters, so %ls gives
  // it back unchanged.
  snprintf(narrowName, sizeof narrowName, "%ls", eventName);
  all.push_back("--ready");
  all.push_back(narrowName);
  std::wstring line = CommandLine(exe, all);

  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  // CreateProcessW may write into the command line, so a writable buffer is passed. No handles are
  // inherited.
  if (!CreateProcessW(exe.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
    error = "TarnComSrv.exe cannot be started (error " + std::to_string(GetLastError()) + ")";
    CloseHandle(ready);
    return false;
  }
  // Only the thread id is needed, for posting WM_QUIT in Stop.
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  processId_ = info.dwProcessId;
  threadId_ = info.dwThreadId;

  // The ready event is index 0, so when both objects are signalled the ready result wins.
  HANDLE waits[2] = {ready, process_};
  DWORD which = WaitForMultipleObjects(2, waits, FALSE, kReadyTimeoutMs);
  // The event is closed on every outcome once the wait has returned.
  CloseHandle(ready);
  if (which == WAIT_OBJECT_0) return true;
  // The child ended first. Its exit code chooses the message, and kHostServerExitAlreadyRunning
  // means another server held the name.
  if (which == WAIT_OBJECT_0 + 1) {
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    error = code == kHostServerExitAlreadyRunning
                ? AlreadyRunning(FindHostServerProcess(processId_))
                : "TarnComSrv.exe ended before it was ready (exit code " + std::to_string(code) + ")";
  } else {
    // Covers both a timeout and a failed wait.
    error = "TarnComSrv.exe was not ready in time";
  }
  // Closes the handle and resets the ids. A child still running gets WM_QUIT and is terminated
  // without a grace period.
  Stop(0);
  return false;
}

int HostServerProcess::Stop(DWORD timeoutMs) {
  // -1 when nothing is held. After a successful stop the handle and ids are cleared, so Start can
  // follow.
  if (!process_) return -1;
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    // Only a process that has not ended yet is asked to quit.
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    if (WaitForSingleObject(process_, timeoutMs) == WAIT_TIMEOUT) {
      TerminateProcess(process_, 99);
      // Waiting without limit after TerminateProcess makes sure the exit code read below is final
      // (99 when forced).
      WaitForSingleObject(process_, INFINITE);
    }
  }
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  CloseHandle(process_);
  process_ = nullptr;
  processId_ = threadId_ = 0;
  return (int)code;
}

bool HostServerProcess::Running() const {
  // True only while a handle is held and the process has not ended.
  return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}
