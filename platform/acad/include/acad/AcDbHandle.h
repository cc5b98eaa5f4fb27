// Drawing handle of the stand-in AutoCAD: a 64-bit number unique in a drawing.
#pragma once
#include "acstub_api.h"
#include <stdint.h>

class ACSTUB_API AcDbHandle {
public:
  AcDbHandle() : value_(0) {}
  explicit AcDbHandle(uint64_t value) : value_(value) {}
  // Parses hexadecimal text as AutoCAD prints handles ("1F").
  explicit AcDbHandle(const ACHAR* hex);

  bool isNull() const { return value_ == 0; }
  uint64_t value() const { return value_; }
  bool operator==(const AcDbHandle& other) const { return value_ == other.value_; }
  bool operator!=(const AcDbHandle& other) const { return value_ != other.value_; }

  // Writes the handle as upper-case hexadecimal without leading zeros into
  // buffer of nBufLen characters (cut to fit, always terminated). Returns false
  // when the buffer is missing or too small for the whole text.
  bool getIntoAsciiBuffer(ACHAR* buffer, size_t nBufLen) const;

private:
  uint64_t value_;
};
