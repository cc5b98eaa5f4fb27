// Writes a drawing as DXF R2000 (AC1015): header, tables, blocks with their
// entities, model and paper space entities, handles and XData. The tables the
// database does not hold (VPORT, VIEW, UCS, DIMSTYLE) and the BLOCK/ENDBLK
// markers get handles above the drawing's own, so a drawing read back and
// written again gives the same file.
#include "acstubInternal.h"
#include "acad/acstubFile.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

namespace acstub {
// Renders the handle as text through getIntoAsciiBuffer into a 32-character buffer; the returned
// string ends at the buffer's terminator.
std::wstring HandleText(const AcDbHandle& h) {
  wchar_t buf[32];
  h.getIntoAsciiBuffer(buf, 32);
  return buf;
}

// Gives the name of the symbol table record behind id, or fallback when PeekAs finds no such
// record; callers pass the DXF defaults, such as CONTINUOUS, STANDARD or "0".
std::wstring RecordName(AcDbObjectId id, const wchar_t* fallback) {
  AcDbSymbolTableRecord* rec = PeekAs<AcDbSymbolTableRecord>(id);
  return rec ? rec->name() : fallback;
}
}  // namespace acstub

namespace {
using namespace acstub;

// Set when a value that is no number would be written (the file is then refused).
thread_local bool g_nonFinite = false;

// Shortest text that reads back as the same double.
std::string Number(double v) {
  // A non-finite value still yields "0.0" so the text stays well formed; entity() checks the flag
  // after each entity, and acstubSaveDxf then refuses the whole file.
  if (!std::isfinite(v)) {
    g_nonFinite = true;
    return "0.0";
  }
  // Both +0 and -0 compare equal to 0, so negative zero is written as "0.0" too.
  if (v == 0) return "0.0";
  char buf[40];
  // Tries 15, 16 and then 17 significant digits and stops at the first text that strtod reads back
  // as v; 17 digits always suffice for a double. For 0.1, "%.15g" gives "0.1", which round-trips,
  // so the loop stops at once.
  for (int precision = 15; precision <= 17; ++precision) {
    snprintf(buf, sizeof buf, "%.*g", precision, v);
    if (strtod(buf, nullptr) == v) break;
  }
  std::string s = buf;
  // An integral value would otherwise read back as an integer, so it gets ".0", for example 3.0
  // printed as "3" becomes "3.0"; texts with a point or an exponent, such as "1e+20", stay as they
  // are.
  if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
  return s;
}

// DXF text: ASCII as is, control characters in caret form, the rest as \U+XXXX.
std::string Text(const std::wstring& w) {
  std::string out;
  for (wchar_t c : w) {
    // A literal '^' becomes "^ " so it cannot start a caret escape. A control character c becomes
    // '^' followed by c+0x40, so tab (0x09) is written "^I". Anything from 0x7F up becomes \U+
    // with at least four hex digits, so é (0xE9) is written "\U+00E9".
    if (c == L'^') out += "^ ";
    else if (c < 0x20) { out += '^'; out += (char)(c + 0x40); }
    else if (c < 0x7F) out += (char)c;
    else out += Format("\\U+%04X", (unsigned)c);
  }
  return out;
}

// Builds the whole DXF text in out_ in one pass. Objects the database lacks take handles from
// next_, which starts at the drawing's handle seed, so those handles lie above every handle of the
// drawing.
class Writer {
public:
  // The first extra handle equals the drawing's handle seed.
  explicit Writer(AcDbDatabase* db) : db_(db), next_(db->handseed().value()) {}

