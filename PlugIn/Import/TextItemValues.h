// The values of a text or multi-line text item of a project file, read from
// its attributes (a missing attribute reads as the empty text). Numbers read
// as far as they are numbers (none: 0); the enumerations AutoCAD takes are
// held to its range, a value outside it (or no whole number) taking the one
// the plug-in itself places texts with.
#pragma once

#include <string>

// Horizontal modes: left 0 to fit 5; the plug-in's own is middle.
enum { TEXT_HORIZONTAL_MIN = 0, TEXT_HORIZONTAL_MAX = 5, TEXT_HORIZONTAL_DEFAULT = 4 };
// Attachment points: top left 1 to bottom right 9; the plug-in's own is top left.
enum { MTEXT_ATTACHMENT_MIN = 1, MTEXT_ATTACHMENT_MAX = 9, MTEXT_ATTACHMENT_DEFAULT = 1 };
// Flow directions: left to right 1 to by style 5; the plug-in's own is by style.
enum { MTEXT_FLOW_MIN = 1, MTEXT_FLOW_MAX = 5, MTEXT_FLOW_DEFAULT = 5 };

// Three numbers separated by blanks ("1.5 2 0"); the missing ones 0.
struct TextTriple {
  double x = 0, y = 0, z = 0;
};
TextTriple ReadTriple(const std::string& text);
// The number the text begins with; 0 when it begins with none.
double ReadNumber(const std::string& text);
// The whole number that text is, when it lies within [min, max]; else fallback.
int ReadEnumeration(const std::string& text, int min, int max, int fallback);

inline int ReadHorizontalMode(const std::string& text) {
  return ReadEnumeration(text, TEXT_HORIZONTAL_MIN, TEXT_HORIZONTAL_MAX, TEXT_HORIZONTAL_DEFAULT);
}
inline int ReadAttachment(const std::string& text) {
  return ReadEnumeration(text, MTEXT_ATTACHMENT_MIN, MTEXT_ATTACHMENT_MAX, MTEXT_ATTACHMENT_DEFAULT);
}
inline int ReadFlowDirection(const std::string& text) {
  return ReadEnumeration(text, MTEXT_FLOW_MIN, MTEXT_FLOW_MAX, MTEXT_FLOW_DEFAULT);
}
