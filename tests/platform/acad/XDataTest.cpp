// XData: chains over AutoCAD's allocator, replacement per application, removal
// by a chain with only the application item, other group codes kept.
#include "support/DrawingFixture.h"

#include <string.h>
#include <wchar.h>

namespace {
// Builds a string item the way the XData toolkit does. The resbuf comes from acutNewRb, and the
// text, with its terminator, is copied into acad_malloc memory so that acutRelRb can free both.
// Example: "a" takes 2 ACHARs.
resbuf* Str(short code, const wchar_t* text) {
  resbuf* rb = acutNewRb(code);
  rb->resval.rstring = (ACHAR*)acad_malloc((wcslen(text) + 1) * sizeof(ACHAR));
  memcpy(rb->resval.rstring, text, (wcslen(text) + 1) * sizeof(ACHAR));
  return rb;
}

// Links the items in the given order by keeping a pointer to the slot that takes the next link. An
// empty list gives nullptr.
resbuf* Chain(std::initializer_list<resbuf*> items) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (resbuf* rb : items) {
    *tail = rb;
    tail = &rb->rbnext;
  }
  return head;
}

// Renders each item as "code:value " (for example 1040 with 2.5 gives "1040:2.500000 "). For 1010
// only the Y coordinate is printed; any other code prints only the code.
std::string Describe(const resbuf* rb) {
  std::string out;
  for (; rb; rb = rb->rbnext) {
    out += std::to_string(rb->restype) + ":";
    if (rb->restype == 1000 || rb->restype == 1001) out += acstubToUtf8(rb->resval.rstring);
    else if (rb->restype == 1040) out += std::to_string(rb->resval.rreal);
    else if (rb->restype == 1070) out += std::to_string(rb->resval.rint);
    else if (rb->restype == 1010) out += std::to_string(rb->resval.rpoint[1]);
    out += " ";
  }
  return out;
}
}  // namespace

