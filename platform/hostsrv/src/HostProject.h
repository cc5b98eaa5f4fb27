// The project the stand-in host keeps: its ductwork systems, the parts that
// requests created, the values set at paths, the product data registered,
// and the geometry each part took from a binary variable. It keeps the text
// of its state file as it changes, each change touching only its own records.
#pragma once

#include "HostRecord.h"
#include "ServerConfig.h"
#include "StateText.h"

#include <stdint.h>

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct BinaryVariable;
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

  const HostPart& CreatePart(const std::string& request);
  const HostPart* FindPart(const std::string& id) const;
  // The part takes a copy of the variable's bytes as its geometry; false
  // when there is no such part.
  bool AttachGeometry(const std::string& partId, int number, const BinaryVariable& variable);
  void AddProductData(const std::string& request);
  // The state's record of variable number follows the variables: added,
  // rewritten or removed.
  void NoteVariable(const BinaryVariables& variables, int number);

  // The state file's text as it stands.
  StateText& State() { return state_; }
  // The whole state decoded afresh as records: systems, parts, values,
  // geometry items, product data, and the binary variables that are
  // allocated now. The kept text always reads the same.
  std::vector<HostRecord> StateRecords(const BinaryVariables& variables) const;

private:
  double SystemCount() const;
  const StoredValue* Find(const std::string& objectId, const std::string& path) const;

  ServerConfig config_;
  std::vector<HostPart> parts_;
  std::unordered_map<std::string, size_t> partIndex_;
  std::vector<StoredValue> values_;  // in the order they were first set
  std::map<std::pair<std::string, std::string>, size_t> valueIndex_;
  std::unordered_map<std::string, size_t> valuesPerObject_;
  std::vector<std::string> productData_;
  std::vector<int> noted_;  // the variables the state lists, ascending
  StateText state_;
};
