#include "ProjectDescription.h"

#include "DeviceRules.h"
#include "ItemValues.h"
#include "KeptWhiteSpace.h"
#include "XmlNesting.h"

#include <ticpp.h>

#include <string.h>

#include <vector>

namespace {

// What the import reads of an item of one kind: child elements that must
// hold text, child elements that must be there (their text may be empty),
// and attributes that must be there. A device's class must be one of the
// device classes the import knows.
struct ItemRule {
  const char* kind;
  std::vector<const char*> children;
  std::vector<const char*> presentChildren;
  std::vector<const char*> attributes;
};

const std::vector<const char*> kPlacement = {"position", "direction", "normal"};
const std::vector<const char*> kModelChildren = {"wlx_class_name", "wlx_class_id", "family_id", "product_id"};

const ItemRule kItemRules[] = {
    {"hood", kModelChildren, {"svdparams"}, kPlacement},
    {"light", kModelChildren, {"svdparams"}, kPlacement},
    {"device",
     {"wlx_class_name", "family_id", "product_id", "rotation_angle", "collar_length_mm", "airflow_ls"},
     {},
     kPlacement},
    {"text", {}, {}, {"position", "alignmentpoint", "alignment", "rotation", "height"}},
    {"mtext", {}, {}, {"position", "direction", "normal", "textheight", "rotation", "width", "attachment", "flowdirection"}},
};

const ItemRule* FindItemRule(const std::string& kind) {
  for (const ItemRule& rule : kItemRules)
    if (kind == rule.kind) return &rule;
  return nullptr;
}

// "" when the item holds what its rule asks for; else what it lacks.
std::string ItemProblem(const ticpp::Element& item, const ItemRule& rule) {
  for (const char* child : rule.children) {
    ticpp::Element element = item.FirstChildElement(child, false);
    if (!element) return std::string("no ") + child;
    if (element.GetText(false).empty()) return std::string(child) + " is empty";
  }
  for (const char* child : rule.presentChildren)
    if (!item.FirstChildElement(child, false)) return std::string("no ") + child;
  for (const char* attribute : rule.attributes)
    if (!item.HasAttribute(attribute)) return std::string("no attribute ") + attribute;
  if (item.Value() == "device") {
    const std::string deviceClass = item.FirstChildElement("wlx_class_name").GetText();
    if (!FindDeviceClass(deviceClass.c_str())) return "unknown device class " + deviceClass;
  }
  return "";
}

// true when text holds the markup, in any letter case.
bool HoldsMarkup(const std::string& text, const char* markup) {
  const size_t length = strlen(markup);
  for (size_t at = text.find("<!"); at != std::string::npos; at = text.find("<!", at + 2))
    if (_strnicmp(text.c_str() + at, markup, length) == 0) return true;
  return false;
}

std::string Numbered(int block, int item) {
  return "Block " + std::to_string(block) + ", item " + std::to_string(item);
}

}  // namespace

void ParseProjectDescription(const std::string& text, ticpp::Document& document) {
  // The export writes neither; TinyXML would take them for unknown markup.
  if (HoldsMarkup(text, "<!ENTITY"))
    throw ticpp::Exception(
        "The project description holds an entity declaration (<!ENTITY>), which project files never hold.");
  if (HoldsMarkup(text, "<!DOCTYPE"))
    throw ticpp::Exception(
        "The project description holds a document type declaration (<!DOCTYPE>), which project files never hold.");
  // The parser descends recursively: a deep file is refused before it.
  if (XmlNestingDepth(text) > XML_NESTING_LIMIT) throw ticpp::Exception("The project description nests too deeply.");
  KeptWhiteSpace kept;
  document.Parse(text);
}

std::string CheckProjectDescription(const ticpp::Document& document) {
  ticpp::Element root = document.FirstChildElement(false);
  if (!root) return "The project description holds no element";
  if (root.Value() != "project") return "Unknown element " + root.Value() + " in the project description";
  int blockNumber = 0;
  for (const ticpp::Element& block : root.ChildElements()) {
    if (block.Value() != "block") return "Unknown element " + block.Value() + " in the project description";
    ++blockNumber;
    int itemNumber = 0;
    for (const ticpp::Element& item : block.ChildElements()) {
      ++itemNumber;
      const ItemRule* rule = FindItemRule(item.Value());
      if (!rule) return Numbered(blockNumber, itemNumber) + ": unknown item type " + item.Value();
      std::string problem = ItemProblem(item, *rule);
      if (problem.empty()) problem = ItemValuesProblem(item);
      if (!problem.empty()) return Numbered(blockNumber, itemNumber) + " (" + rule->kind + "): " + problem;
    }
  }
  return "";
}
