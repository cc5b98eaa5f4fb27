// Reference counting, QueryInterface and the (unused) IDispatch slots shared
// by the two objects of the server. An object may be told to refuse its own
// interface, so that a client's QueryInterface for it fails.
#pragma once

#include <windows.h>
#include <oaidl.h>

template <class Interface>
class AutomationObject : public Interface {
public:
  AutomationObject(const IID& ownIid, bool refuseOwn) : ownIid_(ownIid), refuseOwn_(refuseOwn) {}
  virtual ~AutomationObject() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    bool own = IsEqualIID(riid, ownIid_);
    if ((own && refuseOwn_) ||
        (!own && !IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDispatch)))
      return E_NOINTERFACE;
    *object = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return (ULONG)InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return (ULONG)left;
  }

  // Clients call the methods through the vtable; late binding is not offered.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

private:
  IID ownIid_;
  bool refuseOwn_;
  LONG references_ = 1;
};
