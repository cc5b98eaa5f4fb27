// Drawings of single shape codes against hand-worked positions: dimension
// texts and key lines in picture units of the default layout, for a few codes
// of each family, with the switches and value counts that change them.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShapeFixedTexts.h"
#include "ShapeRecorder.h"
#include "ShapeTextPlacement.h"
#include "shape_state.h"
#include "zvdshapepic.h"

using calclibtest::Drawing;
using calclibtest::FixedTextAnchors;
using calclibtest::MisplacedTexts;
using calclibtest::RecordDrawing;

namespace {
class ShapeDrawings : public testing::Test {
 protected:
  void SetUp() override {
    zvdshapepic_init(GetModuleHandleA(nullptr), 0, nullptr, 0);
    zvdshapepic_create_drawing_tools();
  }
  void TearDown() override {
    zvdshapepic_destroy_drawing_tools();
    zvdshapepic_release();
  }
  void Values(std::initializer_list<int> values) {
    zvdshapepic_state& s = shapepic_state();
    memset(s.values, 0, sizeof s.values);
    short i = 0;
    for (int v : values) s.values[i++] = static_cast<short>(v);
    s.valueCount = i;
  }
  // A duct record of this width or diameter and height.
  void Duct(int width, int height = 0) {
    zvdshapepic_state& s = shapepic_state();
    memset(s.duct, 0, sizeof s.duct);
    const short w = static_cast<short>(width), h = static_cast<short>(height);
    memcpy(s.duct + 2, &w, 2);
    memcpy(s.duct + 4, &h, 2);
    s.ductCount = 1;
  }
  Drawing Draw() { return RecordDrawing([](HDC dc) { zvdshapepic_draw(dc); }); }
  static int Count(const Drawing& d, const std::string& text) { return static_cast<int>(d.TextsOf(text).size()); }
  static int ThickWidth() { return 3; }
};
}  // namespace

// Codes 101 to 119.

TEST_F(ShapeDrawings, RoundDiffuser101AndItsTwin111) {
  Values({101, 160, 370, 255, 40});
  Drawing d = Draw();
  EXPECT_TRUE(d.HasText("370", 220, 65));   // rim over (60..380, 65)
  EXPECT_TRUE(d.HasText("160", 220, 140));  // neck
  EXPECT_TRUE(d.HasText("255", 220, 400));  // disc
  EXPECT_TRUE(d.HasText("40", 420, 283));   // skirt height, vertical at x 415 from 240 to 290
  ASSERT_NE(d.FindCircle(220, 600, 160), nullptr);
  EXPECT_EQ(d.FindCircle(220, 600, 160)->pen.width, ThickWidth());
  EXPECT_EQ(d.FindCircle(220, 600, 110)->pen.style, PS_DOT);
  ASSERT_NE(d.FindSegment(110, 300, 330, 300), nullptr);
  EXPECT_EQ(d.FindSegment(110, 300, 330, 300)->pen.width, ThickWidth());
  EXPECT_TRUE(d.HasSegment(160, 240, 95, 290));
  EXPECT_TRUE(d.HasSegment(380, 270, 380, 55));  // extension line of the rim
  Values({111, 160, 370, 255, 40});
  Drawing twin = Draw();
  EXPECT_EQ(twin.segments.size(), d.segments.size());
  EXPECT_EQ(twin.AllTexts(), d.AllTexts());
}

TEST_F(ShapeDrawings, PlenumDiffuser102MissingValuesAndDuct) {
  Values({102, 400, 200, 450});
  Drawing d = Draw();
  EXPECT_EQ(Count(d, "##"), 4);  // disc, box height, neck height, skirt height
  EXPECT_TRUE(d.HasText("200", 220, 226));  // neck diameter inside the neck
  EXPECT_TRUE(d.HasText("450", 220, 390));  // rim diameter over the plan
  Duct(200);
  Drawing withDuct = Draw();
  EXPECT_TRUE(withDuct.HasText("200", 25, 143));  // across the left spigot, 85..165 at x 20
  Values({102, 400, 200, 450, 320, 300, 60, 40});
  Drawing same = Draw();
  Values({102, 450, 250, 550, 400, 350, 60, 40});
  // Another size draws the same lines; only the texts differ.
  Drawing other = Draw();
  ASSERT_EQ(same.segments.size(), other.segments.size());
  for (size_t i = 0; i < same.segments.size(); ++i)
    EXPECT_TRUE(other.HasSegment(same.segments[i].a.x, same.segments[i].a.y, same.segments[i].b.x,
                                 same.segments[i].b.y));
  EXPECT_NE(same.AllTexts(), other.AllTexts());
}

