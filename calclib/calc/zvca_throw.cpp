// Throw length: fitting the power law and choosing the keyed rows.
#include <math.h>
#include <string.h>

#include "gw_text.h"
#include "zvca_param.h"
#include "zvca_param_apply.h"
#include "zvca_throw.h"
#include "zvca_throw_fit.h"

namespace {
// Airflows below this are rejected by Law, which keeps log10 and the division by q0 away from
// zero.
const float kTinyAirflow = 1e-7f;
const double kSameKey = 0.01;         // consecutive rows of one key group
const double kKeyTolerance = 0.0001;  // a group at the key itself counts as below it
// For the last row the next key is its own key minus this, a gap far above kSameKey, so
// nextInGroup returns -1 there.
const double kNoNextKey = 9999.9;     // after the last row

// A row key cut to its 6 characters and terminated.
struct Key {
  // Six key characters plus a terminator that the memset leaves at zero.
  char text[7];
  explicit Key(const char* key) {
    memset(text, 0, sizeof text);
    if (key) memcpy(text, key, strnlen(key, 6));
  }
};

double KeyValue(const zvca_keyedthrowrow& row) {
  // Starts at 0, so a key the parser does not set reads as 0.
  float value = 0.0f;
  zvca_param_valuetoreal(Key(row.key).text, &value);
  return value;
}

bool IsBlank(const char* key) { return !key || gwtrimlen(key, 6) == 0; }

// c·q^e through two rows (one row: e = 1), in double precision.
bool Law(double q0, double l0, double q1, double l1, bool two, double* e, double* c) {
  // With one row the law is the line through the origin, e = 1. The negated test also rejects a
  // NaN length.
  if (q0 < kTinyAirflow || !(l0 > 0.0)) return false;
  if (!two) {
    *e = 1.0;
    *c = l0 / q0;
    return true;
  }
  // Two rows: e is the slope on log-log axes and c follows from the first row; (100, 2) and (400,
  // 4) give e = log10 2 / log10 4 = 0.5 and c = 2 / 10 = 0.2. Equal airflows would divide by zero.
  if (q1 < kTinyAirflow || !(l1 > 0.0) || q1 == q0) return false;
  *e = (log10(l1) - log10(l0)) / (log10(q1) - log10(q0));
  *c = l0 / pow(q0, *e);
  return true;
}

int Pair(const zvca_keyedthrowrow* rows, int first, int second, float* pair) {
  pair[0] = rows[first].qv;
  pair[1] = rows[first].throwLength;
  // A negative second index gives one row and leaves pair[2] and pair[3] untouched.
  if (second < 0) return 1;
  pair[2] = rows[second].qv;
  pair[3] = rows[second].throwLength;
  return 2;
}

int TextKeyRows(const zvca_keyedthrowrow* rows, int count, float* pair, const char* key) {
  int first = -1, last = -1;
  for (int i = 0; i < count; ++i) {
    // Keys compare on their first six characters; first keeps the earliest match and last the
    // latest, so a single match yields one row.
    if (zvca_param_valuecmp(Key(key).text, Key(rows[i].key).text) != 0) continue;
    if (first < 0)
      first = i;
    else
      last = i;
  }
  if (first < 0) return -2;
  return Pair(rows, first, last, pair);
}

int NumericKeyRows(const zvca_keyedthrowrow* rows, int count, float* pair, double k) {
  // The group at or below the key (i0, i1) and the group above it (i2, i3).
  int i0 = -1, i1 = -1, i2 = -1, i3 = -1;
  // Index of the second row of i's group when the very next row's key lies within kSameKey, else
  // -1; a group's law therefore uses its first two rows.
  auto nextInGroup = [&](int i) {
    const double next = i + 1 < count ? KeyValue(rows[i + 1]) : KeyValue(rows[i]) - kNoNextKey;
    return fabs(next - KeyValue(rows[i])) < kSameKey ? i + 1 : -1;
  };
  // With keys in rising row order, i0 ends at the first row of the last group at or below k and i2
  // at the first row of the next group. A group matching k stops the scan with i2 still -1.
  for (int i = 0; i < count;) {
    const double r = KeyValue(rows[i]);
    if (r < k + kKeyTolerance) {
      i0 = i;
      i1 = nextInGroup(i);
      if (fabs(r - k) < kSameKey) break;
      // Skips the rest of this group so the next pass starts at a new key.
      ++i;
      while (i < count && fabs(KeyValue(rows[i]) - r) < kSameKey) ++i;
    } else {
      i2 = i;
      i3 = nextInGroup(i);
      break;
    }
  }
  // -2: the first row's key already lies above k.
  if (i0 < 0) return -2;
  const double d = i2 >= 0 ? KeyValue(rows[i2]) - KeyValue(rows[i0]) : 0.0;
  // d is 0 when k matches a group or no group lies above it; the lower group's own rows are then
  // used.
  if (d < kSameKey) return Pair(rows, i0, i1, pair);

  // Share of the way from the lower key to the upper: keys 10 and 20 with k = 15 give t = 0.5.
  const double t = (k - KeyValue(rows[i0])) / d;
  // A one-row group has no law: one point at the lower row's airflow, its length blended toward
  // the upper length scaled linearly to that airflow. (100, 2) below, (200, 6) above, t = 0.5:
  // 6/200·100 = 3, so 2 + 0.5·(3 − 2) = 2.5.
  if (i1 < 0 || i3 < 0) {
    pair[0] = rows[i0].qv;
    pair[1] = static_cast<float>(rows[i0].throwLength +
                                 t * (static_cast<double>(rows[i2].throwLength) / rows[i2].qv * rows[i0].qv -
                                      rows[i0].throwLength));
    return 1;
  }
  // Between the two groups' laws, at airflows blended the same way.
  double eLow = 0, cLow = 0, eHigh = 0, cHigh = 0;
  // -1 when either group's two rows give no law.
  if (!Law(rows[i0].qv, rows[i0].throwLength, rows[i1].qv, rows[i1].throwLength, true, &eLow, &cLow) ||
      !Law(rows[i2].qv, rows[i2].throwLength, rows[i3].qv, rows[i3].throwLength, true, &eHigh, &cHigh))
    return -1;
  // q1 blends the groups' first rows and q2 their second rows; one law is later fitted through the
  // two blended points.
  const double q1 = rows[i0].qv + t * (static_cast<double>(rows[i2].qv) - rows[i0].qv);
  const double q2 = rows[i1].qv + t * (static_cast<double>(rows[i3].qv) - rows[i1].qv);
  auto blended = [&](double q) {
    const double low = cLow * pow(q, eLow);
    return low + t * (cHigh * pow(q, eHigh) - low);
  };
  pair[0] = static_cast<float>(q1);
  pair[1] = static_cast<float>(blended(q1));
  pair[2] = static_cast<float>(q2);
  pair[3] = static_cast<float>(blended(q2));
  return 2;
}
}  // namespace

