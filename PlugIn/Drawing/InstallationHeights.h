// Heights of supply devices and lights mounted in a ventilated ceiling (a hood
// installation of kind 2): before such a product is inserted the user picks
// the ventilated-ceiling hood already placed, and the product's height is
// taken from it. Both operations rewrite the record text that the dialog
// produced, which the insertion then reads.
#pragma once

#include <string>

class KerloApp;
namespace ticpp {
class Element;
}

// The prompt of the pick and the line printed for a wrong object.
#define KERLO_PICK_CEILING_PROMPT "\nKerlo: Select a ventilated ceiling hood:"
#define KERLO_NOT_A_CEILING_HOOD "Selected object is not a Kerlo's ventilated ceiling hood.\n"

// A supply device ("dSupplyType") for a ventilated ceiling (IHoodType 2)
// gets the attribute "AdjustHeight_mm": the picked hood reference's Z less the
// hood's inner height. Other devices pass unchanged. 0 done or nothing to do
// (also after a reported failure, so that the insertion reports its own);
// -1 when the record is no device record or the user cancelled the pick.
int AdjustSupplyDeviceInstallationHeightPosition(KerloApp& app, std::string& info);

// Sets the light's model parameter "HI": "0" recessed in a ventilated
// ceiling, the picked hood's inner height pendant in one, "60" recessed and
// "180" pendant for a hood. A pendant light of a ventilated ceiling takes
// keptHeight instead of a pick when that is a plain number (an edited light
// that hangs in the ceiling it hung in). 0 done (also after a reported
// failure); -1 when the record is no light record or the user cancelled the
// pick.
int AdjustLightInstallationHeightPosition(KerloApp& app, std::string& info, const char* keptHeight = nullptr);

// True for a light record of a ventilated ceiling (IHoodType 2) with any
// mounting but the recessed one (IInstallationID 1): its height comes from
// the ceiling.
bool HangsFromVentilatedCeiling(const ticpp::Element& light);

// True for a plain number: an optional sign, digits and at most one decimal
// point, with at least one digit.
bool IsPlainNumber(const std::string& text);
