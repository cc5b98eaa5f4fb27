// The usage event the plug-in records for each hood it imports into the host
// project.
#pragma once

#include <TarnvikPluginsStatisticsWrapper.h>

#include <string>

// The plug-in's fixed identifier in the statistics.
#define KERLO_STATISTICS_PLUGIN_ID "3f6b2c1e-8d47-4a95-b0e2-5c19d7a4f863"

// The event of one imported hood of the family and product, with the plug-in's
// version text and the host program's product text as they are given; the
// family and product go in XML-escaped.
PluginStat HoodInsertStat(const char* pluginVersion, const char* hostProduct, const char* familyId,
                          const char* productId, const char* wlxClassName);

// AutoCAD's text naming the running host program, each character narrowed to
// its low byte; "" when there is none.
std::string HostProductText(const wchar_t* product);

// Records the event of one imported hood with statistics, with the plug-in
// module's version and the running host's product text.
void RecordHoodInsert(TarnvikPluginsStatisticsWrapper& statistics, const char* familyId, const char* productId,
                      const char* wlxClassName);
