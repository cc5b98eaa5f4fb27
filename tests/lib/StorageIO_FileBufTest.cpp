// The buffered-file kind: a window of its own over a file descriptor. Small
// windows make every path of the window bookkeeping reachable with small files.
#include "StorageIO_FileBuf.h"

#include "ErrorReportCounter.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string.h>

namespace {

// Byte i is 'a' + i % 26. For example, Pattern(11).substr(8) is "ijk". A byte read from the wrong
// offset shows up as a wrong letter, unless it is off by a multiple of 26.
std::string Pattern(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
  return s;
}

// The file is read through the file system, not through the stream, so this shows only what has
// really been written. A failed read fails the test and returns "".
std::string OnDisk(const std::string& name) {
  std::string content;
  EXPECT_TRUE(TempFolder::ReadFile(name, content));
  return content;
}

class StorageIO_FileBufTest : public testing::Test {
protected:
  TempFolder folder;
  // Lives as long as the fixture, so each test counts only the reports made during its own run,
  // including those from streams destroyed before it ends.
  ErrorReportCounter reports;
};

// Through the default window, a 50-byte file comes back in a single request. The next read gives 0
// and no report.
TEST_F(StorageIO_FileBufTest, WholeFileReadInOneRequestThenZero) {
  std::string name = folder.file("fifty");
  ASSERT_TRUE(TempFolder::WriteFile(name, Pattern(50)));
  StorageIO_FileBuf stream(SIO_DEFAULT_BLOCK);
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_READ), 0);
  EXPECT_EQ(stream.Size(), 50);
  char buffer[64];
  EXPECT_EQ(stream.Read(buffer, 50), 50);
  EXPECT_EQ(std::string(buffer, 50), Pattern(50));
  EXPECT_EQ(stream.Read(buffer, 50), 0);
  EXPECT_EQ(stream.Close(), 0);
  EXPECT_EQ(reports.errors(), 0);
}

// The six bytes stay in the 64-byte window until Flush. The first Flush writes them and returns 6.
// The second finds nothing collected and returns 0, and Close adds nothing more.
TEST_F(StorageIO_FileBufTest, FlushTwiceWritesTheCollectedBytesOnce) {
  std::string name = folder.file("flush");
  StorageIO_FileBuf stream(64);
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_CREATE), 0);
  ASSERT_EQ(stream.Write("abcdef", 6), 6);
  EXPECT_EQ(OnDisk(name), "");  // still in the window
  EXPECT_EQ(stream.Flush(), 6);
  EXPECT_EQ(stream.Flush(), 0);
  EXPECT_EQ(OnDisk(name), "abcdef");
  EXPECT_EQ(stream.Close(), 0);
  EXPECT_EQ(OnDisk(name), "abcdef");
}

// Reads of several sizes through a window of 16 bytes give the file in order.
class StorageIO_FileBufReadSizes : public testing::TestWithParam<int> {};

// The parameter fixture has no members, so the folder is local. Sizes 1 and 7 are smaller than the
// 16-byte window, 16 equals it, 17 and 40 cross it, and 1000 asks for the whole file at once. The
// loop stops at the first result that is not positive; requiring it to be 0 tells the end apart
// from a -1 error.
TEST_P(StorageIO_FileBufReadSizes, DeliverTheFileInOrder) {
  TempFolder folder;
  std::string name = folder.file("data");
  std::string content = Pattern(1000);
  ASSERT_TRUE(TempFolder::WriteFile(name, content));
  StorageIO_FileBuf stream(16);
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_READ), 0);
  std::string back;
  std::string chunk(GetParam(), '\0');
  int n;
  while ((n = stream.Read(&chunk[0], GetParam())) > 0) back.append(chunk.data(), n);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(back == content);
  EXPECT_EQ(stream.Tell(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Table, StorageIO_FileBufReadSizes, testing::Values(1, 7, 16, 17, 40, 1000));

TEST_F(StorageIO_FileBufTest, WritesOfAllSizesReachTheFileOnceAndInOrder) {
  std::string name = folder.file("writes");
  StorageIO_FileBuf stream(16);
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_CREATE), 0);
  std::string content = Pattern(300);
  size_t at = 0;
  // The sizes add up to 300. 1 + 15 fill exactly one window, 16 is a whole window, 40, 100 and 120
  // are larger than a window, and 3 and 5 leave windows part full.
  for (int size : {1, 15, 16, 40, 3, 100, 5, 120}) {
    ASSERT_EQ(stream.Write(content.data() + at, size), size);
    at += static_cast<size_t>(size);
  }
  ASSERT_EQ(at, 300u);
  // Size already counts bytes that are still in the window and not yet written.
  EXPECT_EQ(stream.Size(), 300);
  EXPECT_EQ(stream.Close(), 0);
  EXPECT_TRUE(OnDisk(name) == content);
}

