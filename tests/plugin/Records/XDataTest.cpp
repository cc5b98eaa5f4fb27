// XData entries on objects of a drawing in the stand-in AutoCAD.
#include "XData.h"

#include <acad/acad.h>
#include <acad/acstubHost.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

namespace {

typedef std::vector<std::pair<int, std::string>> Items;

class XDataTest : public testing::Test {
protected:
  // Starts a fresh drawing and appends one line to model space, keeping its id. The block table is
  // closed before es is checked, so a failed getAt does not leave it open.
  void SetUp() override {
    acstubNewDrawing();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    ASSERT_NE(db, nullptr);
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db->getBlockTable(table, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    Acad::ErrorStatus es = table->getAt(L"*Model_Space", space, AcDb::kForWrite);
    table->close();
    ASSERT_EQ(es, Acad::eOk);
    AcDbLine* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    ASSERT_EQ(space->appendAcDbEntity(id_, line), Acad::eOk);
    space->close();
    line->close();
  }

  // With EXPECT, a failed open returns nullptr and the test goes on.
  AcDbObject* Open(AcDb::OpenMode mode) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id_, mode), Acad::eOk);
    return object;
  }

  // The object's chain of the application as (code, text) pairs; texts of
  // strings only.
  Items Chain(const wchar_t* app) {
    Items items;
    AcDbObject* object = Open(AcDb::kForRead);
    resbuf* chain = object->xData(app);
    for (resbuf* rb = chain; rb; rb = rb->rbnext) {
      std::string text;
      // Non-string items are listed with empty text, so the rlong of 7 that Put gives them is
      // never compared.
      if ((rb->restype == 1000 || rb->restype == 1001) && rb->resval.rstring)
        text = acstubToUtf8(rb->resval.rstring);
      items.push_back({rb->restype, text});
    }
    if (chain) acutRelRb(chain);
    object->close();
    return items;
  }

  // Replaces the application's chain with the given items (1001 first).
  void Put(const Items& items, const wchar_t* app) {
    // Registers the application name before setXData is given the chain. tail always points at the
    // last rbnext, so items keep their order.
    acdbRegApp(app);
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const auto& item : items) {
      resbuf* rb = acutNewRb(item.first);
      if (item.first == 1000 || item.first == 1001) {
        std::wstring w = acstubFromUtf8(item.second);
        rb->resval.rstring = static_cast<ACHAR*>(acad_malloc((w.size() + 1) * sizeof(ACHAR)));
        memcpy(rb->resval.rstring, w.c_str(), (w.size() + 1) * sizeof(ACHAR));
      } else {
        rb->resval.rlong = 7;
      }
      *tail = rb;
      tail = &rb->rbnext;
    }
    AcDbObject* object = Open(AcDb::kForWrite);
    EXPECT_EQ(object->setXData(head), Acad::eOk);
    object->close();
    // The built chain is released after setXData has been called.
    acutRelRb(head);
  }

  AcDbObjectId id_;
};

TEST_F(XDataTest, FirstValueRegistersTheApplicationAndMakesTheChain) {
  AcDbObject* object = Open(AcDb::kForWrite);
  EXPECT_EQ(SetXDataValue(object, "Kerlo", "LightTextH", "2A4"), 0);
  object->close();
  EXPECT_EQ(Chain(L"Kerlo"), (Items{{1001, "Kerlo"}, {1000, "LightTextH=2A4"}}));
}

// A key found in any case is replaced in its own position, written with the key as given. A new
// key goes to the end. The 1070 item is not touched.
TEST_F(XDataTest, ExistingKeyIsReplacedInItsPlaceWithTheKeyAsGiven) {
  Put({{1001, "Kerlo"}, {1000, "L1=<hood"}, {1070, ""}, {1000, "LIGHTTEXTH=1F"}, {1000, "Lines=1"}}, L"Kerlo");
  AcDbObject* object = Open(AcDb::kForWrite);
  EXPECT_EQ(SetXDataValue(object, "Kerlo", "LightTextH", "2A4"), 0);
  EXPECT_EQ(SetXDataValue(object, "Kerlo", "DeviceTextH", "3B"), 0);
  object->close();
  // Other group codes stay where they were.
  EXPECT_EQ(Chain(L"Kerlo"), (Items{{1001, "Kerlo"},
                                    {1000, "L1=<hood"},
                                    {1070, ""},
                                    {1000, "LightTextH=2A4"},
                                    {1000, "Lines=1"},
                                    {1000, "DeviceTextH=3B"}}));
}

