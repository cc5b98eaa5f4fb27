// KerloApp's settings: read at the start of a command from the user key over
// the machine key, written back to the user key at its end.
#include "KerloApp.h"
#include "KerloAppSettings.h"

#include "KerloAppEnvironment.h"
#include "LoopbackHttpServer.h"
#include "MessageBoxAnswers.h"
#include "TempFolder.h"
#include "Transcript.h"

#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>

namespace {

// Dimension settings stored as strings, each read back as an empty text on a first run.
const char* const kDims[] = {"HoodLength_mm",    "HoodWidth_mm",     "HoodIHeight_mm", "HoodHeightOfTop_mm",
                             "HoodHeightOfBottom_mm", "IHeightCoverBoard_mm", "StartingNorth_mm", "LengthNorth_mm",
                             "WidthNorth_mm",    "StartingSouth_mm", "LengthSouth_mm", "WidthSouth_mm",
                             "StartingWest_mm",  "LengthWest_mm",    "WidthWest_mm",   "StartingEast_mm",
                             "LengthEast_mm",    "WidthEast_mm",     "IAirFlow_ls",    "IAirFlow_m3h"};
// Visibility flags stored as DWORDs, each 1 on a first run.
const char* const kFlags[] = {"VisibleLogo",  "VisibleNorth", "VisibleCoverBoardNorth", "VisibleSouth",
                              "VisibleCoverBoardSouth", "VisibleWest", "VisibleCoverBoardWest", "VisibleEast",
                              "VisibleCoverBoardEast"};

class KerloSettings : public testing::Test {
protected:
  // Stops each test at once if env could not redirect the registry.
  void SetUp() override { ASSERT_TRUE(env.registry.ok()) << "RegOverridePredefKey failed"; }
  KerloAppEnvironment env;
};

// The inner block is one command. KerloApp reads its settings when constructed and writes them
// when destroyed, so the user key stays empty inside the block and holds KERLO_SETTINGS_COUNT
// values after it.
TEST_F(KerloSettings, FirstRunWithAnEmptyRegistry) {
  MessageBoxAnswers answers(0);
  {
    KerloApp app;
    EXPECT_EQ(app.DatabaseType, 1u);
    EXPECT_GE(app.Database, 0) << "the default database opens";
    EXPECT_TRUE(IsKerloDatabase(app.Database, "Kerlo"));
    EXPECT_STREQ(app.TK_DB_Local_Name, KerloAppEnvironment::DefaultDatabase().c_str());
    EXPECT_STREQ(app.TK_DB_Name, app.TK_DB_Local_Name);
    EXPECT_STREQ(app.DictionaryPath, KerloAppEnvironment::Dictionary().c_str());
    EXPECT_STREQ(app.TK_DB_Internet_Name, "");
    EXPECT_STREQ(app.TK_DB_Internet_Name_src, "");
    EXPECT_STREQ(app.HoodLength_mm, "");
    EXPECT_STREQ(app.WidthEast_mm, "");
    EXPECT_EQ(app.IHoodType, 1.0f);
    EXPECT_EQ(app.IHoodID, 0.0f);
    EXPECT_EQ(app.Indentation, 1u);
    EXPECT_EQ(app.VisibleLogo, 1);
    EXPECT_EQ(app.VisibleNorth + app.VisibleCoverBoardNorth + app.VisibleSouth + app.VisibleCoverBoardSouth +
                  app.VisibleWest + app.VisibleCoverBoardWest + app.VisibleEast + app.VisibleCoverBoardEast,
              8);
    EXPECT_EQ(app.SupplySystemId, -1);
    EXPECT_EQ(app.ExhaustSystemId, -1);
    EXPECT_EQ(app.GetUpdateServiceAddress(), "https://updates.kerlo.example");
    EXPECT_EQ(env.registry.CountUserValues(), 0) << "nothing is written before the end";
  }
  // Boxes is read after the app is destroyed, so it covers the whole command.
  EXPECT_TRUE(answers.Boxes().empty());

  EXPECT_EQ(env.registry.CountUserValues(), KERLO_SETTINGS_COUNT);
  DWORD d = 0;
  std::string s;
  EXPECT_TRUE(env.registry.GetDword("DatabaseType", d));
  EXPECT_EQ(d, 1u);
  EXPECT_TRUE(env.registry.GetDword("IHoodType", d));
  EXPECT_EQ(d, 1u);
  EXPECT_TRUE(env.registry.GetDword("Indentation", d));
  EXPECT_EQ(d, 1u);
  EXPECT_TRUE(env.registry.GetDword("IInstallationID", d));
  EXPECT_EQ(d, 0u);
  for (const char* flag : kFlags) {
    EXPECT_TRUE(env.registry.GetDword(flag, d)) << flag;
    EXPECT_EQ(d, 1u) << flag;
  }
  for (const char* dim : kDims) {
    EXPECT_TRUE(env.registry.GetString(dim, s)) << dim;
    EXPECT_EQ(s, "") << dim;
  }
  EXPECT_TRUE(env.registry.GetString("TK_DB_Name", s));
  EXPECT_EQ(s, KerloAppEnvironment::DefaultDatabase());
  EXPECT_TRUE(env.registry.GetString("TK_DB_Internet_Name_src", s));
  EXPECT_EQ(s, "");
  // The service address is a setting that is read, never written.
  EXPECT_FALSE(env.registry.GetString("UpdateServiceAddress", s));
  // The statistics were flushed at the end of the command.
  EXPECT_NE(env.Statistics().find("\"flush\""), std::string::npos);
}

// Values set on one app reach the next only through the registry written at its end.
// SupplySystemId is not stored, so the next app starts from -1 again.
TEST_F(KerloSettings, ValuesComeBackInTheNextCommand) {
  {
    KerloApp app;
    snprintf(app.HoodLength_mm, sizeof app.HoodLength_mm, "1200");
    snprintf(app.IAirFlow_m3h, sizeof app.IAirFlow_m3h, "1234567");
    app.IHoodType = 2;
    app.ILightID = 3;
    app.Indentation = 4;
    app.VisibleWest = 0;
    app.VisibleCoverBoardEast = 5;  // any non-zero flag is written as 1
    app.SupplySystemId = 7;
  }
  // Preset to 9 so the check sees the value actually read.
  DWORD d = 9;
  EXPECT_TRUE(env.registry.GetDword("VisibleCoverBoardEast", d));
  EXPECT_EQ(d, 1u);
  KerloApp next;
  EXPECT_STREQ(next.HoodLength_mm, "1200");
  EXPECT_STREQ(next.IAirFlow_m3h, "1234567");
  EXPECT_EQ(next.IHoodType, 2.0f);
  EXPECT_EQ(next.ILightID, 3.0f);
  EXPECT_EQ(next.Indentation, 4u);
  EXPECT_EQ(next.VisibleWest, 0);
  EXPECT_EQ(next.VisibleCoverBoardEast, 1);
  EXPECT_EQ(next.SupplySystemId, -1) << "not kept in the registry";
}

// Float fields are stored through the DWORD conversion: 2.9 becomes 2, -1 becomes 0xFFFFFFFF, and
// -2.9 truncates to -2, whose low 32 bits are 0xFFFFFFFE.
TEST_F(KerloSettings, FloatFieldsAreWrittenAsWholeNumbers) {
  {
    KerloApp app;
    app.IHoodID = 2.9f;
    app.IDeviceID = -1;
    app.ILightID = 1e20f;  // beyond every integer range: clamped, never undefined
    app.IInstallationID = -2.9f;
  }
  DWORD d = 0;
  EXPECT_TRUE(env.registry.GetDword("IHoodID", d));
  EXPECT_EQ(d, 2u);
  EXPECT_TRUE(env.registry.GetDword("IDeviceID", d));
  EXPECT_EQ(d, 0xFFFFFFFFu);
  EXPECT_TRUE(env.registry.GetDword("ILightID", d));
  EXPECT_EQ(d, 0xFFFFFFFFu);
  EXPECT_TRUE(env.registry.GetDword("IInstallationID", d));
  EXPECT_EQ(d, 0xFFFFFFFEu);
  // Reading keeps only values within a field's range: 2 comes back, while 0xFFFFFFFF for IDeviceID
  // gives the default 0.
  KerloApp next;
  EXPECT_EQ(next.IHoodID, 2.0f);
  EXPECT_EQ(next.IDeviceID, 0.0f) << "2^32 - 1 is no row index: read as the default";
}

// A stored value outside what the setting can mean: a DWORD, or a text where
// a DWORD belongs, or a number text that is no number within its limits.
struct OutOfDomainCase {
  const char* value;
  bool dword;        // stored as a DWORD, else as a string
  DWORD number;      // the DWORD stored
  const char* text;  // the string stored
  // The default: what the next command starts from and what is written back.
  DWORD defaultNumber;
  const char* defaultText;
};

// Lets gtest name a failing case by its setting and stored value rather than the struct's bytes.
void PrintTo(const OutOfDomainCase& c, std::ostream* os) {
  *os << c.value << " = ";
  if (c.dword)
    *os << c.number;
  else
    *os << '"' << c.text << '"';
}

class KerloSettingsOutOfDomain : public KerloSettings, public testing::WithParamInterface<OutOfDomainCase> {};

// The bad value goes into the user key, which is read before the machine key. The app must start
// from its defaults with no box shown, and after the command the user key must hold the default in
// place of the bad value.
TEST_P(KerloSettingsOutOfDomain, ReadsAndWritesBackTheDefault) {
  const OutOfDomainCase& c = GetParam();
  if (c.dword)
    ASSERT_TRUE(env.registry.SetDword(false, c.value, c.number));
  else
    ASSERT_TRUE(env.registry.SetString(false, c.value, c.text));
  MessageBoxAnswers answers(0);
  {
    KerloApp app;
    EXPECT_GE(app.Database, 0) << "the sample database opens";
    EXPECT_EQ(app.DatabaseType, 1u);
    EXPECT_EQ(app.IHoodType, 1.0f);
    EXPECT_EQ(app.IHoodID, 0.0f);
    EXPECT_EQ(app.IDeviceID, 0.0f);
    EXPECT_EQ(app.ILightID, 0.0f);
    EXPECT_EQ(app.IInstallationID, 0.0f);
    EXPECT_EQ(app.Indentation, 1u);
    EXPECT_EQ(app.VisibleLogo, 1);
    EXPECT_EQ(app.VisibleCoverBoardEast, 1);
    for (const char* dim : {app.HoodLength_mm, app.HoodHeightOfTop_mm, app.HoodHeightOfBottom_mm,
                            app.WidthEast_mm, app.IAirFlow_ls, app.IAirFlow_m3h})
      EXPECT_STREQ(dim, "");
  }
  EXPECT_TRUE(answers.Boxes().empty());
  if (c.defaultText) {
    std::string s = "untouched";
    EXPECT_TRUE(env.registry.GetString(c.value, s));
    EXPECT_EQ(s, c.defaultText);
  } else {
    DWORD d = 12345;
    EXPECT_TRUE(env.registry.GetDword(c.value, d));
    EXPECT_EQ(d, c.defaultNumber);
  }
}

// Table helpers. Dword stores a DWORD, TextForDword stores a string where a DWORD belongs, and
// Text stores a string setting whose default is the empty text.
OutOfDomainCase Dword(const char* value, DWORD number, DWORD defaultNumber) {
  return OutOfDomainCase{value, true, number, nullptr, defaultNumber, nullptr};
}
OutOfDomainCase TextForDword(const char* value, const char* text, DWORD defaultNumber) {
  return OutOfDomainCase{value, false, 0, text, defaultNumber, nullptr};
}
OutOfDomainCase Text(const char* value, const char* text) { return OutOfDomainCase{value, false, 0, text, 0, ""}; }

// DatabaseType refuses 0, 3 and even the string "2", since a string is refused where a DWORD
// belongs. IHoodID keeps 1000 but refuses 1001, and IInstallationID keeps 2 but refuses 3.
// Indentation refuses 5 while other tests keep 0, 3 and 4. A stored flag of 2 is refused, although
// writing turns any non-zero flag into 1. Dimension texts must be finite decimal numbers with
// nothing after them, and 1e7 is beyond HoodLength_mm's limit.
INSTANTIATE_TEST_SUITE_P(
    Table, KerloSettingsOutOfDomain,
    testing::Values(Dword("DatabaseType", 0xFFFFFFFFu, 1), Dword("DatabaseType", 0, 1), Dword("DatabaseType", 3, 1),
                    TextForDword("DatabaseType", "abc", 1), TextForDword("DatabaseType", "2", 1),
                    Dword("Indentation", 0xFFFFFFFFu, 1), Dword("Indentation", 5, 1),
                    Dword("IHoodType", 0xFFFFFFFFu, 1), Dword("IHoodType", 0, 1), Dword("IHoodType", 3, 1),
                    TextForDword("IHoodType", "abc", 1), Dword("IHoodID", 0xFFFFFFFFu, 0),
                    Dword("IHoodID", 1001, 0), Dword("IDeviceID", 0xFFFFFFFFu, 0), Dword("ILightID", 0x80000000u, 0),
                    Dword("IInstallationID", 0xFFFFFFFEu, 0), Dword("IInstallationID", 3, 0),
                    Dword("VisibleLogo", 0xFFFFFFFFu, 1), Dword("VisibleCoverBoardEast", 2, 1),
                    Text("HoodLength_mm", "abc"), Text("HoodLength_mm", "nan"), Text("HoodLength_mm", "-1e300"),
                    Text("HoodLength_mm", "1e300"), Text("HoodLength_mm", "1e7"),
                    Text("HoodLength_mm", "12abc"),
                    Text("HoodHeightOfTop_mm", "-1e300"), Text("HoodHeightOfTop_mm", "inf"),
                    Text("HoodHeightOfBottom_mm", "NaN"), Text("WidthEast_mm", " "), Text("IAirFlow_ls", "nan"),
                    Text("IAirFlow_m3h", "-1e300")));

// Texts within their domain are kept exactly as written, so "1e3" and "12.5" are not reformatted,
// and a kept text is written back unchanged.
TEST_F(KerloSettings, NumbersWithinTheirDomainAreKept) {
  const std::pair<const char*, const char*> kept[] = {
      {"HoodLength_mm", "12.5"}, {"HoodHeightOfTop_mm", "-2000"}, {"HoodHeightOfBottom_mm", "9999999"},
      {"WidthEast_mm", "0"},     {"IAirFlow_ls", "1e3"}};
  for (const auto& value : kept) ASSERT_TRUE(env.registry.SetString(false, value.first, value.second));
  ASSERT_TRUE(env.registry.SetDword(false, "Indentation", 0));  // no indented side
  ASSERT_TRUE(env.registry.SetDword(false, "IHoodID", 1000));
  ASSERT_TRUE(env.registry.SetDword(false, "IInstallationID", 2));
  {
    KerloApp app;
    EXPECT_STREQ(app.HoodLength_mm, "12.5");
    EXPECT_STREQ(app.HoodHeightOfTop_mm, "-2000");
    EXPECT_STREQ(app.HoodHeightOfBottom_mm, "9999999");
    EXPECT_STREQ(app.WidthEast_mm, "0");
    EXPECT_STREQ(app.IAirFlow_ls, "1e3");
    EXPECT_EQ(app.Indentation, 0u);
    EXPECT_EQ(app.IHoodID, 1000.0f);
    EXPECT_EQ(app.IInstallationID, 2.0f);
  }
  std::string s;
  EXPECT_TRUE(env.registry.GetString("HoodHeightOfTop_mm", s));
  EXPECT_EQ(s, "-2000");
}

// The conversion truncates toward zero and keeps the low 32 bits, so -1.0 gives 0xFFFFFFFF and
// 2^32 gives 0. The float nearest 4294967295 is 2^32 itself, so it gives 0. -3.4e38, a multiple of
// 2^32, also gives 0, as does NaN.
TEST(FloatSettingToDword, TruncatesTowardZeroAndKeepsTheLow32Bits) {
  EXPECT_EQ(FloatSettingToDword(2.9f), 2u);
  EXPECT_EQ(FloatSettingToDword(0.99f), 0u);
  EXPECT_EQ(FloatSettingToDword(-0.5f), 0u);
  EXPECT_EQ(FloatSettingToDword(-1.0f), 0xFFFFFFFFu);
  EXPECT_EQ(FloatSettingToDword(4294967296.0f), 0u);
  EXPECT_EQ(FloatSettingToDword(4294967295.0f), 0u) << "the float is 2^32";
  EXPECT_EQ(FloatSettingToDword(-3.4e38f), 0u);
  EXPECT_EQ(FloatSettingToDword(NAN), 0u);
}

// The user key (false) is read over the machine key (true): HoodWidth_mm reads 800, and
// HoodLength_mm and Indentation come from the machine key only because the user key lacks them. A
// user value out of its domain gives the default, not the machine value: VisibleLogo 7 reads as 1,
// not 0.
TEST_F(KerloSettings, UserValuesOverMachineValues) {
  ASSERT_TRUE(env.registry.SetString(true, "HoodLength_mm", "1500"));
  ASSERT_TRUE(env.registry.SetString(true, "HoodWidth_mm", "999"));
  ASSERT_TRUE(env.registry.SetString(false, "HoodWidth_mm", "800"));
  ASSERT_TRUE(env.registry.SetDword(true, "Indentation", 3));
  ASSERT_TRUE(env.registry.SetDword(true, "VisibleLogo", 0));
  ASSERT_TRUE(env.registry.SetDword(false, "VisibleLogo", 7));
  KerloApp app;
  EXPECT_STREQ(app.HoodLength_mm, "1500");
  EXPECT_STREQ(app.HoodWidth_mm, "800");
  EXPECT_EQ(app.Indentation, 3u);
  EXPECT_EQ(app.VisibleLogo, 1);
}

// Dimension fields hold seven characters and a terminator. "1234567" fits, while nine characters
// or eight unterminated bytes read as empty rather than cut short. A path too long for its field
// falls back to the default database, and a 260-character internet source name reads as empty.
TEST_F(KerloSettings, TextsThatDoNotFitTheirFieldsReadAsMissing) {
  ASSERT_TRUE(env.registry.SetString(false, "HoodLength_mm", "123456789"));
  // Eight bytes with no terminator fill the field exactly: too long as well.
  ASSERT_TRUE(env.registry.SetRaw(false, "HoodWidth_mm", REG_SZ, "12345678", 8));
  ASSERT_TRUE(env.registry.SetString(false, "HoodIHeight_mm", "1234567"));
  ASSERT_TRUE(env.registry.SetString(false, "TK_DB_Local_Name", "C:\\" + std::string(300, 'p') + ".zvd"));
  ASSERT_TRUE(env.registry.SetString(false, "TK_DB_Internet_Name_src", std::string(260, 'n')));
  KerloApp app;
  EXPECT_STREQ(app.HoodLength_mm, "");
  EXPECT_STREQ(app.HoodWidth_mm, "");
  EXPECT_STREQ(app.HoodIHeight_mm, "1234567");
  EXPECT_STREQ(app.TK_DB_Local_Name, KerloAppEnvironment::DefaultDatabase().c_str());
  EXPECT_STREQ(app.TK_DB_Internet_Name_src, "");
  EXPECT_STREQ(app.HoodHeightOfTop_mm, "") << "the next field is untouched";
}

// A saved local database that no longer exists is replaced by the default without a box, and the
// default is written back.
TEST_F(KerloSettings, ADeletedLocalDatabaseFallsBackToTheDefault) {
  std::string gone = env.temp.file("deleted.zvd");
  ASSERT_TRUE(env.registry.SetString(false, "TK_DB_Local_Name", gone));
  ASSERT_TRUE(env.registry.SetString(false, "TK_DB_Name", gone));
  MessageBoxAnswers answers(0);
  {
    KerloApp app;
    EXPECT_STREQ(app.TK_DB_Local_Name, KerloAppEnvironment::DefaultDatabase().c_str());
    EXPECT_STREQ(app.TK_DB_Name, KerloAppEnvironment::DefaultDatabase().c_str());
    EXPECT_GE(app.Database, 0);
  }
  EXPECT_TRUE(answers.Boxes().empty());
  std::string s;
  EXPECT_TRUE(env.registry.GetString("TK_DB_Local_Name", s));
  EXPECT_EQ(s, KerloAppEnvironment::DefaultDatabase());
}

TEST_F(KerloSettings, AChosenLocalDatabaseOpens) {
  std::string vendor = KerloAppEnvironment::ProgramFolder() + "\\plugin_fixtures\\vendor.zvd";
  ASSERT_TRUE(env.registry.SetString(false, "TK_DB_Local_Name", vendor));
  // A chosen file that opens becomes both the local and the current database name.
  KerloApp app;
  EXPECT_GE(app.Database, 0);
  EXPECT_STREQ(app.TK_DB_Name, vendor.c_str());
  EXPECT_STREQ(app.TK_DB_Local_Name, vendor.c_str());
}

struct RefusedDatabaseCase {
  const char* name;
  bool damaged;        // a copy of the sample with one byte changed, else a foreign database
  const char* reason;  // as the command line gives it
};

class KerloSettingsRefusedDatabase : public KerloSettings,
                                     public testing::WithParamInterface<RefusedDatabaseCase> {
protected:
  // For the damaged case, copies the default database and XORs byte 200 with 0x5A, which always
  // changes it. The size check keeps the index inside the copy.
  std::string File() {
    if (!GetParam().damaged) return KerloAppEnvironment::ProgramFolder() + "\\plugin_fixtures\\other.zvd";
    std::string bytes;
    EXPECT_TRUE(TempFolder::ReadFile(KerloAppEnvironment::DefaultDatabase(), bytes));
    EXPECT_GT(bytes.size(), 200u);
    if (bytes.size() > 200) bytes[200] = static_cast<char>(bytes[200] ^ 0x5A);
    std::string path = folder.file("damaged.zvd");
    EXPECT_TRUE(TempFolder::WriteFile(path, bytes));
    return path;
  }
  TempFolder folder;
};

// A chosen file that does not open is named with the reason on the command
// line beside the box, and the start falls back to the default file as for a
// missing one: the broken name is not saved, so the next start is quiet.
TEST_P(KerloSettingsRefusedDatabase, IsNamedOnceAndTheDefaultFileOpens) {
  // Boxes keeps every box shown while answers lives, so a count of one after the second start
  // means that start showed none.
  const std::string file = File();
  ASSERT_TRUE(env.registry.SetString(false, "TK_DB_Local_Name", file));
  Transcript transcript;
  MessageBoxAnswers answers(1);
  {
    KerloApp app;
    EXPECT_GE(app.Database, 0);
    EXPECT_EQ(app.DatabaseType, 1u);
    EXPECT_STREQ(app.TK_DB_Local_Name, KerloAppEnvironment::DefaultDatabase().c_str());
    EXPECT_STREQ(app.TK_DB_Name, app.TK_DB_Local_Name);
  }
  std::vector<ShownBox> boxes = answers.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Can't open product database");
  EXPECT_EQ(boxes[0].caption, "Kerlo Tarnvik plugin");
  EXPECT_EQ(transcript.text(), "Kerlo Tarnvik plugin: Can't open product database \"" + file + "\": " +
                                   GetParam().reason + "\n");
  std::string s;
  EXPECT_TRUE(env.registry.GetString("TK_DB_Local_Name", s));
  EXPECT_EQ(s, KerloAppEnvironment::DefaultDatabase());

  transcript.clear();
  { KerloApp next; }
  EXPECT_EQ(answers.Boxes().size(), 1u) << "no box at the next start";
  EXPECT_EQ(transcript.text(), "");
}

// The last argument names each instance after its case, as Foreign and Damaged.
INSTANTIATE_TEST_SUITE_P(Files, KerloSettingsRefusedDatabase,
                         testing::Values(RefusedDatabaseCase{"Foreign", false, "not a Kerlo product database"},
                                         RefusedDatabaseCase{"Damaged", true,
                                                             "not a product database, or damaged (-4)"}),
                         [](const testing::TestParamInfo<RefusedDatabaseCase>& info) { return info.param.name; });

struct NoServiceCase {
  const char* name;
  std::string address;  // "" : a loopback port where nothing listens
};

class TypeTwoWithoutService : public KerloSettings, public testing::WithParamInterface<NoServiceCase> {};

// With DatabaseType 2 and no usable update service, the command shows one download box, opens the
// default local file and saves type 1. The service address and the internet source name stay as
// they were, and no temporary download file remains.
TEST_P(TypeTwoWithoutService, FallsBackToTheLocalFileAndSavesTypeOne) {
  std::string address = GetParam().address;
  // An empty address becomes that of a loopback port where nothing listens, so the connection
  // itself fails.
  if (address.empty()) address = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort());
  ASSERT_TRUE(env.registry.SetDword(false, "DatabaseType", 2));
  ASSERT_TRUE(env.registry.SetString(false, "UpdateServiceAddress", address));
  ASSERT_TRUE(env.registry.SetString(false, "TK_DB_Internet_Name_src", "Kerlo_17b.zvd"));
  MessageBoxAnswers answers(1);
  {
    KerloApp app;
    EXPECT_EQ(app.DatabaseType, 1u);
    EXPECT_GE(app.Database, 0);
    EXPECT_STREQ(app.TK_DB_Name, KerloAppEnvironment::DefaultDatabase().c_str());
  }
  std::vector<ShownBox> boxes = answers.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Can't download database file");
  EXPECT_EQ(boxes[0].caption, "Kerlo Tarnvik plugin");
  DWORD d = 0;
  EXPECT_TRUE(env.registry.GetDword("DatabaseType", d));
  EXPECT_EQ(d, 1u);
  std::string s;
  EXPECT_TRUE(env.registry.GetString("UpdateServiceAddress", s));
  EXPECT_EQ(s, address) << "the setting is kept as it was";
  EXPECT_TRUE(env.registry.GetString("TK_DB_Internet_Name_src", s));
  EXPECT_EQ(s, "Kerlo_17b.zvd");
  EXPECT_TRUE(env.TempFiles().empty()) << "no download file is left behind";
}

