// The data dictionary: class ids to symbols, handles with bit 15 for failures.
#include <gtest/gtest.h>
#include <string.h>

#include "VelmoFixture.h"

using namespace velmotest;

namespace {

// A handle is usable only while its WLX_FAILED bit is clear. Each lookup first fills the symbol
// with 'x', so a not-found id must write an empty string. A longer id resolves like its first
// three characters, and a 24-character symbol fits the 32-byte buffer with its NUL.
TEST_F(VelmoSample, DictionaryMapsClassIdsToSymbols) {
  wlxdb dictionary = wlx_opendatabase(wlx.c_str(), 1, 0);
  ASSERT_EQ(dictionary & WLX_FAILED, 0u);
  struct Case {
    const char* classId;
    int16_t result;
    const char* symbol;
  } cases[] = {
      {"ASD", XV_OK, "dSupplyType"},        {"AED", XV_OK, "dExtractType"},
      {"OTP", XV_OK, "dHoodType"},          {"110", XV_OK, "dLightType"},
      {"ASD_and_more", XV_OK, "dSupplyType"}, {"ZZZ", XV_OK, "aSymbolOfExactly24Chars_"},
      {"XYZ", XV_ERR_NOTFOUND, ""},         {"", XV_ERR_NOTFOUND, ""},
  };
  for (const Case& c : cases) {
    char symbol[32];
    memset(symbol, 'x', sizeof symbol);
    EXPECT_EQ(wlx_classIDtosymbol(dictionary, c.classId, symbol), c.result) << c.classId;
    EXPECT_STREQ(symbol, c.symbol) << c.classId;
  }
  // After release the same handle value is refused with XV_ERR_HANDLE, the symbol is still
  // cleared, and a second release is refused too.
  EXPECT_EQ(wlx_releasedatabase(dictionary), XV_OK);
  char symbol[32] = "unchanged";
  EXPECT_EQ(wlx_classIDtosymbol(dictionary, "ASD", symbol), XV_ERR_HANDLE);
  EXPECT_STREQ(symbol, "");
  EXPECT_EQ(wlx_releasedatabase(dictionary), XV_ERR_HANDLE);
}

TEST_F(VelmoSample, SeveralDictionariesAtOnce) {
  std::string variant = folder.file("variant.wlx");
  // The third argument writes a dictionary of its own in which ASD maps to a different symbol, so
  // the two open handles must keep their lookups apart.
  ASSERT_TRUE(buildFromSource("class ASD dSilencerType\n", folder.file("unused.zvd"), variant));
  wlxdb a = wlx_opendatabase(wlx.c_str(), 1, 0);
  wlxdb b = wlx_opendatabase(variant.c_str(), 1, 0);
  ASSERT_EQ((a | b) & WLX_FAILED, 0u);
  EXPECT_NE(a, b);
  char symbol[32];
  wlx_classIDtosymbol(a, "ASD", symbol);
  EXPECT_STREQ(symbol, "dSupplyType");
  wlx_classIDtosymbol(b, "ASD", symbol);
  EXPECT_STREQ(symbol, "dSilencerType");
  wlx_releasedatabase(a);
  wlx_releasedatabase(b);
}

TEST_F(VelmoSample, DictionaryFailuresSetBit15) {
  std::string garbage = folder.file("garbage.wlx");
  ASSERT_TRUE(writeBytes(garbage, "not a dictionary at all"));
  std::string truncated = folder.file("truncated.wlx");
  std::string good = readBytes(wlx);
  ASSERT_TRUE(writeBytes(truncated, good.substr(0, good.size() - 3)));
  // An empty path, a missing file, plain text, a dictionary short by 3 bytes and a database file
  // must all fail.
  const std::string paths[] = {"", folder.file("missing.wlx"), garbage, truncated, zvd /* a database */};
  for (const std::string& path : paths) {
    wlxdb handle = wlx_opendatabase(path.c_str(), 1, 0);
    EXPECT_NE(handle & WLX_FAILED, 0u) << path;
  }
  EXPECT_NE(wlx_opendatabase(nullptr, 1, 0) & WLX_FAILED, 0u);
  // With a null symbol buffer the result is XV_ERR_ARGUMENT, even though the handle carries the
  // failure bit.
  EXPECT_EQ(wlx_classIDtosymbol(WLX_FAILED | 3, "ASD", nullptr), XV_ERR_ARGUMENT);
}

}  // namespace
