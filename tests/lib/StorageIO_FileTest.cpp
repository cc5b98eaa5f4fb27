// The stdio file kind of stream.
#include "StorageIO_File.h"

#include "ErrorReportCounter.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string.h>

namespace {

// Members are destroyed in reverse order. The stream goes first, so its close happens while
// reports still counts and before folder goes.
class StorageIO_FileTest : public testing::Test {
protected:
  // A file of 100 bytes 0..99.
  std::string Hundred() {
    // Byte i holds the value i, so a byte that is read tells its own offset: buffer[0] == 60 means
    // the read began at 60.
    std::string content;
    for (int i = 0; i < 100; ++i) content.push_back(static_cast<char>(i));
    std::string name = folder.file("hundred.bin");
    EXPECT_TRUE(TempFolder::WriteFile(name, content));
    return name;
  }

  TempFolder folder;
  ErrorReportCounter reports;
  StorageIO_File stream;
};

// After seeking to 60, a 100-byte request gives the 40 bytes that are left, starting with byte 60.
// The next read gives 0. Neither counts as an error.
TEST_F(StorageIO_FileTest, ReadNearTheEndGivesWhatIsLeftThenZero) {
  ASSERT_EQ(stream.Open(Hundred().c_str(), SIO_MODE_READ), 0);
  EXPECT_EQ(stream.Seek(60, 0), 60);
  char buffer[100];
  EXPECT_EQ(stream.Read(buffer, 100), 40);
  EXPECT_EQ(buffer[0], 60);
  EXPECT_EQ(stream.Read(buffer, 100), 0);
  EXPECT_EQ(reports.errors(), 0);
}

// Origins 0, 1 and 2 behave like stdio's start, current and end. -10 from the end is 90, and +5
// from there is 95. A negative position from the start fails with -1, one report and a nonzero
// GetError.
TEST_F(StorageIO_FileTest, SeekOriginsFollowStdio) {
  ASSERT_EQ(stream.Open(Hundred().c_str(), SIO_MODE_READ), 0);
  EXPECT_EQ(stream.Seek(-10, 2), 90);  // from the end: end plus offset
  EXPECT_EQ(stream.Seek(5, 1), 95);
  EXPECT_EQ(stream.Seek(3, 0), 3);
  EXPECT_EQ(stream.Seek(-10, 0), -1);
  EXPECT_EQ(reports.errors(), 1);
  EXPECT_NE(stream.GetError(), 0);
}

// This kind leaves -1 in GetError for a missing file, not a system code, and keeps no file name.
// Read-write mode also needs the file to exist.
TEST_F(StorageIO_FileTest, OpenInReadModeOnAMissingFileFails) {
  EXPECT_EQ(stream.Open(folder.file("missing").c_str(), SIO_MODE_READ), -1);
  EXPECT_EQ(stream.GetError(), -1);
  EXPECT_EQ(stream.GetFileName(), nullptr);
  EXPECT_EQ(stream.Open(folder.file("missing").c_str(), SIO_MODE_READWRITE), -1);
  EXPECT_EQ(reports.errors(), 2);
}

// Modes 0 and 4 are refused before any file is made, so "x" never appears. Each loop pass destroys
// its unopened s, and the count stays at 2, so that destruction adds no report here.
TEST_F(StorageIO_FileTest, UnknownModeIsRefused) {
  for (int mode : {0, 4}) {
    StorageIO_File s;
    EXPECT_EQ(s.Open(folder.file("x").c_str(), mode), -1);
    EXPECT_EQ(s.GetError(), -1);
  }
  EXPECT_EQ(reports.errors(), 2);
  EXPECT_FALSE(TempFolder::Exists(folder.file("x")));
}

// The second Open fails, and the first file stays open with its name and its size of 100.
TEST_F(StorageIO_FileTest, SecondOpenIsRefusedAndKeepsTheFirstFile) {
  std::string name = Hundred();
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_READ), 0);
  EXPECT_EQ(stream.Open(folder.file("other").c_str(), SIO_MODE_CREATE), -1);
  EXPECT_STREQ(stream.GetFileName(), name.c_str());
  EXPECT_EQ(stream.Size(), 100);
  EXPECT_EQ(reports.errors(), 1);
}

