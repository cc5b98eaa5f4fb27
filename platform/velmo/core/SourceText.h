// The readable source form of databases and dictionaries (FORMAT.md, "Source text"):
// reading it into declarations and records, and writing a store back in the
// canonical form (sorted, no comments), which reads back to the same bytes.
#pragma once
#include <string>
#include <vector>

#include "Store.h"

namespace velmo {

struct Source {
  Declarations declarations;
  std::vector<Record> records;
};

// Reads source text; name is used in messages and as the base of relative includes.
// false with "name:line: message" in error.
bool readSourceText(const std::string& text, const std::string& name, Source& out, std::string* error);
bool readSourceFile(const std::string& path, Source& out, std::string* error);

// Canonical text of a store: class lines, attribute lines, then the records.
std::string writeSource(const Store& store);

// Quoting used by the writer (exposed for tests and tools).
std::string quoteText(const std::string& bytes);

}  // namespace velmo
