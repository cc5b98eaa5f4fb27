/*
 * Builds one "Insert" usage record for an imported kitchen hood and hands it to the statistics
 * wrapper. RecordHoodInsert gathers the module's version and the host's product text, then
 * HoodInsertStat fills the fixed vendor, host, discipline and type fields around the given family,
 * product and class, turning each null text into "".
 */
#include "InsertStatistics.h"

#include "ModuleVersion.h"
#include "PluginTitle.h"
#include "TextBuilder.h"

#include <acad/AcDbDatabase.h>

namespace {

const char kVendor[] = "Kerlo";
// The buffer's size is also the limit given to GetModuleVersion, and the buffer starts as "" in
// case nothing is written.
const int kVersionSize = 50;

}  // namespace

PluginStat HoodInsertStat(const char* pluginVersion, const char* hostProduct, const char* familyId,
                          const char* productId, const char* wlxClassName) {
  PluginStat stat;
  stat.PluginName = KERLO_PLUGIN_TITLE;
  stat.PluginVersion = pluginVersion ? pluginVersion : "";
  stat.PluginVendor = kVendor;
  stat.PluginId = KERLO_STATISTICS_PLUGIN_ID;
  stat.Manufacturer = kVendor;
  // Passing the id through "%s" keeps its characters from acting as a format; only family and
  // product are escaped.
  stat.ProductFamily = FormatXmlEscaped("%s", familyId ? familyId : "");
  stat.ProductCode = FormatXmlEscaped("%s", productId ? productId : "");
  stat.HostApplication = "AutoCAD";
  stat.HostProduct = hostProduct ? hostProduct : "";
  stat.Discipline = "Ventilation";
  stat.ProductClass = wlxClassName ? wlxClassName : "";
  stat.ProductType = "kitchenHood";
  stat.Action = "Insert";
  return stat;
}

std::string HostProductText(const wchar_t* product) {
  std::string text;
  // A null product ends the loop at once, giving ""; each character keeps its low byte, so 0x0141
  // gives 0x41.
  for (const wchar_t* c = product; c && *c; ++c) text += static_cast<char>(*c & 0xFF);
  return text;
}

void RecordHoodInsert(TarnvikPluginsStatisticsWrapper& statistics, const char* familyId, const char* productId,
                      const char* wlxClassName) {
  char version[kVersionSize] = "";
  GetModuleVersion(nullptr, version, kVersionSize);
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  // Without host services the product text is "".
  std::string host = HostProductText(services ? services->product() : nullptr);
  PluginStat stat = HoodInsertStat(version, host.c_str(), familyId, productId, wlxClassName);
  statistics.AddInsertStatistics(&stat);
}
