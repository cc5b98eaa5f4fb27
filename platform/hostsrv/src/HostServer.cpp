/*
 * Answers each host call by building a record of its kind and arguments and handing it, with a
 * lookup key and an action, to Run. Run numbers the record, answers from an injected reply or
 * failure for that kind and key when one is configured and otherwise runs the action. It then
 * appends the record with its outcome and writes the project's state for calls that may change it.
 * The value calls go through the project, and setting the binvar path also copies an allocated
 * binary variable's bytes into a part. Refuse keeps the message that GetLastMessage gives when no
 * last message is configured.
 */
#include "HostServer.h"

#include <tinyxml.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

// A number set at this path on a part is taken as a binary variable's number, and that variable's
// bytes become the part's geometry.
const char kBinVarPath[] = "/Part/Geometry/Source[0]/fk_model/binvar";

// Each text gives two fields, such as "path" and "path.len", so a record shows a text cut at its
// first zero beside the longer COM length it arrived with.
void AddText(HostRecord& call, const char* name, const TextArg& arg) {
  call.Add(name, arg.text).Add(std::string(name) + ".len", (long long)arg.comLength);
}

HostRecord Call(const char* method) {
  HostRecord call;
  call.kind = method;
  return call;
}

// A call on an object's value at a path.
HostRecord PathCall(const char* method, const TextArg& objectId, const TextArg& path) {
  HostRecord call = Call(method);
  AddText(call, "objectId", objectId);
  AddText(call, "path", path);
  return call;
}

// The offset of the first "&" that starts no entity or character reference;
// npos when there is none. TinyXML lets such an "&" pass as text, a strict
// XML reader does not.
size_t BareAmpersand(const std::string& text) {
  // The five predefined XML entities. A "&" that starts any of them counts as escaped.
  static const char* const entities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
  for (size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 1)) {
    bool known = false;
    for (const char* entity : entities) known = known || text.compare(at, strlen(entity), entity) == 0;
    // A character reference counts as known when a ";" follows somewhere after it with at least
    // one character after "&#". For example "&#38;" is known, but "&#;" has its ";" at at + 2 and
    // is returned.
    if (!known && text.compare(at, 2, "&#") == 0) {
      size_t end = text.find(';', at);
      known = end != std::string::npos && end > at + 2;
    }
    if (!known) return at;
  }
  return std::string::npos;
}

std::string HresultText(HRESULT hr) {
  char text[16];
  // The cast to unsigned long prints a negative HRESULT as its bit pattern, so -1 gives
  // "0xFFFFFFFF".
  snprintf(text, sizeof text, "0x%08lX", (unsigned long)hr);
  return text;
}

}  // namespace

HostServer::HostServer(const ServerConfig& config)
    : config_(config), project_(config), files_(config.recordPath, config.statePath) {
  // Puts the project's starting state text on disk before any call. WriteState writes nothing
  // unless the text is marked changed.
  files_.WriteState(project_.State());
}

// hr stays S_OK, so Run still records the outputs, all at their defaults. lastFailure_ is kept
// through later successes until the next refusal or injected failure replaces it.
CallResult HostServer::Refuse(int result, const std::string& message) {
  CallResult r;
  r.result = result;
  lastFailure_ = message;
  return r;
}

// call is taken by value because Run adds the sequence number, the injection mark and the outcome
// to it before appending it.
CallResult HostServer::Run(HostRecord call, const std::string& key, Output output, bool changes,
                           const std::function<CallResult()>& action) {
  // Inserted first so every record begins with its number. sequence_ counts every call from 1,
  // injected ones included.
  call.fields.insert(call.fields.begin(), {"seq", std::to_string(++sequence_)});
  CallResult r;
  // The key is the path for value calls, the variable number for AllocBinVar and FreeBinVar, the
  // offset for WriteBinVar, and empty for the rest.
  const InjectedFailure* failure = config_.failures.Find(call.kind, key);
  if (failure && failure->isReply) {
    // Success with the test's reply as the output of the call's kind.
    const double number = strtod(failure->reply.c_str(), nullptr);
    switch (output) {
      case Output::Version: r.version = (int)strtol(failure->reply.c_str(), nullptr, 0); break;
      case Output::Text: r.text = failure->reply; break;
      case Output::Number: r.number = number; break;
      case Output::Point: r.x = r.y = r.z = number; break;
      case Output::None: break;
    }
    call.Add("injected", "1");
  } else if (failure) {
    if (failure->isHresult) r.hr = (HRESULT)failure->value;
    else r.result = (int)failure->value;
    lastFailure_ = "Injected " + std::string(failure->isHresult ? "HRESULT " + HresultText(r.hr)
                                                                 : "result " + std::to_string(r.result)) +
                   " of " + call.kind + (key.empty() ? "" : " at " + key);
    call.Add("injected", "1");
  } else {
    r = action();
  }
  // hr is always recorded, but these three kinds record no result field.
  call.Add("hr", HresultText(r.hr));
  if (call.kind != "GetVersion" && call.kind != "GetLastMessage" && call.kind != "Slot17")
    call.Add("result", (long long)r.result);
  // Outputs are recorded only for a non-negative HRESULT. An injected HRESULT failure records
  // none, while a refusal or an injected result records the default outputs.
  if (r.hr >= 0) {
    switch (output) {
      case Output::Version: call.Add("out.version", (long long)r.version); break;
      case Output::Text: call.Add("out.text", r.text); break;
      case Output::Number: call.AddNumber("out.number", r.number); break;
      case Output::Point: call.AddNumber("out.x", r.x).AddNumber("out.y", r.y).AddNumber("out.z", r.z); break;
      case Output::None: break;
    }
  }
  files_.AppendCall(call);
  // The state is written after the record is appended, and before Run returns the reply.
  if (changes) files_.WriteState(project_.State());
  return r;
}

