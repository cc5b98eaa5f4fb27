// Information records in XData: how the printed record is cut into entries,
// the round trip through an object, the reading failures, and that a record
// that cannot be written leaves the old one whole.
#include "DrawingSession.h"
#include "InfoXData.h"
#include "XData.h"

#include <ticpp.h>
#include <windows.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Each test starts on a drawing where SetUp has added one line, and every helper works on that
// line through id_.
class InfoXDataTest : public DrawingSession {
protected:
  void SetUp() override {
    DrawingSession::SetUp();
    id_ = AddToModelSpace(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  }

  // The object's string entries of "Kerlo", in order.
  std::vector<std::string> Entries() {
    std::vector<std::string> out;
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id_, AcDb::kForRead), Acad::eOk);
    // The chain opens with the application's 1001 item, so the walk starts at rbnext. It keeps
    // only 1000 strings, in chain order.
    resbuf* chain = object->xData(L"Kerlo");
    for (resbuf* rb = chain ? chain->rbnext : nullptr; rb; rb = rb->rbnext)
      if (rb->restype == 1000) out.push_back(acstubToUtf8(rb->resval.rstring));
    // The chain from xData is released here. The object is closed so that later opens for writing
    // can succeed.
    if (chain) acutRelRb(chain);
    object->close();
    return out;
  }

  // Stores exactly these strings as the application's entries. The ASSERT returns only from this
  // helper, so the test goes on after a failed open.
  void PutEntries(const std::vector<std::string>& entries) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id_, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(ReplaceXDataStrings(object, "Kerlo", entries), 0);
    object->close();
  }

  // Reads the record into a fresh parent: the result and the record's text.
  int Read(std::string& text) {
    ticpp::Element parent("block");
    ticpp::Element out;
    // Each call uses a new parent, so only this read's element is in it. The text is left empty
    // when the result is not 0.
    int rc = ReadXData(nullptr, id_, &parent, &out);
    text = rc == 0 ? out.ToString() : "";
    return rc;
  }

  AcDbObjectId id_;
};

// Parses xml and clones its root, because the document is destroyed on return.
ticpp::Element Record(const std::string& xml) {
  ticpp::Document document;
  document.Parse(xml);
  return document.FirstChildElement().Clone();
}

// A record whose printed text has exactly n characters.
std::string PrintedOfLength(size_t n) {
  // frame is the shortest such record, 13 characters. The x's fill the attribute so that the
  // printed text is exactly n long. n must be at least 13, or the size_t subtraction wraps around.
  const std::string frame = "<hood a=\"\" />";
  std::string xml = "<hood a=\"" + std::string(n - frame.size(), 'x') + "\" />";
  EXPECT_EQ(Record(xml).ToString().size(), n);
  return Record(xml).ToString();
}

}  // namespace

struct PieceCase {
  size_t length;
  std::vector<size_t> pieceLengths;  // text characters per piece
};

// A piece entry holds at most 254 characters. After "L1=" through "L9=" that leaves 251 text
// characters per piece, but after "L10=" only 250. For example, 2510 characters give nine pieces
// of 251 (2259), a tenth piece of 250, and an eleventh piece of 1.
TEST(InfoXDataEntries, PiecesFillEntriesOf254CharactersWithTheirPrefix) {
  const PieceCase cases[] = {
      {251, {251}},
      {252, {251, 1}},
      {9 * 251 + 1, {251, 251, 251, 251, 251, 251, 251, 251, 251, 1}},
      {9 * 251 + 250 + 1, {251, 251, 251, 251, 251, 251, 251, 251, 251, 250, 1}},
  };
  for (const PieceCase& c : cases) {
    std::string text(c.length, 'a');
    std::vector<std::string> entries = InfoXDataEntries(text);
    // One entry more than the pieces: the trailing "Lines=" count.
    ASSERT_EQ(entries.size(), c.pieceLengths.size() + 1) << c.length;
    std::string joined;
    for (size_t i = 0; i < c.pieceLengths.size(); ++i) {
      std::string prefix = "L" + std::to_string(i + 1) + "=";
      ASSERT_EQ(entries[i].compare(0, prefix.size(), prefix), 0) << entries[i];
      EXPECT_EQ(entries[i].size() - prefix.size(), c.pieceLengths[i]) << c.length << " piece " << i + 1;
      EXPECT_LE(entries[i].size(), 254u);
      joined += entries[i].substr(prefix.size());
    }
    EXPECT_EQ(joined, text);
    EXPECT_EQ(entries.back(), "Lines=" + std::to_string(c.pieceLengths.size()));
  }
}

