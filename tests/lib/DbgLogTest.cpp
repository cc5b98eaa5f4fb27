// The log file of the report facility, seen through a probe program that runs
// from a folder of its own (its log lives beside it), with its own temporary
// folder. So no other test program writes to the logs checked here.
#include "ProgramFolder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <regex>
#include <string>
#include <vector>

namespace {

const char kLogName[] = "pdbg_log.txt";
// Start and stop lines carry a two-digit date and time, and regex_match must match the whole line.
const char kStartLine[] = R"(^Start log \d\d/\d\d/\d\d \d\d:\d\d:\d\d$)";
const char kStopLine[] = R"(^Stop log \d\d/\d\d/\d\d \d\d:\d\d:\d\d$)";

std::string ReadWholeFile(const std::string& path) {
  std::string text;
  // The file is opened sharing read and write so the log can be read while another handle holds
  // it; a missing file gives empty text, which then fails the line-count checks.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                            OPEN_EXISTING, 0, NULL);
  if (file == INVALID_HANDLE_VALUE) return text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof(buffer), &read, NULL) && read > 0) text.append(buffer, read);
  CloseHandle(file);
  return text;
}

void WriteWholeFile(const std::string& path, const std::string& content) {
  // CREATE_ALWAYS replaces any existing file. A failed ASSERT here only leaves this helper, and
  // the calling test goes on.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
  ASSERT_NE(INVALID_HANDLE_VALUE, file) << path;
  DWORD written = 0;
  WriteFile(file, content.data(), (DWORD)content.size(), &written, NULL);
  CloseHandle(file);
  ASSERT_EQ(content.size(), written);
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool IsDirectory(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Text-mode lines without their carriage returns.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // A last line without a newline is kept, and a trailing newline adds no empty line: "a\r\nb" and
  // "a\nb\n" both give a and b.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool Matches(const std::string& line, const char* pattern) {
  return std::regex_match(line, std::regex(pattern));
}

struct ProbeResult {
  // The code stays at this value when the probe never started, so exit-code checks against 0 fail
  // in that case.
  DWORD exitCode = 0xFFFFFFFF;
  std::string output;  // standard output, carriage returns removed
};

// A private folder holding a copy of the probe and a temporary folder for it.
class ProbeFolder {
public:
  // folder_ and temp_ are built from own_ in declaration order, so own_ must stay declared first.
  // temp_ ends in a backslash, so TempLog can append the name directly.
  ProbeFolder() : folder_(own_.path()), temp_(folder_ + "\\tmp\\") {
    CreateDirectoryA(temp_.c_str(), NULL);
    std::string probe = ProgramPath("dbg_log_probe.exe");
    // The copy runs from the private folder, so the log written beside it lands there; FALSE lets
    // an existing copy be overwritten.
    copied_ = CopyFileA(probe.c_str(), Probe().c_str(), FALSE) != 0;
  }

  bool copied() const { return copied_; }
  std::string Log() const { return folder_ + "\\" + kLogName; }
  std::string TempLog() const { return temp_ + kLogName; }

  ProbeResult Run(const char* scenario) const {
    ProbeResult result;
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), NULL, TRUE};
    HANDLE readEnd = NULL, writeEnd = NULL;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return result;
    // Only the write end stays inheritable, so the child gets just that one.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process = {};
    std::string command = "\"" + Probe() + "\" " + scenario;
    std::string environment = Environment();
    // The probe is started in the private folder with the environment block from Environment.
    BOOL started = CreateProcessA(NULL, &command[0], NULL, NULL, TRUE, 0, &environment[0],
                                  folder_.c_str(), &startup, &process);
    // The parent closes its write end before reading, so ReadFile sees the end of the pipe once
    // the child exits; it is closed whether or not the start succeeded.
    CloseHandle(writeEnd);
    if (started) {
      char buffer[1024];
      DWORD read = 0;
      // The pipe is drained before waiting, with carriage returns dropped.
      while (ReadFile(readEnd, buffer, sizeof(buffer), &read, NULL) && read > 0)
        for (DWORD i = 0; i < read; ++i)
          if (buffer[i] != '\r') result.output += buffer[i];
      // Waits at most 60 seconds. For a probe still running, GetExitCodeProcess then returns
      // STILL_ACTIVE, which fails the exit-code checks.
      WaitForSingleObject(process.hProcess, 60000);
      GetExitCodeProcess(process.hProcess, &result.exitCode);
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
    }
    CloseHandle(readEnd);
    return result;
  }

