// Picking in the working drawing: one object chosen by the user, or the
// drawing's last entity.
#pragma once

#include <acad/AcDbEntities.h>
#include <acad/AcDbObject.h>

// Lets the user pick one object (prompt at most 127 characters) and opens it
// in mode; the caller closes it. NULL when nothing was picked or it does not open.
AcDbEntity* entity_pick_one(const char* prompt, AcDb::OpenMode mode);
// The drawing's last entity; the null id when there is none.
AcDbObjectId entity_get_last();
