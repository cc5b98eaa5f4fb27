// HOSTSRV START [options] starts the host product's automation server
// (platform/hostsrv, TarnComSrv.exe beside the host) with the server's own
// options, the files after --record and --state taken relative to the script;
// HOSTSRV STOP ends it. START fails while a server runs, this script's own or
// another's. A server still running when the script ends is stopped, and a
// server ends by itself when the host that started it is killed.
#include "HostSession.h"
#include "HostServerProcess.h"

#include "acad/acstubFile.h"

namespace acadhost {

void StopHostServer(HostServerProcess*& server) {
  delete server;  // stops it
  server = nullptr;
}

void Session::hostServer(const std::vector<std::string>& args, const Line& line) {
  std::string action = Lower(args[0]);
  if (action == "stop") {
    if (!hostServer_ || !hostServer_->Running()) Fail(line.where + ": HOSTSRV STOP: no host server is running");
    StopHostServer(hostServer_);
    return;
  }
  if (action != "start") {
    Fail(line.where + ": HOSTSRV knows START and STOP");
    return;
  }
  if (hostServer_ && hostServer_->Running()) {
    Fail(line.where + ": HOSTSRV START: a host server is already running (process " +
         std::to_string(hostServer_->ProcessId()) + "); HOSTSRV STOP ends it");
    return;
  }
  StopHostServer(hostServer_);
  std::vector<std::string> options(args.begin() + 1, args.end());
  for (size_t i = 0; i + 1 < options.size(); ++i)
    if (options[i] == "--record" || options[i] == "--state") options[i + 1] = acstubToUtf8(ResolvePath(options[i + 1]));
  hostServer_ = new HostServerProcess;
  std::string error;
  if (!hostServer_->Start(options, error)) {
    StopHostServer(hostServer_);
    Fail(line.where + ": HOSTSRV START: " + error);
    return;
  }
  acutPrintf(L"\nHost automation server started (process %lu)\n", hostServer_->ProcessId());
}

}  // namespace acadhost