// The write lands inside the loaded window. The read that follows goes on at byte 8 ("ijk"). After
// seeking back to 2, the read must return the unwritten "XYZ" after "cde". With origin 2 this kind
// subtracts a positive offset from the end: 100 - 10 = 90. Seeking back to 0 after writing at 90
// keeps the length at 100.
TEST_F(StorageIO_FileBufTest, MixedSeekWriteAndReadKeepTheFileConsistent) {
  std::string name = folder.file("mixed");
  ASSERT_TRUE(TempFolder::WriteFile(name, Pattern(100)));
  StorageIO_FileBuf stream(16);
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_READWRITE), 0);
  char buffer[8];
  ASSERT_EQ(stream.Read(buffer, 5), 5);           // window filled with bytes 0..15
  ASSERT_EQ(stream.Write("XYZ", 3), 3);           // overwrite 5..7
  ASSERT_EQ(stream.Read(buffer, 3), 3);           // 8..10 read after the write
  EXPECT_EQ(std::string(buffer, 3), Pattern(11).substr(8));
  ASSERT_EQ(stream.Seek(2, 0), 2);
  ASSERT_EQ(stream.Read(buffer, 6), 6);
  EXPECT_EQ(std::string(buffer, 6), "cdeXYZ");   // read back what was written
  ASSERT_EQ(stream.Seek(10, 2), 90);              // from the end backwards
  ASSERT_EQ(stream.Write("END", 3), 3);
  ASSERT_EQ(stream.Seek(0, 0), 0);                // a seek back keeps the length
  EXPECT_EQ(stream.Size(), 100);
  EXPECT_EQ(stream.Close(), 0);

  std::string expected = Pattern(100);
  expected.replace(5, 3, "XYZ");
  expected.replace(90, 3, "END");
  EXPECT_TRUE(OnDisk(name) == expected);
}

// On a 10-byte file opened for reading, 11 and -1 are refused with -1 and leave Tell at 0. Exactly
// 10, the end, is accepted. That makes two reports.
TEST_F(StorageIO_FileBufTest, SeekBeyondTheEndIsRefused) {
  std::string name = folder.file("short");
  ASSERT_TRUE(TempFolder::WriteFile(name, Pattern(10)));
  StorageIO_FileBuf stream(16);
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_READ), 0);
  EXPECT_EQ(stream.Seek(11, 0), -1);
  EXPECT_EQ(stream.Seek(-1, 0), -1);
  EXPECT_EQ(stream.Tell(), 0);
  EXPECT_EQ(stream.Seek(10, 0), 10);
  EXPECT_EQ(reports.errors(), 2);
}

