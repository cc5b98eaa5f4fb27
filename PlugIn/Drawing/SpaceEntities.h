// The entities a space (model space, a layout, a block definition) holds.
#pragma once

#include <acad/AcDbObject.h>

#include <vector>

// Appends the ids of the entities of the block table record space to ids;
// false when it cannot be opened or walked.
bool EntitiesOf(AcDbObjectId space, std::vector<AcDbObjectId>& ids);

// The working drawing's model space; null when it cannot be found.
AcDbObjectId ModelSpaceId();
