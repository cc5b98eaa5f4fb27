// Internal: the heap behind gwGmalloc. Kept apart from the gw memory
// functions so that tests can put a heap of their own in its place.
#pragma once

// A new block of size bytes, locked for its whole life, or NULL.
void* gwheap_alloc(unsigned int size);
// Whether pointer is the locked address of one of our blocks.
bool gwheap_owns(void* pointer);
// The block resized; NULL on failure, the old block then still allocated and
// still at pointer.
void* gwheap_realloc(void* pointer, unsigned int size);
// Releases the block of pointer (ignores pointers that are not ours).
void gwheap_free(void* pointer);
