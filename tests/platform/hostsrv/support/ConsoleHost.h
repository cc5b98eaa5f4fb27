// The stand-in AutoCAD (acadhost.exe beside the test program) at its console,
// its input a pipe the test writes commands into; killed with the holder if it
// still runs, as a host killed on a time-out.
#pragma once

#include "ProgramFolder.h"

#include <windows.h>

#include <string>

class ConsoleHost {
public:
  ConsoleHost() {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE input = nullptr;
    if (!CreatePipe(&input, &typed_, &inherit, 0)) return;
    SetHandleInformation(typed_, HANDLE_FLAG_INHERIT, 0);
    HANDLE nul = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                             nullptr);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = startup.hStdError = nul;
    std::wstring exe = Wide(ProgramPath("acadhost.exe"));
    std::wstring line = L"\"" + exe + L"\"";
    PROCESS_INFORMATION info = {};
    if (CreateProcessW(exe.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info)) {
      CloseHandle(info.hThread);
      process_ = info.hProcess;
      id_ = info.dwProcessId;
    }
    CloseHandle(input);
    if (nul != INVALID_HANDLE_VALUE) CloseHandle(nul);
  }
  ~ConsoleHost() {
    Kill();
    if (typed_) CloseHandle(typed_);
    if (process_) CloseHandle(process_);
  }
  ConsoleHost(const ConsoleHost&) = delete;
  ConsoleHost& operator=(const ConsoleHost&) = delete;

  DWORD Id() const { return id_; }
  bool Type(const std::string& command) {
    std::string text = command + "\n";
    DWORD written = 0;
    return typed_ && WriteFile(typed_, text.data(), (DWORD)text.size(), &written, nullptr) && written == text.size();
  }
  // Ends the host at once, as a time-out kills it: nothing of its own runs.
  void Kill() {
    if (process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_, 9);
      WaitForSingleObject(process_, INFINITE);
    }
  }

private:
  static std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

  HANDLE typed_ = nullptr;
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};
