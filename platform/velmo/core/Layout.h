// The layout of one attribute element, as declared in a dictionary or database:
// comma-separated fields such as "i16,i16,i16,f32,f32,f32,f32" or "char[6],f32,f32";
// or one of the whole-attribute forms "text" (one NUL-terminated text) and "bytes".
// The layout fixes the element size and how the source text writes the values.
#pragma once
#include <stdint.h>
#include <string>
#include <vector>

namespace velmo {

enum class FieldType { I8, U8, I16, U16, I32, U32, F32, F64, Char, Id };

struct Field {
  FieldType type;
  uint16_t count;  // repetitions (u8[8]) or, for char[N], the byte length
};

struct Layout {
  enum class Kind { Fields, Text, Bytes };
  Kind kind = Kind::Bytes;
  std::vector<Field> fields;
  uint16_t elementSize = 1;
  std::string text;  // the declaration as written (canonical form)

  // Number of values one element is written with in source text.
  size_t valuesPerElement() const;
};

// Parses a layout declaration; false with a message when it is not valid.
bool parseLayout(const std::string& text, Layout& out, std::string* error);
// Size in bytes of one value of a numeric field type.
size_t fieldTypeSize(FieldType type);

}  // namespace velmo
