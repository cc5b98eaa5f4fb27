// The memory kind of stream: a whole-file image written back only on Flush.
#include "StorageIO_Memory.h"

#include "ErrorReportCounter.h"
#include "TempFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <errno.h>
#include <limits.h>
#include <string.h>

namespace {

// The image's growth step, given to each stream and compared against capacity in the tests.
const int kGrowth = SIO_DEFAULT_BLOCK;

// Reaches the image's counters, so that positions near 2 GiB can be tested
// without allocating 2 GiB.
class InspectedMemory : public StorageIO_Memory {
public:
  InspectedMemory() : StorageIO_Memory(kGrowth) {}
  int capacity() const { return Capacity; }
  void fakePosition(int position) { Position = position; }
};

class StorageIO_MemoryTest : public testing::Test {
protected:
  // An open image holding the bytes 0..99 (mode 3, nothing on disk).
  void OpenHundred(int mode = SIO_MODE_CREATE) {
    // The bytes 0 to 99 go only into the image. The file on disk is untouched until Flush.
    ASSERT_EQ(stream.Open(folder.file("hundred").c_str(), mode), 0);
    char bytes[100];
    for (int i = 0; i < 100; ++i) bytes[i] = static_cast<char>(i);
    ASSERT_EQ(stream.Write(bytes, 100), 100);
  }

