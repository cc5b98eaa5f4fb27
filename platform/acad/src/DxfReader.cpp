// Reads the DXF files that DxfWriter.cpp writes (and similar R2000 files):
// header variables, the LTYPE, LAYER, STYLE, APPID and BLOCK_RECORD tables,
// blocks and entities with their handles and XData. Bad input gives a message
// naming the line, never a half-read drawing.
#include "acstubInternal.h"
#include "acad/acstubFile.h"

#include <errno.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

namespace {
using namespace acstub;

// One group: its code, its value line with any CR removed, and the file line of the code, counted
// from 1, for messages.
struct Pair {
  int code;
  std::string value;
  size_t line;
};

// Thrown for every read error; read() deletes the unfinished database on its way out and
// acstubReadDxf turns the message into the error text.
struct Failure {
  std::string message;
};

// cp1252 for bytes 0x80-0x9F; Latin-1 above.
const wchar_t kCp1252[32] = {0x20AC, 0x81, 0x201A, 0x192, 0x201E, 0x2026, 0x2020, 0x2021, 0x2C6, 0x2030, 0x160,
                             0x2039, 0x152, 0x8D, 0x17D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                             0x2013, 0x2014, 0x2DC, 0x2122, 0x161, 0x203A, 0x153, 0x9D, 0x17E, 0x178};

// Turns DXF bytes into wide text. ^ followed by a character gives a control code, so ^J becomes
// 0x0A, while ^ and a space give a plain ^. \U+ with four hex digits gives that code point, so
// \U+00E9 becomes é; with bad digits the backslash is kept and the rest read as plain bytes. Bytes
// 0x80-0x9F go through the table, and every other byte keeps its value.
std::wstring Decode(const std::string& s) {
  std::wstring out;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = (unsigned char)s[i];
    if (c == '^' && i + 1 < s.size()) {
      char n = s[++i];
      out += n == ' ' ? L'^' : (wchar_t)((n - 0x40) & 0x7F);
    } else if (c == '\\' && s.compare(i, 3, "\\U+") == 0 && i + 7 <= s.size()) {
      char* end = nullptr;
      std::string hex = s.substr(i + 3, 4);
      unsigned long v = strtoul(hex.c_str(), &end, 16);
      if (end && *end == 0) {
        out += (wchar_t)v;
        // Skips to the last hex digit; the loop's own increment then moves past the whole
        // seven-character escape.
        i += 6;
      } else {
        out += L'\\';
      }
    } else if (c >= 0x80 && c < 0xA0) {
      out += kCp1252[c - 0x80];
    } else {
      out += (wchar_t)c;
    }
  }
  return out;
}

// The whole file is split into pairs at construction; read() then walks them with pos_ as the one
// cursor shared by every section handler, each of which leaves pos_ just past the pair that ends
// its part.
class Reader {
public:
  explicit Reader(const std::string& text) { split(text); }

  // The database is built without default records, so every table and record comes from the file.
  // Sections are handled in file order until an EOF pair or the end of the pairs, with unknown
  // names skipped whole; finish() then checks and completes the drawing.
  AcDbDatabase* read() {
    db_ = new AcDbDatabase(false);
    try {
      while (pos_ < pairs_.size()) {
        const Pair& p = pairs_[pos_];
        if (p.code == 0 && p.value == "EOF") break;
        if (p.code != 0 || p.value != "SECTION") fail(p, "a SECTION was expected");
        ++pos_;
        // need consumes the group 2 name, so each handler starts at its section's first object.
        const Pair& name = need(2);
        if (name.value == "HEADER") header();
        else if (name.value == "TABLES") tables();
        else if (name.value == "BLOCKS") blocks();
        else if (name.value == "ENTITIES") entities();
        else skipSection();
      }
      finish();
    } catch (const Failure&) {
      delete db_;
      throw;
    }
    return db_;
  }

private:
  [[noreturn]] static void fail(const Pair& p, const std::string& what) {
    throw Failure{Format("line %zu: %s (group %d \"%s\")", p.line, what.c_str(), p.code, p.value.c_str())};
  }
  [[noreturn]] void failEnd(const std::string& what) { throw Failure{"unexpected end of file: " + what}; }

