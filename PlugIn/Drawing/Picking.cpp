/*
 * Turns a prompt into a single-pick selection and opens the first object picked in the mode asked;
 * the caller owns the returned entity and must close it. entity_get_last reads the drawing's last
 * entity through a selection.
 */
#include "Picking.h"

#include "ObjectHolder.h"
#include "TempBstr.h"

#include <string.h>

namespace {
// Prompts are cut to 127 characters.
enum { PROMPT_SIZE = 128 };
}  // namespace

AcDbEntity* entity_pick_one(const char* prompt, AcDb::OpenMode mode) {
  char cut[PROMPT_SIZE] = "";
  if (prompt) {
    strncpy(cut, prompt, PROMPT_SIZE - 1);
    cut[PROMPT_SIZE - 1] = 0;
  }
  TempBstr wide(cut);
  const ACHAR* prompts[2] = {wide.Get() ? wide.Get() : L"", L""};
  AcDbObjectId id;
  {
    SelectionSet set;
    // ":$" takes the prompts given, ":S" ends the selection after one pick.
    if (set.Get(L":$:S", prompts) != RTNORM || !set.FirstObject(id)) return nullptr;
  }
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, mode, false) != Acad::eOk) return nullptr;
  return entity;
}

AcDbObjectId entity_get_last() {
  AcDbObjectId id;
  SelectionSet set;
  if (set.Get(L"L", nullptr) != RTNORM || !set.FirstObject(id)) return AcDbObjectId::kNull;
  return id;
}
