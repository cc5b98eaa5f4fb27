// A COM string made from a narrow ANSI text for the length of a scope.
#pragma once

#include <windows.h>
#include <oleauto.h>

class TempBstr {
public:
  // Converts text with the ANSI code page; no text gives no string.
  explicit TempBstr(const char* text);
  ~TempBstr();

  TempBstr(const TempBstr&) = delete;
  TempBstr& operator=(const TempBstr&) = delete;

  // The wide text, or NULL when the narrow text was none (or out of memory).
  BSTR Get() const { return bstr_; }

private:
  BSTR bstr_;
};
