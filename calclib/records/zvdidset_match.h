// The pure rules of id sets: matching an id against a pattern with wild
// characters, and which of two sub-record ids is the more specific.
#pragma once

// True when text matches pattern: a wild character stands for the rest of
// the text's segment (up to its next separator or its end); every other
// character must be equal, and both must end together. False when either is
// missing or empty.
bool zvdidset_matches(const char* text, const char* pattern, const char* wildChars, const char* separators);
// Negative when a comes before b, positive when after, 0 when equal:
// unmatched after matched; fewer wild characters first; then wild characters
// behind more separators first; then the one without a wild character at the
// first place where only one has one.
int zvdidset_order(const char* a, bool aMatched, const char* b, bool bMatched, const char* wildChars,
                   const char* separators);