// Each test starts with a line open for write and two applications registered. TearDown closes ent
// only when it is not null.
struct XData : DrawingTest {
  AcDbObjectId id;
  AcDbEntity* ent = nullptr;
  void SetUp() override {
    DrawingTest::SetUp();
    id = AppendTo(ACDB_MODEL_SPACE, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    acdbRegApp(L"Kerlo");
    acdbRegApp(L"Other");
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
  }
  void TearDown() override {
    if (ent) ent->close();
    DrawingTest::TearDown();
  }
  // Frees the chain after setXData whatever the result, so setXData must keep copies and not the
  // caller's items.
  void Set(resbuf* chain, Acad::ErrorStatus expected = Acad::eOk) {
    EXPECT_EQ(ent->setXData(chain), expected);
    acutRelRb(chain);
  }
  // Frees the copy that xData returns. A null result describes as "".
  std::string Get(const wchar_t* app) {
    resbuf* rb = ent->xData(app);
    std::string text = Describe(rb);
    acutRelRb(rb);
    return text;
  }
};

TEST_F(XData, RoundTripKeepsEveryGroupCodeInOrder) {
  resbuf* real = acutNewRb(1040);
  real->resval.rreal = 2.5;
  resbuf* shrt = acutNewRb(1070);
  shrt->resval.rint = -7;
  resbuf* pt = acutNewRb(1010);
  pt->resval.rpoint[1] = 4;
  // Covers every group code that Describe prints, in a mixed order.
  Set(Chain({Str(1001, L"Kerlo"), Str(1000, L"L1=a"), real, shrt, pt, Str(1000, L"L2=b")}));
  EXPECT_EQ(Get(L"Kerlo"), "1001:Kerlo 1000:L1=a 1040:2.500000 1070:-7 1010:4.000000 1000:L2=b ");
  EXPECT_EQ(Get(L"kerlo"), Get(L"Kerlo"));  // application names ignore case
  // An application with no XData on the entity gives null, so the text is "".
  EXPECT_EQ(Get(L"Nobody"), "");
}

TEST_F(XData, EachApplicationIsReplacedOnItsOwn) {
  Set(Chain({Str(1001, L"Kerlo"), Str(1000, L"one"), Str(1001, L"Other"), Str(1000, L"two")}));
  // Only the application named in the chain is replaced; the other application's items are kept.
  Set(Chain({Str(1001, L"Kerlo"), Str(1000, L"three")}));
  EXPECT_EQ(Get(L"Kerlo"), "1001:Kerlo 1000:three ");
  EXPECT_EQ(Get(L"Other"), "1001:Other 1000:two ");
  // A null application name returns all XData, in stored order.
  EXPECT_EQ(Get(nullptr), "1001:Kerlo 1000:three 1001:Other 1000:two ");
}

TEST_F(XData, ChainWithOnlyTheApplicationRemovesIt) {
  Set(Chain({Str(1001, L"Kerlo"), Str(1000, L"one"), Str(1001, L"Other"), Str(1000, L"two")}));
  // A chain holding only the 1001 item deletes that application's XData.
  Set(Chain({Str(1001, L"Kerlo")}));
  EXPECT_EQ(ent->xData(L"Kerlo"), nullptr);
  EXPECT_EQ(Get(L"Other"), "1001:Other 1000:two ");
}

TEST_F(XData, ReadOpenUnregisteredAppAndBadItemsChangeNothing) {
  Set(Chain({Str(1001, L"Kerlo"), Str(1000, L"kept")}));
  // An application not registered through acdbRegApp is refused with eRegappIdNotFound.
  Set(Chain({Str(1001, L"Unregistered"), Str(1000, L"x")}), Acad::eRegappIdNotFound);
  // A chain must start with a 1001 application item.
  Set(Chain({Str(1000, L"no application first")}), Acad::eInvalidInput);
  std::wstring tooLong(256, L'x');
  // A 256-character string is refused. None of these failed calls changes the value "kept".
  Set(Chain({Str(1001, L"Kerlo"), Str(1000, tooLong.c_str())}), Acad::eInvalidInput);
  ent->close();
  ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
  Set(Chain({Str(1001, L"Kerlo"), Str(1000, L"new")}), Acad::eNotOpenForWrite);
  EXPECT_EQ(Get(L"Kerlo"), "1001:Kerlo 1000:kept ");
}

TEST_F(XData, CopiesComeFromTheAllocatorAndFailCleanly) {
  Set(Chain({Str(1001, L"Kerlo"), Str(1000, L"a"), Str(1000, L"b")}));
  // The chain's items and strings are acad_malloc'd: one failing allocation in
  // the copy gives NULL, the XData stays.
  for (int n = 1; n <= 6; ++n) {
    // The three items and their three strings make six allocations in the copy, so n from 1 to 6
    // makes each one fail in turn.
    acstubFailAllocation(n);
    resbuf* rb = ent->xData(L"Kerlo");
    // Reset before the checks, so that the helpers' own allocations succeed.
    acstubFailAllocation(0);
    EXPECT_EQ(rb, nullptr) << n;
    acutRelRb(rb);
  }
  EXPECT_EQ(Get(L"Kerlo"), "1001:Kerlo 1000:a 1000:b ");
  // The caller may resize a string with acad_realloc, as the XData toolkit does.
  resbuf* rb = ent->xData(L"Kerlo");
  // rb->rbnext is the first 1000 item; the new size is in bytes.
  rb->rbnext->resval.rstring = (ACHAR*)acad_realloc(rb->rbnext->resval.rstring, 64);
  swprintf(rb->rbnext->resval.rstring, 64 / sizeof(ACHAR), L"%ls", L"resized entry");
  // Set passes the caller's resized chain to setXData and then frees it.
  Set(rb);
  EXPECT_EQ(Get(L"Kerlo"), "1001:Kerlo 1000:resized entry 1000:b ");
}

TEST_F(XData, RegAppReportsNewAndKnownNames) {
  EXPECT_EQ(acdbRegApp(L"Fresh"), RTNORM);
  // A name registered again in a different case, and an empty name, both give RTERROR.
  EXPECT_EQ(acdbRegApp(L"FRESH"), RTERROR);
  EXPECT_EQ(acdbRegApp(L""), RTERROR);
}
