// Reads an enhanced metafile's records back into lines, polylines, ellipses,
// arcs and texts, each with the pen (or font and alignment) it was drawn with.
#include "MetafileRecord.h"

#include <map>

namespace calclibtest {
namespace {

// The playback state shared by every Play call: pens and fonts by handle-table index, what is
// selected now, the pen position, the text alignment and colour, and one order counter shared by
// lines, polylines, ellipses, arcs and texts.
struct Player {
  DrawingRecord record;
  std::map<DWORD, RecordedPen> pens;  // by object index
  std::map<DWORD, LOGFONTW> fonts;
  RecordedPen pen;
  LOGFONTW font = {};
  POINT current = {0, 0};
  UINT align = TA_LEFT | TA_TOP;
  COLORREF textColour = RGB(0, 0, 0);
  int recorded = 0;  // figures and texts so far
};

// Set in a select record's index when it names a stock object rather than a handle-table slot.
const DWORD kStockBit = 0x80000000u;

RECT Box(const RECTL& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

// A stock pen selected back (as a drawing restores the context's own pen).
void SelectStock(Player& p, DWORD stock) {
  // Any other stock object, such as a brush or font, leaves the current pen as it was.
  if (stock == BLACK_PEN) p.pen = RecordedPen{};
  if (stock == WHITE_PEN) p.pen = RecordedPen{RGB(255, 255, 255), 1, PS_SOLID};
  if (stock == NULL_PEN) p.pen = RecordedPen{RGB(0, 0, 0), 1, PS_NULL};
}

template <typename Point>
void AddPolyline(Player& p, const Point* points, DWORD count) {
  // The polyline takes the next order number before its points are copied, so its order follows
  // the records read before it.
  RecordedPolyline line{{}, p.pen, p.recorded++};
  for (DWORD i = 0; i < count; ++i) line.points.push_back(POINT{points[i].x, points[i].y});
  p.record.polylines.push_back(line);
}

// The characters lie at offString bytes from the start of the record; each wide character is cast
// to char, and an ANSI record's bytes are copied as they are.
std::string TextOf(const ENHMETARECORD* record) {
  auto* r = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
  const char* base = reinterpret_cast<const char*>(record);
  std::string text;
  for (DWORD i = 0; i < r->emrtext.nChars; ++i) {
    if (record->iType == EMR_EXTTEXTOUTW)
      text += static_cast<char>(reinterpret_cast<const wchar_t*>(base + r->emrtext.offString)[i]);
    else
      text += (base + r->emrtext.offString)[i];
  }
  return text;
}

// Called once per metafile record. It turns drawing records into entries of p.record using
// whatever pen, font, alignment and colour the earlier records selected. Record types not handled
// are skipped, and returning 1 keeps the enumeration going.
int CALLBACK Play(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
  Player& p = *reinterpret_cast<Player*>(data);
  switch (record->iType) {
    case EMR_CREATEPEN: {
      auto* r = reinterpret_cast<const EMRCREATEPEN*>(record);
      // Only the style bits are kept, so flags outside PS_STYLE_MASK do not reach the recorded
      // style.
      p.pens[r->ihPen] = RecordedPen{r->lopn.lopnColor, static_cast<int>(r->lopn.lopnWidth.x),
                                     static_cast<int>(r->lopn.lopnStyle & PS_STYLE_MASK)};
      break;
    }
    case EMR_EXTCREATEPEN: {
      auto* r = reinterpret_cast<const EMREXTCREATEPEN*>(record);
      p.pens[r->ihPen] = RecordedPen{r->elp.elpColor, static_cast<int>(r->elp.elpWidth),
                                     static_cast<int>(r->elp.elpPenStyle & PS_STYLE_MASK)};
      break;
    }
    case EMR_DELETEOBJECT: {
      // The index is free again; a later object may take it.
      DWORD handle = reinterpret_cast<const EMRDELETEOBJECT*>(record)->ihObject;
      // Both maps are cleared for the index because the record does not say which kind of object
      // it held.
      p.pens.erase(handle);
      p.fonts.erase(handle);
      break;
    }
    case EMR_EXTCREATEFONTINDIRECTW: {
      auto* r = reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record);
      p.fonts[r->ihFont] = r->elfw.elfLogFont;
      break;
    }
    case EMR_SELECTOBJECT: {
      DWORD handle = reinterpret_cast<const EMRSELECTOBJECT*>(record)->ihObject;
      // Stock selections never look up the maps, so a table slot with the same low bits cannot be
      // picked up by mistake.
      if (handle & kStockBit) {
        SelectStock(p, handle & ~kStockBit);
        break;
      }
      // An index found in neither map, such as a brush, changes neither the pen nor the font.
      if (p.pens.count(handle)) p.pen = p.pens[handle];
      if (p.fonts.count(handle)) p.font = p.fonts[handle];
      break;
    }
    case EMR_MOVETOEX: {
      auto* r = reinterpret_cast<const EMRMOVETOEX*>(record);
      p.current = {r->ptl.x, r->ptl.y};
      break;
    }
    case EMR_LINETO: {
      auto* r = reinterpret_cast<const EMRLINETO*>(record);
      // The segment runs from the position left by the last MoveTo or LineTo and takes the next
      // order number.
      p.record.lines.push_back({p.current.x, p.current.y, r->ptl.x, r->ptl.y, p.pen.colour, p.pen.width,
                                p.pen.style, p.recorded++});
      // Moving the position to the end lets consecutive LineTo records chain into connected
      // segments.
      p.current = {r->ptl.x, r->ptl.y};
      break;
    }
    case EMR_POLYLINE16: {
      auto* r = reinterpret_cast<const EMRPOLYLINE16*>(record);
      AddPolyline(p, r->apts, r->cpts);
      break;
    }
    case EMR_POLYLINE: {
      auto* r = reinterpret_cast<const EMRPOLYLINE*>(record);
      AddPolyline(p, r->aptl, r->cptl);
      break;
    }
    case EMR_ELLIPSE: {
      auto* r = reinterpret_cast<const EMRELLIPSE*>(record);
      // The pen colour is stored twice, as colour and inside pen, so callers can filter by colour
      // directly.
      p.record.ellipses.push_back({Box(r->rclBox), p.pen.colour, p.pen, p.recorded++});
      break;
    }
    case EMR_ARC: {
      auto* r = reinterpret_cast<const EMRARC*>(record);
      p.record.arcs.push_back({Box(r->rclBox), POINT{r->ptlStart.x, r->ptlStart.y}, POINT{r->ptlEnd.x, r->ptlEnd.y},
                               p.pen, p.recorded++});
      break;
    }
    case EMR_SETTEXTALIGN:
      p.align = reinterpret_cast<const EMRSETTEXTALIGN*>(record)->iMode;
      break;
    case EMR_SETTEXTCOLOR:
      p.textColour = reinterpret_cast<const EMRSETTEXTCOLOR*>(record)->crColor;
      break;
    case EMR_EXTTEXTOUTA:
    case EMR_EXTTEXTOUTW: {
      // Both text record types share the EMREXTTEXTOUTW layout up to the string, so one cast
      // serves both; the text gets the alignment, colour and font selected at that moment.
      auto* r = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
      p.record.texts.push_back({r->emrtext.ptlReference.x, r->emrtext.ptlReference.y, TextOf(record), p.align,
                                p.textColour, p.font.lfEscapement, p.font.lfHeight, Box(r->rclBounds),
                                p.recorded++});
      break;
    }
    default:
      break;
  }
  return 1;
}

}  // namespace

std::vector<std::string> DrawingRecord::textStrings() const {
  std::vector<std::string> out;
  for (const RecordedText& t : texts) out.push_back(t.text);
  return out;
}

int DrawingRecord::count(const std::string& text) const {
  int n = 0;
  // Each exact match adds one to n.
  for (const RecordedText& t : texts) n += t.text == text;
  return n;
}

// A memory metafile with no reference DC or bounds; dc_ is null if creation failed.
MetafileRecorder::MetafileRecorder() : dc_(CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr)) {}

MetafileRecorder::~MetafileRecorder() {
  // Reached with dc_ still set only when Finish was never called, so the metafile is closed and
  // dropped unread.
  if (dc_) DeleteEnhMetaFile(CloseEnhMetaFile(dc_));
}

DrawingRecord MetafileRecorder::Finish() {
  Player player;
  // With no context, because creation failed or Finish already ran, the result is an empty record.
  if (!dc_) return player.record;
  HENHMETAFILE file = CloseEnhMetaFile(dc_);
  // Clearing dc_ stops the destructor from closing the context a second time.
  dc_ = nullptr;
  // No target DC is given because Play only reads the records and never draws them.
  EnumEnhMetaFile(nullptr, file, Play, &player, nullptr);
  DeleteEnhMetaFile(file);
  return player.record;
}

}  // namespace calclibtest
