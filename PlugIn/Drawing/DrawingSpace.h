// Points and vectors from coordinates, and appending an entity to the working
// drawing's model space.
#pragma once

#include <acad/AcDbEntities.h>
#include <acad/AcGe.h>

AcGePoint3d point_from_xyz(double x, double y, double z);
AcGeVector3d vector_from_xyz(double x, double y, double z);

// Appends the entity to model space and closes it; the first failing status,
// else the close status.
Acad::ErrorStatus modelspace_append(AcDbEntity* entity);