  // Lines are taken in twos, a group code then its value. A trailing CR is dropped so CRLF files
  // read the same, and a last line without a newline still counts. The code may have spaces around
  // it but must be a whole number from 0 to kLastGroupCode, and an odd line count fails at its
  // last code.
  void split(const std::string& text) {
    size_t at = 0, line = 0;
    auto next = [&](std::string& out) {
      if (at >= text.size()) return false;
      size_t nl = text.find('\n', at);
      out = text.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
      if (!out.empty() && out.back() == '\r') out.pop_back();
      at = nl == std::string::npos ? text.size() : nl + 1;
      ++line;
      return true;
    };
    std::string code, value;
    while (next(code)) {
      size_t codeLine = line;
      if (!next(value)) throw Failure{Format("line %zu: a group code without a value", codeLine)};
      char* end = nullptr;
      errno = 0;
      long c = strtol(code.c_str(), &end, 10);
      while (end && *end == ' ') ++end;
      if (!end || *end || code.find_first_not_of(' ') == std::string::npos || errno == ERANGE || c < 0 ||
          c > kLastGroupCode)
        throw Failure{Format("line %zu: \"%s\" is not a group code", codeLine, code.c_str())};
      pairs_.push_back({(int)c, value, codeLine});
    }
  }

  // Consumes the next pair whatever its code, then fails when it is not the one expected; running
  // out of pairs names the missing group.
  const Pair& need(int code) {
    if (pos_ >= pairs_.size()) failEnd(Format("group %d", code));
    const Pair& p = pairs_[pos_++];
    if (p.code != code) fail(p, Format("group %d was expected", code));
    return p;
  }

  // The pairs of one object: from its 0 group up to the next 0 group.
  std::vector<Pair> object() {
    // The first pair is taken whatever its code, so the result always has an element 0 for callers
    // to test; the next 0 group is left for the following call.
    std::vector<Pair> out;
    if (pos_ >= pairs_.size()) failEnd("an object");
    out.push_back(pairs_[pos_++]);
    while (pos_ < pairs_.size() && pairs_[pos_].code != 0) out.push_back(pairs_[pos_++]);
    return out;
  }

  // Stops after consuming ENDSEC; a section never closed fails as an unexpected end of file.
  void skipSection() {
    while (pos_ < pairs_.size() && !(pairs_[pos_].code == 0 && pairs_[pos_].value == "ENDSEC")) ++pos_;
    if (pos_ >= pairs_.size()) failEnd("ENDSEC");
    ++pos_;
  }

  // The whole value must be a finite number, spaces around it allowed; empty text, trailing
  // characters, infinities and NaN fail.
  static double Real(const Pair& p) {
    char* end = nullptr;
    double v = strtod(p.value.c_str(), &end);
    while (end && *end == ' ') ++end;
    if (p.value.empty() || !end || *end || !isfinite(v)) fail(p, "not a number");
    return v;
  }
  // A group code's whole numbers are 16 bits wide, or 32 for these codes.
  static bool Is32Bit(int code) {
    // Any other code is held to 16 bits, so group 70 with 40000 fails while group 90 with the same
    // value reads.
    return (code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459) || code == 1071;
  }
  static long Int(const Pair& p) {
    char* end = nullptr;
    errno = 0;
    long long v = strtoll(p.value.c_str(), &end, 10);
    while (end && *end == ' ') ++end;
    if (p.value.empty() || !end || *end) fail(p, "not a whole number");
    bool wide = Is32Bit(p.code);
    long long lowest = wide ? INT32_MIN : INT16_MIN, highest = wide ? INT32_MAX : INT16_MAX;
    if (errno == ERANGE || v < lowest || v > highest)
      fail(p, wide ? "a whole number beyond 32 bits" : "a whole number beyond 16 bits");
    return (long)v;
  }
  // Handles are hexadecimal and nonzero, so 1F reads as 31 and 0 fails, 0 being what add() takes
  // as no handle.
  static uint64_t Handle(const Pair& p) {
    char* end = nullptr;
    errno = 0;
    unsigned long long v = strtoull(p.value.c_str(), &end, 16);
    if (p.value.empty() || !end || *end || v == 0 || errno == ERANGE) fail(p, "not a handle");
    return v;
  }

