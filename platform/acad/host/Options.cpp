// Command line of the host program.
#include "HostSession.h"

#include <windows.h>

namespace acadhost {
namespace {
// Absolute now: the modules change the current directory when they load.
std::wstring Absolute(const std::wstring& path) {
  // GetFullPathNameW returns the length without the terminator when it succeeds, the size it needs
  // when the buffer is too small, and 0 on failure, so only a result between 0 and the buffer size
  // is a path; any other result keeps the path as given.
  wchar_t buf[MAX_PATH * 4];
  DWORD n = GetFullPathNameW(path.c_str(), MAX_PATH * 4, buf, nullptr);
  return n > 0 && n < MAX_PATH * 4 ? std::wstring(buf, n) : path;
}
}  // namespace

// Every option but --show takes the argument after it; a repeated option overwrites the earlier
// one, so the last wins.
bool ParseOptions(int argc, wchar_t** argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::wstring arg = argv[i];
    if (arg == L"--show") {
      options.show = true;
      continue;
    }
    if (arg == L"--dialog-timeout" && i + 1 < argc) {
      // Text without leading digits parses as 0, which leaves the driver's default timeout in
      // place.
      options.dialogTimeoutMs = (unsigned)wcstoul(argv[++i], nullptr, 10);
      continue;
    }
    std::wstring* target = arg == L"--script"       ? &options.script
                           : arg == L"--transcript" ? &options.transcript
                           : arg == L"--dialogs"    ? &options.dialogs
                           : arg == L"--dump"       ? &options.dump
                           : arg == L"--events"     ? &options.events
                           : arg == L"--open"       ? &options.open
                           : arg == L"--save"       ? &options.save
                                                    : nullptr;
    if (!target) {
      error = "unknown option " + acstubToUtf8(arg);
      return false;
    }
    if (i + 1 >= argc) {
      error = acstubToUtf8(arg) + " needs a file";
      return false;
    }
    *target = Absolute(argv[++i]);
  }
  return true;
}
}  // namespace acadhost
