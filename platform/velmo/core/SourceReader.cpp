// Reading source text. Lines are split into tokens first; values are converted once
// every declaration is known, so declarations may stand anywhere (or in an include).
#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <limits>

#include "SourceText.h"

namespace velmo {
namespace {

// A Word is any run of characters other than blanks, quotes, parentheses and '='; a String holds
// the unescaped content of a quoted text.
enum class TokenKind { Word, String, Open, Close, Equals };

struct Token {
  TokenKind kind;
  std::string text;
};

struct Line {
  std::string file;
  int number = 0;
  std::vector<Token> tokens;
};

// Thrown on every error in this file and caught only in readSourceText and readSourceFile, which
// turn it into the returned message.
struct Failure {
  std::string message;
};

// Messages take the form file:line: message, as the header promises.
[[noreturn]] void failAt(const std::string& file, int line, const std::string& message) {
  throw Failure{file + ":" + std::to_string(line) + ": " + message};
}

// Value of a hex digit in either case, or -1 for any other character.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// '#' is not excluded here, so it starts a comment only at the start of a token; in a word such as
// a#b it is part of the word.
bool isWordChar(char c) {
  return c != ' ' && c != '\t' && c != '"' && c != '(' && c != ')' && c != '=' && c != '\r' && c != '\n';
}

// Quoted texts understand backslash escapes for backslash, quote, n, r, t and xHH; any other
// escape, a short \x or a missing closing quote fails with the file and line.
std::vector<Token> tokenize(const std::string& text, const std::string& file, int line) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '(' || c == ')' || c == '=') {
      tokens.push_back(Token{c == '(' ? TokenKind::Open : c == ')' ? TokenKind::Close : TokenKind::Equals,
                             std::string(1, c)});
      ++i;
    } else if (c == '"') {
      std::string value;
      ++i;
      bool closed = false;
      while (i < text.size()) {
        char d = text[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d != '\\') {
          value += d;
          continue;
        }
        // A backslash as the last character leaves the loop with closed still false, so it is
        // reported as an unterminated string.
        if (i >= text.size()) break;
        char e = text[i++];
        switch (e) {
          case '\\': value += '\\'; break;
          case '"': value += '"'; break;
          case 'n': value += '\n'; break;
          case 'r': value += '\r'; break;
          case 't': value += '\t'; break;
          case 'x': {
            int hi = i < text.size() ? hexDigit(text[i]) : -1;
            int lo = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
            if (hi < 0 || lo < 0) failAt(file, line, "\\x needs two hex digits");
            // Example: \x4f gives hi 4 and lo 15, so the byte 4*16+15 = 0x4F.
            value += char(hi * 16 + lo);
            i += 2;
            break;
          }
          default: failAt(file, line, std::string("unknown escape \\") + e);
        }
      }
      if (!closed) failAt(file, line, "unterminated string");
      tokens.push_back(Token{TokenKind::String, value});
    } else {
      size_t start = i;
      while (i < text.size() && isWordChar(text[i])) ++i;
      tokens.push_back(Token{TokenKind::Word, text.substr(start, i - start)});
    }
  }
  return tokens;
}

// An attribute or model as written, converted after all lines are read.
struct PendingValue {
  std::string file;
  int line = 0;
  long number = -1;  // attribute number; -1 for a model block
  std::vector<Token> tokens;
  // True for a model <<TAG block; its body lines are kept verbatim in text instead of being
  // tokenized.
  bool heredoc = false;
  std::string text;  // heredoc body
};

struct PendingRecord {
  std::string file;
  int line = 0;
  Key key;
  std::vector<PendingValue> values;
};

// Collects declarations and pending records across the top file and all its includes; depth counts
// the current include nesting.
struct Reader {
  Declarations declarations;
  std::vector<PendingRecord> records;
  int depth = 0;

  void readText(const std::string& text, const std::string& name);
  void readFile(const std::string& path, const std::string& fromFile, int fromLine);
  void convert(Source& out);
};