int zvca_L2_fit(const zvca_point2* rows, int rowCount, float* exponent, float* coefficient) {
  if (!rows || rowCount < 1) return -1;
  double e = 0.0, c = 0.0;
  const bool two = rowCount >= 2;
  if (!Law(rows[0].qv, rows[0].dp, two ? rows[1].qv : 0.0, two ? rows[1].dp : 0.0, two, &e, &c)) return -1;
  if (exponent) *exponent = static_cast<float>(e);
  if (coefficient) *coefficient = static_cast<float>(c);
  return 0;
}

int zvca_L2_param_rows(const zvca_keyedthrowrow* rows, int rowCount, float* pair, const char* key) {
  // Cleared first, so the slots a one-row result leaves unused read 0.
  if (pair) memset(pair, 0, 4 * sizeof(float));
  if (!rows || !pair || rowCount < 1) return -1;
  // Without a key: the first one or two rows.
  if (IsBlank(key)) return Pair(rows, 0, rowCount >= 2 ? 1 : -1, pair);
  bool numeric = zvca_param_valuetoreal(key, nullptr) == 0;
  // Numeric only when the key and every row key parse; one text key sends the lookup to exact
  // matching.
  for (int i = 0; numeric && i < rowCount; ++i) numeric = zvca_param_valuetoreal(Key(rows[i].key).text, nullptr) == 0;
  if (!numeric) return TextKeyRows(rows, rowCount, pair, key);
  float k = 0.0f;
  zvca_param_valuetoreal(key, &k);
  return NumericKeyRows(rows, rowCount, pair, k);
}

float zvca_L2_isothermal(const zvca_flowdata* data, float qv, const char* key) {
  if (!data) return 0.0f;
  zvca_point2 rows[2] = {};
  int count = 0;
  const short keyed = data->keyedThrowRowCount;
  const short plain = data->throwRowCount;
  // Keyed rows take precedence over plain rows; at most 30 keyed rows are searched.
  if (keyed > 0) {
    float pair[4];
    count = zvca_L2_param_rows(data->keyedThrowRows, keyed > 30 ? 30 : keyed, pair, key);
    if (count < 1) return 0.0f;
    // rows starts zeroed, and the fit ignores rows[1] when count is 1.
    rows[0] = {pair[0], pair[1]};
    rows[1] = {pair[2], pair[3]};
  } else if (plain > 0) {
    // Capped at 10, but the fit reads only the first two rows.
    count = plain > 10 ? 10 : plain;
    rows[0] = data->throwRows[0];
    if (count > 1) rows[1] = data->throwRows[1];
  } else {
    return 0.0f;
  }
  float e = 0.0f, c = 0.0f;
  if (zvca_L2_fit(rows, count, &e, &c) != 0) return 0.0f;
  float length = static_cast<float>(c * pow(static_cast<double>(qv), static_cast<double>(e)));
  zvca_param_throwfactor(data, &length);
  // A non-finite result, as from pow with a negative qv and a fractional exponent, is reported as
  // 0.
  return isfinite(length) ? length : 0.0f;
}
