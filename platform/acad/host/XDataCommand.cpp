// XDATA <handle|last> <app> <old> <new>: the string item (1000) of the
// application's XData that reads old is made to read new. A test tool, to give
// an entity XData that no command of the drawing would leave (a link that names
// another object, say); it fails when no item reads old.
#include "HostSession.h"

#include <string.h>
#include <wchar.h>

namespace acadhost {
namespace {

// Replaces the text of the first string item that reads old; false when none does.
bool ReplaceString(resbuf* chain, const std::wstring& old, const std::wstring& now) {
  for (resbuf* rb = chain; rb; rb = rb->rbnext) {
    if (rb->restype != 1000 || !rb->resval.rstring || old != rb->resval.rstring) continue;
    ACHAR* text = static_cast<ACHAR*>(acad_malloc((now.size() + 1) * sizeof(ACHAR)));
    if (!text) return false;
    wmemcpy(text, now.c_str(), now.size() + 1);
    acad_free(rb->resval.rstring);
    rb->resval.rstring = text;
    return true;
  }
  return false;
}

}  // namespace

void Session::xdata(const std::vector<std::string>& args, const Line& line) {
  const std::string& which = args[0];
  AcDbObjectId id = EntityNamed(which);
  AcDbEntity* entity = nullptr;
  if (id.isNull() || acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk) {
    Fail(line.where + ": no entity " + which + " to change");
    return;
  }
  resbuf* chain = entity->xData(acstubFromUtf8(args[1]).c_str());
  bool changed = chain && ReplaceString(chain, acstubFromUtf8(args[2]), acstubFromUtf8(args[3])) &&
                 entity->setXData(chain) == Acad::eOk;
  if (chain) acutRelRb(chain);
  entity->close();
  if (!changed) Fail(line.where + ": " + which + " has no XData string \"" + args[2] + "\" of " + args[1]);
}

}  // namespace acadhost
