// Market area and user language: which attributes hold codes, descriptions
// and web links, by the market table.
#include <gtest/gtest.h>

#include <string.h>
#include <string>

#include "zvdcore.h"

namespace {
// Each test starts and ends with the defaults of a freshly loaded library.
class Zvdcore : public testing::Test {
 protected:
  // Calling init with language 0, no market and an empty path clears the market, the language and
  // both file names, as the last test shows, so no test depends on the order the tests run in.
  void SetUp() override { zvdcore_init(0, nullptr, ""); }
  void TearDown() override { zvdcore_init(0, nullptr, ""); }
};

// A -1 marks an attribute the market does not have: the tests then expect the fallback code or
// link, or skip the language.
struct MarketRow {
  const char* market;
  // The language column ties a user language to the description attribute in the same row; the
  // description follows the language alone, as the end of LanguageCases shows.
  short productCode, description, webLink, language;
};

// The market table as the product data define it.
const MarketRow kTable[] = {
    {"FIN", 9500, 9550, 8500, 1510}, {"SWE", 9501, 9551, 8501, 1511}, {"GBR", 9502, 9552, 8502, 1512},
    {"DEU", 9503, 9553, 8503, 1513}, {"NOR", 9504, 9554, 8504, 1514}, {"FRA", 9505, 9555, 8505, 1515},
    {"ESP", 9506, 9556, 8506, 1516}, {"ITA", 9507, 9557, 8507, 1517}, {"POL", 9508, 9558, 8508, 1518},
    {"DNK", 9509, 9559, 8509, 1519}, {"CZE", 9510, 9560, 8510, 1520}, {"PRT", 9511, 9561, 8511, 1521},
    {"HUN", 9512, 9562, 8512, 1522}, {"NLD", 9513, 9563, 8513, 1523}, {"BEL", 9533, -1, 8533, -1},
    {"ISL", 9514, 9564, 8514, 1524}, {"EST", 9515, 9565, 8515, 1525}, {"LTU", 9516, 9566, 8516, 1526},
    {"LVA", 9517, 9567, 8517, 1527}, {"RUS", 9518, 9568, 8518, 1528}, {"FL", -1, 9569, -1, 1529},
    {"SVK", 9520, 9570, 8520, 1530}, {"BGR", 9521, 9571, 8521, 1531}, {"ROU", 9522, 9572, 8522, 1532},
    {"BIH", 9523, 9573, 8523, 1533}, {"HRV", 9524, 9574, 8524, 1534}, {"SVN", 9525, 9590, 8525, 1535},
    {"AR", -1, 9591, -1, 1536},      {"JPN", 9527, 9592, 8527, 1537}, {"TUR", 9528, 9594, 8528, 1538},
    {"CHN", 9526, 9593, 8526, 1539}, {"AUT", 9532, -1, 8532, -1},     {"UKR", 9531, -1, 8531, -1},
    {"CHE", 9530, -1, 8530, -1},
};
}  // namespace

// With nothing set, the product code attribute is 1562, the web link attribute is 8529 and there
// is no description attribute (0).
TEST_F(Zvdcore, DefaultsWithoutMarketOrLanguage) {
  EXPECT_STREQ(zvdcore_marketArea(), "");
  EXPECT_EQ(zvdcore_pcodeAttId(), 1562);
  EXPECT_EQ(zvdcore_weblinkAttId(), 8529);
  EXPECT_EQ(zvdcore_pdescAttId(), 0);
}

// Markets with -1 in a column ("FL" and "AR" have no code or link, "BEL" and others no language)
// must give the library's fallbacks 1562 and 8529.
TEST_F(Zvdcore, EveryMarketAndLanguageOfTheTable) {
  for (const MarketRow& row : kTable) {
    SCOPED_TRACE(row.market);
    zvdcore_set_market_area(row.market);
    EXPECT_EQ(zvdcore_pcodeAttId(), row.productCode > 0 ? row.productCode : 1562);
    EXPECT_EQ(zvdcore_weblinkAttId(), row.webLink > 0 ? row.webLink : 8529);
    if (row.language > 0) {
      // The language is set only for rows that have one, so a row without a language keeps the
      // previous row's language, which is harmless because its description is not checked.
      zvdcore_set_user_lng(row.language);
      EXPECT_EQ(zvdcore_pdescAttId(), row.description);
    }
  }
}

