// The qualified name of a function from the compiler's full signature, so
// that reports name "Registry::SetRootKey" rather than just "SetRootKey".
#include "Dbg.h"

#include <string.h>

std::string DbgFunctionName(const char* signature) {
  if (!signature) return std::string();
  std::string text = signature;
  // The parameter list opens at the first "(" outside template arguments;
  // "operator()" carries one pair of its own.
  size_t open = std::string::npos;
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '<') ++depth;
    else if (c == '>' && depth > 0) --depth;
    else if (c == '(' && depth == 0) {
      if (text.compare(i, 2, "()") == 0 && i >= 8 && text.compare(i - 8, 8, "operator") == 0) {
        ++i;
        continue;
      }
      open = i;
      break;
    }
  }
  std::string name = text.substr(0, open);
  // The return type ends at the last blank outside template arguments.
  depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == '<') ++depth;
    else if (c == '>' && depth > 0) --depth;
    else if (c == ' ' && depth == 0 && name.compare(0, i, "operator") != 0 &&
             (i < 8 || name.compare(i - 8, 8, "operator") != 0))
      start = i + 1;
  }
  name = name.substr(start);
  const char anonymous[] = "{anonymous}::";
  for (size_t at; (at = name.find(anonymous)) != std::string::npos;)
    name.erase(at, sizeof(anonymous) - 1);
  return name;
}
