/*
 * Opens databases from the programs' folder with its dictionary and reads raw attributes for the
 * checks. Copy first asks the library for a whole copy to learn the element count, then
 * ElementSize probes each element's width so the right number of bytes can be kept. Text and
 * Shorts reinterpret those bytes. WalkKeys and MemberIds read keys and member lists, and
 * ParseParams splits a model parameter text.
 */
#include "SampleDb.h"

#include "ProgramFolder.h"

#include <windows.h>

#include <string.h>

namespace datatest {

std::string BinPath(const std::string& name) { return ProgramPath(name); }

Database::Database(const std::string& file)
    : db_(xvopendatabase(BinPath("Tarnzvd.wlx").c_str(), BinPath(file).c_str(), XV_OPEN_READ)) {}

Record::Record(xvdb db, const char* classId, const char* objectId)
    : rec_(xvfindrec(db, classId, objectId, XV_FIND_EXACT)) {}

std::vector<Key> WalkKeys(xvdb db) {
  std::vector<Key> keys;
  xvrec rec = xvfirstrec(db);
  while (rec) {
    char classId[4] = {0};
    char raw[30];
    char text[32] = {0};
    xvgetID(db, rec, classId, raw);
    xvobjIDtosz(db, raw, text);
    // raw keeps the 3 class bytes and 30 id bytes unconverted, so keys can be ordered as they are
    // stored.
    keys.push_back(Key{classId, text, std::string(classId, 3) + std::string(raw, 30)});
    xvrec next = xvnextrec(db, rec);
    xvreleaserec(rec);
    rec = next;
  }
  return keys;
}

int ElementSize(xvdb db, xvrec rec, uint16_t number) {
  std::vector<uint8_t> probe(4096);
  // Buffers of 1, 2, 3 and more bytes are tried in turn, and the first that receives a whole
  // element gives the width: 22-byte elements give 0 elements for sizes 1 to 21 and 1 element at
  // 22.
  for (int16_t bytes = 1; bytes <= 4096; ++bytes) {
    int16_t n = 0;
    if (!xvcopyatt(db, rec, number, &n, probe.data(), bytes)) return 0;
    if (n >= 1) return bytes;
  }
  return 0;
}

Attribute Copy(xvdb db, xvrec rec, uint16_t number) {
  Attribute out;
  int16_t count = 0;
  void* copy = xvcopyatt(db, rec, number, &count, nullptr, 0);
  if (!copy) return out;
  out.present = true;
  out.count = count;
  out.elementSize = ElementSize(db, rec, number);
  const uint8_t* bytes = static_cast<const uint8_t*>(copy);
  // The size kept is count times the element width, so a width of 0 keeps no bytes.
  out.bytes.assign(bytes, bytes + size_t(count) * size_t(out.elementSize));
  xvreleaseatt(copy);
  return out;
}

std::string Text(xvdb db, xvrec rec, uint16_t number) {
  Attribute a = Copy(db, rec, number);
  if (!a.present) return std::string();
  // strnlen stops at the first NUL or at the end of the bytes, so a text without a terminator
  // keeps every byte.
  return std::string(reinterpret_cast<const char*>(a.bytes.data()), strnlen(reinterpret_cast<const char*>(a.bytes.data()), a.bytes.size()));
}

std::vector<int16_t> Shorts(xvdb db, xvrec rec, uint16_t number) {
  Attribute a = Copy(db, rec, number);
  // An odd trailing byte is dropped.
  std::vector<int16_t> out(a.bytes.size() / 2);
  if (!out.empty()) memcpy(out.data(), a.bytes.data(), out.size() * 2);
  return out;
}

std::vector<std::string> MemberIds(xvdb db, xvrec rec) {
  std::vector<std::string> ids;
  int16_t count = 0;
  char* copy = static_cast<char*>(xvcopyatt(db, rec, 1604, &count, nullptr, 0));
  if (!copy) return ids;
  for (int16_t i = 0; i < count; ++i) {
    std::string id(copy + 30 * i, 30);
    while (!id.empty() && id.back() == ' ') id.pop_back();
    ids.push_back(id);
  }
  xvreleaseatt(copy);
  return ids;
}

std::vector<std::pair<std::string, std::string>> ParseParams(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(';', pos);
    if (end == std::string::npos) end = text.size();
    std::string entry = text.substr(pos, end - pos);
    size_t eq = entry.find('=');
    // Empty entries are skipped and an entry without '=' gets an empty value, so "a;;b" gives a
    // with "" and b with "".
    if (!entry.empty())
      out.emplace_back(entry.substr(0, eq), eq == std::string::npos ? std::string() : entry.substr(eq + 1));
    pos = end + 1;
  }
  return out;
}

}  // namespace datatest
