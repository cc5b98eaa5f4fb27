// The hood dialog's value rules: limits of the typed measures, the height of
// the bottom, the model parameter text, the K rule, and the copies between
// the dialog and the application.
#include "HoodValues.h"
#include "KerloAppEnvironment.h"
#include "KerloApp.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>

namespace {

// Zeroing every byte makes each text field an empty string and each number zero, so a field a test
// leaves unset reads as empty text, which the rules below treat as "0".
HoodValues Blank() {
  HoodValues v;
  memset(&v, 0, sizeof v);
  return v;
}

// The array reference keeps sizeof field equal to HOOD_DIM_SIZE, so snprintf cuts text that is too
// long and always ends it with a terminator inside the field.
void Put(char (&field)[HOOD_DIM_SIZE], const char* text) {
  snprintf(field, sizeof field, "%s", text);
}

// The 'x' filling makes any byte the composer does not write show up in the result, and turning
// out into a std::string relies on the composer ending its text inside the buffer.
std::string Params(const HoodValues& v, bool k = false, const char* start = "") {
  char out[HOOD_PARAMS_SIZE];
  memset(out, 'x', sizeof out);
  ComposeHoodModelParams(v, k, start, out, sizeof out);
  return out;
}

}  // namespace

// Each typed text goes into all five fields at once. The four main measures are held to [0,
// 999999], while the height of the top keeps its wider range. Text that is not wholly a finite
// number (abc, 12abc, NaN, inf, empty) becomes "0". "12.5" keeps its decimal form, and a value
// past a bound is replaced by that bound, so 1e300 gives 999999 or 9999999.
TEST(HoodClamp, MainMeasuresStayWithinZeroAnd999999) {
  struct Case {
    const char* typed;
    const char* kept;
    const char* top;  // the height of the top, held within [-999999, 9999999]
  } cases[] = {{"-5", "0", "-5"},
               {"1234567", "999999", "1234567"},
               {"12.5", "12.5", "12.5"},
               {"1e300", "999999", "9999999"},
               {"-1e300", "0", "-999999"},
               {"abc", "0", "0"},
               {"12abc", "0", "0"},
               {"NaN", "0", "0"},
               {"inf", "0", "0"},
               {"", "0", "0"}};
  for (const Case& c : cases) {
    HoodValues v = Blank();
    Put(v.HoodLength, c.typed);
    Put(v.HoodWidth, c.typed);
    Put(v.HoodHeight, c.typed);
    Put(v.CoverBoardHeight, c.typed);
    Put(v.HeightOfTop, c.typed);
    ClampHoodValues(v);
    EXPECT_STREQ(v.HoodLength, c.kept) << c.typed;
    EXPECT_STREQ(v.HoodWidth, c.kept) << c.typed;
    EXPECT_STREQ(v.HoodHeight, c.kept) << c.typed;
    EXPECT_STREQ(v.CoverBoardHeight, c.kept) << c.typed;
    EXPECT_STREQ(v.HeightOfTop, c.top) << c.typed;
  }
}

TEST(HoodClamp, SideValuesFollowTheHoodsLengthAndWidth) {
  HoodValues v = Blank();
  Put(v.HoodLength, "3000");
  Put(v.HoodWidth, "1200");
  Put(v.North.Starting, "2500");
  Put(v.North.Depth, "1500");
  Put(v.North.Length, "800");
  Put(v.South.Starting, "2000");
  Put(v.South.Length, "1500");
  Put(v.South.Depth, "-3");
  Put(v.West.Starting, "1500");
  Put(v.West.Depth, "4000");
  Put(v.West.Length, "900");
  Put(v.East.Starting, "200");
  Put(v.East.Depth, "100");
  Put(v.East.Length, "1100");
  // With L=3000 and W=1200, North and South start within L, reach at most to L, and have a depth
  // within [0, W]. For example, North's length 800 becomes 500 because 2500+500=3000, and South's
  // 1500 becomes 1000. East's length 1100 becomes 1000 because 200+1000=1200, and West, pushed to
  // start at 1200, is left no length.
  ClampHoodValues(v);
  EXPECT_STREQ(v.North.Starting, "2500");
  EXPECT_STREQ(v.North.Depth, "1200");
  EXPECT_STREQ(v.North.Length, "500");
  EXPECT_STREQ(v.South.Length, "1000");
  EXPECT_STREQ(v.South.Depth, "0");
  // West and East run along the width: start within W, depth within L.
  EXPECT_STREQ(v.West.Starting, "1200");
  EXPECT_STREQ(v.West.Depth, "3000");
  EXPECT_STREQ(v.West.Length, "0");
  EXPECT_STREQ(v.East.Starting, "200");
  EXPECT_STREQ(v.East.Depth, "100");
  EXPECT_STREQ(v.East.Length, "1000");
}