  // Fields of one object, by group code (the first of each; XData kept apart).
  struct Fields {
    std::vector<Pair> pairs;   // before the XData
    std::vector<Pair> xdata;
    // Returns the nth pair with the code, counting from 0, or null; only pairs before the XData
    // are searched.
    const Pair* find(int code, int nth = 0) const {
      for (const Pair& p : pairs)
        if (p.code == code && nth-- == 0) return &p;
      return nullptr;
    }
    std::string str(int code, const char* fallback = "") const {
      const Pair* p = find(code);
      return p ? p->value : fallback;
    }
    double real(int code, double fallback = 0) const {
      const Pair* p = find(code);
      return p ? Real(*p) : fallback;
    }
    long integer(int code, long fallback = 0) const {
      const Pair* p = find(code);
      return p ? Int(*p) : fallback;
    }
    // X comes from the given code and Y and Z from code+10 and code+20, each 0 when absent, so 10,
    // 20 and 30 form one point; without the X group the whole fallback is returned.
    AcGePoint3d point(int code, const AcGePoint3d& fallback = AcGePoint3d()) const {
      const Pair* p = find(code);
      if (!p) return fallback;
      return AcGePoint3d(Real(*p), real(code + 10), real(code + 20));
    }
    AcGeVector3d vector(int code, const AcGeVector3d& fallback) const {
      AcGePoint3d p = point(code, AcGePoint3d(fallback.x, fallback.y, fallback.z));
      return AcGeVector3d(p.x, p.y, p.z);
    }
  };

  // Everything from the first 1001 group on counts as XData, even ordinary codes after it.
  static Fields Split(std::vector<Pair> pairs) {
    Fields f;
    size_t i = 0;
    for (; i < pairs.size() && pairs[i].code != 1001; ++i) f.pairs.push_back(pairs[i]);
    for (; i < pairs.size(); ++i) f.xdata.push_back(pairs[i]);
    return f;
  }

  // Only $TILEMODE and $CLAYER are kept. The value pair is not consumed here: the next pass takes
  // it as a pair that is not group 9 and skips it. need(0) consumes the closing ENDSEC and fails
  // if the file ends first.
  void header() {
    while (pos_ < pairs_.size() && !(pairs_[pos_].code == 0 && pairs_[pos_].value == "ENDSEC")) {
      const Pair& var = pairs_[pos_++];
      if (var.code != 9) continue;
      if (pos_ >= pairs_.size()) failEnd("a header value");
      const Pair& value = pairs_[pos_];
      if (var.value == "$TILEMODE") db_->setTilemode(Int(value) != 0);
      if (var.value == "$CLAYER") clayer_ = Decode(value.value);
    }
    need(0);
  }

