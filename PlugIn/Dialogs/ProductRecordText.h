// What the product dialogs' information records share: elements with escaped
// texts and the class symbols of the data dictionary beside the module.
#pragma once

#include <string>

// Appends <name>value</name>, value XML-escaped (NULL: empty).
void AppendXmlElement(std::string& out, const char* name, const char* value);

struct NodeListData;

// The class symbol of a chosen row, when there is something to place: false
// without a row or object id, or when the dictionary cannot be opened.
bool ChosenRowSymbol(const NodeListData* row, std::string& symbol);

// The product's elements: wlx_class_id, wlx_class_name, family_id and
// product_id, from the row and its class symbol.
void AppendProductElements(std::string& out, const NodeListData& row, const std::string& symbol);

// The data dictionary's symbol of a record class, at most 24 characters (""
// for a class the dictionary does not know). false when the dictionary
// beside the plug-in module cannot be opened.
bool DictionaryClassSymbol(const char* classId, std::string& symbol);