// The bottom is the top minus the height, and the cover board height is subtracted only when a
// side's CoverBoard flag is set. For example, 2400-500-200 gives 1700 with the flag and 1900
// without it. Empty text counts as zero, so the last case gives 2400-550-0=1850.
TEST(HoodBottom, TopMinusHeightMinusCoverBoardWhenAnySideHasOne) {
  struct Case {
    const char *top, *height, *cover;
    bool coverFlag;
    const char* bottom;
  } cases[] = {
      {"2400", "500", "200", false, "1900"},
      {"2400", "500", "200", true, "1700"},
      {"-999999", "999999", "0", false, "-999999"},  // -1999998 does not fit the field
      {"1e300", "0", "0", false, "9999999"},
      {"", "", "", false, "0"},
      {"2400", "550", "", true, "1850"},
  };
  for (const Case& c : cases) {
    HoodValues v = Blank();
    Put(v.HeightOfTop, c.top);
    Put(v.HoodHeight, c.height);
    Put(v.CoverBoardHeight, c.cover);
    v.East.CoverBoard = c.coverFlag;
    UpdateHeightOfBottom(v);
    EXPECT_STREQ(v.HeightOfBottom, c.bottom) << c.top << " " << c.height;
    // However far the result is pushed, it stays within seven characters.
    EXPECT_LE(strlen(v.HeightOfBottom), 7u);
  }
}

// The text runs L, W, H, CPH and LOG, then TYP with the indented side's start, depth and length,
// then the four visibility flags and the four cover board flags. Indenting North gives TYP=2 with
// North's 300/200/800.
TEST(HoodModelParams, TheDocumentedExample) {
  HoodValues v = Blank();
  Put(v.HoodLength, "2000");
  Put(v.HoodWidth, "1000");
  Put(v.HoodHeight, "550");
  v.ShowLogo = 1;
  v.Indentation = HOOD_SIDE_NORTH;
  Put(v.North.Starting, "300");
  Put(v.North.Depth, "200");
  Put(v.North.Length, "800");
  EXPECT_EQ(Params(v),
            "L=2000;W=1000;H=550;CPH=0;LOG=1;TYP=2;XYI=300;DI=200;LI=800;W2=0;W4=0;W1=0;W3=0;CP2=0;CP4=0;CP1=0;CP3=0;");
}

// The digits match sides as the flags show: North.Visible sets W2 and West.CoverBoard sets CP1.
// TYP follows the same numbering (West 1, North 2, East 3, South 4), and 5 marks a K product. An
// indentation of 0, or of an unknown side such as 7, drops TYP and the indentation values
// entirely.
TEST(HoodModelParams, SideTypesKProductsAndNoSide) {
  HoodValues v = Blank();
  Put(v.HoodLength, "1500");
  Put(v.West.Starting, "10");
  Put(v.West.Depth, "20");
  Put(v.West.Length, "30");
  Put(v.East.Starting, "40");
  Put(v.South.Length, "70");
  v.North.Visible = 1;
  v.West.CoverBoard = 1;
  const std::string flags = "W2=1;W4=0;W1=0;W3=0;CP2=0;CP4=0;CP1=1;CP3=0;";
  const std::string head = "L=1500;W=0;H=0;CPH=0;LOG=0;";
  v.Indentation = HOOD_SIDE_WEST;
  EXPECT_EQ(Params(v), head + "TYP=1;XYI=10;DI=20;LI=30;" + flags);
  v.Indentation = HOOD_SIDE_EAST;
  EXPECT_EQ(Params(v), head + "TYP=3;XYI=40;DI=0;LI=0;" + flags);
  v.Indentation = HOOD_SIDE_SOUTH;
  EXPECT_EQ(Params(v), head + "TYP=4;XYI=0;DI=0;LI=70;" + flags);
  // A K product has no indentation, whatever the side.
  EXPECT_EQ(Params(v, true), head + "TYP=5;" + flags);
  v.Indentation = 0;
  EXPECT_EQ(Params(v), head + flags);
  v.Indentation = 7;
  EXPECT_EQ(Params(v), head + flags);
}