  // Each TABLE head is followed by its records up to ENDTAB. The five kept types get a table
  // object in their slot; records of any other type are read through and dropped, and for VPORT
  // only the table's handle is kept, for finish().
  void tables() {
    for (;;) {
      std::vector<Pair> head = object();
      if (head[0].value == "ENDSEC") return;
      if (head[0].value != "TABLE") fail(head[0], "a TABLE was expected");
      Fields t = Split(head);
      std::string type = t.str(2);
      AcDbObjectId* slot = type == "LTYPE" ? &db_->imp()->linetypeTable
                           : type == "LAYER" ? &db_->imp()->layerTable
                           : type == "STYLE" ? &db_->imp()->textStyleTable
                           : type == "APPID" ? &db_->imp()->regAppTable
                           : type == "BLOCK_RECORD" ? &db_->imp()->blockTable
                                                    : nullptr;
      if (type == "VPORT" && t.find(5)) vportHandle_ = Handle(*t.find(5));
      if (slot) {
        // Each type may appear once, since its slot is null only before its first table.
        if (!slot->isNull()) fail(head[0], "a second " + type + " table");
        AcDbObject* table = type == "LTYPE" ? (AcDbObject*)new AcDbLinetypeTable
                            : type == "LAYER" ? (AcDbObject*)new AcDbLayerTable
                            : type == "STYLE" ? (AcDbObject*)new AcDbTextStyleTable
                            : type == "APPID" ? (AcDbObject*)new AcDbRegAppTable
                                              : (AcDbObject*)new AcDbBlockTable;
        *slot = add(table, AcDbObjectId::kNull, t.find(5));
        xdata(table, t.xdata);
      }
      for (;;) {
        std::vector<Pair> rec = object();
        if (rec[0].value == "ENDTAB") break;
        if (rec[0].value == "ENDSEC" || rec[0].value == "EOF") fail(rec[0], "ENDTAB is missing");
        if (slot) record(type, *slot, Split(rec));
      }
    }
  }

  // Takes ownership of obj only on success: on a reused handle it deletes obj before failing, and
  // callers delete their own objects when they fail before calling here. An object without group 5
  // gets a synthetic handle from kSyntheticBase + 1 upward, which finish() renumbers; file handles
  // at or above that base are refused so the two ranges cannot meet.
  AcDbObjectId add(AcDbObject* obj, AcDbObjectId owner, const Pair* handle) {
    uint64_t h = handle ? Handle(*handle) : 0;
    if (h >= kSyntheticBase) fail(*handle, "a handle this host does not read");
    if (h && db_->imp()->byHandle.count(h)) {
      delete obj;
      fail(*handle, "the handle is used twice");
    }
    if (!h) h = ++syntheticHandle_;  // objects without a handle get one above the file's
    AcDbObjectId id = AddToDatabase(db_, obj, owner, h);
    // Entering the id in the owner's children is what places records in their table and entities
    // in their block; a null owner, as for tables, skips this.
    if (AcDbObject* o = Peek(owner)) o->imp()->children.push_back(id);
    return id;
  }

  // The name must be present, valid and new to its table. For layers, bit 1 of group 70 freezes, 2
  // sets VPDFLT and 4 locks; an absent colour is 7, and a negative one means off with its
  // magnitude as the colour, so 62 = -5 gives an off layer of colour 5.
  void record(const std::string& type, AcDbObjectId table, const Fields& f) {
    const Pair* name = f.find(2);
    if (!name) fail(f.pairs[0], "a table record without a name");
    std::wstring n = Decode(name->value);
    if (!FindRecord(table, n).isNull()) fail(*name, "a name used twice in its table");
    AcDbSymbolTableRecord* rec = nullptr;
    if (type == "LTYPE") {
      rec = new AcDbLinetypeTableRecord;
    } else if (type == "LAYER") {
      auto* layer = new AcDbLayerTableRecord;
      long flags = f.integer(70);
      long color = f.integer(62, 7);
      layer->setIsFrozen(flags & 1);
      layer->setVPDFLT(flags & 2);
      layer->setIsLocked(flags & 4);
      layer->setIsOff(color < 0);
      if (layer->setColorIndex((Adesk::UInt16)labs(color)) != Acad::eOk) {
        delete layer;
        fail(*f.find(62), "not a layer colour");
      }
      // The linetype name is resolved in finish(), after every section is read, so LTYPE may come
      // after LAYER in the file; a layer without group 6 gets CONTINUOUS.
      layerLinetypes_.push_back({layer, Decode(f.str(6, "CONTINUOUS"))});
      rec = layer;
    } else if (type == "STYLE") {
      auto* style = new AcDbTextStyleTableRecord;
      style->setTextSize(f.real(40));
      style->setXScale(f.real(41, 1));
      rec = style;
    } else if (type == "APPID") {
      rec = new AcDbRegAppTableRecord;
    } else {
      // A block record gets only its name here; its origin comes from its BLOCK entry.
      auto* block = new AcDbBlockTableRecord;
      rec = block;
    }
    if (rec->setName(n.c_str()) != Acad::eOk) {
      delete rec;
      fail(*name, "not a valid name");
    }
    add(rec, table, f.find(5));
    xdata(rec, f.xdata);
  }

