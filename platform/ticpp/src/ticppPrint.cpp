/*
 * Prints a node through TinyXML's stream printer, without indentation or line breaks.
 */
#include "ticppPrint.h"

namespace ticpp {

std::string PrintCompact(const TiXmlNode& node) {
  TiXmlPrinter printer;
  printer.SetStreamPrinting();
  node.Accept(&printer);
  return printer.Str();
}

}  // namespace ticpp
