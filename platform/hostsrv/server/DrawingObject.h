// "TarnComSrv.Drawing": the drawing server, which clients only hold.
#pragma once

#include "AutomationObject.h"
#include "TarnComSrv.h"

class DrawingObject : public AutomationObject<IDrawing> {
public:
  explicit DrawingObject(bool refuseOwn) : AutomationObject<IDrawing>(IID_IDrawing, refuseOwn) {}
};
