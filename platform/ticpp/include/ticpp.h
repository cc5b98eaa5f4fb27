// ticpp: a thin C++ layer over TinyXML.
//
// - Failures throw ticpp::Exception with a readable text (what()).
// - Lookups that need a value (a child element, an attribute, a text) throw
//   when it is missing, unless asked not to; then they give a null handle or
//   an empty value.
// - Elements are handles: copying one refers to the same XML element. A
//   handle keeps its tree alive, so it never dangles while its element is in
//   the tree. An Element made by its constructor owns a tree of its own.
// - Values are converted by streams: numbers are written with six significant
//   digits in the shortest form (2350, 2350.25, 1e+06).
#pragma once

#include "ticppConvert.h"
#include "ticppDocument.h"
#include "ticppElement.h"
#include "ticppException.h"
