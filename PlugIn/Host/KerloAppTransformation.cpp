// KerloApp::GetObjectTransformation: the coordinate system a drawing object
// stands in: a block reference's own transformation, or the position,
// direction and normal the host keeps for the part the object represents.
#include "KerloApp.h"

#include "AcadPrintf.h"
#include "HostAutomationClient.h"
#include "ObjectHolder.h"
#include "PluginTitle.h"
#include "StringConv.h"

#include <acad/AcDbEntities.h>

#include <string>

namespace {

const int kHandleTextSize = 32;

// The host part's point at path; throws failure when it cannot be read.
AcGeVector3d HostPoint(HostAutomationClient& client, const char* partId, const char* path, const char* failure) {
  double x = 0, y = 0, z = 0;
  if (client.GetPointValue(partId, path, x, y, z) != 0) throw failure;
  return AcGeVector3d(x, y, z);
}

void PrintFailure(const char* text) {
  if (text) AcadPrintf("%s: Can't get transformation matrix from object %s\n", KERLO_PLUGIN_TITLE, text);
  else AcadPrintf("%s: Can't get transformation matrix from object\n", KERLO_PLUGIN_TITLE);
}

}  // namespace

AcGeMatrix3d KerloApp::GetObjectTransformation(const AcDbObjectId& id) {
  AcGeMatrix3d result;
  try {
    ObjectHolder<AcDbObject> object(id, AcDb::kForRead);
    if (!object) throw "Can't open object for reading";
    if (AcDbBlockReference* reference = AcDbBlockReference::cast(object.get())) {
      result = reference->blockTransform();
      return result;
    }
    HostClient client;
    char partId[kHandleTextSize];
    HandleToString(id.handle(), partId, sizeof partId);
    if (*partId) {
      AcGeVector3d position = HostPoint(*client, partId, "/Part/Position/WCS", "Can't get position");
      AcGeVector3d direction = HostPoint(*client, partId, "/Part/Direction/WCS", "Can't get direction");
      AcGeVector3d normal = HostPoint(*client, partId, "/Part/Normal/WCS", "Can't get normal");
      result.setCoordSystem(AcGePoint3d(position.x, position.y, position.z), direction,
                            normal.crossProduct(direction), normal);
    }
  } catch (const char* text) {
    PrintFailure(text ? text : "");
  } catch (const std::string& text) {
    PrintFailure(text.c_str());
  } catch (...) {
    PrintFailure(nullptr);
  }
  return result;
}
