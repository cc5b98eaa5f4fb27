// "TarnComSrv.Tarnvik": ITarnvik200711 over the one HostServer of the process.
#pragma once

#include "AutomationObject.h"
#include "HostServer.h"
#include "TarnComSrv.h"

// ITarnvik200711 whose calls all go to a HostServer it does not own; reference counting,
// QueryInterface and the IDispatch slots come from AutomationObject.
class TarnvikObject : public AutomationObject<ITarnvik200711> {
public:
  // The server must outlive every use of this object. With refuseOwn set, QueryInterface for
  // IID_ITarnvik200711 fails, while IUnknown and IDispatch still succeed.
  TarnvikObject(HostServer& server, bool refuseOwn)
      : AutomationObject<ITarnvik200711>(IID_ITarnvik200711, refuseOwn), server_(server) {}

  HRESULT STDMETHODCALLTYPE GetVersion(int* version) override;
  HRESULT STDMETHODCALLTYPE GetLastMessage(BSTR* text) override;
  // Any out pointer may be NULL; the method then leaves that output out.
  HRESULT STDMETHODCALLTYPE GetStringValue(BSTR objectId, BSTR path, BSTR* value, int* result) override;
  HRESULT STDMETHODCALLTYPE SetStringValue(BSTR objectId, BSTR path, BSTR value, int* result) override;
  HRESULT STDMETHODCALLTYPE GetNumberValue(BSTR objectId, BSTR path, double* value, int* result) override;
  HRESULT STDMETHODCALLTYPE SetDoubleValue(BSTR objectId, BSTR path, double value, int* result) override;
  HRESULT STDMETHODCALLTYPE GetPointValue(BSTR objectId, BSTR path, double* x, double* y, double* z,
                                          int* result) override;
  HRESULT STDMETHODCALLTYPE SetPointValue(BSTR objectId, BSTR path, double x, double y, double z,
                                          int* result) override;
  HRESULT STDMETHODCALLTYPE SendPartRequest(BSTR request, BSTR* reply, int* result) override;
  HRESULT STDMETHODCALLTYPE Request16(BSTR request, BSTR* reply, int* result) override;
  HRESULT STDMETHODCALLTYPE Slot17() override;
  HRESULT STDMETHODCALLTYPE Request18(BSTR request, BSTR* reply, int* result) override;
  HRESULT STDMETHODCALLTYPE AllocBinVar(int number, int size, int* result) override;
  HRESULT STDMETHODCALLTYPE WriteBinVar(int number, int offset, BSTR chunk, int* result) override;
  HRESULT STDMETHODCALLTYPE FreeBinVar(int number, int* result) override;
  HRESULT STDMETHODCALLTYPE ManageProductDataRequest(BSTR request, int* result) override;
  HRESULT STDMETHODCALLTYPE Request23(BSTR request, int* result) override;
  HRESULT STDMETHODCALLTYPE Request24(BSTR request, int* result) override;

private:
  // Held by reference, so the object cannot be copy-assigned and always talks to the one server it
  // was made with.
  HostServer& server_;
};
