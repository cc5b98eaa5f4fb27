// ZIP wrappers over minizip: adding files and buffers, extracting entries, and
// the failures a damaged archive or a failing disk must produce.
#include "ZipArchive.h"

#include "TempFolder.h"
#include "UnreadableFile.h"
#include "ZipFixtures.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <unzip.h>
#include <zip.h>

#include <stdint.h>
#include <string.h>

namespace {

using namespace zip_fixtures;

std::string Pattern(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + i / 7) % 256);
  return s;
}

// Changes the first occurrence of marker in the file to its upper-case form.
void Damage(const std::string& file, const std::string& marker) {
  std::string bytes;
  ASSERT_TRUE(TempFolder::ReadFile(file, bytes));
  size_t at = bytes.find(marker);
  ASSERT_NE(at, std::string::npos);
  bytes[at] = static_cast<char>(toupper(static_cast<unsigned char>(bytes[at])));
  ASSERT_TRUE(TempFolder::WriteFile(file, bytes));
}

class ZipArchiveTest : public testing::Test {
protected:
  TempFolder folder;
  std::string archive = folder.file("project.zip");
};

TEST_F(ZipArchiveTest, AddFileCreatesTheArchiveThenAddsToIt) {
  std::string first = folder.file("first.txt"), second = folder.file("second.bin");
  ASSERT_TRUE(TempFolder::WriteFile(first, "first entry"));
  ASSERT_TRUE(TempFolder::WriteFile(second, Pattern(5000)));
  EXPECT_EQ(ZipAddFile(archive.c_str(), "Project.xml", first.c_str()), 0);
  EXPECT_EQ(EntryNames(archive), (std::vector<std::string>{"Project.xml"}));
  EXPECT_EQ(ZipAddFile(archive.c_str(), "Kerlo.zvd", second.c_str()), 0);
  EXPECT_EQ(EntryNames(archive), (std::vector<std::string>{"Project.xml", "Kerlo.zvd"}));

  std::string text;
  EXPECT_EQ(UnzipToString(archive.c_str(), "Project.xml", text), 0);
  EXPECT_EQ(text, "first entry");
  std::string out = folder.file("out.bin"), back;
  EXPECT_EQ(UnzipToFile(archive.c_str(), "Kerlo.zvd", out.c_str()), 0);
  ASSERT_TRUE(TempFolder::ReadFile(out, back));
  EXPECT_TRUE(back == Pattern(5000));
}

TEST_F(ZipArchiveTest, EntryIsDeflatedWithoutDateAndWithNormalAttributes) {
  ASSERT_EQ(ZipAddBuffer(archive.c_str(), "a.txt", "aaaaaaaaaaaaaaaaaaaaaaaa", 24), 0);
  unzFile zip = unzOpen(archive.c_str());
  ASSERT_NE(zip, nullptr);
  ASSERT_EQ(unzGoToFirstFile(zip), UNZ_OK);
  unz_file_info info;
  ASSERT_EQ(unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0), UNZ_OK);
  EXPECT_EQ(info.compression_method, static_cast<uLong>(Z_DEFLATED));
  EXPECT_EQ(info.external_fa, 128u);
  // No date: the DOS date's fields are 0, which reads as the DOS epoch.
  EXPECT_EQ(info.tmu_date.tm_year, 1980u);
  EXPECT_EQ(info.tmu_date.tm_hour, 0u);
  EXPECT_EQ(info.tmu_date.tm_min, 0u);
  EXPECT_EQ(info.uncompressed_size, 24u);
  EXPECT_LT(info.compressed_size, 24u);
  unzClose(zip);
}

TEST_F(ZipArchiveTest, EmptyFileGivesAnEmptyEntry) {
  std::string empty = folder.file("empty");
  ASSERT_TRUE(TempFolder::WriteFile(empty, ""));
  EXPECT_EQ(ZipAddFile(archive.c_str(), "empty", empty.c_str()), 0);
  std::string text = "old";
  EXPECT_EQ(UnzipToString(archive.c_str(), "empty", text), 0);
  EXPECT_EQ(text, "");
}

