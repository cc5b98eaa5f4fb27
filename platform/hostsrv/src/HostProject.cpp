#include "HostProject.h"

#include "BinaryVariables.h"
#include "StateRecords.h"

#include <stdio.h>

#include <algorithm>

namespace {

// The path that reads the system count.
const char kCountPath[] = "Count(/Project/Ductwork/System)";

// "/Project/Ductwork/System[<i>]/<field>" exactly; the index, or -1.
int SystemIndex(const std::string& path, const char* field) {
  int index = -1, used = 0;
  char tail[32] = "";
  // %n is not counted in sscanf's return, so 2 means the index and the field were both read; %n
  // gives the number of characters consumed.
  if (sscanf(path.c_str(), "/Project/Ductwork/System[%d]/%31s%n", &index, tail, &used) != 2) return -1;
  // Trailing text after the field is rejected, and the field must match exactly.
  if ((size_t)used != path.size() || std::string(tail) != field) return -1;
  char canonical[80];
  snprintf(canonical, sizeof canonical, "/Project/Ductwork/System[%d]/%s", index, field);
  // Reprinting rejects forms sscanf accepts but that are not exact: "System[+1]" or "System[01]"
  // reprints as "System[1]" and does not match.
  return path == canonical ? index : -1;
}

}  // namespace

HostProject::HostProject(const ServerConfig& config) : config_(config) {
  // System records are appended first; configured points then become stored Point values.
  state_.Append(StateText::kSystems, RecordLines(SystemRecords(SystemCount(), config_.systems)));
  for (const ConfiguredPoint& p : config.points) {
    StoredValue value;
    value.objectId = p.objectId;
    value.path = p.path;
    value.kind = StoredValue::Point;
    value.x = p.x, value.y = p.y, value.z = p.z;
    Store(value);
  }
}

// The configured count can differ from the list: with a count of 5 and 2 systems, the count reads
// 5 but only indices 0 and 1 resolve.
double HostProject::SystemCount() const { return config_.hasCount ? config_.count : (double)config_.systems.size(); }

const StoredValue* HostProject::Find(const std::string& objectId, const std::string& path) const {
  auto found = valueIndex_.find({objectId, path});
  return found == valueIndex_.end() ? nullptr : &values_[found->second];
}

bool HostProject::ReadNumber(const std::string& objectId, const std::string& path, double& value) const {
  const StoredValue* v = Find(objectId, path);
  // A stored number wins over the built-in paths.
  if (v && v->kind == StoredValue::Number) return value = v->number, true;
  // Built-in paths only answer for the empty object id.
  if (!objectId.empty()) return false;
  if (path == kCountPath) return value = SystemCount(), true;
  int index = SystemIndex(path, "ID");
  // The index is checked against the systems list, not the configured count.
  if (index < 0 || index >= (int)config_.systems.size()) return false;
  value = config_.systems[index].id;
  return true;
}

bool HostProject::ReadText(const std::string& objectId, const std::string& path, std::string& value) const {
  const StoredValue* v = Find(objectId, path);
  // A stored text wins over the built-in system names.
  if (v && v->kind == StoredValue::Text) return value = v->text, true;
  if (!objectId.empty()) return false;
  int index = SystemIndex(path, "Name");
  if (index < 0 || index >= (int)config_.systems.size()) return false;
  value = config_.systems[index].name;
  return true;
}

bool HostProject::ReadPoint(const std::string& objectId, const std::string& path, double& x, double& y,
                            double& z) const {
  const StoredValue* v = Find(objectId, path);
  // Points come only from stored values; there are no built-in point paths.
  if (!v || v->kind != StoredValue::Point) return false;
  x = v->x, y = v->y, z = v->z;
  return true;
}

bool HostProject::Knows(const std::string& objectId) const {
  // The empty id stands for the project itself; any other id is known when it names a part or has
  // at least one stored value.
  return objectId.empty() || partIndex_.count(objectId) || valuesPerObject_.count(objectId);
}

