/*
 * Clamps typed numbers into given bounds before they are printed or converted to int.
 */
#include "NumberField.h"

#include <limits.h>
#include <math.h>
#include <stdio.h>

double ClampNumber(double value, double minimum, double maximum) {
  if (isnan(value)) value = 0.0;
  if (value < minimum) return minimum;
  if (value > maximum) return maximum;
  return value;
}

char* FormatNumberField(char* field, size_t size, double value, double minimum, double maximum) {
  if (!field || size == 0) return field;
  snprintf(field, size, "%.0f", ClampNumber(value, minimum, maximum));
  return field;
}

int TruncateToInt(double value) {
  // Clamping after trunc keeps the cast defined: 3e10 becomes INT_MAX and -3e10 becomes INT_MIN.
  return static_cast<int>(ClampNumber(trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}
