// DXF: what is written reads back the same; damaged files give a message with
// the line and leave the working drawing alone.
#include "support/DrawingFixture.h"

#include "TempFolder.h"

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>
#include <windows.h>

namespace {
// A file of the test's own temporary folder (its ANSI path widened).
std::wstring FileIn(const TempFolder& folder, const char* name) {
  std::string path = folder.file(name);
  // With length -1, the first call returns the size including the terminator. If it fails, n is 0
  // and the string starts as a single null character.
  int n = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
  std::wstring wide(n > 0 ? size_t(n) : 1, L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, &wide[0], n);
  // This drops the terminator that n counted, or leaves an empty string when the conversion
  // failed.
  wide.resize(wcslen(wide.c_str()));
  return wide;
}

void WriteText(const std::wstring& path, const std::string& text) {
  // Binary mode writes each "\n" unchanged, so the line numbers in the parser's messages match the
  // case text. The ASSERT returns only from WriteText.
  FILE* f = _wfopen(path.c_str(), L"wb");
  ASSERT_NE(f, nullptr);
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
}

// XData of a registered application, its items still to be appended.
resbuf* XDataOf(const wchar_t* app) {
  // The application is registered before its name heads the chain as group 1001. The name is
  // copied with its terminator into acad_malloc memory, the same way the tests fill the items they
  // append.
  acdbRegApp(app);
  resbuf* chain = acutNewRb(1001);
  size_t bytes = (wcslen(app) + 1) * sizeof(ACHAR);
  chain->resval.rstring = (ACHAR*)acad_malloc(bytes);
  memcpy(chain->resval.rstring, app, bytes);
  return chain;
}

// Saves the working drawing, opens what was saved and expects the same drawing back.
void ExpectReadBackTheSame(const TempFolder& folder, const char* name) {
  // The lambda asks for the working database on each use, so the dump after acstubOpenDxf is taken
  // from whatever database is working then.
  auto working = [] { return acdbHostApplicationServices()->workingDatabase(); };
  std::string before = acstubDumpDrawing(working());
  std::wstring path = FileIn(folder, name);
  std::string error;
  ASSERT_TRUE(acstubSaveDxf(working(), path, error)) << error;
  ASSERT_TRUE(acstubOpenDxf(path, error)) << error;
  EXPECT_EQ(acstubDumpDrawing(working()), before);
}
}  // namespace

using Dxf = DrawingTest;

// The drawing mixes a block holding a face, an ellipse and an arc; a rotated reference whose XData
// text has markup characters, non-ASCII characters, a caret and a newline; long MText in paper
// space; and text with a percent sign.
TEST_F(Dxf, DrawingReadsBackTheSame) {
  AcDbObjectId block = NewBlock(L"Kerlo1");
  AppendTo(L"Kerlo1", new AcDbFace(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 0), true, false, true));
  AppendTo(L"Kerlo1", new AcDbEllipse(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, 1), AcGeVector3d(2, 0, 0), 0.25, 0.5, 2));
  AppendTo(L"Kerlo1", new AcDbArc(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 1), 2, 0.25, 1.5));
  AcDbBlockReference* ref = new AcDbBlockReference(AcGePoint3d(5, 6, 7), block);
  ref->setRotation(0.3);
  resbuf* chain = XDataOf(L"Kerlo");
  resbuf* item = chain->rbnext = acutNewRb(1000);
  const wchar_t* text = L"<hood id=\"A&B\"> \u00e4\u20ac^\n";
  item->resval.rstring = (ACHAR*)acad_malloc((wcslen(text) + 1) * sizeof(ACHAR));
  memcpy(item->resval.rstring, text, (wcslen(text) + 1) * sizeof(ACHAR));
  ASSERT_EQ(ref->setXData(chain), Acad::eOk);
  acutRelRb(chain);
  AppendTo(ACDB_MODEL_SPACE, ref);
  AcDbMText* mtext = new AcDbMText;
  std::wstring longText(700, L'x');
  // The content is 700 characters followed by the paragraph escape "\P" and a caret, so a long
  // value holding escapes must survive the round trip.
  mtext->setContents((longText + L"\\P^end").c_str());
  mtext->setRotation(0.5);
  AppendTo(ACDB_PAPER_SPACE, mtext);
  AppendTo(ACDB_MODEL_SPACE, new AcDbText(AcGePoint3d(1, 1, 0), L"100%", AcDbObjectId::kNull, 2.5, 1));

  // The dump is taken before saving and compared after reopening.
  std::string before = acstubDumpDrawing(db());
  TempFolder folder;
  std::wstring path = FileIn(folder, "roundtrip.dxf");
  std::string error;
  ASSERT_TRUE(acstubSaveDxf(db(), path, error)) << error;
  ASSERT_TRUE(acstubOpenDxf(path, error)) << error;
  EXPECT_EQ(acstubDumpDrawing(db()), before);
  EXPECT_NE(before.find("\xC3\xA4\xE2\x82\xAC^\\n"), std::string::npos) << before;  // UTF-8, escapes kept
  EXPECT_NE(before.find("x\\\\P^end"), std::string::npos) << before;
}

