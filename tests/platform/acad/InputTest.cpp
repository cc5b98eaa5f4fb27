// Requests take their answers from the queue in order and check their kind;
// INSERT runs with pauses; the current space follows TILEMODE and CVPORT.
#include "support/DrawingFixture.h"

#include <math.h>

namespace {
const double kPi = 3.14159265358979323846;

struct Input : DrawingTest {
  AcDbObjectId block;
  void SetUp() override {
    DrawingTest::SetUp();
    block = NewBlock(L"B1");
    AppendTo(L"B1", new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  }
  int Insert() {
    // Each "\\" is a pause that takes the next queued answer: first the insertion point, then the
    // rotation. The two scales are fixed at 1.
    return acedCommandS(RTSTR, L"_.INSERT", RTSTR, L"b1", RTSTR, L"\\", RTREAL, 1.0, RTREAL, 1.0, RTSTR, L"\\",
                        RTNONE);
  }
  // Selection mode "L" takes the last entity; a null id comes back when there is none. The
  // selection set is freed before returning.
  AcDbObjectId Last() {
    ads_name ss, ent;
    AcDbObjectId id;
    if (acedSSGet(L"L", nullptr, nullptr, nullptr, ss) != RTNORM) return id;
    acedSSName(ss, 0, ent);
    acdbGetObjectId(id, ent);
    acedSSFree(ss);
    return id;
  }
  // The handle as hexadecimal text, the form a "select" answer names entities by.
  std::string Hex(AcDbObjectId id) {
    wchar_t buf[32];
    id.handle().getIntoAsciiBuffer(buf, 32);
    return acstubToUtf8(buf);
  }
};
}  // namespace

TEST_F(Input, InsertTakesPointAndRotationAndBecomesTheLastEntity) {
  // Answers are queued in the order the pauses ask for them. "angle 90" is given in degrees and
  // stored as pi/2 radians.
  Answer("point 100,200,5");
  Answer("angle 90");
  ASSERT_EQ(Insert(), RTNORM);
  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, Last(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(ref->position(), AcGePoint3d(100, 200, 5));
  EXPECT_NEAR(ref->rotation(), kPi / 2, 1e-12);
  EXPECT_EQ(ref->blockTableRecord(), block);
  AcDbBlockTableRecord* owner = nullptr;
  ASSERT_EQ(acdbOpenObject(owner, ref->ownerId(), AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(owner->name(), L"*Model_Space");
  owner->close();
  ref->close();
  EXPECT_EQ(acstubAnswersLeft(), 0u);
  EXPECT_TRUE(acstubInputFailure().empty());
}

TEST_F(Input, EscAtEitherPauseCancelsAndAddsNothing) {
  // The bar separates two answers. The first case cancels at the point pause, the second at the
  // rotation pause.
  for (const char* answers : {"point Esc", "point 1,1|angle Esc"}) {
    std::string list = answers;
    size_t bar = list.find('|');
    Answer(list.substr(0, bar));
    if (bar != std::string::npos) Answer(list.substr(bar + 1));
    EXPECT_EQ(Insert(), RTCAN) << answers;
    EXPECT_TRUE(Last().isNull()) << answers;
  }
  EXPECT_TRUE(acstubInputFailure().empty());
}

TEST_F(Input, InsertWithValuesAndBadBlock) {
  ads_point pt = {1, 2, 3};
  // Values given directly need no answers. 45 degrees becomes pi/4, and scales of 2 and 2 make Z 2
  // as well.
  EXPECT_EQ(acedCommandS(RTSTR, L"_.INSERT", RTSTR, L"B1", RTPOINT, pt, RTREAL, 2.0, RTREAL, 2.0, RTREAL, 45.0, RTNONE),
            RTNORM);
  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, Last(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(ref->position(), AcGePoint3d(1, 2, 3));
  EXPECT_NEAR(ref->rotation(), kPi / 4, 1e-12);
  EXPECT_EQ(ref->scaleFactors(), AcGePoint3d(2, 2, 2));
  ref->close();
  // An unknown block, a space's own block and an unsupported command each give RTERROR.
  EXPECT_EQ(acedCommandS(RTSTR, L"INSERT", RTSTR, L"Nope", RTPOINT, pt, RTNONE), RTERROR);
  EXPECT_EQ(acedCommandS(RTSTR, L"INSERT", RTSTR, L"*Model_Space", RTPOINT, pt, RTNONE), RTERROR);
  EXPECT_EQ(acedCommandS(RTSTR, L"_.LINE", RTNONE), RTERROR);
}

TEST_F(Input, SelectionKeepsTheScriptOrder) {
  AcDbObjectId a = AppendTo(ACDB_MODEL_SPACE, new AcDbLine);
  AcDbObjectId b = AppendTo(ACDB_MODEL_SPACE, new AcDbLine);
  AcDbObjectId c = AppendTo(ACDB_MODEL_SPACE, new AcDbLine);
  // "last" adds c a second time, so the set holds c, a, c. Duplicates are kept in script order.
  Answer("select " + Hex(c) + " " + Hex(a) + " last");
  ads_name ss;
  ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTNORM);
  Adesk::Int32 n = 0;
  ASSERT_EQ(acedSSLength(ss, &n), RTNORM);
  ASSERT_EQ(n, 3);
  AcDbObjectId expected[] = {c, a, c};
  for (int i = 0; i < 3; ++i) {
    ads_name ent;
    AcDbObjectId id;
    ASSERT_EQ(acedSSName(ss, i, ent), RTNORM);
    ASSERT_EQ(acdbGetObjectId(id, ent), Acad::eOk);
    EXPECT_EQ(id, expected[i]) << i;
  }
  ads_name ent;
  // Index 3 is past the end. A second free of the same set fails, and afterwards no selection set
  // is still alive.
  EXPECT_EQ(acedSSName(ss, 3, ent), RTERROR);
  EXPECT_EQ(acedSSFree(ss), RTNORM);
  EXPECT_EQ(acedSSFree(ss), RTERROR);
  EXPECT_EQ(acstubLiveSelectionSets(), 0u);
  (void)b;
}

TEST_F(Input, EnterAndEscGiveTheirCodes) {
  // Prompts passed with the ":$" mode; the first of them must appear in the transcript.
  const ACHAR* prompts[2] = {L"\nPick it:", L""};
  struct {
    const char* answer;
    const ACHAR* mode;
    int rc;
  } cases[] = {{"select Enter", nullptr, RTERROR}, {"select Esc", nullptr, RTCAN},
               {"pick Enter", L":$:S", RTERROR},   {"pick Esc", L":$:S", RTCAN}};
  for (auto& c : cases) {
    Answer(c.answer);
    ads_name ss;
    EXPECT_EQ(acedSSGet(c.mode, c.mode ? prompts : nullptr, nullptr, nullptr, ss), c.rc) << c.answer;
  }
  Answer("point Enter");
  Answer("point Esc");
  ads_point pt;
  EXPECT_EQ(acedGetPoint(nullptr, L"\nWhere:", pt), RTNONE);
  EXPECT_EQ(acedGetPoint(nullptr, L"\nWhere:", pt), RTCAN);
  EXPECT_NE(Transcript().find("Pick it:"), std::string::npos);
  EXPECT_TRUE(acstubInputFailure().empty());
}

TEST_F(Input, WrongKindOrNoAnswerFailsWithAMessage) {
  // A "pick" answer offered to a point request cancels the request with a message. The answer
  // stays in the queue.
  Answer("pick last");
  ads_point pt;
  EXPECT_EQ(acedGetPoint(nullptr, L"\nWhere:", pt), RTCAN);
  EXPECT_NE(acstubInputFailure().find("needs a \"point\" answer, but the next answer is test: \"pick last\""),
            std::string::npos)
      << acstubInputFailure();
  EXPECT_EQ(acstubAnswersLeft(), 1u);  // not taken
  acstubClearInputFailure();
  // With the queue emptied, a request cancels with "no answer is left".
  acstubTakeRemainingAnswers();
  ads_name ss;
  EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTCAN);
  EXPECT_NE(acstubInputFailure().find("no answer is left"), std::string::npos);
  acstubClearInputFailure();
  // Picking a handle that no entity has also cancels.
  Answer("pick 7777");
  EXPECT_EQ(acedSSGet(L":$:S", nullptr, nullptr, nullptr, ss), RTCAN);
  EXPECT_NE(acstubInputFailure().find("no entity has the handle 7777"), std::string::npos);
}

TEST_F(Input, CurrentSpaceFollowsTilemodeAndCvport) {
  AcDbObjectId paper;
  AcDbBlockTable* bt = nullptr;
  ASSERT_EQ(db()->getBlockTable(bt), Acad::eOk);
  bt->getAt(ACDB_PAPER_SPACE, paper);
  bt->close();
  struct {
    bool tilemode;
    int cvport;
    bool paperSpace;
  } cases[] = {{true, 1, false}, {true, 2, false}, {false, 1, true}, {false, 2, false}, {false, 3, false}};
  ads_point pt = {0, 0, 0};
  for (auto& c : cases) {
    db()->setTilemode(c.tilemode);
    acstubSetCvport(c.cvport);
    resbuf rb;
    ASSERT_EQ(acedGetVar(L"TILEMODE", &rb), RTNORM);
    EXPECT_EQ(rb.resval.rint, c.tilemode ? 1 : 0);
    ASSERT_EQ(acedCommandS(RTSTR, L"INSERT", RTSTR, L"B1", RTPOINT, pt, RTREAL, 1.0, RTREAL, 1.0, RTREAL, 0.0, RTNONE),
              RTNORM);
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, Last(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(e->ownerId() == paper, c.paperSpace) << c.tilemode << " " << c.cvport;
    e->close();
  }
  // With false as the second argument, reading CVPORT is expected to fail. The call after it sets
  // CVPORT 2 without false, the same way the loop does.
  acstubSetCvport(2, false);
  resbuf rb;
  EXPECT_EQ(acedGetVar(L"CVPORT", &rb), RTERROR);
  acstubSetCvport(2);
}