TEST_F(ShapeDrawings, FacePlate109LabelsTheRectangularDuct) {
  Values({109, 600, 300});
  Drawing without = Draw();
  EXPECT_TRUE(without.TextsOf("400x200").empty());
  Duct(400, 200);
  Drawing d = Draw();
  EXPECT_TRUE(d.HasText("400x200", -25, 418));  // vertical at x -30 across 370..430
  EXPECT_TRUE(d.HasText("600", 300, 300));   // front 200..400
  EXPECT_TRUE(d.HasText("300", 425, 418));   // its height at x 420, inside the picture
}

TEST_F(ShapeDrawings, PlenumBox107SwitchesAndCounts) {
  // 7 values, connection 2: no dimensions 13 to 16.
  Values({107, 2, 200, 300, 260, 500, 60, 40});
  Drawing seven = Draw();
  EXPECT_TRUE(seven.TextsOf("1313").empty());
  EXPECT_TRUE(seven.HasSegment(80, 168, 100, 168));  // spigot on the left face
  // 17 values, connection 2: 13, 14 and 16 but not 15.
  Values({107, 2, 200, 300, 260, 500, 60, 40, 120, 80, 60, 150, 0, 1313, 1414, 1515, 1616});
  Drawing full = Draw();
  EXPECT_EQ(Count(full, "1313"), 1);
  EXPECT_EQ(Count(full, "1414"), 1);
  EXPECT_EQ(Count(full, "1515"), 0);
  EXPECT_EQ(Count(full, "1616"), 1);
  // Exactly 16 values, connection 1: 15 and 16, the latter "##".
  Values({107, 1, 200, 300, 260, 500, 60, 40, 120, 80, 60, 150, 0, 1313, 1414, 1515});
  Drawing sixteen = Draw();
  EXPECT_EQ(Count(sixteen, "1515"), 1);
  EXPECT_TRUE(sixteen.HasText("##", 250, 440));  // from the connection (200) to the right face (300)
  ASSERT_NE(sixteen.FindCircle(200, 570, 37), nullptr);
  EXPECT_EQ(sixteen.FindCircle(200, 570, 37)->pen.width, ThickWidth());  // an outline, drawn before the dimensions
  // End piece 5: no outline at the outer edge; value 7 = 0 shows value 6 twice.
  Values({107, 1, 200, 300, 260, 500, 66, 0, 120, 80, 60, 150, 5});
  Drawing noEnd = Draw();
  EXPECT_FALSE(noEnd.HasSegment(420, 55, 420, 355));
  EXPECT_EQ(Count(noEnd, "66"), 2);
  Values({107, 1, 200, 300, 260, 500, 66, 0, 120, 80, 60, 150, 0});
  EXPECT_TRUE(Draw().HasSegment(420, 55, 420, 355));
}

