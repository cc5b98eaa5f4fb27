// Tarnvik.Plugins.Statistics.Wrapper: usage statistics of plug-ins.
//
// A plug-in keeps one TarnvikPluginsStatisticsWrapper (by value), hands it one
// PluginStat per event and flushes it at the end of its work. Flushed events
// are appended as JSON lines to "statistics.jsonl" in the folder named by the
// environment variable TARNVIK_STATS_DIR, or "%TEMP%\TarnvikStatistics" when
// that is unset (see platform/stats/README.md). No call blocks or throws.
//
// Export decoration: the library defines TARNVIK_STATS_BUILDING. A module that
// must also export the copy and lifetime members of these classes (the plug-in
// and its loader do) defines TARNVIK_STATS_EXPORT_CLASSES before including this
// header and places TARNVIK_STATS_DEFINE_CLASS_MEMBERS() in one of its sources.
// The members are declared here and defaulted out of line there, because GCC
// exports only members that are defined outside the class.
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
    PluginStat();
    PluginStat(const PluginStat&);
    PluginStat(PluginStat&&) noexcept;
    PluginStat& operator=(const PluginStat&);
    PluginStat& operator=(PluginStat&&) noexcept;
    ~PluginStat();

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
    TarnvikPluginsStatisticsWrapper& operator=(const TarnvikPluginsStatisticsWrapper&);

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

// The defaulted members; one source of each module that exports them holds this.
#define TARNVIK_STATS_DEFINE_CLASS_MEMBERS()                                                      \
    PluginStat::PluginStat() = default;                                                         \
    PluginStat::PluginStat(const PluginStat&) = default;                                        \
    PluginStat::PluginStat(PluginStat&&) noexcept = default;                                    \
    PluginStat& PluginStat::operator=(const PluginStat&) = default;                             \
    PluginStat& PluginStat::operator=(PluginStat&&) noexcept = default;                         \
    PluginStat::~PluginStat() = default;                                                        \
    TarnvikPluginsStatisticsWrapper& TarnvikPluginsStatisticsWrapper::operator=(                \
        const TarnvikPluginsStatisticsWrapper&) = default;
