// Owner of a WinINet handle, closed with InternetCloseHandle when its owner
// goes out of scope; the same shape as the record-database holders
// (VelmoHandles.h): Get, Reset, Detach and a test for a held handle.
#pragma once
#include <windows.h>
#include <wininet.h>

class InternetHandle {
 public:
  InternetHandle() = default;
  explicit InternetHandle(HINTERNET handle) : Value(handle) {}
  ~InternetHandle() { Reset(); }
  InternetHandle(const InternetHandle&) = delete;
  InternetHandle& operator=(const InternetHandle&) = delete;

  HINTERNET Get() const { return Value; }
  explicit operator bool() const { return Value != nullptr; }
  // Closes the held handle and keeps handle instead.
  void Reset(HINTERNET handle = nullptr) {
    if (Value) InternetCloseHandle(Value);
    Value = handle;
  }
  // Hands the handle over to the caller, who closes it.
  HINTERNET Detach() {
    HINTERNET handle = Value;
    Value = nullptr;
    return handle;
  }

 private:
  HINTERNET Value = nullptr;
};
