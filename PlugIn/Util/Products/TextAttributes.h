// Text attributes of product records, read into fixed buffers that always end
// inside themselves, whatever the database holds.
#pragma once

#include <Velmo640.h>

#include <stddef.h>
#include <stdint.h>

// Reads a text attribute into buffer (size bytes, zeroed first). The library
// is given one byte less than the buffer, so the text always ends inside it,
// whatever the database holds. True when the record has the attribute with at
// least one element.
bool ReadTextAttribute(xvdb db, xvrec rec, uint16_t attribute, char* buffer, size_t size);
// The same for the record with that key.
bool FindTextAttribute(xvdb db, const char* classId, const char* objectId, uint16_t attribute, char* buffer,
                       size_t size);