  std::string write() {
    AcDbDatabaseData* d = db_->imp();
    // Paper space is looked up so that its BLOCK/ENDBLK pair and its entities can carry code 67 =
    // 1.
    AcDbObjectId model = FindRecord(d->blockTable, ACDB_MODEL_SPACE);
    AcDbObjectId paper = FindRecord(d->blockTable, ACDB_PAPER_SPACE);
    // The header's $HANDSEED holds a placeholder until the last extra handle has been issued.
    header();
    section("CLASSES");
    endsec();
    section("TABLES");
    // Handles come from extra() in the order of the calls, and that order fixes the file. With
    // seed 20: VPORT table 20, its record 21, VIEW 22, UCS 23, the DIMSTYLE table 24 and its
    // record 25; the first BLOCK/ENDBLK pair gets 26 and 27, and the two dictionaries come last.
    // Reordering tables or sections renumbers these objects.
    otherTable("VPORT", [&](const std::string& th) {
      record("VPORT", extra(), th, "AcDbViewportTableRecord");
      tag(2, "*Active");
      tag(70, "0");
    }, 1);
    // Every linetype gets the same fixed fields, whatever the record holds: an empty description,
    // alignment code 65, zero elements and a total length of 0.
    table("LTYPE", d->linetypeTable, "AcDbLinetypeTableRecord", [&](AcDbSymbolTableRecord*) {
      tag(70, "0");
      tag(3, "");
      tag(72, "65");
      tag(73, "0");
      tag(40, "0.0");
    });
    table("LAYER", d->layerTable, "AcDbLayerTableRecord", [&](AcDbSymbolTableRecord* r) {
      auto* layer = static_cast<AcDbLayerTableRecord*>(r);
      // Bits: frozen 1, VPDFLT 2, locked 4; a frozen and locked layer gives 5.
      int flags = (layer->isFrozen() ? 1 : 0) | (layer->VPDFLT() ? 2 : 0) | (layer->isLocked() ? 4 : 0);
      tag(70, std::to_string(flags));
      int color = layer->colorIndex();
      // A layer that is off is written with its colour negated, so colour 3 on an off layer
      // becomes -3.
      tag(62, std::to_string(layer->isOff() ? -color : color));
      tag(6, Text(RecordName(layer->linetypeObjectId(), L"CONTINUOUS")));
    });
    // Only the text height and the width factor come from the record; oblique angle, generation
    // flags, last height 2.5, font "txt" and the empty big font are fixed.
    table("STYLE", d->textStyleTable, "AcDbTextStyleTableRecord", [&](AcDbSymbolTableRecord* r) {
      auto* style = static_cast<AcDbTextStyleTableRecord*>(r);
      tag(70, "0");
      tag(40, Number(style->textSize()));
      tag(41, Number(style->xScale()));
      tag(50, "0.0");
      tag(71, "0");
      tag(42, "2.5");
      tag(3, "txt");
      tag(4, "");
    });
    // VIEW and UCS are written with a count of 0, so no entry callback is needed.
    otherTable("VIEW", nullptr, 0);
    otherTable("UCS", nullptr, 0);
    table("APPID", d->regAppTable, "AcDbRegAppTableRecord", [&](AcDbSymbolTableRecord*) { tag(70, "0"); });
    // The record is written by hand because a DIMSTYLE record carries its handle under code 105,
    // not code 5 as record() writes it.
    otherTable("DIMSTYLE", [&](const std::string& th) {
      tag(0, "DIMSTYLE");
      tag(105, extra());
      tag(330, th);
      tag(100, "AcDbSymbolTableRecord");
      tag(100, "AcDbDimStyleTableRecord");
      tag(2, "Standard");
      tag(70, "0");
    }, 1);
    // Block records carry only the common record head, their name and their XData.
    table("BLOCK_RECORD", d->blockTable, "AcDbBlockTableRecord", [&](AcDbSymbolTableRecord*) {});
    endsec();

    section("BLOCKS");
    // BLOCK and ENDBLK each take a fresh extra handle, and both name the block record (bh) as
    // their owner.
    for (const AcDbObjectId& id : live(d->blockTable)) {
      auto* block = PeekAs<AcDbBlockTableRecord>(id);
      std::string bh = H(id);
      bool isPaper = id == paper;
      tag(0, "BLOCK");
      tag(5, extra());
      tag(330, bh);
      tag(100, "AcDbEntity");
      if (isPaper) tag(67, "1");
      tag(8, "0");
      tag(100, "AcDbBlockBegin");
      tag(2, Text(block->name()));
      tag(70, "0");
      // The block origin is the base point, the name appears under both 2 and 3, and the xref path
      // (code 1) is empty.
      point(10, block->origin());
      tag(3, Text(block->name()));
      tag(1, "");
      // For layout blocks the BLOCK/ENDBLK pair is written without entities; model and paper space
      // entities go to the ENTITIES section.
      if (!block->isLayout())
        for (const AcDbObjectId& e : live(id)) entity(e, false);
      tag(0, "ENDBLK");
      tag(5, extra());
      tag(330, bh);
      tag(100, "AcDbEntity");
      if (isPaper) tag(67, "1");
      tag(8, "0");
      tag(100, "AcDbBlockEnd");
    }
    endsec();

    section("ENTITIES");
    for (const AcDbObjectId& e : live(model)) entity(e, false);
    // Paper space entities follow model space ones and are flagged with 67 = 1.
    for (const AcDbObjectId& e : live(paper)) entity(e, true);
    endsec();

    section("OBJECTS");
    // The root dictionary has owner 0 and lists ACAD_GROUP through code 350; the group dictionary
    // names the root as its owner through code 330.
    std::string root = extra(), groups = extra();
    tag(0, "DICTIONARY");
    tag(5, root);
    tag(330, "0");
    tag(100, "AcDbDictionary");
    tag(281, "1");
    tag(3, "ACAD_GROUP");
    tag(350, groups);
    tag(0, "DICTIONARY");
    tag(5, groups);
    tag(330, root);
    tag(100, "AcDbDictionary");
    tag(281, "1");
    endsec();
    tag(0, "EOF");
    // The handle seed goes into the header once every extra handle is known.
    size_t at = out_.find(kSeedMark);
    // find hits the header's mark because the header is written before any drawing text. next_ is
    // now one past the last extra handle, so the seed lies above every handle in the file.
    out_.replace(at, kSeedMark.size(), Format("%llX", (unsigned long long)next_));
    return out_;
  }

private:
  const std::string kSeedMark = "@HANDSEED@";