TEST(InfoXDataEntries, EmptyTextGivesOnlyTheCount) {
  EXPECT_EQ(InfoXDataEntries(""), std::vector<std::string>{"Lines=0"});
}

// "\r" and "\n" each end a piece. So "cd\r\nef" gives "cd", then an empty piece between the two
// breaks, then "ef".
TEST(InfoXDataEntries, LineBreaksEndAPieceAndAreNotStored) {
  EXPECT_EQ(InfoXDataEntries("ab\ncd\r\nef"),
            (std::vector<std::string>{"L1=ab", "L2=cd", "L3=", "L4=ef", "Lines=4"}));
}

// Under a double-byte code page (932 here) a piece never ends between the
// lead and the trail byte of a character, whatever falls at the cut.
TEST(InfoXDataEntries, PiecesNeverEndInsideADoubleByteCharacter) {
  const unsigned kShiftJis = 932;
  const std::string kCharacter = "\x82\xA0";
  ASSERT_TRUE(IsDBCSLeadByteEx(kShiftJis, 0x82)) << "code page 932 is known";
  // From 0 to 260 single bytes before the double-byte run, the 251-byte cut falls on both the lead
  // byte and the trail byte of a character.
  for (size_t single = 0; single <= 260; ++single) {
    SCOPED_TRACE(single);
    std::string text(single, 'a');
    for (int i = 0; i < 300; ++i) text += kCharacter;
    const std::vector<std::string> entries = InfoXDataEntries(text, kShiftJis);
    std::string joined;
    // Every entry but the last one, which is the count.
    for (size_t n = 0; n + 1 < entries.size(); ++n) {
      const std::string prefix = "L" + std::to_string(n + 1) + "=";
      ASSERT_EQ(entries[n].compare(0, prefix.size(), prefix), 0) << entries[n];
      ASSERT_LE(entries[n].size(), 254u);
      const std::string piece = entries[n].substr(prefix.size());
      // Walked character by character, the piece ends where a character ends.
      size_t at = 0;
      while (at < piece.size()) at += IsDBCSLeadByteEx(kShiftJis, static_cast<BYTE>(piece[at])) ? 2 : 1;
      // at overshoots the piece's size by one exactly when the piece's last byte is a lead byte.
      EXPECT_EQ(at, piece.size()) << "piece " << n + 1 << " ends after a lead byte";
      joined += piece;
    }
    EXPECT_EQ(joined, text);
    EXPECT_EQ(entries.back(), "Lines=" + std::to_string(entries.size() - 1));
  }
  // A single-byte code page fills every piece: 0x82 is a character of its own.
  std::string text(250, 'a');
  text += kCharacter;
  EXPECT_EQ(InfoXDataEntries(text, 1252)[0].size(), 254u);
  EXPECT_EQ(InfoXDataEntries(text, kShiftJis)[0].size(), 253u);
}

// The record fits one piece, and its escaped ampersand is stored still escaped.
TEST_F(InfoXDataTest, RecordReadsBackAsWritten) {
  ticpp::Element record = Record("<hood HoodLength_mm=\"2400\" id=\"HMI-1500\"><product_id>A&amp;B</product_id></hood>");
  ASSERT_EQ(WriteXData(nullptr, id_, record), 0);
  EXPECT_EQ(Entries(), (std::vector<std::string>{
                           "L1=<hood HoodLength_mm=\"2400\" id=\"HMI-1500\"><product_id>A&amp;B</product_id></hood>",
                           "Lines=1"}));
  std::string text;
  ASSERT_EQ(Read(text), 0);
  EXPECT_EQ(text, record.ToString());
}

