// KerloApp::ImportBlock: one block of a project file (what the user picked in
// one selection of the export) into the host project: its systems and
// description from the user, its hoods, lights and devices as host parts,
// its texts as drawing texts, and its parts tied together as one package.
#include "KerloApp.h"

#include "BlockPackage.h"
#include "BlockPropertiesDialog.h"
#include "DeviceRules.h"
#include "HostOperation.h"
#include "ImportTextItems.h"
#include "ItemChildren.h"
#include "KeptWhiteSpace.h"
#include "ReportException.h"

#include <acad/AcRx.h>
#include <ticpp.h>

namespace {

const char kHoodPartType[] = "Kerlo module";
const char kLightPartType[] = "Kerlo light";

// The package values set on the owner part.
const char kPartListPath[] = "/Part/Package/PartList";
const char kMovePath[] = "/Part/Package/Behaviour/MOVE";
const char kHidingPath[] = "/Part/Package/Behaviour/Hiding";

// The description the user gave the block (its "bom_info", maybe empty).
std::string BlockDescription(const std::string& blockProperties) {
  ticpp::Document document;
  {
    KeptWhiteSpace kept;  // the description as the user typed it
    document.Parse(blockProperties);
  }
  return ChildTextOrEmpty(document.FirstChildElement(), "bom_info");
}

void SetPackageValue(HostAutomationClient& client, const std::string& owner, const char* path, const char* value) {
  if (client.SetStringValue(owner.c_str(), path, value) != 0) throw client.GetLastMessage();
}

}  // namespace

int KerloApp::ImportBlock(ticpp::Element& block, bool* cancelled) {
  if (cancelled) *cancelled = false;
  int result = -1;  // until the user has confirmed the block's systems
  try {
    HostClient client;
    RequireRequestVersion(*client);
    std::string properties;
    result = ShowBlockPropertiesDialog(adsw_acadMainWnd(), this, &properties);
    if (result < 0) {
      if (cancelled) *cancelled = result == BLOCK_DIALOG_CANCELLED;
      return result;
    }
    result = 0;
    const std::string description = BlockDescription(properties);

    BlockPackage package;
    for (ticpp::Element item : block.ChildElements()) {
      const std::string kind = item.Value();
      std::string partId;
      if (kind == "hood") {
        SetOnlyChild(item, "bom_info", description);
        result = ImportCustomObject(item, &partId, kHoodPartType);
        if (result < 0) throw "";
        package.AddPart(partId, true);
      } else if (kind == "light") {
        result = ImportCustomObject(item, &partId, kLightPartType);
        if (result < 0) throw "";
        package.AddPart(partId, false);
      } else if (kind == "device") {
        result = -1;  // until the device's part stands
        SetOnlyChild(item, "user_code",
                     DeviceUserCode(ChildText(item, "wlx_class_name").c_str(), ChildText(item, "family_id").c_str()));
        result = AddDeviceToTarnvikProject(item);
        if (result < 0) throw "";
        result = ImportDuctDevice(item, &partId);
        if (result < 0) throw "";
        package.AddPart(partId, false);
      } else if (kind == "text") {
        if (ImportTextItem(this, item).isNull()) throw "Can't import text";
      } else if (kind == "mtext") {
        if (ImportMTextItem(this, item).isNull()) throw "Can't import mtext";
      } else {
        throw "Unknown item type " + kind;
      }
    }

    // The empty id would name the project itself: no part, no package.
    if (package.HasParts()) {
      SetPackageValue(*client, package.Owner(), kPartListPath, package.PartList().c_str());
      SetPackageValue(*client, package.Owner(), kMovePath, "All");
      SetPackageValue(*client, package.Owner(), kHidingPath, "Hide");
    }
    return result;
  } catch (...) {
    ReportException("Can't import block");
    return result;
  }
}