// The box heights stand at the picture's left edge, the box's centre
// offsets between them and the box with their texts left of the line, the
// neck's heights inside the neck and the end piece's right of it: every text
// inside the picture.
TEST_F(ShapeDrawings, PlenumBox107FullFormKeepsItsTextsApart) {
  Values({107, 2, 200, 300, 260, 500, 60, 40, 120, 80, 60, 150, 0, 1313, 1414, 1515, 1616});
  Drawing d = Draw();
  EXPECT_TRUE(d.HasSegment(100, 30, 300, 30));    // box from x 100
  EXPECT_TRUE(d.HasText("300", 10, 223));         // box height at x 5, 30..380
  EXPECT_TRUE(d.HasSegment(92, 30, -5, 30));
  EXPECT_TRUE(d.HasText("260", 10, 588));         // lower box height, 470..670
  EXPECT_TRUE(d.HasText("1414", 67, 310));        // centre to bottom at x 72, 205..380, text left of it
  EXPECT_EQ(d.TextsOf("1414")[0].align, static_cast<UINT>(TA_RIGHT | TA_BOTTOM));
  EXPECT_TRUE(d.HasSegment(92, 205, 67, 205));    // its extension line ends short of the heights' texts
  EXPECT_TRUE(d.HasText("1313", 67, 538));        // top to centre, 470..570
  EXPECT_TRUE(d.HasText("200", 225, 223));        // across the left spigot, inside the box at x 220
  EXPECT_TRUE(d.HasSegment(108, 168, 230, 168));
  EXPECT_TRUE(d.HasText("1616", 145, 310));       // connection to bottom face, inside at x 140
  EXPECT_TRUE(d.HasText("60", 313, 223));         // neck height inside the neck at x 308, 80..330
  EXPECT_TRUE(d.HasText("80", 440, 223));         // end piece height at x 435, 55..355
  EXPECT_TRUE(d.HasText("150", 395, 765));        // end piece depth below the neck's length
  EXPECT_TRUE(d.HasText("120", 335, 720));

  Values({107, 3, 250, 350, 310, 625, 60, 40, 120, 80, 60, 150, 2, 30, 20, 100, 150});
  Drawing top = Draw();
  EXPECT_TRUE(top.HasText("150", 145, 310));      // circle's centre to bottom face, inside at x 140
  EXPECT_TRUE(top.HasSegment(200, 205, 130, 205));
  EXPECT_TRUE(top.HasText("100", 250, 420));      // circle's centre to the right face
  EXPECT_TRUE(top.HasText("250", 200, 515));      // the lower view's spigot, inside under its top
}

TEST_F(ShapeDrawings, PlenumBox107ShortFormsHeightsInsideThePicture) {
  Values({107, 1, 160, 480, 260, 220});
  Drawing one = Draw();
  EXPECT_TRUE(one.HasText("260", 435, 168));      // heights at x 430, right of the box ending at 400
  EXPECT_TRUE(one.HasText("220", 435, 398));
  Values({107, 2, 355, 710, 475, 530});
  Drawing two = Draw();
  EXPECT_TRUE(two.HasText("475", 435, 418));      // height at x 430, right of the front
  EXPECT_TRUE(two.HasSegment(408, 350, 440, 350));
  Values({107, 3, 400, 800, 600, 520});
  EXPECT_TRUE(Draw().HasText("520", 435, 418));
}

TEST_F(ShapeDrawings, LowBoxes104And116To119StandClearOfTheirHeights) {
  Values({116, 480, 290, 145, 180, 320, 200, 60, 12});
  Duct(160);
  Drawing d = Draw();
  EXPECT_TRUE(d.HasSegment(85, 85, 425, 85));     // box 85..425, from y 85
  EXPECT_TRUE(d.HasText("200", 17, 148));         // upper height at x 12, 85..175
  EXPECT_TRUE(d.HasSegment(77, 85, 2, 85));
  EXPECT_TRUE(d.HasText("60", 17, 223));          // lower height, 175..235
  EXPECT_TRUE(d.HasText("290", 17, 548));         // depth of the plan, 420..640
  EXPECT_TRUE(d.HasText("480", 255, 55));         // length over the elevation, below the title
  EXPECT_TRUE(d.HasText("12", 415, 305));         // plate, small dimension at x 405
  EXPECT_TRUE(d.HasText("160", 545, 148));        // duct right of the picture
  EXPECT_TRUE(d.HasText("145", 155, 705));        // box end to the parts' centre (225)
  EXPECT_TRUE(d.HasText("180", 225, 745));
  EXPECT_TRUE(d.HasText("320", 225, 785));
  EXPECT_NE(d.FindCircle(225, 530, 140), nullptr);

  Values({119, 480, 290, 145, 180, 265, 400, 200, 60, 12});
  Drawing plate = Draw();
  EXPECT_TRUE(plate.HasText("265", 485, 548));    // plate depth at x 490 with its text left of the line
  EXPECT_EQ(plate.TextsOf("265")[0].align, static_cast<UINT>(TA_RIGHT | TA_BOTTOM));
  EXPECT_TRUE(plate.HasSegment(373, 410, 500, 410));
}

