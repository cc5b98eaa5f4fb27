// The statistics stand-in: events copied, flushed as JSON lines into the
// folder of TARNVIK_STATS_DIR (or the temporary folder), never lost on a
// failed write, never thrown.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>
#include "TarnvikPluginsStatisticsWrapper.h"
#include "TempFolder.h"

namespace {

// Each test works in a new folder of its own, removed with all in it.
class StatisticsTest : public ::testing::Test {
protected:
    // Every wrapper call in the test then writes into this test's own folder.
    // FailedWriteKeepsTheEventsForTheNextFlush changes the variable between calls and expects the
    // next flush to follow it.
    void SetUp() override { SetEnvironmentVariableA("TARNVIK_STATS_DIR", folder_.c_str()); }
    // A null value removes the variable, so the next test starts without an old folder setting.
    void TearDown() override { SetEnvironmentVariableA("TARNVIK_STATS_DIR", nullptr); }
    // All records of every wrapper in the process go to this one file, one JSON object per line.
    std::string File() const { return folder_ + "\\statistics.jsonl"; }
    std::vector<std::string> Lines() const { return ReadLines(File()); }

    // Reads the file as it stands. A missing file fails the stream and gives an empty list, and
    // binary mode leaves any carriage return in the line.
    static std::vector<std::string> ReadLines(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Keeps the lines that start with {"record":"<kind>". find(...) == 0 is a prefix match, so the
    // record field has to be the first one written on each line.
    static std::vector<std::string> OfKind(const std::vector<std::string>& lines, const std::string& kind)
    {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.find("{\"record\":\"" + kind + "\"") == 0) out.push_back(l);
        return out;
    }
    // Looks for "key":value anywhere in the line. The caller passes the value as raw JSON, so a
    // string value comes with its quotes and escapes.
    static bool Has(const std::string& line, const std::string& key, const std::string& jsonValue)
    {
        return line.find("\"" + key + "\":" + jsonValue) != std::string::npos;
    }

    // own_ must stay declared before folder_. Members are built in declaration order, so the path
    // is read only after the folder exists.
    TempFolder own_;
    std::string folder_ = own_.path();
};

// A fully filled event that differs between calls only in ProductCode. ProductFamily already holds
// "&amp;", which the first test expects to come out as it is, not decoded.
PluginStat HoodEvent(const std::string& product)
{
    PluginStat s;
    s.PluginName = "Kerlo Tarnvik plugin";
    s.PluginVersion = "1.3";
    s.PluginVendor = "Kerlo";
    s.PluginId = "5f0c2a9e-3b1d-4c8e-9a7f-2d6b1e4c8a30";
    s.Manufacturer = "Kerlo";
    s.ProductFamily = "A&amp;B";
    s.ProductCode = product;
    s.HostApplication = "AutoCAD";
    s.HostProduct = "AutoCAD 2025";
    s.Discipline = "Ventilation";
    s.ProductClass = "dHoodType";
    s.ProductType = "kitchenHood";
    s.Action = "Insert";
    return s;
}

TEST(StatisticsLayout, WrapperHasTheSizeThePlugInEmbeds)
{
    // The plug-in embeds the object, so any change of size breaks that layout.
    EXPECT_EQ(sizeof(TarnvikPluginsStatisticsWrapper), 16u);
}

TEST_F(StatisticsTest, FlushWritesEveryFieldOfEveryEventInOrder)
{
    {
        // The inner scope destroys the wrapper before the file is read.
        TarnvikPluginsStatisticsWrapper stats;
        PluginStat first = HoodEvent("KH-1200");
        PluginStat second = HoodEvent("KH-1800");
        EXPECT_EQ(stats.AddInsertStatistics(&first), 0);
        EXPECT_EQ(stats.AddInsertStatistics(&second), 0);
        // Flush returns the number of events it wrote, here both.
        EXPECT_EQ(stats.FlushStatistics(), 2);
    }
    std::vector<std::string> events = OfKind(Lines(), "event");
    ASSERT_EQ(events.size(), 2u);
    // The expected values are raw JSON texts, and each field of the first event is checked by
    // name.
    const char* const expected[][2] = {
        {"PluginName", "\"Kerlo Tarnvik plugin\""}, {"PluginVersion", "\"1.3\""},
        {"PluginVendor", "\"Kerlo\""}, {"PluginId", "\"5f0c2a9e-3b1d-4c8e-9a7f-2d6b1e4c8a30\""},
        {"Manufacturer", "\"Kerlo\""}, {"ProductFamily", "\"A&amp;B\""},
        {"ProductCode", "\"KH-1200\""}, {"HostApplication", "\"AutoCAD\""},
        {"HostProduct", "\"AutoCAD 2025\""}, {"Discipline", "\"Ventilation\""},
        {"ProductClass", "\"dHoodType\""}, {"ProductType", "\"kitchenHood\""}, {"Action", "\"Insert\""}};
    for (const auto& kv : expected) EXPECT_TRUE(Has(events[0], kv[0], kv[1])) << kv[0] << " in " << events[0];
    EXPECT_TRUE(Has(events[1], "ProductCode", "\"KH-1800\""));
    // One flush writes one flush record that counts its events.
    std::vector<std::string> flushes = OfKind(Lines(), "flush");
    ASSERT_EQ(flushes.size(), 1u);
    EXPECT_TRUE(Has(flushes[0], "events", "2"));
}

TEST_F(StatisticsTest, RecordIsCopiedSoTheCallerMayDestroyIt)
{
    TarnvikPluginsStatisticsWrapper stats;
    {
        // The record is changed and deleted right after it is added, yet the flush below still
        // writes KH-900, so Add must keep its own copy.
        auto* stat = new PluginStat(HoodEvent("KH-900"));
        ASSERT_EQ(stats.AddInsertStatistics(stat), 0);
        stat->ProductCode = "changed afterwards";
        delete stat;
    }
    EXPECT_EQ(stats.FlushStatistics(), 1);
    std::vector<std::string> events = OfKind(Lines(), "event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(Has(events[0], "ProductCode", "\"KH-900\""));
}

TEST_F(StatisticsTest, LifeCycleIsRecordedAndUnflushedEventsAreCountedAsDropped)
{
    {
        // Trace: an open record, then the first flush writes one event and one flush record, and
        // the second flush writes only a flush record. Destruction then writes close, counting the
        // event added after the last flush as dropped. That makes five lines.
        TarnvikPluginsStatisticsWrapper stats;
        PluginStat s = HoodEvent("KH-1");
        stats.AddInsertStatistics(&s);
        EXPECT_EQ(stats.FlushStatistics(), 1);
        EXPECT_EQ(stats.FlushStatistics(), 0);   // nothing is sent twice
        stats.AddInsertStatistics(&s);
    }
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(OfKind(lines, "open").size(), 1u);
    EXPECT_EQ(OfKind(lines, "event").size(), 1u);
    EXPECT_EQ(OfKind(lines, "flush").size(), 2u);
    std::vector<std::string> close = OfKind(lines, "close");
    ASSERT_EQ(close.size(), 1u);
    EXPECT_TRUE(Has(close[0], "dropped", "1"));
    // The close record has to be the last line of the file.
    EXPECT_EQ(lines.back(), close[0]);
}

TEST_F(StatisticsTest, ObjectsKeepTheirOwnEvents)
{
    // Both wrappers write the same file but keep separate queues: b's flush adds no event line,
    // and a's adds one.
    TarnvikPluginsStatisticsWrapper a, b;
    PluginStat s = HoodEvent("only-a");
    a.AddInsertStatistics(&s);
    EXPECT_EQ(b.FlushStatistics(), 0);
    EXPECT_TRUE(OfKind(Lines(), "event").empty());
    EXPECT_EQ(a.FlushStatistics(), 1);
    EXPECT_EQ(OfKind(Lines(), "event").size(), 1u);
}

TEST_F(StatisticsTest, TextsAreEscapedAndWrittenAsUtf8)
{
    TarnvikPluginsStatisticsWrapper stats;
    // ProductCode holds quotes, a backslash and a tab, and each must be escaped in the JSON.
    PluginStat s = HoodEvent("say \"hi\"\\\t");
    s.HostProduct = "K\xe4lte";          // code page text (a-umlaut)
    s.ProductClass = "K\xc3\xa4lte";     // already UTF-8
    stats.AddInsertStatistics(&s);
    ASSERT_EQ(stats.FlushStatistics(), 1);
    std::vector<std::string> events = OfKind(Lines(), "event");
    ASSERT_EQ(events.size(), 1u);
    // After C++ unescaping, the expected value is a quote, then say, backslash-quote, hi,
    // backslash-quote, two backslashes, backslash-t and a closing quote.
    EXPECT_TRUE(Has(events[0], "ProductCode", "\"say \\\"hi\\\"\\\\\\t\"")) << events[0];
    // The code page byte has to come out as the same two UTF-8 bytes that ProductClass already
    // had, and those must not be converted a second time.
    EXPECT_TRUE(Has(events[0], "HostProduct", "\"K\xc3\xa4lte\""));
    EXPECT_TRUE(Has(events[0], "ProductClass", "\"K\xc3\xa4lte\""));
}

TEST_F(StatisticsTest, FailedWriteKeepsTheEventsForTheNextFlush)
{
    TarnvikPluginsStatisticsWrapper stats;
    PluginStat s = HoodEvent("kept");
    stats.AddInsertStatistics(&s);
    // A file where the folder should be: nothing can be written there.
    std::string blocker = folder_ + "\\not-a-folder";
    { std::ofstream(blocker) << "x"; }
    // A plain file in place of the folder makes the flush fail. It returns -1 and keeps the queued
    // event.
    SetEnvironmentVariableA("TARNVIK_STATS_DIR", blocker.c_str());
    EXPECT_EQ(stats.FlushStatistics(), -1);
    SetEnvironmentVariableA("TARNVIK_STATS_DIR", folder_.c_str());
    PluginStat later = HoodEvent("later");
    stats.AddInsertStatistics(&later);
    // The 2 is the event kept from the failed flush plus the new one, written in the order they
    // were added.
    EXPECT_EQ(stats.FlushStatistics(), 2);
    std::vector<std::string> events = OfKind(Lines(), "event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(Has(events[0], "ProductCode", "\"kept\""));
    EXPECT_TRUE(Has(events[1], "ProductCode", "\"later\""));
    DeleteFileA(blocker.c_str());
}

