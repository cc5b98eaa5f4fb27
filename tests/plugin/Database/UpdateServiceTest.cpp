// Service addresses, download addresses, index names, path joins and the
// temporary files of downloads.
#include "DatabaseIndex.h"
#include "DownloadedDatabaseFile.h"
#include "KerloPaths.h"
#include "UpdateService.h"

#include <ticpp.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <io.h>

// Plain http is accepted only when the host is loopback (any 127.x address, localhost or [::1]).
// https is accepted for any well-formed host, and the scheme matches in any letter case.
TEST(ServiceAddress, HttpsAnywhereAndPlainHttpOnlyToLoopback) {
  for (const char* ok : {"https://updates.kerlo.example", "HTTPS://x.example:8443", "http://127.0.0.1:5000",
                         "http://127.1.2.3", "http://localhost:80", "http://[::1]:81"})
    EXPECT_TRUE(IsAcceptedServiceAddress(ok)) << ok;
  // Each of these is refused: a loopback prefix followed by more host labels, userinfo that puts
  // the real host after the @, other schemes, an empty host, no scheme, a space in the host, and a
  // first octet of 1270.
  for (const char* bad : {"http://updates.kerlo.example", "http://127.0.0.1.evil.example", "http://127.0.0.1@evil.example",
                          "ftp://127.0.0.1", "https://", "updates.kerlo.example", "", "http://1270.0.0.1",
                          "https://a b.example", "file://C:/x"})
    EXPECT_FALSE(IsAcceptedServiceAddress(bad)) << bad;
}

// A trailing slash on the base is dropped before the request path is added, so both bases give the
// same index address. The file name goes into the file parameter of the download address.
TEST(ServiceAddress, RequestPaths) {
  EXPECT_EQ(DatabaseIndexUrl("https://u.example"),
            "https://u.example/CheckForUpdates.ashx?ProductType=Database&Platform=Autocad");
  EXPECT_EQ(DatabaseIndexUrl("https://u.example/"),
            "https://u.example/CheckForUpdates.ashx?ProductType=Database&Platform=Autocad");
  EXPECT_EQ(DatabaseFileUrl("https://u.example", "Kerlo_17b.zvd"),
            "https://u.example/downloadPublicFiles.ashx?file=Kerlo_17b.zvd&type=db_for_AC");
}

// Letters, digits, underscore, dot, tilde and hyphen pass unchanged. &, #, space, ?, %, = and the
// bytes 0xE4 and 0x01 each become % plus two uppercase hex digits, so & gives %26 and a space
// gives %20.
TEST(PercentEncode, OrdinaryNamesUnchangedOthersEscaped) {
  EXPECT_EQ(PercentEncode("Kerlo_17b.zvd"), "Kerlo_17b.zvd");
  EXPECT_EQ(PercentEncode("Kerlo_a&b#c"), "Kerlo_a%26b%23c");
  EXPECT_EQ(PercentEncode("a b?%=~-"), "a%20b%3F%25%3D~-");
  EXPECT_EQ(PercentEncode("\xE4\x01"), "%E4%01");
}

// The limit is 259 characters, which leaves room for the terminating zero in a 260-byte field; 260
// and over is refused.
TEST(IndexName, FitsItsFieldAndHoldsNoPathCharacters) {
  EXPECT_TRUE(IsAcceptableIndexName("Kerlo_17b.zvd"));
  EXPECT_TRUE(IsAcceptableIndexName("Kerlo_a&b#c"));
  EXPECT_TRUE(IsAcceptableIndexName(std::string(259, 'k')));
  EXPECT_FALSE(IsAcceptableIndexName(std::string(260, 'k')));
  EXPECT_FALSE(IsAcceptableIndexName(std::string(400, 'k')));
  // Also refused: the empty name, and names holding a backslash, slash, colon, control byte, *, ",
  // < or |, all characters with a meaning in a Windows path or not allowed in a file name.
  for (const char* bad : {"", "Kerlo_..\\x.zvd", "Kerlo_/x", "Kerlo_:x", "Kerlo_\x01", "Kerlo_*", "Kerlo_\"",
                          "Kerlo_<", "Kerlo_|"})
    EXPECT_FALSE(IsAcceptableIndexName(bad)) << bad;
}

