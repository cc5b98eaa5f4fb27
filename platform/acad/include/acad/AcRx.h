// Module protocol of the stand-in AutoCAD: application messages, the system
// registry with its command stack, dynamic linker and service dictionary, module
// loading, partial menus and the main window.
#pragma once
#include "acadTypes.h"

#include <windows.h>

namespace AcRx {
enum AppMsgCode {
  kNullMsg = 0,
  kInitAppMsg = 1,
  kUnloadAppMsg = 2,
  kLoadDwgMsg = 3,
  kUnloadDwgMsg = 4,
  kInvkSubrMsg = 5,
  kCfgMsg = 6,
  kEndMsg = 7,
  kQuitMsg = 8,
  kSaveMsg = 9,
};
enum AppRetCode { kRetOK = 0, kRetError = 3 };
}  // namespace AcRx

// Run-time class description: just a name and a parent, enough for isKindOf.
class ACSTUB_API AcRxClass {
public:
  AcRxClass(const ACHAR* name, const AcRxClass* parent) : name_(name), parent_(parent) {}
  const ACHAR* name() const { return name_; }
  const AcRxClass* myParent() const { return parent_; }
  bool isDerivedFrom(const AcRxClass* other) const;

private:
  const ACHAR* name_;
  const AcRxClass* parent_;
};

// Root of everything the stand-in hands out by pointer. The destructor is virtual
// so that a module may delete what the library made (the service object).
class ACSTUB_API AcRxObject {
public:
  virtual ~AcRxObject();
  static AcRxClass* desc();
  virtual AcRxClass* isA() const;
  bool isKindOf(const AcRxClass* cls) const;
  static AcRxObject* cast(const AcRxObject* obj) { return const_cast<AcRxObject*>(obj); }
};

class ACSTUB_API AcRxDictionary : public AcRxObject {
public:
  static AcRxClass* desc();
  AcRxClass* isA() const override;
  static AcRxDictionary* cast(const AcRxObject* obj);
  virtual AcRxObject* at(const ACHAR* key) const = 0;
  // Takes the entry out and returns its object (the caller owns it), NULL when absent.
  virtual AcRxObject* remove(const ACHAR* key) = 0;
  // Returns the object the key held before (the caller owns it), NULL when new.
  virtual AcRxObject* atPut(const ACHAR* key, AcRxObject* obj) = 0;
  virtual bool has(const ACHAR* key) const = 0;
  virtual Adesk::UInt32 numEntries() const = 0;
};

// Resource module of a command; only the empty one is used.
class ACSTUB_API AcRxResourceInstance {
public:
  AcRxResourceInstance() : module_(nullptr) {}
  explicit AcRxResourceInstance(HMODULE module) : module_(module) {}
  static const AcRxResourceInstance& empty();
  bool isEmpty() const { return module_ == nullptr; }

private:
  HMODULE module_;
};

class AcEdUIContext;
class AcEdCommand;
typedef void (*AcRxFunctionPtr)();

enum { ACRX_CMD_MODAL = 0x00000000, ACRX_CMD_TRANSPARENT = 0x00000001, ACRX_CMD_USEPICKSET = 0x00000002 };

class ACSTUB_API AcEdCommandStack : public AcRxObject {
public:
  static AcRxClass* desc();
  AcRxClass* isA() const override;
  static AcEdCommandStack* cast(const AcRxObject* obj);
  // A name already registered in the same group fails (eDuplicateKey).
  virtual Acad::ErrorStatus addCommand(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName,
                                       const ACHAR* cmdLocalName, Adesk::Int32 commandFlags,
                                       AcRxFunctionPtr functionAddr, AcEdUIContext* UIContext = nullptr,
                                       int fcode = -1,
                                       const AcRxResourceInstance& resourceInstance = AcRxResourceInstance::empty(),
                                       AcEdCommand** cmdPtrRet = nullptr) = 0;
  // eKeyNotFound when the group holds no command.
  virtual Acad::ErrorStatus removeGroup(const ACHAR* groupName) = 0;
  virtual Acad::ErrorStatus removeCmd(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName) = 0;
};

class ACSTUB_API AcRxDynamicLinker : public AcRxObject {
public:
  static AcRxClass* desc();
  AcRxClass* isA() const override;
  static AcRxDynamicLinker* cast(const AcRxObject* obj);
  // appId is the pointer the application received with kInitAppMsg.
  virtual bool registerAppMDIAware(void* appId) const = 0;
  virtual bool registerAppNotMDIAware(void* appId) const = 0;
};

extern "C" {
// The system registry: "ACAD_REGISTERED_COMMANDS" (AcEdCommandStack),
// "DynamicLinker" (AcRxDynamicLinker), "ServiceDictionary" (AcRxDictionary).
ACSTUB_API AcRxDictionary* acrxSysRegistry();
// Makes the application unloadable. False for an unknown appId.
ACSTUB_API bool acrxUnlockApplication(void* appId);
ACSTUB_API bool acrxApplicationIsLocked(const ACHAR* appName);

// Loads an ObjectARX module by path and initialises it (kInitAppMsg), also while
// another module's initialisation is running. RTNORM (> 0) on success; RTERROR with
// a Win32 last-error value set when the file does not load, has no acrxEntryPoint
// or its initialisation returns kRetError (the module is then unloaded again).
// A module already loaded under that file name is not loaded twice: RTNORM.
ACSTUB_API int acedArxLoad(const ACHAR* path);
// Sends kUnloadAppMsg and frees the module; name is the file name or full path.
// RTNORM, or RTERROR when no such module is loaded or it is locked.
ACSTUB_API int acedArxUnload(const ACHAR* name);

// Partial menus: a load fails when the file does not exist or is already loaded;
// an unload of a menu that is not loaded returns false.
ACSTUB_API bool acedLoadPartialMenu(const ACHAR* file);
ACSTUB_API bool acedUnloadPartialMenu(const ACHAR* file);

// The main window: a real top-level window that owns dialogs and message boxes.
ACSTUB_API HWND adsw_acadMainWnd();
}

ACSTUB_API AcRxObject* acrxRegisterService(const ACHAR* serviceName);
ACSTUB_API bool acrxServiceIsRegistered(const ACHAR* serviceName);

// API version of this stand-in; a module exports it with ACRX_DEFINE_API_VERSION().
#define ACSTUB_API_VERSION 25
extern "C" typedef int (*AcRxGetApiVersionFn)();
#define ACRX_DEFINE_API_VERSION() \
  extern "C" __declspec(dllexport) int acrxGetApiVersion() { return ACSTUB_API_VERSION; }