// Opened read-write, a seek to 40 on a 10-byte file lands past both the end and the 16-byte window
// and is accepted. A read there gives 0. Writing "END" there makes the size 43, and bytes 10 to 39
// reach the disk as 30 zeros.
TEST_F(StorageIO_FileBufTest, SeekPastTheEndBeyondTheWindowIsTaken) {
  std::string name = folder.file("gap");
  ASSERT_TRUE(TempFolder::WriteFile(name, Pattern(10)));
  StorageIO_FileBuf stream(16);
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_READWRITE), 0);
  EXPECT_EQ(stream.Seek(40, 0), 40);  // the window covers 0..15 only
  EXPECT_EQ(stream.Tell(), 40);
  char buffer[4];
  EXPECT_EQ(stream.Read(buffer, 4), 0);  // nothing to read there
  ASSERT_EQ(stream.Write("END", 3), 3);
  EXPECT_EQ(stream.Size(), 43);
  EXPECT_EQ(stream.Close(), 0);
  EXPECT_EQ(reports.errors(), 0);

  std::string expected = Pattern(10) + std::string(30, '\0') + "END";
  EXPECT_TRUE(OnDisk(name) == expected);
}

TEST_F(StorageIO_FileBufTest, GetsAndPutsWorkOnLines) {
  std::string name = folder.file("lines");
  // An 8-byte window makes both lines cross window edges.
  StorageIO_FileBuf stream(8);
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_CREATE), 0);
  // Puts adds only "\n": 10 characters + 1 = 11. Printf counts its own "\r\n" in the 8 it returns.
  EXPECT_EQ(stream.Puts("first line"), 11);  // line feed only
  EXPECT_EQ(stream.Printf("%s\r\n", "second"), 8);
  ASSERT_EQ(stream.Seek(0, 0), 0);
  char line[32];
  // Gets drops the line end, whether "\n" or "\r\n", and returns the length without it: 10, then
  // 6, then 0 at the end.
  EXPECT_EQ(stream.Gets(line, sizeof line), 10);
  EXPECT_STREQ(line, "first line");
  EXPECT_EQ(stream.Gets(line, sizeof line), 6);
  EXPECT_STREQ(line, "second");
  EXPECT_EQ(stream.Gets(line, sizeof line), 0);
  EXPECT_EQ(stream.Close(), 0);
  EXPECT_EQ(OnDisk(name), "first line\nsecond\r\n");
}

// GetData copies the file from its start, whatever the position. A 40-byte buffer takes all 40
// bytes, and the position is set back to 25. A 39-byte buffer is too small for the file and gives
// -1.
TEST_F(StorageIO_FileBufTest, GetDataRestoresThePosition) {
  std::string name = folder.file("data");
  ASSERT_TRUE(TempFolder::WriteFile(name, Pattern(40)));
  StorageIO_FileBuf stream(16);
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_READ), 0);
  ASSERT_EQ(stream.Seek(25, 0), 25);
  char buffer[40];
  EXPECT_EQ(stream.GetData(buffer, 40), 40);
  EXPECT_EQ(std::string(buffer, 40), Pattern(40));
  EXPECT_EQ(stream.Tell(), 25);
  EXPECT_EQ(stream.GetData(buffer, 39), -1);
}

// A missing file in read mode leaves a nonzero error, mode 7 leaves -1, and an empty name also
// fails. That is three reports.
TEST_F(StorageIO_FileBufTest, OpenFailuresAreReported) {
  StorageIO_FileBuf stream(16);
  EXPECT_EQ(stream.Open(folder.file("missing").c_str(), SIO_MODE_READ), -1);
  EXPECT_NE(stream.GetError(), 0);
  EXPECT_EQ(stream.Open(folder.file("x").c_str(), 7), -1);
  EXPECT_EQ(stream.GetError(), -1);
  EXPECT_EQ(stream.Open("", SIO_MODE_CREATE), -1);
  EXPECT_EQ(reports.errors(), 3);
}

// A stream that was never opened still reports one error when its destructor closes it.
TEST_F(StorageIO_FileBufTest, DestroyingANeverOpenedStreamReportsItsClose) {
  { StorageIO_FileBuf stream(16); }
  EXPECT_EQ(reports.errors(), 1);
}

}  // namespace
