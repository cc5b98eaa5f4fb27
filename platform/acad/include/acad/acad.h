// Everything of the stand-in AutoCAD that modules use, in one include.
#pragma once
#include "AcDbDatabase.h"
#include "AcDbEntities.h"
#include "AcDbHandle.h"
#include "AcDbObject.h"
#include "AcDbSymbolTable.h"
#include "AcGe.h"
#include "AcRx.h"
#include "acadMemory.h"
#include "acadTypes.h"
#include "aced.h"
#include "acutPrint.h"