  // Each BLOCK must match a BLOCK_RECORD already read, so TABLES has to come before BLOCKS. The
  // block's entities are owned by that record and are not added to layoutOrder.
  void blocks() {
    for (;;) {
      std::vector<Pair> head = object();
      if (head[0].value == "ENDSEC") return;
      if (head[0].value != "BLOCK") fail(head[0], "a BLOCK was expected");
      Fields b = Split(head);
      std::wstring name = Decode(b.str(2));
      AcDbObjectId block = FindRecord(db_->imp()->blockTable, name);
      if (block.isNull()) fail(head[0], "a block without a BLOCK_RECORD");
      AcDbBlockTableRecord* rec = PeekAs<AcDbBlockTableRecord>(block);
      // The writer flag is raised only around setOrigin and dropped after, so the record is not
      // left reported as open.
      rec->imp()->writer = true;
      rec->setOrigin(b.point(10));
      rec->imp()->writer = false;
      for (;;) {
        std::vector<Pair> ent = object();
        if (ent[0].value == "ENDBLK") break;
        if (ent[0].value == "ENDSEC" || ent[0].value == "EOF") fail(ent[0], "ENDBLK is missing");
        entity(Split(ent), block);
      }
    }
  }

  // Both layout blocks must exist before any entity is read. Group 67 equal to 1 puts an entity in
  // paper space, any other value or none in model space; each kept entity is appended to
  // layoutOrder in file order, while unknown types are left out.
  void entities() {
    AcDbObjectId model = FindRecord(db_->imp()->blockTable, ACDB_MODEL_SPACE);
    AcDbObjectId paper = FindRecord(db_->imp()->blockTable, ACDB_PAPER_SPACE);
    if (model.isNull() || paper.isNull()) throw Failure{"the drawing has no *Model_Space or *Paper_Space"};
    for (;;) {
      std::vector<Pair> ent = object();
      if (ent[0].value == "ENDSEC") return;
      if (ent[0].value == "EOF") fail(ent[0], "ENDSEC is missing");
      Fields f = Split(ent);
      AcDbObjectId owner = f.integer(67) == 1 ? paper : model;
      AcDbObjectId id = entity(f, owner);
      if (!id.isNull()) db_->imp()->layoutOrder.push_back(id);
    }
  }

  // Maps an OCS point to WCS, with X from acstubArbitraryXAxis and Y as the normal crossed with X;
  // CIRCLE, ARC, TEXT and INSERT positions pass through it, while LINE, ELLIPSE, MTEXT and 3DFACE
  // points are taken as given.
  static AcGePoint3d Wcs(const AcGePoint3d& ocs, const AcGeVector3d& n) {
    AcGeVector3d ax = acstubArbitraryXAxis(n), ay = n.normal().crossProduct(ax);
    return AcGePoint3d::kOrigin + ax * ocs.x + ay * ocs.y + n.normal() * ocs.z;
  }
  static double Radians(double degrees) { return degrees * kPi / 180.0; }

  AcDbObjectId style(const Fields& f) { return FindRecord(db_->imp()->textStyleTable, Decode(f.str(7, "STANDARD"))); }