void HostProject::Store(const StoredValue& value) {
  auto found = valueIndex_.find({value.objectId, value.path});
  // An existing key is replaced in place, keeping its index in values_ and in the values section;
  // the per-object count does not change.
  if (found != valueIndex_.end()) {
    values_[found->second] = value;
    state_.Replace(StateText::kValues, found->second, RecordLines({ValueRecord(value)}));
    return;
  }
  // A new value's index is its position before push_back, which also matches its place in the
  // values section.
  valueIndex_[{value.objectId, value.path}] = values_.size();
  ++valuesPerObject_[value.objectId];
  values_.push_back(value);
  state_.Append(StateText::kValues, RecordLines({ValueRecord(value)}));
}

const HostPart& HostProject::CreatePart(const std::string& request) {
  HostPart part;
  // Ids follow creation order: the third part created gets "P3".
  part.id = "P" + std::to_string(parts_.size() + 1);
  part.request = request;
  partIndex_[part.id] = parts_.size();
  parts_.push_back(part);
  state_.Append(StateText::kParts, RecordLines(PartRecords(part)));
  return parts_.back();
}

const HostPart* HostProject::FindPart(const std::string& id) const {
  auto found = partIndex_.find(id);
  return found == partIndex_.end() ? nullptr : &parts_[found->second];
}

bool HostProject::AttachGeometry(const std::string& partId, int number, const BinaryVariable& variable) {
  auto found = partIndex_.find(partId);
  // Unknown part ids return false and change nothing.
  if (found == partIndex_.end()) return false;
  HostPart& part = parts_[found->second];
  part.geometry.attached = true;
  part.geometry.binvar = number;
  // Completeness is taken at attach time, and the bytes are copied, so later writes or a Free of
  // the variable do not reach the part.
  part.geometry.complete = variable.Complete();
  part.geometry.bytes = variable.bytes;
  state_.Replace(StateText::kParts, found->second, RecordLines(PartRecords(part)));
  return true;
}

void HostProject::AddProductData(const std::string& request) {
  // The record index is the size before push_back, so the first request gets index 0.
  state_.Append(StateText::kProductData, RecordLines({ProductDataRecord(productData_.size(), request)}));
  productData_.push_back(request);
}

void HostProject::NoteVariable(const BinaryVariables& variables, int number) {
  // noted_ is sorted ascending. The lower_bound position serves both the lookup and the insertion,
  // and it is also the record's index in the variables section. For example, with noted_ {2, 5}
  // and number 4, the index is 1 and 4 is not listed; inserting gives {2, 4, 5} with the record at
  // index 1.
  auto at = std::lower_bound(noted_.begin(), noted_.end(), number);
  const size_t index = at - noted_.begin();
  const bool listed = at != noted_.end() && *at == number;
  const BinaryVariable* variable = variables.Find(number);
  // A variable that no longer exists is dropped from the list and the section if it was listed; an
  // unlisted one is ignored.
  if (!variable) {
    if (!listed) return;
    noted_.erase(at);
    state_.Erase(StateText::kVariables, index);
    return;
  }
  std::string lines = RecordLines({VariableRecord(number, *variable)});
  // A listed variable has its record refreshed in place.
  if (listed) {
    state_.Replace(StateText::kVariables, index, std::move(lines));
  } else {
    noted_.insert(at, number);
    state_.Insert(StateText::kVariables, index, std::move(lines));
  }
}

std::vector<HostRecord> HostProject::StateRecords(const BinaryVariables& variables) const {
  // Records come in this order: systems, parts, values, product data, then every variable in the
  // given collection, not only the noted ones.
  std::vector<HostRecord> records = SystemRecords(SystemCount(), config_.systems);
  for (const HostPart& part : parts_) {
    std::vector<HostRecord> own = PartRecords(part);
    records.insert(records.end(), own.begin(), own.end());
  }
  for (const StoredValue& v : values_) records.push_back(ValueRecord(v));
  for (size_t i = 0; i < productData_.size(); ++i) records.push_back(ProductDataRecord(i, productData_[i]));
  for (const auto& entry : variables.All()) records.push_back(VariableRecord(entry.first, entry.second));
  return records;
}
