// TinyXML condenses white space in the texts it parses unless told not to:
// runs of blanks become one and the ends are trimmed. Texts that the plug-in
// wrote itself (labels, descriptions) must come back as they went out, so
// their parses run with condensing off; the holder restores the setting.
#pragma once

#include <tinyxml.h>

class KeptWhiteSpace {
public:
  KeptWhiteSpace() : condensed_(TiXmlBase::IsWhiteSpaceCondensed()) { TiXmlBase::SetCondenseWhiteSpace(false); }
  ~KeptWhiteSpace() { TiXmlBase::SetCondenseWhiteSpace(condensed_); }
  KeptWhiteSpace(const KeptWhiteSpace&) = delete;
  KeptWhiteSpace& operator=(const KeptWhiteSpace&) = delete;

private:
  bool condensed_;
};
