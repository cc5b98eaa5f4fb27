// TarnComSrv.exe: the stand-in of the HVAC host product's automation server,
// a process of its own as the host product is. It registers its type library,
// ProgIDs and running objects, answers calls on its apartment's message loop
// and ends on WM_QUIT posted to its main thread (HostServerProcess::Stop) or
// when the process that started it ends.
#include "DrawingObject.h"
#include "HostServer.h"
#include "HostServerProcess.h"
#include "Registration.h"
#include "ServerLifetime.h"
#include "ServerOptions.h"
#include "TarnvikObject.h"

#include <stdio.h>

#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* text) {
  int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(n > 0 ? n - 1 : 0, '\0');
  if (n > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], n, nullptr, nullptr);
  return out;
}

std::wstring OwnPath() {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return n > 0 && n < MAX_PATH ? std::wstring(path, n) : std::wstring();
}

int Fail(const char* what, HRESULT hr) {
  fprintf(stderr, "TarnComSrv: %s (0x%08lX)\n", what, (unsigned long)hr);
  return 2;
}

void SignalReady(const std::string& eventName) {
  if (eventName.empty()) return;
  HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, eventName.c_str());
  if (!ready) return;
  SetEvent(ready);
  CloseHandle(ready);
}

// Holds one COM apartment for the process.
struct Apartment {
  HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  ~Apartment() {
    if (SUCCEEDED(hr)) CoUninitialize();
  }
};

int Serve(const ServerConfig& config) {
  SingleServer single;
  if (!single.Alone()) {
    fprintf(stderr, "TarnComSrv: another host server is running\n");
    return kHostServerExitAlreadyRunning;
  }
  StarterProcess starter;
  if (starter.Ended()) return 0;  // nobody left to serve
  Apartment apartment;
  if (FAILED(apartment.hr)) return Fail("COM cannot be initialised", apartment.hr);
  HRESULT hr = RegisterTypeLibrary(OwnPath());
  if (FAILED(hr)) return Fail("the type library cannot be registered", hr);
  if (!InstallProgId(L"TarnComSrv.Drawing", CLSID_Drawing, config.installed.drawing) ||
      !InstallProgId(L"TarnComSrv.Tarnvik", CLSID_Tarnvik, config.installed.tarnvik))
    return Fail("the ProgIDs cannot be written", E_FAIL);

  HostServer server(config);
  DrawingObject* drawing = new DrawingObject(config.refused.drawing);
  TarnvikObject* tarnvik = new TarnvikObject(server, config.refused.tarnvik);
  int code = 0;
  {
    ActiveObject drawingEntry, tarnvikEntry;
    if (config.running.drawing && FAILED(hr = drawingEntry.Register(drawing, CLSID_Drawing))) {
      code = Fail("TarnComSrv.Drawing cannot be registered as running", hr);
    } else if (config.running.tarnvik && FAILED(hr = tarnvikEntry.Register(tarnvik, CLSID_Tarnvik))) {
      code = Fail("TarnComSrv.Tarnvik cannot be registered as running", hr);
    } else {
      SignalReady(config.readyEvent);
      RunMessageLoop(starter);
    }
  }
  // Clients that still hold proxies see the server gone, not a dead object.
  CoDisconnectObject(drawing, 0);
  CoDisconnectObject(tarnvik, 0);
  drawing->Release();
  tarnvik->Release();
  return code;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(Utf8(argv[i]));
  ServerConfig config;
  std::string error;
  if (!ParseServerOptions(args, config, error)) {
    fprintf(stderr, "TarnComSrv: %s\n", error.c_str());
    return 1;
  }
  return Serve(config);
}
