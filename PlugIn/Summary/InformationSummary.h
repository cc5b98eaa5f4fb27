// The text of an information summary: which hood and how big the hood group
// is, how many supply and extract devices of which size with their airflows,
// and the cover-board length per cover-board height. Pure rules over the
// values of the placed products' records; the drawing is read elsewhere
// (GetBlockInfo.cpp). Values are record texts; an empty or missing one counts 0,
// and so does one that is no finite number from 0 to 9999999 (what a record's
// field of seven characters holds).
#pragma once

#include <map>
#include <string>

// What the summary reads of one hood's record.
struct HoodSummaryValues {
  std::string Info;             // child "info", the product id
  std::string Indentation;      // 1 north, 4 south, 2 west, 3 east
  std::string HoodLength_mm;
  std::string HoodWidth_mm;
  std::string IHeightCoverBoard_mm;
  // North, South, West, East.
  struct Side {
    std::string VisibleCoverBoard;  // a cover board when exactly "1"
    std::string Starting_mm, Length_mm, Width_mm;
  } Sides[4];
};

// The geometric extents of one block reference.
struct SummaryExtents {
  double MinX, MinY, MinZ, MaxX, MaxY, MaxZ;
};

class InformationSummary {
 public:
  void AddHood(const HoodSummaryValues& hood, const SummaryExtents& extents);
  // info: the device record's "info" ("s160" for a supply device, anything
  // else for an extract device); airflow: its "airflow_ls" when present.
  void AddDevice(const std::string& info, const std::string* airflow_ls);
  // "KERLO " followed by what was added.
  std::string Text() const;

 private:
  std::string FirstHoodInfo;  // the first hood's non-empty "info"
  int Hoods = 0;
  SummaryExtents Extents{};
  double FirstCoverBoardHeight = 0;
  int Supplies = 0, Extracts = 0;
  std::string LastSupply, LastExtract;
  double SupplyAirflow = 0, ExtractAirflow = 0;
  std::map<double, double> CoverBoardLengths;  // by height, ascending
};
