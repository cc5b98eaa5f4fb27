// Reading and setting the child elements of an item of a project file.
#pragma once

#include <ticpp.h>

#include <string>

// The text of the named child; the XML layer throws when the child is
// missing or holds no text.
inline std::string ChildText(const ticpp::Element& item, const char* name) {
  return item.FirstChildElement(name).GetText();
}
// The text of the named child, which must exist; "" when it is empty.
inline std::string ChildTextOrEmpty(const ticpp::Element& item, const char* name) {
  return item.FirstChildElement(name).GetText(false);
}
// The text of the named child; "" when the child is missing or empty.
inline std::string OptionalChildText(const ticpp::Element& item, const char* name) {
  ticpp::Element child = item.FirstChildElement(name, false);
  return child ? child.GetText(false) : "";
}

// Gives item one child of the name with text, in place of any it had.
void SetOnlyChild(ticpp::Element& item, const char* name, const std::string& text);
