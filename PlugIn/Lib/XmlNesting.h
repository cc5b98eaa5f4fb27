// How deeply the elements of an XML text nest, found without parsing it: the
// XML library parses nested elements recursively, so a text from someone
// else's file or from the network that nests very deeply must be refused
// before it is handed to the parser.
#pragma once

#include <string>

// Deepest element nesting of text (0 without elements). Comments,
// declarations and CDATA sections are passed over; a '>' or "/>" inside a
// quoted attribute value does not end its tag.
int XmlNestingDepth(const std::string& text);

// Deeper than any record or index this system reads or writes.
enum { XML_NESTING_LIMIT = 64 };
