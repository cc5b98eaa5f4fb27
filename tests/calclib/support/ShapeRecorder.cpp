#include "ShapeRecorder.h"

#include <map>

namespace calclibtest {
namespace {
struct Reader {
  Drawing drawing;
  int band = 40;
  POINT current = {0, 0};
  UINT align = TA_LEFT | TA_TOP;
  std::map<DWORD, Pen> pens;  // by object index
  Pen pen;

  POINT At(LONG x, LONG y) const { return POINT{x, y - band}; }
};

// Metafiles keep the boxes of ellipses and arcs with their right and bottom
// edges inside; the calls take them outside.
void Exclusive(RECT& box, int band) {
  box.right += 1;
  box.bottom += 1;
  box.top -= band;
  box.bottom -= band;
}

std::string Narrow(const wchar_t* text, int length) {
  std::string out;
  for (int i = 0; i < length; ++i) out.push_back(static_cast<char>(text[i]));
  return out;
}

int CALLBACK Read(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM param) {
  Reader& r = *reinterpret_cast<Reader*>(param);
  switch (record->iType) {
    case EMR_CREATEPEN: {
      const EMRCREATEPEN* p = reinterpret_cast<const EMRCREATEPEN*>(record);
      r.pens[p->ihPen] = Pen{static_cast<int>(p->lopn.lopnStyle), static_cast<int>(p->lopn.lopnWidth.x)};
      break;
    }
    case EMR_SELECTOBJECT: {
      const EMRSELECTOBJECT* s = reinterpret_cast<const EMRSELECTOBJECT*>(record);
      auto it = r.pens.find(s->ihObject);
      if (it != r.pens.end()) r.pen = it->second;
      if (s->ihObject == (ENHMETA_STOCK_OBJECT | BLACK_PEN)) r.pen = Pen{};
      break;
    }
    case EMR_MOVETOEX: {
      const EMRMOVETOEX* m = reinterpret_cast<const EMRMOVETOEX*>(record);
      r.current = r.At(m->ptl.x, m->ptl.y);
      break;
    }
    case EMR_LINETO: {
      const EMRLINETO* l = reinterpret_cast<const EMRLINETO*>(record);
      POINT to = r.At(l->ptl.x, l->ptl.y);
      r.drawing.segments.push_back(Segment{r.current, to, r.pen});
      r.current = to;
      break;
    }
    case EMR_POLYLINE16: {
      const EMRPOLYLINE16* p = reinterpret_cast<const EMRPOLYLINE16*>(record);
      Polyline line{{}, r.pen};
      for (DWORD i = 0; i < p->cpts; ++i) line.points.push_back(r.At(p->apts[i].x, p->apts[i].y));
      r.drawing.polylines.push_back(line);
      break;
    }
    case EMR_POLYLINE: {
      const EMRPOLYLINE* p = reinterpret_cast<const EMRPOLYLINE*>(record);
      Polyline line{{}, r.pen};
      for (DWORD i = 0; i < p->cptl; ++i) line.points.push_back(r.At(p->aptl[i].x, p->aptl[i].y));
      r.drawing.polylines.push_back(line);
      break;
    }
    case EMR_ELLIPSE: {
      const EMRELLIPSE* e = reinterpret_cast<const EMRELLIPSE*>(record);
      RECT box = {e->rclBox.left, e->rclBox.top, e->rclBox.right, e->rclBox.bottom};
      Exclusive(box, r.band);
      r.drawing.ellipses.push_back(Ellipse{box, r.pen});
      break;
    }
    case EMR_ARC: {
      const EMRARC* a = reinterpret_cast<const EMRARC*>(record);
      RECT box = {a->rclBox.left, a->rclBox.top, a->rclBox.right, a->rclBox.bottom};
      Exclusive(box, r.band);
      r.drawing.arcs.push_back(
          Arc{box, r.At(a->ptlStart.x, a->ptlStart.y), r.At(a->ptlEnd.x, a->ptlEnd.y), r.pen});
      break;
    }
    case EMR_SETTEXTALIGN:
      r.align = reinterpret_cast<const EMRSETTEXTALIGN*>(record)->iMode;
      break;
    case EMR_EXTTEXTOUTW: {
      const EMREXTTEXTOUTW* t = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
      const wchar_t* chars =
          reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + t->emrtext.offString);
      r.drawing.texts.push_back(Text{Narrow(chars, static_cast<int>(t->emrtext.nChars)),
                                     r.At(t->emrtext.ptlReference.x, t->emrtext.ptlReference.y), r.align});
      break;
    }
    case EMR_EXTTEXTOUTA: {
      const EMREXTTEXTOUTA* t = reinterpret_cast<const EMREXTTEXTOUTA*>(record);
      const char* chars = reinterpret_cast<const char*>(record) + t->emrtext.offString;
      r.drawing.texts.push_back(Text{std::string(chars, t->emrtext.nChars),
                                     r.At(t->emrtext.ptlReference.x, t->emrtext.ptlReference.y), r.align});
      break;
    }
    default:
      break;
  }
  return 1;
}

bool Same(POINT p, int x, int y) { return p.x == x && p.y == y; }
}  // namespace

const Segment* Drawing::FindSegment(int x1, int y1, int x2, int y2) const {
  for (const Segment& s : segments)
    if ((Same(s.a, x1, y1) && Same(s.b, x2, y2)) || (Same(s.a, x2, y2) && Same(s.b, x1, y1))) return &s;
  return nullptr;
}

std::vector<Text> Drawing::TextsOf(const std::string& text) const {
  std::vector<Text> found;
  for (const Text& t : texts)
    if (t.text == text) found.push_back(t);
  return found;
}

bool Drawing::HasText(const std::string& text, int x, int y) const {
  for (const Text& t : texts)
    if (t.text == text && Same(t.at, x, y)) return true;
  return false;
}

const Ellipse* Drawing::FindCircle(int cx, int cy, int r) const {
  for (const Ellipse& e : ellipses)
    if (e.box.left == cx - r && e.box.right == cx + r && e.box.top == cy - r && e.box.bottom == cy + r) return &e;
  return nullptr;
}

bool Drawing::HasPolyline(const std::vector<POINT>& points) const {
  for (const Polyline& p : polylines) {
    if (p.points.size() != points.size()) continue;
    bool same = true;
    for (size_t i = 0; i < points.size() && same; ++i) same = Same(p.points[i], points[i].x, points[i].y);
    if (same) return true;
  }
  return false;
}

std::vector<std::string> Drawing::AllTexts() const {
  std::vector<std::string> all;
  for (const Text& t : texts) all.push_back(t.text);
  return all;
}

Drawing RecordDrawing(const std::function<void(HDC)>& draw, int band) {
  HDC dc = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
  draw(dc);
  HENHMETAFILE file = CloseEnhMetaFile(dc);
  Reader reader;
  reader.band = band;
  EnumEnhMetaFile(nullptr, file, Read, &reader, nullptr);
  DeleteEnhMetaFile(file);
  return reader.drawing;
}

}  // namespace calclibtest