// Reads in binary mode in 64 KiB chunks; false when the file cannot be opened or a read error
// occurs, and out may then hold part of the file.
bool readWholeFile(const std::string& path, std::string& out) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return false;
  char buffer[65536];
  size_t n;
  out.clear();
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
  bool ok = !ferror(f);
  fclose(f);
  return ok;
}

// Keeps the trailing separator so a relative include path can be appended directly; a name without
// a separator gives an empty folder, leaving the path relative to the current directory.
std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Absolute means a leading slash or backslash, or a drive letter followed by ':' as in C:.
bool isAbsolute(const std::string& path) {
  return (!path.empty() && (path[0] == '/' || path[0] == '\\')) || (path.size() > 1 && path[1] == ':');
}

// Accepts only a whole base-10 word that fits a long; used both to recognise attribute lines and
// to read declared attribute numbers.
bool parseNumber(const std::string& word, long& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long v = strtol(word.c_str(), &end, 10);
  if (*end != '\0' || errno != 0) return false;
  out = v;
  return true;
}

// Both plain words and quoted texts are accepted wherever a name or id is expected.
std::string tokenText(const Token& t, const std::string& file, int line, const char* what) {
  if (t.kind != TokenKind::Word && t.kind != TokenKind::String) failAt(file, line, std::string("expected ") + what);
  return t.text;
}

// A top-level file that cannot be read is reported by its path; an included one is reported at the
// include line that named it.
void Reader::readFile(const std::string& path, const std::string& fromFile, int fromLine) {
  std::string text;
  if (!readWholeFile(path, text)) {
    if (fromFile.empty()) throw Failure{path + ": cannot read the file"};
    failAt(fromFile, fromLine, "cannot read \"" + path + "\"");
  }
  readText(text, path);
}