// The plan of 104 shows its upper box 340 x 240 and both edges of the lower
// box dotted under it.
TEST_F(ShapeDrawings, NozzleBox104PlanAndLowerBox) {
  Values({104, 225, 275, 425, 165, 80, 15});
  Drawing nozzle = Draw();
  EXPECT_TRUE(nozzle.HasText("165", 17, 148));
  EXPECT_TRUE(nozzle.HasText("425", 255, 55));
  EXPECT_TRUE(nozzle.HasText("225", 17, 548));    // depth ...
  EXPECT_TRUE(nozzle.HasText("225", 225, 720));   // ... and the lower box's width
  EXPECT_TRUE(nozzle.HasText("275", 225, 775));   // plate
  EXPECT_TRUE(nozzle.HasSegment(105, 175, 345, 175));  // lower box 240 wide under the parts' centre
  EXPECT_TRUE(nozzle.HasSegment(85, 410, 425, 410));   // plan 340 x 240
  EXPECT_TRUE(nozzle.HasSegment(425, 650, 85, 650));
  for (int x : {105, 345}) {
    const calclibtest::Segment* edge = nozzle.FindSegment(x, 410, x, 650);
    ASSERT_NE(edge, nullptr) << x;
    EXPECT_EQ(edge->pen.style, PS_DOT) << x;
  }
}

TEST_F(ShapeDrawings, SquareDiffuser103WidthsBelowThePlan) {
  Values({103, 160, 320, 420, 240, 20});
  Drawing d = Draw();
  EXPECT_NE(d.FindCircle(220, 525, 75), nullptr);
  EXPECT_TRUE(d.HasSegment(71, 376, 369, 376));   // plate 298 about 525
  EXPECT_TRUE(d.HasText("320", 220, 725));        // box, 30 below the plate's lower edge (674)
  EXPECT_TRUE(d.HasSegment(93, 660, 93, 735));
  EXPECT_TRUE(d.HasText("420", 220, 775));        // plate
  EXPECT_TRUE(d.HasText("20", 40, 318));          // plate thickness beside the elevation
}

TEST_F(ShapeDrawings, RoundPlenum110SpigotMeetsTheRoundBox) {
  Values({110, 360, 160, 370, 255, 260, 60, 40});
  Drawing d = Draw();
  EXPECT_NE(d.FindCircle(220, 590, 100), nullptr);
  EXPECT_TRUE(d.HasSegment(111, 545, 131, 545));
  EXPECT_TRUE(d.HasSegment(111, 635, 131, 635));
  EXPECT_TRUE(d.HasSegment(100, 80, 120, 80));    // the elevation's spigot on the box face
}

// Codes 120 to 133.

TEST_F(ShapeDrawings, Displacement120HeightAndBaseLine) {
  Values({120, 200, 300, 500, 300});
  Drawing five = Draw();
  EXPECT_FALSE(five.HasSegment(70, 329, 350, 329));
  EXPECT_TRUE(five.HasText("300", 415, 223));  // value 2 alone, vertical at x 410 from 40 to 370
  Values({120, 200, 300, 500, 300, 50});
  Drawing six = Draw();
  EXPECT_TRUE(six.HasSegment(70, 329, 350, 329));
  EXPECT_TRUE(six.HasText("350", 415, 223));
  EXPECT_TRUE(six.HasText("500", 210, 430));  // width over the plan
  EXPECT_TRUE(six.HasText("200", 210, 480));  // connection
  EXPECT_TRUE(six.HasText("300", 415, 658));  // depth, 550..730 at x 410
  EXPECT_NE(six.FindCircle(210, 640, 70), nullptr);
  EXPECT_TRUE(six.HasSegment(140, 20, 140, 40));
  EXPECT_TRUE(six.HasSegment(358, 40, 420, 40));
  Values({120, 200, 300});
  Drawing three = Draw();
  EXPECT_EQ(Count(three, "##"), 2);  // width and depth
  Values({120, 200, 32767, 500, 300, 32767});
  EXPECT_EQ(Count(Draw(), "65534"), 1);  // summed in 32 bits
}

