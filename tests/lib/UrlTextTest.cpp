// URL encoding and decoding.
#include "UrlText.h"

#include <gtest/gtest.h>

namespace {

// Each pair must hold both ways: the plain text encodes to the encoded text, and that decodes back
// to the plain text.
struct UrlCase {
  const char* plain;
  const char* encoded;
};

class UrlEncodeCases : public testing::TestWithParam<UrlCase> {};

TEST_P(UrlEncodeCases, EncodesAndDecodesBack) {
  EXPECT_EQ(UrlEncode(GetParam().plain), GetParam().encoded);
  EXPECT_EQ(UrlDecode(GetParam().encoded), GetParam().plain);
}

// Only letters and digits pass as they are; other bytes, the hyphen and bytes above 0x7F among
// them, become a percent sign and two lower-case hex digits.
INSTANTIATE_TEST_SUITE_P(Table, UrlEncodeCases,
                         testing::Values(UrlCase{"abcXYZ019", "abcXYZ019"},
                                         UrlCase{"a-b", "a%2db"},
                                         UrlCase{"\xe9t\xe9", "%e9t%e9"},
                                         UrlCase{"a/b?c=d&e", "a%2fb%3fc%3dd%26e"},
                                         UrlCase{"", ""}));

// Decoding leaves "+" as it is, so a blank does not come back and is kept out of the two-way
// table.
TEST(UrlEncode, BlankBecomesPlus) { EXPECT_EQ(UrlEncode("a b"), "a+b"); }

struct DecodeCase {
  const char* encoded;
  const char* plain;
};

class UrlDecodeCases : public testing::TestWithParam<DecodeCase> {};

TEST_P(UrlDecodeCases, TurnsEscapesIntoBytes) {
  EXPECT_EQ(UrlDecode(GetParam().encoded), GetParam().plain);
}

// Hex digits of either case decode; a percent sign not followed by two hex digits stays in the
// text, as do the characters after it.
INSTANTIATE_TEST_SUITE_P(Table, UrlDecodeCases,
                         testing::Values(DecodeCase{"a%2Db", "a-b"},
                                         DecodeCase{"a%2db", "a-b"},
                                         DecodeCase{"a+b", "a+b"},      // "+" stays
                                         DecodeCase{"%41%42", "AB"},
                                         DecodeCase{"50%", "50%"},      // incomplete escape stays
                                         DecodeCase{"%4", "%4"},
                                         DecodeCase{"%zz1", "%zz1"}));  // invalid escape stays

// A null text gives an empty result in both directions.
TEST(UrlText, MissingTextGivesEmptyText) {
  EXPECT_EQ(UrlEncode(nullptr), "");
  EXPECT_EQ(UrlDecode(nullptr), "");
}

}  // namespace
