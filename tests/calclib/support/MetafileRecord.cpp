// Reads an enhanced metafile's records back into lines, circles and texts.
#include "MetafileRecord.h"

#include <map>

namespace calclibtest {
namespace {

struct Player {
  DrawingRecord record;
  std::map<DWORD, LOGPEN> pens;
  std::map<DWORD, LOGFONTW> fonts;
  LOGPEN pen = {PS_SOLID, {1, 0}, RGB(0, 0, 0)};
  LOGFONTW font = {};
  POINT current = {0, 0};
  UINT align = TA_LEFT | TA_TOP;
  COLORREF textColour = RGB(0, 0, 0);
};

const DWORD kStockBit = 0x80000000u;

int CALLBACK Play(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
  Player& p = *reinterpret_cast<Player*>(data);
  switch (record->iType) {
    case EMR_CREATEPEN: {
      auto* r = reinterpret_cast<const EMRCREATEPEN*>(record);
      p.pens[r->ihPen] = r->lopn;
      break;
    }
    case EMR_EXTCREATEPEN: {
      auto* r = reinterpret_cast<const EMREXTCREATEPEN*>(record);
      LOGPEN pen = {PS_SOLID, {static_cast<LONG>(r->elp.elpWidth), 0}, r->elp.elpColor};
      p.pens[r->ihPen] = pen;
      break;
    }
    case EMR_DELETEOBJECT: {
      // The index is free again; a later object may take it.
      DWORD handle = reinterpret_cast<const EMRDELETEOBJECT*>(record)->ihObject;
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
      if (handle & kStockBit) break;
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
      p.record.lines.push_back({p.current.x, p.current.y, r->ptl.x, r->ptl.y, p.pen.lopnColor, p.pen.lopnWidth.x});
      p.current = {r->ptl.x, r->ptl.y};
      break;
    }
    case EMR_ELLIPSE: {
      auto* r = reinterpret_cast<const EMRELLIPSE*>(record);
      p.record.ellipses.push_back({{r->rclBox.left, r->rclBox.top, r->rclBox.right, r->rclBox.bottom},
                                   p.pen.lopnColor});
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
      auto* r = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
      const char* base = reinterpret_cast<const char*>(record);
      std::string text;
      for (DWORD i = 0; i < r->emrtext.nChars; ++i) {
        if (record->iType == EMR_EXTTEXTOUTW)
          text += static_cast<char>(reinterpret_cast<const wchar_t*>(base + r->emrtext.offString)[i]);
        else
          text += (base + r->emrtext.offString)[i];
      }
      p.record.texts.push_back({r->emrtext.ptlReference.x, r->emrtext.ptlReference.y, text, p.align,
                                p.textColour, p.font.lfEscapement, p.font.lfHeight});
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
  for (const RecordedText& t : texts) n += t.text == text;
  return n;
}

MetafileRecorder::MetafileRecorder() : dc_(CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr)) {}

MetafileRecorder::~MetafileRecorder() {
  if (dc_) DeleteEnhMetaFile(CloseEnhMetaFile(dc_));
}

DrawingRecord MetafileRecorder::Finish() {
  Player player;
  if (!dc_) return player.record;
  HENHMETAFILE file = CloseEnhMetaFile(dc_);
  dc_ = nullptr;
  EnumEnhMetaFile(nullptr, file, Play, &player, nullptr);
  DeleteEnhMetaFile(file);
  return player.record;
}

}  // namespace calclibtest
