// Memory blocks of the calculation library, taken from the Windows global heap.
// The plug-in module has functions of the same names over its own allocator:
// a block is always freed by the module that allocated it.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// A new uninitialised block of size bytes, or NULL. The tag only appears in
// the out-of-memory text handed to gwerror.
void* gwGmalloc(unsigned int size, int tag);
// Resizes block (NULL: a new block). Contents are kept up to the smaller size.
// NULL when block is not one of ours or when memory runs out; the old block
// then stays allocated and valid.
void* gwGrealloc(void* block, unsigned int size, int tag);
// Frees block; NULL and foreign pointers are ignored. Always 0.
int gwGfree(void* block);
// The library's error sink: it has no channel to show anything, so it only
// hands the text to a debugger and returns code.
int gwerror(int code, const char* text);

#ifdef __cplusplus
}
#endif
