/*
 * Writes and reads tab-separated record lines. FormatHostRecord escapes the kind and each name and
 * value; ParseHostRecord splits a line at tabs and each field at its first "=", then unescapes.
 * ReadHostRecords splits a file into lines and keeps those that parse, and HostRecordsOf filters
 * them by kind. Field lookups scan in insertion order, so with a repeated name Get returns the
 * first value.
 */
#include "HostRecord.h"

#include <stdio.h>
#include <stdlib.h>

namespace {

void AppendEscaped(std::string& out, const std::string& text) {
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
}

std::string Unescaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    char next = text[++i];
    // Any other escaped character stands for itself: two backslashes give one, and a backslash
    // before q gives q.
    out += next == 't' ? '\t' : next == 'r' ? '\r' : next == 'n' ? '\n' : next;
  }
  return out;
}

}  // namespace

std::string HostRecord::Get(const std::string& name) const {
  for (const auto& field : fields)
    if (field.first == name) return field.second;
  return std::string();
}

bool HostRecord::Has(const std::string& name) const {
  for (const auto& field : fields)
    if (field.first == name) return true;
  return false;
}

long long HostRecord::Integer(const std::string& name, long long fallback) const {
  std::string text = Get(name);
  char* end = nullptr;
  // Base 0 lets strtoll read prefixes, so "0x10" gives 16 and "010" gives 8.
  long long value = strtoll(text.c_str(), &end, 0);
  // Trailing characters, as in "12ab", leave end short of the terminator and give fallback.
  return text.empty() || *end ? fallback : value;
}

double HostRecord::Number(const std::string& name, double fallback) const {
  std::string text = Get(name);
  char* end = nullptr;
  double value = strtod(text.c_str(), &end);
  return text.empty() || *end ? fallback : value;
}

HostRecord& HostRecord::Add(const std::string& name, const std::string& value) {
  fields.emplace_back(name, value);
  return *this;
}

HostRecord& HostRecord::Add(const std::string& name, long long value) { return Add(name, std::to_string(value)); }

HostRecord& HostRecord::AddNumber(const std::string& name, double value) {
  char text[40];
  snprintf(text, sizeof text, "%.17g", value);
  return Add(name, text);
}

std::string FormatHostRecord(const HostRecord& record) {
  std::string line;
  AppendEscaped(line, record.kind);
  for (const auto& field : record.fields) {
    line += '\t';
    AppendEscaped(line, field.first);
    line += '=';
    AppendEscaped(line, field.second);
  }
  return line;
}

bool ParseHostRecord(const std::string& line, HostRecord& record) {
  record = HostRecord();
  size_t start = 0;
  bool first = true;
  // The <= lets a line ending in a tab yield a last, empty part, which has no "=" and so fails the
  // parse.
  while (start <= line.size()) {
    size_t tab = line.find('\t', start);
    std::string part = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    if (first) {
      record.kind = Unescaped(part);
      // An empty line gives an empty kind and is refused.
      if (record.kind.empty()) return false;
      first = false;
    } else {
      size_t equals = part.find('=');
      if (equals == std::string::npos) return false;
      record.fields.emplace_back(Unescaped(part.substr(0, equals)), Unescaped(part.substr(equals + 1)));
    }
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return true;
}

std::vector<HostRecord> ReadHostRecords(const std::string& path) {
  std::vector<HostRecord> records;
  FILE* file = fopen(path.c_str(), "rb");
  if (!file) return records;
  std::string line;
  int c;
  auto take = [&] {
    // Drops one carriage return so that CRLF files parse like LF ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    HostRecord record;
    if (!line.empty() && ParseHostRecord(line, record)) records.push_back(record);
    line.clear();
  };
  while ((c = fgetc(file)) != EOF) {
    if (c == '\n') take();
    else line += (char)c;
  }
  // Takes a last line that has no line feed after it.
  take();
  fclose(file);
  return records;
}

std::vector<HostRecord> HostRecordsOf(const std::vector<HostRecord>& records, const std::string& kind) {
  std::vector<HostRecord> out;
  for (const HostRecord& record : records)
    if (record.kind == kind) out.push_back(record);
  return out;
}
