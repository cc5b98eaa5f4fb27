/*
 * Closes a record-database handle unless the handle is negative.
 */
#include "CloseDatabase.h"

#include <Velmo640.h>

int CloseDatabase(int16_t database) {
  if (database >= 0) xvclosedatabase(database);
  return 0;
}
