// The maker's update service played by a loopback HTTP server: the index of
// databases (UTF-16LE XML) and the database files, or broken answers.
#pragma once
#include "LoopbackHttpServer.h"

#include <string>
#include <vector>

// Path of the index request and of the download of one file (name as sent).
extern const char kIndexRequest[];
std::string FileRequest(const std::string& encodedName);

// UTF-16LE text with a byte-order mark.
std::string Utf16Le(const std::string& ascii);
// An index document listing the names (NULL: an entry without "Name").
std::string IndexXml(const std::vector<const char*>& names);

// A fixture database built beside the test programs ("vendor", "other", ...).
std::string FixturePath(const char* name);
std::string FixtureBytes(const char* name);

class UpdateServiceStub {
public:
  UpdateServiceStub() {}
  bool listening() const { return server_.listening(); }
  // "http://127.0.0.1:<port>"
  std::string Base() const;
  void ServeIndex(const std::vector<const char*>& names);
  void ServeIndexBody(const std::string& body, int status = 200);
  void ServeFile(const std::string& encodedName, const std::string& bytes, int status = 200,
                 long long announced = -1);
  // The index or a file answered as answer says: a service that misbehaves.
  void ServeIndexAnswer(const HttpAnswer& answer) { server_.Serve(kIndexRequest, answer); }
  void ServeFileAnswer(const std::string& encodedName, const HttpAnswer& answer) {
    server_.Serve(FileRequest(encodedName), answer);
  }
  int Requests(const std::string& path) const { return server_.Requests(path); }

private:
  LoopbackHttpServer server_;
};