void Reader::readText(const std::string& text, const std::string& name) {
  // Depth rises with each nested readText, so the ninth level fails. It is not lowered when a
  // Failure is thrown, because any Failure ends the whole read anyway.
  if (++depth > 8) throw Failure{name + ": includes nested too deeply"};
  std::vector<std::string> lines;
  size_t start = 0;
  // Splits at '\n' and drops a trailing '\r' per line; a final newline leaves an empty last entry,
  // which the next step removes.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (end == text.size()) break;
    start = end + 1;
  }
  if (!lines.empty() && lines.back().empty()) lines.pop_back();

  // Pointers into records and into the current record's values; each is re-pointed or reset
  // whenever its vector grows, so neither is used after a push_back.
  PendingRecord* record = nullptr;
  PendingValue* value = nullptr;  // the value that continuation lines extend
  for (size_t index = 0; index < lines.size(); ++index) {
    // Line numbers count from 1 and stay correct after a heredoc because the body loop advances
    // index itself.
    int lineNo = int(index) + 1;
    std::vector<Token> tokens = tokenize(lines[index], name, lineNo);
    if (tokens.empty()) continue;
    const Token& first = tokens[0];
    const std::string keyword = first.kind == TokenKind::Word ? first.text : std::string();
    long number = 0;
    // An attribute line is a number followed by '='; the tokens after '=' start its value, and
    // later lines that match no keyword are appended to it.
    if (tokens.size() >= 2 && tokens[1].kind == TokenKind::Equals && first.kind == TokenKind::Word &&
        parseNumber(first.text, number)) {
      if (!record) failAt(name, lineNo, "attribute outside a record");
      if (number < 0 || number > 65535) failAt(name, lineNo, "attribute number out of range");
      // The duplicate check covers only the values already given in the current record.
      for (const PendingValue& v : record->values)
        if (v.number == number) failAt(name, lineNo, "attribute " + first.text + " given twice");
      PendingValue v;
      v.file = name;
      v.line = lineNo;
      v.number = number;
      v.tokens.assign(tokens.begin() + 2, tokens.end());
      record->values.push_back(v);
      value = &record->values.back();
    } else if (keyword == "record") {
      if (tokens.size() != 3) failAt(name, lineNo, "expected: record <class> \"<object id>\"");
      PendingRecord r;
      r.file = name;
      r.line = lineNo;
      std::string classId = tokenText(tokens[1], name, lineNo, "a class id");
      std::string objectId = tokenText(tokens[2], name, lineNo, "an object id");
      if (!makeKeyChecked(classId, objectId, r.key))
        failAt(name, lineNo, "a class id has 3 characters, an object id at most 30 (no NUL)");
      records.push_back(r);
      record = &records.back();
      value = nullptr;
    } else if (keyword == "model") {
      if (!record) failAt(name, lineNo, "model outside a record");
      for (const PendingValue& v : record->values)
        if (v.number < 0) failAt(name, lineNo, "a record has one model block");
      PendingValue v;
      v.file = name;
      v.line = lineNo;
      // model <<TAG starts a heredoc whose body runs to the first line whose trimmed text equals
      // TAG; model hex takes hex pairs that may continue on following lines.
      if (tokens.size() == 2 && tokens[1].kind == TokenKind::Word && tokens[1].text.compare(0, 2, "<<") == 0 &&
          tokens[1].text.size() > 2) {
        std::string terminator = tokens[1].text.substr(2);
        v.heredoc = true;
        bool ended = false;
        while (++index < lines.size()) {
          std::string body = lines[index];
          size_t a = body.find_first_not_of(" \t");
          size_t b = body.find_last_not_of(" \t");
          // Only blanks and tabs are trimmed when matching the end line; body lines keep their
          // leading blanks, and each gets a '\n' appended.
          if (a != std::string::npos && body.substr(a, b - a + 1) == terminator) {
            ended = true;
            break;
          }
          v.text += body;
          v.text += '\n';
        }
        if (!ended) failAt(name, lineNo, "model block without its end line \"" + terminator + "\"");
        record->values.push_back(v);
        value = nullptr;
      } else if (tokens.size() >= 2 && tokens[1].kind == TokenKind::Word && tokens[1].text == "hex") {
        v.tokens.assign(tokens.begin() + 1, tokens.end());
        record->values.push_back(v);
        value = &record->values.back();
      } else {
        failAt(name, lineNo, "expected: model <<END (text lines, then END) or model hex <digits>");
      }
    } else if (keyword == "class") {
      if (tokens.size() != 3) failAt(name, lineNo, "expected: class <class id> <symbol>");
      std::string classId = tokenText(tokens[1], name, lineNo, "a class id");
      std::string symbol = tokenText(tokens[2], name, lineNo, "a symbol");
      // Ids and symbols may not contain NUL, which a quoted \x00 could otherwise produce.
      if (classId.size() != kClassLen || classId.find('\0') != std::string::npos)
        failAt(name, lineNo, "a class id has 3 characters");
      if (symbol.size() > kMaxSymbolLength || symbol.find('\0') != std::string::npos)
        failAt(name, lineNo, "a class symbol has at most 24 characters");
      if (declarations.classes.count(classId)) failAt(name, lineNo, "class " + classId + " declared twice");
      declarations.classes[classId] = symbol;
      // Any declaration ends the current record, so an attribute line after it fails as being
      // outside a record.
      record = nullptr;
      value = nullptr;
    } else if (keyword == "attribute") {
      if (tokens.size() != 3 && tokens.size() != 4)
        failAt(name, lineNo, "expected: attribute <number> <layout> [name]");
      long n = 0;
      if (tokens[1].kind != TokenKind::Word || !parseNumber(tokens[1].text, n) || n < 0 || n > 65535)
        failAt(name, lineNo, "bad attribute number");
      AttributeDecl decl;
      std::string error;
      // parseLayout's own message is reported with this file and line.
      if (!parseLayout(tokenText(tokens[2], name, lineNo, "a layout"), decl.layout, &error)) failAt(name, lineNo, error);
      if (tokens.size() == 4) decl.name = tokenText(tokens[3], name, lineNo, "a name");
      // Both the name and the canonical layout text are limited to 255 bytes.
      if (decl.name.size() > 255 || decl.layout.text.size() > 255) failAt(name, lineNo, "declaration too long");
      if (declarations.attributes.count(uint16_t(n)))
        failAt(name, lineNo, "attribute " + tokens[1].text + " declared twice");
      declarations.attributes[uint16_t(n)] = decl;
      record = nullptr;
      value = nullptr;
    } else if (keyword == "include") {
      if (tokens.size() != 2 || tokens[1].kind != TokenKind::String)
        failAt(name, lineNo, "expected: include \"<file>\"");
      std::string path = tokens[1].text;
      // Relative include paths resolve against the including file's folder, not the working
      // directory.
      if (!isAbsolute(path)) path = folderOf(name) + path;
      // The included lines go into the same declarations and records; the current record ends
      // after the include.
      readFile(path, name, lineNo);
      record = nullptr;
      value = nullptr;
    } else if (value) {
      value->tokens.insert(value->tokens.end(), tokens.begin(), tokens.end());
    } else {
      // A line that is neither a keyword nor an attribute, with no open value to continue, is an
      // error.
      failAt(name, lineNo, "cannot read this line");
    }
  }
  --depth;
}

