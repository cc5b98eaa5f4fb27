// A test's own stand-in host server: started in its own process with the
// test's options, its call record and state in a temporary folder of the
// test, stopped when the holder goes. The test thread joins a COM apartment
// (apartment-threaded, as AutoCAD's main thread) for the holder's lifetime.
#pragma once

#include "HostRecord.h"
#include "HostServerProcess.h"
#include "TempFolder.h"

#include <windows.h>
#include <objbase.h>

#include <string>
#include <vector>

class RunningHostServer {
public:
  RunningHostServer() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~RunningHostServer() {
    process_.Stop();
    CoUninitialize();
  }
  RunningHostServer(const RunningHostServer&) = delete;
  RunningHostServer& operator=(const RunningHostServer&) = delete;

  // Starts the server with options (README of platform/hostsrv) and the
  // record and state files; false with the reason in error.
  bool Start(std::vector<std::string> options, std::string& error) {
    options.insert(options.end(), {"--record", CallsPath(), "--state", StatePath()});
    return process_.Start(options, error);
  }
  // Ends the server; its exit code.
  int Stop() { return process_.Stop(); }
  DWORD ProcessId() const { return process_.ProcessId(); }

  std::string CallsPath() const { return folder_.file("calls.txt"); }
  std::string StatePath() const { return folder_.file("state.txt"); }
  // Every call recorded so far, in order.
  std::vector<HostRecord> Calls() const { return ReadHostRecords(CallsPath()); }
  // The calls of one method.
  std::vector<HostRecord> Calls(const std::string& method) const { return HostRecordsOf(Calls(), method); }
  // The methods called so far, in order.
  std::vector<std::string> Methods() const {
    std::vector<std::string> methods;
    for (const HostRecord& call : Calls()) methods.push_back(call.kind);
    return methods;
  }
  // The project's state records of one kind.
  std::vector<HostRecord> State(const std::string& kind) const {
    return HostRecordsOf(ReadHostRecords(StatePath()), kind);
  }

private:
  TempFolder folder_;
  HostServerProcess process_;
};

// Starts a server for the test, failing the test when it cannot.
#define START_HOST_SERVER(server, ...)                  \
  do {                                                  \
    std::string startError_;                            \
    ASSERT_TRUE((server).Start({__VA_ARGS__}, startError_)) << startError_; \
  } while (0)
