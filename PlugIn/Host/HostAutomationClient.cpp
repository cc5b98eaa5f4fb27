/*
 * Wraps two running COM objects of the host, the drawing interface and the ITarnvik200711
 * interface, behind methods that take narrow strings and give int results. Create connects to both
 * or throws the text of the failing step. Each call checks the Tarnvik interface and converts its
 * arguments to BSTRs. A failing HRESULT becomes HOST_CALL_FAILED; otherwise the host's own result
 * is returned. Binary variables are sent as hex chunks, from memory or from a whole file.
 */
#include "HostAutomationClient.h"

#include "TempBstr.h"
#include "TextBuilder.h"
#include "WholeFile.h"
#include "WideString.h"

#include <oleauto.h>

#include <string>

namespace {

// A COM text that came back, converted to the ANSI code page and freed.
class ReturnedText {
public:
  ReturnedText() = default;
  ~ReturnedText() {
    if (text_) SysFreeString(text_);
  }
  ReturnedText(const ReturnedText&) = delete;
  ReturnedText& operator=(const ReturnedText&) = delete;

  // put does not free an earlier text, so a holder serves one call only.
  BSTR* put() { return &text_; }
  std::string Narrow() const {
    if (!text_) return std::string();
    WideString wide(static_cast<const wchar_t*>(text_));
    return wide.ToMultiByte(CP_ACP);
  }

private:
  BSTR text_ = nullptr;
};

// The client's result of a call. The call is made in a statement of its own
// before this: arguments have no order, and result is written by the call.
int Outcome(HRESULT hr, int result) { return hr < 0 ? HOST_CALL_FAILED : result; }

// Finds the running object of progId and asks it for iid. A failing step
// throws its text; acceptAny: any non-negative QueryInterface result passes,
// otherwise only S_OK.
template <class T>
void Connect(const wchar_t* progId, const IID& iid, bool acceptAny, ComHolder<T>& holder, const char* notInstalled,
             const char* notRunning, const char* refused) {
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(progId, &clsid))) throw notInstalled;
  ComHolder<IUnknown> object;
  if (FAILED(GetActiveObject(clsid, nullptr, object.put()))) throw notRunning;
  // putVoid first releases anything the holder held, then QueryInterface fills it.
  HRESULT hr = object->QueryInterface(iid, holder.putVoid());
  // The IUnknown is let go at once; holder keeps its own reference from QueryInterface.
  object.reset();
  if (acceptAny ? FAILED(hr) : hr != S_OK) {
    // A success code other than S_OK (for example S_FALSE) may still have filled holder, so it is
    // released before throwing.
    holder.reset();
    throw refused;
  }
}

}  // namespace

HostAutomationClient* HostAutomationClient::Create() {
  HostAutomationClient* client = new HostAutomationClient;
  try {
      // The drawing interface must answer exactly S_OK; the Tarnvik interface passes on any
      // success code.
      Connect(L"TarnComSrv.Drawing", IID_IDrawing, false, client->drawing_,
            "Could not find TarnComSrv.Drawing installed", "Could not get running instance of TarnComSrv.Drawing",
            "Could not find TARNCOMSRVLib::IID_IDrawing");
    Connect(L"TarnComSrv.Tarnvik", IID_ITarnvik200711, true, client->tarnvik_,
            "Could not find TarnComSrv.Tarnvik installed", "Could not get running instance of TarnComSrv.Tarnvik",
            "Could not find TARNCOMSRVLib::IID_ITarnvik200711");
  } catch (...) {
    Release(client);  // releases what was connected
    // The caller receives the text of the step that failed.
    throw;
  }
  return client;
}

void HostAutomationClient::Release(HostAutomationClient*& client) {
  // Setting the caller's pointer to null makes a second Release delete nothing.
  delete client;
  client = nullptr;
}

int HostAutomationClient::GetVersion() {
  // A missing interface or a failing call gives 0, because ReadVersion clears version first.
  int version = 0;
  ReadVersion(version);
  return version;
}