TEST_F(XDataTest, EntryWithEmptyValueIsFoundAndReplaced) {
  Put({{1001, "Kerlo"}, {1000, "K="}}, L"Kerlo");
  AcDbObject* object = Open(AcDb::kForWrite);
  char value[16] = "junk";
  // Lookup ignores case, so "k" finds "K=". The result 0 is the length of the empty value.
  EXPECT_EQ(GetXDataValue(object, "Kerlo", "k", value, sizeof value), 0);
  EXPECT_STREQ(value, "");
  EXPECT_EQ(SetXDataValue(object, "Kerlo", "K", "v"), 0);
  object->close();
  EXPECT_EQ(Chain(L"Kerlo"), (Items{{1001, "Kerlo"}, {1000, "K=v"}}));
}

TEST_F(XDataTest, KeysWithTwoTrailingBlanksDoNotMatch) {
  Put({{1001, "Kerlo"}, {1000, "KEY  =x"}, {1000, " key =y"}}, L"Kerlo");
  AcDbObject* object = Open(AcDb::kForRead);
  char value[16];
  // Stored "KEY  =x" keeps the key "KEY " after losing one trailing blank, while " key =y" becomes
  // "KEY". So "KEY" finds y and "KEY " finds x.
  EXPECT_EQ(GetXDataValue(object, "Kerlo", "KEY", value, sizeof value), 1);
  EXPECT_STREQ(value, "y");
  EXPECT_EQ(GetXDataValue(object, "Kerlo", "KEY ", value, sizeof value), 1);
  EXPECT_STREQ(value, "x");
  object->close();
}

TEST_F(XDataTest, GetResultsAndBuffers) {
  AcDbObject* object = Open(AcDb::kForRead);
  char value[8] = "junk";
  // Results are -2 when the application has no XData, -1 for a missing key or bad argument, and
  // otherwise the length copied. The first two clear a non-empty buffer. A size of 0 leaves the
  // buffer alone. The 8-byte buffer cuts "abcdefghij" to 7 characters.
  EXPECT_EQ(GetXDataValue(object, "Kerlo", "K", value, sizeof value), -2);
  EXPECT_STREQ(value, "");
  object->close();

  Put({{1001, "Kerlo"}, {1000, "Long=abcdefghij"}, {1000, "not keyed"}}, L"Kerlo");
  object = Open(AcDb::kForRead);
  snprintf(value, sizeof value, "junk");
  EXPECT_EQ(GetXDataValue(object, "Kerlo", "Missing", value, sizeof value), -1);
  EXPECT_STREQ(value, "");
  EXPECT_EQ(GetXDataValue(object, "Kerlo", "long", value, sizeof value), 7);
  EXPECT_STREQ(value, "abcdefg");
  snprintf(value, sizeof value, "junk");
  EXPECT_EQ(GetXDataValue(object, "Kerlo", "Long", value, 0), -1);
  EXPECT_STREQ(value, "junk");
  EXPECT_EQ(GetXDataValue(nullptr, "Kerlo", "Long", value, 8), -1);
  EXPECT_EQ(GetXDataValue(object, nullptr, "Long", value, 8), -1);
  EXPECT_EQ(GetXDataValue(object, "Kerlo", nullptr, value, 8), -1);
  // Another application's XData is not ours.
  EXPECT_EQ(GetXDataValue(object, "KRLO", "Long", value, 8), -2);
  object->close();
}

