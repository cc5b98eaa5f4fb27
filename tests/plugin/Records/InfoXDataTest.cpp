// Information records in XData: how the printed record is cut into entries,
// the round trip through an object, the reading failures, and that a record
// that cannot be written leaves the old one whole.
#include "DrawingSession.h"
#include "InfoXData.h"
#include "XData.h"

#include <ticpp.h>

#include <string>
#include <vector>

namespace {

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
    resbuf* chain = object->xData(L"Kerlo");
    for (resbuf* rb = chain ? chain->rbnext : nullptr; rb; rb = rb->rbnext)
      if (rb->restype == 1000) out.push_back(acstubToUtf8(rb->resval.rstring));
    if (chain) acutRelRb(chain);
    object->close();
    return out;
  }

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
    int rc = ReadXData(nullptr, id_, &parent, &out);
    text = rc == 0 ? out.ToString() : "";
    return rc;
  }

  AcDbObjectId id_;
};

ticpp::Element Record(const std::string& xml) {
  ticpp::Document document;
  document.Parse(xml);
  return document.FirstChildElement().Clone();
}

// A record whose printed text has exactly n characters.
std::string PrintedOfLength(size_t n) {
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

TEST(InfoXDataEntries, LineBreaksEndAPieceAndAreNotStored) {
  EXPECT_EQ(InfoXDataEntries("ab\ncd\r\nef"),
            (std::vector<std::string>{"L1=ab", "L2=cd", "L3=", "L4=ef", "Lines=4"}));
}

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

TEST_F(InfoXDataTest, GeometryModelChildIsLeftOut) {
  ASSERT_EQ(WriteXData(nullptr, id_, Record("<hood><fk_model n=\"1\"/><a/><fk_model n=\"2\"/></hood>")), 0);
  std::string text;
  ASSERT_EQ(Read(text), 0);
  EXPECT_EQ(text, "<hood><a /><fk_model n=\"2\" /></hood>");
}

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

TEST_F(InfoXDataTest, RewritingRemovesTheLabelLink) {
  PutEntries({"L1=<light/>", "Lines=1", "LightTextH=2A4"});
  ASSERT_EQ(WriteXData(nullptr, id_, Record("<light id=\"L\"/>")), 0);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"L1=<light id=\"L\" />", "Lines=1"}));
}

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
    acstubClearTranscript();
    if (c.entries.empty()) {
      AcDbObject* object = nullptr;
      ASSERT_EQ(acdbOpenObject(object, id_, AcDb::kForWrite), Acad::eOk);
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

TEST_F(InfoXDataTest, ReadingNeedsAParentAndAnOut) {
  ASSERT_EQ(WriteXData(nullptr, id_, Record("<hood/>")), 0);
  ticpp::Element parent("block"), out, none;
  EXPECT_EQ(ReadXData(nullptr, id_, nullptr, &out), -1);
  EXPECT_EQ(ReadXData(nullptr, id_, &parent, nullptr), -1);
  EXPECT_EQ(ReadXData(nullptr, id_, &none, &out), -1);
  EXPECT_EQ(ReadXData(nullptr, AcDbObjectId::kNull, &parent, &out), -1);
}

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