// Size must not move the position. After it, Tell is still 10, and the next read starts at byte
// 10.
TEST_F(StorageIO_FileTest, SizeBetweenReadsKeepsThePosition) {
  ASSERT_EQ(stream.Open(Hundred().c_str(), SIO_MODE_READ), 0);
  char buffer[10];
  ASSERT_EQ(stream.Read(buffer, 10), 10);
  EXPECT_EQ(stream.Size(), 100);
  EXPECT_EQ(stream.Tell(), 10);
  ASSERT_EQ(stream.Read(buffer, 10), 10);
  EXPECT_EQ(buffer[0], 10) << "the second read goes on where the first ended";
  EXPECT_EQ(buffer[9], 19);
  EXPECT_EQ(reports.errors(), 0);
}

// After "X" overwrites byte 2, Size is still 6 and Tell is 3. The next write then lands at 3,
// giving "abXYef".
TEST_F(StorageIO_FileTest, SizeBetweenWritesKeepsThePosition) {
  std::string name = folder.file("grow.bin");
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_CREATE), 0);
  ASSERT_EQ(stream.Write("abcdef", 6), 6);
  ASSERT_EQ(stream.Seek(2, 0), 2);
  ASSERT_EQ(stream.Write("X", 1), 1);
  EXPECT_EQ(stream.Size(), 6);
  EXPECT_EQ(stream.Tell(), 3);
  ASSERT_EQ(stream.Write("Y", 1), 1);
  EXPECT_EQ(stream.Close(), 0);
  std::string content;
  ASSERT_TRUE(TempFolder::ReadFile(name, content));
  EXPECT_EQ(content, "abXYef");
}

// Puts adds "\r\n", so "a" counts 3, and Printf counts its 4 characters. Size is 7 before Close,
// even though the bytes may still sit in the stdio buffer.
TEST_F(StorageIO_FileTest, PutsAddsCarriageReturnAndLineFeed) {
  std::string name = folder.file("text.txt");
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_CREATE), 0);
  EXPECT_EQ(stream.Puts("a"), 3);
  EXPECT_EQ(stream.Printf("%d-%s", 42, "x"), 4);
  EXPECT_EQ(stream.Size(), 7);  // bytes still in the stdio buffer count
  EXPECT_EQ(stream.Close(), 0);
  std::string content;
  ASSERT_TRUE(TempFolder::ReadFile(name, content));
  EXPECT_EQ(content, "a\r\n42-x");
}

// Unlike the other kinds, this Gets keeps the line end and counts it. With room for 3, it moves 2
// bytes and a terminating zero, and the rest of the line comes on the next call.
TEST_F(StorageIO_FileTest, GetsKeepsTheLineEndAndCountsTheBytesMoved) {
  std::string name = folder.file("lines.txt");
  ASSERT_TRUE(TempFolder::WriteFile(name, "ab\r\ncd\nlast"));
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_READ), 0);
  char line[16];
  EXPECT_EQ(stream.Gets(line, sizeof line), 4);
  EXPECT_STREQ(line, "ab\r\n");
  EXPECT_EQ(stream.Gets(line, sizeof line), 3);
  EXPECT_STREQ(line, "cd\n");
  EXPECT_EQ(stream.Gets(line, 3), 2);  // cut by the size
  EXPECT_STREQ(line, "la");
  EXPECT_EQ(stream.Gets(line, sizeof line), 2);
  EXPECT_STREQ(line, "st");
  EXPECT_EQ(stream.Gets(line, sizeof line), 0);
}

