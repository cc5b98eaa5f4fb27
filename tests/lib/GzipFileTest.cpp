// Gzip decompression into files and strings, with the lines it prints.
#include "GzipFile.h"

#include "TempFolder.h"
#include "Transcript.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

// Builds n bytes of capital letters where byte i is 'A' + (i*7) % 26, so i=0 gives 'A', i=1 'H'
// and i=4 gives 28 % 26 = 2, 'C'; because 7 and 26 share no factor, every 26 bytes run through all
// letters.
std::string Pattern(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('A' + (i * 7) % 26);
  return s;
}

// gzwrite returns the count of uncompressed bytes it took, so anything short of the full size
// fails; gzclose runs even after a failed write so the handle is released, and its result must
// also be Z_OK.
bool WriteGzip(const std::string& name, const std::string& content) {
  gzFile f = gzopen(name.c_str(), "wb");
  if (!f) return false;
  bool ok = gzwrite(f, content.data(), static_cast<unsigned>(content.size())) ==
            static_cast<int>(content.size());
  return gzclose(f) == Z_OK && ok;
}

class GzipFileTest : public testing::Test {
protected:
  TempFolder folder;
  Transcript transcript;
};

// The same .gz is decompressed twice, once through the file overload and once into a string, and a
// success must print no line at all.
TEST_F(GzipFileTest, DecompressesIntoAFileAndAString) {
  std::string gz = folder.file("index.xml.gz"), out = folder.file("index.xml");
  std::string content = Pattern(50000);
  ASSERT_TRUE(WriteGzip(gz, content));
  EXPECT_EQ(DecompressFile(gz.c_str(), out.c_str()), 0);
  std::string back;
  ASSERT_TRUE(TempFolder::ReadFile(out, back));
  EXPECT_TRUE(back == content);
  std::string text;
  EXPECT_EQ(DecompressFile(gz.c_str(), &text), 0);
  EXPECT_TRUE(text == content);
  EXPECT_EQ(transcript.text(), "");
}

// zlib's gzread passes input without a gzip header through unchanged, so a plain file is copied
// byte for byte, CR LF included.
TEST_F(GzipFileTest, AFileThatIsNotCompressedIsCopiedUnchanged) {
  std::string plain = folder.file("plain.txt"), out = folder.file("copy.txt");
  ASSERT_TRUE(TempFolder::WriteFile(plain, "not compressed at all\r\n"));
  EXPECT_EQ(DecompressFile(plain.c_str(), out.c_str()), 0);
  std::string back;
  ASSERT_TRUE(TempFolder::ReadFile(out, back));
  EXPECT_EQ(back, "not compressed at all\r\n");
}

// Cutting the compressed file in half leaves a stream that gzopen accepts but gzread cannot
// finish, which both overloads report as -6.
TEST_F(GzipFileTest, CutShortGzipFileFailsWhileReading) {
  std::string gz = folder.file("cut.gz"), out = folder.file("cut");
  ASSERT_TRUE(WriteGzip(gz, Pattern(200000)));
  std::string bytes;
  ASSERT_TRUE(TempFolder::ReadFile(gz, bytes));
  ASSERT_TRUE(TempFolder::WriteFile(gz, bytes.substr(0, bytes.size() / 2)));
  EXPECT_EQ(DecompressFile(gz.c_str(), out.c_str()), -6);
  EXPECT_EQ(transcript.text(), "Kerlo Tarnvik plugin: Failed to gzread file " + gz + "\n");
  std::string text;
  EXPECT_EQ(DecompressFile(gz.c_str(), &text), -6);
}

// printed is an snprintf format whose %s receives the case's folder path; run makes the call under
// test and returns its code.
struct GzipFailure {
  const char* name;
  int code;
  const char* printed;  // with %s for the folder
  int (*run)(const std::string& folder);
};

// Names each parameter in gtest's output by its case name rather than by its bytes.
void PrintTo(const GzipFailure& c, std::ostream* os) { *os << c.name; }

class GzipFailures : public testing::TestWithParam<GzipFailure> {};

// Each case gets its own folder holding a valid ok.gz, so only the fault the case builds makes the
// call fail.
TEST_P(GzipFailures, ArePrintedWithTheirCodes) {
  TempFolder folder;
  ASSERT_TRUE(WriteGzip(folder.file("ok.gz"), "data"));
  Transcript transcript;
  EXPECT_EQ(GetParam().run(folder.path()), GetParam().code);
  char expected[512];
  // Formats without %s simply ignore the extra path argument.
  snprintf(expected, sizeof expected, GetParam().printed, folder.path().c_str());
  EXPECT_EQ(transcript.text(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GzipFailures,
    testing::Values(
        GzipFailure{"FileNoInput", -1, "Kerlo Tarnvik plugin: Failed to DecompressFile infilename == NULL\n",
                    [](const std::string& f) {
                      return DecompressFile(nullptr, (f + "\\o").c_str());
                    }},
        GzipFailure{"FileNoOutput", -2,
                    "Kerlo Tarnvik plugin: Failed to DecompressFile outfilename == NULL\n",
                    [](const std::string& f) {
                      // The cast chooses between the file and string overloads, since a bare
                      // nullptr would match both.
                      return DecompressFile((f + "\\ok.gz").c_str(), static_cast<const char*>(nullptr));
                    }},
        GzipFailure{"FileMissing", -3, "Kerlo Tarnvik plugin: Failed to gzopen file %s\\none.gz\n",
                    [](const std::string& f) {
                      return DecompressFile((f + "\\none.gz").c_str(), (f + "\\o").c_str());
                    }},
        GzipFailure{"FileOutputNotCreated", -4,
                    "Kerlo Tarnvik plugin: Failed to fopen file %s\\no\\o\n",
                    [](const std::string& f) {
                      // The output lies in the subfolder "no", which is never created, so fopen
                      // fails after gzopen has succeeded, giving -4.
                      return DecompressFile((f + "\\ok.gz").c_str(), (f + "\\no\\o").c_str());
                    }},
        GzipFailure{"StringNoInput", -1, "Kerlo Tarnvik plugin: Failed to DecompressFile infilename == NULL\n",
                    [](const std::string&) {
                      std::string s;
                      return DecompressFile(nullptr, &s);
                    }},
        GzipFailure{"StringNoResult", -2, "Kerlo Tarnvik plugin: Failed to DecompressFile result == NULL\n",
                    [](const std::string& f) {
                      return DecompressFile((f + "\\ok.gz").c_str(), static_cast<std::string*>(nullptr));
                    }},
        GzipFailure{"StringMissing", -3, "Kerlo Tarnvik plugin: Failed to gzopen file %s\\none.gz\n",
                    [](const std::string& f) {
                      std::string s;
                      return DecompressFile((f + "\\none.gz").c_str(), &s);
                    }}),
    [](const testing::TestParamInfo<GzipFailure>& info) { return info.param.name; });

}  // namespace
