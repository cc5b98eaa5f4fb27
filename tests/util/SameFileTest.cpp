// Two paths naming one file: other spellings of the same full path, and the
// same file reached through a link or through another drive.
#include "SameFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <ctype.h>

#include <string>
#include <vector>

namespace {

// The Windows name of the file through the drive that maps the Linux root,
// where Wine has one ("" elsewhere): the same file under another full path.
std::string ThroughRootDrive(const std::string& path) {
  typedef char*(CDECL * UnixName)(const WCHAR*);
  UnixName unixName =
      reinterpret_cast<UnixName>(reinterpret_cast<void*>(
          GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (!unixName) return "";
  std::wstring wide(path.begin(), path.end());
  char* name = unixName(wide.c_str());
  if (!name) return "";
  std::string windows = std::string("Z:") + name;
  HeapFree(GetProcessHeap(), 0, name);
  for (char& c : windows)
    if (c == '/') c = '\\';
  return windows;
}

TEST(NamesSameFile, KnowsAFileUnderItsOtherNames) {
  TempFolder folder;
  const std::string file = folder.file("Tarnzvd.wlx"), other = folder.file("other.wlx");
  ASSERT_TRUE(TempFolder::WriteFile(file, "dictionary"));
  ASSERT_TRUE(TempFolder::WriteFile(other, "dictionary"));
  const std::string linked = folder.file("linked.wlx");
  ASSERT_TRUE(CreateHardLinkA(linked.c_str(), file.c_str(), nullptr));
  std::string upper = file;
  for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  const std::string name = folder.path().substr(folder.path().rfind('\\') + 1);

  struct Case {
    const char* name;
    std::string a, b;
    bool same;
  };
  std::vector<Case> cases = {
      {"the same path", file, file, true},
      {"in capitals", file, upper, true},
      {"through the folder's parent", file, folder.path() + "\\..\\" + name + "\\.\\Tarnzvd.wlx", true},
      {"a hard link", file, linked, true},
      {"another file of the same content", file, other, false},
      {"a missing file beside it", file, folder.file("missing.wlx"), false},
      {"a missing file named twice", folder.file("missing.wlx"), folder.file("MISSING.wlx"), true},
      {"an empty name", file, "", false},
  };
  const std::string rooted = ThroughRootDrive(file);
  if (!rooted.empty()) {
    cases.push_back({"through the drive of the Linux root", file, rooted, true});
    cases.push_back({"another file through the drive of the Linux root", other, rooted, false});
  }
  for (const Case& c : cases) {
    EXPECT_EQ(NamesSameFile(c.a.c_str(), c.b.c_str()), c.same) << c.name;
    EXPECT_EQ(NamesSameFile(c.b.c_str(), c.a.c_str()), c.same) << c.name;
  }
  EXPECT_FALSE(NamesSameFile(nullptr, file.c_str()));
  EXPECT_FALSE(NamesSameFile(file.c_str(), nullptr));
}

}  // namespace
