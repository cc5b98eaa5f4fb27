// AutoCAD's allocator in the stand-in: the C runtime's heap, with a switch that
// makes a chosen allocation fail so that callers' failure paths can be tested.
#pragma once
#include "acstub_api.h"
#include <stddef.h>

extern "C" {
// NULL on failure. acad_malloc(0) returns a unique block of size 0.
ACSTUB_API void* acad_malloc(size_t size);
// NULL on failure, and the old block stays valid. A NULL block acts as acad_malloc.
ACSTUB_API void* acad_realloc(void* block, size_t size);
ACSTUB_API void acad_free(void* block);

// Test switch (not part of AutoCAD's interface): the n-th call of acad_malloc or
// acad_realloc from now on fails (1 = the next one); 0 turns the switch off.
ACSTUB_API void acstubFailAllocation(int n);
}
