// Layers of the working drawing: made when missing, looked up by name or id,
// their state set and tested. Each function closes what it opened before it
// returns. Narrow names are converted with the ANSI code page.
#pragma once

#include "PluginExport.h"

#include <acad/AcDbObject.h>

// Layer state flags of layer_set_state, applied in this order.
enum {
  LAYER_THAW = 1,
  LAYER_OFF = 2,
  LAYER_ON = 4,
  LAYER_LOCK = 8,
  LAYER_UNLOCK = 16,
};

// Makes the layer (name as given) when it is missing: thawed, on, unlocked,
// the colour, linetype "CONTINUOUS". 0 when it exists or was made; -1 when the
// layer or linetype table cannot be opened or the layer cannot be added.
KERLO_EXPORT int layer_create(const char* name, int colourIndex);
// 0 and the layer's id; -1 and the null id.
int layer_get_id(const char* name, AcDbObjectId* id);
// 0 and the layer's name (at most size - 2 bytes); -1 and an empty text when
// the id is no layer of the table.
int layer_get_name(char* name, int size, AcDbObjectId layerId);
// 0 done, -2 no such layer, -1 table not opened.
int layer_set_state(const char* name, int flags);
// 1 when the layer can take entities (also when it is missing); 0 when it is
// locked, off or frozen, or the table cannot be opened.
int layer_is_usable(const char* name);
// 1 when the layer exists, else 0.
int layer_exists(const char* name);
// Upper-cases a to z and the Latin-1 letters 0xE4, 0xF6, 0xE5 in place.
char* name_toupper(char* name);
