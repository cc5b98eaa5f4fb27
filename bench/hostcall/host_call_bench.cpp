// host_call_bench: what one call of the plug-in's host client costs when it
// crosses into the stand-in host server's process (marshalled by the
// automation marshaller from the server's type library). Run by hand:
//
//   wine host_call_bench.exe [calls per kind, default 2000]
//
// The server runs without record files, so the numbers are the crossing and
// the client's text conversions, not the server's bookkeeping.
#include "HostAutomationClient.h"
#include "HostServerProcess.h"

#include <windows.h>
#include <objbase.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return (double)t.QuadPart / (double)frequency.QuadPart;
}

// Runs call n times; prints the median and mean in microseconds and counts
// the calls that did not give 0.
void Measure(const char* what, int n, const std::function<int()>& call) {
  std::vector<double> times;
  times.reserve(n);
  int failed = 0;
  for (int i = 0; i < n; ++i) {
    double start = Now();
    if (call() != 0) ++failed;
    times.push_back((Now() - start) * 1e6);
  }
  double total = 0;
  for (double t : times) total += t;
  std::sort(times.begin(), times.end());
  printf("%-44s %9.0f %9.0f %9.0f %7d\n", what, times[n / 2], total / n, times[n * 99 / 100], failed);
}

}  // namespace

int main(int argc, char** argv) {
  int n = argc > 1 ? atoi(argv[1]) : 2000;
  if (n < 10) n = 10;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  HostServerProcess server;
  std::string error;
  if (!server.Start({"--system", "1", "Supply air"}, error)) {
    fprintf(stderr, "host_call_bench: %s\n", error.c_str());
    return 1;
  }
  int rc = 0;
  try {
    HostClient client;
    std::string chunk(2 * HOST_BINVAR_CHUNK_BYTES, 'A');
    if (client->AllocBinVar(1, HOST_BINVAR_CHUNK_BYTES) != 0) throw "AllocBinVar failed";

    printf("%d calls each, microseconds per call\n", n);
    printf("%-44s %9s %9s %9s %7s\n", "call", "median", "mean", "p99", "failed");
    Measure("GetVersion (no text)", n, [&] { return client->GetVersion() == 20080105 ? 0 : 1; });
    Measure("GetNumberValue (two texts in, a number out)", n, [&] {
      double id = 0;
      return client->GetNumberValue("", "/Project/Ductwork/System[0]/ID", id);
    });
    Measure("GetStringValue (two texts in, a text out)", n, [&] {
      std::string name;
      return client->GetStringValue("", "/Project/Ductwork/System[0]/Name", name);
    });
    Measure("WriteBinVar (a 10240-byte chunk as 20480 chars)", n,
            [&] { return client->WriteBinVar(1, 0, chunk.c_str()); });
    Measure("connect and release a client", n / 4, [] {
      HostClient another;
      return 0;
    });
  } catch (const char* text) {
    fprintf(stderr, "host_call_bench: %s\n", text);
    rc = 1;
  }
  server.Stop();
  CoUninitialize();
  return rc;
}
