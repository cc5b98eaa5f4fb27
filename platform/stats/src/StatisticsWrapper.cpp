// Placeholder until the event store lands.
#include "TarnvikPluginsStatisticsWrapper.h"

TarnvikPluginsStatisticsWrapper::TarnvikPluginsStatisticsWrapper() : reserved_() {}
TarnvikPluginsStatisticsWrapper::~TarnvikPluginsStatisticsWrapper() {}
int TarnvikPluginsStatisticsWrapper::AddInsertStatistics(PluginStat*) { return -1; }
int TarnvikPluginsStatisticsWrapper::FlushStatistics() { return -1; }