private:
  std::string Probe() const { return folder_ + "\\dbg_log_probe.exe"; }

  // This process's environment with TMP and TEMP naming the private folder.
  std::string Environment() const {
    std::string block;
    char* strings = GetEnvironmentStringsA();
    // The block is a run of NUL-terminated entries ended by an empty one, which stops the loop.
    for (const char* entry = strings; *entry; entry += strlen(entry) + 1) {
      // Existing TMP and TEMP entries are dropped whatever their case, so only the private ones
      // added below remain.
      if (_strnicmp(entry, "TMP=", 4) == 0 || _strnicmp(entry, "TEMP=", 5) == 0) continue;
      block.append(entry).push_back('\0');
    }
    FreeEnvironmentStringsA(strings);
    block.append("TMP=" + temp_).push_back('\0');
    block.append("TEMP=" + temp_).push_back('\0');
    // The extra NUL ends the block after the last entry's own NUL.
    block.push_back('\0');
    return block;
  }

  TempFolder own_;
  std::string folder_;
  std::string temp_;
  bool copied_ = false;
};

TEST(DbgLog, FirstReportOpensTheLogAndIsWrittenToIt) {
  ProbeFolder probe;
  ASSERT_TRUE(probe.copied());
  ASSERT_EQ(0u, probe.Run("report").exitCode);
  std::vector<std::string> lines = Lines(ReadWholeFile(probe.Log()));
  // There must be exactly three lines: start, the report and stop.
  ASSERT_EQ(3u, lines.size());
  EXPECT_TRUE(Matches(lines[0], kStartLine)) << lines[0];
  // The message is plain text: its "%" conversions are written as they are.
  EXPECT_EQ("Error  -  ProbeFunction(...)  -  \"100% done %s %d %n\"  -  Probe.cpp#42", lines[1]);
  // Closed when the module goes away.
  EXPECT_TRUE(Matches(lines[2], kStopLine)) << lines[2];
  EXPECT_FALSE(Exists(probe.TempLog()));
}

TEST(DbgLog, OpeningAnOpenLogDoesNothing) {
  ProbeFolder probe;
  ASSERT_TRUE(probe.copied());
  ProbeResult result = probe.Run("open");
  // Both opens return 0 and the log gains a single start line, so the second open wrote nothing.
  EXPECT_EQ("open=0\nopen=0\n", result.output);
  std::vector<std::string> lines = Lines(ReadWholeFile(probe.Log()));
  ASSERT_EQ(2u, lines.size());
  EXPECT_TRUE(Matches(lines[0], kStartLine)) << lines[0];
  EXPECT_TRUE(Matches(lines[1], kStopLine)) << lines[1];
}

TEST(DbgLog, LogOver16384BytesStartsAnew) {
  struct Case {
    size_t size;
    bool kept;
  };
  // The limit is inclusive: a log of 16384 bytes is kept and appended to, while one of 16385 bytes
  // or more is replaced.
  const Case cases[] = {{100, true}, {16384, true}, {16385, false}, {40000, false}};
  for (const Case& c : cases) {
    ProbeFolder probe;
    ASSERT_TRUE(probe.copied());
    std::string earlier(c.size, 'x');
    // A newline every 64th character makes lines of 63 x, and the final newline makes the appended
    // start line begin a line of its own.
    for (size_t i = 63; i < earlier.size(); i += 64) earlier[i] = '\n';
    earlier.back() = '\n';
    WriteWholeFile(probe.Log(), earlier);
    ASSERT_EQ(0u, probe.Run("open").exitCode);
    std::string log = ReadWholeFile(probe.Log());
    // A kept log must begin with the earlier text unchanged, and only what follows it is checked;
    // a replaced log is checked whole. Either way the new text must be a start line and a stop
    // line.
    std::string fresh = c.kept ? log.substr(0, std::min(log.size(), earlier.size())) : log;
    if (c.kept) {
      EXPECT_EQ(earlier, fresh) << c.size;
      fresh = log.substr(earlier.size());
    }
    std::vector<std::string> lines = Lines(fresh);
    ASSERT_EQ(2u, lines.size()) << c.size;
    EXPECT_TRUE(Matches(lines[0], kStartLine)) << c.size << ": " << lines[0];
  }
}

