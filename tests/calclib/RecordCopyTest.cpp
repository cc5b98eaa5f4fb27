// Copying whole products into another database and deleting them: a family
// with its members and model records, a kind-2 family, lists that name a
// record twice or cannot be read, a single product, missing records and a
// destination that refuses writes.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Fixtures.h"
#include "TempFolder.h"
#include "zvd129.h"

using calclibtest::FixturePath;
using calclibtest::Record;

namespace {
const char* const kFamilyMembers[] = {"CF-100", "CF-125", "CF-160"};

// An open database closed at the end of the test (or when closed early).
DatabaseHandle Open(const std::string& path, int mode) {
  return DatabaseHandle(xvopendatabase("", path.c_str(), mode));
}

// An attribute's element count and bytes, or why there are none.
std::string Attribute(xvdb db, const char* classId, const char* objectId, unsigned short attribute) {
  Record rec(db, classId, objectId);
  if (!rec) return "no record";
  short count = 0;
  std::vector<char> bytes(4096, 0);
  if (!xvcopyatt(db, rec.get(), attribute, &count, bytes.data(), static_cast<short>(bytes.size()))) return "absent";
  return std::to_string(count) + ":" + std::string(bytes.begin(), bytes.end());
}

std::string Block(xvdb db, const char* objectId) {
  Record rec(db, "SVD", objectId);
  if (!rec) return "no record";
  ModelBlockHandle block;
  if (!block.Take(db, rec.get())) return "no block";
  return std::string(static_cast<const char*>(block.Get()), block.Size());
}

bool Exists(xvdb db, const char* classId, const char* objectId) { return bool(Record(db, classId, objectId)); }

int RecordCount(xvdb db) {
  int n = 0;
  for (xvrec rec = xvfirstrec(db); rec;) {
    ++n;
    xvrec next = xvnextrec(db, rec);
    xvreleaserec(rec);
    rec = next;
  }
  return n;
}

// The attributes the fixture's products carry.
const unsigned short kAttributes[] = {1110, 1150, 1503, 1513, 1525, 1562, 1604, 1650, 1669};

class RecordCopy : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(source); }
  std::string DestinationPath() const { return folder.file("copy.zvd"); }
  TempFolder folder;
  DatabaseHandle source = Open(FixturePath("copies.zvd"), XV_OPEN_READ);
};
}  // namespace

TEST_F(RecordCopy, FamilyCopiedIntoAnEmptyDatabaseReadsBackTheSame) {
  {
    DatabaseHandle destination = Open(DestinationPath(), XV_OPEN_CREATE);
    ASSERT_GE(destination.Get(), 0);
    EXPECT_EQ(zvdf_copy_recs(source.Get(), destination.Get(), "ASD", "CF-*"), 0);
  }
  DatabaseHandle copy = Open(DestinationPath(), XV_OPEN_READ);  // read back from the file
  ASSERT_GE(copy.Get(), 0);
  for (unsigned short attribute : kAttributes)
    EXPECT_EQ(Attribute(copy.Get(), "ASD", "CF-*", attribute), Attribute(source.Get(), "ASD", "CF-*", attribute))
        << attribute;
  for (const char* member : kFamilyMembers) {
    SCOPED_TRACE(member);
    for (unsigned short attribute : {1110, 1562, 1650, 1669})
      EXPECT_EQ(Attribute(copy.Get(), "ASD", member, attribute), Attribute(source.Get(), "ASD", member, attribute))
          << attribute;
    // The family's shared text and model id go with every member.
    EXPECT_EQ(Attribute(copy.Get(), "ASD", member, 1503), Attribute(source.Get(), "ASD", "CF-*", 1503));
    EXPECT_EQ(Attribute(copy.Get(), "ASD", member, 1525), Attribute(source.Get(), "ASD", "CF-*", 1525));
  }
  // The family's model record and the one a member names itself, with blocks.
  EXPECT_EQ(Block(copy.Get(), "SV-FAMILY"), Block(source.Get(), "SV-FAMILY"));
  EXPECT_EQ(Block(copy.Get(), "SV-OWN"), Block(source.Get(), "SV-OWN"));
  EXPECT_FALSE(Exists(copy.Get(), "SVD", "SV-SINGLE"));
  EXPECT_FALSE(Exists(copy.Get(), "ASD", "CG-200"));
  EXPECT_EQ(RecordCount(copy.Get()), 6);
  // The copied family lists the same members as the original.
  zvfm_list list;
  zvfm_init(&list);
  EXPECT_EQ(zvfm_read(&list, copy.Get(), "ASD", "CF-*"), 3);
  zvfm_release(&list);
}