// The stored market is upper-cased ("f1n" becomes "F1N"), but only an exact match finds a row, so
// "FIN " with its trailing blank and "XYZ" fall back. A null market is stored as "".
TEST_F(Zvdcore, MarketAreaCases) {
  struct Case {
    const char* set;
    const char* stored;
    short productCode, webLink;
  };
  const Case cases[] = {
      {"fin", "FIN", 9500, 8500}, {"Swe", "SWE", 9501, 8501}, {"BEL", "BEL", 9533, 8533},
      {"AR", "AR", 1562, 8529},   {"", "", 1562, 8529},       {nullptr, "", 1562, 8529},
      {"XYZ", "XYZ", 1562, 8529}, {"FIN ", "FIN ", 1562, 8529}, {"f1n", "F1N", 1562, 8529},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set ? c.set : "(null)");
    // Setting GBR first shows that each new market replaces a recognised one. Without it the null
    // and empty cases would only show what an empty start gives, not that GBR's 9502 and 8502 are
    // cleared back to 1562 and 8529.
    zvdcore_set_market_area("GBR");
    zvdcore_set_market_area(c.set);
    EXPECT_STREQ(zvdcore_marketArea(), c.stored);
    EXPECT_EQ(zvdcore_pcodeAttId(), c.productCode);
    EXPECT_EQ(zvdcore_weblinkAttId(), c.webLink);
  }
}

TEST_F(Zvdcore, LanguageCases) {
  struct Case {
    short language, description;
  };
  // 1540 lies one past the table's last language 1539 and gives no description, like 0, -1 and
  // 9999.
  const Case cases[] = {{1523, 9563}, {1529, 9569}, {1535, 9590}, {0, 0}, {-1, 0}, {1540, 0}, {9999, 0}};
  for (const Case& c : cases) {
    zvdcore_set_user_lng(c.language);
    EXPECT_EQ(zvdcore_pdescAttId(), c.description) << c.language;
  }
  // The description follows the language, not the market.
  zvdcore_init(1523, "BEL", "");
  EXPECT_EQ(zvdcore_pcodeAttId(), 9533);
  EXPECT_EQ(zvdcore_pdescAttId(), 9563);
}

TEST_F(Zvdcore, LongTextsAreCutInsideTheirFields) {
  const std::string market(60, 'q');
  zvdcore_set_market_area(market.c_str());
  // 60 lower-case letters come back as their first 39, upper-cased.
  EXPECT_EQ(std::string(zvdcore_marketArea()), std::string(39, 'Q'));

  // The path has 3 + 400 + 13 = 416 characters, and only its first 299 are kept.
  const std::string path = "C:\\" + std::string(400, 'd') + "\\Tarnzvd.wlx";
  zvdcore_init(0, nullptr, path.c_str());
  EXPECT_EQ(std::string(zvdcore_wlxFilename()), path.substr(0, 299));
}

TEST_F(Zvdcore, InitClearsAndSetsEverything) {
  // The narrow init stores the narrow file name and leaves the wide one empty.
  zvdcore_init(1511, "swe", "C:\\Kerlo\\Tarnzvd.wlx");
  EXPECT_STREQ(zvdcore_marketArea(), "SWE");
  EXPECT_EQ(zvdcore_pdescAttId(), 9551);
  EXPECT_STREQ(zvdcore_wlxFilename(), "C:\\Kerlo\\Tarnzvd.wlx");
  EXPECT_STREQ(zvdcore_wlxFilenamew(), L"");

  // The wide init clears the market, the language and the narrow name while it stores the wide
  // name, so each init keeps only the name of its own width.
  zvdcore_initw(0, nullptr, L"C:\\Kerlo\\Tarnzvd.wlx");
  EXPECT_STREQ(zvdcore_marketArea(), "");
  EXPECT_EQ(zvdcore_pdescAttId(), 0);
  EXPECT_STREQ(zvdcore_wlxFilename(), "");
  EXPECT_STREQ(zvdcore_wlxFilenamew(), L"C:\\Kerlo\\Tarnzvd.wlx");

  const std::wstring wide(310, L'w');
  zvdcore_initw(0, nullptr, wide.c_str());
  // A 310-character wide path is cut to 299 characters, as a narrow one is.
  EXPECT_EQ(std::wstring(zvdcore_wlxFilenamew()), wide.substr(0, 299));
}