TEST_F(ShapeDrawings, Displacement123And129CountsDecide) {
  Values({123, 200, 520, 900});
  EXPECT_TRUE(Draw().HasText("900", 415, 223));
  Values({123, 200, 520, 900, 100});
  EXPECT_TRUE(Draw().HasText("1000", 415, 223));
  Values({129, 250, 1200, 750, 550, 80, 100});
  Drawing band = Draw();
  EXPECT_TRUE(band.HasSegment(70, 370, 350, 370));
  EXPECT_TRUE(band.HasSegment(350, 410, 70, 410));
  EXPECT_TRUE(band.HasText("1300", 415, 243));  // 40..410
  Values({129, 250, 1200, 750, 550, 80});
  Drawing plain = Draw();
  EXPECT_FALSE(plain.HasSegment(350, 410, 70, 410));
  EXPECT_TRUE(plain.HasText("1200", 415, 223));
  // One centre mark, the connection's in the plan; none on the elevation.
  EXPECT_NE(plain.FindCircle(210, 610, 10), nullptr);
  EXPECT_EQ(plain.FindCircle(210, 40, 10), nullptr);
  EXPECT_EQ(band.FindCircle(210, 40, 10), nullptr);
}

TEST_F(ShapeDrawings, Displacement126BaseLineFrom11Values) {
  Values({126, 250, 250, 250, 1200, 700, 350, 30, 0, 0});
  Drawing ten = Draw();
  EXPECT_TRUE(ten.HasText("1200", 435, 328));  // 190..430 at x 430
  EXPECT_FALSE(ten.HasSegment(70, 400, 350, 400));
  Values({126, 250, 250, 250, 1200, 700, 350, 30, 0, 0, 100});
  Drawing eleven = Draw();
  EXPECT_TRUE(eleven.HasText("1300", 435, 328));
  EXPECT_TRUE(eleven.HasSegment(70, 400, 350, 400));
}

TEST_F(ShapeDrawings, SteppedProfile133IsThinWithInwardArrows) {
  Values({133, 0, 1200, 1080, 60, 30});
  Drawing d = Draw();
  for (const auto& s : d.segments) EXPECT_EQ(s.pen.width, 1);
  EXPECT_TRUE(d.HasSegment(250, 350, 150, 350));
  // Value 5 from (250, 500) to (150, 500): the first arrowhead points left at 250.
  EXPECT_TRUE(d.HasPolyline({{262, 506}, {250, 500}, {262, 494}}));
  EXPECT_TRUE(d.HasPolyline({{138, 506}, {150, 500}, {138, 494}}));
  EXPECT_TRUE(d.HasText("30", 200, 500));
  // Value 4 from (350, 400) up to (350, 350): arrowheads at 400 up, at 350 down.
  EXPECT_TRUE(d.HasPolyline({{344, 412}, {350, 400}, {356, 412}}));
  EXPECT_TRUE(d.HasText("60", 355, 393));
}

// Codes 140 to 192.

TEST_F(ShapeDrawings, CeilingProfile165ToScale) {
  Values({165, 1800, 300, 250, 0, 90});
  Duct(125);
  Drawing d = Draw();
  EXPECT_TRUE(d.HasSegment(150, 200, 350, 200));  // top edge, W = 200
  EXPECT_TRUE(d.HasSegment(350, 200, 350, 313));  // right side down to Hs = 113
  EXPECT_TRUE(d.HasSegment(203, 366, 297, 366));  // bottom edge, Wb = 94 at H = 166
  ASSERT_EQ(d.arcs.size(), 2u);
  EXPECT_EQ(d.arcs[0].box.left, 150);
  EXPECT_EQ(d.arcs[0].box.right, 256);  // radius 53
  EXPECT_NE(d.FindCircle(250, 260, 31), nullptr);
  EXPECT_TRUE(d.HasText("90", 395, 248));    // 200..260 at x 390
  EXPECT_TRUE(d.HasText("125", 250, 170));   // 219..281 at y 170
  EXPECT_TRUE(d.HasText("300", 250, 110));   // width at y0 - 90
  EXPECT_TRUE(d.HasText("250", 95, 301));    // height at x 90 from 200 to 366
  EXPECT_TRUE(d.HasSegment(-150, 516, 650, 516));  // long view from 516
  EXPECT_TRUE(d.HasSegment(650, 682, -150, 682));  // to 682
  EXPECT_TRUE(d.HasSegment(-150, 545, -180, 545));
  EXPECT_TRUE(d.HasSegment(-180, 607, -150, 607));
  EXPECT_TRUE(d.HasText("1800", 250, 732));

  Values({165, 1200, 300, 250, 0, 0});
  Drawing flat = Draw();
  EXPECT_NE(flat.FindCircle(250, 240, 31), nullptr);  // 60 mm below the top
  EXPECT_TRUE(flat.HasText("0", 395, 218));            // a dimension of no length
  EXPECT_FALSE(flat.HasSegment(-150, 545, -180, 545));
  EXPECT_EQ(flat.FindSegment(-150, 545, -180, 545), nullptr);

  shapepic_state().ductCount = 0;
  memset(shapepic_state().duct, 0, sizeof shapepic_state().duct);
  Drawing noDuct = Draw();
  EXPECT_TRUE(noDuct.ellipses.empty());
  EXPECT_TRUE(noDuct.TextsOf("125").empty());
}

