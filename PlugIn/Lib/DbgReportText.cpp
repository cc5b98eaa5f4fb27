/*
 * Both texts are built by appending each part that its flag bit or non-empty text allows, then cut
 * to DBG_TEXT_MAX; the report line gets its newline back after the cut.
 */
#include "DbgReportText.h"

#include "Dbg.h"

namespace {
const char kSeparator[] = "  -  ";

bool HasText(const char* text) { return text && *text; }
const char* OrEmpty(const char* text) { return text ? text : ""; }
}  // namespace

std::string DbgComposeReportLine(const char* kind, int flags, const char* message,
                                 const char* file, int line, const char* function) {
  std::string text;
  if (HasText(kind)) {
    text += kind;
    text += kSeparator;
  }
  if (flags & DBG_FUNCTION) {
    text += OrEmpty(function);
    text += "(...)";
  }
  if (HasText(message)) {
    // A separator comes before the message only when something precedes it, so with no kind and no
    // function the line starts with the quote.
    if (!text.empty()) text += kSeparator;
    text += '"';
    text += message;
    text += '"';
  }
  if (flags & DBG_FILE_LINE) {
    text += kSeparator;
    text += OrEmpty(file);
    text += '#';
    text += std::to_string(line);
  }
  // A long line is cut, but it stays one line of the log.
  if (text.size() > DBG_TEXT_MAX - 1) text.resize(DBG_TEXT_MAX - 1);
  // The cut above leaves room for this newline: a 5000-character line becomes 4095 characters plus
  // the newline, DBG_TEXT_MAX in all.
  text += '\n';
  return text;
}

std::string DbgComposeMessageBoxText(int flags, const char* message, const char* file,
                                     int line, const char* function) {
  std::string text;
  if (HasText(message)) {
    text += "Details\t:  ";
    text += message;
  }
  if (flags & DBG_FUNCTION) {
    text += "\nFunction\t:  ";
    text += OrEmpty(function);
    text += "(...)";
  }
  if (flags & DBG_FILE_LINE) {
    text += "\nFile\t:  ";
    text += OrEmpty(file);
    text += "\nLine\t:  ";
    text += std::to_string(line);
  }
  if (text.size() > DBG_TEXT_MAX) text.resize(DBG_TEXT_MAX);
  return text;
}
