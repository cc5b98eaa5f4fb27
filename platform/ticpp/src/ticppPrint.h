// Compact printing shared by elements and documents.
#pragma once

#include <tinyxml.h>

#include <string>

namespace ticpp {
// No indentation, no line breaks.
std::string PrintCompact(const TiXmlNode& node);
}
