// Helpers for the database tests: a private temporary folder per test, databases
// and dictionaries written there from source text, and whole-file reads.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "TempFolder.h"
#include "Velmo640.h"

namespace velmotest {

// A new empty folder under the temporary folder, removed with its files at the end.
using ::TempFolder;

// Builds a database (and, when wlxPath is given, a dictionary) from source text;
// fails the current test with the reader's message when the source is wrong.
bool buildFromSource(const std::string& source, const std::string& zvdPath, const std::string& wlxPath = "");
std::string readBytes(const std::string& path);
bool writeBytes(const std::string& path, const std::string& bytes);

// The dictionary and a small database shared by most tests: classes in several
// places of the byte order, every kind of layout, texts, a model block.
extern const char* const kDictionarySource;
extern const char* const kSampleRecords;
// Dictionary and records in one source.
std::string sampleSource();
// Their keys in walk order.
extern const char* const kSampleOrder[];
extern const int kSampleCount;

// An open database that is closed at the end of the scope.
class OpenDb {
public:
  explicit OpenDb(xvdb db) : db_(db) {}
  ~OpenDb() {
    if (db_ >= 0) xvclosedatabase(db_);
  }
  OpenDb(const OpenDb&) = delete;
  OpenDb& operator=(const OpenDb&) = delete;
  xvdb get() const { return db_; }
  operator xvdb() const { return db_; }

private:
  xvdb db_;
};

// A record handle released at the end of the scope.
class Rec {
public:
  explicit Rec(xvrec rec = nullptr) : rec_(rec) {}
  ~Rec() { xvreleaserec(rec_); }
  Rec(const Rec&) = delete;
  Rec& operator=(const Rec&) = delete;
  xvrec get() const { return rec_; }
  xvrec* address() { return &rec_; }
  operator xvrec() const { return rec_; }

private:
  xvrec rec_;
};

// Class and trimmed object id of a record ("ASD:CDR-125").
std::string keyOf(xvdb db, xvrec rec);

// The sample database and its dictionary built in a private folder and opened
// read-only before each test.
class VelmoSample : public ::testing::Test {
protected:
  void SetUp() override {
    zvd = folder.file("sample.zvd");
    wlx = folder.file("Tarnzvd.wlx");
    ASSERT_TRUE(buildFromSource(sampleSource(), zvd, wlx));
    db = xvopendatabase(wlx.c_str(), zvd.c_str(), XV_OPEN_READ);
    ASSERT_GE(db, 0);
  }
  void TearDown() override {
    if (db >= 0) xvclosedatabase(db);
  }
  TempFolder folder;
  std::string zvd, wlx;
  xvdb db = -1;
};

}  // namespace velmotest
