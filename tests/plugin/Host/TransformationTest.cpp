// The coordinate system of a drawing object: a block reference's own, or the
// host part's position, direction and normal read from the server.
#include "DrawingSession.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "RunningHostServer.h"
#include "StringConv.h"

#include <acad/AcDbEntities.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Start of each failure line; the reason follows it.
const std::string kPrefix = "Kerlo Tarnvik plugin: Can't get transformation matrix from object ";

// Compares all sixteen entries exactly; the expected matrix comes from the same blockTransform
// call, so no tolerance is used.
bool SameMatrix(const AcGeMatrix3d& a, const AcGeMatrix3d& b) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (a(r, c) != b(r, c)) return false;
  return true;
}

class TransformationTest : public DrawingSession {
protected:
  // A line is not a block reference, so its transformation must come from the host part of its
  // handle.
  AcDbObjectId AddLine() { return AddToModelSpace(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))); }
  static std::string HandleOf(AcDbObjectId id) {
    char text[32];
    // The handle text is the objectId the host is asked with.
    HandleToString(id.handle(), text, sizeof text);
    return text;
  }
  // The host's options for the part of handle: position, and the direction
  // and normal unless left out.
  static std::vector<std::string> PartPoints(const std::string& handle, bool direction) {
    // Points are given as "x,y,z"; without the direction option the Direction path has no answer.
    std::vector<std::string> options = {"--point", handle, "/Part/Position/WCS", "100,200,300",
                                        "--point", handle, "/Part/Normal/WCS",   "0,0,1"};
    if (direction) options.insert(options.end(), {"--point", handle, "/Part/Direction/WCS", "0,1,0"});
    return options;
  }

  KerloAppEnvironment environment;
  KerloApp app;
  RunningHostServer server;
};

TEST_F(TransformationTest, TheHostPartsCoordinateSystem) {
  AcDbObjectId line = AddLine();
  std::string handle = HandleOf(line);
  std::string error;
  ASSERT_TRUE(server.Start(PartPoints(handle, true), error)) << error;
  // The host's position becomes the origin, the direction the x axis, the normal the z axis, and y
  // is normal × direction: (0,0,1) × (0,1,0) = (-1,0,0).
  AcGeMatrix3d m = app.GetObjectTransformation(line);
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  m.getCoordSystem(origin, x, y, z);
  EXPECT_EQ(origin, AcGePoint3d(100, 200, 300));
  EXPECT_EQ(x, AcGeVector3d(0, 1, 0));   // the direction
  EXPECT_EQ(y, AcGeVector3d(-1, 0, 0));  // normal x direction
  EXPECT_EQ(z, AcGeVector3d(0, 0, 1));   // the normal
  EXPECT_EQ(Transcript(), "");
  std::vector<HostRecord> reads = server.Calls("GetPointValue");
  ASSERT_EQ(reads.size(), 3u);
  for (const HostRecord& read : reads) EXPECT_EQ(read.Get("objectId"), handle);
  // Three reads for one part, the direction second, each on the line's handle.
  EXPECT_EQ(reads[1].Get("path"), "/Part/Direction/WCS");
}

TEST_F(TransformationTest, ARefusedReadGivesTheIdentity) {
  struct Case {
    std::vector<std::string> extra;
    bool direction;
    const char* text;
  };
  // A missing direction answer, a failed position call, a normal refused with result 2, and no
  // running host each give the identity and one line naming the cause.
  const Case cases[] = {
      {{}, false, "Can't get direction"},
      {{"--fail", "GetPointValue", "/Part/Position/WCS", "hresult", "0x80004005"}, true, "Can't get position"},
      {{"--fail", "GetPointValue", "/Part/Normal/WCS", "result", "2"}, true, "Can't get normal"},
      {{"--run", "none"}, true, "Could not get running instance of TarnComSrv.Drawing"},
  };
  AcDbObjectId line = AddLine();
  for (const Case& c : cases) {
    RunningHostServer host;
    std::vector<std::string> options = PartPoints(HandleOf(line), c.direction);
    options.insert(options.end(), c.extra.begin(), c.extra.end());
    std::string error;
    ASSERT_TRUE(host.Start(options, error)) << error;
    // Cleared per case so only that case's line is compared.
    acstubClearTranscript();
    EXPECT_TRUE(app.GetObjectTransformation(line).isIdentity()) << c.text;
    EXPECT_EQ(Transcript(), kPrefix + c.text + "\n");
  }
}

TEST_F(TransformationTest, ABlockReferenceGivesItsOwnTransformWithoutTheHost) {
  // A block reference rotated by 0.5 at (5,6,7) gives its own blockTransform, with no call to the
  // server and no line written.
  AcDbBlockReference* reference = new AcDbBlockReference(AcGePoint3d(5, 6, 7), AcDbObjectId());
  reference->setRotation(0.5);
  AcGeMatrix3d expected = reference->blockTransform();
  AcDbObjectId id = AddToModelSpace(reference);
  START_HOST_SERVER(server);
  EXPECT_TRUE(SameMatrix(app.GetObjectTransformation(id), expected));
  EXPECT_TRUE(server.Calls().empty());
  EXPECT_EQ(Transcript(), "");
}

TEST_F(TransformationTest, AnObjectThatCannotBeOpened) {
  AcDbObjectId line = AddLine();
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, line, AcDb::kForWrite), Acad::eOk);
  entity->erase();
  entity->close();
  // An erased object and a null id both fail to open; each call writes its line and gives the
  // identity.
  EXPECT_TRUE(app.GetObjectTransformation(line).isIdentity());
  EXPECT_TRUE(app.GetObjectTransformation(AcDbObjectId()).isIdentity());
  EXPECT_EQ(Transcript(), kPrefix + "Can't open object for reading\n" + kPrefix + "Can't open object for reading\n");
}

}  // namespace
