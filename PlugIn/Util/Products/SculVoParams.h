// Model parameter texts: entries "name=value" each ended by ";" (for example
// "L=1200;W=900;"). An entry without "=" is all name with an empty value; an
// empty entry between two ";" has an empty name and value. Names compare with
// letter case.
#pragma once

#include <string>
#include <utility>
#include <vector>

enum {
  SCULVO_PARAMS_MAX = 1024,   // longest parameter text a caller may hand over (bytes)
  SCULVO_PARAM_ENTRY = 128,   // an entry is read cut to 127 characters
};

// Sets the entry name to value: replaces the value of every entry of that name,
// else appends "name=value;". The result is cut to fit min(paramsLen, 1024)
// bytes with its terminator. 0, or -1 (reported; params unchanged) when
// paramsLen is over 1024 or negative.
int SetSculVoParam(char* params, int paramsLen, const char* name, const char* value);

// The value of the first entry of that name read as a number; -1.0 when there
// is none. Only the first 1024 characters are looked at.
double GetSculVoParam(const char* params, const char* name);

// The entries of a parameter text in order, each cut to 127 characters.
std::vector<std::pair<std::string, std::string>> SplitSculVoParams(const char* params);