// Entries are walked in document order and the first Name starting with Kerlo_ in any letter case
// wins: Other_1 is passed over and KERLO_17b is taken, not the later Kerlo_17c.
TEST(IndexChoice, FirstKerloNameInAnyCase) {
  std::string name;
  const char* xml =
      "<r><products><FileUpdate><Name>Other_1.zvd</Name></FileUpdate>"
      "<FileUpdate><Name>KERLO_17b.zvd</Name></FileUpdate>"
      "<FileUpdate><Name>Kerlo_17c.zvd</Name></FileUpdate></products></r>";
  EXPECT_TRUE(ChooseIndexDatabaseName(xml, name));
  EXPECT_EQ(name, "KERLO_17b.zvd");
}

// A Kerlo_ name over the length limit is skipped and the walk goes on. When no entry is left, the
// output name is set empty and the result is false.
TEST(IndexChoice, NamesThatDoNotFitAreSkipped) {
  std::string name;
  std::string longName = "Kerlo_" + std::string(400, 'x');
  std::string xml = "<r><products><FileUpdate><Name>" + longName +
                    "</Name></FileUpdate><FileUpdate><Name>Kerlo_ok.zvd</Name></FileUpdate></products></r>";
  EXPECT_TRUE(ChooseIndexDatabaseName(xml, name));
  EXPECT_EQ(name, "Kerlo_ok.zvd");
  std::string onlyLong = "<r><products><FileUpdate><Name>" + longName + "</Name></FileUpdate></products></r>";
  EXPECT_FALSE(ChooseIndexDatabaseName(onlyLong, name));
  EXPECT_EQ(name, "");
}

// Unparsable text, a root without products, and an empty or missing Name each throw a ticpp
// exception. False is kept for a valid index with no Kerlo_ match, such as Kerlo17 without the
// underscore, or an empty product list.
TEST(IndexChoice, BrokenIndexesThrowAndNoMatchIsFalse) {
  std::string name;
  EXPECT_THROW(ChooseIndexDatabaseName("<r><products>", name), ticpp::Exception);
  EXPECT_THROW(ChooseIndexDatabaseName("<r><other/></r>", name), ticpp::Exception);
  EXPECT_THROW(ChooseIndexDatabaseName("", name), ticpp::Exception);
  // The walk stops at the first entry without a name, even before a match.
  EXPECT_THROW(ChooseIndexDatabaseName("<r><products><FileUpdate/><FileUpdate><Name>Kerlo_1</Name></FileUpdate>"
                                       "</products></r>",
                                       name),
               ticpp::Exception);
  EXPECT_THROW(ChooseIndexDatabaseName("<r><products><FileUpdate><Name></Name></FileUpdate></products></r>", name),
               ticpp::Exception);
  EXPECT_FALSE(ChooseIndexDatabaseName("<r><products><FileUpdate><Name>Kerlo17.zvd</Name></FileUpdate></products></r>",
                                       name));
  EXPECT_FALSE(ChooseIndexDatabaseName("<r><products/></r>", name));
}

// The little-endian byte order mark comes out as the UTF-8 one, and the one non-ASCII character
// takes two UTF-8 bytes. The length passed leaves out the literal's own terminating zero.
TEST(IndexText, Utf16LittleEndianBecomesUtf8) {
  const char bytes[] = "\xFF\xFE<\0r\0>\0\xE4\0<\0/\0r\0>\0";
  EXPECT_EQ(IndexTextToUtf8(bytes, sizeof bytes - 1), "\xEF\xBB\xBF<r>\xC3\xA4</r>");
  // An odd last byte is left out instead of read past.
  EXPECT_EQ(IndexTextToUtf8("a\0b", 3), "a");
  // A null buffer gives an empty string whatever length is passed.
  EXPECT_EQ(IndexTextToUtf8(nullptr, 4), "");
}