  // The group code is right-aligned to three places ("  5", " 10", "1001") on its own line, and
  // the value follows on the next line.
  void tag(int code, const std::string& value) {
    char buf[8];
    snprintf(buf, sizeof buf, "%3d", code);
    out_ += buf;
    out_ += "\n";
    out_ += value;
    out_ += "\n";
  }
  // y and z use the codes 10 and 20 above x: 10 gives 10/20/30, and 1010 gives 1010/1020/1030.
  void point(int code, const AcGePoint3d& p) {
    tag(code, Number(p.x));
    tag(code + 10, Number(p.y));
    tag(code + 20, Number(p.z));
  }
  void vector(int code, const AcGeVector3d& v) { point(code, AcGePoint3d(v.x, v.y, v.z)); }
  void section(const char* name) {
    tag(0, "SECTION");
    tag(2, name);
  }
  void endsec() { tag(0, "ENDSEC"); }
  // Returns next_ in uppercase hex, then advances it.
  std::string extra() { return Format("%llX", (unsigned long long)next_++); }
  static std::string H(AcDbObjectId id) { return Utf8(HandleText(id.handle())); }

  // Children of owner in their stored order, without erased ones; when Peek finds no owner the
  // list is empty.
  std::vector<AcDbObjectId> live(AcDbObjectId owner) {
    std::vector<AcDbObjectId> out;
    if (AcDbObject* o = Peek(owner))
      for (const AcDbObjectId& id : o->imp()->children)
        if (!id.isErased()) out.push_back(id);
    return out;
  }

  void header() {
    section("HEADER");
    tag(9, "$ACADVER");
    tag(1, "AC1015");
    tag(9, "$DWGCODEPAGE");
    tag(3, "ANSI_1252");
    tag(9, "$HANDSEED");
    tag(5, kSeedMark);
    tag(9, "$TILEMODE");
    tag(70, db_->tilemode() ? "1" : "0");
    tag(9, "$CLAYER");
    tag(8, Text(RecordName(db_->clayer(), L"0")));
    endsec();
  }

  // The head shared by all table records written here; DIMSTYLE records are written without it.
  void record(const char* type, const std::string& handle, const std::string& owner, const char* subclass) {
    tag(0, type);
    tag(5, handle);
    tag(330, owner);
    tag(100, "AcDbSymbolTableRecord");
    tag(100, subclass);
  }

  template <class Fields>
  void table(const char* type, AcDbObjectId tableId, const char* subclass, Fields fields) {
    std::vector<AcDbObjectId> records = live(tableId);
    std::string th = H(tableId);
    tag(0, "TABLE");
    tag(2, type);
    tag(5, th);
    xdata(Peek(tableId));
    tag(330, "0");
    tag(100, "AcDbSymbolTable");
    tag(70, std::to_string(records.size()));
    for (const AcDbObjectId& id : records) {
      auto* rec = PeekAs<AcDbSymbolTableRecord>(id);
      record(type, H(id), th, subclass);
      tag(2, Text(rec->name()));
      fields(rec);
      xdata(rec);
    }
    tag(0, "ENDTAB");
  }

  template <class Entry>
  void otherTable(const char* type, Entry entry, int count) {
    std::string th = extra();
    tag(0, "TABLE");
    tag(2, type);
    tag(5, th);
    tag(330, "0");
    tag(100, "AcDbSymbolTable");
    tag(70, std::to_string(count));
    // A DIMSTYLE table needs its own subclass marker after AcDbSymbolTable.
    if (std::string(type) == "DIMSTYLE") tag(100, "AcDbDimStyleTable");
    if (count) entry(th);
    tag(0, "ENDTAB");
  }
  // Lets callers pass nullptr for tables written without records.
  void otherTable(const char* type, std::nullptr_t, int count) {
    otherTable(type, [](const std::string&) {}, count);
  }

