// Closing a product database of the record-database library.
#pragma once
#include <stdint.h>

// Closes the database when the handle, taken as signed, is 0 or more (a
// negative handle is a failed open and is left alone). Returns 0.
int CloseDatabase(int16_t database);
