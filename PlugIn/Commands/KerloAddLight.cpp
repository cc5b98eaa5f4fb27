#include "KerloCommands.h"

#include "CommandFrame.h"
#include "InstallationHeights.h"
#include "KerloApp.h"
#include "LabelTexts.h"
#include "ShowAddLightDialog.h"

#include <acad/AcDbObject.h>
#include <acad/AcRx.h>

#include <string>

void KerloAddLight() {
  RunKerloCommand("KerloAddLight", [](KerloApp& app) {
    std::string info;  // the light's information record
    AcDbObjectId blockReference;
    if (ShowAddLightDialog(adsw_acadMainWnd(), &app, &info) < 0) return;
    if (AdjustLightInstallationHeightPosition(app, info) < 0) return;
    if (app.InsertBlockFromZVD(info.c_str(), blockReference) < 0) return;
    // A cancelled INSERT leaves the id null: no label then.
    if (blockReference.isNull()) return;
    InsertLightText(app, info.c_str(), blockReference);
  });
}