std::string HostServer::CheckRequest(const std::string& text, const char* rootName) {
  // Checked before parsing, because TinyXML would accept a bare "&" as text.
  size_t ampersand = BareAmpersand(text);
  if (ampersand != std::string::npos)
    return "The request is not well-formed XML: a bare & at offset " + std::to_string(ampersand);
  TiXmlDocument document;
  document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
  if (document.Error()) {
    return std::string("The request is not well-formed XML: ") + document.ErrorDesc() + " at row " +
           std::to_string(document.ErrorRow()) + ", column " + std::to_string(document.ErrorCol());
  }
  const TiXmlElement* root = document.RootElement();
  // The root element's name must match exactly, for example CreatePart for a part request.
  if (!root || root->ValueStr() != rootName) return std::string("The request is not a ") + rootName + " request";
  return std::string();
}

CallResult HostServer::GetVersion() {
  return Run(Call("GetVersion"), "", Output::Version, false, [&] {
    CallResult r;
    r.version = config_.version;
    return r;
  });
}

CallResult HostServer::GetLastMessage() {
  return Run(Call("GetLastMessage"), "", Output::Text, false, [&] {
    CallResult r;
    // lastFailure_ is empty until the first refusal or injected failure.
    r.text = config_.hasLastMessage ? config_.lastMessage : lastFailure_;
    return r;
  });
}

CallResult HostServer::GetStringValue(const TextArg& objectId, const TextArg& path) {
  return Run(PathCall("GetStringValue", objectId, path), path.text, Output::Text, false, [&] {
    CallResult r;
    // This is false when the object has no text at the path, including when a number or point is
    // stored there, and the call then refuses with kHostResultNotFound.
    if (!project_.ReadText(objectId.text, path.text, r.text))
      return Refuse(kHostResultNotFound, "No text at " + path.text + " of '" + objectId.text + "'");
    return r;
  });
}

CallResult HostServer::GetNumberValue(const TextArg& objectId, const TextArg& path) {
  return Run(PathCall("GetNumberValue", objectId, path), path.text, Output::Number, false, [&] {
    CallResult r;
    if (!project_.ReadNumber(objectId.text, path.text, r.number))
      return Refuse(kHostResultNotFound, "No number at " + path.text + " of '" + objectId.text + "'");
    return r;
  });
}

CallResult HostServer::GetPointValue(const TextArg& objectId, const TextArg& path) {
  return Run(PathCall("GetPointValue", objectId, path), path.text, Output::Point, false, [&] {
    CallResult r;
    if (!project_.ReadPoint(objectId.text, path.text, r.x, r.y, r.z))
      return Refuse(kHostResultNotFound, "No point at " + path.text + " of '" + objectId.text + "'");
    return r;
  });
}

CallResult HostServer::SetStringValue(const TextArg& objectId, const TextArg& path, const TextArg& value) {
  HostRecord call = PathCall("SetStringValue", objectId, path);
  AddText(call, "value", value);
  return Run(call, path.text, Output::None, true, [&] {
    // Known objects are the project (""), a created part, or an object with configured values.
    // Values on any other id are refused.
    if (!project_.Knows(objectId.text)) return Refuse(kHostResultNotFound, "No object '" + objectId.text + "'");
    StoredValue stored;
    stored.objectId = objectId.text;
    stored.path = path.text;
    stored.text = value.text;
    project_.Store(stored);
    return CallResult();
  });
}

