// The device dialog's flow/pressure diagram: the child window class "Device
// diagram" whose paint the dialog performs, and the one lock under which the
// plug-in runs the calculation library's diagram (it keeps its state in one
// global record and takes no lock of its own).
#pragma once

#include <windows.h>

#include <stdint.h>

enum { DEVICE_DIAGRAM_CONTROL_ID = 1009 };

#define DEVICE_DIAGRAM_CLASS "Device diagram"

// The process-wide diagram lock: created with the device dialog and deleted
// with it. Created more than once, it is deleted with the last.
void CreateDiagramLock();
void DeleteDiagramLock();

// Holds the diagram lock while it lives (nothing when the lock does not exist).
class DiagramLockHolder {
 public:
  DiagramLockHolder();
  ~DiagramLockHolder();
  DiagramLockHolder(const DiagramLockHolder&) = delete;
  DiagramLockHolder& operator=(const DiagramLockHolder&) = delete;

 private:
  bool Held;
};

// Registers "Device diagram" for the instance the dialogs are made from. 0, or
// -1 when RegisterClassExA fails.
int RegisterDeviceDiagramClass();
// Takes the class away again (after the modal dialog has ended).
void UnregisterDeviceDiagramClass();

// Draws the flow/pressure diagram of the product (cls, id) into the device
// context at (x, y) with the size given, the airflow (l/s, NULLDOUBLE: none)
// as operating point; flag 1 total pressures, 0 static pressures. -1 without
// a device context, with an invalid database handle (negative as a signed
// 16-bit value), without an object id or when the record is missing; else 0.
int DrawProductDiagram(HDC dc, uint16_t db, int x, int y, int width, int height, const char* cls, const char* id,
                       double airflow, int flag);
