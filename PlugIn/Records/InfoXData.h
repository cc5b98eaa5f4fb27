// Information records of placed objects, kept in the object's XData under the
// application "Kerlo": the record element printed compactly, cut into entries
// "L1=...", "L2=", ... of at most 254 characters, then "Lines=<count>".
// Reading a record back is also how the plug-in tells its own objects.
#pragma once

#include <acad/AcDbObject.h>
#include <ticpp.h>

#include <string>
#include <vector>

class KerloApp;

#define KERLO_XDATA_APP "Kerlo"

// The entries that hold text, in order, the count entry last. A carriage
// return or line feed ends a piece and is not stored; a piece never ends
// between the two bytes of a double-byte character of the code page (0: the
// ANSI code page, in which the records are kept).
std::vector<std::string> InfoXDataEntries(const std::string& text, unsigned codePage = 0);

// Stores the record (without its first "fk_model" child) on the object in
// place of every string entry of "Kerlo", in one change of its XData: when it
// cannot be stored the object keeps its previous record. 0 stored; -1 for a
// null element, an object that cannot be opened for writing, or XData that
// AutoCAD refuses. app is only the owner.
int WriteXData(KerloApp* app, AcDbObjectId id, const ticpp::Element& record);

// Rebuilds the object's record and adds it to parent as its last child; out
// then names the added element. -1 for a null parent or out, an object that
// cannot be opened for reading or has no "Lines" entry (nothing reported), or
// a record that cannot be rebuilt (reported under "ReadXData").
int ReadXData(KerloApp* app, AcDbObjectId id, ticpp::Element* parent, ticpp::Element* out);