  // An unknown type is noted in unknown_ and gives a null id without failing. The common
  // properties are checked before add(), so each failure until then deletes the entity itself.
  AcDbObjectId entity(const Fields& f, AcDbObjectId owner) {
    const std::string& type = f.pairs[0].value;
    AcGeVector3d n = f.vector(210, AcGeVector3d::kZAxis);
    // Without group 210 the normal is the Z axis, so a zero length can only come from the file and
    // find(210) is never null here.
    if (n.length() == 0) fail(*f.find(210), "a zero normal");
    AcDbEntity* e = nullptr;
    if (type == "LINE") {
      e = new AcDbLine(f.point(10), f.point(11));
    } else if (type == "CIRCLE") {
      e = new AcDbCircle(Wcs(f.point(10), n), n, f.real(40));
    } else if (type == "ARC") {
      e = new AcDbArc(Wcs(f.point(10), n), n, f.real(40), Radians(f.real(50)), Radians(f.real(51)));
    } else if (type == "ELLIPSE") {
      auto* el = new AcDbEllipse;
      // The ratio defaults to 1 and the parameters to a full turn, 0 to 2π.
      el->setRaw(f.point(10), n, f.vector(11, AcGeVector3d::kXAxis), f.real(40, 1), f.real(41), f.real(42, 2 * kPi));
      e = el;
    } else if (type == "3DFACE") {
      long flags = f.integer(70);
      // A missing fourth corner repeats the third, giving a triangle. Bits 1, 2, 4 and 8 of group
      // 70 mark edges invisible, while the constructor takes visibility, hence the negations.
      e = new AcDbFace(f.point(10), f.point(11), f.point(12), f.point(13, f.point(12)), !(flags & 1), !(flags & 2),
                       !(flags & 4), !(flags & 8));
    } else if (type == "TEXT") {
      auto* t = new AcDbText(Wcs(f.point(10), n), Decode(f.str(1)).c_str(), style(f), f.real(40), Radians(f.real(50)));
      t->setNormal(n);
      t->setWidthFactor(f.real(41, 1));
      t->setHorizontalMode((AcDb::TextHorzMode)f.integer(72));
      t->setVerticalMode((AcDb::TextVertMode)f.integer(73));
      t->setAlignmentPoint(Wcs(f.point(11), n));
      e = t;
    } else if (type == "MTEXT") {
      auto* m = new AcDbMText;
      std::string contents;
      // Group 3 chunks come first in file order and group 1 ends the text, so contents split over
      // several groups are joined before decoding.
      for (const Pair& p : f.pairs)
        if (p.code == 3) contents += p.value;
      contents += f.str(1);
      m->setContents(Decode(contents).c_str());
      m->setTextStyle(style(f));
      m->setTextHeight(f.real(40));
      m->setWidth(f.real(41));
      m->setAttachment((AcDbMText::AttachmentPoint)f.integer(71, 1));
      m->setFlowDirection((AcDbMText::FlowDirection)f.integer(72, 5));
      m->setLocation(f.point(10));
      m->setNormal(n);
      // A direction in group 11 wins over a rotation in group 50; with neither, the rotation is 0.
      if (f.find(11)) m->setDirection(f.vector(11, AcGeVector3d::kXAxis));
      else m->setRotation(Radians(f.real(50)));
      e = m;
    } else if (type == "INSERT") {
      AcDbObjectId block = FindRecord(db_->imp()->blockTable, Decode(f.str(2)));
      if (block.isNull()) fail(f.pairs[0], "an INSERT of a block that does not exist");
      auto* r = new AcDbBlockReference(Wcs(f.point(10), n), block);
      r->setNormal(n);
      // Each scale defaults to 1; a zero scale is refused by setScaleFactors and fails the read.
      AcGePoint3d scale(f.real(41, 1), f.real(42, 1), f.real(43, 1));
      if (r->setScaleFactors(scale) != Acad::eOk) {
        delete r;
        fail(f.pairs[0], "a zero scale");
      }
      r->setRotation(Radians(f.real(50)));
      e = r;
    } else {
      unknown_.insert(type);
      return AcDbObjectId::kNull;
    }
    AcDbEntityData* d = e->entImp();
    // An entity without group 8 goes on layer 0; a layer the table lacks is created.
    std::wstring layerName = Decode(f.str(8, "0"));
    d->layer = FindRecord(db_->imp()->layerTable, layerName);
    if (d->layer.isNull()) d->layer = implicitLayer(layerName, e, f);
    // A linetype is optional, but one that is named must exist in the table.
    if (f.find(6)) {
      d->linetype = FindRecord(db_->imp()->linetypeTable, Decode(f.str(6)));
      if (d->linetype.isNull()) {
        delete e;
        fail(*f.find(6), "a linetype that does not exist");
      }
    }
    // The colour must lie in 0 to 256, and 256 is used when group 62 is absent.
    long color = f.integer(62, 256);
    if (color < 0 || color > 256) {
      delete e;
      fail(*f.find(62), "not a colour index");
    }
    d->color = (Adesk::UInt16)color;
    // From here on the database owns e.
    AcDbObjectId id = add(e, owner, f.find(5));
    xdata(e, f.xdata);
    return id;
  }

