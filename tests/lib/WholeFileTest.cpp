// A whole file read into memory: up to the caller's bound, and never a part
// of it passed off as the whole.
#include "WholeFile.h"

#include "TempFolder.h"
#include "UnreadableFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The bound is inclusive: a file of exactly the bound is read, one byte more gives
// WHOLE_FILE_TOO_LARGE.
TEST(ReadWholeFile, GivesTheWholeFileOrNothing) {
  TempFolder folder;
  const std::string data(70000, 'k');  // more than one read
  ASSERT_TRUE(TempFolder::WriteFile(folder.file("data.bin"), data));
  ASSERT_TRUE(TempFolder::WriteFile(folder.file("empty.bin"), ""));
  struct Case {
    const char* name;
    std::string path;
    unsigned long long bound;
    WholeFileResult result;
    std::string bytes;
  };
  const Case cases[] = {
      {"a file within the bound", folder.file("data.bin"), 1 << 20, WHOLE_FILE_READ, data},
      {"a file of exactly the bound", folder.file("data.bin"), data.size(), WHOLE_FILE_READ, data},
      {"a file one byte over the bound", folder.file("data.bin"), data.size() - 1, WHOLE_FILE_TOO_LARGE, ""},
      {"an empty file", folder.file("empty.bin"), 10, WHOLE_FILE_READ, ""},
      {"a missing file", folder.file("missing.bin"), 10, WHOLE_FILE_NOT_OPENED, ""},
      {"a folder", folder.path(), 10, WHOLE_FILE_NOT_OPENED, ""},
      {"no name", "", 10, WHOLE_FILE_NOT_OPENED, ""},
  };
  for (const Case& c : cases) {
    // The output starts filled so that each result must replace it: the whole file on success,
    // empty text on any failure.
    std::string bytes = "left from before";
    EXPECT_EQ(ReadWholeFile(c.path.c_str(), c.bound, bytes), c.result) << c.name;
    EXPECT_EQ(bytes, c.bytes) << c.name;
  }
  std::string bytes = "left";
  // A null path counts as a file that could not be opened, and the output is emptied as well.
  EXPECT_EQ(ReadWholeFile(nullptr, 10, bytes), WHOLE_FILE_NOT_OPENED);
  EXPECT_EQ(bytes, "");
}

// A read error must give WHOLE_FILE_READ_FAILED with empty output, not a short read passed off as
// the whole file; the test is skipped where UnreadableFile finds no such file.
TEST(ReadWholeFile, AReadErrorIsAFailureNotTheEnd) {
  const char* unreadable = UnreadableFile();
  if (!unreadable) GTEST_SKIP() << "no unreadable file on this system";
  std::string bytes = "left";
  EXPECT_EQ(ReadWholeFile(unreadable, 1 << 20, bytes), WHOLE_FILE_READ_FAILED);
  EXPECT_EQ(bytes, "");
}

}  // namespace