  TempFolder folder;
  ErrorReportCounter reports;
  InspectedMemory stream;
};

// Read-write mode on a missing file opens an empty image with capacity kGrowth. Writes stay in
// memory, and the file exists only after Flush returns 0.
TEST_F(StorageIO_MemoryTest, ReadWriteModeOnAMissingFileWritesOnlyOnFlush) {
  std::string name = folder.file("new.bin");
  EXPECT_EQ(stream.Open(name.c_str(), SIO_MODE_READWRITE), 0);
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_EQ(stream.capacity(), kGrowth);
  EXPECT_EQ(stream.Write("0123456789", 10), 10);
  EXPECT_EQ(stream.Size(), 10);
  EXPECT_FALSE(TempFolder::Exists(name));
  EXPECT_EQ(stream.Flush(), 0);
  std::string content;
  ASSERT_TRUE(TempFolder::ReadFile(name, content));
  EXPECT_EQ(content, "0123456789");
  EXPECT_EQ(reports.errors(), 0);
}

// Unlike the other kinds, Open returns the system code ENOENT, not -1. The stream is still open on
// an empty image: a read gives 0 and Flush writes nothing.
TEST_F(StorageIO_MemoryTest, ReadModeOnAMissingFileGivesTheSystemCodeAndAnOpenEmptyImage) {
  EXPECT_EQ(stream.Open(folder.file("missing").c_str(), SIO_MODE_READ), ENOENT);
  EXPECT_EQ(stream.GetError(), ENOENT);
  EXPECT_EQ(stream.Size(), 0);
  char c;
  EXPECT_EQ(stream.Read(&c, 1), 0);
  EXPECT_EQ(stream.Flush(), 0);  // read mode never writes
  EXPECT_FALSE(TempFolder::Exists(folder.file("missing")));
}

// A loaded file gets capacity equal to its size (3 for "abc"). An empty file gets a fresh image of
// kGrowth.
TEST_F(StorageIO_MemoryTest, ExistingFileIsLoadedAndAnEmptyOneGetsAFreshImage) {
  std::string full = folder.file("full"), empty = folder.file("empty");
  ASSERT_TRUE(TempFolder::WriteFile(full, "abc"));
  ASSERT_TRUE(TempFolder::WriteFile(empty, ""));
  ASSERT_EQ(stream.Open(full.c_str(), SIO_MODE_READ), 0);
  EXPECT_EQ(stream.Size(), 3);
  EXPECT_EQ(stream.capacity(), 3);
  EXPECT_EQ(memcmp(stream.GetData(), "abc", 3), 0);
  EXPECT_EQ(stream.Close(), 0);
  ASSERT_EQ(stream.Open(empty.c_str(), SIO_MODE_READWRITE), 0);
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_EQ(stream.capacity(), kGrowth);
}

// One 300000-byte write leaves capacity at the needed end plus one growth step: 300000 + kGrowth.
TEST_F(StorageIO_MemoryTest, WritingPastTheCapacityGrowsByTheStep) {
  ASSERT_EQ(stream.Open(folder.file("big").c_str(), SIO_MODE_CREATE), 0);
  std::string data(300000, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i % 251);
  EXPECT_EQ(stream.Write(data.data(), 300000), 300000);
  EXPECT_EQ(stream.capacity(), 300000 + kGrowth);
  EXPECT_EQ(stream.Size(), 300000);
  EXPECT_EQ(memcmp(stream.GetData(), data.data(), data.size()), 0);
}

struct SeekCase {
  // mode for Open, offset and origin for Seek, then the expected Seek result and the Size after
  // it.
  int mode, offset, origin, result, size;
};

void PrintTo(const SeekCase& c, std::ostream* os) {
  *os << "mode " << c.mode << " seek " << c.offset << " from " << c.origin;
}

class StorageIO_MemorySeekCases : public testing::TestWithParam<SeekCase> {};

// Each case opens a missing file, writes 100 bytes and makes one seek. Exactly one report is
// expected when the result is negative, and none otherwise.
TEST_P(StorageIO_MemorySeekCases, OnAHundredByteImage) {
  const SeekCase& c = GetParam();
  TempFolder folder;
  ErrorReportCounter reports;
  // Not the inspected class, since these cases need only public calls.
  StorageIO_Memory stream(kGrowth);
  // A missing file: the image has the full growth step as capacity.
  ASSERT_EQ(stream.Open(folder.file("m").c_str(), c.mode), 0);
  std::string hundred(100, 'h');
  ASSERT_EQ(stream.Write(hundred.data(), 100), 100);
  EXPECT_EQ(stream.Seek(c.offset, c.origin), c.result);
  EXPECT_EQ(stream.Size(), c.size);
  EXPECT_EQ(reports.errors(), c.result < 0 ? 1 : 0);
}

// Origin 2 subtracts a positive offset from the end: 100 - 5 = 95. A negative start is clamped to
// 0, and an unknown origin gives 0. The seek to 110 leaves Size at 100, while the seek to 400000
// makes Size 400000. INT_MAX - 100 is refused. Read-write mode refuses 150, past the 100-byte end,
// but takes 50.
INSTANTIATE_TEST_SUITE_P(
    Table, StorageIO_MemorySeekCases,
    testing::Values(SeekCase{SIO_MODE_CREATE, 5, 2, 95, 100},   // from the end backwards
                    SeekCase{SIO_MODE_CREATE, -5, 0, 0, 100},   // negative becomes 0
                    SeekCase{SIO_MODE_CREATE, 10, 1, 110, 100}, // beyond the content
                    SeekCase{SIO_MODE_CREATE, 7, 9, 0, 100},    // unknown origin: 0
                    SeekCase{SIO_MODE_CREATE, 400000, 0, 400000, 400000},
                    SeekCase{SIO_MODE_CREATE, INT_MAX - 100, 0, -1, 100},  // would pass 2 GiB
                    SeekCase{SIO_MODE_READWRITE, 150, 0, -1, 100},
                    SeekCase{SIO_MODE_READWRITE, 50, 0, 50, 100}));

// Seeking to 400000 keeps byte 99 and fills everything after it with zeros. Every 997th byte from
// 100 is checked, which keeps the loop short.
TEST_F(StorageIO_MemoryTest, SeekBeyondTheCapacityKeepsTheContentAndZeroFills) {
  OpenHundred();
  EXPECT_EQ(stream.Seek(400000, 0), 400000);
  EXPECT_EQ(stream.Size(), 400000);
  const char* data = static_cast<const char*>(stream.GetData());
  EXPECT_EQ(data[99], 99);
  for (int i = 100; i < 400000; i += 997) ASSERT_EQ(data[i], 0) << i;
}

// A seek to 110 followed by a one-byte write makes Size 111. Bytes 100 to 109 are zeros.
TEST_F(StorageIO_MemoryTest, WriteAfterASeekPastTheEndLeavesZerosBetween) {
  OpenHundred();
  EXPECT_EQ(stream.Seek(110, 0), 110);
  EXPECT_EQ(stream.Write("z", 1), 1);
  EXPECT_EQ(stream.Size(), 111);
  const char* data = static_cast<const char*>(stream.GetData());
  for (int i = 100; i < 110; ++i) EXPECT_EQ(data[i], 0);
  EXPECT_EQ(data[110], 'z');
}

TEST_F(StorageIO_MemoryTest, WriteThatWouldPassTwoGiBFailsAndWritesNothing) {
  OpenHundred();
  // Past 2 GiB with the write itself, and with the growth step after it.
  for (int position : {INT_MAX - 10, INT_MAX - 100000}) {
    stream.fakePosition(position);
    EXPECT_EQ(stream.Write("0123456789abcdef", 16), -1) << position;
    EXPECT_EQ(stream.Size(), 100);
    EXPECT_EQ(stream.capacity(), kGrowth);
  }
  EXPECT_EQ(reports.errors(), 2);
}

// This Gets strips "\r\n" or "\n" and returns the length without it. A last line with no line feed
// still comes back. After the end, Gets returns 0 and leaves an empty string.
TEST_F(StorageIO_MemoryTest, GetsSplitsLinesWithoutTheirEnds) {
  ASSERT_EQ(stream.Open(folder.file("lines").c_str(), SIO_MODE_CREATE), 0);
  ASSERT_EQ(stream.Write("ab\r\ncd\nef", 9), 9);
  ASSERT_EQ(stream.Seek(0, 0), 0);
  char line[16];
  EXPECT_EQ(stream.Gets(line, sizeof line), 2);
  EXPECT_STREQ(line, "ab");
  EXPECT_EQ(stream.Gets(line, sizeof line), 2);
  EXPECT_STREQ(line, "cd");
  EXPECT_EQ(stream.Gets(line, sizeof line), 2);  // last line without line feed
  EXPECT_STREQ(line, "ef");
  EXPECT_EQ(stream.Gets(line, sizeof line), 0);
  EXPECT_STREQ(line, "");
}

// A 4-byte buffer holds 3 characters and a terminating zero. The next call goes on at 'd', so the
// long line comes back in pieces.
TEST_F(StorageIO_MemoryTest, GetsCutsALongLineAtTheBufferSize) {
  ASSERT_EQ(stream.Open(folder.file("long").c_str(), SIO_MODE_CREATE), 0);
  ASSERT_EQ(stream.Write("abcdef\n", 7), 7);
  ASSERT_EQ(stream.Seek(0, 0), 0);
  char line[4];
  EXPECT_EQ(stream.Gets(line, sizeof line), 3);
  EXPECT_STREQ(line, "abc");
  EXPECT_EQ(stream.Gets(line, sizeof line), 3);
  EXPECT_STREQ(line, "def");
}

// Puts adds only "\n", so "ab" counts 3. Printf cuts its text at 8191 characters. Size then totals
// 3 + 3 + 8191 = 8197.
TEST_F(StorageIO_MemoryTest, PutsAndPrintfAppendText) {
  ASSERT_EQ(stream.Open(folder.file("text").c_str(), SIO_MODE_CREATE), 0);
  EXPECT_EQ(stream.Puts("ab"), 3);  // no carriage return in modes 1 to 3
  EXPECT_EQ(stream.Printf("%s=%d", "n", 5), 3);
  std::string longText(9000, 'q');
  EXPECT_EQ(stream.Printf("%s", longText.c_str()), 8191);  // cut to the buffer
  EXPECT_EQ(stream.Size(), 3 + 3 + 8191);
  EXPECT_EQ(memcmp(stream.GetData(), "ab\nn=5", 6), 0);
}

// GetData copies from the start of the image, whatever the position, and leaves Tell at 40. A
// buffer smaller than the image is filled to its size and is not refused. A larger one gets all
// 100 bytes. Only the null buffer reports.
TEST_F(StorageIO_MemoryTest, GetDataCopiesTheStartAndLeavesThePosition) {
  OpenHundred();
  ASSERT_EQ(stream.Seek(40, 0), 40);
  char buffer[10];
  EXPECT_EQ(stream.GetData(buffer, 10), 10);
  EXPECT_EQ(buffer[9], 9);
  EXPECT_EQ(stream.Tell(), 40);
  char all[200];
  EXPECT_EQ(stream.GetData(all, 200), 100);
  EXPECT_EQ(stream.GetData(nullptr, 10), -1);
  EXPECT_EQ(reports.errors(), 1);
}

// Close drops the image without writing, so the file still holds "old". A second Close finds no
// image and gives -1.
TEST_F(StorageIO_MemoryTest, CloseDiscardsTheImageWithoutWriting) {
  std::string name = folder.file("kept");
  ASSERT_TRUE(TempFolder::WriteFile(name, "old"));
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_READWRITE), 0);
  ASSERT_EQ(stream.Write("new!", 4), 4);
  EXPECT_EQ(stream.Close(), 0);
  EXPECT_EQ(stream.Close(), -1);  // no image any more
  std::string content;
  ASSERT_TRUE(TempFolder::ReadFile(name, content));
  EXPECT_EQ(content, "old");
}

