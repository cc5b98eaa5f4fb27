/*
 * Forwards each ITarnvik200711 call to the shared HostServer. BSTR arguments are converted to
 * UTF-8 with TextOf, and the fields of the returned CallResult are copied into whichever out
 * pointers the client passed; null out pointers are skipped. Every method returns the call's own
 * HRESULT, so a client sees the server's failure codes unchanged.
 */
#include "TarnvikObject.h"

#include "BstrText.h"

namespace {

// Hands a call's outcome to the out arguments the client gave.
HRESULT Give(const CallResult& r, int* result) {
  // The result is written whether or not the HRESULT signals failure.
  if (result) *result = r.result;
  return r.hr;
}

HRESULT GiveText(const CallResult& r, BSTR* text, int* result) {
  // A text is allocated only when hr is non-negative (a success code); on failure the client
  // receives NULL.
  if (text) *text = r.hr >= 0 ? NewBstr(r.text) : nullptr;
  return Give(r, result);
}

}  // namespace

HRESULT TarnvikObject::GetVersion(int* version) {
  CallResult r = server_.GetVersion();
  // The version reads 0 when the call fails.
  if (version) *version = r.hr >= 0 ? r.version : 0;
  return r.hr;
}

HRESULT TarnvikObject::GetLastMessage(BSTR* text) { return GiveText(server_.GetLastMessage(), text, nullptr); }

HRESULT TarnvikObject::GetStringValue(BSTR objectId, BSTR path, BSTR* value, int* result) {
  return GiveText(server_.GetStringValue(TextOf(objectId), TextOf(path)), value, result);
}

HRESULT TarnvikObject::SetStringValue(BSTR objectId, BSTR path, BSTR value, int* result) {
  return Give(server_.SetStringValue(TextOf(objectId), TextOf(path), TextOf(value)), result);
}

HRESULT TarnvikObject::GetNumberValue(BSTR objectId, BSTR path, double* value, int* result) {
  CallResult r = server_.GetNumberValue(TextOf(objectId), TextOf(path));
  // The number is copied whatever hr is, unlike text outputs.
  if (value) *value = r.number;
  return Give(r, result);
}

HRESULT TarnvikObject::SetDoubleValue(BSTR objectId, BSTR path, double value, int* result) {
  return Give(server_.SetDoubleValue(TextOf(objectId), TextOf(path), value), result);
}

HRESULT TarnvikObject::GetPointValue(BSTR objectId, BSTR path, double* x, double* y, double* z, int* result) {
  CallResult r = server_.GetPointValue(TextOf(objectId), TextOf(path));
  // All three coordinates are copied whatever hr is.
  if (x) *x = r.x;
  if (y) *y = r.y;
  if (z) *z = r.z;
  return Give(r, result);
}

HRESULT TarnvikObject::SetPointValue(BSTR objectId, BSTR path, double x, double y, double z, int* result) {
  return Give(server_.SetPointValue(TextOf(objectId), TextOf(path), x, y, z), result);
}

HRESULT TarnvikObject::SendPartRequest(BSTR request, BSTR* reply, int* result) {
  return GiveText(server_.SendPartRequest(TextOf(request)), reply, result);
}

HRESULT TarnvikObject::Request16(BSTR request, BSTR* reply, int* result) {
  // Request16 and Request18 pass their slot number to OtherRequest with true and return a reply
  // text; Request23 and Request24 pass false and have no reply argument.
  return GiveText(server_.OtherRequest(16, TextOf(request), true), reply, result);
}

// Slot17 has no arguments and returns only the call's HRESULT.
HRESULT TarnvikObject::Slot17() { return server_.Slot17().hr; }

HRESULT TarnvikObject::Request18(BSTR request, BSTR* reply, int* result) {
  return GiveText(server_.OtherRequest(18, TextOf(request), true), reply, result);
}

HRESULT TarnvikObject::AllocBinVar(int number, int size, int* result) {
  return Give(server_.AllocBinVar(number, size), result);
}

HRESULT TarnvikObject::WriteBinVar(int number, int offset, BSTR chunk, int* result) {
  return Give(server_.WriteBinVar(number, offset, TextOf(chunk)), result);
}

HRESULT TarnvikObject::FreeBinVar(int number, int* result) { return Give(server_.FreeBinVar(number), result); }

HRESULT TarnvikObject::ManageProductDataRequest(BSTR request, int* result) {
  return Give(server_.ManageProductDataRequest(TextOf(request)), result);
}

HRESULT TarnvikObject::Request23(BSTR request, int* result) {
  return Give(server_.OtherRequest(23, TextOf(request), false), result);
}

HRESULT TarnvikObject::Request24(BSTR request, int* result) {
  return Give(server_.OtherRequest(24, TextOf(request), false), result);
}
