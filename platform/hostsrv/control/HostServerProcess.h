// Starts and stops the stand-in host server (TarnComSrv.exe) as a process of
// its own, as the host product runs beside AutoCAD. Used by the stand-in
// AutoCAD's HOSTSRV command, the tests and the benchmark.
//
// The server's objects live in the machine-wide Running Object Table, so only
// one server may run at a time: tests that start one take the CTest resource
// lock "host_automation_server".
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// TarnComSrv.exe's exit code when another server runs already.
enum { kHostServerExitAlreadyRunning = 3 };

class HostServerProcess {
public:
  HostServerProcess() = default;
  ~HostServerProcess();
  HostServerProcess(const HostServerProcess&) = delete;
  HostServerProcess& operator=(const HostServerProcess&) = delete;

  // Starts the server with the options (UTF-8, see platform/hostsrv/README.md)
  // and waits until it has registered itself and its objects. exePath empty:
  // TarnComSrv.exe beside the running program. false with a message when it
  // could not be started, ended early or did not get ready in time, and when
  // a server runs already (any, this one's own is stopped first). The server
  // ends by itself when the process that started it ends.
  bool Start(const std::vector<std::string>& options, std::string& error, const std::wstring& exePath = L"");
  // Asks the server to end (it revokes its objects first), waits for it and
  // ends it by force after timeoutMs. The exit code; -1 when none ran.
  int Stop(DWORD timeoutMs = 10000);
  bool Running() const;
  DWORD ProcessId() const { return processId_; }

  // The command line for the options: each quoted as the C runtime splits it.
  static std::wstring CommandLine(const std::wstring& exePath, const std::vector<std::string>& options);

private:
  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
  DWORD threadId_ = 0;
};
