/*
 * Builds the XML pieces of product information records and looks up class symbols in the data
 * dictionary, which is opened anew for each look-up.
 */
#include "ProductRecordText.h"

#include "KerloPaths.h"
#include "NodeListData.h"
#include "TextBuilder.h"
#include "VelmoHandles.h"

#include <Velmo640.h>

void AppendXmlElement(std::string& out, const char* name, const char* value) {
  AppendFormat(out, "<%s>", name);
  // The value goes in as a %s argument, so a percent sign in it is not read as a format.
  AppendText(out, FormatXmlEscaped("%s", value ? value : "").c_str());
  AppendFormat(out, "</%s>", name);
}

bool ChosenRowSymbol(const NodeListData* row, std::string& symbol) {
  symbol.clear();
  // The dictionary is opened only when there is a row with a non-empty object id.
  return row && row->ObjectId[0] && DictionaryClassSymbol(row->ClassId, symbol);
}

void AppendProductElements(std::string& out, const NodeListData& row, const std::string& symbol) {
  AppendXmlElement(out, "wlx_class_id", row.ClassId);
  AppendXmlElement(out, "wlx_class_name", symbol.c_str());
  AppendXmlElement(out, "family_id", row.FamilyId);
  AppendXmlElement(out, "product_id", row.ObjectId);
}

bool DictionaryClassSymbol(const char* classId, std::string& symbol) {
  symbol.clear();
  char path[KERLO_PATH_SIZE];
  if (!JoinPath(path, sizeof path, KerloModuleFolder().c_str(), KERLO_DICTIONARY)) return false;
  DictionaryHandle dictionary(wlx_opendatabase(path, 1, 0));
  if (!dictionary) return false;
  // The look-up takes no size: an ample buffer, cut afterwards.
  char text[256] = "";
  wlx_classIDtosymbol(dictionary.Get(), classId ? classId : "", text);
  // WLX_SYMBOL_LEN bounds the symbol; this index stays within text only while WLX_SYMBOL_LEN is
  // below 256.
  text[WLX_SYMBOL_LEN] = 0;
  symbol = text;
  return true;
}
