/*
 * Edits model parameter texts by splitting them into name/value pairs and rebuilding the whole
 * text. SetSculVoParam rewrites every entry in order, putting the new value in each matching one.
 * When none matched, it appends the entry, then copies the result back cut to the caller's buffer.
 * GetSculVoParam searches the same split.
 */
#include "SculVoParams.h"

#include "Dbg.h"
#include "gwMemory.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Appends text to out (a buffer of size bytes holding a terminated text),
// cut to the room that is left.
void AppendCut(char* out, size_t size, const char* text) {
  size_t used = strnlen(out, size);
  // Nothing is appended when no room is left beyond the terminator: with size 4 and "abc" already
  // used, this returns.
  if (used + 1 >= size) return;
  size_t n = strnlen(text, size - 1 - used);
  memcpy(out + used, text, n);
  out[used + n] = 0;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> SplitSculVoParams(const char* params) {
  std::vector<std::pair<std::string, std::string>> entries;
  if (!params) return entries;
  // Only the first 1024 characters count.
  std::string text(params, strnlen(params, SCULVO_PARAMS_MAX));
  char entry[SCULVO_PARAM_ENTRY];
  // gwgetsubstring gives no field after a final ";", so "A=1;" is one entry.
  for (int index = 0; gwgetsubstring(entry, text.c_str(), ';', index, sizeof entry); ++index) {
    const char* equals = strchr(entry, '=');
    if (equals)
      entries.emplace_back(std::string(entry, static_cast<size_t>(equals - entry)), std::string(equals + 1));
    else
      entries.emplace_back(std::string(entry), std::string());
  }
  return entries;
}

int SetSculVoParam(char* params, int paramsLen, const char* name, const char* value) {
  if (paramsLen > SCULVO_PARAMS_MAX || paramsLen < 0) {
    // The check is reported, and execution breaks into an attached debugger when the report's
    // result asks for it.
    if (DbgError(DbgFormat("(%s) %s", "sizeof(_new_params)<_params_len", "params len is too long."),
                 "PlugIn\\Util\\DrawModel", 456, "SetSculVoParam") &
        DBG_BREAK)
      DbgBreakIfDebugged();
    return -1;
  }
  if (!params || paramsLen == 0) return 0;
  if (!name) name = "";
  if (!value) value = "";

  // The text is rebuilt in a 1024-byte buffer, so a text that grows past that is cut before the
  // caller's own limit applies.
  char result[SCULVO_PARAMS_MAX] = "";
  bool found = false;
  for (const auto& entry : SplitSculVoParams(params)) {
    const bool match = entry.first == name;
    found = found || match;
    AppendCut(result, sizeof result, entry.first.c_str());
    AppendCut(result, sizeof result, "=");
    AppendCut(result, sizeof result, match ? value : entry.second.c_str());
    AppendCut(result, sizeof result, ";");
  }
  if (!found) {
    AppendCut(result, sizeof result, name);
    AppendCut(result, sizeof result, "=");
    AppendCut(result, sizeof result, value);
    AppendCut(result, sizeof result, ";");
  }
  // paramsLen is at least 1 here, so the copy keeps room for the terminator: with paramsLen 8, at
  // most 7 characters are copied.
  size_t n = strnlen(result, static_cast<size_t>(paramsLen) - 1);
  memcpy(params, result, n);
  params[n] = 0;
  return 0;
}

double GetSculVoParam(const char* params, const char* name) {
  if (!name) return -1.0;
  for (const auto& entry : SplitSculVoParams(params))
    if (entry.first == name) return atof(entry.second.c_str());
  return -1.0;
}
