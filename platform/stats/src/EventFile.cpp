/*
 * Finds and appends to the statistics file. EventFilePath takes the folder from TARNVIK_STATS_DIR
 * or from the temp folder, creates any missing folders and joins the file name. AppendToEventFile
 * works that path out again on every call, so a changed variable takes effect at the next write.
 * UtcTimestamp formats the system clock for the records.
 */
#include "EventFile.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace tstats {
namespace {

const wchar_t kFolderVariable[] = L"TARNVIK_STATS_DIR";
const wchar_t kDefaultFolder[] = L"TarnvikStatistics";
const wchar_t kFileName[] = L"statistics.jsonl";

class FileHandle {
public:
    // Closes the handle when it leaves scope; INVALID_HANDLE_VALUE is never closed, so a failed
    // CreateFileW can be wrapped as well.
    explicit FileHandle(HANDLE h) : h_(h) {}
    ~FileHandle() { if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE Get() const { return h_; }

private:
    HANDLE h_;
};

std::wstring Variable(const wchar_t* name)
{
    // The first call gives the size the buffer needs, terminator included. The second gives the
    // count copied without it. A count above n means the variable grew between the calls, and that
    // gives an empty result.
    DWORD n = GetEnvironmentVariableW(name, nullptr, 0);
    if (n == 0) return std::wstring();
    std::vector<wchar_t> buf(n + 1);
    DWORD got = GetEnvironmentVariableW(name, buf.data(), n + 1);
    return got > 0 && got <= n ? std::wstring(buf.data(), got) : std::wstring();
}

// Creates every missing folder of the path.
bool MakeFolders(const std::wstring& folder)
{
    for (size_t i = 1; i <= folder.size(); ++i) {
        if (i < folder.size() && folder[i] != L'\\' && folder[i] != L'/') continue;
        std::wstring part = folder.substr(0, i);
        // A bare drive such as "C:" is skipped because it cannot be created. Parents that already
        // exist or are denied are passed over, and the attribute check at the end decides.
        if (part.size() == 2 && part[1] == L':') continue;   // a drive
        if (!CreateDirectoryW(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS &&
            GetLastError() != ERROR_ACCESS_DENIED)
            return false;
    }
    DWORD attributes = GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::wstring EventFilePath()
{
    std::wstring folder = Variable(kFolderVariable);
    if (folder.empty()) {
        wchar_t temp[MAX_PATH + 1];
        // GetTempPathW returns a path ending in a backslash, so the folder name is appended
        // directly. A count above MAX_PATH means the buffer was too small.
        DWORD n = GetTempPathW(MAX_PATH + 1, temp);
        if (n == 0 || n > MAX_PATH) return std::wstring();
        folder = std::wstring(temp, n) + kDefaultFolder;
    }
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    if (folder.empty() || !MakeFolders(folder)) return std::wstring();
    return folder + L"\\" + kFileName;
}

bool AppendToEventFile(const std::string& text)
{
    std::wstring path = EventFilePath();
    if (path.empty()) return false;
    // OPEN_ALWAYS creates a missing file, and FILE_APPEND_DATA makes each write land at its end.
    FileHandle file(CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    return WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size();
}

std::string UtcTimestamp()
{
    SYSTEMTIME t;
    GetSystemTime(&t);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04u-%02u-%02uT%02u:%02u:%02u.%03uZ", t.wYear, t.wMonth, t.wDay, t.wHour,
                  t.wMinute, t.wSecond, t.wMilliseconds);
    return buf;
}

}  // namespace tstats
