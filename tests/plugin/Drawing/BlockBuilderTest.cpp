// The block builder: how a geometry model's items become entities of a block,
// free block names, the entity writer's failures, and INSERT.
#include "BlockBuilder.h"
#include "BlockEntityWriter.h"
#include "DrawingSession.h"

#include <Formek640.h>

#include <string>
#include <vector>

namespace {

// Each item is one entry of the geometry model: a code, a pen and a point.
struct Item {
  int code, pen;
  double x, y, z;
};

// A geometry model of the items, released when it goes.
class Model {
public:
  // Items are added in the order given. The pointer from get is valid only while the Model lives,
  // and the destructor releases the model.
  explicit Model(const std::vector<Item>& items) {
    fk_model_init(&model_);
    for (const Item& i : items) fk_model_add(&model_, i.code, i.pen, i.x, i.y, i.z);
  }
  ~Model() { fk_model_release(&model_); }
  const fk_model* get() const { return &model_; }

private:
  fk_model model_{};
};

// One line per entity of the block: kind, layer and the values that matter.
std::vector<std::string> Describe(AcDbObjectId block) {
  std::vector<std::string> out;
  AcDbBlockTableRecord* rec = nullptr;
  // Every entity is closed, then the iterator is deleted and the record closed, so the fixture's
  // check that nothing stayed open can pass.
  if (acdbOpenObject(rec, block, AcDb::kForRead) != Acad::eOk) return {"(block does not open)"};
  AcDbBlockTableRecordIterator* it = nullptr;
  rec->newIterator(it);
  for (; !it->done(); it->step()) {
    AcDbEntity* e = nullptr;
    // An entity that fails to open is skipped and gets no line.
    if (it->getEntity(e) != Acad::eOk) continue;
    char text[200];
    std::string layer = acstubToUtf8(e->layer());
    if (AcDbLine* l = AcDbLine::cast(e)) {
      snprintf(text, sizeof text, "line %s %g,%g-%g,%g", layer.c_str(), l->startPoint().x, l->startPoint().y,
               l->endPoint().x, l->endPoint().y);
    } else if (AcDbCircle* c = AcDbCircle::cast(e)) {
      snprintf(text, sizeof text, "circle %s %g,%g r%g", layer.c_str(), c->center().x, c->center().y, c->radius());
    } else if (AcDbEllipse* el = AcDbEllipse::cast(e)) {
      snprintf(text, sizeof text, "ellipse %s %g,%g ratio %g", layer.c_str(), el->center().x, el->center().y,
               el->radiusRatio());
    } else if (AcDbFace* f = AcDbFace::cast(e)) {
      AcGePoint3d p3;
      // Vertex 3 is the fourth corner. A three-corner face repeats its third point there, which is
      // why both three-corner cases read p3 1,1.
      f->getVertexAt(3, p3);
      snprintf(text, sizeof text, "face %s p3 %g,%g invisible %u", layer.c_str(), p3.x, p3.y,
               (unsigned)f->invisibleEdgeFlags());
    } else {
      snprintf(text, sizeof text, "other %s", layer.c_str());
    }
    // Colour index 256 is ByLayer. Any other colour adds a line before the entity's own line.
    if (e->colorIndex() != 256) out.push_back("colour not by layer");
    out.push_back(text);
    e->close();
  }
  delete it;
  rec->close();
  return out;
}

class BlockBuilderTest : public DrawingSession {};

}  // namespace

struct WalkCase {
  const char* name;
  std::vector<Item> items;
  std::vector<std::string> entities;
};

