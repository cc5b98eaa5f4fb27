// The state file's records of each thing the project holds (see README.md,
// "Record files"): built one thing at a time, so the state can be kept as it
// changes and the whole state is the same records in file order.
#pragma once

#include "HostRecord.h"
#include "ServerConfig.h"

#include <string>
#include <vector>

struct BinaryVariable;
struct HostPart;
struct StoredValue;

// "systems count=" and one "system" a configured system.
std::vector<HostRecord> SystemRecords(double count, const std::vector<ConfiguredSystem>& systems);
// "part", and with geometry its "geometry" and one "item" a model item.
std::vector<HostRecord> PartRecords(const HostPart& part);
HostRecord ValueRecord(const StoredValue& value);
HostRecord ProductDataRecord(size_t index, const std::string& request);
HostRecord VariableRecord(int number, const BinaryVariable& variable);

// The records as the file holds them: one line each, each ended.
std::string RecordLines(const std::vector<HostRecord>& records);
