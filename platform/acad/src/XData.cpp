// XData: typed value chains (resbuf) over AutoCAD's allocator, and each object's
// XData per registered application.
#include "acstubInternal.h"

#include <string.h>

namespace {
// The storage shape of a value, chosen from its group code by KindOf.
enum class Kind { String, Binary, Point, Real, Short, Long, Unknown };

// XData codes are checked first and plain value codes after them; a code matching neither is
// Unknown, which carries no value and owns no memory.
Kind KindOf(int code) {
  if (code == 1000 || code == 1001 || code == 1002 || code == 1003 || code == 1005) return Kind::String;
  if (code == 1004) return Kind::Binary;
  if (code >= 1010 && code <= 1013) return Kind::Point;
  if (code >= 1040 && code <= 1042) return Kind::Real;
  if (code == 1070) return Kind::Short;
  if (code == 1071) return Kind::Long;
  // Ordinary value types, for chains outside XData.
  if (code == RTSTR) return Kind::String;
  if (code == RTREAL || code == RTANG || code == RTORINT) return Kind::Real;
  if (code == RTPOINT || code == RT3DPOINT) return Kind::Point;
  if (code == RTSHORT) return Kind::Short;
  if (code == RTLONG) return Kind::Long;
  return Kind::Unknown;
}

ACHAR* AllocText(const std::wstring& text) {
  // Copies the terminating null too, so the result is a complete C string for acad_free.
  ACHAR* out = (ACHAR*)acad_malloc((text.size() + 1) * sizeof(ACHAR));
  if (!out) return nullptr;
  wmemcpy(out, text.c_str(), text.size() + 1);
  return out;
}

// One chain item from a stored item; NULL when memory runs out.
resbuf* MakeItem(short code, const XItem* item, const std::wstring& app) {
  // acutNewRb zeroes the item, so rbnext starts null and an Unknown code yields an item with an
  // empty value.
  resbuf* rb = acutNewRb(code);
  if (!rb) return nullptr;
  switch (KindOf(code)) {
    case Kind::String:
      // For 1001 the text is the application name, which is why the 1001 item can be made with a
      // null item pointer.
      rb->resval.rstring = AllocText(code == 1001 ? app : item->text);
      if (!rb->resval.rstring) {
        // acutRelRb sees a String kind with a null pointer and frees the item alone.
        acutRelRb(rb);
        return nullptr;
      }
      break;
    case Kind::Binary:
      rb->resval.rbinary.clen = (short)item->bytes.size();
      // acad_malloc turns a size of 0 into 1 byte, so an empty binary still gets a buffer, and a
      // null result here means the allocation failed.
      rb->resval.rbinary.buf = (char*)acad_malloc(item->bytes.size());
      if (!rb->resval.rbinary.buf) {
        acutRelRb(rb);
        return nullptr;
      }
      if (!item->bytes.empty()) memcpy(rb->resval.rbinary.buf, item->bytes.data(), item->bytes.size());
      break;
    case Kind::Point:
      memcpy(rb->resval.rpoint, item->pt, sizeof item->pt);
      break;
    case Kind::Real:
      rb->resval.rreal = item->real;
      break;
    case Kind::Short:
      rb->resval.rint = (short)item->number;
      break;
    case Kind::Long:
      rb->resval.rlong = item->number;
      break;
    case Kind::Unknown:
      break;
  }
  return rb;
}

bool AppendApp(const XApp& app, resbuf*& head, resbuf*& tail) {
  // The first linked item becomes head and later ones hang off tail. A null item stops the append;
  // items already linked stay in the chain for the caller to release.
  auto link = [&](resbuf* rb) {
    if (!rb) return false;
    (tail ? tail->rbnext : head) = rb;
    tail = rb;
    return true;
  };
  // Each application's part begins with its 1001 name item, followed by its stored items in order.
  if (!link(MakeItem(1001, nullptr, app.app))) return false;
  for (const XItem& item : app.items)
    if (!link(MakeItem(item.code, &item, app.app))) return false;
  return true;
}

// AutoCAD keeps at most 255 characters in a string item.
const size_t kMaxString = 255;
}  // namespace

