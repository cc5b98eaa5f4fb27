// The plug-in's client of the host product's automation server: everything
// the plug-in asks of the host goes through it.
//
// Use: one client per host operation (a system list, a request, an import
// step), held by a HostClient so that it is released on every path, also when
// an exception leaves the operation. Nothing of the host survives from one
// operation to the next; clients may nest (each connects anew).
//
//   HostClient client;                       // connects; throws a const char* text
//   if (client->GetVersion() < HOST_VERSION_REQUESTS) throw "Tarnvik version is too old";
//   double count = 0;
//   if (client->GetNumberValue("", "Count(/Project/Ductwork/System)", count) != 0) ...
//
// Texts are narrow (the ANSI code page) both ways. Each text sent is a COM
// string one character longer than the text (its COM length counts the
// terminating zero); texts that come back are converted and their COM
// strings freed. The empty object id names the project; a part is named by
// the id the host answered when it created it; the host part of a drawing
// object by the object's handle as hexadecimal text.
//
// The plug-in does not initialise COM: AutoCAD's main thread has done so
// (apartment-threaded), and every call is made on it, synchronously.
#pragma once

#include "ComHolder.h"

#include <TarnComSrv.h>

#include <string>

// Version thresholds: requests and system lists need HOST_VERSION_REQUESTS;
// the import's precondition needs HOST_VERSION_IMPORT.
enum : unsigned {
  HOST_VERSION_REQUESTS = 2005087,
  HOST_VERSION_IMPORT = 20080105,
};

// Results of the client's methods other than the host's own int result
// (0 success, anything else the host's failure).
enum {
  HOST_NO_INTERFACE = -1,   // the client holds no interface
  HOST_CALL_FAILED = -2,    // the call's HRESULT was negative (a text out stays unassigned)
  HOST_NO_DATA = -4,        // SendBinVarData: no data or length not positive; SendBinVarFile: no path
  HOST_FILE_UNREADABLE = -6,  // SendBinVarFile: the file cannot be opened or a read failed
  HOST_NO_MEMORY = -7,      // SendBinVarFile: the file does not fit in memory
  HOST_DATA_TOO_LARGE = -8,  // SendBinVarData, SendBinVarFile: more than HOST_BINVAR_MAX_BYTES
};

// Bytes of a binary variable sent by one WriteBinVar (the last chunk shorter).
enum { HOST_BINVAR_CHUNK_BYTES = 10240 };
// The most bytes sent as one binary variable: far above any product's
// geometry model (28 bytes an item), and far below what the int offsets of
// WriteBinVar can address.
enum : int { HOST_BINVAR_MAX_BYTES = 512 << 20 };

class HostAutomationClient {
public:
  // Connects to the running server: "TarnComSrv.Drawing" (held so that the
  // connection fails without the drawing server, never called) and
  // "TarnComSrv.Tarnvik" (every call). Throws one of these texts (const
  // char*), having freed the client:
  //   "Could not find TarnComSrv.Drawing installed"      (no ProgID)
  //   "Could not get running instance of TarnComSrv.Drawing"
  //   "Could not find TARNCOMSRVLib::IID_IDrawing"        (interface refused)
  //   "Could not find TarnComSrv.Tarnvik installed"
  //   "Could not get running instance of TarnComSrv.Tarnvik"
  //   "Could not find TARNCOMSRVLib::IID_ITarnvik200711"
  static HostAutomationClient* Create();
  // Releases both interfaces and frees the client; client becomes NULL.
  // Nothing when it is NULL already.
  static void Release(HostAutomationClient*& client);

  // The host's version number; 0 when the call fails.
  int GetVersion();
  // The same, telling a failed call apart: HOST_NO_INTERFACE or
  // HOST_CALL_FAILED (version then 0), else 0 with the host's number.
  int ReadVersion(int& version);
  // The text of the host's last failure; "" when the call fails.
  std::string GetLastMessage();

  // The methods below give HOST_NO_INTERFACE, HOST_CALL_FAILED, or the
  // host's int result (0 success). A text or number out is assigned whenever
  // the HRESULT is not negative.
  int GetStringValue(const char* objectId, const char* path, std::string& value);
  int SetStringValue(const char* objectId, const char* path, const char* value);
  int GetNumberValue(const char* objectId, const char* path, double& value);
  int SetDoubleValue(const char* objectId, const char* path, double value);
  int GetPointValue(const char* objectId, const char* path, double& x, double& y, double& z);
  int SetPointValue(const char* objectId, const char* path, double x, double y, double z);
  // reply: the new part's id.
  int SendPartRequest(const char* request, std::string& reply);
  int AllocBinVar(int number, int size);
  // hexChunk: upper-case hexadecimal text of the bytes at offset.
  int WriteBinVar(int number, int offset, const char* hexChunk);
  int FreeBinVar(int number);
  int ManageProductDataRequest(const char* request);
  // The host's other request slots (16 and 18 with a reply, 23 and 24
  // without); the plug-in has no use for them.
  int Request16(const char* request, std::string& reply);
  int Request18(const char* request, std::string& reply);
  int Request23(const char* request);
  int Request24(const char* request);

  // Writes length bytes into binary variable number (allocated by the
  // caller) in chunks of HOST_BINVAR_CHUNK_BYTES, each as upper-case
  // hexadecimal text at the offset of its first byte. 0 when every chunk was
  // written; HOST_NO_INTERFACE; HOST_NO_DATA for NULL data or a length that
  // is not positive; otherwise the first non-zero result of a chunk (the
  // chunks after it are not sent). HOST_DATA_TOO_LARGE for a length above
  // HOST_BINVAR_MAX_BYTES, before any chunk is sent.
  int SendBinVarData(int number, const void* data, int length);
  // Reads the whole file and sends it with SendBinVarData: HOST_NO_DATA for
  // no path, HOST_FILE_UNREADABLE (also for a read that failed before the
  // end: nothing is sent), HOST_DATA_TOO_LARGE, HOST_NO_MEMORY.
  int SendBinVarFile(int number, const char* path);

private:
  // The request slots share one form: a request and a reply, or a request only.
  typedef HRESULT (STDMETHODCALLTYPE ITarnvik200711::*ReplyMethod)(BSTR, BSTR*, int*);
  typedef HRESULT (STDMETHODCALLTYPE ITarnvik200711::*RequestMethod)(BSTR, int*);
  int RequestWithReply(ReplyMethod method, const char* request, std::string& reply);
  int Request(RequestMethod method, const char* request);

  HostAutomationClient() = default;
  ~HostAutomationClient() = default;
  HostAutomationClient(const HostAutomationClient&) = delete;
  HostAutomationClient& operator=(const HostAutomationClient&) = delete;

  ComHolder<IDrawing> drawing_;
  ComHolder<ITarnvik200711> tarnvik_;
};

// The client of one host operation, connected when made (throws the texts of
// HostAutomationClient::Create) and released when it goes.
class HostClient {
public:
  HostClient() : client_(HostAutomationClient::Create()) {}
  ~HostClient() { HostAutomationClient::Release(client_); }
  HostClient(const HostClient&) = delete;
  HostClient& operator=(const HostClient&) = delete;

  HostAutomationClient* operator->() const { return client_; }
  HostAutomationClient& operator*() const { return *client_; }

private:
  HostAutomationClient* client_;
};
