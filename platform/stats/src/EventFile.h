// The statistics file: "statistics.jsonl" in the folder named by the
// environment variable TARNVIK_STATS_DIR, else "%TEMP%\TarnvikStatistics".
#pragma once

#include <string>

namespace tstats {

// The file's full path (the folder is created when missing); empty when no
// folder can be had.
std::wstring EventFilePath();

// Appends the text in one write, sharing the file with readers and other
// writers; never waits for a lock. False when the file cannot be written.
bool AppendToEventFile(const std::string& text);

// "2026-12-17T03:50:00.123Z"
std::string UtcTimestamp();

}  // namespace tstats
