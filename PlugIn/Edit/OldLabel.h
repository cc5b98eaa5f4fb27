// Removing the label of a product that is being edited. The link comes from
// drawing data (a copied block carries its original's link, a foreign drawing
// any handle), so the object it names is erased only when it is this block's
// label: a single-line text whose "text" record says the label this block's
// record gave, and which is no other block's label. Other blocks that link to
// it (under either kind's key) and were made after it are copies of this
// block: they get labels of their own when it goes (a copy taken together
// with the label is linked to the copied label on its spot). When this block was made
// after the label (it is a copy), or another block that links to the label
// was made before it, the label is another block's and stays.
#pragma once

#include <acad/AcDbObject.h>

#include <string>

class KerloApp;

// Erases the label that handleText names for the block reference block,
// whose record before the edit gave it the label text label. 1 erased (and
// every other block linking to it labelled anew); 0 left in place (not this
// block's label) or already gone (unknown or erased handle). Throws "Can't
// get working database" or "Can't open object" as the edit reports them.
int DeleteOldLabel(KerloApp* app, AcDbObjectId block, const std::string& label, const char* handleText);

// The link to the label that an edit of the block replaces. A block copied
// together with its label still links to its original's label (a text
// saying the same label): the copied label that stands on the block's own
// spot is named instead. Otherwise, or when none stands there, the link as it
// is. Throws "Can't get working database".
std::string LabelToReplace(KerloApp* app, AcDbObjectId block, const std::string& label, const std::string& link);
