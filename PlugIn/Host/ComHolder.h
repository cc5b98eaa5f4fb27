// A COM interface pointer released when its holder goes.
#pragma once

#include <windows.h>
#include <unknwn.h>

template <class T>
class ComHolder {
public:
  ComHolder() = default;
  ~ComHolder() { reset(); }
  ComHolder(const ComHolder&) = delete;
  ComHolder& operator=(const ComHolder&) = delete;

  // Releases what is held and gives the address to fill.
  T** put() {
    reset();
    return &pointer_;
  }
  void** putVoid() { return reinterpret_cast<void**>(put()); }
  void reset() {
    if (pointer_) pointer_->Release();
    pointer_ = nullptr;
  }

  T* get() const { return pointer_; }
  T* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

private:
  T* pointer_ = nullptr;
};
