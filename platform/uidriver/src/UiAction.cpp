// Text form of the driver's actions, for scripts.
#include "uiaction.h"

#include <windows.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace uidriver {
namespace {

// Maps a keyword to its kind and argument shape; args drives both ParseAction and FormatAction, so
// the two read and write the same form.
struct Word {
  const char* word;
  ActionKind kind;
  enum { None, Id, IdText, IdNumber, Text, Button } args;
};

// Every ActionKind appears exactly once, so the first kind match in FormatAction is the only one.
const Word kWords[] = {
    {"text", ActionKind::SetText, Word::IdText},
    {"select", ActionKind::SelectText, Word::IdText},
    {"index", ActionKind::SelectIndex, Word::IdNumber},
    {"check", ActionKind::Check, Word::IdNumber},
    {"click", ActionKind::Click, Word::Id},
    {"ok", ActionKind::Ok, Word::None},
    {"cancel", ActionKind::Cancel, Word::None},
    {"close", ActionKind::Close, Word::None},
    {"snapshot", ActionKind::Snapshot, Word::None},
    {"screenshot", ActionKind::Screenshot, Word::Text},
    {"expect", ActionKind::Expect, Word::Text},
    {"file", ActionKind::FilePath, Word::Text},
    {"filecancel", ActionKind::FileCancel, Word::None},
    {"msgbox", ActionKind::MessageBoxButton, Word::Button},
};

struct ButtonName {
  const char* name;
  int id;
};

// Message-box button names with their Windows dialog ids.
const ButtonName kButtons[] = {{"ok", IDOK},       {"cancel", IDCANCEL}, {"abort", IDABORT},
                               {"retry", IDRETRY}, {"ignore", IDIGNORE}, {"yes", IDYES},
                               {"no", IDNO}};

// Splits off the next blank-separated word; the rest keeps its inner blanks.
std::string NextWord(std::string& rest) {
  // Only blanks and tabs separate words, and just one separator after the word is dropped: "text
  // 1083  x" yields "text", then "1083", and leaves " x" with its blank.
  size_t start = rest.find_first_not_of(" \t");
  if (start == std::string::npos) {
    // A blank line yields an empty word, which matches no keyword and is reported as unknown
    // action "".
    rest.clear();
    return {};
  }
  size_t end = rest.find_first_of(" \t", start);
  std::string word = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
  rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
  return word;
}

bool ReadInt(const std::string& word, int& value) {
  if (word.empty()) return false;
  char* end = nullptr;
  long v = strtol(word.c_str(), &end, 10);
  // The whole word must be digits after an optional sign, so "12x" is rejected while "-3" is
  // accepted.
  if (*end != '\0' || v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

std::string Lower(std::string s) {
  // Keywords and button names become case-insensitive through this, so "OK" reads as ok; text
  // arguments keep their case.
  for (char& c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string TrimEnd(std::string s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
  return s;
}

}  // namespace

bool ParseAction(const std::string& line, Action& action, std::string& error) {
  std::string rest = TrimEnd(line);
  std::string word = Lower(NextWord(rest));
  const Word* found = nullptr;
  for (const Word& w : kWords)
    if (word == w.word) found = &w;
  if (!found) {
    error = "unknown action \"" + word + "\"";
    return false;
  }
  Action a;
  a.kind = found->kind;
  // These give ok and cancel the same ids that Action::Ok() and Action::Cancel() set.
  if (a.kind == ActionKind::Ok) a.id = IDOK;
  if (a.kind == ActionKind::Cancel) a.id = IDCANCEL;
  switch (found->args) {
    case Word::None:
      break;
    case Word::Id:
    case Word::IdText:
    case Word::IdNumber:
      // "click" with no id gives an empty word, which ReadInt rejects.
      if (!ReadInt(NextWord(rest), a.id)) {
        error = word + ": a control id is missing";
        return false;
      }
      if (found->args == Word::IdText) {
        a.text = rest;  // the rest of the line as it stands, may be empty
      } else if (found->args == Word::IdNumber && !ReadInt(NextWord(rest), a.number)) {
        error = word + ": a number is missing";
        return false;
      }
      break;
    case Word::Text:
      // The text keeps its inner blanks, so paths containing spaces work; "expect" alone fails.
      a.text = rest;
      if (a.text.empty()) {
        error = word + ": the text is missing";
        return false;
      }
      break;
    case Word::Button: {
      std::string name = Lower(NextWord(rest));
      // A plain number is accepted first and a known name then sets the id: "msgbox 7" gives 7 and
      // "msgbox Yes" gives IDYES; any further words are ignored.
      bool ok = ReadInt(name, a.number);
      for (const ButtonName& b : kButtons)
        if (name == b.name) {
          a.number = b.id;
          ok = true;
        }
      if (!ok) {
        error = "msgbox: unknown button \"" + name + "\"";
        return false;
      }
      break;
    }
  }
  // The caller's action is written only on success and stays untouched on any error.
  action = a;
  return true;
}

std::string FormatAction(const Action& action) {
  for (const Word& w : kWords) {
    if (w.kind != action.kind) continue;
    std::string s = w.word;
    switch (w.args) {
      case Word::None:
        break;
      case Word::Id:
        s += " " + std::to_string(action.id);
        break;
      case Word::IdText:
        // An empty text gives "text 5 " with a trailing blank, which ParseAction reads back as id
        // 5 with empty text.
        s += " " + std::to_string(action.id) + " " + action.text;
        break;
      case Word::IdNumber:
        s += " " + std::to_string(action.id) + " " + std::to_string(action.number);
        break;
      case Word::Text:
        s += " " + action.text;
        break;
      case Word::Button: {
        std::string name = std::to_string(action.number);
        for (const ButtonName& b : kButtons)
          if (b.id == action.number) name = b.name;
        s += " " + name;
        break;
      }
    }
    return s;
  }
  // Every listed enumerator has a table entry, so this is reached only for a value outside them.
  return "?";
}

}  // namespace uidriver