TEST_F(InfoXDataTest, LongRecordRoundTripsThroughManyPieces) {
  ticpp::Element record = Record("<hood svdparams=\"" + std::string(3000, 'p') + "\"><info>x</info></hood>");
  ASSERT_EQ(WriteXData(nullptr, id_, record), 0);
  EXPECT_EQ(Entries().back(), "Lines=" + std::to_string((record.ToString().size() + 250) / 251));
  std::string text;
  ASSERT_EQ(Read(text), 0);
  EXPECT_EQ(text, record.ToString());
}

// Only the first fk_model child is dropped. A later one stays in its place.
TEST_F(InfoXDataTest, GeometryModelChildIsLeftOut) {
  ASSERT_EQ(WriteXData(nullptr, id_, Record("<hood><fk_model n=\"1\"/><a/><fk_model n=\"2\"/></hood>")), 0);
  std::string text;
  ASSERT_EQ(Read(text), 0);
  EXPECT_EQ(text, "<hood><a /><fk_model n=\"2\" /></hood>");
}

// Both reads append to the same parent. The two records are identical, and neither replaces the
// other. out ends up as the last element added, a child of parent.
TEST_F(InfoXDataTest, RecordsOfSeveralObjectsAllStayInOneParent) {
  AcDbObjectId second = AddToModelSpace(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)));
  ASSERT_EQ(WriteXData(nullptr, id_, Record("<hood id=\"A\"/>")), 0);
  ASSERT_EQ(WriteXData(nullptr, second, Record("<hood id=\"A\"/>")), 0);
  ticpp::Element parent("block");
  ticpp::Element out;
  ASSERT_EQ(ReadXData(nullptr, id_, &parent, &out), 0);
  ASSERT_EQ(ReadXData(nullptr, second, &parent, &out), 0);
  EXPECT_EQ(parent.ToString(), "<block><hood id=\"A\" /><hood id=\"A\" /></block>");
  EXPECT_EQ(out.Parent(), parent);
}

// Writing replaces the whole set of the object's strings, so a keyed entry from before, such as
// "LightTextH", is gone.
TEST_F(InfoXDataTest, RewritingRemovesTheLabelLink) {
  PutEntries({"L1=<light/>", "Lines=1", "LightTextH=2A4"});
  ASSERT_EQ(WriteXData(nullptr, id_, Record("<light id=\"L\"/>")), 0);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"L1=<light id=\"L\" />", "Lines=1"}));
}

// One stored state that cannot be read, and the start of the expected message. Missing XData or a
// missing count is reported silently.
struct ReadFailure {
  const char* name;
  std::vector<std::string> entries;  // empty: no XData at all
  const char* report;                // "" when nothing is reported
};

TEST_F(InfoXDataTest, RecordsThatCannotBeRebuiltGiveMinusOne) {
  const ReadFailure cases[] = {
      {"no XData", {}, ""},
      {"no count", {"L1=<hood/>"}, ""},
      {"empty count", {"Lines="}, "ReadXData "},
      {"count not a number", {"L1=<hood/>", "Lines=abc"}, "ReadXData "},
      {"piece missing", {"L1=<hood ", "L2=a=\"1\"", "Lines=3"}, "ReadXData XData value 'L3' is misssing"},
      {"not XML", {"L1=<hood", "Lines=1"}, "ReadXData "},
  };
  for (const ReadFailure& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before each case so that the transcript holds only this read's messages.
    acstubClearTranscript();
    if (c.entries.empty()) {
      AcDbObject* object = nullptr;
      ASSERT_EQ(acdbOpenObject(object, id_, AcDb::kForWrite), Acad::eOk);
      // The "no XData" case removes every value instead of storing an empty list.
      RemoveAllXDataValues(object, "Kerlo");
      object->close();
    } else {
      PutEntries(c.entries);
    }
    std::string text;
    EXPECT_EQ(Read(text), -1);
    if (*c.report)
      EXPECT_NE(Transcript().find(std::string("Kerlo Tarnvik plugin: ") + c.report), std::string::npos)
          << Transcript();
    else
      EXPECT_EQ(Transcript(), "");
  }
}

