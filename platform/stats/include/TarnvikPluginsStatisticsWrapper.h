// Tarnvik.Plugins.Statistics.Wrapper: usage statistics of plug-ins.
//
// A plug-in keeps one TarnvikPluginsStatisticsWrapper (by value), hands it one
// PluginStat per event and flushes it at the end of its work. Flushed events
// are appended as JSON lines to "statistics.jsonl" in the folder named by the
// environment variable TARNVIK_STATS_DIR, or "%TEMP%\TarnvikStatistics" when
// that is unset (see platform/stats/README.md). No call blocks or throws.
//
// Export decoration: the library defines TARNVIK_STATS_BUILDING. A module that
// must also export the compiler-generated members of these classes (the
// plug-in and its loader do) defines TARNVIK_STATS_EXPORT_CLASSES before
// including this header and odr-uses those members in one of its sources.
#pragma once

#include <string>

#if defined(TARNVIK_STATS_BUILDING) || defined(TARNVIK_STATS_EXPORT_CLASSES)
#define TARNVIK_STATS_CLASS __declspec(dllexport)
#else
#define TARNVIK_STATS_CLASS
#endif

#if defined(TARNVIK_STATS_BUILDING) || defined(TARNVIK_STATS_EXPORT_CLASSES)
#define TARNVIK_STATS_WRAPPER __declspec(dllexport)
#else
#define TARNVIK_STATS_WRAPPER __declspec(dllimport)
#endif

// One usage event; every module builds and destroys its own copies.
class TARNVIK_STATS_CLASS PluginStat {
public:
    std::string PluginName;
    std::string PluginVersion;
    std::string PluginVendor;
    std::string PluginId;
    std::string Manufacturer;
    std::string ProductFamily;
    std::string ProductCode;
    std::string HostApplication;
    std::string HostProduct;
    std::string Discipline;
    std::string ProductClass;
    std::string ProductType;
    std::string Action;
};

class TARNVIK_STATS_WRAPPER TarnvikPluginsStatisticsWrapper {
public:
    TarnvikPluginsStatisticsWrapper();
    ~TarnvikPluginsStatisticsWrapper();

    // Copies the record's fields into the pending events; the caller keeps and
    // destroys the record. 0, or -1 for a NULL record or no memory.
    int AddInsertStatistics(PluginStat* stat);
    // Appends the pending events to the statistics file. The number of events
    // written, or -1 when the file cannot be written (the events stay pending).
    int FlushStatistics();

private:
    // The library keeps each object's events under its address, so a copy made
    // by the compiler-generated assignment shares nothing that can be freed twice.
    unsigned char reserved_[16];
};

static_assert(sizeof(TarnvikPluginsStatisticsWrapper) == 16, "embedded by value in the plug-in");
