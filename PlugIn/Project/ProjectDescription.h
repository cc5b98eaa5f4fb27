// The project description ("Project.xml") of a project file as the import
// reads it. A project file comes from outside: the description is parsed
// with its white space kept (a label "53W    53W" comes back as it went out)
// and checked whole before the first block is imported, so that a broken or
// foreign file imports nothing rather than half a block.
#pragma once

#include <string>

namespace ticpp {
class Document;
}

// Parses text into document, texts with their runs of blanks kept. Throws a
// ticpp::Exception with the XML layer's text when text is not well-formed,
// and one of its own when it nests deeper than any description (XML_NESTING_LIMIT)
// or holds an entity or document type declaration (named as such).
void ParseProjectDescription(const std::string& text, ticpp::Document& document);

// "" when the description holds everything the import reads: the root
// "project" with only "block" children, whose items are hoods, lights,
// devices (of a class the import knows), texts and multiline texts with the
// children and attributes the import reads for their kind, every number of
// them within its limit (ItemValues.h). Otherwise the first problem, naming
// the block and item by their numbers (from 1), and the value.
std::string CheckProjectDescription(const ticpp::Document& document);