TEST_F(StorageIO_MemoryTest, FailedFlushKeepsTheOldFile) {
  // The new content goes to a file beside the old one; a folder of that name
  // makes its creation fail.
  std::string name = folder.file("db.idx");
  ASSERT_TRUE(TempFolder::WriteFile(name, "previous content"));
  // The folder takes the name that Flush writes its new content under.
  ASSERT_TRUE(CreateDirectoryA((name + ".sio~").c_str(), nullptr));
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_CREATE), 0);
  ASSERT_EQ(stream.Write("replacement", 11), 11);
  // -3 is the result when that file cannot be made. The old content stays, and there is exactly
  // one report.
  EXPECT_EQ(stream.Flush(), -3);
  std::string content;
  ASSERT_TRUE(TempFolder::ReadFile(name, content));
  EXPECT_EQ(content, "previous content");
  EXPECT_EQ(reports.errors(), 1);
}

// Flush replaces the whole file, so no tail of the longer old content remains. It leaves no
// ".sio~" file behind.
TEST_F(StorageIO_MemoryTest, FlushReplacesTheWholeFile) {
  std::string name = folder.file("short");
  ASSERT_TRUE(TempFolder::WriteFile(name, "a longer old content"));
  ASSERT_EQ(stream.Open(name.c_str(), SIO_MODE_CREATE), 0);
  ASSERT_EQ(stream.Write("new", 3), 3);
  EXPECT_EQ(stream.Flush(), 0);
  std::string content;
  ASSERT_TRUE(TempFolder::ReadFile(name, content));
  EXPECT_EQ(content, "new");
  EXPECT_FALSE(TempFolder::Exists(name + ".sio~"));
}

}  // namespace