  // A layer that entities name but the table lacks is made, as AutoCAD does when
  // it reads such a file: colour 7, CONTINUOUS.
  AcDbObjectId implicitLayer(const std::wstring& name, AcDbEntity* e, const Fields& f) {
    // The new layer has no handle in the file, so add() gives it a synthetic one that finish()
    // renumbers; its linetype is set in finish() too.
    auto* layer = new AcDbLayerTableRecord;
    if (layer->setName(name.c_str()) != Acad::eOk) {
      delete layer;
      delete e;
      fail(f.pairs[0], "an entity on a layer with an invalid name");
    }
    layerLinetypes_.push_back({layer, L"CONTINUOUS"});
    return add(layer, db_->imp()->layerTable, nullptr);
  }

  // Each 1001 group opens a new application and the items after it belong to it; an item before
  // any 1001 fails. A point takes three groups in a row, such as 1010, 1020 and 1030, and hex data
  // such as 0AFF gives the bytes 0A and FF.
  void xdata(AcDbObject* obj, const std::vector<Pair>& pairs) {
    auto& list = obj->imp()->xdata;
    for (size_t i = 0; i < pairs.size(); ++i) {
      const Pair& p = pairs[i];
      if (p.code == 1001) {
        list.push_back(XApp{Decode(p.value), {}});
        continue;
      }
      if (list.empty()) fail(p, "XData before its application name");
      XItem item;
      item.code = (short)p.code;
      if (p.code >= 1010 && p.code <= 1013) {
        if (i + 2 >= pairs.size() || pairs[i + 1].code != p.code + 10 || pairs[i + 2].code != p.code + 20)
          fail(p, "an XData point without its Y and Z");
        item.pt[0] = Real(p);
        item.pt[1] = Real(pairs[i + 1]);
        item.pt[2] = Real(pairs[i + 2]);
        i += 2;
      } else if (p.code >= 1040 && p.code <= 1042) {
        item.real = Real(p);
      } else if (p.code == 1070 || p.code == 1071) {
        item.number = (int32_t)Int(p);
      } else if (p.code == 1004) {
        if (p.value.size() % 2) fail(p, "odd hexadecimal XData");
        for (size_t k = 0; k < p.value.size(); k += 2) {
          char* end = nullptr;
          std::string byte = p.value.substr(k, 2);
          unsigned long b = strtoul(byte.c_str(), &end, 16);
          if (!end || *end) fail(p, "not hexadecimal");
          item.bytes.push_back((unsigned char)b);
        }
      } else if (p.code == 1000 || p.code == 1002 || p.code == 1003 || p.code == 1005) {
        item.text = Decode(p.value);
      } else {
        fail(p, "an XData group this host does not keep");
      }
      list.back().items.push_back(item);
    }
  }

