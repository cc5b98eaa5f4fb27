// Selection sets: made from "select" and "pick" answers in the order the script
// lists the entities, or from the drawing's last entity.
#include "acstubInternal.h"

#include <map>
#include <sstream>

namespace {
// Selection sets keyed by the number that acedSSGet writes to ss[0]. Each set is a copy of the ids
// in the order they were resolved.
std::map<Adesk::LongPtr, std::vector<AcDbObjectId>> g_sets;
// Keys start at 1 and are never reused, so an ss[0] of 0 (as cleared by acedSSGet) never names a
// set.
Adesk::LongPtr g_nextSet = 1;

// Stores a copy of ids under a fresh key. ss[1] is always 0.
int MakeSet(const std::vector<AcDbObjectId>& ids, ads_name ss) {
  Adesk::LongPtr key = g_nextSet++;
  g_sets[key] = ids;
  ss[0] = key;
  ss[1] = 0;
  return RTNORM;
}

// "Esc" / "Enter" answers; 0 when the answer is neither.
int SpecialAnswer(const std::string& value) {
  // "Esc" cancels. "Enter" or an empty answer means nothing was selected, which is reported as
  // RTERROR.
  if (_stricmp(value.c_str(), "Esc") == 0) return RTCAN;
  if (_stricmp(value.c_str(), "Enter") == 0 || value.empty()) return RTERROR;
  return 0;
}

std::string ModeText(const ACHAR* mode) {
  std::string m = mode ? acstub::Utf8(mode) : std::string();
  // Only one leading underscore is removed, so "_L" becomes "L".
  if (!m.empty() && m[0] == '_') m.erase(0, 1);  // the English-name prefix
  return m;
}
}  // namespace

// Mode "L" makes a set of the last entity. Mode ":$:S" makes a single pick, with its prompt taken
// from pt1. An empty mode selects from a scripted "select" answer, and any other mode gives
// RTERROR.
int acedSSGet(const ACHAR* modeText, const void* pt1, const void*, const resbuf*, ads_name ss) {
  if (!ss) return RTERROR;
  ss[0] = ss[1] = 0;
  std::string mode = ModeText(modeText);
  if (mode == "L") {
    AcDbObjectId last = acstubLastEntity();
    return last.isNull() ? RTERROR : MakeSet({last}, ss);
  }
  bool single = mode == ":$:S";
  if (!mode.empty() && !single) return RTERROR;  // other modes are not offered
  std::wstring prompt = L"\nSelect objects: ";
  if (single && pt1) {
    // In ":$:S" mode, pt1 points to an array of prompts, and only the first is used when it is not
    // null.
    const ACHAR* const* prompts = static_cast<const ACHAR* const*>(pt1);
    if (prompts[0]) prompt = prompts[0];
  }
  acstub::Prompt(prompt);
  AcstubAnswer answer;
  if (!acstub::NextAnswer(single ? "pick" : "select", prompt, answer)) return RTCAN;
  acutPrintf(L"%ls\n", acstub::Wide(answer.value).c_str());
  if (int special = SpecialAnswer(answer.value)) return special;
  std::vector<AcDbObjectId> ids;
  std::istringstream tokens(answer.value);
  std::string token;
  // The answer is split on whitespace and each token is resolved to an entity. One bad token
  // cancels the whole selection. A token given twice adds the entity twice.
  while (tokens >> token) {
    AcDbObjectId id;
    std::string error;
    if (!acstub::ResolveEntity(token, id, error)) {
      acstubFailInput(answer.where + ": " + error);
      return RTCAN;
    }
    ids.push_back(id);
  }
  // A pick must name exactly one entity. For example, "a b" fails here even if both tokens
  // resolve.
  if (single && ids.size() != 1) {
    acstubFailInput(answer.where + ": a pick names exactly one entity");
    return RTCAN;
  }
  return MakeSet(ids, ss);
}

int acedSSLength(const ads_name ss, Adesk::Int32* len) {
  // A null ss or an unknown set number gives RTERROR.
  auto it = ss ? g_sets.find(ss[0]) : g_sets.end();
  if (it == g_sets.end() || !len) return RTERROR;
  *len = (Adesk::Int32)it->second.size();
  return RTNORM;
}

int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entity) {
  auto it = ss ? g_sets.find(ss[0]) : g_sets.end();
  // i must lie in 0..size-1.
  if (it == g_sets.end() || !entity || i < 0 || (size_t)i >= it->second.size()) return RTERROR;
  return acdbGetAdsName(entity, it->second[i]) == Acad::eOk ? RTNORM : RTERROR;
}

int acedSSFree(const ads_name ss) {
  if (!ss || g_sets.erase(ss[0]) == 0) return RTERROR;
  return RTNORM;
}

// An ads_name carries the stub pointer in element 0. IsLiveStub refuses a stale or foreign value
// before it is used.
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name entity) {
  id.setNull();
  if (!entity) return Acad::eInvalidInput;
  AcDbStub* stub = reinterpret_cast<AcDbStub*>(entity[0]);
  if (!acstub::IsLiveStub(stub)) return Acad::eInvalidInput;
  id = AcDbObjectId(stub);
  return Acad::eOk;
}

// The inverse of acdbGetObjectId, and it writes 0 into element 1.
Acad::ErrorStatus acdbGetAdsName(ads_name entity, AcDbObjectId id) {
  if (!entity || !acstub::IsLiveStub(id.stub())) return Acad::eInvalidInput;
  entity[0] = reinterpret_cast<Adesk::LongPtr>(id.stub());
  entity[1] = 0;
  return Acad::eOk;
}

size_t acstubLiveSelectionSets() { return g_sets.size(); }
// Drops every set. Any ads_name still held afterwards makes the set functions return RTERROR.
void acstubFreeAllSelectionSets() { g_sets.clear(); }
