// Numbers written into the dialogs' short text fields and edits, with a bound:
// a typed "1e300" must neither overrun a field nor reach an undefined
// conversion.
#pragma once

#include <stddef.h>

// value held within [minimum, maximum] (NaN counts as 0).
double ClampNumber(double value, double minimum, double maximum);

// Writes value, held within [minimum, maximum], with "%.0f" into field (size
// bytes). A limit range whose texts do not fit the field still never writes
// past it (the text is cut). Returns field.
char* FormatNumberField(char* field, size_t size, double value, double minimum, double maximum);

// value truncated toward zero to an int, held within the int range first
// (NaN gives 0).
int TruncateToInt(double value);
