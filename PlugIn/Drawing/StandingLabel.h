// A label that already stands where a block's label goes. A block copied
// together with its label brings the label along unlinked: the copied block
// still links to its original's label. Such a copy is linked to the text on
// its own spot rather than given a second label there. A label the user moved
// away is not looked for.
#pragma once

#include <acad/AcDbObject.h>

#include <string>

class KerloApp;

// A single-line text whose own "text" record is the label text label, read
// as it was written ("53W    53W" keeps its blanks).
bool IsLabelText(KerloApp* app, AcDbObjectId id, const std::string& label);

// The single-line text in the block reference's space that stands on the
// spot of its label (within a millionth of a drawing unit, turned as the
// label would be) and whose record says the label the block's stored record
// gives; null when there is none, or the block holds no light or device
// record with a label.
AcDbObjectId StandingLabel(KerloApp& app, AcDbObjectId blockReference);
