// Finding and walking records: key order across classes, the forms an id may take,
// record handles and their keys.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "VelmoFixture.h"

using namespace velmotest;

namespace {

// Collects the "class:id" key of every record in walk order, releasing each handle only after its
// successor is taken; a database with no records gives an empty list.
std::vector<std::string> walk(xvdb db) {
  std::vector<std::string> keys;
  for (xvrec rec = xvfirstrec(db); rec;) {
    keys.push_back(keyOf(db, rec));
    xvrec next = xvnextrec(db, rec);
    xvreleaserec(rec);
    rec = next;
  }
  return keys;
}

TEST_F(VelmoSample, WalksAllRecordsInByteOrderOfClassThenId) {
  // kSampleOrder holds the sample's keys in the order the walk must give them.
  std::vector<std::string> expected(kSampleOrder, kSampleOrder + kSampleCount);
  EXPECT_EQ(walk(db), expected);
}

TEST_F(VelmoSample, NextGivesANewHandleAndLeavesTheOldOneValid) {
  Rec first(xvfirstrec(db));
  // xvnextrec returns a fresh handle, and the handle passed in stays usable, as keyOf on first
  // below shows.
  Rec second(xvnextrec(db, first));
  ASSERT_NE(second.get(), nullptr);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(keyOf(db, first), kSampleOrder[0]);
  EXPECT_EQ(keyOf(db, second), kSampleOrder[1]);

  Rec last(xvfindrec(db, "SVD", "SV-LIGHT", XV_FIND_EXACT));
  // SVD:SV-LIGHT is the last key in the sample, so it has no successor.
  EXPECT_EQ(xvnextrec(db, last), nullptr);
  // A null record or an unknown database handle gives null, not a record.
  EXPECT_EQ(xvnextrec(db, nullptr), nullptr);
  EXPECT_EQ(xvnextrec(-5, first), nullptr);
  EXPECT_EQ(xvfirstrec(-5), nullptr);
}

TEST_F(VelmoSample, AnEmptyDatabaseHasNoFirstRecord) {
  std::string empty = folder.file("empty.zvd");
  // An empty source builds a database without any records.
  ASSERT_TRUE(buildFromSource("", empty));
  OpenDb e(xvopendatabase(nullptr, empty.c_str(), XV_OPEN_READ));
  ASSERT_GE(e.get(), 0);
  EXPECT_EQ(xvfirstrec(e), nullptr);
  EXPECT_EQ(xvfindrec(e, "ASD", "", XV_FIND_GE), nullptr);
}

TEST_F(VelmoSample, AnIdNamesTheSameRecordInEveryForm) {
  char raw30[30];
  memset(raw30, ' ', sizeof raw30);
  memcpy(raw30, "CDR-125", 7);  // raw: blank-padded, not terminated
  char key32Blanks[32];
  memset(key32Blanks, ' ', sizeof key32Blanks);
  memcpy(key32Blanks, "CDR-125", 7);
  // The same id padded with NULs to 32 bytes instead of blanks.
  char key32Nuls[32] = {};
  memcpy(key32Nuls, "CDR-125", 7);
  char raw30ThenGarbage[40];
  memcpy(raw30ThenGarbage, raw30, 30);
  memcpy(raw30ThenGarbage + 30, "GARBAGE!!", 10);  // bytes after 30 do not count

  // All six forms must name the same record: the id is cut at the first NUL or after 30 bytes,
  // then trailing blanks are dropped.
  const char* forms[] = {"CDR-125", "CDR-125   ", raw30, key32Blanks, key32Nuls, raw30ThenGarbage};
  for (const char* id : forms) {
    Rec rec(xvfindrec(db, "ASD", id, XV_FIND_EXACT));
    ASSERT_NE(rec.get(), nullptr);
    EXPECT_EQ(keyOf(db, rec), "ASD:CDR-125");
    char code[16] = {};
    // Passing one byte less than the buffer keeps its final zero, so the text is terminated for
    // EXPECT_STREQ.
    EXPECT_NE(xvfindatt(db, "ASD", id, 1505, nullptr, code, sizeof code - 1), nullptr);
    EXPECT_STREQ(code, "CDR 125");
  }
  // Leading blanks, case and a class given with more characters are different keys
  // or cut to three characters.
  EXPECT_EQ(xvfindrec(db, "ASD", " CDR-125", XV_FIND_EXACT), nullptr);
  EXPECT_EQ(xvfindrec(db, "ASD", "cdr-125", XV_FIND_EXACT), nullptr);
  EXPECT_EQ(xvfindrec(db, "asd", "CDR-125", XV_FIND_EXACT), nullptr);
  // A four-character class is cut to its first three, ASD, and finds the record.
  Rec classCut(xvfindrec(db, "ASDX", "CDR-125", XV_FIND_EXACT));
  EXPECT_NE(classCut.get(), nullptr);
  // An internal blank is part of the id.
  Rec blank(xvfindrec(db, "OTP", "HMW 1000", XV_FIND_EXACT));
  // The dashed id is a different record from the one with a blank.
  Rec dash(xvfindrec(db, "OTP", "HMW-1000", XV_FIND_EXACT));
  ASSERT_NE(blank.get(), nullptr);
  ASSERT_NE(dash.get(), nullptr);
  EXPECT_EQ(keyOf(db, blank), "OTP:HMW 1000");
}

struct FindCase {
  const char* classId;
  const char* objectId;
  int32_t mode;
  const char* expected;  // nullptr: no record
};

TEST_F(VelmoSample, FindsExactlyOrTheFirstRecordAtOrAfterAKey) {
  // XV_FIND_GE returns the first record whose class, then id, is at or after the key; "CDR-2"
  // sorts after both "CDR-125" and "CDR-*", so that search runs on into class OTP.
  const FindCase cases[] = {
      {"ASD", "CDR-125", XV_FIND_EXACT, "ASD:CDR-125"},
      {"ASD", "CDR-12", XV_FIND_EXACT, nullptr},
      {"ASD", "CDR-12", XV_FIND_GE, "ASD:CDR-125"},
      {"ASD", "CDR-125", XV_FIND_GE, "ASD:CDR-125"},
      {"ASD", "", XV_FIND_GE, "ASD:CDR-*"},
      {"ASD", "CDR-", XV_FIND_GE, "ASD:CDR-*"},       // '*' sorts before digits
      {"ASD", "CDR-2", XV_FIND_GE, "OTP:HMW 1000"},    // past the class: the next class
      {"AEA", "", XV_FIND_GE, "AED:EVD-100"},
      {"000", "", XV_FIND_GE, "000:FILEHEADER"},
      {"SVD", "SV-LIGHT", XV_FIND_GE, "SVD:SV-LIGHT"},
      {"SVD", "SV-M", XV_FIND_GE, nullptr},            // after the last record
      {"ZZZ", "", XV_FIND_GE, nullptr},
      {"ASD", "CDR-125", 2, nullptr},                  // unknown mode
      {"ASD", "CDR-125", -1, nullptr},
  };
  for (const FindCase& c : cases) {
    Rec rec(xvfindrec(db, c.classId, c.objectId, c.mode));
    std::string what = std::string(c.classId) + ":" + c.objectId + " mode " + std::to_string(c.mode);
    if (!c.expected) {
      EXPECT_EQ(rec.get(), nullptr) << what;
    } else {
      ASSERT_NE(rec.get(), nullptr) << what;
      EXPECT_EQ(keyOf(db, rec), c.expected) << what;
    }
  }
  // A null class or id, or an unknown database, gives null.
  EXPECT_EQ(xvfindrec(db, nullptr, "CDR-125", XV_FIND_EXACT), nullptr);
  EXPECT_EQ(xvfindrec(db, "ASD", nullptr, XV_FIND_EXACT), nullptr);
  EXPECT_EQ(xvfindrec(-1, "ASD", "CDR-125", XV_FIND_EXACT), nullptr);
}

TEST_F(VelmoSample, GetIdFillsTerminatedClassAndRawBlankPaddedId) {
  Rec rec(xvfindrec(db, "AED", "EVD-100", XV_FIND_EXACT));
  char cls[5];
  char id[32];
  // Both buffers start as 'x' so any byte written past the expected range shows.
  memset(cls, 'x', sizeof cls);
  memset(id, 'x', sizeof id);
  EXPECT_EQ(xvgetID(db, rec, cls, id), XV_OK);
  EXPECT_STREQ(cls, "AED");
  EXPECT_EQ(cls[4], 'x');  // four bytes written, no more
  // The id comes back as exactly 30 bytes: the 7 characters of "EVD-100" followed by 23 blanks.
  EXPECT_EQ(std::string(id, 30), "EVD-100" + std::string(23, ' '));
  EXPECT_EQ(id[30], 'x');  // raw: not terminated
  EXPECT_EQ(id[31], 'x');

  // Either output pointer may be null; a null record is a handle error.
  EXPECT_EQ(xvgetID(db, rec, nullptr, id), XV_OK);
  EXPECT_EQ(xvgetID(db, rec, cls, nullptr), XV_OK);
  EXPECT_EQ(xvgetID(db, nullptr, cls, id), XV_ERR_HANDLE);
}

TEST(VelmoObjIdToSz, CutsAtNulOrThirtyBytesAndDropsTrailingBlanks) {
  struct Case {
    std::string in;
    const char* out;
  } cases[] = {
      {"CDR-125" + std::string(23, ' '), "CDR-125"},
      {std::string("CDR-125\0XYZ", 11), "CDR-125"},
      {"Arvena Lux 1 1200   ", "Arvena Lux 1 1200"},
      {std::string(30, 'A') + "BEYOND", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
      {std::string(30, ' '), ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    // A zeroed 40-byte input, so shorter cases are followed by NULs; the longest case, 36 bytes,
    // fits whole, and its bytes past 30 must be ignored.
    char in[40] = {};
    memcpy(in, c.in.data(), c.in.size() < sizeof in ? c.in.size() : sizeof in);
    // Room for 30 characters and a terminator, preset to 'x' so a missing terminator makes the
    // comparison fail.
    char out[31];
    memset(out, 'x', sizeof out);
    // The output pointer is returned; the first argument is 0 in every call.
    EXPECT_EQ(xvobjIDtosz(0, in, out), out);
    EXPECT_STREQ(out, c.out);
    // In place: the raw id buffer becomes the text.
    EXPECT_EQ(xvobjIDtosz(0, in, in), in);
    EXPECT_STREQ(in, c.out);
  }
}

TEST_F(VelmoSample, RecordHandlesOutliveTheirDatabase) {
  Rec rec(xvfindrec(db, "ASD", "CDR-125", XV_FIND_EXACT));
  // The database is closed first, and the record is read with handle -1, so the record handle must
  // hold its own bytes.
  xvclosedatabase(db);
  db = -1;
  char code[16] = {};
  EXPECT_NE(xvcopyatt(-1, rec, 1505, nullptr, code, sizeof code - 1), nullptr);
  EXPECT_STREQ(code, "CDR 125");
  xvreleaserec(nullptr);  // ignored
}

// Released handles are taken again for the next record, of whatever database: each
// must hold on to its own database's bytes.
TEST_F(VelmoSample, HandlesTakenAgainHoldTheirOwnDatabasesRecord) {
  std::string otherPath = folder.file("other.zvd");
  // A second database with the same key but a different value for attribute 1505, built without a
  // dictionary.
  ASSERT_TRUE(buildFromSource("record ASD \"CDR-125\"\n  1505 = hex 4f7468657200\n", otherPath));
  // Three rounds repeat the release and the taking again.
  for (int round = 0; round < 3; ++round) {
    // Found and released at once, so its handle is free for the next find.
    xvreleaserec(xvfindrec(db, "ASD", "CDR-125", XV_FIND_EXACT));
    xvdb other = xvopendatabase(nullptr, otherPath.c_str(), XV_OPEN_READ);
    ASSERT_GE(other, 0);
    Rec fromOther(xvfindrec(other, "ASD", "CDR-125", XV_FIND_EXACT));
    Rec fromSample(xvfindrec(db, "ASD", "CDR-125", XV_FIND_EXACT));
    // The other database is closed before reading, so fromOther must still hold that file's bytes.
    xvclosedatabase(other);
    char code[16] = {};
    EXPECT_NE(xvcopyatt(-1, fromOther, 1505, nullptr, code, sizeof code - 1), nullptr);
    EXPECT_STREQ(code, "Other");
    EXPECT_NE(xvcopyatt(-1, fromSample, 1505, nullptr, code, sizeof code - 1), nullptr);
    EXPECT_STREQ(code, "CDR 125");
  }
}

}  // namespace