int HostAutomationClient::ReadVersion(int& version) {
  // Cleared first so that version is 0 on every failure path.
  version = 0;
  if (!tarnvik_) return HOST_NO_INTERFACE;
  int number = 0;
  if (FAILED(tarnvik_->GetVersion(&number))) return HOST_CALL_FAILED;
  version = number;
  return 0;
}

std::string HostAutomationClient::GetLastMessage() {
  ReturnedText text;
  // An empty text comes back both on failure and for an empty message.
  if (!tarnvik_ || FAILED(tarnvik_->GetLastMessage(text.put()))) return std::string();
  return text.Narrow();
}

int HostAutomationClient::GetStringValue(const char* objectId, const char* path, std::string& value) {
  if (!tarnvik_) return HOST_NO_INTERFACE;
  TempBstr object(objectId), at(path);
  ReturnedText text;
  int result = 0;
  HRESULT hr = tarnvik_->GetStringValue(object.Get(), at.Get(), text.put(), &result);
  // On a failing HRESULT the caller's value is left untouched, and result stays 0 but is replaced
  // by HOST_CALL_FAILED.
  if (hr >= 0) value = text.Narrow();
  return Outcome(hr, result);
}

int HostAutomationClient::SetStringValue(const char* objectId, const char* path, const char* value) {
  if (!tarnvik_) return HOST_NO_INTERFACE;
  TempBstr object(objectId), at(path), text(value);
  int result = 0;
  HRESULT hr = tarnvik_->SetStringValue(object.Get(), at.Get(), text.Get(), &result);
  return Outcome(hr, result);
}

int HostAutomationClient::GetNumberValue(const char* objectId, const char* path, double& value) {
  if (!tarnvik_) return HOST_NO_INTERFACE;
  TempBstr object(objectId), at(path);
  double number = 0;
  int result = 0;
  HRESULT hr = tarnvik_->GetNumberValue(object.Get(), at.Get(), &number, &result);
  // As with text values, value is written only when the call succeeded.
  if (hr >= 0) value = number;
  return Outcome(hr, result);
}

int HostAutomationClient::SetDoubleValue(const char* objectId, const char* path, double value) {
  if (!tarnvik_) return HOST_NO_INTERFACE;
  TempBstr object(objectId), at(path);
  int result = 0;
  HRESULT hr = tarnvik_->SetDoubleValue(object.Get(), at.Get(), value, &result);
  return Outcome(hr, result);
}

int HostAutomationClient::GetPointValue(const char* objectId, const char* path, double& x, double& y, double& z) {
  if (!tarnvik_) return HOST_NO_INTERFACE;
  TempBstr object(objectId), at(path);
  double px = 0, py = 0, pz = 0;
  int result = 0;
  HRESULT hr = tarnvik_->GetPointValue(object.Get(), at.Get(), &px, &py, &pz, &result);
  // All three coordinates are written together, and only on success.
  if (hr >= 0) x = px, y = py, z = pz;
  return Outcome(hr, result);
}

int HostAutomationClient::SetPointValue(const char* objectId, const char* path, double x, double y, double z) {
  if (!tarnvik_) return HOST_NO_INTERFACE;
  TempBstr object(objectId), at(path);
  int result = 0;
  HRESULT hr = tarnvik_->SetPointValue(object.Get(), at.Get(), x, y, z, &result);
  return Outcome(hr, result);
}

int HostAutomationClient::RequestWithReply(ReplyMethod method, const char* request, std::string& reply) {
  if (!tarnvik_) return HOST_NO_INTERFACE;
  TempBstr text(request);
  ReturnedText answer;
  int result = 0;
  // The interface method is called through a pointer to member, so the requests that reply share
  // this body.
  HRESULT hr = (tarnvik_.get()->*method)(text.Get(), answer.put(), &result);
  if (hr >= 0) reply = answer.Narrow();
  return Outcome(hr, result);
}

int HostAutomationClient::Request(RequestMethod method, const char* request) {
  if (!tarnvik_) return HOST_NO_INTERFACE;
  TempBstr text(request);
  int result = 0;
  // The same scheme as RequestWithReply, for requests that give only a result code.
  HRESULT hr = (tarnvik_.get()->*method)(text.Get(), &result);
  return Outcome(hr, result);
}