TEST_F(ZipArchiveTest, EntriesAreFoundWithoutRegardToCase) {
  ASSERT_EQ(ZipAddBuffer(archive.c_str(), "Project.xml", "<project/>", 10), 0);
  std::string out = folder.file("p.xml"), back;
  EXPECT_EQ(UnzipToFile(archive.c_str(), "project.xml", out.c_str()), 0);
  ASSERT_TRUE(TempFolder::ReadFile(out, back));
  EXPECT_EQ(back, "<project/>");
  EXPECT_EQ(UnzipToString(archive.c_str(), "PROJECT.XML", back), 0);
  EXPECT_EQ(back, "<project/>");
}

// The export creates its new file empty before it writes the archive into
// it: minizip adds to an empty file as to an empty archive.
TEST_F(ZipArchiveTest, AnEmptyFileIsAddedToAsAnEmptyArchive) {
  ASSERT_TRUE(TempFolder::WriteFile(archive, ""));
  EXPECT_EQ(ZipAddBuffer(archive.c_str(), "Project.xml", "<project/>", 10), 0);
  std::string input = folder.file("in");
  ASSERT_TRUE(TempFolder::WriteFile(input, "data"));
  EXPECT_EQ(ZipAddFile(archive.c_str(), "Kerlo.zvd", input.c_str()), 0);
  EXPECT_EQ(EntryNames(archive), (std::vector<std::string>{"Project.xml", "Kerlo.zvd"}));
  std::string text;
  EXPECT_EQ(UnzipToString(archive.c_str(), "Project.xml", text), 0);
  EXPECT_EQ(text, "<project/>");
}

TEST_F(ZipArchiveTest, SameNameTwiceKeepsBothEntries) {
  ASSERT_EQ(ZipAddBuffer(archive.c_str(), "x", "one", 3), 0);
  ASSERT_EQ(ZipAddBuffer(archive.c_str(), "x", "two", 3), 0);
  EXPECT_EQ(EntryNames(archive), (std::vector<std::string>{"x", "x"}));
}

TEST_F(ZipArchiveTest, LargeBufferRoundTrips) {
  std::string data = Pattern(700000);
  ASSERT_EQ(ZipAddBuffer(archive.c_str(), "big", data.data(), static_cast<unsigned>(data.size())),
            0);
  std::string out = folder.file("big"), back;
  EXPECT_EQ(UnzipToFile(archive.c_str(), "big", out.c_str()), 0);
  ASSERT_TRUE(TempFolder::ReadFile(out, back));
  EXPECT_TRUE(back == data);
}

TEST_F(ZipArchiveTest, StringStopsEachChunkAtAZeroByte) {
  ASSERT_EQ(ZipAddBuffer(archive.c_str(), "z", "ab\0cd", 5), 0);
  std::string text;
  EXPECT_EQ(UnzipToString(archive.c_str(), "z", text), 0);
  EXPECT_EQ(text, "ab");
}

// Extraction failures: each with the code it must give.
struct UnzipFailure {
  const char* name;
  int code;
  int (*run)(const std::string& folder, const std::string& archive);
};

void PrintTo(const UnzipFailure& c, std::ostream* os) { *os << c.name; }

class UnzipFailures : public testing::TestWithParam<UnzipFailure> {};

