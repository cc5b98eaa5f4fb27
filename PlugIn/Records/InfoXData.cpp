#include "InfoXData.h"

#include "ObjectHolder.h"
#include "ReportException.h"
#include "TextBuilder.h"
#include "XData.h"
#include "XmlNesting.h"

#include <windows.h>

#include <math.h>
#include <stdio.h>

namespace {

enum { ENTRY_LIMIT = 254 };

std::string PieceKey(int number) {
  std::string key;
  AppendFormat(key, "L%d", number);
  return key;
}

std::string PiecePrefix(int number) { return PieceKey(number) + "="; }

// "Lines" as a piece count: truncated toward zero, kept within int.
int PieceCount(double lines) {
  if (!(lines > 0)) return 0;
  if (lines > 1000000.0) return 1000000;
  return static_cast<int>(lines);
}

}  // namespace

std::vector<std::string> InfoXDataEntries(const std::string& text, unsigned codePage) {
  std::vector<std::string> entries;
  size_t at = 0;
  int number = 0;
  while (at < text.size()) {
    std::string entry = PiecePrefix(++number);
    while (entry.size() < ENTRY_LIMIT && at < text.size()) {
      char c = text[at];
      if (c == '\r' || c == '\n') {
        ++at;
        break;
      }
      // A lead byte goes with its trail byte, or waits for the next piece.
      if (IsDBCSLeadByteEx(codePage, static_cast<BYTE>(c)) && at + 1 < text.size()) {
        if (entry.size() + 2 > ENTRY_LIMIT) break;
        entry += c;
        entry += text[at + 1];
        at += 2;
        continue;
      }
      entry += c;
      ++at;
    }
    entries.push_back(entry);
  }
  std::string count;
  AppendFormat(count, "Lines=%d", number);
  entries.push_back(count);
  return entries;
}

int WriteXData(KerloApp*, AcDbObjectId id, const ticpp::Element& record) {
  if (record.IsNull()) return -1;
  ObjectHolder<AcDbObject> object(id, AcDb::kForWrite);
  if (!object) return -1;
  std::string text;
  try {
    ticpp::Element copy = record.Clone();
    ticpp::Element model = copy.FirstChildElement("fk_model", false);
    if (!model.IsNull()) copy.RemoveChild(model);
    text = copy.ToString();
  } catch (...) {
    return -1;
  }
  // One change of the XData: a refused write leaves the old record whole.
  return ReplaceXDataStrings(object.get(), KERLO_XDATA_APP, InfoXDataEntries(text)) == 0 ? 0 : -1;
}

int ReadXData(KerloApp*, AcDbObjectId id, ticpp::Element* parent, ticpp::Element* out) {
  if (!parent || !out || parent->IsNull()) return -1;
  ObjectHolder<AcDbObject> object(id, AcDb::kForRead);
  if (!object) return -1;
  // The entries are read once: a record of many pieces costs one pass.
  XDataValues entries;
  if (GetXDataValues(object.get(), KERLO_XDATA_APP, entries) < 0) return -1;
  XDataValues::const_iterator count = entries.find("Lines");
  if (count == entries.end()) return -1;
  try {
    double lines = 0;
    if (sscanf(count->second.c_str(), "%lf", &lines) != 1) lines = 0;
    std::string text;
    const int pieces = PieceCount(lines);
    for (int n = 1; n <= pieces; ++n) {
      XDataValues::const_iterator piece = entries.find(PieceKey(n));
      if (piece == entries.end()) {
        std::string message;
        AppendFormat(message, "XData value '%s' is misssing", PieceKey(n).c_str());
        throw message;
      }
      // As a C text: a piece ends at a NUL, as it always has.
      text += piece->second.c_str();
    }
    // Refused before parsing: the parser would follow the nesting down.
    if (XmlNestingDepth(text) > XML_NESTING_LIMIT) throw std::string("XData record nested too deeply");
    ticpp::Document document;
    document.Parse(text);
    ticpp::Element record = document.FirstChildElement();
    *out = parent->InsertEndChild(record);
    return 0;
  } catch (...) {
    ReportException("ReadXData");
    return -1;
  }
}