CallResult HostServer::SetDoubleValue(const TextArg& objectId, const TextArg& path, double value) {
  HostRecord call = PathCall("SetDoubleValue", objectId, path);
  call.AddNumber("value", value);
  return Run(call, path.text, Output::None, true, [&] {
    if (!project_.Knows(objectId.text)) return Refuse(kHostResultNotFound, "No object '" + objectId.text + "'");
    // The path must match exactly. Other paths store the number as a plain value.
    if (path.text == kBinVarPath) {
      // The part takes a copy of the variable now: the client frees it next.
      int number = (int)value;
      const BinaryVariable* variable = variables_.Find(number);
      // The part is checked first: a non-part object at this path is refused even when the
      // variable exists.
      if (!project_.FindPart(objectId.text)) return Refuse(kHostResultNotFound, "'" + objectId.text + "' is not a part");
      if (!variable) return Refuse(kHostResultNotFound, "Binary variable " + std::to_string(number) + " is not allocated");
      // The result can be ignored because the part was found just above.
      project_.AttachGeometry(objectId.text, number, *variable);
    }
    // The number is stored at the binvar path as well, so a later GetNumberValue there gives the
    // variable's number.
    StoredValue stored;
    stored.objectId = objectId.text;
    stored.path = path.text;
    stored.kind = StoredValue::Number;
    stored.number = value;
    project_.Store(stored);
    return CallResult();
  });
}

CallResult HostServer::SetPointValue(const TextArg& objectId, const TextArg& path, double x, double y, double z) {
  HostRecord call = PathCall("SetPointValue", objectId, path);
  call.AddNumber("x", x).AddNumber("y", y).AddNumber("z", z);
  return Run(call, path.text, Output::None, true, [&] {
    if (!project_.Knows(objectId.text)) return Refuse(kHostResultNotFound, "No object '" + objectId.text + "'");
    StoredValue stored;
    stored.objectId = objectId.text;
    stored.path = path.text;
    stored.kind = StoredValue::Point;
    stored.x = x, stored.y = y, stored.z = z;
    project_.Store(stored);
    return CallResult();
  });
}

CallResult HostServer::SendPartRequest(const TextArg& request) {
  HostRecord call = Call("SendPartRequest");
  AddText(call, "request", request);
  // An injected reply gives its text as the id without creating any part.
  return Run(call, "", Output::Text, true, [&] {
    std::string problem = CheckRequest(request.text, "CreatePart");
    if (!problem.empty()) return Refuse(kHostResultInvalid, problem);
    CallResult r;
    // Ids run "P1", "P2" and so on in creation order.
    r.text = project_.CreatePart(request.text).id;
    return r;
  });
}

CallResult HostServer::OtherRequest(int slot, const TextArg& request, bool withReply) {
  HostRecord call = Call(("Request" + std::to_string(slot)).c_str());
  AddText(call, "request", request);
  // Recorded as "Request" plus the slot number, for example "Request16". The action changes
  // nothing, and the text output stays empty unless a reply is injected.
  return Run(call, "", withReply ? Output::Text : Output::None, false, [] { return CallResult(); });
}

CallResult HostServer::Slot17() {
  return Run(Call("Slot17"), "", Output::None, false, [] { return CallResult(); });
}

CallResult HostServer::AllocBinVar(int number, int size) {
  HostRecord call = Call("AllocBinVar");
  call.Add("number", (long long)number).Add("size", (long long)size);
  return Run(call, std::to_string(number), Output::None, true, [&] {
    std::string problem = variables_.Alloc(number, size);
    // Only a successful change is noted, so the state lists variables as they now stand.
    if (problem.empty()) project_.NoteVariable(variables_, number);
    return problem.empty() ? CallResult() : Refuse(kHostResultInvalid, problem);
  });
}

CallResult HostServer::WriteBinVar(int number, int offset, const TextArg& chunk) {
  HostRecord call = Call("WriteBinVar");
  call.Add("number", (long long)number).Add("offset", (long long)offset);
  AddText(call, "chunk", chunk);
  // The key is the offset rather than the number, so an injection for WriteBinVar names an offset,
  // such as 0 for the first chunk.
  return Run(call, std::to_string(offset), Output::None, true, [&] {
    std::string problem = variables_.Write(number, offset, chunk.text);
    if (problem.empty()) project_.NoteVariable(variables_, number);
    return problem.empty() ? CallResult() : Refuse(kHostResultInvalid, problem);
  });
}

CallResult HostServer::FreeBinVar(int number) {
  HostRecord call = Call("FreeBinVar");
  call.Add("number", (long long)number);
  return Run(call, std::to_string(number), Output::None, true, [&] {
    std::string problem = variables_.Free(number);
    if (problem.empty()) project_.NoteVariable(variables_, number);
    // A failed free answers kHostResultNotFound, where a failed alloc or write answers
    // kHostResultInvalid.
    return problem.empty() ? CallResult() : Refuse(kHostResultNotFound, problem);
  });
}

CallResult HostServer::ManageProductDataRequest(const TextArg& request) {
  HostRecord call = Call("ManageProductDataRequest");
  AddText(call, "request", request);
  return Run(call, "", Output::None, true, [&] {
    // The root must be ManageProductData. The request's text is kept as it came only after it
    // passes.
    std::string problem = CheckRequest(request.text, "ManageProductData");
    if (!problem.empty()) return Refuse(kHostResultInvalid, problem);
    project_.AddProductData(request.text);
    return CallResult();
  });
}
