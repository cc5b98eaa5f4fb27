// Product parameters: value texts, row selection and choosing a value.
#include <stdio.h>
#include <string.h>

#include "gw_text.h"
#include "zvca_param.h"
#include "zvca_param_apply.h"

namespace {
// Both ValueText and zvca_param_setvalue cut value texts to this many characters before they parse
// or compare them, so "1234567" is read as 123456.
const int kValueChars = 6;  // a value as stored in a row
const int kNameChars = 9;   // a name as stored in the record

// A value text cut to 6 characters without trailing blanks, terminated (row
// values are not terminated when six characters long).
struct ValueText {
  char text[kValueChars + 1];
  // Zeroing first gives an empty text for a NULL value and keeps the seventh byte as the
  // terminator.
  explicit ValueText(const char* value) {
    memset(text, 0, sizeof text);
    if (value) gwstrncpytrim(text, value, kValueChars);
  }
};

bool IsDecimal(const ValueText& value) { return gwisnumber(value.text) != 0; }

// sscanf assigns nothing when the text does not begin with a number, so such a text reads as 0.0.
float ToReal(const ValueText& value) {
  float number = 0.0f;
  sscanf(value.text, "%f", &number);
  return number;
}

// Only ASCII A–Z are lowered: setting bit 0x20 turns 'A' (0x41) into 'a' (0x61), and bytes above
// 127 compare unchanged.
unsigned char Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c | 0x20) : c; }

// Case-insensitive comparison of ASCII letters; -1, 0 or 1.
int CompareWithoutCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const unsigned char ca = Lower(static_cast<unsigned char>(*a));
    const unsigned char cb = Lower(static_cast<unsigned char>(*b));
    // The first differing lowered byte decides: "Abc" against "abd" gives -1, and a shorter text
    // loses because its terminator is the smaller byte.
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

// The row values must rise strictly. A value at or below the first row returns without writing, so
// the caller's rows 0 and 0 with fraction 0 apply. A value beyond the last row gives the last row
// twice, and the fraction keeps the caller's 0.
int SelectNumeric(float x, const zvca_param_row* rows, int rowCount, short* lower, short* upper,
                  float* fraction) {
  // A table whose numbers do not rise selects nothing, whatever the value.
  for (int i = 1; i < rowCount; ++i)
    if (ToReal(ValueText(rows[i - 1].value)) >= ToReal(ValueText(rows[i].value))) return -1;
  if (x <= ToReal(ValueText(rows[0].value))) return 0;
  for (int i = 1; i < rowCount; ++i) {
    const float below = ToReal(ValueText(rows[i - 1].value));
    const float above = ToReal(ValueText(rows[i].value));
    // The first enclosing segment wins. For rows 10, 20, 40 and x = 25 this gives rows 1 and 2
    // with fraction 0.25. For x = 20 it gives rows 0 and 1 with fraction 1.0.
    if (below <= x && x <= above) {
      *lower = static_cast<short>(i - 1);
      *upper = static_cast<short>(i);
      *fraction = (x - below) / (above - below);
      return 0;
    }
  }
  *lower = *upper = static_cast<short>(rowCount - 1);
  return 0;
}
}  // namespace

// When value is not NULL it is always written, with 0.0 for a text that is not decimal.
int zvca_param_valuetoreal(const char* text, float* value) {
  float number = 0.0f;
  const ValueText cut(text);
  const int result = IsDecimal(cut) ? 0 : -1;
  if (result == 0) number = ToReal(cut);
  if (value) *value = number;
  return result;
}

unsigned char zvca_param_unquote(char* text) {
  if (!text) return 0;
  unsigned char removed = 0;
  if (text[0] == '"') {
    // strlen counts from text, so the move also shifts the terminator. A lone '"' becomes empty
    // here, and the check below then finds nothing more to remove.
    memmove(text, text + 1, strlen(text));
    removed = 1;
  }
  const size_t length = strlen(text);
  if (length > 0 && text[length - 1] == '"') {
    text[length - 1] = 0;
    removed = 1;
  }
  return removed;
}

int zvca_param_valuecmp(const char* a, const char* b) {
  ValueText left(a), right(b);
  // A number and a word are compared as words. Quotes are removed only on that path, so "\"Left\""
  // equals "left".
  if (IsDecimal(left) && IsDecimal(right)) {
    const float x = ToReal(left), y = ToReal(right);
    return x > y ? 1 : (x < y ? -1 : 0);
  }
  zvca_param_unquote(left.text);
  zvca_param_unquote(right.text);
  return CompareWithoutCase(left.text, right.text);
}

int zvca_param_select_rows(const char* value, const zvca_param_row* rows, int rowCount, short* lower,
                           short* upper, float* fraction) {
  short lowerRow = 0, upperRow = 0;
  float between = 0.0f;
  int result = -1;
  if (rows && rowCount > 0) {
    if (rowCount > 20) rowCount = 20;
    const ValueText x(value);
    bool numeric = IsDecimal(x);
    // All rows must be decimal for numeric selection. Otherwise each row is matched by
    // zvca_param_valuecmp, which still compares two decimal texts as numbers, so "1.0" matches a
    // row holding "1".
    for (int i = 0; numeric && i < rowCount; ++i) numeric = IsDecimal(ValueText(rows[i].value));
    if (numeric) {
      result = SelectNumeric(ToReal(x), rows, rowCount, &lowerRow, &upperRow, &between);
      // A table whose numbers do not rise gives -1 with rows 0 and 0 and fraction 0.
      if (result != 0) lowerRow = upperRow = 0, between = 0.0f;
    } else {
      for (int i = 0; i < rowCount && result != 0; ++i) {
        if (zvca_param_valuecmp(x.text, ValueText(rows[i].value).text) == 0) {
          lowerRow = upperRow = static_cast<short>(i);
          result = 0;
        }
      }
    }
  }
  // The outputs are written even on failure, so a failed selection always leaves rows 0 and 0 with
  // fraction 0.
  if (lower) *lower = lowerRow;
  if (upper) *upper = upperRow;
  if (fraction) *fraction = between;
  return result;
}

int zvca_param_setvalue(zvca_flowdata* data, const char* name, const char* value) {
  if (!data || !name) return -1;
  char wanted[kNameChars + 1];
  gwstrncpytrim(wanted, name, kNameChars);
  if (wanted[0] == 0) return -1;
  // Only the first two parameters are searched, the same two that zvca_param_apply.cpp uses.
  const int count = data->paramCount < 2 ? data->paramCount : 2;
  for (int i = 0; i < count; ++i) {
    zvca_param& param = data->params[i];
    char stored[kNameChars + 1];
    gwstrncpytrim(stored, param.name, kNameChars);
    if (CompareWithoutCase(wanted, stored) != 0) continue;
    // Clearing first leaves no old characters behind a shorter value. A NULL value leaves the text
    // empty, and zvca_param_throwfactor skips such a parameter.
    memset(param.value, 0, sizeof param.value);
    if (value) gwstrncpytrim(param.value, value, kValueChars);
    const int rows = param.rowCount < 20 ? param.rowCount : 20;
    const int selected =
        zvca_param_select_rows(param.value, param.rows, rows, &param.lowerRow, &param.upperRow, &param.fraction);
    // On -2 the new value stays stored, while the rows fall back to 0 and 0.
    return selected == 0 ? 0 : -2;
  }
  return -1;
}
