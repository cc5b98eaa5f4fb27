// The summary text from placed products' values, without a drawing.
#include "InformationSummary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum { NORTH, SOUTH, WEST, EAST };

// A hood of 3000 by 1500 whose block spans 700 in Z from 2000, "info" H1.
HoodSummaryValues Hood(const char* info = "H1") {
  HoodSummaryValues hood;
  hood.Info = info;
  hood.HoodLength_mm = "3000";
  hood.HoodWidth_mm = "1500";
  hood.IHeightCoverBoard_mm = "400";
  hood.Indentation = "0";
  return hood;
}

const SummaryExtents kHoodBlock = {0, 0, 2000, 3000, 1500, 2700};

HoodSummaryValues WithBoards(HoodSummaryValues hood, std::initializer_list<int> sides) {
  for (int side : sides) hood.Sides[side].VisibleCoverBoard = "1";
  return hood;
}

}  // namespace

TEST(InformationSummary, NothingAddedIsTheBareTitle) { EXPECT_EQ(InformationSummary().Text(), "KERLO "); }

TEST(InformationSummary, HoodWithBoardsNorthAndSouth) {
  InformationSummary summary;
  summary.AddHood(WithBoards(Hood(), {NORTH, SOUTH}), kHoodBlock);
  // The hood's height is the block's less the cover boards above it.
  EXPECT_EQ(summary.Text(), "KERLO H1-3000x1500x300\n+CB-400x6000");
}

struct IndentationCase {
  const char* name;
  const char* indentation;
  const char* starting;
  const char* width;
  const char* cbLine;
};

class SummaryIndentation : public testing::TestWithParam<IndentationCase> {};

TEST_P(SummaryIndentation, NorthSideAddsTheIndentationsFlanksOnlyWhenItLiesInsideTheSide) {
  const IndentationCase& c = GetParam();
  HoodSummaryValues hood = WithBoards(Hood(), {NORTH, SOUTH});
  hood.Indentation = c.indentation;
  hood.Sides[NORTH].Starting_mm = c.starting;
  hood.Sides[NORTH].Width_mm = c.width;
  hood.Sides[NORTH].Length_mm = "200";
  InformationSummary summary;
  summary.AddHood(hood, kHoodBlock);
  EXPECT_EQ(summary.Text(), std::string("KERLO H1-3000x1500x300\n") + c.cbLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryIndentation,
    testing::Values(IndentationCase{"Inside", "1", "500", "800", "+CB-400x6400"},
                    IndentationCase{"StartsAtZero", "1", "0", "800", "+CB-400x6000"},
                    IndentationCase{"ReachesTheEnd", "1", "500", "2500", "+CB-400x6000"},
                    IndentationCase{"OtherSideIndented", "4", "500", "800", "+CB-400x6000"},
                    IndentationCase{"FractionsTruncated", "1", "0.9", "800", "+CB-400x6000"}),
    [](const testing::TestParamInfo<IndentationCase>& info) { return std::string(info.param.name); });

TEST(InformationSummary, WestAndEastBoardsRunAlongTheWidth) {
  InformationSummary summary;
  summary.AddHood(WithBoards(Hood(), {WEST, EAST}), kHoodBlock);
  EXPECT_EQ(summary.Text(), "KERLO H1-3000x1500x300\n+CB-400x3000");
}

TEST(InformationSummary, HoodWithoutBoardsKeepsItsWholeHeightAndHasNoBoardLine) {
  InformationSummary summary;
  summary.AddHood(Hood(), kHoodBlock);
  EXPECT_EQ(summary.Text(), "KERLO H1-3000x1500x700");
}

TEST(InformationSummary, TwoSupplyDevicesLastTextWins) {
  InformationSummary summary;
  const std::string a = "100", b = "50";
  summary.AddDevice("s160", &a);
  summary.AddDevice("s200", &b);
  EXPECT_EQ(summary.Text(), "KERLO  - 2x200 +150 l/s");
}

TEST(InformationSummary, DeviceWithoutInfoCountsAsExtractAndKeepsTheExtractText) {
  InformationSummary summary;
  const std::string flow = "30";
  summary.AddDevice("e125", &flow);
  summary.AddDevice("", nullptr);
  EXPECT_EQ(summary.Text(), "KERLO  - 2x125 -30 l/s");
}

TEST(InformationSummary, SuppliesBeforeExtractsAndTheirSums) {
  InformationSummary summary;
  const std::string in = "12.6", out = "40";
  summary.AddDevice("e250", &out);
  summary.AddDevice("s100", &in);
  EXPECT_EQ(summary.Text(), "KERLO  - 1x100 - 1x250 +13 l/s -40 l/s");
}

TEST(InformationSummary, HoodGroupSpansAllHoodsAndBoardLinesAscendByHeight) {
  InformationSummary summary;
  HoodSummaryValues high = WithBoards(Hood("H2"), {NORTH});
  high.IHeightCoverBoard_mm = "400";
  HoodSummaryValues low = WithBoards(Hood(""), {SOUTH});
  low.IHeightCoverBoard_mm = "300";
  // The first hood has no product id: the next one names the group.
  summary.AddHood(low, {0, 0, 2000, 3000, 1500, 2700});
  summary.AddHood(high, {3000, 0, 2000, 6000, 1500, 2700});
  // The height less the first cover-board height met (300).
  EXPECT_EQ(summary.Text(), "KERLO H2-6000x1500x400\n+CB-300x3000\n+CB-400x3000");
}

// A damaged record's value that is no finite number within its field of seven
// characters counts as missing (0), as an empty text does; the largest number
// the field holds still counts.
TEST(InformationSummary, ValuesThatAreNoFiniteNumberWithinTheirFieldCountAsMissing) {
  for (const char* damaged : {"-inf", "inf", "nan", "-400", "1e300", "10000000"}) {
    const std::string flow = damaged, good = "40";
    InformationSummary devices;
    devices.AddDevice("s160", &flow);
    devices.AddDevice("e200", &flow);
    devices.AddDevice("e200", &good);
    EXPECT_EQ(devices.Text(), "KERLO  - 1x160 - 2x200 +0 l/s -40 l/s") << damaged;

    InformationSummary hoods;
    HoodSummaryValues hood = WithBoards(Hood(), {NORTH, WEST});
    hood.IHeightCoverBoard_mm = damaged;
    hoods.AddHood(hood, kHoodBlock);
    // No cover-board height: the hood keeps its whole height and has no line.
    EXPECT_EQ(hoods.Text(), "KERLO H1-3000x1500x700") << damaged;

    InformationSummary sides;
    hood = WithBoards(Hood(), {NORTH, WEST});
    hood.HoodLength_mm = damaged;
    hood.Indentation = "1";
    hood.Sides[NORTH].Starting_mm = "500";
    hood.Sides[NORTH].Width_mm = damaged;
    hood.Sides[NORTH].Length_mm = damaged;
    sides.AddHood(hood, kHoodBlock);
    // North adds nothing; west adds the width, 1500.
    EXPECT_EQ(sides.Text(), "KERLO H1-3000x1500x300\n+CB-400x1500") << damaged;
  }
  const std::string largest = "9999999";
  InformationSummary summary;
  summary.AddDevice("e200", &largest);
  EXPECT_EQ(summary.Text(), "KERLO  - 1x200 -9999999 l/s");
}