// Code 1001 starts a chain, 1002 continues it and 1003 ends it, and each segment is a line on the
// layer of its starting point's pen (pen 1 gives L1 up to pen 4 giving L4). A circle takes a
// centre (1021), a normal (1022) and a radius vector (1023), so (2,0,0) gives r2. An ellipse reads
// its ratio from the fourth item's z. For faces, each edge starting at a pen 99 corner sets its
// bit: corners 1 and 3 give 2+8=10, and a three-corner face always sets bit 3, giving 8, or 9 with
// corner 0.
TEST_F(BlockBuilderTest, ModelItemsBecomeEntities) {
  const WalkCase cases[] = {
      {"no items", {}, {}},
      {"chain to its last point, then a circle",
       {{1001, 1, 0, 0, 0}, {1002, 2, 1, 0, 0}, {1003, 3, 1, 1, 0},
        {1021, 4, 5, 5, 0}, {1022, 0, 0, 0, 1}, {1023, 0, 2, 0, 0}},
       {"line L1 0,0-1,0", "line L2 1,0-1,1", "circle L4 5,5 r2"}},
      {"chain without its last point runs to the end",
       {{1001, 1, 0, 0, 0}, {1002, 1, 1, 0, 0}, {1002, 1, 2, 0, 0}},
       {"line L1 0,0-1,0", "line L1 1,0-2,0"}},
      {"circle among the last two items is skipped", {{1021, 1, 0, 0, 0}, {1022, 1, 0, 0, 1}}, {}},
      {"ellipse with its four items, then one among the last three",
       {{1011, 3, 1, 2, 0}, {1012, 0, 0, 0, 1}, {1013, 0, 4, 0, 0}, {1014, 0, 0, 6.28318530717958647692, 0.5},
        {1011, 1, 0, 0, 0}, {1012, 0, 0, 0, 1}, {1013, 0, 1, 0, 0}},
       {"ellipse L3 1,2 ratio 0.5"}},
      {"four-corner face, pen 99 edges invisible",
       {{2001, 2, 0, 0, 0}, {2002, 99, 1, 0, 0}, {2002, 1, 1, 1, 0}, {2002, 99, 0, 1, 0}},
       {"face L2 p3 0,1 invisible 10"}},
      {"third corner 2002 without a fourth item: three corners",
       {{2001, 1, 0, 0, 0}, {2002, 1, 1, 0, 0}, {2002, 1, 1, 1, 0}},
       {"face L1 p3 1,1 invisible 8"}},
      {"three-corner face then unknown codes",
       {{2001, 99, 0, 0, 0}, {2002, 1, 1, 0, 0}, {2003, 1, 1, 1, 0}, {3001, 1, 0, 0, 0}, {2010, 1, 0, 0, 0}},
       {"face L1 p3 1,1 invisible 9"}},
  };
  int n = 0;
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    Model model(c.items);
    std::string name = "B" + std::to_string(++n);
    // The name differs for each case (B1, B2 and so on) because a taken name yields no block. The
    // block must then be found under that name.
    AcDbObjectId block = block_build_from_a2d(name.c_str(), "L1", "L2", "L3", "L4", model.get());
    ASSERT_FALSE(block.isNull());
    EXPECT_EQ(block, block_get_id(name.c_str()));
    EXPECT_EQ(Describe(block), c.entities);
  }
}

// Building again under the same name and creating an invalid name both give null, and neither
// leaves anything in the block table.
TEST_F(BlockBuilderTest, ATakenNameGivesNoBlock) {
  Model model({});
  ASSERT_FALSE(block_build_from_a2d("Kerlo1", "Kerlo", "Kerlo", "Kerlo", "Kerlo", model.get()).isNull());
  EXPECT_TRUE(block_build_from_a2d("Kerlo1", "Kerlo", "Kerlo", "Kerlo", "Kerlo", model.get()).isNull());
  EXPECT_TRUE(block_create("bad<name").isNull());
  EXPECT_EQ(BlockNames(), std::vector<std::string>{"Kerlo1"});
}

// The free name is the prefix followed by the smallest positive number not taken: with Kerlo1 and
// Kerlo2 present it is Kerlo3. Only the current drawing counts, so after a new drawing the prefix
// "kerlo" gets kerlo1, keeping the given case. A null prefix returns -1.
TEST_F(BlockBuilderTest, FreeNameIsTheFirstNumberNotTaken) {
  char name[16];
  ASSERT_EQ(block_get_free_blkname("Kerlo", name), 0);
  EXPECT_STREQ(name, "Kerlo1");
  block_create("Kerlo1");
  block_create("Kerlo2");
  ASSERT_EQ(block_get_free_blkname("Kerlo", name), 0);
  EXPECT_STREQ(name, "Kerlo3");
  block_create("Kerlo5");
  acstubNewDrawing();
  block_create("Kerlo2");
  block_create("Kerlo7");
  ASSERT_EQ(block_get_free_blkname("kerlo", name), 0);
  EXPECT_STREQ(name, "kerlo1");
  EXPECT_EQ(block_get_free_blkname(nullptr, name), -1);
}