TEST_F(RecordCopy, ExplicitFamilyAndSingleProduct) {
  DatabaseHandle destination = Open(DestinationPath(), XV_OPEN_CREATE);
  ASSERT_GE(destination.Get(), 0);
  EXPECT_EQ(zvdf_copy_recs(source.Get(), destination.Get(), "ASD", "CL-LIST"), 0);
  EXPECT_TRUE(Exists(destination.Get(), "ASD", "CL-A"));
  EXPECT_TRUE(Exists(destination.Get(), "ASD", "CL-B"));
  EXPECT_FALSE(Exists(destination.Get(), "ASD", "CL-MISSING"));
  EXPECT_EQ(zvdf_copy_recs(source.Get(), destination.Get(), "ASD", "CS-SINGLE"), 0);
  EXPECT_EQ(Block(destination.Get(), "SV-SINGLE"), Block(source.Get(), "SV-SINGLE"));
  EXPECT_EQ(RecordCount(destination.Get()), 5);
}

TEST_F(RecordCopy, MissingRecordChangesNothing) {
  DatabaseHandle destination = Open(DestinationPath(), XV_OPEN_CREATE);
  ASSERT_GE(destination.Get(), 0);
  EXPECT_EQ(zvdf_copy_recs(source.Get(), destination.Get(), "ASD", "CF-999"), -1);
  EXPECT_EQ(zvdf_copy_recs(source.Get(), destination.Get(), "OTP", "CF-*"), -1);
  EXPECT_EQ(RecordCount(destination.Get()), 0);
  EXPECT_EQ(zvdf_delete_recs(source.Get(), "ASD", "CF-999"), -1);
  EXPECT_EQ(RecordCount(source.Get()), 17);
}

TEST_F(RecordCopy, RefusedWriteIsReportedNotSuccess) {
  ASSERT_TRUE(CopyFileA(FixturePath("copies.zvd").c_str(), DestinationPath().c_str(), FALSE));
  DatabaseHandle readOnly = Open(DestinationPath(), XV_OPEN_READ);
  ASSERT_GE(readOnly.Get(), 0);
  EXPECT_EQ(zvdf_copy_recs(source.Get(), readOnly.Get(), "ASD", "CS-SINGLE"), -2);
  EXPECT_EQ(zvdf_copy_recs(source.Get(), readOnly.Get(), "ASD", "CF-*"), -2);
  EXPECT_EQ(zvdf_delete_recs(readOnly.Get(), "ASD", "CF-*"), -2);
}

TEST_F(RecordCopy, DeletingAFamilyLeavesNoMemberButKeepsTheModels) {
  ASSERT_TRUE(CopyFileA(FixturePath("copies.zvd").c_str(), DestinationPath().c_str(), FALSE));
  {
    DatabaseHandle db = Open(DestinationPath(), XV_OPEN_WRITE);
    ASSERT_GE(db.Get(), 0);
    EXPECT_EQ(zvdf_delete_recs(db.Get(), "ASD", "CF-*"), 0);
    EXPECT_EQ(zvdf_delete_recs(db.Get(), "ASD", "CL-LIST"), 0);
  }
  DatabaseHandle db = Open(DestinationPath(), XV_OPEN_READ);
  EXPECT_FALSE(Exists(db.Get(), "ASD", "CF-*"));
  for (const char* member : kFamilyMembers) EXPECT_FALSE(Exists(db.Get(), "ASD", member)) << member;
  EXPECT_FALSE(Exists(db.Get(), "ASD", "CL-LIST"));
  EXPECT_FALSE(Exists(db.Get(), "ASD", "CL-A"));
  EXPECT_FALSE(Exists(db.Get(), "ASD", "CL-B"));
  EXPECT_TRUE(Exists(db.Get(), "ASD", "CG-200"));
  EXPECT_TRUE(Exists(db.Get(), "ASD", "CS-SINGLE"));
  for (const char* model : {"SV-FAMILY", "SV-OWN", "SV-SINGLE"}) EXPECT_TRUE(Exists(db.Get(), "SVD", model)) << model;
}

