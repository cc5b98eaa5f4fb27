// Record access on a fixture database: product codes with their fallbacks,
// market texts through their charsets, duct sizes, shape data and
// installation definitions.
#include <gtest/gtest.h>

#include <string.h>
#include <string>

#include "Fixtures.h"
#include "zvdcore.h"
#include "zvdf.h"

using calclibtest::FixtureDatabase;
using calclibtest::FixturePath;
using calclibtest::Record;

namespace {
// Each test opens records.zvd through the fixture member. SetUp stops the test when the open fails
// and reports the path it tried.
class Zvdf : public testing::Test {
 protected:
  void SetUp() override {
    zvdcore_init(0, nullptr, "");
    ASSERT_TRUE(fixture.ok()) << FixturePath("records.zvd");
  }
  void TearDown() override { zvdcore_init(0, nullptr, ""); }

  // The buffer is filled with '#' first, so the helper can check both that every byte from the
  // code's end to size - 1 is zeroed and that out[size] is never written. With size 40 and "Hood
  // 1505", bytes 9 to 39 must be 0 and out[40] must still be '#'. The size must stay below 128 for
  // out[size] to lie inside the buffer.
  std::string Code(const char* classId, const char* id, int size = 40) {
    Record rec(fixture.db(), classId, id);
    EXPECT_TRUE(rec) << id;
    char out[128];
    memset(out, '#', sizeof out);
    zvdf_copyproductcode(fixture.db(), rec.get(), out, size);
    for (int i = static_cast<int>(strlen(out)); i < size; ++i) EXPECT_EQ(out[i], 0) << "cleared over its size";
    EXPECT_EQ(out[size], '#') << "nothing written past the size";
    return out;
  }

  // Unlike Code, this helper checks only that nothing is written past the size, not that the rest
  // is cleared.
  std::wstring WideCode(const char* classId, const char* id, int size = 40) {
    Record rec(fixture.db(), classId, id);
    wchar_t out[128];
    wmemset(out, L'#', 128);
    zvdf_copyproductcodew(fixture.db(), rec.get(), out, size);
    EXPECT_EQ(out[size], L'#');
    return out;
  }

  FixtureDatabase fixture{"records.zvd"};
};
}  // namespace