INSTANTIATE_TEST_SUITE_P(Cases, TypeTwoWithoutService,
                         testing::Values(NoServiceCase{"NothingListens", ""},
                                         // Plain http to anything but loopback is never tried.
                                         NoServiceCase{"PlainHttpElsewhere", "http://updates.kerlo.example"},
                                         NoServiceCase{"OtherScheme", "ftp://127.0.0.1"}),
                         [](const testing::TestParamInfo<NoServiceCase>& info) { return info.param.name; });

// Both internet names come back unchanged in two commands in a row, and the source name is written
// back as it was.
TEST_F(KerloSettings, TheInternetNameSurvivesFromCommandToCommand) {
  ASSERT_TRUE(env.registry.SetString(false, "TK_DB_Internet_Name_src", "KERLO_17b.zvd"));
  ASSERT_TRUE(env.registry.SetString(false, "TK_DB_Internet_Name", "C:\\nowhere\\Ker1.tmp"));
  for (int command = 0; command < 2; ++command) {
    KerloApp app;
    EXPECT_STREQ(app.GetInternetDatabaseSourceName(), "KERLO_17b.zvd");
    EXPECT_STREQ(app.TK_DB_Internet_Name, "C:\\nowhere\\Ker1.tmp");
  }
  std::string s;
  EXPECT_TRUE(env.registry.GetString("TK_DB_Internet_Name_src", s));
  EXPECT_EQ(s, "KERLO_17b.zvd");
}

class KerloSettingsKeyClosed : public testing::Test {
protected:
  // Built with true, which in the test below leaves CountUserValues at -1.
  KerloAppEnvironment env{true};
};

// The app still holds its defaults, including the default database name. It opens no database,
// shows no box, writes no user values and flushes no statistics.
TEST_F(KerloSettingsKeyClosed, NothingIsReadWrittenOpenedOrFlushed) {
  ASSERT_TRUE(env.registry.ok());
  MessageBoxAnswers answers(0);
  {
    KerloApp app;
    EXPECT_LT(app.Database, 0);
    EXPECT_EQ(app.DatabaseType, 1u);
    EXPECT_EQ(app.Indentation, 1u);
    EXPECT_EQ(app.VisibleNorth, 1);
    EXPECT_STREQ(app.TK_DB_Name, KerloAppEnvironment::DefaultDatabase().c_str());
  }
  EXPECT_TRUE(answers.Boxes().empty());
  EXPECT_EQ(env.registry.CountUserValues(), -1);
  EXPECT_EQ(env.Statistics().find("\"flush\""), std::string::npos);
}

}  // namespace
