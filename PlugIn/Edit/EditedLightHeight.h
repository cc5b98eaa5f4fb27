// The height of an edited light. The light dialog writes "HI=0;" for every
// light of a ventilated ceiling and leaves a pendant one's height to the pick
// of the ceiling that placement makes; an edit that kept the light pendant in
// its ceiling must keep the height it had, or the light is rebuilt on top of
// the ceiling.
#pragma once

#include <string>

namespace ticpp {
class Element;
}
class KerloApp;

// Sets the model parameter "HI" in the record info that the light dialog
// wrote for the light whose record was before: a light that hung pendant in
// a ventilated ceiling and still does keeps its height; any other is set as
// at placement (a light that now hangs pendant in a ceiling asks for the
// ceiling). 0 done; -1 when the user cancelled the pick. A record before
// without "IInstallationID" throws (TiCPP's exception).
int SetEditedLightHeight(KerloApp& app, const ticpp::Element& before, std::string& info);
