/*
 * Scans the text once, tracking the current depth and the deepest depth of open elements.
 * Comments, CDATA sections, declarations and processing instructions are skipped whole, and each
 * tag is read up to its first '>' outside quotes.
 */
#include "XmlNesting.h"

namespace {

// Where the construct that starts at `at` with `open` ends (past `close`);
// the end of the text when it is not closed.
size_t PastSection(const std::string& text, size_t at, const char* open, const char* close) {
  size_t end = text.find(close, at + std::char_traits<char>::length(open));
  return end == std::string::npos ? text.size() : end + std::char_traits<char>::length(close);
}

bool StartsAt(const std::string& text, size_t at, const char* prefix) {
  return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

int XmlNestingDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  size_t at = 0;
  const size_t size = text.size();
  while (at < size) {
    if (text[at] != '<') {
      ++at;
      continue;
    }
    // Comments and CDATA are tested before the general "<!" case because they do not end at a
    // plain '>'.
    if (StartsAt(text, at, "<!--")) {
      at = PastSection(text, at, "<!--", "-->");
      continue;
    }
    if (StartsAt(text, at, "<![CDATA[")) {
      at = PastSection(text, at, "<![CDATA[", "]]>");
      continue;
    }
    if (StartsAt(text, at, "<?") || StartsAt(text, at, "<!")) {
      at = PastSection(text, at, "<", ">");
      continue;
    }
    // A tag: to its '>' outside quotes.
    const bool closing = StartsAt(text, at, "</");
    char quote = 0;
    size_t end = at + 1;
    for (; end < size; ++end) {
      const char c = text[end];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        break;
      }
    }
    // end < size guards text[end - 1], so a tag that is never closed counts as an opening tag.
    // Example: "<a/>" adds no depth.
    const bool empty = !closing && end < size && text[end - 1] == '/';
    if (closing) {
      // A stray closing tag at depth 0 is ignored, so the depth never goes negative.
      if (depth > 0) --depth;
    } else if (!empty) {
      if (++depth > deepest) deepest = depth;
    }
    at = end + 1;
  }
  return deepest;
}