TEST_P(UnzipFailures, GiveTheirCodes) {
  TempFolder folder;
  std::string archive = folder.file("a.zip");
  ASSERT_EQ(ZipAddBuffer(archive.c_str(), "Project.xml", "<p/>", 4), 0);
  ASSERT_TRUE(TempFolder::WriteFile(folder.file("not-a-zip.zip"), "this is no archive"));
  EXPECT_EQ(GetParam().run(folder.path(), archive), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnzipFailures,
    testing::Values(
        UnzipFailure{"FileMissingArchive", -1,
                     [](const std::string& f, const std::string&) {
                       return UnzipToFile((f + "\\none.zip").c_str(), "x", (f + "\\o").c_str());
                     }},
        UnzipFailure{"FileNotAnArchive", -1,
                     [](const std::string& f, const std::string&) {
                       return UnzipToFile((f + "\\not-a-zip.zip").c_str(), "x", (f + "\\o").c_str());
                     }},
        UnzipFailure{"FileMissingEntry", -2,
                     [](const std::string& f, const std::string& a) {
                       return UnzipToFile(a.c_str(), "Kerlo.zvd", (f + "\\o").c_str());
                     }},
        UnzipFailure{"FileOutputNotCreated", -4,
                     [](const std::string& f, const std::string& a) {
                       return UnzipToFile(a.c_str(), "Project.xml", (f + "\\no\\such\\o").c_str());
                     }},
        UnzipFailure{"StringMissingArchive", -1,
                     [](const std::string& f, const std::string&) {
                       std::string s;
                       return UnzipToString((f + "\\none.zip").c_str(), "x", s);
                     }},
        UnzipFailure{"StringMissingEntry", -2,
                     [](const std::string&, const std::string& a) {
                       std::string s = "left over";
                       int rc = UnzipToString(a.c_str(), "Kerlo.zvd", s);
                       return s.empty() ? rc : 1;  // emptied first
                     }}),
    [](const testing::TestParamInfo<UnzipFailure>& info) { return info.param.name; });

TEST_F(ZipArchiveTest, ChangedStoredByteFailsTheCrcCheck) {
  // Stored without compression, so that a changed byte of its content
  // reaches the CRC check instead of the decompressor.
  ASSERT_TRUE(AddStoredEntry(archive, "Kerlo.zvd", "product database content, stored as it is"));
  Damage(archive, "database");
  std::string out = folder.file("Kerlo.zvd");
  EXPECT_EQ(UnzipToFile(archive.c_str(), "Kerlo.zvd", out.c_str()), UNZ_CRCERROR);
  std::string text;
  EXPECT_EQ(UnzipToString(archive.c_str(), "Kerlo.zvd", text), UNZ_CRCERROR);
}

TEST_F(ZipArchiveTest, IntactStoredEntryPassesTheCrcCheck) {
  ASSERT_TRUE(AddStoredEntry(archive, "Kerlo.zvd", "product database content, stored as it is"));
  std::string text;
  EXPECT_EQ(UnzipToString(archive.c_str(), "Kerlo.zvd", text), 0);
  EXPECT_EQ(text, "product database content, stored as it is");
}

// Another tool may pack an entry with bzip2 (12), LZMA (14), Deflate64 (9)
// or AES encryption (99). minizip hands out a bzip2 entry's compressed bytes
// as its content and refuses the others without saying why; here each is
// refused before anything is written, and its method can be named.
TEST_F(ZipArchiveTest, AnEntryOfAMethodNotReadIsRefusedAndItsMethodNamed) {
  for (const uint16_t method : {12, 14, 9, 99}) {
    SCOPED_TRACE(method);
    DeleteFileA(archive.c_str());
    ASSERT_TRUE(AddStoredEntry(archive, "Project.xml", "<project/>"));
    ASSERT_TRUE(StateMethod(archive, "Project.xml", method));
    EXPECT_EQ(ZipEntryMethod(archive.c_str(), "project.xml"), method);
    std::string text = "left over";
    EXPECT_EQ(UnzipToString(archive.c_str(), "Project.xml", text), UNZIP_UNSUPPORTED_METHOD);
    EXPECT_EQ(text, "");
    const std::string out = folder.file("out.xml");
    EXPECT_EQ(UnzipToFile(archive.c_str(), "Project.xml", out.c_str()), UNZIP_UNSUPPORTED_METHOD);
    EXPECT_FALSE(TempFolder::Exists(out));
  }
  // The two methods read: stored and deflated.
  DeleteFileA(archive.c_str());
  ASSERT_TRUE(AddStoredEntry(archive, "stored", "<project/>"));
  ASSERT_EQ(ZipAddBuffer(archive.c_str(), "deflated", "<project/>", 10), 0);
  EXPECT_EQ(ZipEntryMethod(archive.c_str(), "stored"), 0);
  EXPECT_EQ(ZipEntryMethod(archive.c_str(), "deflated"), Z_DEFLATED);
  EXPECT_EQ(ZipEntryMethod(archive.c_str(), "missing"), -2);
  EXPECT_EQ(ZipEntryMethod(folder.file("none.zip").c_str(), "stored"), -1);
}

TEST_F(ZipArchiveTest, DamagedDeflatedEntryFails) {
  std::string data = Pattern(20000);
  ASSERT_EQ(ZipAddBuffer(archive.c_str(), "d", data.data(), static_cast<unsigned>(data.size())), 0);
  // Flip bytes in the middle of the compressed data.
  std::string bytes;
  ASSERT_TRUE(TempFolder::ReadFile(archive, bytes));
  for (size_t i = 200; i < 260; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
  ASSERT_TRUE(TempFolder::WriteFile(archive, bytes));
  std::string out = folder.file("d");
  EXPECT_LT(UnzipToFile(archive.c_str(), "d", out.c_str()), 0);
  std::string text;
  EXPECT_LT(UnzipToString(archive.c_str(), "d", text), 0);
}

// Sets the uncompressed size that the archive's only entry states: in the
// central directory (what the extraction checks against its bound) and, when
// asked, in the local header too (minizip refuses the two disagreeing).
void StateUncompressedSize(const std::string& archive, uint32_t size, bool localToo = false) {
  std::string bytes;
  ASSERT_TRUE(TempFolder::ReadFile(archive, bytes));
  size_t central = bytes.find(std::string("PK\x01\x02", 4));
  ASSERT_NE(central, std::string::npos);
  memcpy(&bytes[central + 24], &size, 4);
  if (localToo) memcpy(&bytes[22], &size, 4);  // the local header stands at the start
  ASSERT_TRUE(TempFolder::WriteFile(archive, bytes));
}

TEST_F(ZipArchiveTest, EntriesUpToTheBoundAreExtractedLargerOnesRefusedWithoutOutput) {
  const std::string data = Pattern(4096);
  ASSERT_EQ(ZipAddBuffer(archive.c_str(), "Kerlo.zvd", data.data(), static_cast<unsigned>(data.size())), 0);
  std::string out = folder.file("out.zvd"), text, back;
  EXPECT_EQ(UnzipToFile(archive.c_str(), "Kerlo.zvd", out.c_str(), 4096), 0);
  ASSERT_TRUE(TempFolder::ReadFile(out, back));
  EXPECT_TRUE(back == data);
  EXPECT_EQ(UnzipToString(archive.c_str(), "Kerlo.zvd", text, 4096), 0);

  std::string refused = folder.file("refused.zvd");
  EXPECT_EQ(UnzipToFile(archive.c_str(), "Kerlo.zvd", refused.c_str(), 4095), UNZIP_TOO_LARGE);
  EXPECT_FALSE(TempFolder::Exists(refused));
  text = "left over";
  EXPECT_EQ(UnzipToString(archive.c_str(), "Kerlo.zvd", text, 4095), UNZIP_TOO_LARGE);
  EXPECT_EQ(text, "");
}

TEST_F(ZipArchiveTest, DefaultBoundsRefuseAnEntryClaimingGigabytes) {
  ASSERT_EQ(ZipAddBuffer(archive.c_str(), "Project.xml", "<project/>", 10), 0);
  StateUncompressedSize(archive, 0xF0000000u);  // 3.75 GiB, far above both bounds
  std::string out = folder.file("out"), text;
  EXPECT_EQ(UnzipToFile(archive.c_str(), "Project.xml", out.c_str()), UNZIP_TOO_LARGE);
  EXPECT_FALSE(TempFolder::Exists(out));
  EXPECT_EQ(UnzipToString(archive.c_str(), "Project.xml", text), UNZIP_TOO_LARGE);
}

TEST_F(ZipArchiveTest, AnEntryStatedSmallerThanItIsIsReadOnlyToItsStatedSize) {
  // A bound checked against the stated size holds only because no more than
  // that is ever read: the rest is not extracted, and the CRC check fails.
  const std::string data = Pattern(8000);
  ASSERT_EQ(ZipAddBuffer(archive.c_str(), "Kerlo.zvd", data.data(), static_cast<unsigned>(data.size())), 0);
  StateUncompressedSize(archive, 100, true);
  std::string out = folder.file("out"), back;
  EXPECT_LT(UnzipToFile(archive.c_str(), "Kerlo.zvd", out.c_str(), 100), 0);
  ASSERT_TRUE(TempFolder::ReadFile(out, back));
  EXPECT_LE(back.size(), 100u);
}

TEST_F(ZipArchiveTest, AnArchiveCutAnywhereIsRefused) {
  // minizip alone opens an archive whose last bytes are missing (it reads
  // them as zeros) and finds its entries whole.
  const std::string data = Pattern(3000);
  ASSERT_EQ(ZipAddBuffer(archive.c_str(), "Kerlo.zvd", data.data(), static_cast<unsigned>(data.size())), 0);
  std::string whole;
  ASSERT_TRUE(TempFolder::ReadFile(archive, whole));
  const std::string cut = folder.file("cut.zip"), out = folder.file("out");
  for (size_t missing = 1; missing <= whole.size(); ++missing) {
    ASSERT_TRUE(TempFolder::WriteFile(cut, whole.substr(0, whole.size() - missing)));
    std::string text;
    EXPECT_EQ(UnzipToString(cut.c_str(), "Kerlo.zvd", text), -1) << missing;
    EXPECT_EQ(UnzipToFile(cut.c_str(), "Kerlo.zvd", out.c_str()), -1) << missing;
  }
  // A comment of its stated length is part of the end record.
  zipFile zip = zipOpen(archive.c_str(), APPEND_STATUS_ADDINZIP);
  ASSERT_NE(zip, nullptr);
  ASSERT_EQ(zipClose(zip, "a global comment"), ZIP_OK);
  std::string text;
  EXPECT_EQ(UnzipToString(archive.c_str(), "Kerlo.zvd", text, 3000), 0);
  ASSERT_TRUE(TempFolder::ReadFile(archive, whole));
  ASSERT_TRUE(TempFolder::WriteFile(cut, whole.substr(0, whole.size() - 1)));
  EXPECT_EQ(UnzipToString(cut.c_str(), "Kerlo.zvd", text, 3000), -1);
}

TEST_F(ZipArchiveTest, MissingInputFileLeavesNoArchive) {
  EXPECT_EQ(ZipAddFile(archive.c_str(), "x", folder.file("missing").c_str()), -4);
  EXPECT_FALSE(TempFolder::Exists(archive));
  EXPECT_EQ(ZipAddFile(archive.c_str(), "x", nullptr), -4);
}

TEST_F(ZipArchiveTest, ArchiveThatCannotBeOpenedFails) {
  std::string input = folder.file("in");
  ASSERT_TRUE(TempFolder::WriteFile(input, "data"));
  EXPECT_EQ(ZipAddFile(folder.file("no\\such\\a.zip").c_str(), "x", input.c_str()), -1);
  std::string notZip = folder.file("text.zip");
  ASSERT_TRUE(TempFolder::WriteFile(notZip, "plain text, not an archive"));
  EXPECT_EQ(ZipAddFile(notZip.c_str(), "x", input.c_str()), -1);
  EXPECT_EQ(ZipAddBuffer(notZip.c_str(), "x", "d", 1), -1);
  std::string content;
  ASSERT_TRUE(TempFolder::ReadFile(notZip, content));
  EXPECT_EQ(content, "plain text, not an archive");
}

TEST_F(ZipArchiveTest, ReadErrorWhileAddingFailsInsteadOfWritingAShortEntry) {
  // A read error must not pass for the end of the file.
  const char* unreadable = UnreadableFile();
  if (!unreadable) GTEST_SKIP() << "no unreadable file on this system";

  EXPECT_EQ(ZipAddFile(archive.c_str(), "Kerlo.zvd", unreadable), -5);
}

}  // namespace