TEST_F(XDataTest, TypedValues) {
  AcDbObject* object = Open(AcDb::kForWrite);
  // Float values are written with 2 decimals, doubles with the given 4, and points comma-separated
  // with 1 decimal each.
  EXPECT_EQ(SetXDataFloat(object, "Kerlo", "F", 2.5f, 2), 0);
  EXPECT_EQ(SetXDataDouble(object, "Kerlo", "D", 1.0 / 3.0, 4), 0);
  EXPECT_EQ(SetXDataPoint(object, "Kerlo", "P", AcGePoint3d(1, -2.2, 3.5), 1), 0);
  EXPECT_EQ(SetXDataValue(object, "Kerlo", "Lines", "3"), 0);
  EXPECT_EQ(SetXDataValue(object, "Kerlo", "Bad", "x1"), 0);
  EXPECT_EQ(SetXDataValue(object, "Kerlo", "Half", "1,2"), 0);
  object->close();
  EXPECT_EQ(Chain(L"Kerlo"), (Items{{1001, "Kerlo"},
                                    {1000, "F=2.50"},
                                    {1000, "D=0.3333"},
                                    {1000, "P=1.0,-2.2,3.5"},
                                    {1000, "Lines=3"},
                                    {1000, "Bad=x1"},
                                    {1000, "Half=1,2"}}));

  Put({{1001, "Kerlo"}, {1000, "Lines=3"}, {1000, "Empty="}, {1000, "Bad=x1"}, {1000, "P=1,2,3"},
       {1000, "Half=1,2"}, {1000, "F=2.50"}},
      L"Kerlo");
  object = Open(AcDb::kForRead);
  double d = -1;
  // Getters return 1 for a parsed value and 0 when the entry is present but not a number. A
  // missing key gives -1. The number is 0 on the 0 and -1 results.
  EXPECT_EQ(GetXDataDouble(object, "Kerlo", "Lines", d), 1);
  EXPECT_EQ(d, 3.0);
  d = -1;
  EXPECT_EQ(GetXDataDouble(object, "Kerlo", "Empty", d), 0);
  EXPECT_EQ(d, 0.0);
  d = -1;
  EXPECT_EQ(GetXDataDouble(object, "Kerlo", "Bad", d), 0);
  EXPECT_EQ(d, 0.0);
  d = -1;
  EXPECT_EQ(GetXDataDouble(object, "Kerlo", "None", d), -1);
  EXPECT_EQ(d, 0.0);
  float f = -1;
  EXPECT_EQ(GetXDataFloat(object, "Kerlo", "F", f), 1);
  EXPECT_EQ(f, 2.5f);
  AcGePoint3d p(9, 9, 9);
  EXPECT_EQ(GetXDataPoint(object, "Kerlo", "P", p), 1);
  EXPECT_EQ(p.x, 1.0);
  EXPECT_EQ(p.y, 2.0);
  EXPECT_EQ(p.z, 3.0);
  // Two parts are not a point, so this gives 0 with x set to 0.
  EXPECT_EQ(GetXDataPoint(object, "Kerlo", "Half", p), 0);
  EXPECT_EQ(p.x, 0.0);
  EXPECT_EQ(GetXDataPoint(object, "KRLO", "P", p), -2);
  object->close();
}

TEST_F(XDataTest, EmptyValuesAndMissingArgumentsAreRefused) {
  AcDbObject* object = Open(AcDb::kForWrite);
  // An empty value gives -2, and a null one or a missing argument gives -1. Nothing is written, so
  // the chain stays empty.
  EXPECT_EQ(SetXDataValue(object, "Kerlo", "K", ""), -2);
  EXPECT_EQ(SetXDataValue(object, "Kerlo", "K", nullptr), -1);
  EXPECT_EQ(SetXDataValue(object, nullptr, "K", "v"), -1);
  EXPECT_EQ(SetXDataValue(nullptr, "Kerlo", "K", "v"), -1);
  EXPECT_EQ(AppendXDataString(object, "Kerlo", nullptr), -1);
  EXPECT_EQ(RemoveXDataValue(object, "Kerlo", nullptr), -1);
  EXPECT_EQ(RemoveAllXDataValues(nullptr, "Kerlo"), -1);
  object->close();
  EXPECT_EQ(Chain(L"Kerlo"), Items{});
}

