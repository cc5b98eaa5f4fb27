// The server in its own process, reached as the plug-in reaches it: ProgID,
// Running Object Table, QueryInterface, calls through the vtable marshalled
// by the automation marshaller from the server's type library.
#include "ConsoleHost.h"
#include "HostProcesses.h"
#include "RunningHostServer.h"

#include <TarnComSrv.h>

#include <gtest/gtest.h>

namespace {

// The running object of progId asked for iid; the HRESULT of the first step
// that failed, else of QueryInterface.
HRESULT Reach(const wchar_t* progId, const IID& iid, void** object) {
  *object = nullptr;
  // The ProgID is turned into a CLSID, the running object is found by that CLSID, and it is asked
  // for iid. An unregistered ProgID stops at the first step, and a class with no running object
  // stops at the second. The IUnknown is released whether or not QueryInterface succeeds. On
  // success the caller owns one reference in object.
  CLSID clsid;
  HRESULT hr = CLSIDFromProgID(progId, &clsid);
  if (FAILED(hr)) return hr;
  IUnknown* unknown = nullptr;
  hr = GetActiveObject(clsid, nullptr, &unknown);
  if (FAILED(hr)) return hr;
  hr = unknown->QueryInterface(iid, object);
  unknown->Release();
  return hr;
}

ITarnvik200711* Tarnvik() {
  void* object = nullptr;
  // A failure is reported but not fatal; the null that comes back lets the caller assert.
  EXPECT_EQ(Reach(L"TarnComSrv.Tarnvik", IID_ITarnvik200711, &object), S_OK);
  return static_cast<ITarnvik200711*>(object);
}

TEST(HostServerProcess, CallsCrossTheProcessBoundary) {
  RunningHostServer server;
  START_HOST_SERVER(server, "--version", "2005087", "--system", "4", "Supply air");
  ITarnvik200711* tarnvik = Tarnvik();
  ASSERT_NE(tarnvik, nullptr);
  int version = 0;
  EXPECT_EQ(tarnvik->GetVersion(&version), S_OK);
  EXPECT_EQ(version, 2005087);

  // A text one character longer than its content, as the plug-in sends it.
  BSTR objectId = SysAllocStringLen(L"", 1);
  // The 33 characters are the 32 of the path plus one extra zero, as the plug-in sends it. The
  // server records path.len 33 and the path without that character.
  BSTR path = SysAllocStringLen(L"/Project/Ductwork/System[0]/Name", 33);
  BSTR name = nullptr;
  int result = -1;
  EXPECT_EQ(tarnvik->GetStringValue(objectId, path, &name, &result), S_OK);
  EXPECT_EQ(result, 0);
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name, L"Supply air");
  // The returned name has exactly its 10 characters, with no extra one, and the caller must free
  // it.
  EXPECT_EQ(SysStringLen(name), 10u);
  SysFreeString(name);
  SysFreeString(objectId);
  SysFreeString(path);
  tarnvik->Release();

  std::vector<HostRecord> calls = server.Calls("GetStringValue");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Get("path"), "/Project/Ductwork/System[0]/Name");
  EXPECT_EQ(calls[0].Get("path.len"), "33");
  EXPECT_EQ(calls[0].Get("objectId.len"), "1");
  EXPECT_EQ(server.Stop(), 0);
}

TEST(HostServerProcess, NestedClientsShareOneProject) {
  RunningHostServer server;
  START_HOST_SERVER(server);
  // Two separate references to the same running object. The part the inner one creates is seen
  // through the outer one after the inner is released.
  ITarnvik200711* outer = Tarnvik();
  ITarnvik200711* inner = Tarnvik();
  ASSERT_TRUE(outer && inner);
  BSTR request = SysAllocString(L"<CreatePart/>");
  BSTR reply = nullptr;
  int result = -1;
  EXPECT_EQ(inner->SendPartRequest(request, &reply, &result), S_OK);
  EXPECT_STREQ(reply, L"P1");
  SysFreeString(reply);
  inner->Release();
  BSTR path = SysAllocString(L"/Part/Package/Behaviour/MOVE"), value = SysAllocString(L"All"),
       part = SysAllocString(L"P1");
  EXPECT_EQ(outer->SetStringValue(part, path, value, &result), S_OK);
  EXPECT_EQ(result, 0);
  // Binary variables too belong to the server, not to a connection.
  EXPECT_EQ(outer->AllocBinVar(1, 28, &result), S_OK);
  EXPECT_EQ(result, 0);
  ITarnvik200711* other = Tarnvik();
  EXPECT_EQ(other->AllocBinVar(1, 28, &result), S_OK);
  // Result 2 is the refusal of an id already in use. The variable allocated through outer belongs
  // to the one server.
  EXPECT_EQ(result, 2);
  other->Release();
  outer->Release();
  for (BSTR b : {request, path, value, part}) SysFreeString(b);
  std::vector<HostRecord> values = server.State("value");
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].Get("objectId"), "P1");
  EXPECT_EQ(values[0].Get("text"), "All");
}

TEST(HostServerProcess, InjectedHresultsReachTheClient) {
  RunningHostServer server;
  // The FreeBinVar key "1" is the variable id. Its injected result applies even though variable 1
  // was never allocated.
  START_HOST_SERVER(server, "--fail", "GetVersion", "*", "hresult", "0x80004005", "--fail", "FreeBinVar", "1",
                    "result", "7");
  ITarnvik200711* tarnvik = Tarnvik();
  ASSERT_NE(tarnvik, nullptr);
  int version = 5;
  // 0x80004005 reaches the client as E_FAIL, and version is not set to the server's value.
  EXPECT_EQ(tarnvik->GetVersion(&version), E_FAIL);
  int result = 0;
  EXPECT_EQ(tarnvik->FreeBinVar(1, &result), S_OK);
  EXPECT_EQ(result, 7);
  tarnvik->Release();
  EXPECT_EQ(server.Calls("GetVersion")[0].Get("injected"), "1");
}