  // Each application starts with 1001 and its name. Codes 1010-1013 are points spread over three
  // codes, 1040-1042 are reals, and 1070/1071 are decimal integers. Code 1004 is binary, two
  // uppercase hex digits per byte, so bytes 0x0A 0xFF become "0AFF". Any other code is written as
  // DXF text.
  void xdata(AcDbObject* obj) {
    if (!obj) return;
    for (const XApp& app : obj->imp()->xdata) {
      tag(1001, Text(app.app));
      for (const XItem& item : app.items) {
        if (item.code >= 1010 && item.code <= 1013) {
          point(item.code, AcGePoint3d(item.pt[0], item.pt[1], item.pt[2]));
        } else if (item.code >= 1040 && item.code <= 1042) {
          tag(item.code, Number(item.real));
        } else if (item.code == 1070 || item.code == 1071) {
          tag(item.code, std::to_string(item.number));
        } else if (item.code == 1004) {
          std::string hex;
          for (unsigned char b : item.bytes) hex += Format("%02X", b);
          tag(1004, hex);
        } else {
          tag(item.code, Text(item.text));
        }
      }
    }
  }

  // OCS coordinates of a world point for the plane with normal n.
  static AcGePoint3d Ocs(const AcGePoint3d& p, const AcGeVector3d& n) {
    // The Y axis is the unit normal crossed with the arbitrary X axis, and the third coordinate is
    // the elevation along the unit normal.
    AcGeVector3d ax = acstubArbitraryXAxis(n), ay = n.normal().crossProduct(ax);
    AcGeVector3d v = p - AcGePoint3d::kOrigin;
    return AcGePoint3d(v.dotProduct(ax), v.dotProduct(ay), v.dotProduct(n.normal()));
  }

  static double Degrees(double radians) { return radians * 180.0 / kPi; }

  // The flag is reset before each entity, so badEntity_ keeps the handle of the first entity whose
  // own values are not finite; later ones do not replace it.
  void entity(AcDbObjectId id, bool paperSpace) {
    AcDbEntity* e = PeekAs<AcDbEntity>(id);
    if (!e) return;
    g_nonFinite = false;
    write(id, e, paperSpace);
    if (g_nonFinite && badEntity_.empty()) badEntity_ = H(id);
  }

