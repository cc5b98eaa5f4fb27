// The numbers an item of a project file holds for the import, each checked by
// its rule (ProjectValueRules.h): the placement of hoods, lights and devices,
// a model's parameters, a device's grille angle, collar length and airflow,
// and a text's points, height, rotation, width and enumerations.
#pragma once

#include <string>

namespace ticpp {
class Element;
}

// "" when every number the import reads of the item is good (and for an item
// of a kind the import does not know); else the first problem, naming the
// value and quoting it. A missing value reads as the empty text.
std::string ItemValuesProblem(const ticpp::Element& item);
