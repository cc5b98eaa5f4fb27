// A new file that takes a target's place only when it is whole: made beside
// the target under a name of its own, put in place in one step, and removed
// whenever it does not take the target's place.
#include "ReplacementFile.h"

#include "ImportHook.h"
#include "TempFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Bytes(const std::string& path) {
  std::string bytes;
  return TempFolder::ReadFile(path, bytes) ? bytes : "(missing)";
}

// The folder part of a path, with its trailing backslash.
std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('\\') + 1); }

class ReplacementFileTest : public testing::Test {
protected:
  TempFolder folder;
  std::string target = folder.file("project.zip");
};

TEST_F(ReplacementFileTest, TheNewFileTakesTheTargetsPlaceWholeWhetherOrNotItExists) {
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "over an earlier file" : "a new target");
    DeleteFileA(target.c_str());
    if (earlier) {
      ASSERT_TRUE(TempFolder::WriteFile(target, "the earlier file, longer than the new one"));
    }
    ReplacementFile file(target.c_str());
    ASSERT_TRUE(file.Created());
    const std::string path = file.Path();
    EXPECT_EQ(FolderOf(path), folder.path() + "\\");
    EXPECT_NE(path, target);
    EXPECT_EQ(Bytes(path), "") << "created empty";
    ASSERT_TRUE(TempFolder::WriteFile(path, "new"));
    EXPECT_EQ(Bytes(target), earlier ? "the earlier file, longer than the new one" : "(missing)");
    EXPECT_TRUE(file.TakeTargetsPlace());
    EXPECT_EQ(Bytes(target), "new");
    EXPECT_FALSE(TempFolder::Exists(path));
    EXPECT_EQ(folder.fileCount(), 1);
  }
}

TEST_F(ReplacementFileTest, ANewFileThatDoesNotTakeTheTargetsPlaceIsRemoved) {
  ASSERT_TRUE(TempFolder::WriteFile(target, "earlier"));
  std::string path;
  {
    ReplacementFile file(target.c_str());
    ASSERT_TRUE(file.Created());
    path = file.Path();
    ASSERT_TRUE(TempFolder::WriteFile(path, "half written"));
  }
  EXPECT_FALSE(TempFolder::Exists(path));
  EXPECT_EQ(Bytes(target), "earlier");
  EXPECT_EQ(folder.fileCount(), 1);
}

// Two exports to the same name at once (two sessions) each write a file of
// their own.
TEST_F(ReplacementFileTest, EachNewFileHasANameOfItsOwn) {
  ReplacementFile first(target.c_str()), second(target.c_str());
  ASSERT_TRUE(first.Created());
  ASSERT_TRUE(second.Created());
  EXPECT_NE(std::string(first.Path()), std::string(second.Path()));
  EXPECT_EQ(folder.fileCount(), 2);
}

TEST_F(ReplacementFileTest, NoNewFileInAFolderThatDoesNotExist) {
  ReplacementFile file(folder.file("no\\such\\project.zip").c_str());
  EXPECT_FALSE(file.Created());
  EXPECT_FALSE(file.TakeTargetsPlace());
  EXPECT_EQ(folder.fileCount(), 0);
}

// A target that cannot be replaced keeps what it holds, and the new file goes.
// (Wine would replace a read-only file, which Windows refuses.)
TEST_F(ReplacementFileTest, ATargetThatCannotBeReplacedStaysAsItWas) {
  struct Case {
    const char* name;
    bool replaceable;  // what TargetReplaceable says before anything is written
  };
  for (const Case c : {Case{"held open by another program", true}, Case{"read-only", false},
                       Case{"a folder", false}}) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    HANDLE held = INVALID_HANDLE_VALUE;
    if (name == "a folder") {
      ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
    } else {
      ASSERT_TRUE(TempFolder::WriteFile(target, "earlier"));
    }
    if (name == "read-only") {
      ASSERT_TRUE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY));
    }
    if (name == "held open by another program") {
      held = CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
      ASSERT_NE(held, INVALID_HANDLE_VALUE);
    }
    EXPECT_EQ(ReplacementFile::TargetReplaceable(target.c_str()), c.replaceable);
    {
      ReplacementFile file(target.c_str());
      ASSERT_TRUE(file.Created());
      ASSERT_TRUE(TempFolder::WriteFile(file.Path(), "new"));
      EXPECT_FALSE(file.TakeTargetsPlace());
    }
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    EXPECT_EQ(folder.fileCount(), 1) << "the new file is removed";
    if (name == "a folder") {
      EXPECT_TRUE(RemoveDirectoryA(target.c_str()));
    } else {
      EXPECT_EQ(Bytes(target), "earlier");
      SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
      EXPECT_TRUE(DeleteFileA(target.c_str()));
    }
  }
}