// This test needs no database. Attributes not in the table, including 0 and 65535, give charset 0.
TEST(ZvdfCharset, TableOfAttributes) {
  struct Case {
    unsigned short attribute;
    short charset;
  };
  const Case cases[] = {
      {1562, 1}, {1674, 1}, {8520, 1}, {8528, 1}, {8529, 0}, {8530, 1}, {8533, 1}, {8534, 0}, {9519, 0},
      {9520, 1}, {9528, 1}, {9529, 0}, {9533, 1}, {9569, 1}, {9574, 1}, {9575, 0}, {9590, 1}, {9594, 1},
      {8515, 6}, {8517, 6}, {9516, 6}, {9565, 6}, {9567, 6}, {8508, 7}, {8509, 0}, {8510, 7}, {8512, 7},
      {9508, 7}, {9510, 7}, {9512, 7}, {9558, 7}, {9560, 7}, {9562, 7}, {9561, 0}, {8518, 8}, {9518, 8},
      {9568, 8}, {1505, 0}, {1501, 0}, {0, 0},   {65535, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(zvdf_charsetId(c.attribute), c.charset) << c.attribute;
  // Sixty attributes in all.
  int listed = 0;
  // The counter is unsigned rather than unsigned short: a 16-bit counter would wrap from 65535 to
  // 0, so a <= 65535 would never end.
  for (unsigned a = 0; a <= 65535; ++a) listed += zvdf_charsetId(static_cast<unsigned short>(a)) != 0;
  EXPECT_EQ(listed, 60);
}

// The cases expect the 1562 text when the record has it, then 1505, then 1501, and last the
// record's own id.
TEST_F(Zvdf, ProductCodeFallsBackAlongItsAttributes) {
  struct Case {
    const char* id;
    const char* code;
  };
  const Case cases[] = {
      {"CODE-ALL", "Hood \xc4 1562"},  // UTF-8 read into the ANSI code page
      {"CODE-1505", "Hood 1505"},
      {"CODE-1501", "Hood 1501"},
      {"CODE-NONE", "CODE-NONE"},  // the object id without trailing blanks
      {"CODE-GREEK", "?-200"},     // what the code page cannot hold becomes "?"
  };
  for (const Case& c : cases) EXPECT_EQ(Code("OTP", c.id), c.code) << c.id;
  // The wide copies keep what the narrow code page turned into "?": CODE-GREEK comes back with its
  // original first character.
  EXPECT_EQ(WideCode("OTP", "CODE-ALL"), L"Hood \u00c4 1562");
  EXPECT_EQ(WideCode("OTP", "CODE-GREEK"), L"\u03a9-200");
  EXPECT_EQ(WideCode("OTP", "CODE-NONE"), L"CODE-NONE");
}

// The market's own code attribute wins over 1562 when the record has it. It is read through that
// attribute's charset, so 9500 (charset 0 in the table) and 9520 (charset 1) are converted
// differently.
TEST_F(Zvdf, ProductCodeOfTheMarket) {
  struct Case {
    const char* market;
    const char* id;
    const char* code;
  };
  const Case cases[] = {
      {"FIN", "CODE-ALL", "Huuva \xe4 9500"},     // ANSI attribute
      {"SVK", "CODE-ALL", "Digest\xf3r 9520"},    // UTF-8 attribute
      {"SWE", "CODE-ALL", "Hood \xc4 1562"},      // the record has no 9501
      {"FIN", "CODE-1505", "Hood 1505"},
  };
  for (const Case& c : cases) {
    // The market is not reset between cases, so each case must set its own, as this line does.
    zvdcore_set_market_area(c.market);
    EXPECT_EQ(Code("OTP", c.id), c.code) << c.market << " " << c.id;
  }
}

// Every output has size - 1 characters, down to size 1, which gives an empty string. Narrow and
// wide copies are cut the same way.
TEST_F(Zvdf, CodeOutputsAreCutInsideTheirSize) {
  struct Case {
    int size;
    size_t length;
  };
  const Case cases[] = {{40, 39}, {10, 9}, {2, 1}, {1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Code("OTP", "CODE-LONG", c.size).size(), c.length) << c.size;
    EXPECT_EQ(WideCode("OTP", "CODE-LONG", c.size).size(), c.length) << c.size;
  }
  EXPECT_EQ(Code("OTP", "CODE-LONG", 11), "0123456789");
  // The fallback to the object id is cut too: size 5 leaves the 4 characters "CODE".
  EXPECT_EQ(Code("OTP", "CODE-NONE", 5), "CODE");
}

// The language picks the description attribute through zvdcore (1510 gives 9550, 1530 gives 9570).
// Language 0 and a language whose attribute the record lacks (1511) both give an empty text, with
// no fallback as the product code has.
TEST_F(Zvdf, DescriptionFollowsTheUserLanguage) {
  Record rec(fixture.db(), "OTP", "CODE-ALL");
  struct Case {
    short language;
    const char* description;
  };
  const Case cases[] = {
      {0, ""}, {1510, "Kuvaus \xe4"}, {1530, "Popis \x9a"}, {1523, "Beschrijving"}, {1511, ""},
  };
  for (const Case& c : cases) {
    zvdcore_set_user_lng(c.language);
    char out[80];
    memset(out, '#', sizeof out);
    // The buffer starts as '#', so STREQ with "" shows that a terminator is written even when
    // there is no description.
    zvdf_copyproductdesc(fixture.db(), rec.get(), out, sizeof out);
    EXPECT_STREQ(out, c.description) << c.language;
  }
  zvdcore_set_user_lng(1530);
  wchar_t wide[80];
  zvdf_copyproductdescw(fixture.db(), rec.get(), wide, 80);
  // The wide copy converts the same attribute through its charset into the matching wide
  // character.
  EXPECT_STREQ(wide, L"Popis \u0161");
}

// No market and AR (whose table row has no link) both use the default link attribute. FIN and SVK
// use their own. A record without any link gives an empty string.
TEST_F(Zvdf, WebLinkOfTheMarket) {
  Record rec(fixture.db(), "OTP", "CODE-ALL");
  Record bare(fixture.db(), "OTP", "CODE-1505");
  struct Case {
    const char* market;
    xvrec rec;
    const char* link;
  };
  const Case cases[] = {
      {"", rec.get(), "https://example.invalid/hood"},
      {"FIN", rec.get(), "https://fin.example.invalid/hood"},
      {"SVK", rec.get(), "https://svk.example.invalid/hood"},
      {"AR", rec.get(), "https://example.invalid/hood"},
      {"", bare.get(), ""},
  };
  for (const Case& c : cases) {
    zvdcore_set_market_area(c.market);
    char out[64];
    memset(out, '#', sizeof out);
    zvdf_copyweblink(fixture.db(), c.rec, out, sizeof out);
    EXPECT_STREQ(out, c.link) << c.market;
    wchar_t wide[64];
    zvdf_copyweblinkw(fixture.db(), c.rec, wide, 64);
    // Only the lengths are compared, so the wide link must have as many characters as the narrow
    // one.
    EXPECT_EQ(strlen(out), wcslen(wide));
  }
}

// A result of -1 still fills the struct. DUCT-OLD and DUCT-1102 give round sizes (160, 125), and
// DUCT-NONE zeroes every field.
TEST_F(Zvdf, DuctSizeOfEveryForm) {
  struct Case {
    const char* id;
    short result, shape, width, height;
  };
  const Case cases[] = {
      {"DUCT-ROUND", 0, 0, 200, 200}, {"DUCT-RECT", 0, 1, 300, 200}, {"DUCT-OLD", -1, 0, 160, 160},
      {"DUCT-1102", -1, 0, 125, 125}, {"DUCT-NONE", -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Record rec(fixture.db(), "ASD", c.id);
    ASSERT_TRUE(rec);
    // The 9s show that every field is written, including on failure.
    vntds size = {9, 9, 9};
    EXPECT_EQ(zvdf_load_ductsize(fixture.db(), rec.get(), &size), c.result);
    EXPECT_EQ(size.shape, c.shape);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
  }
}

// The size counts the terminator: 80 keeps 79 digits and 5 keeps "Ceil", and out[size] must stay
// '#'.
TEST_F(Zvdf, InstallationDefinition) {
  struct Case {
    const char* id;
    int size;
    short result;
    std::string text;
  };
  const std::string digits =
      "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789";
  const Case cases[] = {
      {"INST-SHORT", 80, 0, "Ceiling mounted"},
      {"INST-LONG", 80, 0, digits.substr(0, 79)},  // a full field is still terminated
      {"INST-LONG", 120, 0, digits},
      {"INST-SHORT", 5, 0, "Ceil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << c.size);
    Record rec(fixture.db(), "110", c.id);
    char out[128];
    memset(out, '#', sizeof out);
    EXPECT_EQ(zvdf_load_installationdef(fixture.db(), rec.get(), out, c.size), c.result);
    EXPECT_EQ(std::string(out), c.text);
    EXPECT_EQ(out[c.size], '#');
  }
  // A record without an installation definition returns -1 and leaves an empty string.
  Record none(fixture.db(), "ASD", "DUCT-NONE");
  char out[80];
  memset(out, '#', sizeof out);
  EXPECT_EQ(zvdf_load_installationdef(fixture.db(), none.get(), out, sizeof out), -1);
  EXPECT_STREQ(out, "");
}

// The values are read and then normalised by shape code. Slots from the returned count up to max
// must be zeroed over the 777s, and SHAPE-LONG is cut to max 5.
TEST_F(Zvdf, ShapeDataReadAndNormalised) {
  struct Case {
    const char* id;
    short max;
    bool withDuct;
    short count;
    std::initializer_list<short> values;
  };
  const Case cases[] = {
      {"SHAPE-104", 30, false, 10, {118, 50, 300, 150, 300, 200, 11, 12, 13, 14}},
      {"SHAPE-130", 30, false, 3, {130, 50, 500}},
      {"SHAPE-181", 30, true, 4, {180, 0, 300 + 50, 200 + 30}},
      {"SHAPE-181", 30, false, 4, {181, 0, 25, 15}},  // without a duct size: unchanged
      {"SHAPE-LONG", 5, false, 5, {101, 1, 2, 3, 4}},
      {"DUCT-NONE", 30, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Record rec(fixture.db(), "ASD", c.id);
    vntds duct = {0, 0, 0};
    // Only with a duct size does 181 become 180 with width and height added. Without one the
    // values stay as read.
    if (c.withDuct) {
      ASSERT_EQ(zvdf_load_ductsize(fixture.db(), rec.get(), &duct), 0);
    }
    short values[40];
    for (short& v : values) v = 777;  // left from another record
    EXPECT_EQ(zvdf_load_shapedata(fixture.db(), rec.get(), c.withDuct ? &duct : nullptr, values, c.max), c.count);
    int i = 0;
    for (short expected : c.values) EXPECT_EQ(values[i++], expected) << i - 1;
    for (; i < c.max; ++i) EXPECT_EQ(values[i], 0) << "slot " << i << " was cleared";
  }
}

// Traced from the cases: 104 becomes 118 as {code, in3, in1, in1 / 2, in1, in2, rest…}, so 300
// gives 150. 130 defaults value 1 to 50 and a zero or missing value 2 to 500. 140 and 150 replace
// a missing or negative value 1 with 200. With a duct, 181 and 183 become 180 and 182 with each
// size being duct + 2 × value, so 400 + 2 × 10 = 420.
TEST(ZvdfShape, CheckNormalisesByShapeCode) {
  const vntds duct = {1, 400, 250};
  struct Case {
    std::initializer_list<short> in;
    const vntds* duct;
    short count;
    std::initializer_list<short> out;
  };
  const Case cases[] = {
      {{104, 300, 200, 50, 1, 2, 3, 4}, nullptr, 10, {118, 50, 300, 150, 300, 200, 1, 2, 3, 4}},
      {{104, 300}, nullptr, 10, {118, 0, 300, 150, 300, 0, 0, 0, 0, 0}},  // missing values read 0
      {{130}, nullptr, 3, {130, 50, 500}},
      {{130, 60}, nullptr, 3, {130, 60, 500}},
      {{130, 60, 0}, nullptr, 3, {130, 60, 500}},
      {{130, 60, 700}, nullptr, 3, {130, 60, 700}},
      {{130, 60, 0, 9, 9}, nullptr, 5, {130, 60, 500, 9, 9}},
      {{140}, nullptr, 2, {140, 200}},
      {{150, -5}, nullptr, 2, {150, 200}},
      {{150, 90}, nullptr, 2, {150, 90}},
      {{181, 1, 10, 20}, &duct, 4, {180, 1, 420, 290}},
      {{181, 1, 10, 20}, nullptr, 4, {181, 1, 10, 20}},
      {{183, 1, 10}, &duct, 3, {182, 1, 420}},
      {{183, 1}, &duct, 2, {182, 1, 400}},  // value 2 beyond the count reads 0
      {{101, 5, 6}, &duct, 3, {101, 5, 6}},
  };
  for (const Case& c : cases) {
    // 555 marks slots never written. The count goes in as the number of values given and comes
    // back as the normalised count.
    short values[12];
    for (short& v : values) v = 555;
    int n = 0;
    for (short v : c.in) values[n++] = v;
    short count = static_cast<short>(n);
    SCOPED_TRACE(testing::Message() << "code " << values[0] << " count " << count);
    EXPECT_EQ(zvdf_check_shapedata(values, &count, c.duct), 0);
    EXPECT_EQ(count, c.count);
    int i = 0;
    for (short expected : c.out) EXPECT_EQ(values[i++], expected) << i - 1;
  }
}

// A handle of 0 or more is an open database and must be closed with xvclosedatabase.
TEST_F(Zvdf, OpeningADatabase) {
  // Mode 0 needs the file: a missing one is refused before the database library.
  EXPECT_EQ(zvdf_open_database("Z:\\no\\such\\folder\\missing.zvd", 0), -1);
  EXPECT_EQ(zvdf_open_databasew(L"Z:\\no\\such\\folder\\missing.zvd", 0), -1);

  xvdb db = zvdf_open_database(FixturePath("records.zvd").c_str(), 0);
  ASSERT_GE(db, 0);
  Record rec(db, "OTP", "CODE-1501");
  EXPECT_TRUE(rec);
  xvclosedatabase(db);

  const std::string narrow = FixturePath("records.zvd");
  std::wstring wide(narrow.begin(), narrow.end());
  db = zvdf_open_databasew(wide.c_str(), 0);
  EXPECT_GE(db, 0);
  if (db >= 0) xvclosedatabase(db);
}
