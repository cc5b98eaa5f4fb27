// The market table and the module-wide market and language settings.
#include <string.h>
#include <wchar.h>

#include "zvdcore.h"

namespace {
// One row per market code; -1 or a null name marks a value that market lacks, and lookups pass
// over attributes that are not positive.
struct MarketRow {
  const char* market;  // NULL ends the table
  short productCodeAttribute;
  short descriptionAttribute;
  short webLinkAttribute;
  short languageId;
  const wchar_t* languageName;
  const wchar_t* countryName;
};

// The first row matches an empty market area, but all its attributes are -1, so an empty area
// falls back to the defaults. "FL" and "AR" carry only a description and a language, so their
// product code and web link also fall back. Rows with language -1 never give a description.
const MarketRow kMarkets[] = {
    {"", -1, -1, -1, -1, nullptr, L"All"},
    {"FIN", 9500, 9550, 8500, 1510, L"Finnish", L"Finland"},
    {"SWE", 9501, 9551, 8501, 1511, L"Swedish", L"Sweden"},
    {"GBR", 9502, 9552, 8502, 1512, L"English", L"England"},
    {"DEU", 9503, 9553, 8503, 1513, L"German", nullptr},
    {"NOR", 9504, 9554, 8504, 1514, L"Norwegian", L"Norway"},
    {"FRA", 9505, 9555, 8505, 1515, L"French", nullptr},
    {"ESP", 9506, 9556, 8506, 1516, L"Spanish", L"Spain"},
    {"ITA", 9507, 9557, 8507, 1517, L"Italian", nullptr},
    {"POL", 9508, 9558, 8508, 1518, L"Polish", L"Poland"},
    {"DNK", 9509, 9559, 8509, 1519, L"Danish", L"Denmark"},
    {"CZE", 9510, 9560, 8510, 1520, L"Czech", nullptr},
    {"PRT", 9511, 9561, 8511, 1521, L"Portuguese", L"Portugal"},
    {"HUN", 9512, 9562, 8512, 1522, L"Hungarian", nullptr},
    {"NLD", 9513, 9563, 8513, 1523, L"Dutch", L"The Netherlands"},
    {"BEL", 9533, -1, 8533, -1, nullptr, L"Belgium"},
    {"ISL", 9514, 9564, 8514, 1524, L"Icelandic", L"Iceland"},
    {"EST", 9515, 9565, 8515, 1525, L"Estonian", L"Estonia"},
    {"LTU", 9516, 9566, 8516, 1526, L"Lithuanian", L"Lithuania"},
    {"LVA", 9517, 9567, 8517, 1527, L"Lettish", L"Latvia"},
    {"RUS", 9518, 9568, 8518, 1528, L"Russian", L"Russia"},
    {"FL", -1, 9569, -1, 1529, L"Flemish", nullptr},
    {"SVK", 9520, 9570, 8520, 1530, L"Slovak", nullptr},
    {"BGR", 9521, 9571, 8521, 1531, L"Bulgarian", nullptr},
    {"ROU", 9522, 9572, 8522, 1532, L"Romanian", nullptr},
    {"BIH", 9523, 9573, 8523, 1533, L"Bosnian", nullptr},
    {"HRV", 9524, 9574, 8524, 1534, L"Croatian", nullptr},
    {"SVN", 9525, 9590, 8525, 1535, L"Slovenian", nullptr},
    {"AR", -1, 9591, -1, 1536, L"Arabic", nullptr},
    {"JPN", 9527, 9592, 8527, 1537, L"Japanese", nullptr},
    {"TUR", 9528, 9594, 8528, 1538, L"Turkish", L"Turkey"},
    {"CHN", 9526, 9593, 8526, 1539, L"Chinese", L"China"},
    {"AUT", 9532, -1, 8532, -1, nullptr, nullptr},
    {"UKR", 9531, -1, 8531, -1, nullptr, nullptr},
    {"CHE", 9530, -1, 8530, -1, nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, nullptr, nullptr},
};

// Returned when no row of the current market has a positive product-code attribute, e.g. for
// market "AR" or an empty area.
constexpr short kDefaultProductCodeAttribute = 1562;
constexpr short kDefaultWebLinkAttribute = 8529;

// One module-wide instance; each copy leaves the last element zero, so every text stays
// terminated.
struct Settings {
  char wlxFilename[300];
  wchar_t wlxFilenameW[300];
  char marketArea[40];
  short userLanguage;
};
// Static storage is zeroed before any call, so the getters give empty texts and language 0 until
// init.
Settings settings;  // zero at load

// The attribute of the first row of the current market that has one.
short MarketAttribute(short MarketRow::*attribute, short fallback) {
  // Linear scan up to the row with a null market. The comparison is case-sensitive;
  // set_market_area upper-cases the stored area to match the table's codes.
  for (const MarketRow* row = kMarkets; row->market; ++row)
    if (strcmp(row->market, settings.marketArea) == 0 && row->*attribute > 0) return row->*attribute;
  return fallback;
}
}  // namespace

void zvdcore_init(short userLanguage, const char* marketArea, const char* wlxFilename) {
  // Clearing first also empties the wide file name, so a later narrow init leaves no stale wide
  // name behind.
  memset(&settings, 0, sizeof settings);
  zvdcore_set_user_lng(userLanguage);
  zvdcore_set_market_area(marketArea);
  if (wlxFilename) strncpy(settings.wlxFilename, wlxFilename, sizeof settings.wlxFilename - 1);
}

void zvdcore_initw(short userLanguage, const char* marketArea, const wchar_t* wlxFilename) {
  // Passing "" leaves the narrow name empty; only the wide copy below fills a name.
  zvdcore_init(userLanguage, marketArea, "");
  const size_t kLast = sizeof settings.wlxFilenameW / sizeof settings.wlxFilenameW[0] - 1;
  if (wlxFilename) wcsncpy(settings.wlxFilenameW, wlxFilename, kLast);  // zeroed: stays terminated
}

void zvdcore_set_market_area(const char* marketArea) {
  // The whole array is cleared so a shorter code leaves no tail of the previous one and byte 39
  // stays the terminator.
  memset(settings.marketArea, 0, sizeof settings.marketArea);
  if (!marketArea) return;
  strncpy(settings.marketArea, marketArea, sizeof settings.marketArea - 1);
  // Only ASCII a-z are raised: "swe" becomes "SWE" and then matches the Swedish row.
  for (char* p = settings.marketArea; *p; ++p)
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
}

void zvdcore_set_user_lng(short userLanguage) { settings.userLanguage = userLanguage; }

const char* zvdcore_wlxFilename(void) { return settings.wlxFilename; }
const wchar_t* zvdcore_wlxFilenamew(void) { return settings.wlxFilenameW; }
const char* zvdcore_marketArea(void) { return settings.marketArea; }

short zvdcore_pcodeAttId(void) {
  return MarketAttribute(&MarketRow::productCodeAttribute, kDefaultProductCodeAttribute);
}

short zvdcore_weblinkAttId(void) {
  return MarketAttribute(&MarketRow::webLinkAttribute, kDefaultWebLinkAttribute);
}

// Searches by language, not by market: userLanguage 1511 gives 9551. The row with a null market
// ends the loop before it is compared, so language 0 finds no row and gives 0.
short zvdcore_pdescAttId(void) {
  for (const MarketRow* row = kMarkets; row->market; ++row)
    if (row->languageId == settings.userLanguage && row->descriptionAttribute > 0)
      return row->descriptionAttribute;
  return 0;
}
