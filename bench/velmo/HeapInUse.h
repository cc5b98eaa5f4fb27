// Bytes in use in all of the process's heaps (the C runtime's included): what an
// open database costs is the difference before and after opening it.
#pragma once
#include <stddef.h>

size_t HeapBytesInUse();