TEST_F(StatisticsTest, WithoutTheSettingEventsGoToTheTemporaryFolder)
{
    // The temporary folder is pointed into the test's own folder, so the test can find and remove
    // what is written.
    std::string temp = folder_ + "\\temp";
    CreateDirectoryA(temp.c_str(), nullptr);
    // With the setting removed, the wrapper falls back to the temporary folder.
    SetEnvironmentVariableA("TARNVIK_STATS_DIR", nullptr);
    // An empty buffer after the read means the variable was unset or did not fit, and restoring
    // then removes it.
    char oldTmp[MAX_PATH] = "", oldTemp[MAX_PATH] = "";
    GetEnvironmentVariableA("TMP", oldTmp, MAX_PATH);
    GetEnvironmentVariableA("TEMP", oldTemp, MAX_PATH);
    // Both are set, since the system temporary path is taken from TMP first and from TEMP next.
    SetEnvironmentVariableA("TMP", temp.c_str());
    SetEnvironmentVariableA("TEMP", temp.c_str());
    {
        TarnvikPluginsStatisticsWrapper stats;
        PluginStat s = HoodEvent("in-temp");
        stats.AddInsertStatistics(&s);
        EXPECT_EQ(stats.FlushStatistics(), 1);
    }
    // These are restored before the assertions below, so a failed ASSERT cannot leave the process
    // with the changed folder.
    SetEnvironmentVariableA("TMP", oldTmp[0] ? oldTmp : nullptr);
    SetEnvironmentVariableA("TEMP", oldTemp[0] ? oldTemp : nullptr);
    // The wrapper writes into a subfolder of its own inside the temporary folder.
    std::string file = temp + "\\TarnvikStatistics\\statistics.jsonl";
    std::vector<std::string> events = OfKind(ReadLines(file), "event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(Has(events[0], "ProductCode", "\"in-temp\""));
    // The file goes first, then the subfolder, then the folder, because RemoveDirectoryA removes
    // only empty folders.
    DeleteFileA(file.c_str());
    RemoveDirectoryA((temp + "\\TarnvikStatistics").c_str());
    RemoveDirectoryA(temp.c_str());
}

TEST_F(StatisticsTest, NullRecordIsRefused)
{
    TarnvikPluginsStatisticsWrapper stats;
    // A null record is refused with -1 and queues nothing, so the flush writes no event.
    EXPECT_EQ(stats.AddInsertStatistics(nullptr), -1);
    EXPECT_EQ(stats.FlushStatistics(), 0);
}

TEST_F(StatisticsTest, CompilerMadeCopiesShareNothingThatIsFreedTwice)
{
    TarnvikPluginsStatisticsWrapper a;
    PluginStat s = HoodEvent("a");
    a.AddInsertStatistics(&s);
    {
        TarnvikPluginsStatisticsWrapper b;
        // Assignment and copy construction must each give a wrapper with no events of its own.
        // Destroying b and c must leave a's queue intact, which the flush of 1 below shows.
        b = a;                                   // the assignment the plug-in exports
        TarnvikPluginsStatisticsWrapper c(a);    // and a plain copy
        EXPECT_EQ(c.FlushStatistics(), 0);       // copies start without events
    }
    EXPECT_EQ(a.FlushStatistics(), 1);
    PluginStat copy;
    copy = s;                                    // PluginStat's members work in every module
    EXPECT_EQ(copy.ProductCode, "a");
}

}  // namespace