// A key already in the start text, here L, is rewritten in place with the measured value. Other
// keys such as FIL are kept, and the remaining keys follow after them.
TEST(HoodModelParams, StartsFromTheRowsTextAndStaysInItsField) {
  HoodValues v = Blank();
  EXPECT_EQ(Params(v, false, "L=9;FIL=4;").substr(0, 22), "L=0;FIL=4;W=0;H=0;CPH=");
  // A long start is cut to the 255 characters of the field.
  std::string text;
  // Four pieces of 1+62+3=66 characters make 264, more than the field can hold.
  for (int i = 0; i < 4; ++i) text += std::string(1, char('a' + i)) + std::string(62, '1') + "=1;";
  char out[HOOD_PARAMS_SIZE + 8];
  memset(out, 'x', sizeof out);
  // out has eight spare bytes past the size given, so the 'x' at out[HOOD_PARAMS_SIZE] shows
  // nothing was written past that size.
  ComposeHoodModelParams(v, false, text.c_str(), out, HOOD_PARAMS_SIZE);
  EXPECT_EQ(strlen(out), static_cast<size_t>(HOOD_PARAMS_SIZE - 1));
  EXPECT_EQ(out[HOOD_PARAMS_SIZE], 'x');
}

// Only an uppercase K counts. Null and empty ids are not K products.
TEST(HoodKRule, CapitalKAnywhereInTheId) {
  EXPECT_TRUE(IsKProduct("HMK-1200"));
  EXPECT_TRUE(IsKProduct("K"));
  EXPECT_FALSE(IsKProduct("hmk-1200"));
  EXPECT_FALSE(IsKProduct("HMW-2000"));
  EXPECT_FALSE(IsKProduct(""));
  EXPECT_FALSE(IsKProduct(nullptr));
}

// The dialog side names each South measure differently from the app, as the messages below note.
// Indentation goes back as a whole number by truncation (3.9 gives 3), and a negative value gives
// 0.
TEST(HoodValuesCopy, FromTheAppAndBack) {
  KerloAppEnvironment env;
  KerloApp app;
  snprintf(app.HoodLength_mm, sizeof app.HoodLength_mm, "%s", "2000");
  snprintf(app.HoodHeightOfTop_mm, sizeof app.HoodHeightOfTop_mm, "%s", "2400");
  snprintf(app.LengthSouth_mm, sizeof app.LengthSouth_mm, "%s", "150");
  snprintf(app.WidthSouth_mm, sizeof app.WidthSouth_mm, "%s", "600");
  app.IHoodType = 2;
  app.IHoodID = 3;
  app.Indentation = 4;
  app.VisibleCoverBoardWest = 0;
  HoodValues v = HoodValuesFromApp(&app);
  EXPECT_STREQ(v.HoodLength, "2000");
  EXPECT_STREQ(v.HeightOfTop, "2400");
  EXPECT_STREQ(v.South.Depth, "150") << "the app calls the depth Length";
  EXPECT_STREQ(v.South.Length, "600") << "and the length along the side Width";
  EXPECT_EQ(v.HoodType, 2);
  EXPECT_EQ(v.SelectedHood, 3);
  EXPECT_EQ(v.Indentation, 4);
  EXPECT_EQ(v.West.CoverBoard, 0);
  EXPECT_EQ(v.West.Visible, app.VisibleWest);

  Put(v.East.Starting, "77");
  v.Indentation = 3.9f;
  v.ShowLogo = 0;
  HoodValuesToApp(v, app);
  EXPECT_STREQ(app.StartingEast_mm, "77");
  EXPECT_EQ(app.Indentation, 3u) << "truncated";
  EXPECT_EQ(app.VisibleLogo, 0);
  v.Indentation = -2;
  HoodValuesToApp(v, app);
  EXPECT_EQ(app.Indentation, 0u);

  // Without an app, every text comes back empty and every number zero.
  HoodValues none = HoodValuesFromApp(nullptr);
  EXPECT_EQ(none.HoodType, 0);
  EXPECT_STREQ(none.HoodLength, "");
}
