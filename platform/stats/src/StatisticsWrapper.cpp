// The wrapper keeps each object's pending events in a table under the
// object's address, so the object itself holds nothing that a compiler-made
// copy could free twice. Every member catches everything: a statistics
// failure must never reach the plug-in.
#include "TarnvikPluginsStatisticsWrapper.h"

#include <windows.h>

#include <map>
#include <vector>
#include "EventFile.h"
#include "JsonLine.h"

TARNVIK_STATS_DEFINE_CLASS_MEMBERS()

namespace {

const size_t kMaxPending = 10000;

struct ObjectState {
    long long serial = 0;
    std::vector<PluginStat> pending;
};

SRWLOCK g_lock = SRWLOCK_INIT;
std::map<const void*, ObjectState>* g_objects = nullptr;   // never freed: used until the process ends
long long g_nextSerial = 0;

class Locked {
public:
    Locked() { AcquireSRWLockExclusive(&g_lock); }
    ~Locked() { ReleaseSRWLockExclusive(&g_lock); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

std::map<const void*, ObjectState>& Objects()
{
    if (!g_objects) g_objects = new std::map<const void*, ObjectState>;
    return *g_objects;
}

// The object's state, made on first use (also for a compiler-made copy).
ObjectState& StateOf(const void* object)
{
    auto& objects = Objects();
    auto it = objects.find(object);
    if (it != objects.end()) return it->second;
    ObjectState& s = objects[object];
    s.serial = ++g_nextSerial;
    return s;
}

tstats::JsonLine Record(const char* kind, long long serial)
{
    tstats::JsonLine line;
    line.Text("record", kind)
        .Text("time", tstats::UtcTimestamp())
        .Number("process", static_cast<long long>(GetCurrentProcessId()))
        .Number("object", serial);
    return line;
}

std::string EventLine(const PluginStat& e, long long serial)
{
    tstats::JsonLine line = Record("event", serial);
    line.Text("PluginName", e.PluginName)
        .Text("PluginVersion", e.PluginVersion)
        .Text("PluginVendor", e.PluginVendor)
        .Text("PluginId", e.PluginId)
        .Text("Manufacturer", e.Manufacturer)
        .Text("ProductFamily", e.ProductFamily)
        .Text("ProductCode", e.ProductCode)
        .Text("HostApplication", e.HostApplication)
        .Text("HostProduct", e.HostProduct)
        .Text("Discipline", e.Discipline)
        .Text("ProductClass", e.ProductClass)
        .Text("ProductType", e.ProductType)
        .Text("Action", e.Action);
    return line.Finish();
}

}  // namespace

TarnvikPluginsStatisticsWrapper::TarnvikPluginsStatisticsWrapper() : reserved_()
{
    try {
        long long serial;
        {
            Locked lock;
            Objects().erase(this);   // a stale entry of an object that was never destroyed
            serial = StateOf(this).serial;
        }
        tstats::AppendToEventFile(Record("open", serial).Finish());
    } catch (...) {
    }
}

TarnvikPluginsStatisticsWrapper::~TarnvikPluginsStatisticsWrapper()
{
    try {
        long long serial = 0;
        size_t dropped = 0;
        {
            Locked lock;
            auto& objects = Objects();
            auto it = objects.find(this);
            if (it == objects.end()) return;
            serial = it->second.serial;
            dropped = it->second.pending.size();
            objects.erase(it);
        }
        tstats::AppendToEventFile(Record("close", serial).Number("dropped", static_cast<long long>(dropped)).Finish());
    } catch (...) {
    }
}

int TarnvikPluginsStatisticsWrapper::AddInsertStatistics(PluginStat* stat)
{
    if (!stat) return -1;
    try {
        Locked lock;
        ObjectState& s = StateOf(this);
        if (s.pending.size() >= kMaxPending) return -1;
        s.pending.push_back(*stat);
        return 0;
    } catch (...) {
        return -1;
    }
}

int TarnvikPluginsStatisticsWrapper::FlushStatistics()
{
    try {
        std::vector<PluginStat> events;
        long long serial;
        {
            Locked lock;
            ObjectState& s = StateOf(this);
            events.swap(s.pending);
            serial = s.serial;
        }
        std::string text;
        for (const PluginStat& e : events) text += EventLine(e, serial);
        text += Record("flush", serial).Number("events", static_cast<long long>(events.size())).Finish();
        if (tstats::AppendToEventFile(text)) return static_cast<int>(events.size());
        // Not written: keep the events for the next flush, ahead of newer ones.
        Locked lock;
        ObjectState& s = StateOf(this);
        events.insert(events.end(), s.pending.begin(), s.pending.end());
        s.pending.swap(events);
        return -1;
    } catch (...) {
        return -1;
    }
}