int HostAutomationClient::SendPartRequest(const char* request, std::string& reply) {
  return RequestWithReply(&ITarnvik200711::SendPartRequest, request, reply);
}

int HostAutomationClient::Request16(const char* request, std::string& reply) {
  return RequestWithReply(&ITarnvik200711::Request16, request, reply);
}

int HostAutomationClient::Request18(const char* request, std::string& reply) {
  return RequestWithReply(&ITarnvik200711::Request18, request, reply);
}

int HostAutomationClient::AllocBinVar(int number, int size) {
  if (!tarnvik_) return HOST_NO_INTERFACE;
  int result = 0;
  HRESULT hr = tarnvik_->AllocBinVar(number, size, &result);
  return Outcome(hr, result);
}

int HostAutomationClient::WriteBinVar(int number, int offset, const char* hexChunk) {
  if (!tarnvik_) return HOST_NO_INTERFACE;
  TempBstr text(hexChunk);
  int result = 0;
  HRESULT hr = tarnvik_->WriteBinVar(number, offset, text.Get(), &result);
  return Outcome(hr, result);
}

int HostAutomationClient::FreeBinVar(int number) {
  if (!tarnvik_) return HOST_NO_INTERFACE;
  int result = 0;
  HRESULT hr = tarnvik_->FreeBinVar(number, &result);
  return Outcome(hr, result);
}

int HostAutomationClient::ManageProductDataRequest(const char* request) {
  return Request(&ITarnvik200711::ManageProductDataRequest, request);
}

int HostAutomationClient::Request23(const char* request) { return Request(&ITarnvik200711::Request23, request); }

int HostAutomationClient::Request24(const char* request) { return Request(&ITarnvik200711::Request24, request); }

int HostAutomationClient::SendBinVarData(int number, const void* data, int length) {
  if (!tarnvik_) return HOST_NO_INTERFACE;
  // The checks run in order: interface, then data, then size. A length of 0 gives HOST_NO_DATA,
  // not success.
  if (!data || length <= 0) return HOST_NO_DATA;
  if (length > HOST_BINVAR_MAX_BYTES) return HOST_DATA_TOO_LARGE;
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  std::string chunk;
  // Each step adds no more than what is left, so the offset never passes length.
  for (int offset = 0; offset < length;) {
    // count is the smaller of what is left and HOST_BINVAR_CHUNK_BYTES. If the chunk size were
    // 1000, a length of 2500 would go as 1000, 1000 and 500 bytes at offsets 0, 1000 and 2000.
    const int count = length - offset < HOST_BINVAR_CHUNK_BYTES ? length - offset : HOST_BINVAR_CHUNK_BYTES;
    chunk.clear();
    AppendHex(chunk, bytes + offset, (size_t)count);
    // offset counts bytes of the variable, not characters of the hex text.
    int result = WriteBinVar(number, offset, chunk.c_str());
    // The first failing chunk ends the send, and no later chunk is sent.
    if (result != 0) return result;
    offset += count;
  }
  return 0;
}

int HostAutomationClient::SendBinVarFile(int number, const char* path) {
  if (!tarnvik_) return HOST_NO_INTERFACE;
  // A null or empty path gives HOST_NO_DATA before the file is touched.
  if (!path || !*path) return HOST_NO_DATA;
  std::string bytes;
  // The file is read with the same limit that SendBinVarData checks, so an oversized file is
  // refused before anything is sent. Any other read result, such as a missing file, gives
  // HOST_FILE_UNREADABLE.
  switch (ReadWholeFile(path, HOST_BINVAR_MAX_BYTES, bytes)) {
    case WHOLE_FILE_READ: break;
    case WHOLE_FILE_TOO_LARGE: return HOST_DATA_TOO_LARGE;
    case WHOLE_FILE_NO_MEMORY: return HOST_NO_MEMORY;
    default: return HOST_FILE_UNREADABLE;
  }
  // A file read within HOST_BINVAR_MAX_BYTES has a size that fits the int passed here.
  return SendBinVarData(number, bytes.data(), (int)bytes.size());
}
