// What the three kinds of stream share: the factory, a write-and-read-back
// round trip, and the refusal of every operation on a closed stream.
#include "StorageIO.h"

#include "ErrorReportCounter.h"
#include "StorageIO_File.h"
#include "StorageIO_FileBuf.h"
#include "StorageIO_Memory.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string.h>

namespace {

// Get builds a different class for each type code. A dynamic_cast gives null when the object is of
// some other class, so any kind the factory swaps or shares fails here. The caller owns what Get
// returns, so unique_ptr deletes it.
TEST(StorageIOGet, MakesEachKindByType) {
  std::unique_ptr<StorageIO> file(StorageIO::Get(SIO_TYPE_FILE));
  std::unique_ptr<StorageIO> buffered(StorageIO::Get(SIO_TYPE_FILEBUF));
  std::unique_ptr<StorageIO> memory(StorageIO::Get(SIO_TYPE_MEMORY));
  EXPECT_NE(dynamic_cast<StorageIO_File*>(file.get()), nullptr);
  EXPECT_NE(dynamic_cast<StorageIO_FileBuf*>(buffered.get()), nullptr);
  EXPECT_NE(dynamic_cast<StorageIO_Memory*>(memory.get()), nullptr);
}

// Each of 0, 4 and -1 must give null and exactly one report. The counter is made inside the loop,
// so each pass counts only its own reports.
TEST(StorageIOGet, UnknownTypeIsReportedAndGivesNone) {
  for (int type : {0, 4, -1}) {
    ErrorReportCounter reports;
    EXPECT_EQ(StorageIO::Get(type), nullptr) << type;
    EXPECT_EQ(reports.errors(), 1) << type;
  }
}

// Each test runs once for each stream kind. The stream is built by the factory from the parameter
// before the test body starts.
class StorageIOKinds : public testing::TestWithParam<int> {
protected:
  std::unique_ptr<StorageIO> stream{StorageIO::Get(GetParam())};
  TempFolder folder;
};

// A round trip of 70000 bytes written in two calls, 1000 and then 69000. Tell and Size must both
// be 70000 before Close, and Close must clear the file name. The file on disk must match byte for
// byte. After reopening, reads of 300 and 69700 rebuild the content.
TEST_P(StorageIOKinds, WrittenBytesReadBackAfterReopening) {
  std::string name = folder.file("data.bin");
  std::string content;
  // i * 7 wraps when cast to char, so the bytes vary along the whole buffer and a misplaced block
  // shows as a mismatch.
  for (int i = 0; i < 70000; ++i) content.push_back(static_cast<char>(i * 7));
  ASSERT_EQ(stream->Open(name.c_str(), SIO_MODE_CREATE), 0);
  EXPECT_STREQ(stream->GetFileName(), name.c_str());
  ASSERT_EQ(stream->Write(content.data(), 1000), 1000);
  ASSERT_EQ(stream->Write(content.data() + 1000, 69000), 69000);
  EXPECT_EQ(stream->Tell(), 70000);
  EXPECT_EQ(stream->Size(), 70000);
  // Flush is only required to be non-negative, because the kinds return different values: the
  // buffered kind gives the bytes it wrote (6 in its own test) and the memory kind gives 0.
  ASSERT_GE(stream->Flush(), 0);
  EXPECT_EQ(stream->Close(), 0);
  EXPECT_EQ(stream->GetFileName(), nullptr);

  std::string onDisk;
  ASSERT_TRUE(TempFolder::ReadFile(name, onDisk));
  // Comparing inside EXPECT_TRUE means a failure reports only the expression, not two 70000-byte
  // strings.
  EXPECT_TRUE(onDisk == content);

  ASSERT_EQ(stream->Open(name.c_str(), SIO_MODE_READ), 0);
  EXPECT_EQ(stream->Size(), 70000);
  std::string back(70000, '\0');
  EXPECT_EQ(stream->Read(&back[0], 300), 300);
  EXPECT_EQ(stream->Read(&back[300], 69700), 69700);
  EXPECT_TRUE(back == content);
  char extra[4];
  // At the end of the data a read gives 0, not -1. Running out of data is not treated as an error.
  EXPECT_EQ(stream->Read(extra, 4), 0);
  EXPECT_EQ(stream->Close(), 0);
}

// GetData with no arguments hands back the whole file, which goes back through FreeData. The 11
// bytes are compared by length, so the buffer need not end in a zero.
TEST_P(StorageIOKinds, GetDataGivesTheWholeContent) {
  std::string name = folder.file("data.txt");
  ASSERT_TRUE(TempFolder::WriteFile(name, "hello world"));
  ASSERT_EQ(stream->Open(name.c_str(), SIO_MODE_READ), 0);
  char* data = static_cast<char*>(stream->GetData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::string(data, 11), "hello world");
  EXPECT_EQ(stream->FreeData(data), 0);
  stream->Close();
}

// Every operation but Open, Close, GetFileName and GetError on a closed stream.
struct ClosedCase {
  // name labels the case in test names and in failure output.
  const char* name;
  // A plain function pointer, so only lambdas without captures fit. That is why the buffer used by
  // the cases is the global g_buffer.
  int (*run)(StorageIO&);
};

// gtest finds this through argument-dependent lookup and prints a case by its name instead of its
// raw bytes.
void PrintTo(const ClosedCase& c, std::ostream* os) { *os << c.name; }

// The tuple pairs a stream type with an operation, so each of the ten operations runs against each
// of the three kinds.
class StorageIOClosedCases : public testing::TestWithParam<std::tuple<int, ClosedCase>> {};

// The stream is made but never opened. Each operation must give -1 with at least one report, so a
// kind may report more than once.
TEST_P(StorageIOClosedCases, RefuseWithAReport) {
  std::unique_ptr<StorageIO> stream(StorageIO::Get(std::get<0>(GetParam())));
  ErrorReportCounter reports;
  EXPECT_EQ(std::get<1>(GetParam()).run(*stream), -1);
  EXPECT_GE(reports.errors(), 1);
}

char g_buffer[16];

INSTANTIATE_TEST_SUITE_P(
    Table, StorageIOClosedCases,
    testing::Combine(
        testing::Values(SIO_TYPE_FILE, SIO_TYPE_FILEBUF, SIO_TYPE_MEMORY),
        testing::Values(
            ClosedCase{"Seek", [](StorageIO& s) { return s.Seek(0, 0); }},
            ClosedCase{"Tell", [](StorageIO& s) { return s.Tell(); }},
            ClosedCase{"Size", [](StorageIO& s) { return s.Size(); }},
            ClosedCase{"Flush", [](StorageIO& s) { return s.Flush(); }},
            ClosedCase{"Read", [](StorageIO& s) { return s.Read(g_buffer, 4); }},
            ClosedCase{"Gets", [](StorageIO& s) { return s.Gets(g_buffer, 4); }},
            ClosedCase{"Write", [](StorageIO& s) { return s.Write("ab", 2); }},
            ClosedCase{"Puts", [](StorageIO& s) { return s.Puts("ab"); }},
            ClosedCase{"Printf", [](StorageIO& s) { return s.Printf("%d", 1); }},
            ClosedCase{"GetDataBuffer", [](StorageIO& s) { return s.GetData(g_buffer, 16); }})),
    [](const testing::TestParamInfo<std::tuple<int, ClosedCase>>& info) {
      // Each test name joins the type number with the case name, which keeps all thirty names
      // distinct and alphanumeric as gtest requires.
      return "Type" + std::to_string(std::get<0>(info.param)) + std::get<1>(info.param).name;
    });

// Only a null result is required. The counter keeps reports local to this test, but their number
// is not checked.
TEST_P(StorageIOKinds, GetDataWithoutArgumentsOnAClosedStreamGivesNone) {
  ErrorReportCounter reports;
  EXPECT_EQ(stream->GetData(), nullptr);
}

// A null name gives -1 and exactly one report, and the stream is left with no file name.
TEST_P(StorageIOKinds, MissingFileNameIsRefused) {
  ErrorReportCounter reports;
  EXPECT_EQ(stream->Open(nullptr, SIO_MODE_READ), -1);
  EXPECT_EQ(reports.errors(), 1);
  EXPECT_EQ(stream->GetFileName(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StorageIOKinds,
                         testing::Values(SIO_TYPE_FILE, SIO_TYPE_FILEBUF, SIO_TYPE_MEMORY));

}  // namespace
