// Reading attributes: element counts that never exceed the caller's buffer, texts
// with their terminator, missing attributes, whole copies and charset conversion.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "VelmoFixture.h"

using namespace velmotest;

namespace {

// Every test buffer is pre-filled with this byte, so any byte still equal to it afterwards was
// never written by the call.
constexpr unsigned char kGuard = 0xAB;

// One row of the copy table: how many bytes the caller offers, and the element count and written
// prefix the call must then report.
struct CopyCase {
  uint16_t attribute;
  int16_t bytes;
  int16_t count;  // elements expected
  size_t copied;  // bytes expected to change
};

TEST_F(VelmoSample, CopiesWholeElementsThatFitAndNothingBeyond) {
  // The rows show the element sizes. 1110 holds 5 elements of 2 bytes, so 9 bytes fit 4 of them (8
  // bytes) and 1 byte fits none. 1650 is one 22-byte element, 1653 has 16-byte elements, 1660 has
  // 14-byte elements and 1505 has 1-byte ones. A partial element is never written.
  const CopyCase cases[] = {
      {1110, 10, 5, 10}, {1110, 100, 5, 10}, {1110, 9, 4, 8}, {1110, 2, 1, 2}, {1110, 1, 0, 0},
      {1110, 0, 0, 0},   {1110, -4, 0, 0},   {1650, 22, 1, 22}, {1650, 44, 1, 22}, {1650, 21, 0, 0},
      {1653, 32, 2, 32}, {1653, 31, 1, 16}, {1653, 16, 1, 16}, {1660, 28, 2, 28}, {1660, 27, 1, 14},
      {1505, 8, 8, 8},   {1505, 7, 7, 7},   {1505, 100, 8, 8},  // "CDR 125" and its NUL
  };
  Rec rec(xvfindrec(db, "ASD", "CDR-125", XV_FIND_EXACT));
  ASSERT_NE(rec.get(), nullptr);
  for (const CopyCase& c : cases) {
    unsigned char buffer[128];
    memset(buffer, kGuard, sizeof buffer);
    // Starts at -1 so that a call that leaves the count unset fails the check.
    int16_t count = -1;
    void* result = xvcopyatt(db, rec, c.attribute, &count, buffer, c.bytes);
    std::string what = std::to_string(c.attribute) + " into " + std::to_string(c.bytes);
    EXPECT_EQ(result, buffer) << what;  // present, even when nothing fits
    EXPECT_EQ(count, c.count) << what;
    // Only the first copied bytes may change; every byte from there to the end of the 128-byte
    // buffer must still hold the guard.
    for (size_t i = c.copied; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], kGuard) << what << " byte " << i;
  }
}

TEST_F(VelmoSample, CopiedValuesKeepTheirLayout) {
  Rec rec(xvfindrec(db, "ASD", "CDR-125", XV_FIND_EXACT));
  int16_t shape[10] = {};
  int16_t count = 0;
  // sizeof shape is 20 bytes, room for 10 elements, yet only the 5 stored ones are copied and
  // counted.
  ASSERT_NE(xvcopyatt(db, rec, 1110, &count, shape, sizeof shape), nullptr);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(std::vector<int16_t>(shape, shape + 5), (std::vector<int16_t>{101, 125, 250, 300, 40}));

#pragma pack(push, 1)
  // Packed to 3 int16 and 4 floats, 22 bytes, the size of one 1650 element, so the copied bytes
  // line up field by field.
  struct Duct {
    int16_t code, width, height;
    float qvmin, qvmax, dpmin, dpmax;
  } duct;
  // Packed to a 6-byte key and two floats, 14 bytes, matching one 1660 element.
  struct KeyedThrow {
    char key[6];
    float qv, throwLength;
  } rows[2];
#pragma pack(pop)
  static_assert(sizeof(Duct) == 22 && sizeof(KeyedThrow) == 14, "packed layouts");
  ASSERT_NE(xvcopyatt(db, rec, 1650, &count, &duct, sizeof duct), nullptr);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(duct.code, 101);
  EXPECT_EQ(duct.width, 125);
  EXPECT_EQ(duct.height, 0);
  EXPECT_FLOAT_EQ(duct.qvmin, 18.5f);
  EXPECT_FLOAT_EQ(duct.dpmax, 150.0f);
  ASSERT_NE(xvcopyatt(db, rec, 1660, &count, rows, sizeof rows), nullptr);
  EXPECT_EQ(count, 2);
  // The key is padded with NUL bytes, not spaces.
  EXPECT_EQ(std::string(rows[1].key, 6), std::string("2\0\0\0\0\0", 6));
  EXPECT_FLOAT_EQ(rows[1].throwLength, 2.5f);

  char vendor[128];
  memset(vendor, kGuard, sizeof vendor);
  ASSERT_NE(xvfindatt(db, "000", "FILEHEADER", XV_ATT_VENDOR, &count, vendor, sizeof vendor), nullptr);
  EXPECT_EQ(count, 6);  // stored with its terminator
  EXPECT_STREQ(vendor, "Kerlo");
  int16_t charset = -1;
  // Only 2 bytes are offered, room for a single charset value.
  ASSERT_NE(xvfindatt(db, "000", "FILEHEADER", XV_ATT_CHARSET, &count, &charset, 2), nullptr);
  EXPECT_EQ(charset, 2);
}