resbuf* acutNewRb(int type) {
  resbuf* rb = (resbuf*)acad_malloc(sizeof(resbuf));
  if (!rb) return nullptr;
  // Zeroing leaves the value pointers null, so acutRelRb can free an item whose value was never
  // filled.
  memset(rb, 0, sizeof *rb);
  rb->restype = (short)type;
  return rb;
}

int acutRelRb(resbuf* chain) {
  while (chain) {
    resbuf* next = chain->rbnext;
    Kind kind = KindOf(chain->restype);
    // Strings and binaries are freed by the kind of their code, so any chain given here must own
    // that memory through acad_malloc.
    if (kind == Kind::String) acad_free(chain->resval.rstring);
    if (kind == Kind::Binary) acad_free(chain->resval.rbinary.buf);
    acad_free(chain);
    chain = next;
  }
  return RTNORM;
}

// A null regappName returns the XData of every application, in stored order; a given name is
// matched without regard to case.
resbuf* AcDbObject::xData(const ACHAR* regappName) const {
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  for (const XApp& app : imp_->xdata) {
    if (regappName && !acstub::SameName(app.app, regappName)) continue;
    // When an allocation fails, the partial chain is released and null is returned, the same
    // result as no XData.
    if (!AppendApp(app, head, tail)) {
      acutRelRb(head);
      return nullptr;
    }
  }
  return head;
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (!xdata) return Acad::eInvalidInput;
  // The chain must open with a 1001 item, so every later item has an entry in apps to join.
  if (xdata->restype != 1001) return Acad::eInvalidInput;
  // An object not yet in a database checks names against the working database.
  AcDbDatabase* db = database() ? database() : acstub::WorkingDb();
  // Read the whole chain first, so that a bad item changes nothing.
  std::vector<XApp> apps;
  for (const resbuf* rb = xdata; rb; rb = rb->rbnext) {
    if (rb->restype == 1001) {
      if (!rb->resval.rstring || !*rb->resval.rstring) return Acad::eInvalidInput;
      // The name must be a registered application. The stored name is the record's own, so a
      // different case in the chain does not create a second entry.
      if (!db || acstub::FindRecord(db->regAppTableId(), rb->resval.rstring).isNull())
        return Acad::eRegappIdNotFound;
      XApp app;
      app.app = acstub::PeekAs<AcDbRegAppTableRecord>(acstub::FindRecord(db->regAppTableId(), rb->resval.rstring))->name();
      apps.push_back(app);
      continue;
    }
    XItem item;
    item.code = rb->restype;
    // Any code outside 1000 to 1071, or one inside it that has no kind (1006, for example),
    // refuses the whole chain.
    switch (rb->restype < 1000 || rb->restype > 1071 ? Kind::Unknown : KindOf(rb->restype)) {
      case Kind::String:
        if (!rb->resval.rstring || wcslen(rb->resval.rstring) > kMaxString) return Acad::eInvalidInput;
        item.text = rb->resval.rstring;
        break;
      case Kind::Binary:
        // A binary item holds 0 to 127 bytes, and a buffer is required only when the length is not
        // 0.
        if (rb->resval.rbinary.clen < 0 || rb->resval.rbinary.clen > 127 ||
            (rb->resval.rbinary.clen && !rb->resval.rbinary.buf))
          return Acad::eInvalidInput;
        item.bytes.assign(rb->resval.rbinary.buf, rb->resval.rbinary.buf + rb->resval.rbinary.clen);
        break;
      case Kind::Point:
        memcpy(item.pt, rb->resval.rpoint, sizeof item.pt);
        break;
      case Kind::Real:
        item.real = rb->resval.rreal;
        break;
      case Kind::Short:
        item.number = rb->resval.rint;
        break;
      case Kind::Long:
        item.number = rb->resval.rlong;
        break;
      case Kind::Unknown:
        return Acad::eInvalidInput;
    }
    apps.back().items.push_back(item);
  }
  // Each application named is replaced; one named with nothing after it is removed.
  for (XApp& app : apps) {
    auto& list = imp_->xdata;
    auto it = list.begin();
    while (it != list.end() && !acstub::SameName(it->app, app.app)) ++it;
    // An empty part removes the application; removing one that is not there does nothing.
    if (app.items.empty()) {
      if (it != list.end()) list.erase(it);
    } else if (it != list.end()) {
      *it = app;
    } else {
      list.push_back(app);
    }
  }
  return Acad::eOk;
}
