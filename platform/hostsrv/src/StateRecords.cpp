/*
 * Builds the records the state file holds for each part of the project: the systems list, parts
 * with their decoded geometry items, stored values, product data and binary variables. Each
 * builder sets a record's kind and chains Add or AddNumber calls to fill its fields in the order
 * they appear in the file. RecordLines turns such a list into the text of one entry, each record
 * formatted by FormatHostRecord and ended by a newline.
 */
#include "StateRecords.h"

#include "BinaryVariables.h"
#include "HostProject.h"
#include "ModelItems.h"

namespace {

// Each byte becomes two uppercase digits, high half first: 58 gives "3A" (58 >> 4 = 3, 58 & 15 =
// 10). An empty vector gives an empty string.
std::string Hex(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  return text;
}

}  // namespace

// The header's count is passed in separately and is not derived from systems.size(). Each system
// record carries its 0-based position in the vector as "index".
std::vector<HostRecord> SystemRecords(double count, const std::vector<ConfiguredSystem>& systems) {
  // Slot 0 is the "systems" header, so the system records always follow it.
  std::vector<HostRecord> records(1);
  records[0].kind = "systems";
  records[0].AddNumber("count", count);
  for (size_t i = 0; i < systems.size(); ++i) {
    HostRecord r;
    r.kind = "system";
    r.Add("index", (long long)i).AddNumber("id", systems[i].id).Add("name", systems[i].name);
    records.push_back(r);
  }
  return records;
}

std::vector<HostRecord> PartRecords(const HostPart& part) {
  std::vector<HostRecord> records(1);
  records[0].kind = "part";
  records[0].Add("id", part.id).Add("request", part.request);
  // Without attached geometry the part is a single record.
  if (!part.geometry.attached) return records;
  // The item count written into the geometry record is the number of "item" records pushed after
  // it.
  std::vector<ModelItem> items = ModelItemsOf(part.geometry.bytes);
  HostRecord g;
  g.kind = "geometry";
  g.Add("part", part.id).Add("binvar", (long long)part.geometry.binvar);
  g.Add("size", (long long)part.geometry.bytes.size()).Add("complete", part.geometry.complete ? "1" : "0");
  g.Add("items", (long long)items.size());
  records.push_back(g);
  // Item indexes are 0-based positions in the decoded list.
  for (size_t i = 0; i < items.size(); ++i) {
    HostRecord item;
    item.kind = "item";
    item.Add("part", part.id).Add("index", (long long)i);
    item.Add("code", (long long)items[i].code).Add("pen", (long long)items[i].pen);
    item.AddNumber("x", items[i].x).AddNumber("y", items[i].y).AddNumber("z", items[i].z);
    records.push_back(item);
  }
  return records;
}

HostRecord ValueRecord(const StoredValue& v) {
  HostRecord r;
  r.kind = "value";
  r.Add("objectId", v.objectId).Add("path", v.path);
  // Text kinds write "text", Number kinds write "number", and any other kind writes x, y and z.
  if (v.kind == StoredValue::Text) r.Add("text", v.text);
  else if (v.kind == StoredValue::Number) r.AddNumber("number", v.number);
  else r.AddNumber("x", v.x).AddNumber("y", v.y).AddNumber("z", v.z);
  return r;
}

HostRecord ProductDataRecord(size_t index, const std::string& request) {
  HostRecord r;
  r.kind = "productdata";
  r.Add("index", (long long)index).Add("request", request);
  return r;
}

HostRecord VariableRecord(int number, const BinaryVariable& variable) {
  HostRecord r;
  r.kind = "binvar";
  r.Add("number", (long long)number).Add("size", (long long)variable.bytes.size());
  // "bytes" is 2 × "size" hex digits long, and empty when the variable holds no bytes.
  r.Add("complete", variable.Complete() ? "1" : "0").Add("bytes", Hex(variable.bytes));
  return r;
}

std::string RecordLines(const std::vector<HostRecord>& records) {
  std::string text;
  // Every record, the last one included, ends with "\n", so an empty list gives an empty string.
  for (const HostRecord& record : records) text += FormatHostRecord(record) + "\n";
  return text;
}