TEST_F(ShapeDrawings, CeilingProfiles163And164) {
  Values({163, 1200, 450, 300, 60, 330, 150, 0});
  Duct(160);
  Drawing d163 = Draw();
  EXPECT_TRUE(d163.ellipses.empty());  // value 7 = 0: no circle in the profile
  // ... but the stub, centred on the long view's top edge (y1 = 150 + 220 + 200).
  EXPECT_TRUE(d163.HasSegment(-150, 517, -180, 517));
  EXPECT_TRUE(d163.HasSegment(-180, 623, -150, 623));
  EXPECT_TRUE(d163.HasSegment(150, 150, 350, 150));  // top edge B = 200

  Values({164, 1200, 300, 250, 0, 0, 280, 0, 40});
  Duct(160);
  Drawing narrow = Draw();
  EXPECT_TRUE(narrow.HasSegment(175, 100, 325, 100));  // top 170 wide
  EXPECT_TRUE(narrow.ellipses.empty());
  EXPECT_TRUE(narrow.TextsOf("160").empty());
  EXPECT_FALSE(narrow.HasSegment(0, 535, -30, 535));
  Values({164, 2400, 300, 340, 0, 0, 280, 140, 40});
  Drawing wide = Draw();
  EXPECT_TRUE(wide.HasSegment(150, 100, 350, 100));  // top 220 wide
  EXPECT_NE(wide.FindCircle(250, 205, 41), nullptr);
  EXPECT_TRUE(wide.HasText("140", 95, 256));  // 280 - 140 at x 90 from 205 to 271
  EXPECT_TRUE(wide.HasText("160", 415, 223));
  EXPECT_TRUE(wide.HasText("320", 605, 563));  // 280 + 40 from 449 to 642 at x 600
}

TEST_F(ShapeDrawings, PlenumBox160ShortForm) {
  Values({160, 1000, 400, 350, 3});
  Duct(250);
  Drawing d = Draw();
  EXPECT_TRUE(d.HasSegment(235, 160, 235, 140));
  EXPECT_TRUE(d.HasSegment(295, 160, 295, 140));
  EXPECT_NE(d.FindCircle(265, 540, 30), nullptr);
  EXPECT_TRUE(d.HasText("250", 265, 110));
  EXPECT_TRUE(d.HasText("1000", 265, 340));
  EXPECT_TRUE(d.TextsOf("0").empty());  // no texts of values 5 and 6 in the short form
}

TEST_F(ShapeDrawings, LightsAndHoods) {
  Values({151, 200, 1200, 50});
  EXPECT_FALSE(Draw().HasSegment(120, 730, 280, 470));
  Values({141, 300, 1200, 60});
  Drawing d141 = Draw();
  EXPECT_TRUE(d141.HasSegment(120, 730, 280, 470));
  EXPECT_TRUE(d141.HasText("300", 200, 150));
  EXPECT_TRUE(d141.HasText("60", 455, 318));

  Values({182, 2000, 550, 1});
  Drawing plus = Draw();
  EXPECT_TRUE(plus.HasSegment(50, 300, 350, 300));
  EXPECT_NE(plus.FindCircle(200, 400, 40), nullptr);
  EXPECT_TRUE(plus.HasSegment(172, 400, 228, 400));
  EXPECT_TRUE(plus.HasSegment(200, 372, 200, 428));
  Values({180, 2000, 550, 200, 7});
  Drawing none = Draw();
  EXPECT_EQ(none.FindCircle(200, 600, 40), nullptr);
  EXPECT_EQ(none.ellipses.size(), 4u);  // the centre marks alone
  EXPECT_TRUE(none.HasText("200", 455, 318));
  EXPECT_TRUE(none.HasText("550", 455, 618));
}

