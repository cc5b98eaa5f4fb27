// The device's flow/pressure diagram drawn by the calculation library: its
// whole sequence from initialisation to release runs under the diagram lock,
// because the library keeps the diagram in one global state.
#include "DeviceDiagram.h"

#include "PDialogInstance.h"
#include "VelmoHandles.h"

#include <Velmo640.h>
#include <zvdg.h>

namespace {
// The level label the dialog's diagram shows.
const char kLevelLabel[] = "Lp10A";
}  // namespace

int DrawProductDiagram(HDC dc, uint16_t db, int x, int y, int width, int height, const char* cls, const char* id,
                       double airflow, int flag) {
  if (!dc || static_cast<int16_t>(db) < 0 || !id || !id[0] || !cls) return -1;
  RecordHandle record(xvfindrec(static_cast<xvdb>(db), cls, id, 0));
  if (!record) return -1;
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  SelectObject(dc, GetStockObject(NULL_PEN));
  SelectObject(dc, GetStockObject(DEVICE_DEFAULT_FONT));

  DiagramLockHolder lock;
  zvdg_init_empty(PDialogInstance(), static_cast<xvdb>(db));
  zvdg_set_dptype(flag == 0 ? 1 : 0);
  zvdg_set_LpA_label(kLevelLabel);
  zvdg_set_operation_point(static_cast<float>(airflow), 0);
  zvdg_initdiagramdata(record.Get());
  zvdg_resize(x, y, x + width, y + height);
  zvdg_create_drawing_tools();
  zvdg_draw_diagram(dc);
  zvdg_destroy_drawing_tools();
  zvdg_release();
  return 0;
}
