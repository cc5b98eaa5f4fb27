// The Windows half of the archive exchange with independent tools: run by
// interop/zip_interop.py, which writes archives with python3's zipfile and
// gzip into KERLO_INTEROP_DIR, runs these tests, and checks the archive they
// write with "unzip -t" and zipfile. Without the folder the tests skip.
#include "GzipFile.h"
#include "ZipArchive.h"

#include "TempFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <stdlib.h>

namespace {

class ZipInterop : public testing::Test {
protected:
  void SetUp() override {
    const char* dir = getenv("KERLO_INTEROP_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "run by interop/zip_interop.py";
    folder = dir;
  }
  std::string file(const std::string& name) const { return folder + "\\" + name; }
  std::string expected(const std::string& name) const {
    std::string content;
    EXPECT_TRUE(TempFolder::ReadFile(file("expected_" + name), content)) << name;
    return content;
  }

  std::string folder;
};

// Entries of their.zip: deflated, stored, and deflated and large.
const char* const kEntries[] = {"Project.xml", "Kerlo.zvd", "Tarnzvd.wlx"};

TEST_F(ZipInterop, TheirArchiveExtractsHere) {
  for (const char* entry : kEntries) {
    std::string out = file(std::string("read_") + entry), back;
    EXPECT_EQ(UnzipToFile(file("their.zip").c_str(), entry, out.c_str()), 0) << entry;
    ASSERT_TRUE(TempFolder::ReadFile(out, back)) << entry;
    EXPECT_TRUE(back == expected(entry)) << entry;
  }
  std::string text;
  EXPECT_EQ(UnzipToString(file("their.zip").c_str(), "project.xml", text), 0);
  EXPECT_EQ(text, expected("Project.xml"));
}

TEST_F(ZipInterop, TheirGzipFileDecompressesHere) {
  std::string out = file("read_gz.txt"), back;
  EXPECT_EQ(DecompressFile(file("their.gz").c_str(), out.c_str()), 0);
  ASSERT_TRUE(TempFolder::ReadFile(out, back));
  EXPECT_TRUE(back == expected("gz.txt"));
  std::string text;
  EXPECT_EQ(DecompressFile(file("their.gz").c_str(), &text), 0);
  EXPECT_TRUE(text == expected("gz.txt"));
}

TEST_F(ZipInterop, OurArchiveIsWrittenForThem) {
  std::string ours = file("ours.zip");
  DeleteFileA(ours.c_str());
  for (const char* entry : kEntries)
    EXPECT_EQ(ZipAddFile(ours.c_str(), entry, file(std::string("expected_") + entry).c_str()), 0)
        << entry;
  const char notes[] = "written from a buffer\n";
  EXPECT_EQ(ZipAddBuffer(ours.c_str(), "notes.txt", notes, sizeof notes - 1), 0);
  std::string empty = file("empty.txt");
  ASSERT_TRUE(TempFolder::WriteFile(empty, ""));
  EXPECT_EQ(ZipAddFile(ours.c_str(), "empty.txt", empty.c_str()), 0);
}

}  // namespace
