// Small drawing operations shared by the label texts, the information text and
// the project import: append an entity to the space the user works in, make
// a single-line or multi-line text there with a named style on a named layer,
// read an integer system variable, and turn an object id into its handle
// text (the form in which a block keeps the link to its label). Every object
// opened here is closed before the operation returns.
#pragma once

#include <acad/AcDbEntities.h>
#include <acad/AcDbObject.h>
#include <acad/AcGe.h>

#include <stdint.h>

#include <string>

class KerloApp;

// The object's handle as hexadecimal text, as the host prints it ("2A4").
std::string ObjectIdToHandleText(AcDbObjectId id);

// true and the value when acedGetVar reads the variable as an integer; false
// and 0 otherwise.
bool GetIntSysVar(const char* name, int16_t& value);

// Appends the entity to "*Model_Space", or to "*Paper_Space" while a layout is
// shown and its paper-space viewport is current (CVPORT 1). 0 and the new id;
// else the failing call's status, or 22 when CVPORT cannot be read, and the
// null id. app is not read.
int AppendToCurrentSpace(KerloApp* app, AcDbObjectId& id, AcDbEntity* entity);

// A single-line text: the style looked up by name (missing: "Can't find style
// '<name>'"), the layer made with colour 7 when missing, appended to the
// current space and redrawn. Text, style and layer are UTF-8. The new text's
// id (also in id), or the null id on any failure, which is reported under
// "AddText".
AcDbObjectId AddText(KerloApp* app, AcDbObjectId& id, const AcGePoint3d& position, const AcGePoint3d& alignment,
                     double height, double rotation, int horizontalMode, int verticalMode, const char* text,
                     const char* style, const char* layer);

// A multi-line text, made the same way and reported under "AddMText".
AcDbObjectId AddMText(KerloApp* app, AcDbObjectId& id, const AcGePoint3d& location, const AcGeVector3d& direction,
                      const AcGeVector3d& normal, double textHeight, double rotation, double width, int attachment,
                      int flowDirection, const char* contents, const char* style, const char* layer);