TEST(HostServerProcess, WhatIsInstalledRunningAndRefused) {
  void* object = nullptr;
  {
    RunningHostServer server;
    START_HOST_SERVER(server, "--install", "tarnvik");
    // Only tarnvik is installed, so the Drawing ProgID does not resolve at all.
    EXPECT_EQ(Reach(L"TarnComSrv.Drawing", IID_IDrawing, &object), CO_E_CLASSSTRING);
    EXPECT_EQ(Reach(L"TarnComSrv.Tarnvik", IID_ITarnvik200711, &object), S_OK);
    static_cast<IUnknown*>(object)->Release();
  }
  {
    RunningHostServer server;
    START_HOST_SERVER(server, "--run", "drawing", "--refuse", "drawing");
    // Drawing runs but refuses IDrawing. Tarnvik is installed but not running, so it has no
    // running object.
    EXPECT_EQ(Reach(L"TarnComSrv.Drawing", IID_IDrawing, &object), E_NOINTERFACE);
    EXPECT_EQ(Reach(L"TarnComSrv.Tarnvik", IID_ITarnvik200711, &object), MK_E_UNAVAILABLE);
    // Refusing its own interface, the object still answers IUnknown.
    EXPECT_EQ(Reach(L"TarnComSrv.Drawing", IID_IUnknown, &object), S_OK);
    static_cast<IUnknown*>(object)->Release();
    server.Stop();
    // After Stop, Drawing's running object is gone too.
    EXPECT_EQ(Reach(L"TarnComSrv.Drawing", IID_IDrawing, &object), MK_E_UNAVAILABLE);
  }
}

TEST(HostServerProcess, ABadCommandLineEndsTheServerAtOnce) {
  RunningHostServer server;
  std::string error;
  // The server exits with code 1 on the bad option, and Start reports this rather than waiting for
  // it to become ready.
  EXPECT_FALSE(server.Start({"--colour", "red"}, error));
  EXPECT_NE(error.find("ended before it was ready (exit code 1)"), std::string::npos) << error;
}

// The host server that process started, once it answers as a running
// object; 0 when none did within the time.
DWORD ServerStartedBy(DWORD starter, DWORD timeoutMs) {
  // Polls every 100 ms until timeoutMs. A server counts only if starter is its parent and it
  // answers through the Running Object Table, so a server started otherwise is not taken.
  for (DWORD waited = 0; waited < timeoutMs; waited += 100) {
    DWORD server = FindHostServerProcess();
    void* object = nullptr;
    if (server && ParentProcessId(server) == starter &&
        Reach(L"TarnComSrv.Tarnvik", IID_ITarnvik200711, &object) == S_OK) {
      static_cast<IUnknown*>(object)->Release();
      return server;
    }
    Sleep(100);
  }
  return 0;
}

TEST(HostServerProcess, TheServerEndsWithTheHostThatStartedIt) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // ServerStartedBy looks up any host server process, so one left running would be mistaken for
  // the server this host starts.
  ASSERT_EQ(FindHostServerProcess(), 0u) << "a host server runs already";
  TempFolder folder;
  ConsoleHost host;
  ASSERT_NE(host.Id(), 0u) << "acadhost.exe does not start";
  // The record path is quoted in case the temporary folder's path contains spaces.
  ASSERT_TRUE(host.Type("HOSTSRV START --record \"" + folder.file("calls.txt") + "\""));
  const DWORD serverId = ServerStartedBy(host.Id(), 60000);
  ASSERT_NE(serverId, 0u) << "the host started no server";
  // SYNCHRONIZE allows the wait below, and PROCESS_TERMINATE allows the cleanup if the wait times
  // out.
  HANDLE server = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, serverId);
  ASSERT_NE(server, nullptr);

  host.Kill();
  const DWORD ended = WaitForSingleObject(server, 30000);
  if (ended != WAIT_OBJECT_0) TerminateProcess(server, 99);  // not left for the tests after this one
  CloseHandle(server);
  EXPECT_EQ(ended, (DWORD)WAIT_OBJECT_0) << "the server outlived the host that started it";
  // It ended as it ends when stopped: its running objects are gone with it.
  void* object = nullptr;
  EXPECT_EQ(Reach(L"TarnComSrv.Tarnvik", IID_ITarnvik200711, &object), MK_E_UNAVAILABLE);
  CoUninitialize();
}

TEST(HostServerProcess, ASecondServerIsRefusedWhileOneRuns) {
  RunningHostServer first;
  START_HOST_SERVER(first, "--version", "2005087");
  // The second server is started directly rather than through RunningHostServer. Its refusal must
  // name the first server's process id.
  HostServerProcess second;
  std::string error;
  EXPECT_FALSE(second.Start({}, error));
  EXPECT_NE(error.find("a host server is already running (process " + std::to_string(first.ProcessId()) + ")"),
            std::string::npos)
      << error;
  // The first server still answers.
  ITarnvik200711* tarnvik = Tarnvik();
  ASSERT_NE(tarnvik, nullptr);
  int version = 0;
  EXPECT_EQ(tarnvik->GetVersion(&version), S_OK);
  EXPECT_EQ(version, 2005087);
  tarnvik->Release();
}

}  // namespace
