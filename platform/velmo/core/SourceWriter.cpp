// Writing the canonical source text of a store. Every value is written so that
// reading it back gives the same bytes: floats in their shortest exact form, texts
// with escapes, anything that does not fit its declared layout as hex.
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "Bytes.h"
#include "SourceText.h"

namespace velmo {
namespace {

// Values and hex wrap so that lines stay within this width where possible.
constexpr size_t kLineWidth = 100;
const char kHex[] = "0123456789abcdef";

// Length of a valid UTF-8 multibyte sequence at p, or 0.
size_t utf8Sequence(const unsigned char* p, size_t left) {
  unsigned char c = p[0];
  // The lead byte gives the length: F0 to F4 give four, E0 to EF three, C2 to DF two; C0, C1 and
  // continuation bytes give 0.
  size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
  // Without this step, F5 to FF would pass the E0 test and be taken as three-byte leads.
  if (c >= 0xF5) n = 0;
  if (n == 0 || n > left) return 0;
  for (size_t i = 1; i < n; ++i)
    if ((p[i] & 0xC0) != 0x80) return 0;
  uint32_t cp = n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
  for (size_t i = 1; i < n; ++i) cp = (cp << 6) | (p[i] & 0x3F);
  // Rejects overlong three- and four-byte forms, surrogates and code points above 10FFFF, so only
  // well-formed UTF-8 is written raw and everything else becomes \x escapes.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

// Bare means printable ASCII without the tokenizer's delimiters or '#'; an empty text needs quotes
// to be a token at all.
bool isBareWord(const std::string& s) {
  if (s.empty() || s[0] == '#') return false;
  for (unsigned char c : s)
    if (c <= ' ' || c >= 0x7F || c == '"' || c == '(' || c == ')' || c == '=' || c == '#') return false;
  return true;
}

std::string wordOrQuoted(const std::string& s) { return isBareWord(s) ? s : quoteText(s); }

std::string formatFloat(double value, bool single) {
  // nan, inf and -inf are spelled the way strtod reads them back.
  if (isnan(value)) return "nan";
  if (isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[64];
  // Whole numbers below 1e15 print exactly with %.0f, so 3.0 gives 3; a negative zero falls
  // through to the %g path.
  if (value == floor(value) && fabs(value) < 1e15) {
    snprintf(buffer, sizeof buffer, "%.0f", value);  // whole numbers without exponent
    if (strcmp(buffer, "-0") != 0) return buffer;
  }
  // Tries %g precisions 1 to 17 and keeps the first that reads back equal. For 0.1f, precision 1
  // gives 0.1, and strtod followed by float yields the same float. At 17 digits a double always
  // round-trips.
  for (int precision = 1; precision <= 17; ++precision) {
    snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    // The reader converts with strtod, then to float: check exactly that.
    double back = strtod(buffer, nullptr);
    if (single ? float(back) == float(value) : back == value) break;
  }
  return buffer;
}

std::string hexOf(const uint8_t* p, size_t n) {
  std::string s;
  s.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    s += kHex[p[i] >> 4];
    s += kHex[p[i] & 15];
  }
  return s;
}

// The values of one element; empty when the bytes cannot be written in this layout.
std::string formatElement(const Layout& layout, const uint8_t* p) {
  std::string out;
  size_t at = 0;
  auto add = [&](const std::string& v) {
    if (!out.empty()) out += ' ';
    out += v;
  };
  for (const Field& f : layout.fields) {
    if (f.type == FieldType::Char) {
      size_t n = f.count;
      while (n > 0 && p[at + n - 1] == 0) --n;
      add(quoteText(std::string(reinterpret_cast<const char*>(p + at), n)));
      at += f.count;
      continue;
    }
    if (f.type == FieldType::Id) {
      size_t n = kIdLen;
      while (n > 0 && p[at + n - 1] == ' ') --n;
      add(quoteText(std::string(reinterpret_cast<const char*>(p + at), n)));
      at += kIdLen;
      continue;
    }
    // Each repetition of a numeric field is one value, and at advances by the type's size for each
    // one.
    for (uint16_t k = 0; k < f.count; ++k) {
      const uint8_t* q = p + at;
      switch (f.type) {
        case FieldType::I8: add(std::to_string(int8_t(q[0]))); break;
        case FieldType::U8: add(std::to_string(q[0])); break;
        case FieldType::I16: add(std::to_string(int16_t(getU16(q)))); break;
        case FieldType::U16: add(std::to_string(getU16(q))); break;
        case FieldType::I32: add(std::to_string(int32_t(getU32(q)))); break;
        case FieldType::U32: add(std::to_string(getU32(q))); break;
        // Only the one NaN bit pattern tested below is written as nan; any other NaN empties the
        // element, which sends the whole attribute to hex.
        case FieldType::F32: {
          uint32_t bits = getU32(q);
          float v;
          memcpy(&v, &bits, 4);
          if (isnan(v) && bits != 0x7FC00000u) return std::string();  // NaN payloads: hex
          add(formatFloat(v, true));
          break;
        }
        case FieldType::F64: {
          uint64_t bits = getU64(q);
          double v;
          memcpy(&v, &bits, 8);
          if (isnan(v) && bits != 0x7FF8000000000000ull) return std::string();
          add(formatFloat(v, false));
          break;
        }
        default: break;
      }
      at += fieldTypeSize(f.type);
    }
  }
  return out;
}

void writeHexLines(std::string& out, const std::string& head, const uint8_t* p, size_t n) {
  // One line when the head, a space and the digits fit in kLineWidth; otherwise the head stands
  // alone and 32 bytes follow per indented line. Example: a 9-character head with 50 bytes needs
  // 110 columns, so it splits into lines of 32 and 18 bytes.
  if (head.size() + 1 + n * 2 <= kLineWidth) {
    out += head;
    if (n) out += ' ' + hexOf(p, n);
    out += '\n';
    return;
  }
  out += head + '\n';
  for (size_t i = 0; i < n; i += 32) out += "    " + hexOf(p + i, n - i < 32 ? n - i : 32) + '\n';
}

void writeAttribute(std::string& out, const AttributeView& a, const Declarations& decls) {
  std::string head = "  " + std::to_string(a.number) + " =";
  auto decl = decls.attributes.find(a.number);
  const Layout* layout = decl != decls.attributes.end() ? &decl->second.layout : nullptr;
  // The declared layout is used only when its element size matches the stored one; otherwise the
  // bytes are written as hex.
  if (layout && layout->elementSize == a.elementSize) {
    // Text form needs exactly one NUL, at the end; it is left out because the reader appends it
    // again.
    if (layout->kind == Layout::Kind::Text && a.size > 0 && a.data[a.size - 1] == 0 &&
        memchr(a.data, 0, a.size - 1) == nullptr) {
      out += head + ' ' + quoteText(std::string(reinterpret_cast<const char*>(a.data), a.size - 1)) + '\n';
      return;
    }
    if (layout->kind == Layout::Kind::Fields) {
      // Elements of more than one value are parenthesised, and with several such elements each
      // goes on its own line.
      bool grouped = layout->valuesPerElement() > 1;
      std::vector<std::string> elements;
      bool ok = true;
      for (uint32_t i = 0; i < a.count() && ok; ++i) {
        std::string e = formatElement(*layout, a.data + size_t(i) * a.elementSize);
        ok = !e.empty();
        elements.push_back(grouped ? "(" + e + ")" : e);
      }
      if (ok) {
        size_t total = head.size();
        for (const std::string& e : elements) total += 1 + e.size();
        // A single line is used only when everything fits and at most one parenthesised element is
        // present.
        if (total <= kLineWidth && (!grouped || elements.size() <= 1)) {
          out += head;
          for (const std::string& e : elements) out += ' ' + e;
          out += '\n';
          return;
        }
        out += head + '\n';
        std::string line;
        for (const std::string& e : elements) {
          // Ungrouped values are packed onto 4-space indented lines up to kLineWidth.
          if (!line.empty() && (grouped || 4 + line.size() + 1 + e.size() > kLineWidth)) {
            out += "    " + line + '\n';
            line.clear();
          }
          line += line.empty() ? e : ' ' + e;
        }
        if (!line.empty()) out += "    " + line + '\n';
        return;
      }
    }
  }
  // hex:N records the element size whenever it differs from what the reader would assume, which is
  // the declared size or 1 when undeclared.
  bool plainHex = layout ? layout->elementSize == a.elementSize : a.elementSize == 1;
  writeHexLines(out, head + (plainHex ? " hex" : " hex:" + std::to_string(a.elementSize)), a.data, a.size);
}

// A model block as text lines when it is text; else as hex.
void writeModel(std::string& out, const uint8_t* p, size_t n) {
  // Text form only when the block ends in '\n' and holds just newlines, tabs, printable ASCII and
  // valid UTF-8; a '\r' would be stripped by the reader, so it forces hex.
  bool text = n > 0 && p[n - 1] == '\n';
  for (size_t i = 0; i < n && text;) {
    unsigned char c = p[i];
    if (c == '\n' || c == '\t' || (c >= 0x20 && c < 0x7F)) {
      ++i;
    } else if (size_t k = utf8Sequence(p + i, n - i)) {
      i += k;
    } else {
      text = false;
    }
  }
  if (!text) {
    writeHexLines(out, "  model hex", p, n);
    return;
  }
  std::string body(reinterpret_cast<const char*>(p), n);
  std::string terminator = "END";
  // Tries END, then END1, END2 and so on until no body line, trimmed of blanks and tabs, equals
  // the terminator, since the reader would stop at such a line.
  for (int attempt = 1;; ++attempt) {
    bool clash = false;
    size_t start = 0;
    while (start < body.size() && !clash) {
      size_t end = body.find('\n', start);
      std::string line = body.substr(start, end - start);
      size_t a = line.find_first_not_of(" \t");
      size_t b = line.find_last_not_of(" \t");
      clash = a != std::string::npos && line.substr(a, b - a + 1) == terminator;
      start = end + 1;
    }
    if (!clash) break;
    terminator = "END" + std::to_string(attempt);
  }
  out += "  model <<" + terminator + '\n' + body + "  " + terminator + '\n';
}

}  // namespace

// Escapes backslash and quote, writes newline, tab and carriage return as escapes, keeps printable
// ASCII and valid UTF-8 raw, and writes any other byte as \xHH; the tokenizer turns every one of
// these forms back into the same bytes.
std::string quoteText(const std::string& bytes) {
  std::string out = "\"";
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size();
  for (size_t i = 0; i < n;) {
    unsigned char c = p[i];
    if (c == '\\' || c == '"') {
      out += '\\';
      out += char(c);
      ++i;
    } else if (c >= 0x20 && c < 0x7F) {
      out += char(c);
      ++i;
    } else if (c == '\n') {
      out += "\\n";
      ++i;
    } else if (c == '\t') {
      out += "\\t";
      ++i;
    } else if (c == '\r') {
      out += "\\r";
      ++i;
    } else if (size_t k = utf8Sequence(p + i, n - i)) {
      out.append(reinterpret_cast<const char*>(p + i), k);
      i += k;
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
      ++i;
    }
  }
  return out + "\"";
}

// Writes class lines, a blank line and the attribute lines, then each record after a blank line.
// The object id is always quoted, and attributes are written in the order next walks them.
std::string writeSource(const Store& store) {
  const Declarations& decls = store.declarations;
  std::string out;
  for (const auto& c : decls.classes) out += "class " + wordOrQuoted(c.first) + ' ' + wordOrQuoted(c.second) + '\n';
  if (!decls.classes.empty() && !decls.attributes.empty()) out += '\n';
  for (const auto& a : decls.attributes) {
    out += "attribute " + std::to_string(a.first) + ' ' + a.second.layout.text;
    if (!a.second.name.empty()) out += ' ' + wordOrQuoted(a.second.name);
    out += '\n';
  }
  for (const Entry& entry : store.entries()) {
    if (!out.empty()) out += '\n';
    RecordView view = entry.ref.view();
    out += "record " + wordOrQuoted(entry.key.classText()) + ' ' + quoteText(entry.key.idText()) + '\n';
    size_t offset = 0;
    AttributeView a;
    while (view.next(offset, a)) writeAttribute(out, a, decls);
    // A zero model length means no model block, so no model line is written.
    if (view.modelLength() > 0) writeModel(out, view.modelData(), view.modelLength());
  }
  return out;
}

}  // namespace velmo