TEST_F(XDataTest, AWriteThatAutoCadRefusesIsAFailure) {
  Put({{1001, "Kerlo"}, {1000, "K=1"}, {1000, "raw"}}, L"Kerlo");
  AcDbObject* object = Open(AcDb::kForRead);  // not open for writing
  // Opened only for reading: every write gives -1 and the chain is not changed.
  EXPECT_EQ(SetXDataValue(object, "Kerlo", "K", "2"), -1);
  EXPECT_EQ(SetXDataValue(object, "Kerlo", "New", "2"), -1);
  EXPECT_EQ(AppendXDataString(object, "Kerlo", "more"), -1);
  EXPECT_EQ(RemoveXDataValue(object, "Kerlo", "K"), -1);
  EXPECT_EQ(RemoveAllXDataValues(object, "Kerlo"), -1);
  // Nothing to remove needs no write and is no failure.
  EXPECT_EQ(RemoveXDataValue(object, "Kerlo", "Absent"), 0);
  object->close();
  EXPECT_EQ(Chain(L"Kerlo"), (Items{{1001, "Kerlo"}, {1000, "K=1"}, {1000, "raw"}}));
}

TEST_F(XDataTest, AllocationFailuresLeaveThePreviousXData) {
  // Fail each allocation in turn: either the write fails and the old entry
  // stays, or it succeeds whole.
  int failures = 0;
  // Each round resets the old entry, then makes the nth allocation fail. A -1 result must leave
  // "K=1"; any other result must be 0 with the whole new value.
  for (int n = 1; n <= 12; ++n) {
    Put({{1001, "Kerlo"}, {1000, "K=1"}}, L"Kerlo");
    AcDbObject* object = Open(AcDb::kForWrite);
    acstubFailAllocation(n);
    int rc = SetXDataValue(object, "Kerlo", "K", "a much longer value than before");
    acstubFailAllocation(0);
    object->close();
    if (rc == -1) {
      ++failures;
      EXPECT_EQ(Chain(L"Kerlo"), (Items{{1001, "Kerlo"}, {1000, "K=1"}})) << n;
    } else {
      EXPECT_EQ(rc, 0) << n;
      EXPECT_EQ(Chain(L"Kerlo"), (Items{{1001, "Kerlo"}, {1000, "K=a much longer value than before"}})) << n;
    }
  }
  EXPECT_GT(failures, 0);
}

TEST_F(XDataTest, RemoveByKeyAndRemoveAll) {
  Put({{1001, "Kerlo"}, {1000, "L1=a"}, {1070, ""}, {1000, "l1=b"}, {1000, "L2=c"}, {1000, "raw"}}, L"Kerlo");
  AcDbObject* object = Open(AcDb::kForWrite);
  // Removal ignores key case, so "L1=a" and "l1=b" both go, and the count of 2 is returned.
  EXPECT_EQ(RemoveXDataValue(object, "Kerlo", "L1"), 2);
  object->close();
  EXPECT_EQ(Chain(L"Kerlo"), (Items{{1001, "Kerlo"}, {1070, ""}, {1000, "L2=c"}, {1000, "raw"}}));

  object = Open(AcDb::kForWrite);
  // Removes every 1000 string, keyed or not ("L2=c" and "raw"), and returns 2. The 1070 item
  // stays. A second call and another application's name both give 0.
  EXPECT_EQ(RemoveAllXDataValues(object, "Kerlo"), 2);
  EXPECT_EQ(RemoveAllXDataValues(object, "Kerlo"), 0);
  EXPECT_EQ(RemoveXDataValue(object, "KRLO", "L2"), 0);
  object->close();
  EXPECT_EQ(Chain(L"Kerlo"), (Items{{1001, "Kerlo"}, {1070, ""}}));

  // A chain left with its application item alone removes the XData.
  Put({{1001, "Kerlo"}, {1000, "only=1"}}, L"Kerlo");
  object = Open(AcDb::kForWrite);
  // Only the 1001 item would remain, so the XData goes entirely.
  EXPECT_EQ(RemoveXDataValue(object, "Kerlo", "ONLY"), 1);
  object->close();
  EXPECT_EQ(Chain(L"Kerlo"), Items{});
}

