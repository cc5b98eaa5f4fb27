/*
 * Turns the downloaded UTF-16 index into UTF-8 and picks from it the name of the database file to
 * download. IndexTextToUtf8 copies the raw bytes into a terminated wide buffer and converts in two
 * passes, first for the size and then for the text; ChooseIndexDatabaseName checks the nesting
 * depth, parses, and walks the entries.
 */
#include "DatabaseIndex.h"

#include "UpdateService.h"
#include "XmlNesting.h"

#include <ticpp.h>

#include <windows.h>

#include <string.h>

#include <vector>

std::string IndexTextToUtf8(const void* data, size_t size) {
  if (!data || size < 2) return std::string();
  // A terminated copy: the downloaded bytes need not end with a NUL or be aligned.
  std::vector<wchar_t> wide(size / 2 + 1, L'\0');
  // An odd size drops its last byte: 5 bytes copy 4, two wide characters, and the third stays the
  // terminator.
  memcpy(wide.data(), data, (size / 2) * 2);
  int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::string();
  std::vector<char> utf8(static_cast<size_t>(bytes));
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, utf8.data(), bytes, nullptr, nullptr);
  return std::string(utf8.data());
}

bool ChooseIndexDatabaseName(const std::string& utf8, std::string& name) {
  name.clear();
  // Refused before parsing: the parser would follow the nesting down.
  if (XmlNestingDepth(utf8) > XML_NESTING_LIMIT) throw ticpp::Exception("The index nests too deeply.");
  ticpp::Document index;
  index.Parse(utf8);
  ticpp::Element products = index.FirstChildElement().FirstChildElement("products");
  for (ticpp::Element entry : products.ChildElements("FileUpdate")) {
    std::string text = entry.FirstChildElement("Name").GetText();
    // An empty Name ends the whole search with an exception instead of skipping that entry.
    if (text.empty()) throw ticpp::Exception("A database entry has an empty Name.");
    if (_strnicmp(text.c_str(), "Kerlo_", 6) == 0 && IsAcceptableIndexName(text)) {
      name = text;
      return true;
    }
  }
  return false;
}
