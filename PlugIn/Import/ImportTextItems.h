// The texts of a project file's block placed as drawing texts again: a
// "text" item as a single-line text, an "mtext" item as a multi-line text,
// each with its own text (UTF-8), the style "STANDARD", on the layer "Kerlo".
#pragma once

#include <acad/AcDbObject.h>

namespace ticpp {
class Element;
}
class KerloApp;

// The new text's id, or the null id when it could not be made (reported
// under "AddText" or "AddMText").
AcDbObjectId ImportTextItem(KerloApp* app, const ticpp::Element& item);
AcDbObjectId ImportMTextItem(KerloApp* app, const ticpp::Element& item);
