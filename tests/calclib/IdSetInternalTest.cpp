// The pure rules of id sets: matching an id against a pattern with wild
// characters, and which of two sub-record ids is the more specific.
#include <gtest/gtest.h>

#include "zvdidset_match.h"

TEST(IdSetRules, PatternMatching) {
  struct Case {
    const char* text;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"AB-X", "AB-*", true},     {"AB-123", "AB-*", true},  {"AB-", "AB-*", false},
      {"AB-12", "AB-1*", true},   {"AB-1", "AB-1*", false},  {"AB-12", "AB-12", true},
      {"AB-123", "AB-12", false}, {"ab-12", "AB-12", false}, {"AB-1-2", "AB-*-2", true},
      {"AB-1+2", "AB-*", false},  {"", "AB-*", false},       {"AB-1", "", false},
      {"AB-1", nullptr, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zvdidset_matches(c.text, c.pattern, "*", "-+"), c.matches) << c.text << " ~ " << (c.pattern ? c.pattern : "NULL");
}

TEST(IdSetRules, MoreSpecificFirst) {
  // <0: the first comes first.
  EXPECT_LT(zvdidset_order("AB-12", true, "AB-1*", true, "*", "-+"), 0);  // fewer wild characters
  EXPECT_GT(zvdidset_order("AB-12", false, "AB-1*", true, "*", "-+"), 0);  // unmatched last
  EXPECT_LT(zvdidset_order("AB-1*", true, "AB-12", false, "*", "-+"), 0);
  EXPECT_EQ(zvdidset_order("AB-1*", true, "AB-1*", true, "*", "-+"), 0);
  // As many wild characters: the one behind more separators first.
  EXPECT_LT(zvdidset_order("A-B-*", true, "A-*-C", true, "*", "-+"), 0);
  // Same depth: the one without a wild character at the first differing place.
  EXPECT_LT(zvdidset_order("A-1*", true, "A-*1", true, "*", "-+"), 0);
}

TEST(IdSetRules, CharactersOfTheCallersChoice) {
  EXPECT_TRUE(zvdidset_matches("AB/12", "AB/%", "*%", "/"));
  EXPECT_FALSE(zvdidset_matches("AB/12", "AB/*", "%", "/"));
}