// What reached the disk, in the order the calls came: a flush names the
// file it flushed, a move carries its flags.
struct DiskCall {
  std::string what;  // "flush" or "move"
  DWORD fileIndexLow = 0;  // of the file flushed
  DWORD flags = 0;         // of the move
};
std::vector<DiskCall> g_calls;
BOOL g_flushFails = FALSE;
// The program imports FlushFileBuffers whether or not the code under test
// calls it, so that its hook is always there to see that it was not called.
BOOL(WINAPI* volatile g_importFlush)(HANDLE) = &FlushFileBuffers;
ImportHook* g_flushHook = nullptr;
ImportHook* g_moveHook = nullptr;

DWORD FileIndexLow(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info = {};
  return GetFileInformationByHandle(file, &info) ? info.nFileIndexLow : 0;
}

BOOL WINAPI RecordFlush(HANDLE file) {
  g_calls.push_back({"flush", FileIndexLow(file), 0});
  if (g_flushFails) {
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
  }
  return reinterpret_cast<BOOL(WINAPI*)(HANDLE)>(g_flushHook->original())(file);
}

BOOL WINAPI RecordMove(LPCSTR from, LPCSTR to, DWORD flags) {
  g_calls.push_back({"move", 0, flags});
  return reinterpret_cast<BOOL(WINAPI*)(LPCSTR, LPCSTR, DWORD)>(g_moveHook->original())(from, to, flags);
}

// A power loss right after the new file took the target's place must not
// leave the target's name with neither file: the new file's data is on the
// disk before the move, and the move itself is written through.
class DurableReplacement : public ReplacementFileTest {
protected:
  void SetUp() override {
    g_calls.clear();
    g_flushFails = FALSE;
    g_flushHook = &flush;
    g_moveHook = &move;
    ASSERT_TRUE(flush.ok());
    ASSERT_TRUE(move.ok());
    ASSERT_TRUE(TempFolder::WriteFile(target, "the earlier file"));
  }
  void TearDown() override { g_flushHook = g_moveHook = nullptr; }

  ImportHook flush{"FlushFileBuffers", reinterpret_cast<void*>(&RecordFlush)};
  ImportHook move{"MoveFileExA", reinterpret_cast<void*>(&RecordMove)};
};

TEST_F(DurableReplacement, TheNewFilesDataIsOnTheDiskBeforeTheWrittenThroughMove) {
  ReplacementFile file(target.c_str());
  ASSERT_TRUE(file.Created());
  ASSERT_TRUE(TempFolder::WriteFile(file.Path(), "the new archive"));
  EXPECT_TRUE(file.TakeTargetsPlace());
  EXPECT_EQ(Bytes(target), "the new archive");

  ASSERT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(g_calls[0].what, "flush");
  EXPECT_EQ(g_calls[1].what, "move");
  EXPECT_EQ(g_calls[1].flags, static_cast<DWORD>(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
  HANDLE placed = CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(placed, INVALID_HANDLE_VALUE);
  EXPECT_EQ(g_calls[0].fileIndexLow, FileIndexLow(placed)) << "the file flushed is the one that took the place";
  CloseHandle(placed);
}

TEST_F(DurableReplacement, ANewFileThatCannotBeFlushedDoesNotTakeThePlace) {
  g_flushFails = TRUE;
  {
    ReplacementFile file(target.c_str());
    ASSERT_TRUE(file.Created());
    ASSERT_TRUE(TempFolder::WriteFile(file.Path(), "the new archive"));
    EXPECT_FALSE(file.TakeTargetsPlace());
  }
  EXPECT_EQ(Bytes(target), "the earlier file");
  EXPECT_EQ(folder.fileCount(), 1) << "the new file is removed";
  ASSERT_FALSE(g_calls.empty());
  EXPECT_EQ(g_calls.back().what, "flush") << "no move after a failed flush";
}

}  // namespace