// ---- value conversion -------------------------------------------------------------

void appendLE(std::vector<uint8_t>& out, uint64_t v, size_t size) {
  // Little-endian, low byte first: 0x1234 with size 2 appends 34 then 12.
  for (size_t i = 0; i < size; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// Every token from index from onward must be an even-length run of hex digits; bytes are appended
// in order, so the tokens 0a ff10 give 0a ff 10.
void appendHex(const PendingValue& v, const std::vector<Token>& tokens, size_t from, std::vector<uint8_t>& out) {
  for (size_t i = from; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.kind != TokenKind::Word || t.text.size() % 2 != 0) failAt(v.file, v.line, "hex bytes are pairs of hex digits");
    for (size_t k = 0; k < t.text.size(); k += 2) {
      int hi = hexDigit(t.text[k]), lo = hexDigit(t.text[k + 1]);
      if (hi < 0 || lo < 0) failAt(v.file, v.line, "not a hex digit in \"" + t.text + "\"");
      out.push_back(uint8_t(hi * 16 + lo));
    }
  }
}

// Encodes one token into one slot of a field. char[N] is padded with NUL bytes to N and an id with
// spaces to kIdLen; a longer text fails.
void encodeField(const PendingValue& v, const Field& field, const Token& t, std::vector<uint8_t>& out) {
  if (field.type == FieldType::Char || field.type == FieldType::Id) {
    if (t.kind != TokenKind::String && t.kind != TokenKind::Word) failAt(v.file, v.line, "expected a text");
    size_t length = field.type == FieldType::Id ? kIdLen : field.count;
    if (t.text.size() > length)
      failAt(v.file, v.line, "\"" + t.text + "\" is longer than " + std::to_string(length) + " bytes");
    out.insert(out.end(), t.text.begin(), t.text.end());
    out.insert(out.end(), length - t.text.size(), field.type == FieldType::Id ? ' ' : '\0');
    return;
  }
  if (t.kind != TokenKind::Word) failAt(v.file, v.line, "expected a number, found \"" + t.text + "\"");
  const char* s = t.text.c_str();
  char* end = nullptr;
  errno = 0;
  // Floats are parsed with strtod, which also accepts nan and inf; an f32 fails only for a finite
  // value beyond the float range, so 1e39 fails while inf passes.
  if (field.type == FieldType::F32 || field.type == FieldType::F64) {
    double d = strtod(s, &end);
    if (*end != '\0' || end == s) failAt(v.file, v.line, "\"" + t.text + "\" is not a number");
    if (field.type == FieldType::F32) {
      if (isfinite(d) && fabs(d) > double(std::numeric_limits<float>::max()))
        failAt(v.file, v.line, "\"" + t.text + "\" is out of range for f32");
      float f = float(d);
      uint32_t bits;
      memcpy(&bits, &f, 4);
      appendLE(out, bits, 4);
    } else {
      uint64_t bits;
      memcpy(&bits, &d, 8);
      appendLE(out, bits, 8);
    }
    return;
  }
  bool isSigned = field.type == FieldType::I8 || field.type == FieldType::I16 || field.type == FieldType::I32;
  size_t size = fieldTypeSize(field.type);
  long long value = 0;
  // Negative text goes through strtoll and the rest through strtoull, with anything above
  // LLONG_MAX treated as out of range. Base 0 accepts a 0x prefix for hex and a leading 0 for
  // octal, so 010 reads as 8.
  if (t.text[0] == '-') {
    value = strtoll(s, &end, 0);
  } else {
    unsigned long long u = strtoull(s, &end, 0);
    if (u > (unsigned long long)std::numeric_limits<long long>::max()) errno = ERANGE;
    value = (long long)u;
  }
  if (*end != '\0' || end == s || errno != 0) failAt(v.file, v.line, "\"" + t.text + "\" is not an integer");
  // Bounds come from the field size: i16 gives -32768 to 32767 and u16 gives 0 to 65535, so 70000
  // for a u16 or -1 for any unsigned field fails.
  long long lo = isSigned ? -(1LL << (8 * size - 1)) : 0;
  long long hi = isSigned ? (1LL << (8 * size - 1)) - 1 : (1LL << (8 * size)) - 1;
  if (value < lo || value > hi) failAt(v.file, v.line, "\"" + t.text + "\" is out of range");
  // The cast keeps two's complement bits, so -1 as an i16 writes ff ff.
  appendLE(out, uint64_t(value), size);
}

// Assigns each token to the next slot of an element and wraps round after the last slot, so values
// may be written flat or grouped in parentheses.
void encodeFields(const PendingValue& v, const Layout& layout, std::vector<uint8_t>& out) {
  // One element's values in the order of its fields (repeated numeric fields expand).
  std::vector<const Field*> slots;
  // Example: u8[3],char[6] gives four slots, three u8 and one char, so 1 2 3 abc fills one
  // element.
  for (const Field& f : layout.fields) {
    size_t n = (f.type == FieldType::Char || f.type == FieldType::Id) ? 1 : f.count;
    for (size_t k = 0; k < n; ++k) slots.push_back(&f);
  }
  size_t slot = 0;
  // A parenthesised group may open only at an element boundary and must hold exactly one element's
  // values.
  bool inGroup = false;
  size_t inThisGroup = 0;
  for (const Token& t : v.tokens) {
    if (t.kind == TokenKind::Open) {
      if (inGroup || slot != 0) failAt(v.file, v.line, "\"(\" must start an element");
      inGroup = true;
      inThisGroup = 0;
    } else if (t.kind == TokenKind::Close) {
      if (!inGroup || inThisGroup != slots.size())
        failAt(v.file, v.line, "an element in ( ) needs " + std::to_string(slots.size()) + " values");
      inGroup = false;
    } else if (t.kind == TokenKind::Equals) {
      failAt(v.file, v.line, "unexpected \"=\"");
    } else {
      if (inGroup && inThisGroup == slots.size())
        failAt(v.file, v.line, "an element in ( ) needs " + std::to_string(slots.size()) + " values");
      encodeField(v, *slots[slot], t, out);
      slot = (slot + 1) % slots.size();
      ++inThisGroup;
    }
  }
  if (inGroup) failAt(v.file, v.line, "missing \")\"");
  // Flat values must also end on an element boundary.
  if (slot != 0)
    failAt(v.file, v.line, "values do not fill whole elements of " + std::to_string(slots.size()) + " values");
}

void convertValue(const PendingValue& v, const Declarations& decls, Record& record) {
  if (v.number < 0) {
    if (v.heredoc) {
      record.model.assign(v.text.begin(), v.text.end());
    } else {
      // Token 0 is the word hex, so the bytes start at token 1.
      appendHex(v, v.tokens, 1, record.model);
    }
    // An empty heredoc or hex line fails, so a stored model is never empty; an empty model means
    // no model block.
    if (record.model.empty()) failAt(v.file, v.line, "empty model block");
    return;
  }
  uint16_t number = uint16_t(v.number);
  auto decl = decls.attributes.find(number);
  Attribute attribute;
  // hex or hex:N may write any attribute, declared or not. N sets the element size, otherwise the
  // declared size or 1 is used. Example: hex:4 with 8 bytes gives two 4-byte elements, while 6
  // bytes fails.
  if (!v.tokens.empty() && v.tokens[0].kind == TokenKind::Word &&
      (v.tokens[0].text == "hex" || v.tokens[0].text.compare(0, 4, "hex:") == 0)) {
    attribute.elementSize = decl != decls.attributes.end() ? decl->second.layout.elementSize : 1;
    // A bare hex: of exactly four characters keeps the default element size.
    if (v.tokens[0].text.size() > 4) {
      long size = 0;
      if (!parseNumber(v.tokens[0].text.substr(4), size) || size < 1 || size > 65535)
        failAt(v.file, v.line, "bad element size in \"" + v.tokens[0].text + "\"");
      attribute.elementSize = uint16_t(size);
    }
    appendHex(v, v.tokens, 1, attribute.data);
    if (attribute.data.size() % attribute.elementSize != 0)
      failAt(v.file, v.line, "hex bytes are not a whole number of elements");
  } else {
    if (decl == decls.attributes.end())
      failAt(v.file, v.line, "attribute " + std::to_string(number) + " is not declared");
    const Layout& layout = decl->second.layout;
    attribute.elementSize = layout.elementSize;
    if (layout.kind == Layout::Kind::Text) {
      if (v.tokens.size() != 1 || v.tokens[0].kind != TokenKind::String)
        failAt(v.file, v.line, "a text attribute takes one quoted text");
      attribute.data.assign(v.tokens[0].text.begin(), v.tokens[0].text.end());
      attribute.data.push_back(0);  // texts are stored with their terminator
    } else if (layout.kind == Layout::Kind::Bytes) {
      // A bytes layout fixes no field types, so only hex can fill it.
      failAt(v.file, v.line, "a bytes attribute is written as: hex <digits>");
    } else {
      encodeFields(v, layout, attribute.data);
    }
  }
  // Caps data at 0x7FFFFFFF bytes, below the u32 byte size of the encoded form.
  if (attribute.data.size() > 0x7FFFFFFF) failAt(v.file, v.line, "attribute too large");
  record.attributes[number] = std::move(attribute);
}

// Runs after every file is read, so a record may use attributes declared later or in an include.
// Records keep their file order, and the map orders each record's attributes by number.
void Reader::convert(Source& out) {
  out.declarations = declarations;
  out.records.clear();
  out.records.reserve(records.size());
  for (const PendingRecord& pending : records) {
    Record record;
    record.key = pending.key;
    for (const PendingValue& v : pending.values) convertValue(v, declarations, record);
    // The limit matches the u16 attribute count of the encoded form.
    if (record.attributes.size() > 65535) failAt(pending.file, pending.line, "too many attributes");
    out.records.push_back(std::move(record));
  }
}

}  // namespace

// On a failure during conversion, out may already hold the declarations and the records converted
// before the failing one.
bool readSourceText(const std::string& text, const std::string& name, Source& out, std::string* error) {
  try {
    Reader reader;
    reader.readText(text, name);
    reader.convert(out);
    return true;
  } catch (const Failure& f) {
    if (error) *error = f.message;
    return false;
  }
}

// Like readSourceText, but reads the file first; its folder is the base for relative includes.
bool readSourceFile(const std::string& path, Source& out, std::string* error) {
  try {
    Reader reader;
    reader.readFile(path, std::string(), 0);
    reader.convert(out);
    return true;
  } catch (const Failure& f) {
    if (error) *error = f.message;
    return false;
  }
}

}  // namespace velmo
