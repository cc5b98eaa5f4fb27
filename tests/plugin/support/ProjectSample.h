// A small project description as the export writes it: one item of every
// kind the import knows, with the children and attributes it reads.
#pragma once

#include <string>

namespace project_sample {

const std::string kHood =
    "<hood position=\"1.00000 2.00000 0.00000\" direction=\"1.00000 0.00000 0.00000\" "
    "normal=\"0.00000 0.00000 1.00000\"><wlx_class_id>OTP</wlx_class_id><wlx_class_name>hKitchenHood</wlx_class_name>"
    "<family_id>H1</family_id><product_id>H1-1200</product_id><svdparams>L=1200;</svdparams></hood>";
const std::string kLight =
    "<light position=\"0 0 0\" direction=\"1 0 0\" normal=\"0 0 1\"><wlx_class_id>110</wlx_class_id>"
    "<wlx_class_name>lLight</wlx_class_name><family_id>L1</family_id><product_id>L1-A</product_id>"
    "<svdparams>H=0;</svdparams></light>";
const std::string kDevice =
    "<device position=\"0 0 0\" direction=\"1 0 0\" normal=\"0 0 1\"><wlx_class_id>ASD</wlx_class_id>"
    "<wlx_class_name>dSupplyType</wlx_class_name><family_id>S1</family_id><product_id>S1-125</product_id>"
    "<rotation_angle>0</rotation_angle><airflow_ls>25.000</airflow_ls><collar_length_mm>40.000</collar_length_mm>"
    "</device>";
const std::string kText =
    "<text position=\"0 0 0\" alignmentpoint=\"0 0 0\" alignment=\"4\" rotation=\"0\" height=\"250\">53W    53W</text>";
const std::string kMText =
    "<mtext position=\"0 0 0\" direction=\"1 0 0\" normal=\"0 0 1\" textheight=\"250\" rotation=\"0\" width=\"0\" "
    "attachment=\"1\" flowdirection=\"5\">KERLO 1 hood</mtext>";

inline std::string Project(const std::string& blocks) { return "<project>" + blocks + "</project>"; }
inline std::string Block(const std::string& items) { return "<block>" + items + "</block>"; }
// A block with one item of each kind.
inline std::string AllKinds() { return Block(kHood + kLight + kDevice + kText + kMText); }

// text with the first occurrence of from replaced by to (unchanged when from
// does not occur).
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace project_sample
