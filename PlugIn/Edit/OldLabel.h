// Removing the label of a product that is being edited. The link comes from
// drawing data (a copied block carries its original's link, a foreign drawing
// any handle), so the object it names is erased only when it is a plug-in
// label: a single-line text with a "text" record that no other block links to.
#pragma once

#include <acad/AcDbObject.h>

class KerloApp;

// Erases the label that handleText names for the block reference block, which
// links to it under linkKey. 1 erased; 0 left in place (not a label of this
// block) or already gone (unknown or erased handle). Throws "Can't get working
// database" or "Can't open object" as the edit reports them.
int DeleteOldLabel(KerloApp* app, AcDbObjectId block, const char* linkKey, const char* handleText);