// Four failure routes each reset the count from 77 to 0 and write nothing: an attribute the record
// lacks, an unknown object id, a handle of -2 and a null record.
TEST_F(VelmoSample, AMissingAttributeOrRecordGivesNullAndCountZeroAndLeavesTheBuffer) {
  Rec rec(xvfindrec(db, "ASD", "CDR-125", XV_FIND_EXACT));
  unsigned char buffer[32];
  memset(buffer, kGuard, sizeof buffer);
  int16_t count = 77;
  EXPECT_EQ(xvcopyatt(db, rec, 1604, &count, buffer, sizeof buffer), nullptr);
  EXPECT_EQ(count, 0);
  count = 77;
  EXPECT_EQ(xvfindatt(db, "ASD", "NO-SUCH", 1505, &count, buffer, sizeof buffer), nullptr);
  EXPECT_EQ(count, 0);
  count = 77;
  EXPECT_EQ(xvfindatt(-2, "ASD", "CDR-125", 1505, &count, buffer, sizeof buffer), nullptr);
  EXPECT_EQ(count, 0);
  count = 77;
  EXPECT_EQ(xvcopyatt(db, nullptr, 1505, &count, buffer, sizeof buffer), nullptr);
  EXPECT_EQ(count, 0);
  for (unsigned char b : buffer) ASSERT_EQ(b, kGuard);
  // The count pointer may be NULL.
  EXPECT_NE(xvcopyatt(db, rec, 1505, nullptr, buffer, sizeof buffer), nullptr);
  // An absent attribute still gives null when there is no count to reset.
  EXPECT_EQ(xvcopyatt(db, rec, 9999, nullptr, buffer, sizeof buffer), nullptr);
}

TEST_F(VelmoSample, ANullBufferGivesAWholeCopyFreedByReleaseAtt) {
  Rec family(xvfindrec(db, "OTP", "HMW-*", XV_FIND_EXACT));
  int16_t count = 0;
  // With a null buffer and 0 bytes the call allocates a copy of the whole attribute: here two
  // 30-byte elements, each id padded with spaces.
  char* members = static_cast<char*>(xvcopyatt(db, family, 1604, &count, nullptr, 0));
  ASSERT_NE(members, nullptr);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(std::string(members, 30), "HMW-1000" + std::string(22, ' '));
  EXPECT_EQ(std::string(members + 30, 30), "HMW-1500" + std::string(22, ' '));
  xvreleaseatt(members);

  void* viaKey = xvfindatt(db, "OTP", "HMW-*", 1604, &count, nullptr, 0);
  ASSERT_NE(viaKey, nullptr);
  EXPECT_EQ(count, 2);
  xvreleaseatt(viaKey);

  count = 5;
  // This record has no 1505, so no copy is made and the count is reset.
  EXPECT_EQ(xvcopyatt(db, family, 1505, &count, nullptr, 0), nullptr);
  EXPECT_EQ(count, 0);
  xvreleaseatt(nullptr);
}

