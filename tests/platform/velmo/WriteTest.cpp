// Changing a database: attributes set in a held record, records and model blocks
// written and deleted, read-only databases refused, and every change safely on disk.
#include <gtest/gtest.h>
#include <string.h>

#include "VelmoFixture.h"

using namespace velmotest;

namespace {

// Adds a writable target beside the sample: SetUp builds target.zvd from the dictionary source and
// a header record, then opens it for writing as out, and TearDown closes out only while it is not
// negative.
class VelmoWritable : public VelmoSample {
protected:
  void SetUp() override {
    VelmoSample::SetUp();
    target = folder.file("target.zvd");
    ASSERT_TRUE(buildFromSource(std::string(kDictionarySource) + "record 000 \"FILEHEADER\"\n  1503 = \"Kerlo\"\n",
                                target));
    // XV_OPEN_WRITE needs an existing file, so the target is built first.
    out = xvopendatabase(wlx.c_str(), target.c_str(), XV_OPEN_WRITE);
    ASSERT_GE(out, 0);
  }
  void TearDown() override {
    if (out >= 0) xvclosedatabase(out);
    VelmoSample::TearDown();
  }
  // The target as another reader sees it on disk now.
  std::string textOnDisk(const char* classId, const char* objectId, uint16_t attribute) {
    // A separate read-only open on each call shows what is on disk, not what the writer holds.
    OpenDb view(xvopendatabase(nullptr, target.c_str(), XV_OPEN_READ));
    char text[64] = {};
    // At most 63 bytes go into the zeroed 64-byte buffer, so the text stays terminated; a failed
    // open, a missing record or a missing attribute all give "(absent)".
    if (view.get() < 0 || !xvfindatt(view, classId, objectId, attribute, nullptr, text, sizeof text - 1))
      return "(absent)";
    return text;
  }
  std::string target;
  xvdb out = -1;
};

TEST_F(VelmoWritable, InsertSetsTheHeldRecordOnlyUntilSaved) {
  Rec rec(xvfindrec(db, "OTP", "HMW-1000", XV_FIND_EXACT));
  // Inserting through the read-only sample handle changes only the held record; the 8 bytes
  // include the terminating zero.
  ASSERT_EQ(xvinsertatt(db, rec.address(), 1525, "SV-HOOD", 8), XV_OK);
  ASSERT_EQ(xvinsertatt(db, rec.address(), 1503, "Maker", 6), XV_OK);  // replaces
  char text[16] = {};
  int16_t count = 0;
  ASSERT_NE(xvcopyatt(db, rec, 1525, &count, text, sizeof text), nullptr);
  EXPECT_STREQ(text, "SV-HOOD");
  // Text counts one element per byte, so the 8 bytes given count 8.
  EXPECT_EQ(count, 8);
  ASSERT_NE(xvcopyatt(db, rec, 1503, &count, text, sizeof text), nullptr);
  EXPECT_STREQ(text, "Maker");

  // The source database is untouched (and read-only).
  char stored[16] = {};
  // The sample's stored record keeps its old vendor text and has no 1525.
  ASSERT_NE(xvfindatt(db, "OTP", "HMW-1000", 1503, nullptr, stored, sizeof stored), nullptr);
  EXPECT_STREQ(stored, "Kerlo");
  EXPECT_EQ(xvfindatt(db, "OTP", "HMW-1000", 1525, nullptr, stored, sizeof stored), nullptr);

  // Saving the held record to out is what puts the new attributes into the target file.
  EXPECT_EQ(xvsaverec(out, rec), XV_OK);
  EXPECT_EQ(textOnDisk("OTP", "HMW-1000", 1525), "SV-HOOD");
  EXPECT_EQ(textOnDisk("OTP", "HMW-1000", 1503), "Maker");
  Rec saved(xvfindrec(out, "OTP", "HMW-1000", XV_FIND_EXACT));
  EXPECT_NE(saved.get(), nullptr);  // the open database sees it too
}

TEST_F(VelmoWritable, InsertUsesTheDeclaredElementSize) {
  Rec rec(xvfindrec(db, "ASD", "CDR-125", XV_FIND_EXACT));
  int16_t shape[3] = {180, 600, 300};
  // Attribute 1110 is declared i16, so 6 bytes make 3 elements.
  ASSERT_EQ(xvinsertatt(out, rec.address(), 1110, shape, sizeof shape), XV_OK);
  int16_t count = 0;
  int16_t back[3] = {};
  ASSERT_NE(xvcopyatt(out, rec, 1110, &count, back, sizeof back), nullptr);
  EXPECT_EQ(count, 3);  // elements of 2 bytes
  unsigned char duct[21] = {};
  // An element of 1650 is three i16 and four f32 fields, 22 bytes, and 21 is not a multiple of 22.
  EXPECT_EQ(xvinsertatt(out, rec.address(), 1650, duct, sizeof duct), XV_ERR_ARGUMENT);  // not whole elements
  // Null data with a length, or a negative length, is an argument error; a null record address is
  // a handle error.
  EXPECT_EQ(xvinsertatt(out, rec.address(), 1650, nullptr, 22), XV_ERR_ARGUMENT);
  EXPECT_EQ(xvinsertatt(out, rec.address(), 1650, duct, -1), XV_ERR_ARGUMENT);
  EXPECT_EQ(xvinsertatt(out, nullptr, 1650, duct, 22), XV_ERR_HANDLE);
  // Unknown to database and dictionary: bytes.
  ASSERT_EQ(xvinsertatt(out, rec.address(), 4242, "abc", 3), XV_OK);
  ASSERT_NE(xvcopyatt(out, rec, 4242, &count, back, sizeof back), nullptr);
  EXPECT_EQ(count, 3);
}

TEST_F(VelmoWritable, SaveWithModelBlockAndReadItBack) {
  Rec model(xvfindrec(db, "SVD", "SV-LIGHT", XV_FIND_EXACT));
  uint32_t length = 0;
  // The block must be given back with xvreleaseahm.
  xvahm block = xvgetahm(db, model, &length);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(length, xvgetahmlen(db, model));
  EXPECT_EQ(std::string(static_cast<char*>(block), length), "box L=600 W=600 H=80\n");
  EXPECT_EQ(xvsaverecwithahm(out, model, block, length), XV_OK);
  xvreleaseahm(block);

  Rec light(xvfindrec(db, "110", "LHR-600", XV_FIND_EXACT));
  const unsigned char binary[] = {0, 1, 2, 255, 0};
  // A binary block with zeros inside and at its end is kept whole, all 5 bytes.
  EXPECT_EQ(xvsaverecwithahm(out, light, const_cast<unsigned char*>(binary), sizeof binary), XV_OK);

  // Reopening read-only makes the reads below come from disk; out holds the new handle so TearDown
  // closes it.
  xvclosedatabase(out);
  out = xvopendatabase(nullptr, target.c_str(), XV_OPEN_READ);
  Rec copiedModel(xvfindrec(out, "SVD", "SV-LIGHT", XV_FIND_EXACT));
  Rec copiedLight(xvfindrec(out, "110", "LHR-600", XV_FIND_EXACT));
  ASSERT_NE(copiedModel.get(), nullptr);
  ASSERT_NE(copiedLight.get(), nullptr);
  block = xvgetahm(out, copiedModel, &length);
  EXPECT_EQ(std::string(static_cast<char*>(block), length), "box L=600 W=600 H=80\n");
  xvreleaseahm(block);
  block = xvgetahm(out, copiedLight, &length);
  EXPECT_EQ(std::string(static_cast<char*>(block), length), std::string(reinterpret_cast<const char*>(binary), 5));
  xvreleaseahm(block);
  char model1525[16] = {};
  // The light record's attributes are written along with its block.
  EXPECT_NE(xvcopyatt(out, copiedLight, 1525, nullptr, model1525, sizeof model1525), nullptr);
  EXPECT_STREQ(model1525, "SV-LIGHT");
}

TEST_F(VelmoWritable, SaveRecKeepsTheRecordsModelBlockAndLengthZeroDropsIt) {
  Rec model(xvfindrec(db, "SVD", "SV-LIGHT", XV_FIND_EXACT));
  EXPECT_EQ(xvsaverec(out, model), XV_OK);
  Rec kept(xvfindrec(out, "SVD", "SV-LIGHT", XV_FIND_EXACT));
  // xvsaverec keeps the block the record already has: 21 bytes, the length of "box L=600 W=600
  // H=80\n".
  EXPECT_EQ(xvgetahmlen(out, kept), 21u);
  // A null block of length 0 saves the record without one.
  EXPECT_EQ(xvsaverecwithahm(out, model, nullptr, 0), XV_OK);
  Rec dropped(xvfindrec(out, "SVD", "SV-LIGHT", XV_FIND_EXACT));
  // Preset to 7 so the call must be the one that writes 0.
  uint32_t length = 7;
  EXPECT_EQ(xvgetahm(out, dropped, &length), nullptr);
  EXPECT_EQ(length, 0u);
  // A null block with a nonzero length is refused.
  EXPECT_EQ(xvsaverecwithahm(out, model, nullptr, 5), XV_ERR_ARGUMENT);
}

TEST_F(VelmoWritable, DeleteRemovesTheRecordEvenForAnOpenWalk) {
  Rec model(xvfindrec(db, "SVD", "SV-LIGHT", XV_FIND_EXACT));
  Rec family(xvfindrec(db, "ASD", "CDR-*", XV_FIND_EXACT));
  Rec member(xvfindrec(db, "ASD", "CDR-125", XV_FIND_EXACT));
  // The target then holds 000:FILEHEADER, ASD:CDR-*, ASD:CDR-125 and SVD:SV-LIGHT in key order.
  ASSERT_EQ(xvsaverec(out, model), XV_OK);
  ASSERT_EQ(xvsaverec(out, family), XV_OK);
  ASSERT_EQ(xvsaverec(out, member), XV_OK);

  // A walk held on CDR-*, whose successor was CDR-125 before the delete.
  Rec walking(xvfindrec(out, "ASD", "CDR-*", XV_FIND_EXACT));
  EXPECT_EQ(xvdeleterec(out, "ASD", "CDR-125   "), XV_OK);  // any id form
  // Deleting the same key again finds nothing.
  EXPECT_EQ(xvdeleterec(out, "ASD", "CDR-125"), XV_ERR_NOTFOUND);
  EXPECT_EQ(xvfindrec(out, "ASD", "CDR-125", XV_FIND_EXACT), nullptr);
  Rec next(xvnextrec(out, walking));  // the walk steps over the deleted record
  EXPECT_EQ(keyOf(out, next), "SVD:SV-LIGHT");
  EXPECT_EQ(textOnDisk("ASD", "CDR-125", 1505), "(absent)");
  EXPECT_EQ(textOnDisk("ASD", "CDR-*", 1505), "(absent)");  // present record, attribute absent
  // A null class is an argument error, and an unknown database is a handle error.
  EXPECT_EQ(xvdeleterec(out, nullptr, "X"), XV_ERR_ARGUMENT);
  EXPECT_EQ(xvdeleterec(-1, "ASD", "CDR-*"), XV_ERR_HANDLE);
}

TEST_F(VelmoWritable, ReadOnlyDatabasesRefuseEveryWriteAndStayUnchanged) {
  std::string before = readBytes(zvd);
  Rec rec(xvfindrec(db, "ASD", "CDR-125", XV_FIND_EXACT));
  // Every write call on the read-only sample returns XV_ERR_READONLY; the file bytes and the
  // record stay as they were.
  EXPECT_EQ(xvsaverec(db, rec), XV_ERR_READONLY);
  EXPECT_EQ(xvsaverecwithahm(db, rec, const_cast<char*>("x"), 1), XV_ERR_READONLY);
  EXPECT_EQ(xvdeleterec(db, "ASD", "CDR-125"), XV_ERR_READONLY);
  // On a writable database, a null record is a handle error instead.
  EXPECT_EQ(xvsaverec(out, nullptr), XV_ERR_HANDLE);
  EXPECT_EQ(readBytes(zvd), before);
  Rec still(xvfindrec(db, "ASD", "CDR-125", XV_FIND_EXACT));
  EXPECT_NE(still.get(), nullptr);
}

TEST_F(VelmoWritable, AFailedWriteLeavesFileAndOpenDatabaseAsTheyWere) {
  // A second reader holds the file, so it cannot be replaced now.
  OpenDb reader(xvopendatabase(nullptr, target.c_str(), XV_OPEN_READ));
  ASSERT_GE(reader.get(), 0);
  std::string before = readBytes(target);
  int filesBefore = folder.fileCount();
  Rec rec(xvfindrec(db, "ASD", "CDR-125", XV_FIND_EXACT));
  // Saving must replace the target file, which fails while another reader holds it.
  EXPECT_EQ(xvsaverec(out, rec), XV_ERR_FILE);
  // After the failed save, the writer's open database does not have the record either.
  EXPECT_EQ(xvfindrec(out, "ASD", "CDR-125", XV_FIND_EXACT), nullptr);
  EXPECT_EQ(readBytes(target), before);
  EXPECT_EQ(folder.fileCount(), filesBefore);  // no temporary file left behind

  xvclosedatabase(reader.get());
  // The writer's own hold on the file was restored: it can write again.
  EXPECT_EQ(xvsaverec(out, rec), XV_OK);
  EXPECT_EQ(textOnDisk("ASD", "CDR-125", 1505), "CDR 125");
  EXPECT_EQ(folder.fileCount(), filesBefore);
}

TEST_F(VelmoSample, CreateModeMakesAnEmptyDatabaseAndWriteModeNeedsAFile) {
  std::string fresh = folder.file("fresh.zvd");
  // Create mode on a missing file makes a new database with no records.
  OpenDb created(xvopendatabase(wlx.c_str(), fresh.c_str(), XV_OPEN_CREATE));
  ASSERT_GE(created.get(), 0);
  EXPECT_EQ(xvfirstrec(created), nullptr);
  Rec rec(xvfindrec(db, "000", "FILEHEADER", XV_FIND_EXACT));
  EXPECT_EQ(xvsaverec(created, rec), XV_OK);
  xvclosedatabase(created.get());

  OpenDb reopened(xvopendatabase(nullptr, fresh.c_str(), XV_OPEN_CREATE));  // existing: opened, not replaced
  Rec header(xvfirstrec(reopened));
  EXPECT_EQ(keyOf(reopened, header), "000:FILEHEADER");
  // The folder does not exist, so even create mode cannot make the file.
  EXPECT_EQ(xvopendatabase(nullptr, folder.file("no-folder\\x.zvd").c_str(), XV_OPEN_CREATE), XV_ERR_FILE);
}

}  // namespace