// Each missing argument gives -1, as does a parent with no value (the default-constructed none) or
// a null object id.
TEST_F(InfoXDataTest, ReadingNeedsAParentAndAnOut) {
  ASSERT_EQ(WriteXData(nullptr, id_, Record("<hood/>")), 0);
  ticpp::Element parent("block"), out, none;
  EXPECT_EQ(ReadXData(nullptr, id_, nullptr, &out), -1);
  EXPECT_EQ(ReadXData(nullptr, id_, &parent, nullptr), -1);
  EXPECT_EQ(ReadXData(nullptr, id_, &none, &out), -1);
  EXPECT_EQ(ReadXData(nullptr, AcDbObjectId::kNull, &parent, &out), -1);
}

// A default-constructed element is taken as no record. An object already open for reading cannot
// be opened for writing. In both cases the stored record stays as it was.
TEST_F(InfoXDataTest, NullRecordOrUnopenableObjectWritesNothing) {
  ASSERT_EQ(WriteXData(nullptr, id_, Record("<hood id=\"old\"/>")), 0);
  EXPECT_EQ(WriteXData(nullptr, id_, ticpp::Element()), -1);
  // Open for reading elsewhere: no write access.
  AcDbObject* reader = nullptr;
  ASSERT_EQ(acdbOpenObject(reader, id_, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(WriteXData(nullptr, id_, Record("<hood id=\"new\"/>")), -1);
  reader->close();
  std::string text;
  ASSERT_EQ(Read(text), 0);
  EXPECT_EQ(text, "<hood id=\"old\" />");
}

TEST_F(InfoXDataTest, AFailedWriteKeepsTheOldRecordWhole) {
  ticpp::Element old = Record("<hood id=\"old\" v=\"" + std::string(600, 'o') + "\"/>");
  ticpp::Element fresh = Record("<hood id=\"new\" v=\"" + std::string(900, 'n') + "\"/>");
  // Each allocation of the write in turn runs out of memory: the object holds
  // either the whole new record or the whole old one.
  int failures = 0, successes = 0;
  // The old record is rewritten first in every round. acstubFailAllocation(n) makes the nth
  // allocation fail, and 0 ends the failures. Once n passes the number of allocations the write
  // makes, the write succeeds, which the successes count checks.
  for (int n = 1; n <= 40; ++n) {
    ASSERT_EQ(WriteXData(nullptr, id_, old), 0);
    acstubFailAllocation(n);
    int rc = WriteXData(nullptr, id_, fresh);
    acstubFailAllocation(0);
    std::string text;
    ASSERT_EQ(Read(text), 0) << "allocation " << n;
    if (rc == 0) {
      ++successes;
      EXPECT_EQ(text, fresh.ToString()) << "allocation " << n;
    } else {
      ++failures;
      EXPECT_EQ(rc, -1);
      EXPECT_EQ(text, old.ToString()) << "allocation " << n;
    }
  }
  EXPECT_GT(failures, 3);
  EXPECT_GT(successes, 0);
}

// Records as they arrive in other people's drawings: cut short, changed byte
// by byte, nested deeply, grown huge, or of another kind. Every read gives 0
// with one element added, or -1 with nothing added; it never ends the process
// or hangs, and it changes nothing on the object.
class InfoXDataSweep : public InfoXDataTest {
protected:
  // Stores the entries, reads them back, and checks that the result is clear
  // and that the object still holds exactly what was stored. The result.
  int ReadStored(const std::vector<std::string>& entries, std::string* text = nullptr) {
    // The test compares against what the object holds after storing, not against the entries
    // given, because storing can cut an entry.
    PutEntries(entries);
    const std::vector<std::string> stored = Entries();
    acstubClearTranscript();
    ticpp::Element parent("block");
    ticpp::Element out;
    int rc = ReadXData(nullptr, id_, &parent, &out);
    EXPECT_TRUE(rc == 0 || rc == -1) << rc;
    int children = 0;
    // Counts the parent's children. A read of 0 must add exactly one element, and -1 must add
    // none.
    for (ticpp::Element child : parent.ChildElements()) {
      (void)child;
      ++children;
    }
    EXPECT_EQ(children, rc == 0 ? 1 : 0);
    if (rc == 0) EXPECT_FALSE(out.Value().empty());
    EXPECT_EQ(Entries(), stored) << "reading wrote to the object";
    if (text) *text = rc == 0 ? out.ToString() : "";
    return rc;
  }

  // Returned in printed form so that it compares equal to what a successful read gives back.
  static std::string HoodRecord() {
    return Record("<hood HoodLength_mm=\"2400\" HoodWidth_mm=\"1200\" HoodIHeight_mm=\"555\" "
                  "HoodHeightOfTop_mm=\"2100\" HoodHeightOfBottom_mm=\"1245\" IHeightCoverBoard_mm=\"300\" "
                  "IHoodType=\"1\" IHoodID=\"0\" VisibleLogo=\"1\" Indentation=\"1\" VisibleNorth=\"1\" "
                  "StartingNorth_mm=\"0\" LengthNorth_mm=\"0\" WidthNorth_mm=\"0\" id=\"HMI-1500\">"
                  "<wlx_class_id>OTP</wlx_class_id><wlx_class_name>dHoodType</wlx_class_name>"
                  "<family_id>HMI-*</family_id><product_id>HMI-1500</product_id>"
                  "<svdparams>L=2400;W=1200;H=555;CPH=300;LOG=1;TYP=2;XYI=0;DI=0;LI=0;</svdparams>"
                  "<info>HMI-1500</info></hood>")
        .ToString();
  }
};

TEST_F(InfoXDataSweep, RecordCutShortAtEveryLength) {
  const std::string text = HoodRecord();
  ASSERT_GT(text.size(), 2u * 251) << "spans several pieces";
  // Every prefix of the printed record is stored and read. Only the full length must give 0. The
  // shorter ones may give either result, but ReadStored checks that each is consistent.
  for (size_t n = 0; n <= text.size(); ++n) {
    SCOPED_TRACE(n);
    std::string read;
    const int rc = ReadStored(InfoXDataEntries(text.substr(0, n)), &read);
    if (n == text.size()) {
      EXPECT_EQ(rc, 0);
      EXPECT_EQ(read, text);
    }
  }
  // Entries lost from the end, the count with them or not.
  std::vector<std::string> entries = InfoXDataEntries(text);
  // Without the count, any loss of entries gives -1. With the count appended, only keeping every
  // piece (kept is one less than the entry count) gives 0.
  for (size_t kept = 0; kept < entries.size(); ++kept) {
    std::vector<std::string> cut(entries.begin(), entries.begin() + kept);
    EXPECT_EQ(ReadStored(cut), -1) << kept;
    cut.push_back(entries.back());
    EXPECT_EQ(ReadStored(cut), kept + 1 == entries.size() ? 0 : -1) << kept;
  }
}

// The fixed seed makes the 400 rounds repeat run to run. Each round changes 1 to 4 bytes to values
// from 1 to 255, so no string gets a terminator inside it.
TEST_F(InfoXDataSweep, RandomByteChanges) {
  const std::vector<std::string> entries = InfoXDataEntries(HoodRecord());
  std::mt19937 random(15);
  int read = 0, refused = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<std::string> changed = entries;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int c = 0; c < changes; ++c) {
      std::string& entry = changed[random() % changed.size()];
      if (entry.empty()) continue;
      entry[random() % entry.size()] = static_cast<char>(1 + random() % 255);
    }
    SCOPED_TRACE(round);
    (ReadStored(changed) == 0 ? read : refused)++;
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(read, 0);
}

TEST_F(InfoXDataSweep, DeepNestingIsRefusedBeforeItIsParsed) {
  struct Case {
    int depth;  // elements inside the record
    int rc;
  } cases[] = {{10, 0}, {63, 0}, {64, -1}, {1000, -1}, {200000, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    std::string text = "<hood>";
    for (int i = 0; i < c.depth; ++i) text += "<a>";
    for (int i = 0; i < c.depth; ++i) text += "</a>";
    text += "</hood>";
    EXPECT_EQ(ReadStored(InfoXDataEntries(text)), c.rc);
    if (c.rc < 0)
      EXPECT_NE(Transcript().find("ReadXData XData record nested too deeply"), std::string::npos) << Transcript();
  }
  // Unclosed, or with ">" and "/>" inside attribute values: still counted.
  std::string unclosed = "<hood>";
  // 5000 open tags, each with "/>" inside a quoted value, still count as 5000 levels of nesting.
  for (int i = 0; i < 5000; ++i) unclosed += "<a x=\"/>\">";
  EXPECT_EQ(ReadStored(InfoXDataEntries(unclosed)), -1);
  EXPECT_NE(Transcript().find("nested too deeply"), std::string::npos) << Transcript();
}

TEST_F(InfoXDataSweep, HugeRecordsAndCounts) {
  // A huge attribute reads back whole, in one pass over the entries.
  const std::string huge = Record("<hood a=\"" + std::string(1 << 20, 'h') + "\"/>").ToString();
  std::string read;
  EXPECT_EQ(ReadStored(InfoXDataEntries(huge), &read), 0);
  EXPECT_EQ(read, huge);
  // Counts far beyond the pieces there are.
  for (const char* count : {"Lines=1000000", "Lines=1e300", "Lines=inf", "Lines=-1", "Lines=nan", "Lines=2"}) {
    SCOPED_TRACE(count);
    EXPECT_EQ(ReadStored({"L1=<hood/>", count}), -1);
  }
  // "2.9" is read as 2: the two pieces join into "<hood />".
  EXPECT_EQ(ReadStored({"L1=<hood ", "L2=/>", "Lines=2.9"}), 0) << "a count is truncated";
}

// Each case is read twice: directly, and through ReadStored, which also checks that the object was
// not written. Any root kind is accepted. Only the first of two roots is added, keys match in any
// case, and of two "L1" entries the first one is used.
TEST_F(InfoXDataSweep, RecordsOfAnotherKind) {
  struct Case {
    const char* name;
    std::vector<std::string> entries;
    int rc;
    const char* element;  // the element added on 0
  } cases[] = {
      {"a light where a hood was", {"L1=<light id=\"L\"/>", "Lines=1"}, 0, "light"},
      {"a label's text record", {"L1=<text>A&amp;B</text>", "Lines=1"}, 0, "text"},
      {"only a declaration", {"L1=<?xml version=\"1.0\"?>", "Lines=1"}, -1, ""},
      {"only a comment", {"L1=<!-- nothing -->", "Lines=1"}, -1, ""},
      {"plain text", {"L1=just words", "Lines=1"}, -1, ""},
      {"two roots", {"L1=<a/><b/>", "Lines=1"}, 0, "a"},
      {"a document type", {"L1=<!DOCTYPE hood [<!ENTITY x \"y\">]><hood>&x;</hood>", "Lines=1"}, -1, ""},
      {"keys in other case", {"l1=<hood/>", "LINES=1"}, 0, "hood"},
      {"a repeated piece", {"L1=<hood/>", "L1=<other/>", "Lines=1"}, 0, "hood"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutEntries(c.entries);
    ticpp::Element parent("block");
    ticpp::Element out;
    const int rc = ReadXData(nullptr, id_, &parent, &out);
    EXPECT_EQ(rc, c.rc);
    if (rc == 0) EXPECT_EQ(out.Value(), c.element);
    EXPECT_EQ(ReadStored(c.entries), c.rc);
  }
}
