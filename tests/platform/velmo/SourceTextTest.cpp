// The source text of databases: source -> .zvd -> dump gives the source back, the
// dump of any database reads back to the same file, and mistakes are reported by line.
#include <gtest/gtest.h>

#include "SourceText.h"
#include "Store.h"
#include "VelmoFixture.h"

using namespace velmotest;

namespace {

// A source in canonical form: every layout, texts with escapes and non-ASCII,
// values spilling onto continuation lines, a text and a binary model block.
const char* const kCanonical =
    "class 000 dFileHeader\n"
    "class 110 dLightType\n"
    "class \"A B\" \"with blank\"\n"
    "class ASD dSupplyType\n"
    "\n"
    "attribute 1049 i16 charset\n"
    "attribute 1110 i16\n"
    "attribute 1302 f32\n"
    "attribute 1503 text vendor\n"
    "attribute 1604 id members\n"
    "attribute 1650 i16,i16,i16,f32,f32,f32,f32 duct\n"
    "attribute 1653 f32,f32,u8[8] sound\n"
    "attribute 1660 char[6],f32,f32\n"
    "attribute 1670 i8,u8,u16,i32,u32,f64\n"
    "attribute 1680 bytes\n"
    "\n"
    "record 000 \"FILEHEADER\"\n"
    "  1049 = 2\n"
    "  1503 = \"Kerlo\"\n"
    "\n"
    "record 110 \"LHR-600\"\n"
    "  1503 = \"quote \\\" backslash \\\\ tab \\t newline \\n byte \\xd8 utf-8 \xC3\x98\"\n"
    "  model hex 00010203ff\n"
    "\n"
    "record ASD \"Arvena Lux 1 1200\"\n"
    "  1110 =\n"
    "    101 125 250 300 40 -1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28\n"
    "    29 30\n"
    "  1302 = 0.1\n"
    "  1503 = \"\"\n"
    "  1604 = \"CDR-125\" \"CDR-160\" \"Arvena Lux 1 1200\" \"012345678901234567890123456789\"\n"
    "  1650 = (101 125 0 18.5 61 5 150)\n"
    "  1653 =\n"
    "    (18.5 5 30 28 26 24 22 19 14 8)\n"
    "    (61 150 50 48 46 44 42 39 34 255)\n"
    "  1660 = (\"1\\x00x\" -2.5e-07 1e+20)\n"
    "  1670 = (-128 255 65535 -2147483648 4294967295 3.141592653589793)\n"
    "  1680 = hex 000102\n"
    "  4242 = hex 6869\n"
    "  model <<END1\n"
    "box L W H\n"
    "  END\n"
    "\n"
    "  END1\n"
    "\n"
    "record ASD \"CDR-*\"\n"
    "  1604 =\n"
    "  1650 = hex:11 00000000000000000000000000000000000000000000\n";

// Parses text under the file name "src", gives the store the parsed declarations, places the
// records and returns the dump; parse and placement errors become test failures, but a dump is
// still returned.
std::string dumpOf(const std::string& source) {
  velmo::Source parsed;
  std::string error;
  EXPECT_TRUE(velmo::readSourceText(source, "src", parsed, &error)) << error;
  velmo::Store store;
  store.declarations = parsed.declarations;
  EXPECT_TRUE(store.assign(parsed.records, &error)) << error;
  return velmo::writeSource(store);
}

TEST(VelmoSourceText, CanonicalSourceRoundTripsThroughADatabaseFile) {
  TempFolder folder;
  std::string path = folder.file("canonical.zvd");
  ASSERT_TRUE(buildFromSource(kCanonical, path));
  std::string bytes = readBytes(path);
  auto buffer = std::make_shared<velmo::Buffer>(bytes.begin(), bytes.end());
  velmo::Store store;
  std::string error;
  ASSERT_TRUE(velmo::Store::load(buffer, velmo::FileKind::Database, store, &error)) << error;
  // The dump of the built file must equal the canonical text byte for byte.
  EXPECT_EQ(velmo::writeSource(store), kCanonical);

  // The library reads what the source says.
  OpenDb db(xvopendatabase(nullptr, path.c_str(), XV_OPEN_READ));
  Rec rec(xvfindrec(db, "ASD", "Arvena Lux 1 1200", XV_FIND_EXACT));
  ASSERT_NE(rec.get(), nullptr);
  int16_t count = 0;
  // Four ids of 30 bytes each, as attribute 1604 holds four.
  char ids[4 * 30];
  ASSERT_NE(xvcopyatt(db, rec, 1604, &count, ids, sizeof ids), nullptr);
  EXPECT_EQ(count, 4);
  // The fourth id has exactly 30 characters, so it fills its slot at offset 90 with no padding.
  EXPECT_EQ(std::string(ids + 90, 30), "012345678901234567890123456789");
}

TEST(VelmoSourceText, HandWrittenSourceGivesTheCanonicalDump) {
  const char* handWritten =
      "# comments, any order, bare ids, grouping optional\n"
      "record ASD X-1   # trailing comment\n"
      "  1650 = 101 125 0 18.50 61 5 150.0\n"
      "  1110 = 0x10 2\n"
      "   3\n"
      "attribute 1650 i16,i16,i16,f32,f32,f32,f32\n"
      "attribute 1110 i16\n"
      "record 000 FILEHEADER\n";
  // The dump drops comments, sorts declarations by number and records by key, quotes bare ids,
  // joins the continuation line, writes 0x10 as 16 and 18.50 as 18.5, and puts the seven values of
  // 1650 in parentheses as one element.
  EXPECT_EQ(dumpOf(handWritten),
            "attribute 1110 i16\n"
            "attribute 1650 i16,i16,i16,f32,f32,f32,f32\n"
            "\n"
            "record 000 \"FILEHEADER\"\n"
            "\n"
            "record ASD \"X-1\"\n"
            "  1110 = 16 2 3\n"
            "  1650 = (101 125 0 18.5 61 5 150)\n");
}

TEST(VelmoSourceText, IncludesAreReadRelativeToTheIncludingFile) {
  TempFolder folder;
  ASSERT_TRUE(writeBytes(folder.file("dictionary.src"), kDictionarySource));
  // database.src names its include by a bare file name, found only relative to the folder of
  // database.src.
  ASSERT_TRUE(writeBytes(folder.file("database.src"), "include \"dictionary.src\"\nrecord ASD \"A\"\n  1110 = 7\n"));
  velmo::Source parsed;
  std::string error;
  ASSERT_TRUE(velmo::readSourceFile(folder.file("database.src"), parsed, &error)) << error;
  // The class symbol comes from the included dictionary source.
  EXPECT_EQ(parsed.declarations.classes.at("ASD"), "dSupplyType");
  ASSERT_EQ(parsed.records.size(), 1u);
  // The i16 value 7 is stored as the two bytes 7 and 0.
  EXPECT_EQ(parsed.records[0].attributes.at(1110).data, (std::vector<uint8_t>{7, 0}));

  // A file that includes itself must fail with an error about nesting, and a missing file fails
  // too.
  ASSERT_TRUE(writeBytes(folder.file("loop.src"), "include \"loop.src\"\n"));
  EXPECT_FALSE(velmo::readSourceFile(folder.file("loop.src"), parsed, &error));
  EXPECT_NE(error.find("nested"), std::string::npos) << error;
  EXPECT_FALSE(velmo::readSourceFile(folder.file("none.src"), parsed, &error));
}

struct BadSource {
  const char* text;
  const char* message;  // a part of the expected message, with its line
};

TEST(VelmoSourceText, MistakesAreReportedWithTheirLine) {
  const std::string decl = "attribute 1650 i16,f32\nattribute 1110 i16\nattribute 1503 text\n";
  const BadSource cases[] = {
      {"record ASD \"A\"\n  1650 = (1 2) 3\n", "src:5: values do not fill whole elements"},
      {"record ASD \"A\"\n  1650 = (1 2 3)\n", "src:5: an element in ( ) needs 2 values"},
      {"record ASD \"A\"\n  1650 = (1\n", "src:5: missing \")\""},
      {"record ASD \"A\"\n  1110 = 32768\n", "src:5: \"32768\" is out of range"},
      {"record ASD \"A\"\n  1110 = 1.5\n", "src:5: \"1.5\" is not an integer"},
      {"record ASD \"A\"\n  1650 = (1 x)\n", "src:5: \"x\" is not a number"},
      {"record ASD \"A\"\n  1650 = (1 1e39)\n", "src:5: \"1e39\" is out of range for f32"},
      {"record ASD \"A\"\n  1503 = abc\n", "src:5: a text attribute takes one quoted text"},
      {"record ASD \"A\"\n  1503 = \"abc\n", "src:5: unterminated string"},
      {"record ASD \"A\"\n  1503 = \"a\\qb\"\n", "src:5: unknown escape"},
      {"record ASD \"A\"\n  2000 = 1\n", "src:5: attribute 2000 is not declared"},
      {"record ASD \"A\"\n  1110 = 1\n  1110 = 2\n", "src:6: attribute 1110 given twice"},
      {"record ASD \"A\"\n  1110 = hex 0\n", "src:5: hex bytes are pairs"},
      {"record ASD \"A\"\n  1110 = hex 00\n", "src:5: hex bytes are not a whole number of elements"},
      {"record ASD \"0123456789012345678901234567890\"\n", "src:4: a class id has 3 characters, an object id at most 30"},
      {"record AS \"A\"\n", "src:4: a class id has 3 characters"},
      {"  1110 = 1\n", "src:4: attribute outside a record"},
      {"record ASD \"A\"\n  model <<END\nbox\n", "src:5: model block without its end line"},
      {"record ASD \"A\"\n  model hex 00\n  model hex 01\n", "src:6: a record has one model block"},
      {"class ASD aSymbolLongerThan24Chars__\n", "src:4: a class symbol has at most 24 characters"},
      {"attribute 1110 i16\n", "src:4: attribute 1110 declared twice"},
      {"attribute 1 i17\n", "src:4: unknown field type"},
      {"attribute 1 char\n", "src:4: char needs a length"},
      {"bogus line\n", "src:4: cannot read this line"},
  };
  // Each case must fail with a message containing the expected text and line.
  for (const BadSource& c : cases) {
    velmo::Source parsed;
    std::string error;
    EXPECT_FALSE(velmo::readSourceText(decl + c.text, "src", parsed, &error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error << "\nexpected: " << c.message;
  }
  velmo::Source parsed;
  std::string error;
  // "A" and "A  " parse as two records, but once trailing blanks are dropped they share one key,
  // so assign refuses them.
  ASSERT_TRUE(velmo::readSourceText("record ASD \"A\"\nrecord ASD \"A  \"\n", "src", parsed, &error));
  velmo::Store store;
  EXPECT_FALSE(store.assign(parsed.records, &error));
  EXPECT_NE(error.find("two records (ASD):A"), std::string::npos) << error;
}

TEST_F(VelmoSample, AnyDatabaseTheLibraryWritesDumpsToSourceThatRebuildsIt) {
  // Attributes the declarations do not cover, texts without terminator and
  // NaN payloads all fall back to hex, so the dump still rebuilds the same file.
  std::string path = folder.file("written.zvd");
  // A new file, created with the dictionary.
  OpenDb out(xvopendatabase(wlx.c_str(), path.c_str(), XV_OPEN_CREATE));
  Rec rec(xvfindrec(db, "ASD", "CDR-125", XV_FIND_EXACT));
  // Attribute 7777 is declared nowhere, so its dump must fall back to hex.
  ASSERT_EQ(xvinsertatt(out, rec.address(), 7777, "\x01\x02\x03", 3), XV_OK);
  // Thirteen bytes of text with no terminating zero.
  ASSERT_EQ(xvinsertatt(db, rec.address(), 1503, "no terminator", 13), XV_OK);
  const unsigned char nanPayload[4] = {1, 0, 0xC0, 0x7F};
  ASSERT_EQ(xvinsertatt(out, rec.address(), 1302, nanPayload, 4), XV_OK);
  // Saving to out writes the held record, with the inserted attributes, into the new file.
  ASSERT_EQ(xvsaverec(out, rec), XV_OK);
  Rec model(xvfindrec(db, "SVD", "SV-LIGHT", XV_FIND_EXACT));
  // The model record is saved with a 6-byte model block ending in CR LF.
  ASSERT_EQ(xvsaverecwithahm(out, model, const_cast<char*>("line\r\n"), 6), XV_OK);

  std::string bytes = readBytes(path);
  auto buffer = std::make_shared<velmo::Buffer>(bytes.begin(), bytes.end());
  velmo::Store store;
  // The written file is loaded straight into a store, not through the library's open call.
  ASSERT_TRUE(velmo::Store::load(buffer, velmo::FileKind::Database, store, nullptr));
  std::string dump = velmo::writeSource(store);
  EXPECT_NE(dump.find("7777 = hex 010203"), std::string::npos) << dump;
  std::string rebuilt = folder.file("rebuilt.zvd");
  // Rebuilding from the dump must give an identical file.
  ASSERT_TRUE(buildFromSource(dump, rebuilt));
  EXPECT_EQ(readBytes(rebuilt), bytes);
}

}  // namespace
