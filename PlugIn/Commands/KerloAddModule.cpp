/*
 * Command that shows the hood dialog and inserts the chosen block, with no height adjustment and
 * no label.
 */
#include "KerloCommands.h"

#include "CommandFrame.h"
#include "KerloApp.h"
#include "ShowAddHoodDialog.h"

#include <acad/AcDbObject.h>
#include <acad/AcRx.h>

#include <string>

void KerloAddModule() {
  RunKerloCommand("KerloAddModule", [](KerloApp& app) {
    std::string info;  // the hood's information record
    AcDbObjectId blockReference;
    if (ShowAddHoodDialog(adsw_acadMainWnd(), &app, &info) < 0) return;
    // The insert's result and id go unchecked, since nothing follows.
    app.InsertBlockFromZVD(info.c_str(), blockReference);
  });
}