  // common writes the layer always, the linetype only when it is not ByLayer, and the colour only
  // when it is not 256. Types not handled below return before common, so nothing at all is written
  // for them.
  void write(AcDbObjectId id, AcDbEntity* e, bool paperSpace) {
    auto common = [&](const char* type) {
      tag(0, type);
      tag(5, H(id));
      tag(330, H(e->ownerId()));
      tag(100, "AcDbEntity");
      if (paperSpace) tag(67, "1");
      tag(8, Text(e->layer()));
      if (!SameName(e->linetype(), L"ByLayer")) tag(6, Text(e->linetype()));
      if (e->colorIndex() != 256) tag(62, std::to_string(e->colorIndex()));
    };
    if (auto* line = AcDbLine::cast(e)) {
      common("LINE");
      tag(100, "AcDbLine");
      point(10, line->startPoint());
      point(11, line->endPoint());
    } else if (auto* circle = AcDbCircle::cast(e)) {
      common("CIRCLE");
      tag(100, "AcDbCircle");
      // The centre is written in the OCS of the normal, which follows under 210.
      point(10, Ocs(circle->center(), circle->normal()));
      tag(40, Number(circle->radius()));
      vector(210, circle->normal());
    } else if (auto* arc = AcDbArc::cast(e)) {
      common("ARC");
      tag(100, "AcDbCircle");
      point(10, Ocs(arc->center(), arc->normal()));
      tag(40, Number(arc->radius()));
      vector(210, arc->normal());
      tag(100, "AcDbArc");
      // Angles are stored in radians and written in degrees, so π/2 is written as 90.0.
      tag(50, Number(Degrees(arc->startAngle())));
      tag(51, Number(Degrees(arc->endAngle())));
    } else if (auto* ellipse = AcDbEllipse::cast(e)) {
      common("ELLIPSE");
      tag(100, "AcDbEllipse");
      // An ellipse stays in world coordinates, and its start and end parameters are written
      // without any degree conversion.
      point(10, ellipse->center());
      vector(11, ellipse->majorAxis());
      vector(210, ellipse->normal());
      tag(40, Number(ellipse->radiusRatio()));
      tag(41, Number(ellipse->startParam()));
      tag(42, Number(ellipse->endParam()));
    } else if (auto* face = AcDbFace::cast(e)) {
      common("3DFACE");
      tag(100, "AcDbFace");
      for (Adesk::UInt16 i = 0; i < 4; ++i) {
        AcGePoint3d p;
        face->getVertexAt(i, p);
        // The four corners use codes 10-13, so the fourth corner has codes 13/23/33.
        point(10 + i, p);
      }
      tag(70, std::to_string(face->invisibleEdgeFlags()));
    } else if (auto* text = AcDbText::cast(e)) {
      common("TEXT");
      tag(100, "AcDbText");
      point(10, Ocs(text->position(), text->normal()));
      tag(40, Number(text->height()));
      tag(1, Text(text->textString()));
      tag(50, Number(Degrees(text->rotation())));
      tag(41, Number(text->widthFactor()));
      tag(7, Text(RecordName(text->textStyle(), L"STANDARD")));
      tag(72, std::to_string((int)text->horizontalMode()));
      point(11, Ocs(text->alignmentPoint(), text->normal()));
      vector(210, text->normal());
      // DXF expects a second AcDbText marker before the vertical alignment.
      tag(100, "AcDbText");
      tag(73, std::to_string((int)text->verticalMode()));
    } else if (auto* mtext = AcDbMText::cast(e)) {
      common("MTEXT");
      tag(100, "AcDbMText");
      // The MTEXT location is written in world coordinates, unlike TEXT, whose points are
      // converted to OCS.
      point(10, mtext->location());
      tag(40, Number(mtext->textHeight()));
      tag(41, Number(mtext->width()));
      tag(71, std::to_string((int)mtext->attachment()));
      tag(72, std::to_string((int)mtext->flowDirection()));
      // Contents in chunks of 250 characters: 3 for all but the last, 1 for the last.
      std::string contents = Text(mtext->contents());
      size_t pos = 0;
      // A chunk is shortened while it ends in '^' or '\\', so an escape's lead character moves to
      // the next chunk. n never drops below 1, so the loop always moves on. For 600 plain
      // characters this gives 250 and 250 under code 3, then 100 under code 1.
      while (contents.size() - pos > 250) {
        size_t n = 250;
        while (n > 1 && (contents[pos + n - 1] == '^' || contents[pos + n - 1] == '\\')) --n;  // keep escapes whole
        tag(3, contents.substr(pos, n));
        pos += n;
      }
      tag(1, contents.substr(pos));
      tag(7, Text(RecordName(mtext->textStyle(), L"STANDARD")));
      vector(210, mtext->normal());
      vector(11, mtext->direction());
    } else if (auto* ref = AcDbBlockReference::cast(e)) {
      common("INSERT");
      tag(100, "AcDbBlockReference");
      // The block name falls back to an empty string when the block record does not resolve.
      tag(2, Text(RecordName(ref->blockTableRecord(), L"")));
      point(10, Ocs(ref->position(), ref->normal()));
      tag(41, Number(ref->scaleFactors().x));
      tag(42, Number(ref->scaleFactors().y));
      tag(43, Number(ref->scaleFactors().z));
      tag(50, Number(Degrees(ref->rotation())));
      vector(210, ref->normal());
    } else {
      return;
    }
    // XData always comes after the type's own fields.
    xdata(e);
  }

  AcDbDatabase* db_;
  // The next free handle for the objects the database lacks.
  uint64_t next_;
  std::string out_;

public:
  // Read by acstubSaveDxf after write(); it stays empty when no entity held a value that is not
  // finite.
  std::string badEntity_;  // the first entity with a value that is no number
};
}  // namespace

// The whole text is built in memory before anything is written, so a refused drawing leaves the
// file as it was. The modified flag is cleared only after a successful write.
bool acstubSaveDxf(AcDbDatabase* db, const std::wstring& path, std::string& error) {
  if (!db) {
    error = "no drawing is open";
    return false;
  }
  Writer writer(db);
  std::string text = writer.write();
  if (!writer.badEntity_.empty()) {
    error = "the entity " + writer.badEntity_ + " has a value that is not a number; nothing was written";
    return false;
  }
  if (!AcstubWriteWholeFile(path, text)) {
    error = "cannot write " + Utf8(path);
    return false;
  }
  db->imp()->modified = false;  // saved: DBMOD starts again
  return true;
}
