#include "HostProject.h"

#include "BinaryVariables.h"
#include "ModelItems.h"

#include <stdio.h>

namespace {

const char kCountPath[] = "Count(/Project/Ductwork/System)";

// "/Project/Ductwork/System[<i>]/<field>" exactly; the index, or -1.
int SystemIndex(const std::string& path, const char* field) {
  int index = -1, used = 0;
  char tail[32] = "";
  if (sscanf(path.c_str(), "/Project/Ductwork/System[%d]/%31s%n", &index, tail, &used) != 2) return -1;
  if ((size_t)used != path.size() || std::string(tail) != field) return -1;
  char canonical[80];
  snprintf(canonical, sizeof canonical, "/Project/Ductwork/System[%d]/%s", index, field);
  return path == canonical ? index : -1;
}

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

HostProject::HostProject(const ServerConfig& config) : config_(config) {
  for (const ConfiguredPoint& p : config.points) {
    StoredValue value;
    value.objectId = p.objectId;
    value.path = p.path;
    value.kind = StoredValue::Point;
    value.x = p.x, value.y = p.y, value.z = p.z;
    Store(value);
  }
}

double HostProject::SystemCount() const { return config_.hasCount ? config_.count : (double)config_.systems.size(); }

bool HostProject::ReadNumber(const std::string& objectId, const std::string& path, double& value) const {
  for (const StoredValue& v : values_)
    if (v.kind == StoredValue::Number && v.objectId == objectId && v.path == path) return value = v.number, true;
  if (!objectId.empty()) return false;
  if (path == kCountPath) return value = SystemCount(), true;
  int index = SystemIndex(path, "ID");
  if (index < 0 || index >= (int)config_.systems.size()) return false;
  value = config_.systems[index].id;
  return true;
}

bool HostProject::ReadText(const std::string& objectId, const std::string& path, std::string& value) const {
  for (const StoredValue& v : values_)
    if (v.kind == StoredValue::Text && v.objectId == objectId && v.path == path) return value = v.text, true;
  if (!objectId.empty()) return false;
  int index = SystemIndex(path, "Name");
  if (index < 0 || index >= (int)config_.systems.size()) return false;
  value = config_.systems[index].name;
  return true;
}

bool HostProject::ReadPoint(const std::string& objectId, const std::string& path, double& x, double& y,
                            double& z) const {
  for (const StoredValue& v : values_) {
    if (v.kind != StoredValue::Point || v.objectId != objectId || v.path != path) continue;
    x = v.x, y = v.y, z = v.z;
    return true;
  }
  return false;
}

bool HostProject::Knows(const std::string& objectId) const {
  if (objectId.empty()) return true;
  for (const HostPart& part : parts_)
    if (part.id == objectId) return true;
  for (const StoredValue& v : values_)
    if (v.objectId == objectId) return true;
  return false;
}

void HostProject::Store(const StoredValue& value) {
  for (StoredValue& v : values_) {
    if (v.objectId == value.objectId && v.path == value.path) {
      v = value;
      return;
    }
  }
  values_.push_back(value);
}

HostPart& HostProject::CreatePart(const std::string& request) {
  HostPart part;
  part.id = "P" + std::to_string(parts_.size() + 1);
  part.request = request;
  parts_.push_back(part);
  return parts_.back();
}

HostPart* HostProject::FindPart(const std::string& id) {
  for (HostPart& part : parts_)
    if (part.id == id) return &part;
  return nullptr;
}

std::vector<HostRecord> HostProject::StateRecords(const BinaryVariables& variables) const {
  std::vector<HostRecord> records;
  HostRecord count;
  count.kind = "systems";
  count.AddNumber("count", SystemCount());
  records.push_back(count);
  for (size_t i = 0; i < config_.systems.size(); ++i) {
    HostRecord r;
    r.kind = "system";
    r.Add("index", (long long)i).AddNumber("id", config_.systems[i].id).Add("name", config_.systems[i].name);
    records.push_back(r);
  }
  for (const HostPart& part : parts_) {
    HostRecord r;
    r.kind = "part";
    r.Add("id", part.id).Add("request", part.request);
    records.push_back(r);
    if (!part.geometry.attached) continue;
    std::vector<ModelItem> items = ModelItemsOf(part.geometry.bytes);
    HostRecord g;
    g.kind = "geometry";
    g.Add("part", part.id).Add("binvar", (long long)part.geometry.binvar);
    g.Add("size", (long long)part.geometry.bytes.size()).Add("complete", part.geometry.complete ? "1" : "0");
    g.Add("items", (long long)items.size());
    records.push_back(g);
    for (size_t i = 0; i < items.size(); ++i) {
      HostRecord item;
      item.kind = "item";
      item.Add("part", part.id).Add("index", (long long)i);
      item.Add("code", (long long)items[i].code).Add("pen", (long long)items[i].pen);
      item.AddNumber("x", items[i].x).AddNumber("y", items[i].y).AddNumber("z", items[i].z);
      records.push_back(item);
    }
  }
  for (const StoredValue& v : values_) {
    HostRecord r;
    r.kind = "value";
    r.Add("objectId", v.objectId).Add("path", v.path);
    if (v.kind == StoredValue::Text) r.Add("text", v.text);
    else if (v.kind == StoredValue::Number) r.AddNumber("number", v.number);
    else r.AddNumber("x", v.x).AddNumber("y", v.y).AddNumber("z", v.z);
    records.push_back(r);
  }
  for (size_t i = 0; i < productData_.size(); ++i) {
    HostRecord r;
    r.kind = "productdata";
    r.Add("index", (long long)i).Add("request", productData_[i]);
    records.push_back(r);
  }
  for (const auto& entry : variables.All()) {
    HostRecord r;
    r.kind = "binvar";
    r.Add("number", (long long)entry.first).Add("size", (long long)entry.second.bytes.size());
    r.Add("complete", entry.second.Complete() ? "1" : "0").Add("bytes", Hex(entry.second.bytes));
    records.push_back(r);
  }
  return records;
}
