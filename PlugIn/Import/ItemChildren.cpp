/*
 * Removes each child of the name, searching again after each removal, then appends one new child
 * with the text as the item's last child.
 */
#include "ItemChildren.h"

void SetOnlyChild(ticpp::Element& item, const char* name, const std::string& text) {
  for (ticpp::Element old = item.FirstChildElement(name, false); old; old = item.FirstChildElement(name, false))
    item.RemoveChild(old);
  item.InsertEndChild(ticpp::Element(name, text));
}
