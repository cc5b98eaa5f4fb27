// Report facility without the log file: composing report lines, flag words,
// callbacks, message formatting, log path building and diagnostic texts.
#include "Dbg.h"
#include "DbgLogPath.h"
#include "DbgReportText.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string>

namespace {

// Keeps reports of this program out of the shared log and restores the
// defaults afterwards.
class DbgReport : public testing::Test {
protected:
  // Every level is silenced before each test, and TearDown drops the callbacks before restoring
  // the default flag words.
  void SetUp() override { DbgSetFlags(DBG_SILENT, DBG_SILENT, DBG_SILENT, DBG_SILENT); }
  void TearDown() override {
    DbgSetCallbacks(nullptr, nullptr, nullptr, nullptr);
    DbgCurrentSettings().Reset();
  }
};

// The default error word; DefaultsAreSetWhenTheModuleLoads checks that Reset stores it.
const int kDefaultError = DBG_FUNCTION | DBG_FILE_LINE | 0x0100 | DBG_TO_LOG | DBG_BREAK;

TEST(DbgReportLine, PartsFollowTheFlagWord) {
  struct Case {
    const char* kind;
    int flags;
    const char* message;
    const char* file;
    const char* function;
    const char* line;
  };
  // The flags choose the parts: DBG_FUNCTION adds "name(...)", DBG_FILE_LINE adds "file#line", and
  // a non-empty message is quoted. With kind "Error" and only DBG_TO_LOG, an empty function part
  // still sits between two separators.
  const Case cases[] = {
      {"Error", kDefaultError, "Can't open", "Reg.cpp", "Open",
       "Error  -  Open(...)  -  \"Can't open\"  -  Reg.cpp#17\n"},
      // Empty message: no quotes, the pairs still joined by the separator.
      {"Error", kDefaultError, "", "Reg.cpp", "Open", "Error  -  Open(...)  -  Reg.cpp#17\n"},
      {"Error", kDefaultError, nullptr, "Reg.cpp", "Open", "Error  -  Open(...)  -  Reg.cpp#17\n"},
      // No kind, no function: the line starts with the quoted message.
      {"", DBG_TO_LOG, "plain", "Reg.cpp", "Open", "\"plain\"\n"},
      {nullptr, DBG_FILE_LINE, "plain", "Reg.cpp", "Open", "\"plain\"  -  Reg.cpp#17\n"},
      // Missing file and function print as empty texts.
      {"Warning", DBG_FUNCTION | DBG_FILE_LINE, "m", nullptr, nullptr,
       "Warning  -  (...)  -  \"m\"  -  #17\n"},
      {"Error", DBG_TO_LOG, "m", "f", "g", "Error  -    -  \"m\"\n"},
      {"", 0, "", "f", "g", "\n"},
      {"Error", DBG_FUNCTION, "50% %s", nullptr, "F", "Error  -  F(...)  -  \"50% %s\"\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.line, DbgComposeReportLine(c.kind, c.flags, c.message, c.file, 17, c.function));
}

TEST(DbgReportLine, LongLineIsCutAndKeepsItsNewline) {
  std::string message(10000, 'x');
  // The line is cut to DBG_TEXT_MAX characters, with the newline kept as the last one and the head
  // of the line intact.
  std::string line = DbgComposeReportLine("Error", kDefaultError, message.c_str(), "f.cpp", 1, "F");
  EXPECT_EQ((size_t)DBG_TEXT_MAX, line.size());
  EXPECT_EQ('\n', line.back());
  EXPECT_EQ(0u, line.find("Error  -  F(...)  -  \"xxx"));
}

TEST(DbgReportLine, MessageBoxText) {
  // Labels and values form tab-separated lines. With an empty message the Details line is left
  // out, and the text starts with the newline before File.
  EXPECT_EQ("Details\t:  m\nFunction\t:  F(...)\nFile\t:  f.cpp\nLine\t:  9",
            DbgComposeMessageBoxText(DBG_FUNCTION | DBG_FILE_LINE, "m", "f.cpp", 9, "F"));
  EXPECT_EQ("\nFile\t:  f.cpp\nLine\t:  9", DbgComposeMessageBoxText(DBG_FILE_LINE, "", "f.cpp", 9, "F"));
  EXPECT_EQ("Details\t:  100%", DbgComposeMessageBoxText(0, "100%", "f.cpp", 9, "F"));
  std::string message(10000, 'x');
  // The box text is cut to DBG_TEXT_MAX as well.
  EXPECT_EQ((size_t)DBG_TEXT_MAX, DbgComposeMessageBoxText(DBG_FUNCTION, message.c_str(), "", 0, "").size());
}

TEST(DbgFlags, AcceptedOnlyWithABitOfTheMaskAndStoredMasked) {
  struct Case {
    int word;
    int stored;
  };
  // Traced from the cases: -1 is stored as 0x37C7, so that is the mask. 0x0048 keeps only 0x0040,
  // while 0x0008, 0x0800 and 0 share no bit with the mask and leave the old word in place.
  const int old = 0x3182;
  const Case cases[] = {
      {0x0048, 0x0040}, {0x0008, old},   {0, old},          {0x0800, old},
      {0x37C7, 0x37C7}, {-1, 0x37C7},    {0x4001, 0x0001},  {DBG_SILENT | DBG_TO_LOG, 0x00C0},
  };
  for (const Case& c : cases) {
    // Four flag words come first, then the user data and three callbacks.
    DbgSettings settings = {old, old, old, old, nullptr, nullptr, nullptr, nullptr};
    settings.SetFlags(c.word, c.word, c.word, c.word);
    EXPECT_EQ(c.stored, settings.fatalFlags) << std::hex << c.word;
    EXPECT_EQ(c.stored, settings.errorFlags) << std::hex << c.word;
    EXPECT_EQ(c.stored, settings.warningFlags) << std::hex << c.word;
    EXPECT_EQ(c.stored, settings.infoFlags) << std::hex << c.word;
  }
}

TEST(DbgFlags, EachWordIsJudgedOnItsOwn) {
  DbgSettings settings = {1, 2, 4, 0x40, nullptr, nullptr, nullptr, nullptr};
  // 0x0008 and 0 are refused on their own words, so fatal and warning keep 1 and 4 while error and
  // info take their new words.
  settings.SetFlags(0x0008, 0x0080, 0, 0x1000);
  EXPECT_EQ(1, settings.fatalFlags);
  EXPECT_EQ(0x0080, settings.errorFlags);
  EXPECT_EQ(4, settings.warningFlags);
  EXPECT_EQ(0x1000, settings.infoFlags);
  settings.Reset();
  EXPECT_EQ(0x3386, settings.fatalFlags);
  EXPECT_EQ(0x3182, settings.errorFlags);
  EXPECT_EQ(0x3182, settings.warningFlags);
  EXPECT_EQ(0x3181, settings.infoFlags);
}

TEST_F(DbgReport, DefaultsAreSetWhenTheModuleLoads) {
  // Reset comes first, since SetUp silenced every level.
  DbgCurrentSettings().Reset();
  DbgSettings& settings = DbgCurrentSettings();
  EXPECT_EQ(DBG_DEFAULT_FATAL, settings.fatalFlags);
  EXPECT_EQ(kDefaultError, settings.errorFlags);
  EXPECT_EQ(0x3182, DBG_DEFAULT_WARNING);
  EXPECT_EQ(0x3181, DBG_DEFAULT_INFO);
  EXPECT_EQ(nullptr, settings.onError);
  EXPECT_EQ(nullptr, settings.userData);
}

struct Calls {
  int fatal = 0, error = 0, warning = 0;
};

TEST_F(DbgReport, CallbacksGetUserDataAndReportsReturnTheWord) {
  Calls calls;
  // The user data comes first, then the fatal, error and warning callbacks; info reports get no
  // callback.
  DbgSetCallbacks(
      &calls, [](void* p) { ++static_cast<Calls*>(p)->fatal; },
      [](void* p) { ++static_cast<Calls*>(p)->error; },
      [](void* p) { ++static_cast<Calls*>(p)->warning; });
  DbgSetFlags(DBG_SILENT | 0x0001, DBG_SILENT | DBG_BREAK, DBG_SILENT | 0x0004, DBG_SILENT | 0x0100);
  // Each report returns its level's stored word. The char* and std::string overloads both call
  // back, giving two errors and two warnings.
  EXPECT_EQ(DBG_SILENT | 0x0001, DbgFatal("f", "x.cpp", 1, "F"));
  EXPECT_EQ(DBG_SILENT | DBG_BREAK, DbgError("e", "x.cpp", 1, "F"));
  EXPECT_EQ(DBG_SILENT | DBG_BREAK, DbgError(std::string("e"), "x.cpp", 1, "F"));
  EXPECT_EQ(DBG_SILENT | 0x0004, DbgWarning("w", "x.cpp", 1, "F"));
  EXPECT_EQ(DBG_SILENT | 0x0004, DbgWarning(std::string("w"), "x.cpp", 1, "F"));
  EXPECT_EQ(DBG_SILENT | 0x0100, DbgInfo("i", "x.cpp", 1, "F"));
  EXPECT_EQ(1, calls.fatal);
  EXPECT_EQ(2, calls.error);
  EXPECT_EQ(2, calls.warning);
}

TEST_F(DbgReport, ReportReturnsTheWordAsTheCallbackLeftIt) {
  // The error callback changes the error word, and DbgError returns the word as the callback left
  // it.
  DbgSetCallbacks(nullptr, nullptr, [](void*) { DbgSetFlags(DBG_SILENT, DBG_SILENT | 0x0001, DBG_SILENT, DBG_SILENT); },
                  nullptr);
  EXPECT_EQ(DBG_SILENT | 0x0001, DbgError("e", "x.cpp", 1, "F"));
}

TEST_F(DbgReport, BreakIsOnlyTakenUnderADebugger) {
  // DBG_BREAK without a debugger: the macro returns and the caller goes on.
  DbgSetFlags(DBG_SILENT | DBG_BREAK, DBG_SILENT | DBG_BREAK, DBG_SILENT | DBG_BREAK, DBG_SILENT);
  // The absence of a debugger is asserted because under one, DBG_BREAK would stop here.
  ASSERT_FALSE(IsDebuggerPresent());
  int reached = 0;
  DBG_ERROR("e");
  DBG_WARNING(std::string("w"));
  DBG_ERROR_IF(reached == 0, "r");
  reached = 1;
  EXPECT_EQ(1, reached);
}

TEST_F(DbgReport, MacrosAreSingleStatements) {
  Calls calls;
  DbgSetCallbacks(&calls, nullptr, [](void* p) { ++static_cast<Calls*>(p)->error; }, nullptr);
  bool never = false;
  // The if and else must pair as written; the count shows that the else branch reported once and
  // the false DBG_ERROR_IF reported nothing.
  if (never)
    DBG_ERROR("not reported");
  else
    DBG_ERROR_IF(!never, "reported");
  DBG_ERROR_IF(never, "not reported");
  EXPECT_EQ(1, calls.error);
}

struct Holder {
  // __PRETTY_FUNCTION__ gives the compiler's full signature, which is fed to DbgFunctionName
  // below.
  template <typename T>
  static std::string Signature(T) { return __PRETTY_FUNCTION__; }
  std::string Member() const { return __PRETTY_FUNCTION__; }
};

TEST(DbgFunctionNames, QualifiedNameWithoutReturnTypeAndParameters) {
  struct Case {
    const char* signature;
    const char* name;
  };
  // Return types, "static", parameter lists, a trailing const and the anonymous-namespace prefix
  // are removed, while operator names keep their symbols, "()" included.
  const Case cases[] = {
      {"int Registry::SetRootKey(HKEY)", "Registry::SetRootKey"},
      {"const char* KerloApp::ChangeDatabase(int, const char*)", "KerloApp::ChangeDatabase"},
      {"static void Reg::Make()", "Reg::Make"},
      {"std::map<int, std::pair<int, int> > Lists::Build(int)", "Lists::Build"},
      {"int {anonymous}::Macros()", "Macros"},
      {"bool Holder::operator()(int) const", "Holder::operator()"},
      {"bool Holder::operator==(const Holder&) const", "Holder::operator=="},
      {"Holder::operator bool() const", "Holder::operator bool"},
      {"main", "main"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.name, DbgFunctionName(c.signature)) << c.signature;
  // A null signature gives an empty name.
  EXPECT_EQ("", DbgFunctionName(nullptr));
  // What the compiler gives for the macros.
  EXPECT_EQ("Holder::Member", DbgFunctionName(Holder().Member().c_str()));
  EXPECT_EQ("Holder::Signature", DbgFunctionName(Holder::Signature(1).c_str()));
}

TEST(DbgFormatting, FormatsAndCutsAt4096) {
  EXPECT_EQ("Registry::SetRootKey _RootKey = 7", DbgFormat("Registry::SetRootKey _RootKey = %d", 7));
  // A percent sign in an argument is not read again as a conversion.
  EXPECT_EQ("100% done", DbgFormat("%s", "100% done"));
  EXPECT_EQ("50%", DbgFormat("%d%%", 50));
  std::string big(5000, 'a');
  EXPECT_EQ(std::string(DBG_TEXT_MAX, 'a'), DbgFormat("%s", big.c_str()));
  // Two 5000-character arguments together still give DBG_TEXT_MAX characters.
  EXPECT_EQ(std::string(DBG_TEXT_MAX, 'a'), DbgFormat("%s%s", big.c_str(), big.c_str()));
  EXPECT_EQ("", DbgFormat(nullptr));
}

TEST(DbgLogPathBuilding, BesideTheExecutable) {
  char path[DBG_LOG_PATH_SIZE];
  // The path is the executable's folder, up to its last backslash, plus the log name; a path
  // without a backslash, or a null path, is refused.
  ASSERT_TRUE(DbgLogPathBeside("C:\\Program Files\\Autodesk\\acad.exe", path, sizeof(path)));
  EXPECT_STREQ("C:\\Program Files\\Autodesk\\pdbg_log.txt", path);
  EXPECT_FALSE(DbgLogPathBeside("acad.exe", path, sizeof(path)));
  EXPECT_FALSE(DbgLogPathBeside(nullptr, path, sizeof(path)));
}

TEST(DbgLogPathBuilding, InTheTemporaryFolderAfterTwoBackslashes) {
  char path[DBG_LOG_PATH_SIZE];
  ASSERT_TRUE(DbgLogPathInTemp("C:\\Temp\\", path, sizeof(path)));
  // The name follows a backslash even after the folder's own, giving two.
  EXPECT_STREQ("C:\\Temp\\\\pdbg_log.txt", path);
  EXPECT_FALSE(DbgLogPathInTemp("", path, sizeof(path)));
}

TEST(DbgLogPathBuilding, PathThatDoesNotFitIsRefusedNotCut) {
  const std::string tail = "\\pdbg_log.txt";  // 13 characters
  // A folder of 246 characters plus the 13-character tail makes 259 and fits, while 247 makes 260
  // and is refused. The temporary folder carries one more backslash, so there 245 fits and 246
  // does not.
  for (size_t folderLength : {240u, 245u, 246u, 247u, 258u}) {
    std::string folder = "C:" + std::string(folderLength - 2, 'd');
    char path[DBG_LOG_PATH_SIZE];
    // 259 characters and the terminator fit.
    bool fits = folder.size() + tail.size() <= DBG_LOG_PATH_SIZE - 1;
    EXPECT_EQ(fits, DbgLogPathBeside((folder + "\\acad.exe").c_str(), path, sizeof(path))) << folderLength;
    if (fits) {
      EXPECT_EQ(folder + tail, path);
    }
    std::string temp = folder + "\\";
    bool tempFits = temp.size() + tail.size() <= DBG_LOG_PATH_SIZE - 1;
    EXPECT_EQ(tempFits, DbgLogPathInTemp(temp.c_str(), path, sizeof(path))) << folderLength;
    if (tempFits) {
      EXPECT_EQ(temp + tail, path);
    }
  }
}

TEST(DbgSystemTexts, LastErrorTextPutsTheCodeAfterTheMessage) {
  // The result is the system text with its line end removed, then the code and a trailing space.
  std::string text = DbgLastErrorText(ERROR_FILE_NOT_FOUND);
  const std::string code = "WinAPI last error = 2 ";
  ASSERT_GT(text.size(), code.size());
  EXPECT_EQ(code, text.substr(text.size() - code.size()));
  char expected[512] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, ERROR_FILE_NOT_FOUND,
                 MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), expected, sizeof(expected), NULL);
  std::string message = expected;
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  EXPECT_EQ(message + code, text);
  EXPECT_EQ(std::string::npos, text.find('\n'));
}

TEST(DbgSystemTexts, LastErrorTextWithoutSystemText) {
  // This code has no system text, so only the code part appears, in decimal: 0x2000FFFF is
  // 536936447. Without an argument, the code comes from GetLastError.
  EXPECT_EQ("WinAPI last error = 536936447 ", DbgLastErrorText(0x2000FFFF));
  SetLastError(0x2000FFFE);
  EXPECT_EQ("WinAPI last error = 536936446 ", DbgLastErrorText());
}

TEST(DbgSystemTexts, WindowMessages) {
  struct Case {
    UINT message;
    WPARAM w;
    LPARAM l;
    const char* text;
  };
  // Known messages decode their parameters, such as HTERROR as -2 and an unknown activation state
  // as "?". Other messages print their hex number, or WM_USER's name, with W and L in hex.
  const Case cases[] = {
      {WM_CLOSE, 1, 2, "WM_CLOSE()"},
      {WM_NCDESTROY, 0, 0, "WM_NCDESTROY()"},
      {WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), 0x1234, "WM_ACTIVATE(WA_CLICKACTIVE, fMinimized=1, hwnd=4660)"},
      {WM_ACTIVATE, MAKEWPARAM(7, 0), 0, "WM_ACTIVATE(?, fMinimized=0, hwnd=0)"},
      {WM_SETFOCUS, 0x10, 0, "WM_SETFOCUS(hwnd=16)"},
      {WM_SETCURSOR, 0x10, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), "WM_SETCURSOR(hwndCursor, areacode=1, #msgs=512)"},
      {WM_SETCURSOR, 0x10, MAKELPARAM((WORD)HTERROR, WM_LBUTTONDOWN), "WM_SETCURSOR(hwndCursor, areacode=-2, #msgs=513)"},
      {WM_NCHITTEST, 0, MAKELPARAM((WORD)-5, 20), "WM_NCHITTEST(xPos=-5, yPos=20)"},
      {WM_CHAR, 'A', (LPARAM)(1 | (0x1E << 16) | (1 << 30)),
       "WM_CHAR(nVkey=65, repeat=1, scan=1E, ext=0, alt=0, prevstate=Down, trans=Pressed)"},
      {WM_CHAR, 'a', (LPARAM)(3 | (0x1E << 16) | (1 << 24) | (1 << 29) | (1u << 31)),
       "WM_CHAR(nVkey=97, repeat=3, scan=1E, ext=1, alt=1, prevstate=Up, trans=Released)"},
      {WM_COMMAND, MAKEWPARAM(1001, BN_CLICKED), 0x2A4, "WM_COMMAND(idItem=1001, hwndCtl=676, wNotify=0)"},
      {WM_SIZE, 0x12, 0x00300040, "WM_SIZE(W=0012, L=00300040)"},
      {0x7FFF, 1, 2, "0x7FFF(W=0001, L=00000002)"},
      {WM_USER, 0, 0, "WM_USER(W=0000, L=00000000)"},
      {WM_APP + 1, 0, 0, "0x8001(W=0000, L=00000000)"},
      // 64-bit parameters are shown through the conversions' own widths.
      {WM_PAINT, (WPARAM)0x1234567890ABCDEFull, (LPARAM)0x7FEDCBA987654321ll, "WM_PAINT(W=90ABCDEF, L=87654321)"},
  };
  // For WM_PAINT, only the low 32 bits of each 64-bit parameter appear.
  for (const Case& c : cases) EXPECT_EQ(c.text, DbgWinMessageText(c.message, c.w, c.l));
  char pointer[64];
  // %p output differs by platform, so the expected text is built with the same conversion.
  snprintf(pointer, sizeof(pointer), "WM_KILLFOCUS(hwndGetsFocus=%p)", (void*)0x1234);
  EXPECT_EQ(pointer, DbgWinMessageText(WM_KILLFOCUS, 0x1234, 0));
}

}  // namespace