// JoinPath puts a backslash between folder and name. C:\dir\abcdefgh is 15 characters plus its
// terminating zero, exactly 16. One character more fails and leaves the buffer empty, not holding
// a cut path.
TEST(Paths, JoinsAndCopiesThatDoNotFitAreRefusedNotCut) {
  char out[16] = "old";
  EXPECT_TRUE(JoinPath(out, sizeof out, "C:\\dir", "a.zvd"));
  EXPECT_STREQ(out, "C:\\dir\\a.zvd");
  EXPECT_TRUE(JoinPath(out, sizeof out, "C:\\dir", "abcdefgh"));  // 15 characters
  EXPECT_FALSE(JoinPath(out, sizeof out, "C:\\dir", "abcdefghi"));
  EXPECT_STREQ(out, "");

  // CopyPath refuses a source that, with its terminating zero, would overflow the field. Unlike
  // JoinPath, it keeps the field's old text on refusal; 259 characters fit.
  char field[KERLO_PATH_SIZE] = "keep";
  std::string fits(259, 'p'), tooLong(260, 'p');
  EXPECT_FALSE(CopyPath(field, sizeof field, tooLong.c_str()));
  EXPECT_STREQ(field, "keep");
  EXPECT_TRUE(CopyPath(field, sizeof field, fits.c_str()));
  EXPECT_EQ(std::string(field), fits);
}

// Two downloads get distinct paths. Each file already exists when CreateDownloadFile returns, so
// its name is held before anything is written.
TEST(DownloadFiles, EachDownloadGetsANewFileOfItsOwn) {
  std::string a, b;
  ASSERT_TRUE(CreateDownloadFile(a));
  ASSERT_TRUE(CreateDownloadFile(b));
  EXPECT_NE(a, b);
  EXPECT_EQ(_access(a.c_str(), 0), 0);  // created, so no one else can take the name
  EXPECT_TRUE(IsDownloadFile(a.c_str()));
  EXPECT_TRUE(DeleteDownloadFile(a.c_str()));
  EXPECT_NE(_access(a.c_str(), 0), 0);
  EXPECT_TRUE(DeleteDownloadFile(b.c_str()));
}

// A file in the temp folder that is not one of the download files is neither recognised nor
// deleted, and it stays on disk.
TEST(DownloadFiles, OnlyOurOwnTemporaryFilesAreDeleted) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  std::string folder(temp);
  std::string foreign = folder + "Other.tmp";
  FILE* f = fopen(foreign.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fclose(f);
  EXPECT_FALSE(IsDownloadFile(foreign.c_str()));
  EXPECT_FALSE(DeleteDownloadFile(foreign.c_str()));
  EXPECT_EQ(_access(foreign.c_str(), 0), 0);
  remove(foreign.c_str());

  // Only a name like Ker1.tmp (any letter case) lying directly in the temp folder is recognised.
  // Other folders, subfolders, .zvd, .. steps that leave the folder, and empty or null paths are
  // refused; a .. that comes back to the temp folder is resolved and accepted.
  EXPECT_FALSE(IsDownloadFile("C:\\windows\\Ker1.tmp"));
  EXPECT_FALSE(IsDownloadFile((folder + "sub\\Ker1.tmp").c_str()));
  EXPECT_FALSE(IsDownloadFile((folder + "Ker1.zvd").c_str()));
  EXPECT_FALSE(IsDownloadFile((folder + "sub\\..\\..\\Ker1.tmp").c_str()));
  EXPECT_TRUE(IsDownloadFile((folder + "sub\\..\\KER1A.TMP").c_str()));
  EXPECT_FALSE(IsDownloadFile(""));
  EXPECT_FALSE(IsDownloadFile(nullptr));
}
