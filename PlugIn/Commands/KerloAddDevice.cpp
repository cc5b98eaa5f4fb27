// "KerloAddSupply" and "KerloAddExhaust": the device dialog for one direction,
// the height under a ventilated ceiling, the block placed where the user
// points, and its label.
#include "KerloCommands.h"

#include "AddSupplyExtractDialog.h"
#include "CommandFrame.h"
#include "InstallationHeights.h"
#include "KerloApp.h"
#include "LabelTexts.h"
#include "ShowAddSupplyExtractDialog.h"

#include <acad/AcDbObject.h>
#include <acad/AcRx.h>

#include <string>

namespace {

void AddDevice(const char* commandName, int kind) {
  RunKerloCommand(commandName, [kind](KerloApp& app) {
    std::string info;  // the device's information record
    AcDbObjectId blockReference;
    if (ShowAddSupplyExtractDialog(adsw_acadMainWnd(), &app, kind, &info) < 0) return;
    if (AdjustSupplyDeviceInstallationHeightPosition(app, info) < 0) return;
    if (app.InsertBlockFromZVD(info.c_str(), blockReference) < 0) return;
    // A cancelled INSERT leaves the id null: no label then.
    if (blockReference.isNull()) return;
    InsertDeviceText(app, info.c_str(), blockReference);
  });
}

}  // namespace

void KerloAddSupply() { AddDevice("KerloAddSupply", DEVICE_KIND_SUPPLY); }

void KerloAddExhaust() { AddDevice("KerloAddExhaust", DEVICE_KIND_EXTRACT); }
