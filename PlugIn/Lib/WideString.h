// Holder of a wide (UTF-16) text with a cached narrow conversion.
//
// The wide text is always terminated within its capacity. The narrow text is
// owned by the holder and stays valid until the next conversion, resize,
// assignment or destruction.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <stddef.h>
#include <string>

class WideString {
public:
  WideString();
  // An empty text in a zeroed buffer of capacity characters (no buffer for 0).
  explicit WideString(size_t capacity);
  // A copy of text with its terminator; NULL gives an empty holder.
  explicit WideString(const wchar_t* text);
  // A copy of the text *textAddress points to.
  explicit WideString(const wchar_t* const* textAddress);
  // text converted from codePage (no text gives an empty holder).
  WideString(const char* text, UINT codePage);
  // text converted from UTF-8.
  explicit WideString(const char* utf8);
  WideString(const std::string& text, UINT codePage);
  WideString(const WideString& other);
  WideString& operator=(const WideString& other);
  ~WideString();

  // A new zeroed buffer of capacity characters holding the old text (cut and
  // terminated when smaller); drops the narrow text. -1 for 0 characters or
  // when memory runs out (nothing changes then), else 0.
  int Resize(size_t capacity);
  // Frees both texts.
  void Clear();

  // The wide buffer (NULL when there is none); callers may fill it within
  // its capacity.
  wchar_t* GetWide() const { return wide_; }
  size_t WideCapacity() const { return wideCapacity_; }
  size_t NarrowCapacity() const { return narrowCapacity_; }

  // The text in codePage; never NULL (empty when there is no text).
  const char* ToMultiByte(UINT codePage);
  const char* ToUtf8() { return ToMultiByte(CP_UTF8); }
  std::string ToStdString() { return std::string(ToUtf8()); }

  // A new COM string of WideCapacity() characters holding the whole buffer,
  // or NULL when there is no buffer or memory runs out. The caller frees it.
  BSTR AllocSysString() const;

private:
  void Assign(const wchar_t* text);
  void AssignNarrow(const char* text, UINT codePage);
  void CopyFrom(const WideString& other);
  void DropNarrow();

  wchar_t* wide_ = nullptr;
  char* narrow_ = nullptr;
  size_t wideCapacity_ = 0;
  size_t narrowCapacity_ = 0;
};