TEST_F(Dxf, DamagedFilesAreRefusedWithTheLine) {
  struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nA\n 62\nabc\n  0\nENDTAB\n"
       "  0\nENDSEC\n  0\nEOF\n", "line 13: not a whole number"},
      {"  0\nSECTION\n  2\nHEADER\n", "unexpected end of file"},
      {"  0\nSECTION\n  x\nHEADER\n", "line 3: \"  x\" is not a group code"},
      {"  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n", "no *Model_Space"},
      {"  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nX\n  0\nENDSEC\n  0\nEOF\n", "a block without a BLOCK_RECORD"},
      {"  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n  0\nLAYER\n  5\n2\n  2\nA\n  0\nENDTAB\n"
       "  0\nENDSEC\n  0\nEOF\n", "the handle is used twice"},
      {"  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nENDSEC\n  0\nEOF\n", "ENDTAB is missing"},
      {"", "a table of the drawing is missing"},
      // Numbers that do not fit their group code's type are refused, not cut to fit.
      {"  0\nSECTION\n99999999999999999999\nHEADER\n", "line 3: \"99999999999999999999\" is not a group code"},
      {"  0\nSECTION\n-1\nHEADER\n", "line 3: \"-1\" is not a group code"},
      {"  0\nSECTION\n1072\nHEADER\n", "line 3: \"1072\" is not a group code"},
      {"  0\nSECTION\n  2\nHEADER\n  9\n$TILEMODE\n 70\n65536\n  0\nENDSEC\n  0\nEOF\n",
       "line 7: a whole number beyond 16 bits"},
      {"  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nA\n1001\nK\n1070\n-32769\n"
       "  0\nENDTAB\n  0\nENDSEC\n  0\nEOF\n", "line 15: a whole number beyond 16 bits"},
      {"  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nA\n1001\nK\n1071\n2147483648\n"
       "  0\nENDTAB\n  0\nENDSEC\n  0\nEOF\n", "line 15: a whole number beyond 32 bits"},
      {"  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  5\n10000000000000000\n  2\nA\n"
       "  0\nENDTAB\n  0\nENDSEC\n  0\nEOF\n", "line 11: not a handle"},
  };
  // The database is captured so that each refused file can be checked to leave the same working
  // database.
  AcDbDatabase* working = db();
  TempFolder folder;
  std::wstring path = FileIn(folder, "damaged.dxf");
  for (auto& c : cases) {
    // The same file is overwritten for each case.
    WriteText(path, c.text);
    std::string error;
    EXPECT_FALSE(acstubOpenDxf(path, error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(db(), working);
  }
  std::string error;
  // A file that does not exist is refused with "cannot open".
  EXPECT_FALSE(acstubOpenDxf(FileIn(folder, "absent.dxf"), error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST_F(Dxf, WholeNumbersAtTheirTypesLimitsReadBack) {
  resbuf* chain = XDataOf(L"Kerlo");
  resbuf* last = chain;
  // Group 1070 holds 16-bit values and 1071 holds 32-bit values; each gets its highest and lowest
  // value.
  for (short v : {(short)32767, (short)-32768}) {
    last = last->rbnext = acutNewRb(1070);
    last->resval.rint = v;
  }
  for (int32_t v : {INT32_MAX, INT32_MIN}) {
    last = last->rbnext = acutNewRb(1071);
    last->resval.rlong = v;
  }
  AcDbLine* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  ASSERT_EQ(line->setXData(chain), Acad::eOk);
  acutRelRb(chain);
  AppendTo(ACDB_MODEL_SPACE, line);

  // The dump shows the lowest 32-bit value in full, as "1071 -2147483648".
  EXPECT_NE(acstubDumpDrawing(db()).find("1071 -2147483648"), std::string::npos);
  TempFolder folder;
  ExpectReadBackTheSame(folder, "limits.dxf");
}

TEST_F(Dxf, ValuesThatAreNoNumberAreNotWritten) {
  // The line's end point has NaN as its X coordinate.
  AcDbObjectId id = AppendTo(ACDB_MODEL_SPACE, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(NAN, 0, 0)));
  TempFolder folder;
  std::wstring path = FileIn(folder, "nan.dxf");
  std::string error;
  EXPECT_FALSE(acstubSaveDxf(db(), path, error));
  EXPECT_NE(error.find("the entity E has a value that is not a number"), std::string::npos) << error;
  // GetFileAttributesW fails for a path that does not exist, so no file may be left behind by the
  // refused save.
  EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
  (void)id;
}