TEST_F(XDataTest, RawStringsAndTheWholeText) {
  AcDbObject* object = Open(AcDb::kForWrite);
  EXPECT_EQ(AppendXDataString(object, "Kerlo", "<hood a=\"1\">"), 0);
  EXPECT_EQ(AppendXDataString(object, "Kerlo", "</hood>"), 0);
  std::string text = "before:";
  // All strings are joined without a separator and appended to the text already there. Another
  // application gives -2.
  EXPECT_EQ(GetXDataText(object, "Kerlo", text), 0);
  EXPECT_EQ(text, "before:<hood a=\"1\"></hood>");
  std::string none;
  EXPECT_EQ(GetXDataText(object, "KRLO", none), -2);
  object->close();
}

TEST_F(XDataTest, AnsiTextsSurviveAndLongEntriesAreSeenCut) {
  AcDbObject* object = Open(AcDb::kForWrite);
  EXPECT_EQ(SetXDataValue(object, "Kerlo", "Name", "K\xE4yt\xF6"), 0);  // Käytö in code page 1252
  std::string longValue(250, 'v');
  EXPECT_EQ(SetXDataValue(object, "Kerlo", "Long", longValue.c_str()), 0);
  char value[512];
  EXPECT_EQ(GetXDataValue(object, "Kerlo", "Name", value, sizeof value), 5);
  EXPECT_STREQ(value, "K\xE4yt\xF6");
  // Reading goes through a 256-byte buffer: the entry is seen cut (how
  // many bytes survive is the conversion's business, at most 254).
  int seen = GetXDataValue(object, "Kerlo", "Long", value, sizeof value);
  EXPECT_GE(seen, 248);
  EXPECT_LE(seen, 249);
  EXPECT_EQ(std::string(value), std::string(static_cast<size_t>(seen), 'v'));
  // An entry longer than AutoCAD keeps is refused, and the old one stays.
  std::string tooLong(300, 'w');
  EXPECT_EQ(SetXDataValue(object, "Kerlo", "Long", tooLong.c_str()), -1);
  EXPECT_EQ(GetXDataValue(object, "Kerlo", "Long", value, sizeof value), seen);
  EXPECT_EQ(value[0], 'v');
  object->close();
  // The stored wide string, shown as UTF-8, proves the code page bytes were converted on writing.
  EXPECT_EQ(Chain(L"Kerlo")[1].second, "Name=K\xC3\xA4yt\xC3\xB6");
}

TEST_F(XDataTest, ByHandleUsesTheApplicationKrlo) {
  AcDbHandle handle = id_.handle();
  ACHAR wide[64];
  ASSERT_TRUE(handle.getIntoAsciiBuffer(wide, 64));
  std::string text = acstubToUtf8(wide);
  // The handle's hex text finds the object, and values go under the second application name. A key
  // that is not found reads as an empty string.
  EXPECT_EQ(SetXDataValueByHandle(text.c_str(), "Key", "Value"), 0);
  EXPECT_EQ(GetXDataValueByHandle(text.c_str(), "KEY"), "Value");
  EXPECT_EQ(GetXDataValueByHandle(text.c_str(), "Other"), "");
  EXPECT_EQ(Chain(L"KRLO"), (Items{{1001, "KRLO"}, {1000, "Key=Value"}}));

  try {
    // Failures are thrown as const char* messages.
    GetXDataValueByHandle("FFFFF", "Key");
    ADD_FAILURE() << "no throw";
  } catch (const char* e) {
    EXPECT_STREQ(e, "Can't get ACAD object id.");
  }
  // An object open for reading elsewhere cannot be opened for writing.
  AcDbObject* reader = Open(AcDb::kForRead);
  try {
    SetXDataValueByHandle(text.c_str(), "Key", "V2");
    ADD_FAILURE() << "no throw";
  } catch (const char* e) {
    EXPECT_STREQ(e, "Can't open object. Check that layer is not locked.");
  }
  reader->close();

  // With no working database, the call throws. A new drawing is then started.
  acstubSetWorkingDatabase(nullptr);
  try {
    SetXDataValueByHandle(text.c_str(), "Key", "V");
    ADD_FAILURE() << "no throw";
  } catch (const char* e) {
    EXPECT_STREQ(e, "Can't get working database.");
  }
  acstubNewDrawing();
}

}  // namespace
