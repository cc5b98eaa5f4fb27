// The throw law's fit and the choice of keyed throw rows, built into this
// program from the library's own sources.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <vector>

#include "zvca_throw_fit.h"

namespace {
// Input form of one keyed throw row for Rows: the key text, its airflow and its throw length.
struct Keyed {
  const char* key;
  float qv, length;
};

// Each row is zeroed before its key is copied, so the key bytes after the copied text stay zero;
// strnlen caps the copy at 6 bytes, so a longer key is cut.
std::vector<zvca_keyedthrowrow> Rows(std::initializer_list<Keyed> rows) {
  std::vector<zvca_keyedthrowrow> out;
  for (const Keyed& k : rows) {
    zvca_keyedthrowrow row;
    memset(&row, 0, sizeof row);
    memcpy(row.key, k.key, strnlen(k.key, 6));
    row.qv = k.qv;
    row.throwLength = k.length;
    out.push_back(row);
  }
  return out;
}

struct Chosen {
  int result;
  float pair[4];
};
// The pair starts at -1 in every entry, so a case can tell which entries zvca_L2_param_rows wrote.
// In the cases below, the unused second half of a one-row result reads 0, so the call writes it.
Chosen Choose(const std::vector<zvca_keyedthrowrow>& rows, const char* key) {
  Chosen c;
  for (float& v : c.pair) v = -1;
  c.result = zvca_L2_param_rows(rows.data(), static_cast<int>(rows.size()), c.pair, key);
  return c;
}
}  // namespace

// With two rows the fit gives e = log(L2/L1)/log(q2/q1) and c = L1/q1^e. For (100, 5) and (200,
// 10): e = 1 and c = 0.05. For (100, 2) and (400, 16): e = log 8 / log 4 = 1.5 and c = 2/1000 =
// 0.002. A third row (300, 99) leaves the result unchanged, and one row gives e = 1 and c = L/q.
TEST(ZvcaThrowInternal, FitOfOneOrTwoRows) {
  const zvca_point2 two[] = {{100, 5}, {200, 10}, {300, 99}};
  float e = 0, c = 0;
  EXPECT_EQ(zvca_L2_fit(two, 3, &e, &c), 0);
  EXPECT_NEAR(e, 1.0f, 1e-6);
  EXPECT_NEAR(c, 0.05f, 1e-7);
  const zvca_point2 curved[] = {{100, 2}, {400, 16}};
  EXPECT_EQ(zvca_L2_fit(curved, 2, &e, &c), 0);
  EXPECT_NEAR(e, 1.5f, 1e-6);
  EXPECT_NEAR(c, 0.002f, 1e-7);
  EXPECT_EQ(zvca_L2_fit(two, 1, &e, &c), 0);
  EXPECT_EQ(e, 1.0f);
  EXPECT_NEAR(c, 0.05f, 1e-7);

  // Rows with no usable airflow (0, or 5e-8 as the second) and lengths at or below zero give -1,
  // as does a row count of 0.
  const zvca_point2 noAirflow[] = {{0, 5}, {200, 10}};
  const zvca_point2 noSecondAirflow[] = {{100, 5}, {5e-8f, 10}};
  const zvca_point2 noLength[] = {{100, 0}, {200, 10}};
  const zvca_point2 negativeLength[] = {{100, 5}, {200, -1}};
  for (const zvca_point2* rows : {noAirflow, noSecondAirflow, noLength, negativeLength})
    EXPECT_EQ(zvca_L2_fit(rows, 2, &e, &c), -1);
  EXPECT_EQ(zvca_L2_fit(noLength, 1, &e, &c), -1);
  EXPECT_EQ(zvca_L2_fit(two, 0, &e, &c), -1);
}

TEST(ZvcaThrowInternal, KeyedRowsOfTheKeysGroup) {
  const auto rows = Rows({{"1", 50, 2}, {"1", 100, 4}, {"2", 50, 3}, {"2", 100, 6}, {"3", 60, 5}});
  struct Case {
    const char* key;
    int result;
    float pair[4];
  };
  // An empty or blank key takes the first group. "2.001" still matches group "2". A key above
  // every group takes the last group, a one-row result that leaves the second pair zero. A key
  // below every group gives -2, and no rows at all gives -1.
  const Case cases[] = {
      {"", 2, {50, 2, 100, 4}},     {"   ", 2, {50, 2, 100, 4}}, {"2", 2, {50, 3, 100, 6}},
      {"2.001", 2, {50, 3, 100, 6}},  // within the group's width
      {"3", 1, {60, 5, 0, 0}},      {"7", 1, {60, 5, 0, 0}},      // above every group: the last
      {"0.5", -2, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Chosen chosen = Choose(rows, c.key);
    EXPECT_EQ(chosen.result, c.result);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(chosen.pair[i], c.pair[i]) << i;
  }
  EXPECT_EQ(Choose({}, "1").result, -1);
}

// Between a group of two rows and a group of one: the one row is blended
// towards the straight law through the upper group's row.
TEST(ZvcaThrowInternal, BlendWithAOneRowGroup) {
  // Key 15 lies halfway between 10 and 20. The one row of group 20, (100, 8), gives the straight
  // law L = 0.08·q, which at the lower group's first airflow 100 is 8; blended halfway, 5 + 0.5·(8
  // − 5) = 6.5.
  const auto rows = Rows({{"10", 100, 5}, {"10", 200, 10}, {"20", 100, 8}});
  Chosen chosen = Choose(rows, "15");
  EXPECT_EQ(chosen.result, 1);
  EXPECT_FLOAT_EQ(chosen.pair[0], 100.0f);
  EXPECT_FLOAT_EQ(chosen.pair[1], 5 + 0.5f * (8.0f / 100 * 100 - 5));
}

// Word keys match regardless of case and surrounding quotes, so "\"X\"", "x" and "X" all match
// "x": the pair spans the first of them (10 l/s) and the last (40 l/s). A single match gives 1,
// and no match gives -2.
TEST(ZvcaThrowInternal, WordKeysTakeTheFirstAndLastEqualRow) {
  const auto rows = Rows({{"\"X\"", 10, 1}, {"Y", 20, 2}, {"x", 30, 3}, {"X", 40, 4}, {"Z", 50, 5}});
  Chosen x = Choose(rows, "x");
  EXPECT_EQ(x.result, 2);
  EXPECT_EQ(x.pair[0], 10.0f);
  EXPECT_EQ(x.pair[2], 40.0f);
  Chosen z = Choose(rows, "Z");
  EXPECT_EQ(z.result, 1);
  EXPECT_EQ(z.pair[0], 50.0f);
  EXPECT_EQ(Choose(rows, "W").result, -2);
}
