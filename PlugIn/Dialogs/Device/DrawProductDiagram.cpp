// The device's flow/pressure diagram drawn by the calculation library: its
// whole sequence from initialisation to release runs under the diagram lock.
#include "DeviceDiagram.h"

#include "VelmoHandles.h"

#include <Velmo640.h>

int DrawProductDiagram(HDC dc, uint16_t db, int /*x*/, int /*y*/, int /*width*/, int /*height*/, const char* cls,
                       const char* id, double /*airflow*/, int /*flag*/) {
  if (!dc || static_cast<int16_t>(db) < 0 || !id || !id[0] || !cls) return -1;
  RecordHandle record(xvfindrec(static_cast<xvdb>(db), cls, id, 0));
  if (!record) return -1;
  // The calculation library has no flow/pressure diagram yet: the control
  // keeps its white background and nothing is drawn.
  return -1;
}
