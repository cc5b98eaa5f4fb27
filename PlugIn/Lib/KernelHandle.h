// Owner of a kernel object handle (a file, an event, a thread), closed with
// CloseHandle when its owner goes out of scope. Both NULL and
// INVALID_HANDLE_VALUE mean "none", as the functions that make handles differ
// in which of the two they give for a failure.
#pragma once
#include <windows.h>

class KernelHandle {
public:
  KernelHandle() = default;
  explicit KernelHandle(HANDLE handle) : Value(handle) {}
  ~KernelHandle() { Reset(); }
  KernelHandle(const KernelHandle&) = delete;
  KernelHandle& operator=(const KernelHandle&) = delete;

  HANDLE Get() const { return Value; }
  explicit operator bool() const { return Value != nullptr && Value != INVALID_HANDLE_VALUE; }
  // Closes the held handle and keeps handle instead.
  void Reset(HANDLE handle = nullptr) {
    if (*this) CloseHandle(Value);
    Value = handle;
  }

private:
  HANDLE Value = nullptr;
};