TEST_F(ShapeDrawings, HalfRound192HeightSpansWhatItMeasures) {
  Values({192, 200, 900, 600, 300, 150});
  Drawing single = Draw();
  EXPECT_TRUE(single.HasText("900", 415, 223));  // the single box, 40..370
  EXPECT_TRUE(single.HasSegment(358, 40, 420, 40));
  EXPECT_FALSE(single.HasSegment(358, 180, 420, 180));
  Values({192, 200, 900, 600, 300, 150, 120});
  Drawing stacked = Draw();
  EXPECT_TRUE(stacked.HasText("900", 415, 293));  // the lower box, 180..370
  EXPECT_TRUE(stacked.HasSegment(358, 180, 420, 180));
  Values({192, 200, 900, 600, 300, 150, 120, 100});
  EXPECT_TRUE(Draw().HasText("1000", 415, 313));  // lower box and band, 180..410
}

// Texts whose places the drawings choose stand inside the 500 x 840 picture,
// clear of the title and of each other; the ducts' dimensions at x 540 and
// x -30 keep their given places outside it, across their spigots.
TEST_F(ShapeDrawings, OwnTextsStandInsideThePicture) {
  struct Case {
    const char* title;
    std::initializer_list<int> values;
    int ductWidth, ductHeight;
  };
  const Case cases[] = {
      {"PBX-160", {107, 1, 160, 260, 220, 400, 60, 40, 120, 80, 60, 150, 0, 30, 20, 100, 150}, 0, 0},
      {"PBX-200", {107, 2, 200, 300, 260, 500, 60, 40, 120, 80, 60, 150, 1, 30, 20, 100, 150}, 0, 0},
      {"PBX-250", {107, 3, 250, 350, 310, 625, 60, 40, 120, 80, 60, 150, 2, 30, 20, 100, 150}, 0, 0},
      {"PBX-315", {107, 1, 315, 945, 415, 375}, 0, 0},
      {"PBX-355", {107, 2, 355, 710, 475, 530}, 0, 0},
      {"PBX-400", {107, 3, 400, 800, 600, 520}, 0, 0},
      {"LVN-200", {104, 300, 350, 500, 240, 80, 15}, 200, 0},
      {"EGR-600x300", {109, 600, 300}, 600, 300},
      {"GRO-200", {114, 200, 440, 280, 200}, 0, 0},
      {"LBS-250", {116, 750, 450, 225, 270, 500, 290, 60, 12}, 250, 0},
      {"LBQ-250", {117, 750, 450, 225, 270, 500, 290, 60, 12}, 250, 0},
      {"LBR-250", {118, 750, 450, 225, 270, 500, 290, 60, 12}, 250, 0},
      {"LBP-250", {119, 750, 450, 225, 270, 450, 625, 290, 60, 12}, 250, 0},
      {"CDP-250", {102, 450, 250, 550, 400, 350, 60, 40}, 250, 0},
      {"CPR-250", {110, 450, 250, 550, 400, 350, 60, 40}, 250, 0},
      {"CDT-250", {115, 450, 250, 550, 400, 350, 60, 40}, 250, 0},
      {"DUH-250", {192, 250, 1200, 750, 375, 150}, 0, 0},
  };
  for (const Case& c : cases) {
    Values(c.values);
    shapepic_state().ductCount = 0;
    if (c.ductWidth) Duct(c.ductWidth, c.ductHeight);
    strcpy(shapepic_state().shownTitle, c.title);
    const std::vector<short> values(c.values.begin(), c.values.end());
    const std::vector<POINT> fixed = FixedTextAnchors(values.data(), static_cast<int>(values.size()));
    for (const std::string& problem : MisplacedTexts(Draw(), fixed)) ADD_FAILURE() << c.title << ": " << problem;
  }
}
