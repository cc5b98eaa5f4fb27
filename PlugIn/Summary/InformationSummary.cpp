#include "InformationSummary.h"

#include "TextBuilder.h"

#include <math.h>
#include <stdlib.h>

namespace {

const char* const kSummaryStart = "KERLO ";
// The record's "Indentation" value of each side, in the order of Sides.
const int kIndentationOfSide[4] = {1, 4, 2, 3};

// The largest number a record's field of seven characters holds.
const double kLargestFieldNumber = 9999999;

// A record value as the summary counts it. A value that is no finite number
// within its field ("-inf", "-400", "1e300": a damaged record) counts as
// missing, that is 0, as an empty text does.
double Number(const std::string& text) {
  const double value = atof(text.c_str());
  return isfinite(value) && value >= 0 && value <= kLargestFieldNumber ? value : 0;
}
double Whole(const std::string& text) { return trunc(Number(text)); }

}  // namespace

void InformationSummary::AddHood(const HoodSummaryValues& hood, const SummaryExtents& extents) {
  if (Hoods == 0) {
    Extents = extents;
  } else {
    Extents.MinX = fmin(Extents.MinX, extents.MinX);
    Extents.MinY = fmin(Extents.MinY, extents.MinY);
    Extents.MinZ = fmin(Extents.MinZ, extents.MinZ);
    Extents.MaxX = fmax(Extents.MaxX, extents.MaxX);
    Extents.MaxY = fmax(Extents.MaxY, extents.MaxY);
    Extents.MaxZ = fmax(Extents.MaxZ, extents.MaxZ);
  }
  ++Hoods;
  // The summary names the first hood that has a product id.
  if (FirstHoodInfo.empty()) FirstHoodInfo = hood.Info;

  bool anyCoverBoard = false;
  for (const auto& side : hood.Sides) anyCoverBoard = anyCoverBoard || side.VisibleCoverBoard == "1";
  if (!anyCoverBoard) return;

  const double height = Number(hood.IHeightCoverBoard_mm);
  if (!(FirstCoverBoardHeight > 0)) FirstCoverBoardHeight = height;
  double& length = CoverBoardLengths[height];
  const int indentation = atoi(hood.Indentation.c_str());
  for (int i = 0; i < 4; ++i) {
    const auto& side = hood.Sides[i];
    if (side.VisibleCoverBoard != "1") continue;
    // North and south run along the hood's length, west and east along its width.
    const std::string& sideLength = i < 2 ? hood.HoodLength_mm : hood.HoodWidth_mm;
    length += Number(sideLength);
    // An indented side has its board around the indentation's two flanks too.
    if (indentation == kIndentationOfSide[i] && Whole(side.Starting_mm) > 0 &&
        Whole(side.Width_mm) + Whole(side.Starting_mm) < Whole(sideLength))
      length += 2 * Number(side.Length_mm);
  }
}

void InformationSummary::AddDevice(const std::string& info, const std::string* airflow_ls) {
  const bool supply = !info.empty() && info[0] == 's';
  (supply ? Supplies : Extracts)++;
  if (!info.empty()) (supply ? LastSupply : LastExtract) = info.substr(1);
  if (airflow_ls) (supply ? SupplyAirflow : ExtractAirflow) += Number(*airflow_ls);
}

std::string InformationSummary::Text() const {
  std::string text = kSummaryStart;
  AppendText(text, FirstHoodInfo.c_str());
  if (Hoods > 0)
    AppendFormat(text, "-%.0fx%.0fx%.0f", Extents.MaxX - Extents.MinX, Extents.MaxY - Extents.MinY,
                 Extents.MaxZ - Extents.MinZ - FirstCoverBoardHeight);
  if (Supplies > 0) AppendFormat(text, " - %dx%s", Supplies, LastSupply.c_str());
  if (Extracts > 0) AppendFormat(text, " - %dx%s", Extracts, LastExtract.c_str());
  if (Supplies > 0) AppendFormat(text, " +%.0f l/s", SupplyAirflow);
  if (Extracts > 0) AppendFormat(text, " -%.0f l/s", ExtractAirflow);
  for (const auto& [height, length] : CoverBoardLengths)
    if (height > 0 && length > 0) AppendFormat(text, "\n+CB-%.0fx%.0f", height, length);
  return text;
}