// A kind-2 list may name a member twice or the family itself: every record
// goes once, and one already deleted counts as deleted.
TEST_F(RecordCopy, DeletingAFamilyWhoseListNamesARecordTwiceDeletesEachOnce) {
  ASSERT_TRUE(CopyFileA(FixturePath("copies.zvd").c_str(), DestinationPath().c_str(), FALSE));
  DatabaseHandle db = Open(DestinationPath(), XV_OPEN_WRITE);
  ASSERT_GE(db.Get(), 0);
  struct Case {
    const char* family;
    std::vector<const char*> records;  // the family and its members
  };
  const Case cases[] = {{"CD-TWICE", {"CD-TWICE", "CD-A", "CD-B"}}, {"CN-SELF", {"CN-SELF", "CN-A"}}};
  int left = RecordCount(db.Get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    EXPECT_EQ(zvdf_delete_recs(db.Get(), "ASD", c.family), 0);
    for (const char* rec : c.records) EXPECT_FALSE(Exists(db.Get(), "ASD", rec)) << rec;
    left -= static_cast<int>(c.records.size());
    EXPECT_EQ(RecordCount(db.Get()), left);
  }
}

// A list naming the family itself does not make the family its own member:
// the copy is the family as it stands, without the model id (1525) its
// members take from its 1669.
TEST_F(RecordCopy, AFamilyNamingItselfIsCopiedAsItStands) {
  {
    DatabaseHandle destination = Open(DestinationPath(), XV_OPEN_CREATE);
    ASSERT_GE(destination.Get(), 0);
    EXPECT_EQ(zvdf_copy_recs(source.Get(), destination.Get(), "ASD", "CN-SELF"), 0);
  }
  DatabaseHandle copy = Open(DestinationPath(), XV_OPEN_READ);
  ASSERT_GE(copy.Get(), 0);
  for (unsigned short attribute : kAttributes)
    EXPECT_EQ(Attribute(copy.Get(), "ASD", "CN-SELF", attribute), Attribute(source.Get(), "ASD", "CN-SELF", attribute))
        << attribute;
  EXPECT_NE(Attribute(copy.Get(), "ASD", "CN-A", 1525).find(":SV-CN"), std::string::npos);
  EXPECT_EQ(RecordCount(copy.Get()), 2);
}

// A family whose member list cannot be read (its elements are not object
// ids) is neither copied nor deleted on its own: both report it and change
// nothing.
TEST_F(RecordCopy, UnreadableMemberListCopiesAndDeletesNothing) {
  const std::string odd = folder.file("odd.zvd");
  ASSERT_TRUE(CopyFileA(FixturePath("odd-members.zvd").c_str(), odd.c_str(), FALSE));
  DatabaseHandle db = Open(odd, XV_OPEN_WRITE);
  ASSERT_GE(db.Get(), 0);
  DatabaseHandle destination = Open(DestinationPath(), XV_OPEN_CREATE);
  ASSERT_GE(destination.Get(), 0);
  const int records = RecordCount(db.Get());
  for (const char* family : {"ASD-FAM", "ASD-ONE"}) {
    SCOPED_TRACE(family);
    EXPECT_EQ(zvdf_copy_recs(db.Get(), destination.Get(), "ASD", family), -3);
    EXPECT_EQ(RecordCount(destination.Get()), 0);
    EXPECT_EQ(zvdf_delete_recs(db.Get(), "ASD", family), -3);
    EXPECT_EQ(RecordCount(db.Get()), records);
    EXPECT_TRUE(Exists(db.Get(), "ASD", family));
  }
}
