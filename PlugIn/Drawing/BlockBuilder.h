// A product's geometry model written as a block definition of the working
// drawing, free block names, and references placed through AutoCAD's INSERT
// command. The three block_ functions of the interface are exported.
#pragma once

#include "PluginExport.h"

#include <Formek640.h>
#include <acad/AcDbSymbolTable.h>
#include <acad/AcGe.h>

// Makes the block definition blockName and writes the model's items into it:
// 1001 chains as lines, 1021 circles, 1011 ellipses, 2001 faces, pens 2 to 4
// on layers 2 to 4 and every other pen on layer 1. The block's id, also when
// single entities could not be written; the null id when the block cannot be made.
KERLO_EXPORT AcDbObjectId block_build_from_a2d(const char* blockName, const char* layer1, const char* layer2,
                                               const char* layer3, const char* layer4, const fk_model* model);
// The most digits the number of a free block name takes (names up to 99998).
enum { BLOCK_FREE_NAME_DIGITS = 5 };

// The first name "<prefix><i>" (i = 1, 2, ... below 99999) that no block has,
// into name, which holds the prefix, BLOCK_FREE_NAME_DIGITS and a NUL. 0, or -1 when the
// block table cannot be opened or every name is taken.
KERLO_EXPORT int block_get_free_blkname(const char* prefix, char* name);
// Runs INSERT with the block; pausePoint and pauseRotation let the user give
// the insertion point and the rotation (point and rotation are then not used).
// The new reference, moved to layer; the null id when INSERT did not end
// normally (Esc included).
KERLO_EXPORT AcDbObjectId block_insertblockref(const char* blockName, const char* layer, bool pausePoint,
                                               const AcGePoint3d& point, bool pauseRotation, double rotation,
                                               double scale);

// 0 when the table holds the name; -1 when not or without a table.
int block_has_name(const AcDbSymbolTable* table, const char* name);
// The named block definition; the null id when missing.
AcDbObjectId block_get_id(const char* name);
// A new, empty block definition; the null id when it cannot be added.
AcDbObjectId block_create(const char* name);
