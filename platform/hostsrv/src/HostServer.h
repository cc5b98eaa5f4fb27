// The host's behaviour, call by call, on decoded arguments: one object per
// server process, shared by every client connection (clients nest, so no
// state may belong to a connection). Each call is first looked up in the
// injected failures, then answered from the project, then recorded with its
// arguments and outcome; the project's state is written after each call that
// may change it.
#pragma once

#include "BinaryVariables.h"
#include "HostProject.h"
#include "RecordFiles.h"
#include "ServerConfig.h"

#include <windows.h>

#include <functional>
#include <string>

// A COM text as it arrived: decoded up to its first zero, and its COM length.
struct TextArg {
  std::string text;
  unsigned comLength = 0;
};

// What a call gives back: its HRESULT, its int result (0 success) and the
// outputs of its kind.
struct CallResult {
  HRESULT hr = S_OK;
  int result = 0;
  int version = 0;
  std::string text;
  double number = 0;
  double x = 0, y = 0, z = 0;
};

// Results the host gives for its own refusals (injected ones are the tests').
enum {
  kHostResultNotFound = 1,  // no such object, value or variable
  kHostResultInvalid = 2,   // a request or chunk the host cannot take
};

class HostServer {
public:
  explicit HostServer(const ServerConfig& config);

  CallResult GetVersion();
  CallResult GetLastMessage();
  CallResult GetStringValue(const TextArg& objectId, const TextArg& path);
  CallResult SetStringValue(const TextArg& objectId, const TextArg& path, const TextArg& value);
  CallResult GetNumberValue(const TextArg& objectId, const TextArg& path);
  CallResult SetDoubleValue(const TextArg& objectId, const TextArg& path, double value);
  CallResult GetPointValue(const TextArg& objectId, const TextArg& path);
  CallResult SetPointValue(const TextArg& objectId, const TextArg& path, double x, double y, double z);
  // text: the new part's id.
  CallResult SendPartRequest(const TextArg& request);
  // Slots 16 and 18 (with a reply), 23 and 24 (without): recorded only.
  CallResult OtherRequest(int slot, const TextArg& request, bool withReply);
  CallResult Slot17();
  CallResult AllocBinVar(int number, int size);
  CallResult WriteBinVar(int number, int offset, const TextArg& chunk);
  CallResult FreeBinVar(int number);
  CallResult ManageProductDataRequest(const TextArg& request);

  const HostProject& Project() const { return project_; }
  const BinaryVariables& Variables() const { return variables_; }
  // Bytes the last call wrote into the state file: its records from the
  // first one that changed.
  size_t LastStateWrite() const { return files_.LastStateBytes(); }

private:
  enum class Output { None, Version, Text, Number, Point };
  CallResult Run(HostRecord call, const std::string& key, Output output, bool changes,
                 const std::function<CallResult()>& action);
  // A refusal of the host's own: result and last message.
  CallResult Refuse(int result, const std::string& message);
  // "" when the text is well-formed XML whose root element is rootName.
  static std::string CheckRequest(const std::string& text, const char* rootName);

  ServerConfig config_;
  HostProject project_;
  BinaryVariables variables_;
  RecordFiles files_;
  std::string lastFailure_;
  long long sequence_ = 0;
};
