// The placement attributes the export adds to an item: their forms, zero
// always without a sign, and only for the kinds of object the import places.
#include "ProjectItemPlacement.h"

#include <acad/AcDbEntities.h>
#include <ticpp.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

// The double nearest to pi/2. Multiples of it give rotations of a quarter, a half and three
// quarters of a turn in radians. Their sines and cosines come out as tiny nonzero values instead
// of exact zeros.
const double kQuarter = 1.5707963267948966;

// One object to place, built fresh for each run by make, and the attributes compared on the item.
// Attributes not listed are not compared, but the whole item is still searched for a negative
// zero.
struct Case {
  const char* name;
  std::function<AcDbEntity*()> make;
  std::map<std::string, std::string> attributes;  // those checked
};

// A block reference at (x, y, z) with a null block id, turned by rotation radians. The caller owns
// the returned entity. A failed setRotation is recorded, but the reference is still returned.
AcDbEntity* Reference(double x, double y, double z, double rotation) {
  AcDbBlockReference* reference = new AcDbBlockReference(AcGePoint3d(x, y, z), AcDbObjectId());
  EXPECT_EQ(reference->setRotation(rotation), Acad::eOk);
  return reference;
}

AcDbEntity* Text(double rotation, double height) {
  AcDbText* text = new AcDbText(AcGePoint3d(-0.000001, 0, 0), L"53W", AcDbObjectId(), height, rotation);
  EXPECT_EQ(text->setAlignmentPoint(AcGePoint3d(-0.0, 5, -0.000004)), Acad::eOk);
  return text;
}

// Height is fixed at 250 and only rotation and width vary. A width of -0.0 must be written as "0".
AcDbEntity* MText(double rotation, double width) {
  AcDbMText* mtext = new AcDbMText;
  EXPECT_EQ(mtext->setContents(L"KERLO"), Acad::eOk);
  EXPECT_EQ(mtext->setTextHeight(250), Acad::eOk);
  EXPECT_EQ(mtext->setWidth(width), Acad::eOk);
  EXPECT_EQ(mtext->setRotation(rotation), Acad::eOk);
  return mtext;
}

// At three quarters of a turn, cos is about -1.8e-16, so a plain five-place print of the direction
// would start "-0.00000". Every case instead expects "0.00000 -1.00000 0.00000".
TEST(ProjectItemPlacement, NumbersAreWrittenWithoutASignedZero) {
  const Case cases[] = {
      {"a block reference turned three quarters", [] { return Reference(1000, 2000, 2100, 3 * kQuarter); },
       {{"position", "1000.00000 2000.00000 2100.00000"},
        {"direction", "0.00000 -1.00000 0.00000"},
        {"normal", "0.00000 0.00000 1.00000"}}},
      {"a block reference turned a quarter", [] { return Reference(0, 0, 0, kQuarter); },
       {{"direction", "0.00000 1.00000 0.00000"}}},
      {"a block reference turned a half", [] { return Reference(0, 0, 0, 2 * kQuarter); },
       {{"direction", "-1.00000 0.00000 0.00000"}}},
      {"a block reference at coordinates that round to zero",
       [] { return Reference(-0.000004, -0.0, -0.00001, 0); },
       {{"position", "0.00000 0.00000 -0.00001"}}},
      {"a text at negative zero", [] { return Text(-0.0, 250); },
       {{"position", "0.00000 0.00000 0.00000"},
        {"alignmentpoint", "0.00000 5.00000 0.00000"},
        {"rotation", "0"},
        {"height", "250"}}},
      {"a text turned a half", [] { return Text(2 * kQuarter, 2.5); }, {{"rotation", "3.14159"}, {"height", "2.5"}}},
      {"a multi-line text turned three quarters", [] { return MText(3 * kQuarter, -0.0); },
       {{"direction", "0.00000 -1.00000 0.00000"}, {"width", "0"}, {"textheight", "250"}}},
  };
  for (const Case& c : cases) {
    // Labels any failure inside this iteration with the case name.
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> entity(c.make());
    ticpp::Element item("item");
    // An ASSERT inside the loop ends the whole test at the first object that gets no attributes.
    ASSERT_TRUE(AddPlacementAttributes(entity.get(), item));
    for (const auto& attribute : c.attributes) EXPECT_EQ(item.GetAttribute(attribute.first), attribute.second);
    // Scans the full printed item, including attributes the case does not list, for a five-place
    // negative zero and for an attribute value of exactly "-0".
    EXPECT_EQ(item.ToString().find("-0.00000"), std::string::npos) << item.ToString();
    EXPECT_EQ(item.ToString().find("\"-0\""), std::string::npos) << item.ToString();
  }
}

// Any other kind of entity, such as a line, gives false and leaves the element with no attributes,
// so it prints as "<hood />".
TEST(ProjectItemPlacement, OtherObjectsGetNothing) {
  std::unique_ptr<AcDbEntity> line(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  ticpp::Element item("hood");
  EXPECT_FALSE(AddPlacementAttributes(line.get(), item));
  EXPECT_EQ(item.ToString(), "<hood />");
}

}  // namespace
