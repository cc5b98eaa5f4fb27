#include "EditedLightHeight.h"

#include "InstallationHeights.h"
#include "SculVoParams.h"

#include <ticpp.h>

namespace {

const char kHeightParam[] = "HI";

// The height the light had in its ceiling, "" when it did not hang in one or
// its record names none.
std::string CeilingHeightOf(const ticpp::Element& light) {
  ticpp::Element params = light.FirstChildElement("svdparams", false);
  if (params.IsNull() || !HangsFromVentilatedCeiling(light)) return "";
  for (const auto& entry : SplitSculVoParams(params.GetText(false).c_str()))
    if (entry.first == kHeightParam) return entry.second;
  return "";
}

}  // namespace

int SetEditedLightHeight(KerloApp& app, const ticpp::Element& before, std::string& info) {
  const std::string kept = CeilingHeightOf(before);
  return AdjustLightInstallationHeightPosition(app, info, kept.empty() ? nullptr : kept.c_str());
}
