/*
 * Checks an item's numbers against ProjectValueRules.h through a table keyed on the item's element
 * name. Each ItemValue says whether the value is an attribute or a child's text and which rule
 * kind applies. ItemValuesProblem reads the values of the matching kind in table order and returns
 * the first problem found.
 */
#include "ItemValues.h"

#include "ProjectValueRules.h"

#include <ticpp.h>

#include <vector>

namespace {

// One value to check: where it is read from and the rule passed to ProjectValueProblem.
struct ItemValue {
  const char* name;
  bool attribute;  // else a child element's text
  ProjectValueKind kind;
};

struct ItemValues {
  const char* kind;
  std::vector<ItemValue> values;
};

const ItemValue kPosition = {"position", true, PROJECT_POINT};
const ItemValue kDirection = {"direction", true, PROJECT_UNIT_VECTOR};
const ItemValue kNormal = {"normal", true, PROJECT_UNIT_VECTOR};
const ItemValue kRotation = {"rotation", true, PROJECT_ROTATION};
const ItemValue kModelParams = {"svdparams", false, PROJECT_MODEL_PARAMS};

// List order is checking order: a hood with a bad position and bad svdparams reports only the
// position.
const ItemValues kItemValues[] = {
    {"hood", {kPosition, kDirection, kNormal, kModelParams}},
    {"light", {kPosition, kDirection, kNormal, kModelParams}},
    {"device",
     {kPosition, kDirection, kNormal, {"rotation_angle", false, PROJECT_GRILLE_ANGLE},
      {"collar_length_mm", false, PROJECT_MEASURE}, {"airflow_ls", false, PROJECT_AIRFLOW}}},
    {"text",
     {kPosition, {"alignmentpoint", true, PROJECT_POINT}, {"alignment", true, PROJECT_ENUMERATION}, kRotation,
      {"height", true, PROJECT_TEXT_HEIGHT}}},
    {"mtext",
     {kPosition, kDirection, kNormal, {"textheight", true, PROJECT_TEXT_HEIGHT}, kRotation,
      {"width", true, PROJECT_TEXT_WIDTH}, {"attachment", true, PROJECT_ENUMERATION},
      {"flowdirection", true, PROJECT_ENUMERATION}}},
};

std::string ValueText(const ticpp::Element& item, const ItemValue& value) {
  if (value.attribute) return item.GetAttribute(value.name);
  // A missing child reads as "" here, not as an exception, so the rule reports it as a bad value.
  ticpp::Element child = item.FirstChildElement(value.name, false);
  return child ? child.GetText(false) : std::string();
}

}  // namespace

std::string ItemValuesProblem(const ticpp::Element& item) {
  const std::string kind = item.Value();
  // Each kind appears once in the table, so at most one list is checked.
  for (const ItemValues& rules : kItemValues) {
    if (kind != rules.kind) continue;
    for (const ItemValue& value : rules.values) {
      const std::string problem = ProjectValueProblem(value.kind, value.name, ValueText(item, value));
      if (!problem.empty()) return problem;
    }
  }
  return "";
}
