// The ordered queue of scripted answers that every user-input request draws from.
#include "acstubInternal.h"

#include <ctype.h>
#include <deque>
#include <stdlib.h>

namespace {
// Answers not yet taken, the next at the front; library requests and the dialog driver draw from
// this one queue.
std::deque<AcstubAnswer> g_queue;
std::string g_failure;
// Counts the dialog, file-dialog and message-box answers queued so far, so that each gets its
// sequence number 1, 2, ... to compare with the driver's count of used answers.
size_t g_externalQueued = 0;
size_t (*g_externalConsumed)() = nullptr;
AcstubAnswerSource g_source = nullptr;
void (*g_listener)() = nullptr;

bool IsExternal(const std::string& kind) { return kind == "dialog" || kind == "filedlg" || kind == "msgbox"; }

// Drops the dialog answers at the front that the driver has already used.
void DropUsedExternal() {
  // Without a progress callback no answer counts as used, so none is dropped here.
  size_t used = g_externalConsumed ? g_externalConsumed() : 0;
  while (!g_queue.empty() && g_queue.front().externalSeq && g_queue.front().externalSeq <= used) g_queue.pop_front();
}

const char* const kKinds[] = {"point", "angle", "pick", "select", "dialog", "filedlg", "msgbox"};

// Strips leading and trailing whitespace; an all-blank string gives an empty one.
std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && isspace((unsigned char)s[b])) ++b;
  while (e > b && isspace((unsigned char)s[e - 1])) --e;
  return s.substr(b, e - b);
}

// For example where "script.txt:12", kind "point" and value "Esc" give script.txt:12: "point Esc".
std::string Describe(const AcstubAnswer& a) {
  return (a.where.empty() ? "" : a.where + ": ") + "\"" + a.kind + (a.value.empty() ? "" : " " + a.value) + "\"";
}
}  // namespace

bool acstubParseAnswer(const std::string& line, const std::string& where, AcstubAnswer& answer, std::string& error) {
  std::string text = Trim(line);
  // With no blank the whole text is the kind and the value stays empty; an empty line yields kind
  // "" and is rejected as unknown.
  size_t cut = text.find_first_of(" \t");
  std::string kind = text.substr(0, cut);
  for (auto& c : kind) c = (char)tolower((unsigned char)c);
  for (const char* k : kKinds)
    if (kind == k) {
      answer.kind = kind;
      answer.value = cut == std::string::npos ? std::string() : Trim(text.substr(cut));
      answer.where = where;
      return true;
    }
  error = "unknown answer kind \"" + kind + "\"";
  return false;
}

void acstubQueueAnswer(const AcstubAnswer& answer) {
  g_queue.push_back(answer);
  // Only dialog-type answers get a sequence number; every other answer keeps 0, which
  // DropUsedExternal never drops.
  if (IsExternal(answer.kind)) g_queue.back().externalSeq = ++g_externalQueued;
}
size_t acstubAnswersLeft() {
  DropUsedExternal();
  return g_queue.size();
}
void acstubSetExternalAnswerProgress(size_t (*consumed)()) { g_externalConsumed = consumed; }
void acstubSetAnswerSource(AcstubAnswerSource source) { g_source = source; }
void acstubSetAnswerListener(void (*taken)()) { g_listener = taken; }

std::vector<AcstubAnswer> acstubPeekAnswers() {
  DropUsedExternal();
  return std::vector<AcstubAnswer>(g_queue.begin(), g_queue.end());
}

std::vector<AcstubAnswer> acstubTakeRemainingAnswers() {
  DropUsedExternal();
  std::vector<AcstubAnswer> out(g_queue.begin(), g_queue.end());
  g_queue.clear();
  return out;
}

bool acstubNextAnswer(const char* kind, const std::string& request, AcstubAnswer& answer) {
  if (!g_failure.empty()) return false;  // the run has failed: every request ends
  DropUsedExternal();
  // The outside source is asked only when the queue is empty; a wrong kind at the front still
  // fails, and no listener is called for a sourced answer.
  if (g_queue.empty() && g_source) return g_source(kind, request, answer);
  if (g_queue.empty()) {
    acstubFailInput(request + " needs a \"" + kind + "\" answer, but no answer is left");
    return false;
  }
  // On a wrong kind the answer stays queued, and the recorded failure makes every later request
  // fail at once until the failure is cleared.
  if (g_queue.front().kind != kind) {
    acstubFailInput(request + " needs a \"" + kind + "\" answer, but the next answer is " + Describe(g_queue.front()));
    return false;
  }
  answer = g_queue.front();
  g_queue.pop_front();
  // Called after the pop so that the host sees the answer that is now next.
  if (g_listener) g_listener();
  return true;
}

void acstubFailInput(const std::string& message) {
  // The first message is the one kept for acstubInputFailure, but every message is printed.
  if (g_failure.empty()) g_failure = message;
  acutPrintf(L"\n*** script: %ls\n", acstub::Wide(message).c_str());
}
std::string acstubInputFailure() { return g_failure; }
void acstubClearInputFailure() { g_failure.clear(); }

namespace acstub {
bool NextAnswer(const char* kind, const std::wstring& request, AcstubAnswer& answer) {
  return acstubNextAnswer(kind, Utf8(request), answer);
}

// The whole trimmed text must be a number: " 2 " gives 2, while "1.5x" and "" fail.
bool ParseNumber(const std::string& text, double& value) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  char* end = nullptr;
  value = strtod(t.c_str(), &end);
  return end && *end == '\0';
}

// "1,2" gives (1,2,0) and "1,2,3" all three; one part, four parts or an empty part such as "1,,2"
// fail, and pt may be partly written then.
bool ParsePoint(const std::string& text, double pt[3]) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (parts.size() < 2 || parts.size() > 3) return false;
  pt[2] = 0;
  for (size_t i = 0; i < parts.size(); ++i)
    if (!ParseNumber(parts[i], pt[i])) return false;
  return true;
}

bool ResolveEntity(const std::string& token, AcDbObjectId& id, std::string& error) {
  AcDbDatabase* db = WorkingDb();
  // The id is nulled first so that every failure leaves it null.
  id.setNull();
  if (!db) {
    error = "no drawing is open";
    return false;
  }
  if (_stricmp(token.c_str(), "last") == 0) {
    id = acstubLastEntity();
    if (id.isNull()) error = "the drawing has no last entity";
    return !id.isNull();
  }
  char* end = nullptr;
  // Tokens are hexadecimal handles, so "2A4" is 0x2A4; trailing characters or a zero value are
  // rejected.
  unsigned long long value = strtoull(token.c_str(), &end, 16);
  if (token.empty() || !end || *end || value == 0) {
    error = "\"" + token + "\" is neither a handle nor \"last\"";
    return false;
  }
  // The handle must name an entity, not merely an object.
  if (db->getAcDbObjectId(id, false, AcDbHandle(value)) != Acad::eOk || !AcDbEntity::cast(Peek(id))) {
    error = "no entity has the handle " + token;
    id.setNull();
    return false;
  }
  if (id.isErased()) {
    error = "the entity " + token + " is erased";
    id.setNull();
    return false;
  }
  return true;
}

void Prompt(const std::wstring& text) { acutPrintf(L"%ls", text.c_str()); }
}  // namespace acstub
