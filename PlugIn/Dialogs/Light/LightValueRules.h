// The light dialog's rules: the mounting items offered for an installation
// type and the light's height parameter, both pure, tested without Win32.
#pragma once

#include "ComboListData.h"

#include <string>

// Mounting values (IInstallationID).
enum { LIGHT_MOUNTING_RECESSED = 1, LIGHT_MOUNTING_PENDANT = 2 };

// Hood type of a hood (the other is the ventilated ceiling).
enum { LIGHT_HOOD_TYPE_HOOD = 1, LIGHT_HOOD_TYPE_CEILING = 2 };

// The mounting items for the hood type (truncated): "Recessed mounting", and
// "Pendant mounting" - for hoods with the two light families whose default it
// is. *items is freed first. 0, or -1 when items is NULL or memory runs out.
int BuildMountingItems(ComboListData** items, float hoodType);

// The text of the pendant item for the hood type (truncated).
const char* PendantMountingText(float hoodType);

// The light's model parameter text: "HI=0;" in a ventilated ceiling whatever
// the mounting, else "HI=60;" recessed and "HI=180;" for any other mounting.
std::string LightHeightParams(float hoodType, float mounting);
