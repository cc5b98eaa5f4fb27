// The statistics library's header declares the copy and lifetime members of
// PluginStat and the assignment of TarnvikPluginsStatisticsWrapper for its
// client modules to provide: this module exports them, as the plug-in does.
#define TARNVIK_STATS_EXPORT_CLASSES
#include <TarnvikPluginsStatisticsWrapper.h>

TARNVIK_STATS_DEFINE_CLASS_MEMBERS()
