// A readable listing of a drawing for tests: header values, table records,
// blocks with their entities, each with handle, properties and XData. Erased
// objects are left out, so a drawing saved and read back lists the same.
#include "acstubInternal.h"

#include <math.h>

namespace {
using namespace acstub;

// Prints six decimals; values under 5e-7 in magnitude would round to zero, so they are set to 0
// first and -1e-9 prints as 0.000000 without a sign.
std::string Num(double v) {
  if (fabs(v) < 5e-7) v = 0;  // no "-0.000000"
  return Format("%.6f", v);
}
std::string Pt(const AcGePoint3d& p) { return "(" + Num(p.x) + "," + Num(p.y) + "," + Num(p.z) + ")"; }
std::string Vec(const AcGeVector3d& v) { return Pt(AcGePoint3d(v.x, v.y, v.z)); }
// Works on the UTF-8 bytes: a quote or backslash gets a backslash before it, and CR and LF become
// the two-character escapes, so a quote inside the text prints as backslash-quote and every dumped
// item stays on one line.
std::string Quote(const std::wstring& w) {
  std::string out = "\"";
  for (char c : Utf8(w)) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out + "\"";
}
std::string H(AcDbObjectId id) { return "[" + Utf8(HandleText(id.handle())) + "]"; }
std::string Deg(double radians) { return Num(radians * 180.0 / kPi); }

// Children of the owner in stored order without the erased ones; an owner that is null or no
// longer live gives an empty list.
std::vector<AcDbObjectId> Live(AcDbObjectId owner) {
  std::vector<AcDbObjectId> out;
  if (AcDbObject* o = Peek(owner))
    for (const AcDbObjectId& id : o->imp()->children)
      if (!id.isErased()) out.push_back(id);
  return out;
}

// Items are written by the same code ranges the DXF reader parses: points, reals, whole numbers,
// binary data as two uppercase hex digits per byte, and quoted text for every other code. Each
// application line is followed by its items, indented two more spaces.
void XData(std::string& out, AcDbObject* obj, const char* indent) {
  for (const XApp& app : obj->imp()->xdata) {
    out += std::string(indent) + "XDATA " + Quote(app.app) + "\n";
    for (const XItem& item : app.items) {
      out += std::string(indent) + "  " + std::to_string(item.code) + " ";
      if (item.code >= 1010 && item.code <= 1013) out += Pt(AcGePoint3d(item.pt[0], item.pt[1], item.pt[2]));
      else if (item.code >= 1040 && item.code <= 1042) out += Num(item.real);
      else if (item.code == 1070 || item.code == 1071) out += std::to_string(item.number);
      else if (item.code == 1004) for (unsigned char b : item.bytes) out += Format("%02X", b);
      else out += Quote(item.text);
      out += "\n";
    }
  }
}

void Entity(std::string& out, AcDbObjectId id) {
  // Ids that are not live entities are skipped, so nothing is written for them.
  AcDbEntity* e = PeekAs<AcDbEntity>(id);
  if (!e) return;
  // Common properties come first; the type tests below then append the geometry of the kinds the
  // dump knows, and any other entity gets only this prefix.
  std::string line = std::string("  ") + Utf8(e->isA()->name()) + " " + H(id) + " layer=" + Quote(e->layer()) +
                     " color=" + std::to_string(e->colorIndex()) + " linetype=" + Quote(e->linetype());
  if (auto* l = AcDbLine::cast(e)) {
    line += " start=" + Pt(l->startPoint()) + " end=" + Pt(l->endPoint());
  } else if (auto* c = AcDbCircle::cast(e)) {
    line += " center=" + Pt(c->center()) + " normal=" + Vec(c->normal()) + " radius=" + Num(c->radius());
  } else if (auto* a = AcDbArc::cast(e)) {
    line += " center=" + Pt(a->center()) + " normal=" + Vec(a->normal()) + " radius=" + Num(a->radius()) +
            " start=" + Deg(a->startAngle()) + " end=" + Deg(a->endAngle());
  } else if (auto* el = AcDbEllipse::cast(e)) {
    line += " center=" + Pt(el->center()) + " normal=" + Vec(el->normal()) + " major=" + Vec(el->majorAxis()) +
            " ratio=" + Num(el->radiusRatio()) + " params=" + Num(el->startParam()) + ".." + Num(el->endParam());
  } else if (auto* f = AcDbFace::cast(e)) {
    // All four vertices are written as p0 to p3, then the invisible-edge bit flags.
    for (Adesk::UInt16 i = 0; i < 4; ++i) {
      AcGePoint3d p;
      f->getVertexAt(i, p);
      line += " p" + std::to_string(i) + "=" + Pt(p);
    }
    line += " invisible=" + std::to_string(f->invisibleEdgeFlags());
  } else if (auto* t = AcDbText::cast(e)) {
    line += " position=" + Pt(t->position()) + " alignment=" + Pt(t->alignmentPoint()) +
            " hmode=" + std::to_string((int)t->horizontalMode()) + " vmode=" + std::to_string((int)t->verticalMode()) +
            " height=" + Num(t->height()) + " rotation=" + Deg(t->rotation()) + " width=" + Num(t->widthFactor()) +
            " style=" + Quote(RecordName(t->textStyle(), L"")) + " text=" + Quote(t->textString());
  } else if (auto* m = AcDbMText::cast(e)) {
    line += " location=" + Pt(m->location()) + " direction=" + Vec(m->direction()) + " normal=" + Vec(m->normal()) +
            " height=" + Num(m->textHeight()) + " width=" + Num(m->width()) +
            " attachment=" + std::to_string((int)m->attachment()) + " flow=" + std::to_string((int)m->flowDirection()) +
            " style=" + Quote(RecordName(m->textStyle(), L"")) + " contents=" + Quote(m->contents());
  } else if (auto* r = AcDbBlockReference::cast(e)) {
    line += " block=" + Quote(RecordName(r->blockTableRecord(), L"")) + " position=" + Pt(r->position()) +
            " rotation=" + Deg(r->rotation()) + " scale=" + Pt(r->scaleFactors()) + " normal=" + Vec(r->normal());
  }
  out += line + "\n";
  XData(out, e, "    ");
}

// One line per live record with its XData indented below; layers also show colour, linetype name
// and their off, frozen, locked and vpdflt states.
void Table(std::string& out, const char* kind, AcDbObjectId table) {
  for (const AcDbObjectId& id : Live(table)) {
    auto* rec = PeekAs<AcDbSymbolTableRecord>(id);
    std::string line = std::string(kind) + " " + Quote(rec->name()) + " " + H(id);
    if (auto* layer = AcDbLayerTableRecord::cast(rec)) {
      line += " color=" + std::to_string(layer->colorIndex()) + " linetype=" +
              Quote(RecordName(layer->linetypeObjectId(), L"")) + (layer->isOff() ? " off" : " on") +
              (layer->isFrozen() ? " frozen" : " thawed") + (layer->isLocked() ? " locked" : " unlocked") +
              (layer->VPDFLT() ? " vpdflt" : "");
    }
    out += line + "\n";
    XData(out, rec, "  ");
  }
}
}  // namespace

// Parts come in a fixed order: the header line, then the linetype, layer, text style and
// application tables, then each block with its origin, XData and entities. A null database gives
// the single line NO DRAWING.
std::string acstubDumpDrawing(AcDbDatabase* db) {
  if (!db) return "NO DRAWING\n";
  AcDbDatabaseData* d = db->imp();
  std::string out = "DRAWING tilemode=" + std::string(db->tilemode() ? "1" : "0") +
                    " clayer=" + Quote(RecordName(db->clayer(), L"")) + "\n";
  Table(out, "LTYPE", d->linetypeTable);
  Table(out, "LAYER", d->layerTable);
  Table(out, "STYLE", d->textStyleTable);
  Table(out, "APPID", d->regAppTable);
  // Model and paper space are blocks like any other, so their entities appear under their own
  // BLOCK lines in block table order.
  for (const AcDbObjectId& id : Live(d->blockTable)) {
    auto* block = PeekAs<AcDbBlockTableRecord>(id);
    out += "BLOCK " + Quote(block->name()) + " " + H(id) + " origin=" + Pt(block->origin()) + "\n";
    XData(out, block, "  ");
    for (const AcDbObjectId& e : Live(id)) Entity(out, e);
  }
  return out;
}
