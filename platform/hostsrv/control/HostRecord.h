// One line of the stand-in host server's record files (the calls it took and
// the state of its project): a kind, then named fields, tab-separated. Field
// values are UTF-8 with backslash, tab, carriage return and line feed written
// as \\ \t \r \n, so that any text fits on one line.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct HostRecord {
  std::string kind;  // the method of a call ("GetVersion"), or a kind of state ("part")
  std::vector<std::pair<std::string, std::string>> fields;

  // The value of the first field of that name; "" when there is none.
  std::string Get(const std::string& name) const;
  bool Has(const std::string& name) const;
  // Get() read as a number; fallback when the field is missing or no number.
  long long Integer(const std::string& name, long long fallback = -1) const;
  double Number(const std::string& name, double fallback = 0) const;

  HostRecord& Add(const std::string& name, const std::string& value);
  HostRecord& Add(const std::string& name, long long value);
  // Written with 17 significant digits, so that it reads back exactly.
  HostRecord& AddNumber(const std::string& name, double value);
};

// The record as one line, without its line end.
std::string FormatHostRecord(const HostRecord& record);
// Parses one line (without its line end); false when it has no kind or a
// field without "=".
bool ParseHostRecord(const std::string& line, HostRecord& record);

// Every record of a file, in file order; an empty list when the file cannot
// be read. A line that does not parse is skipped.
std::vector<HostRecord> ReadHostRecords(const std::string& path);
// The records of one kind.
std::vector<HostRecord> HostRecordsOf(const std::vector<HostRecord>& records, const std::string& kind);