  // Runs after every section: the five kept tables must exist, deferred layer linetypes are set,
  // the current layer comes from $CLAYER or falls back to layer 0, and handles are settled.
  void finish() {
    AcDbDatabaseData* d = db_->imp();
    if (d->blockTable.isNull() || d->layerTable.isNull() || d->linetypeTable.isNull() || d->textStyleTable.isNull() ||
        d->regAppTable.isNull())
      throw Failure{"a table of the drawing is missing"};
    for (auto& ll : layerLinetypes_) {
      // The layer is in the drawing now: set it as its own writer would.
      ll.first->imp()->writer = true;
      ll.first->setLinetypeObjectId(FindRecord(d->linetypeTable, ll.second));
      ll.first->imp()->writer = false;
    }
    // An empty or unknown $CLAYER falls back to layer 0, which must then exist.
    AcDbObjectId layer = FindRecord(d->layerTable, clayer_.empty() ? L"0" : clayer_);
    if (layer.isNull()) layer = FindRecord(d->layerTable, L"0");
    if (layer.isNull()) throw Failure{"the drawing has no layer \"0\""};
    d->clayer = layer;
    // New handles continue after the highest one in the drawing, or where the
    // drawing's own ended when it was written (the writer gives its first extra
    // handle, the VPORT table's, the drawing's next one): erased objects' handles
    // are not given again.
    uint64_t next = 1;
    std::vector<AcDbStub*> synthetic;
    for (auto& entry : d->byHandle) {
      if (entry.first >= kSyntheticBase) synthetic.push_back(entry.second);
      else next = entry.first + 1;
    }
    if (vportHandle_ > next && vportHandle_ < kSyntheticBase) next = vportHandle_;
    // Objects the file did not hold (implicit layers) get the handles after it.
    for (AcDbStub* stub : synthetic) {
      d->byHandle.erase(stub->handle.value());
      // Ids hold the stub, not the handle, so renumbering the stub keeps every id already stored
      // valid.
      stub->handle = AcDbHandle(next);
      d->byHandle[next++] = stub;
    }
    // This also undoes the raise AddToDatabase made past the synthetic handles.
    d->nextHandle = next;
  }

  // Every pair of the file in order, built before reading starts.
  std::vector<Pair> pairs_;
  size_t pos_ = 0;
  AcDbDatabase* db_ = nullptr;
  // The $CLAYER name from the header, resolved in finish(); empty when the header lacks it.
  std::wstring clayer_;
  // Layers whose linetype is set in finish(), each with the name to look up; the records are owned
  // by the database.
  std::vector<std::pair<AcDbLayerTableRecord*, std::wstring>> layerLinetypes_;
  // Entity types that were skipped; they do not fail the read.
  std::unordered_set<std::string> unknown_;
  static constexpr uint64_t kSyntheticBase = 0xF000000000000000ull;
  static constexpr long kLastGroupCode = 1071;  // XData's 32-bit number
  // Pre-incremented by add(), so the first synthetic handle is kSyntheticBase + 1.
  uint64_t syntheticHandle_ = kSyntheticBase;
  // 0 means no VPORT table handle was read, and finish() then ignores it.
  uint64_t vportHandle_ = 0;
};
}  // namespace

// Gives null with error set when the file cannot be read or its text fails, the message then
// prefixed by the path; a returned database belongs to the caller.
AcDbDatabase* acstubReadDxf(const std::wstring& path, std::string& error) {
  std::string text;
  if (!AcstubReadWholeFile(path, text)) {
    error = "cannot open " + Utf8(path);
    return nullptr;
  }
  try {
    // A throw from split in the Reader constructor is caught here as well.
    AcDbDatabase* db = Reader(text).read();
    // AddToDatabase raised the flag for each object added while reading.
    if (db) db->imp()->modified = false;  // as read, nothing changed yet
    return db;
  } catch (const Failure& failure) {
    error = Utf8(path) + ": " + failure.message;
    return nullptr;
  }
}

// On failure the working database is left as it was; on success the new one replaces it and the
// old one is deleted.
bool acstubOpenDxf(const std::wstring& path, std::string& error) {
  AcDbDatabase* db = acstubReadDxf(path, error);
  if (!db) return false;
  acstubSetWorkingDatabase(db);
  return true;
}
