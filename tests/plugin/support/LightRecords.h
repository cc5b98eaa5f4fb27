// A light record of the kind the light dialog writes, for the tests of the
// light's height: an LCL-1200 of the given hood type and mounting with the
// given model parameter text.
#pragma once

#include <string>

inline std::string CeilingLightRecord(int hoodType, int mounting, const char* params) {
  return std::string("<light IHoodType=\"") + std::to_string(hoodType) + "\"><wlx_class_id>110</wlx_class_id>" +
         "<family_id>LCL-*</family_id><product_id>LCL-1200</product_id><svdparams>" + params +
         "</svdparams><ILightID>0.000000</ILightID><IInstallationID>" + std::to_string(mounting) +
         ".000000</IInstallationID></light>";
}
