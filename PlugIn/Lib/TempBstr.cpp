/*
 * Wraps StringToBstr's ANSI conversion and frees the string at scope end.
 */
#include "TempBstr.h"

#include "StringConv.h"

TempBstr::TempBstr(const char* text) : bstr_(StringToBstr(text, CP_ACP)) {}

TempBstr::~TempBstr() {
  if (bstr_) SysFreeString(bstr_);
}
