// The project the stand-in host keeps: its ductwork systems, the parts that
// requests created, the values set at paths, the product data registered,
// and the geometry each part took from a binary variable.
#pragma once

#include "HostRecord.h"
#include "ServerConfig.h"

#include <stdint.h>

#include <string>
#include <vector>

class BinaryVariables;

struct StoredValue {
  enum Kind { Text, Number, Point };
  std::string objectId;
  std::string path;
  Kind kind = Text;
  std::string text;
  double number = 0;
  double x = 0, y = 0, z = 0;
};

struct PartGeometry {
  bool attached = false;
  int binvar = 0;
  bool complete = false;  // every byte of the variable had been written
  std::vector<uint8_t> bytes;
};

struct HostPart {
  std::string id;  // "P1", "P2", ... in creation order
  std::string request;
  PartGeometry geometry;
};

class HostProject {
public:
  explicit HostProject(const ServerConfig& config);

  // The project's own paths (on the empty object id) and the stored values.
  // false when the object has no value of that kind at the path.
  bool ReadNumber(const std::string& objectId, const std::string& path, double& value) const;
  bool ReadText(const std::string& objectId, const std::string& path, std::string& value) const;
  bool ReadPoint(const std::string& objectId, const std::string& path, double& x, double& y, double& z) const;

  // The project (""), a part, or an object with configured values.
  bool Knows(const std::string& objectId) const;
  // Replaces the value at the same object and path.
  void Store(const StoredValue& value);

  HostPart& CreatePart(const std::string& request);
  HostPart* FindPart(const std::string& id);
  void AddProductData(const std::string& request) { productData_.push_back(request); }

  // The whole state as records: systems, parts, values, geometry items,
  // product data, and the binary variables that are allocated now.
  std::vector<HostRecord> StateRecords(const BinaryVariables& variables) const;

private:
  double SystemCount() const;

  ServerConfig config_;
  std::vector<HostPart> parts_;
  std::vector<StoredValue> values_;
  std::vector<std::string> productData_;
};
