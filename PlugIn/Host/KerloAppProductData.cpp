// KerloApp::AddDeviceToTarnvikProject: registers an imported device's product
// data (from the open product database) in the host project.
#include "KerloApp.h"

#include "AcadPrintf.h"
#include "HostOperation.h"
#include "HostRequests.h"
#include "ReportException.h"

#include <ticpp.h>

namespace {

// The text of the item's child element; the XML layer throws when the child
// is missing or holds no text.
std::string ChildText(const ticpp::Element& item, const char* name) { return item.FirstChildElement(name).GetText(); }

}  // namespace

int KerloApp::AddDeviceToTarnvikProject(const ticpp::Element& item) {
  if (item.IsNull()) return -1;
  try {
    HostClient client;
    RequireRequestVersion(*client);
    std::string request = ProductDataRequest(TK_DB_Name, ChildText(item, "wlx_class_name").c_str(),
                                             ChildText(item, "user_code").c_str(),
                                             ChildText(item, "family_id").c_str());
    if (client->ManageProductDataRequest(request.c_str()) != 0) {
      AcadPrintf("\n%s\n", request.c_str());
      throw client->GetLastMessage();
    }
    return 0;
  } catch (...) {
    ReportException("AddDeviceToTarnvikProject");
    return -1;
  }
}
