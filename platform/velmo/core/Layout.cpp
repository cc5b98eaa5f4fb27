/*
 * Parses a layout string into a Layout: either "text" or "bytes", or a comma-separated list of
 * fields such as "u16,f32[3],char[8],id". Each field adds its type size times its count to
 * elementSize. char requires a bracketed count, and id takes none. valuesPerElement counts a char
 * or id field as one value, and every other field as one value per count.
 */
#include "Layout.h"

#include <stdlib.h>

namespace velmo {
namespace {

struct TypeName {
  const char* name;
  FieldType type;
};
const TypeName kTypes[] = {
    {"i8", FieldType::I8},   {"u8", FieldType::U8},   {"i16", FieldType::I16},
    {"u16", FieldType::U16}, {"i32", FieldType::I32}, {"u32", FieldType::U32},
    {"f32", FieldType::F32}, {"f64", FieldType::F64}, {"char", FieldType::Char},
    {"id", FieldType::Id},
};

// Bounds both a field's count and the element's total size, so the result fits elementSize's
// uint16_t.
constexpr size_t kMaxElementSize = 65535;

bool fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

}  // namespace

size_t fieldTypeSize(FieldType type) {
  switch (type) {
    case FieldType::I8:
    case FieldType::U8:
    case FieldType::Char: return 1;
    case FieldType::I16:
    case FieldType::U16: return 2;
    case FieldType::I32:
    case FieldType::U32:
    case FieldType::F32: return 4;
    case FieldType::F64: return 8;
    case FieldType::Id: return 30;
  }
  // Reached only for a value outside the enum.
  return 1;
}

size_t Layout::valuesPerElement() const {
  if (kind != Kind::Fields) return 1;
  size_t n = 0;
  for (const Field& f : fields) n += (f.type == FieldType::Char || f.type == FieldType::Id) ? 1 : f.count;
  return n;
}

bool parseLayout(const std::string& text, Layout& out, std::string* error) {
  // out is reset first, so after a failure it holds only the fields parsed before the bad one.
  out = Layout();
  out.text = text;
  if (text == "text" || text == "bytes") {
    out.kind = text == "text" ? Layout::Kind::Text : Layout::Kind::Bytes;
    out.elementSize = 1;
    return true;
  }
  out.kind = Layout::Kind::Fields;
  size_t size = 0;
  size_t pos = 0;
  // Splits on commas. An empty part, from a trailing comma or an empty text, matches no type name
  // and fails.
  while (pos <= text.size()) {
    size_t comma = text.find(',', pos);
    if (comma == std::string::npos) comma = text.size();
    std::string part = text.substr(pos, comma - pos);
    pos = comma + 1;
    std::string name = part;
    long count = 1;
    bool bracket = false;
    size_t open = part.find('[');
    if (open != std::string::npos) {
      // ']' must be the last character, and the digits must fill the brackets exactly: "u8[3]x"
      // and "u8[]" both fail.
      if (part.back() != ']') return fail(error, "bad field \"" + part + "\" in layout");
      std::string digits = part.substr(open + 1, part.size() - open - 2);
      char* end = nullptr;
      count = strtol(digits.c_str(), &end, 10);
      if (digits.empty() || *end != '\0' || count < 1 || count > long(kMaxElementSize))
        return fail(error, "bad count in field \"" + part + "\"");
      name = part.substr(0, open);
      bracket = true;
    }
    const TypeName* found = nullptr;
    for (const TypeName& t : kTypes)
      if (name == t.name) found = &t;
    if (!found) return fail(error, "unknown field type \"" + name + "\" in layout \"" + text + "\"");
    if (found->type == FieldType::Char && !bracket) return fail(error, "char needs a length: char[N]");
    if (found->type == FieldType::Id && bracket) return fail(error, "id takes no count");
    out.fields.push_back(Field{found->type, uint16_t(count)});
    // For "u16,f32[3]" the total is 2 + 4*3 = 14 bytes. The total is checked after each field, so
    // a too-large element fails before the uint16_t cast.
    size += fieldTypeSize(found->type) * size_t(count);
    if (size > kMaxElementSize) return fail(error, "element of layout \"" + text + "\" is too large");
    if (comma == text.size()) break;
  }
  out.elementSize = uint16_t(size);
  return true;
}

}  // namespace velmo
