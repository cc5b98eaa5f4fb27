/*
 * Builds the request paths and answer bodies of the stub update service and registers canned
 * answers with the loopback server, keyed by request path. The index is assembled as XML and then
 * widened to UTF-16LE before it is served. Fixture databases are read from a folder beside the
 * test executable.
 */
#include "UpdateServiceStub.h"

#include "TempFolder.h"

#include <windows.h>

const char kIndexRequest[] = "/CheckForUpdates.ashx?ProductType=Database&Platform=Autocad";

// The name is inserted as given, with no encoding done here, so callers pass the form the plug-in
// will send.
std::string FileRequest(const std::string& encodedName) {
  return "/downloadPublicFiles.ashx?file=" + encodedName + "&type=db_for_AC";
}

std::string Utf16Le(const std::string& ascii) {
  // Each ASCII byte is followed by a zero byte, so "ab" becomes six bytes: the mark, then 'a', 0,
  // 'b', 0.
  std::string out("\xFF\xFE", 2);
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

std::string IndexXml(const std::vector<const char*>& names) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n<ArrayOfUpdates><products>";
  for (const char* name : names) {
    xml += "<FileUpdate><Version>17</Version>";
    // A NULL name leaves out the Name element but still writes the entry.
    if (name) xml += std::string("<Name>") + name + "</Name>";
    xml += "</FileUpdate>";
  }
  xml += "</products></ArrayOfUpdates>";
  return xml;
}

std::string FixturePath(const char* name) {
  char exe[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, exe, sizeof exe);
  std::string folder(exe);
  // Keeps the executable's folder; for example, C:\t\tests.exe and "vendor" give
  // C:\t\plugin_fixtures\vendor.zvd.
  folder = folder.substr(0, folder.find_last_of('\\'));
  return folder + "\\plugin_fixtures\\" + name + ".zvd";
}

std::string FixtureBytes(const char* name) {
  std::string bytes;
  // The read's result is not checked, so a missing fixture yields an empty string.
  TempFolder::ReadFile(FixturePath(name), bytes);
  return bytes;
}

std::string UpdateServiceStub::Base() const {
  std::string url = server_.Url("/");
  // Url("/") ends in a slash, which is dropped so that request paths can be appended to the base.
  return url.substr(0, url.size() - 1);
}

void UpdateServiceStub::ServeIndex(const std::vector<const char*>& names) { ServeIndexBody(Utf16Le(IndexXml(names))); }

void UpdateServiceStub::ServeIndexBody(const std::string& body, int status) {
  HttpAnswer answer;
  answer.status = status;
  answer.body = body;
  server_.Serve(kIndexRequest, answer);
}

void UpdateServiceStub::ServeFile(const std::string& encodedName, const std::string& bytes, int status,
                                  long long announced) {
  HttpAnswer answer;
  answer.status = status;
  answer.body = bytes;
  // The default of -1 is passed on to the server unchanged.
  answer.announcedLength = announced;
  server_.Serve(FileRequest(encodedName), answer);
}
