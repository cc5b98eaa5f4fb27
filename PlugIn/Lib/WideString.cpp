/*
 * Keeps a calloc'd UTF-16 buffer with its capacity, and a narrow copy that each ToMultiByte
 * rebuilds. Clear, Resize and assignment free the narrow copy. Constructors start from empty
 * members and fill them through Assign, AssignNarrow or CopyFrom. A failed conversion or
 * allocation leaves the holder empty.
 */
#include "WideString.h"

#include <stdlib.h>
#include <string.h>
#include <wchar.h>

namespace {
wchar_t* NewWide(size_t capacity) {
  // calloc zero-fills, so every new buffer starts out terminated; a capacity of zero gives no
  // buffer.
  return capacity ? (wchar_t*)calloc(capacity, sizeof(wchar_t)) : nullptr;
}
}  // namespace

WideString::WideString() {}

WideString::WideString(size_t capacity) {
  wide_ = NewWide(capacity);
  if (wide_) wideCapacity_ = capacity;
}

WideString::WideString(const wchar_t* text) { Assign(text); }

WideString::WideString(const wchar_t* const* textAddress) {
  Assign(textAddress ? *textAddress : nullptr);
}

WideString::WideString(const char* text, UINT codePage) { AssignNarrow(text, codePage); }

WideString::WideString(const char* utf8) { AssignNarrow(utf8, CP_UTF8); }

WideString::WideString(const std::string& text, UINT codePage) {
  AssignNarrow(text.c_str(), codePage);
}

WideString::WideString(const WideString& other) { CopyFrom(other); }

WideString& WideString::operator=(const WideString& other) {
  if (this != &other) {
    Clear();
    CopyFrom(other);
  }
  return *this;
}

WideString::~WideString() { Clear(); }

void WideString::Assign(const wchar_t* text) {
  if (!text) return;
  size_t capacity = wcslen(text) + 1;
  wide_ = NewWide(capacity);
  if (!wide_) return;
  wmemcpy(wide_, text, capacity);
  wideCapacity_ = capacity;
}

void WideString::AssignNarrow(const char* text, UINT codePage) {
  if (!text) return;
  // MB_PRECOMPOSED is not allowed with UTF-8.
  DWORD flags = codePage == CP_UTF8 ? 0 : MB_PRECOMPOSED;
  // With no output buffer and a length of -1, the count returned includes the terminator; for
  // example, "ab" gives 3.
  int capacity = MultiByteToWideChar(codePage, flags, text, -1, nullptr, 0);
  if (capacity <= 0) return;
  wide_ = NewWide((size_t)capacity);
  if (!wide_) return;
  if (MultiByteToWideChar(codePage, flags, text, -1, wide_, capacity) <= 0) {
    free(wide_);
    wide_ = nullptr;
    return;
  }
  wideCapacity_ = (size_t)capacity;
}

void WideString::CopyFrom(const WideString& other) {
  if (other.wide_) {
    wide_ = NewWide(other.wideCapacity_);
    if (wide_) {
      wmemcpy(wide_, other.wide_, other.wideCapacity_);
      wideCapacity_ = other.wideCapacity_;
    }
  }
  // The narrow copy is made only when the wide buffer was copied, so if the wide copy fails the
  // holder stays wholly empty.
  if (other.narrow_ && wide_) {
    narrow_ = (char*)malloc(other.narrowCapacity_);
    if (narrow_) {
      memcpy(narrow_, other.narrow_, other.narrowCapacity_);
      narrowCapacity_ = other.narrowCapacity_;
    }
  }
}

void WideString::DropNarrow() {
  free(narrow_);
  narrow_ = nullptr;
  narrowCapacity_ = 0;
}

int WideString::Resize(size_t capacity) {
  if (capacity == 0) return -1;
  wchar_t* resized = NewWide(capacity);
  if (!resized) return -1;
  if (wide_) {
    // wcsnlen limits the scan to the old capacity. Example: "hello" resized to 3 keeps "he" and a
    // terminator.
    size_t keep = wcsnlen(wide_, wideCapacity_);
    if (keep > capacity - 1) keep = capacity - 1;
    wmemcpy(resized, wide_, keep);
    resized[keep] = L'\0';
  }
  free(wide_);
  wide_ = resized;
  wideCapacity_ = capacity;
  DropNarrow();
  return 0;
}

void WideString::Clear() {
  free(wide_);
  wide_ = nullptr;
  wideCapacity_ = 0;
  DropNarrow();
}

const char* WideString::ToMultiByte(UINT codePage) {
  DropNarrow();
  int bytes = 0;
  if (wide_) bytes = WideCharToMultiByte(codePage, 0, wide_, -1, nullptr, 0, nullptr, nullptr);
  if (bytes < 0) bytes = 0;
  // With no text or a failed size query, bytes is 0 and one zeroed byte still gives an empty text,
  // never NULL.
  narrow_ = (char*)calloc((size_t)bytes + 1, 1);
  if (!narrow_) return "";
  narrowCapacity_ = (size_t)bytes + 1;
  if (bytes > 0) WideCharToMultiByte(codePage, 0, wide_, -1, narrow_, bytes, nullptr, nullptr);
  return narrow_;
}

BSTR WideString::AllocSysString() const {
  // SysAllocStringLen takes a UINT length, so larger capacities are refused.
  if (!wide_ || wideCapacity_ > 0x7FFFFFFF) return nullptr;
  // The whole buffer, zeros behind the text included.
  return SysAllocStringLen(wide_, (UINT)wideCapacity_);
}