TEST_F(VelmoSample, AnAttributeWithNoElementsIsPresentWithCountZero) {
  std::string path = folder.file("empty-list.zvd");
  // The source line gives attribute 1604 with no elements, which differs from an absent one: the
  // result is non-null in both the buffer form and the whole-copy form.
  ASSERT_TRUE(buildFromSource(std::string(kDictionarySource) + "record OTP \"F-*\"\n  1604 =\n", path));
  OpenDb other(xvopendatabase(nullptr, path.c_str(), XV_OPEN_READ));
  Rec family(xvfindrec(other, "OTP", "F-*", XV_FIND_EXACT));
  char buffer[30];
  int16_t count = 9;
  EXPECT_NE(xvcopyatt(other, family, 1604, &count, buffer, sizeof buffer), nullptr);
  EXPECT_EQ(count, 0);
  void* copy = xvcopyatt(other, family, 1604, &count, nullptr, 0);
  EXPECT_NE(copy, nullptr);
  EXPECT_EQ(count, 0);
  xvreleaseatt(copy);
}

struct WideCase {
  const char* classId;
  const char* objectId;
  uint16_t attribute;
  int32_t charset;
  std::wstring expected;
};

TEST_F(VelmoSample, CopyWszConvertsByCharset) {
  const WideCase cases[] = {
      {"ASD", "CDR-125", 1562, XV_CHARSET_UTF8, L"CDR \u00D8" L"125"},
      {"ASD", "CDR-125", 1562, XV_CHARSET_ANSI, L"CDR \u00C3\u02DC" L"125"},  // UTF-8 bytes read as 1252
      {"AED", "EVD-100", 1505, XV_CHARSET_ANSI, L"EVD \u00D8" L"100"},
      {"AED", "EVD-100", 1505, XV_CHARSET_ANSI2, L"EVD \u00D8" L"100"},
      {"AED", "EVD-100", 1505, XV_CHARSET_BALTIC, L"EVD \u0172" L"100"},
      {"AED", "EVD-100", 1505, XV_CHARSET_CENTRAL, L"EVD \u0158" L"100"},
      {"AED", "EVD-100", 1505, XV_CHARSET_CYRILLIC, L"EVD \u0428" L"100"},
      {"AED", "EVD-100", 1505, 99, L"EVD \u00D8" L"100"},  // unknown ids read as ANSI
      {"000", "FILEHEADER", XV_ATT_VENDOR, XV_CHARSET_UTF8, L"Kerlo"},
  };
  for (const WideCase& c : cases) {
    Rec rec(xvfindrec(db, c.classId, c.objectId, XV_FIND_EXACT));
    wchar_t buffer[64];
    wmemset(buffer, L'#', 64);
    // The size argument is in bytes, not characters, and 1 means the attribute was found.
    EXPECT_EQ(xvcopywsz(db, rec, c.attribute, buffer, sizeof buffer, c.charset), 1) << c.charset;
    EXPECT_EQ(std::wstring(buffer), c.expected) << "charset " << c.charset;
  }
}

TEST_F(VelmoSample, CopyWszFillsAtMostTheGivenBytes) {
  Rec rec(xvfindrec(db, "ASD", "CDR-125", XV_FIND_EXACT));
  // Sizes are in bytes, with 2-byte wide characters. 8 and 9 bytes both fit the 4 characters "CDR
  // ", since a half character is never written. 16 bytes fit 8 characters with no room for a
  // terminator, and 18 bytes add the NUL. Sizes of 0 and below write nothing but still return 1.
  struct Case {
    int32_t bytes;
    std::wstring expected;  // characters written before the untouched '#'
    bool terminated;
  } cases[] = {
      {8, L"CDR ", false}, {9, L"CDR ", false}, {16, L"CDR \u00D8" L"125", false},
      {18, L"CDR \u00D8" L"125", true}, {0, L"", false}, {-2, L"", false},
  };
  for (const Case& c : cases) {
    wchar_t buffer[32];
    wmemset(buffer, L'#', 32);
    EXPECT_EQ(xvcopywsz(db, rec, 1562, buffer, c.bytes, XV_CHARSET_UTF8), 1);
    EXPECT_EQ(std::wstring(buffer, c.expected.size()), c.expected) << c.bytes;
    EXPECT_EQ(buffer[c.expected.size()], c.terminated ? L'\0' : L'#') << c.bytes;
  }
  wchar_t buffer[8];
  wmemset(buffer, L'#', 8);
  EXPECT_EQ(xvcopywsz(db, rec, 1501, buffer, sizeof buffer, 0), 0);  // absent
  EXPECT_EQ(buffer[0], L'#');
  // A null record gives 0 as well.
  EXPECT_EQ(xvcopywsz(db, nullptr, 1562, buffer, sizeof buffer, 0), 0);
}

}  // namespace
