// Memory blocks of the plug-in module, taken from AutoCAD's allocator, and the
// field reader for separated texts. The calculation library has functions of
// the same names over its own heap; each module frees only its own blocks.
#pragma once
#include "PluginExport.h"

#include <stddef.h>

extern "C" {
// A new block of size bytes, or NULL (reported). The tag is not used.
KERLO_EXPORT void* gwGmalloc(size_t size, int tag);
// Resizes block; with no block acts as acad_malloc without a report. On
// failure reports and returns NULL: the old block stays the caller's.
KERLO_EXPORT void* gwGrealloc(void* block, size_t size, int tag);
// Frees block (NULL is ignored); returns 0.
KERLO_EXPORT int gwGfree(void* block);

// Copies field number index (0 = first) of text, whose fields are divided by
// separator, into out (at most outSize - 1 characters, always terminated) and
// returns where the next field begins: after the separator that ends the
// field, or the text's terminating zero for the last field. NULL (and an empty
// out) when there is no such field.
KERLO_EXPORT const char* gwgetsubstring(char* out, const char* text, char separator, int index,
                                        int outSize);
}