TEST(DbgLog, SilentReportsWriteNothingAndLeaveTheLogClosed) {
  ProbeFolder probe;
  ASSERT_TRUE(probe.copied());
  ProbeResult result = probe.Run("silent");
  // The probe prints the stored flag word, and neither log file is created.
  EXPECT_EQ("flags=00C0\n", result.output);
  EXPECT_FALSE(Exists(probe.Log()));
  EXPECT_FALSE(Exists(probe.TempLog()));
}

TEST(DbgLog, UnusableExecutableFolderFallsBackToTheTemporaryFolder) {
  ProbeFolder probe;
  ASSERT_TRUE(probe.copied());
  // A folder of the log's name cannot be opened as a file.
  ASSERT_TRUE(CreateDirectoryA(probe.Log().c_str(), NULL));
  ASSERT_EQ(0u, probe.Run("report").exitCode);
  std::vector<std::string> lines = Lines(ReadWholeFile(probe.TempLog()));
  ASSERT_EQ(3u, lines.size());
  EXPECT_EQ("Error  -  ProbeFunction(...)  -  \"100% done %s %d %n\"  -  Probe.cpp#42", lines[1]);
  // The directory blocking the log is left in place.
  EXPECT_TRUE(IsDirectory(probe.Log()));
}

TEST(DbgLog, NoUsableFolderLeavesTheLogClosedAndReportsGoOn) {
  ProbeFolder probe;
  ASSERT_TRUE(probe.copied());
  // Directories now block both log names, so the open returns -1.
  ASSERT_TRUE(CreateDirectoryA(probe.Log().c_str(), NULL));
  ASSERT_TRUE(CreateDirectoryA(probe.TempLog().c_str(), NULL));
  ProbeResult result = probe.Run("nolog");
  EXPECT_EQ(0u, result.exitCode);
  // The report still reaches the probe's output, without its function and file parts.
  EXPECT_EQ("open=-1\nError  -    -  \"still reported\"\nflags=0480\n", result.output);
}

TEST(DbgLog, MacrosReportConditionAndCallingFunction) {
  ProbeFolder probe;
  ASSERT_TRUE(probe.copied());
  ASSERT_EQ(0u, probe.Run("macros").exitCode);
  std::vector<std::string> lines = Lines(ReadWholeFile(probe.Log()));
  // The five lines are start, the three reports and stop; the file part only has to end in the
  // probe's source name and a line number.
  ASSERT_EQ(5u, lines.size());
  EXPECT_TRUE(Matches(lines[1],
                      R"(^Error  -  Macros\(\.\.\.\)  -  "\(!ret\) Can not allocate memory\."  -  .*DbgLogProbe\.cpp#\d+$)"))
      << lines[1];
  EXPECT_TRUE(Matches(lines[2], R"(^Warning  -  Macros\(\.\.\.\)  -  "a warning"  -  .*DbgLogProbe\.cpp#\d+$)"))
      << lines[2];
  EXPECT_TRUE(Matches(lines[3], R"(^Error  -  Macros\(\.\.\.\)  -  "value 50%"  -  .*DbgLogProbe\.cpp#\d+$)"))
      << lines[3];
}

TEST(DbgLog, LongReportLineIsCutButStaysOneLine) {
  ProbeFolder probe;
  ASSERT_TRUE(probe.copied());
  ASSERT_EQ(0u, probe.Run("long").exitCode);
  std::vector<std::string> lines = Lines(ReadWholeFile(probe.Log()));
  ASSERT_EQ(3u, lines.size());
  std::string head = "Error  -  LongMessage(...)  -  \"";
  // The line is cut to 4095 characters, yet the stop line still follows on a line of its own.
  EXPECT_EQ(4095u, lines[1].size());
  EXPECT_EQ(head + std::string(4095 - head.size(), 'm'), lines[1]);
  EXPECT_TRUE(Matches(lines[2], kStopLine)) << lines[2];
}

}  // namespace