// GetData copies the whole file from its start into a larger buffer, returns 100 and puts the
// position back at 30. A buffer smaller than the file, or a null buffer, gives -1 with one report
// each.
TEST_F(StorageIO_FileTest, GetDataRestoresThePosition) {
  ASSERT_EQ(stream.Open(Hundred().c_str(), SIO_MODE_READ), 0);
  ASSERT_EQ(stream.Seek(30, 0), 30);
  char buffer[120];
  EXPECT_EQ(stream.GetData(buffer, sizeof buffer), 100);
  EXPECT_EQ(buffer[99], 99);
  EXPECT_EQ(stream.Tell(), 30);
  EXPECT_EQ(stream.GetData(buffer, 99), -1);  // smaller than the file
  EXPECT_EQ(stream.GetData(nullptr, 100), -1);
  EXPECT_EQ(reports.errors(), 2);
}

// An empty file yields no data buffer.
TEST_F(StorageIO_FileTest, GetDataOnAnEmptyFileGivesNone) {
  std::string name = folder.file("empty");
  ASSERT_TRUE(TempFolder::WriteFile(name, ""));
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_READ), 0);
  EXPECT_EQ(stream.GetData(), nullptr);
}

// Read-write mode keeps the length at 100 and changes only bytes 10 and 11. Bytes 9 and 12 still
// hold their own offsets.
TEST_F(StorageIO_FileTest, ReadWriteModeChangesBytesInPlace) {
  std::string name = Hundred();
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_READWRITE), 0);
  ASSERT_EQ(stream.Seek(10, 0), 10);
  ASSERT_EQ(stream.Write("XY", 2), 2);
  EXPECT_EQ(stream.Close(), 0);
  std::string content;
  ASSERT_TRUE(TempFolder::ReadFile(name, content));
  ASSERT_EQ(content.size(), 100u);
  EXPECT_EQ(content.substr(9, 4), std::string("\x09XY\x0c", 4));
}

// Same shape as the closed-stream cases: a label and a capture-free call that returns its result.
struct BadArgCase {
  const char* name;
  int (*run)(StorageIO&);
};

void PrintTo(const BadArgCase& c, std::ostream* os) { *os << c.name; }

class StorageIO_FileBadArgs : public testing::TestWithParam<BadArgCase> {};

char g_buffer[8];

// The stream is open, so a failure comes from the argument alone. Each case must give -1 with
// exactly one report.
TEST_P(StorageIO_FileBadArgs, AreRefusedWithAReport) {
  TempFolder folder;
  ErrorReportCounter reports;
  StorageIO_File stream;
  ASSERT_EQ(stream.Open(folder.file("f").c_str(), SIO_MODE_CREATE), 0);
  EXPECT_EQ(GetParam().run(stream), -1);
  EXPECT_EQ(reports.errors(), 1);
}

// Each case passes a null pointer or a zero count to one operation. The lambda names each test
// after its case.
INSTANTIATE_TEST_SUITE_P(
    Table, StorageIO_FileBadArgs,
    testing::Values(BadArgCase{"ReadNull", [](StorageIO& s) { return s.Read(nullptr, 4); }},
                    BadArgCase{"ReadZero", [](StorageIO& s) { return s.Read(g_buffer, 0); }},
                    BadArgCase{"WriteNull", [](StorageIO& s) { return s.Write(nullptr, 4); }},
                    // A count of 0 with bytes that hold no zero: the report
                    // must not read them as a text.
                    BadArgCase{"WriteZero", [](StorageIO& s) { return s.Write("\x01\x02", 0); }},
                    BadArgCase{"GetsNull", [](StorageIO& s) { return s.Gets(nullptr, 4); }},
                    BadArgCase{"GetsZero", [](StorageIO& s) { return s.Gets(g_buffer, 0); }},
                    BadArgCase{"PutsNull", [](StorageIO& s) { return s.Puts(nullptr); }},
                    BadArgCase{"PrintfNull", [](StorageIO& s) { return s.Printf(nullptr); }}),
    [](const testing::TestParamInfo<BadArgCase>& info) { return info.param.name; });

}  // namespace