// block_has_name returns 0 when the name is found, matching without regard to case (KERLO1 finds
// Kerlo1), and -1 when it is absent or the table is null.
TEST_F(BlockBuilderTest, HasNameNeedsATable) {
  block_create("Kerlo1");
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db()->getBlockTable(table, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(block_has_name(table, "KERLO1"), 0);
  EXPECT_EQ(block_has_name(table, "Kerlo2"), -1);
  table->close();
  EXPECT_EQ(block_has_name(nullptr, "Kerlo1"), -1);
}

// The errors come in this order: a null entity, then a missing block, then a layer that cannot be
// made. Each failed call leaves nothing in the block.
TEST_F(BlockBuilderTest, WriterFailuresDiscardTheEntity) {
  BlockEntityWriter writer;
  writer.SetBlockName("Missing");
  writer.SetLayer("Kerlo");
  EXPECT_EQ(writer.Append(nullptr), BLOCK_APPEND_NO_ENTITY);
  EXPECT_EQ(writer.AppendLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), BLOCK_APPEND_NO_BLOCK);
  writer.SetBlockName("B");
  block_create("B");
  writer.SetLayer("bad<layer");
  EXPECT_EQ(writer.AppendCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1), BLOCK_APPEND_NO_LAYER);
  writer.SetLayer("Kerlo");
  writer.SetLinetype("CONTINUOUS");
  EXPECT_EQ(writer.AppendArc(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1, 0, 1), BLOCK_APPEND_OK);
  EXPECT_EQ(writer.AppendText(AcGePoint3d(0, 0, 0), "text", AcDbObjectId::kNull, 2.5, 0), BLOCK_APPEND_OK);
  EXPECT_EQ(Describe(block_get_id("B")), (std::vector<std::string>{"other Kerlo", "other Kerlo"}));
  // TearDown checks that nothing stayed open.
}

// With both pauses set, the point and the angle come from the queued answers rather than the
// arguments. So (5,5,5) is ignored, and 90 degrees becomes π/2 radians.
TEST_F(BlockBuilderTest, InsertPlacesTheReferenceOnTheLayer) {
  Model model({{1001, 1, 0, 0, 0}, {1003, 1, 100, 0, 0}});
  ASSERT_FALSE(block_build_from_a2d("Kerlo1", "Kerlo", "Kerlo", "Kerlo", "Kerlo", model.get()).isNull());
  Answer("point 10,20,0");
  Answer("angle 90");
  AcDbObjectId ref = block_insertblockref("Kerlo1", "Kerlo", true, AcGePoint3d(5, 5, 5), true, 0, 1);
  ASSERT_FALSE(ref.isNull());
  AcDbBlockReference* br = nullptr;
  ASSERT_EQ(acdbOpenObject(br, ref, AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(br->layer(), L"Kerlo");
  EXPECT_EQ(br->position(), AcGePoint3d(10, 20, 0));
  EXPECT_NEAR(br->rotation(), 3.14159265358979 / 2, 1e-9);
  EXPECT_EQ(br->blockTableRecord(), block_get_id("Kerlo1"));
  br->close();
  // Without pauses: the point and the rotation given.
  AcDbObjectId fixed = block_insertblockref("Kerlo1", "Other", false, AcGePoint3d(1, 2, 3), false, 45, 2);
  ASSERT_FALSE(fixed.isNull());
  ASSERT_EQ(acdbOpenObject(br, fixed, AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(br->layer(), L"Other");
  EXPECT_EQ(br->position(), AcGePoint3d(1, 2, 3));
  // The last argument, 2, becomes an equal scale factor on all three axes.
  EXPECT_EQ(br->scaleFactors(), AcGePoint3d(2, 2, 2));
  br->close();
}

TEST_F(BlockBuilderTest, EscDuringInsertGivesNoReferenceAndNoLayer) {
  block_create("Kerlo1");
  // Each answer list is split at '|' and queued part by part. Esc at the first prompt or at the
  // second gives no reference.
  for (const char* answers : {"point Esc", "point 1,1|angle Esc"}) {
    std::string all = answers;
    for (size_t at = 0; at != std::string::npos;) {
      size_t bar = all.find('|', at);
      Answer(all.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
      at = bar == std::string::npos ? bar : bar + 1;
    }
    EXPECT_TRUE(block_insertblockref("Kerlo1", "NewLayer", true, AcGePoint3d(), true, 0, 1).isNull()) << answers;
  }
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db()->getLayerTable(layers), Acad::eOk);
  EXPECT_FALSE(layers->has(L"NewLayer"));
  layers->close();
  // Inserting a block that does not exist also gives a null id.
  EXPECT_TRUE(block_insertblockref("Nothing", "Kerlo", false, AcGePoint3d(), false, 0, 1).isNull());
}
