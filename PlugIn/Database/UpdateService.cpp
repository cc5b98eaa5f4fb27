/*
 * Checks the update service's base address and builds the index and file download addresses from
 * it. IsAcceptedServiceAddress refuses any space or control byte, then takes the host after the
 * scheme with HostOf; only https with a host, or http to a loopback host, passes. Names placed in
 * a query are percent-encoded, and names from the index are screened before they become file
 * names.
 */
#include "UpdateService.h"

#include "KerloPaths.h"

#include <string.h>

namespace {

const char kIndexPath[] = "/CheckForUpdates.ashx?ProductType=Database&Platform=Autocad";
const char kFilePath[] = "/downloadPublicFiles.ashx";

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t n = strlen(prefix);
  return text.size() >= n && _strnicmp(text.c_str(), prefix, n) == 0;
}

bool IsLoopbackHost(const std::string& host) {
  if (_stricmp(host.c_str(), "localhost") == 0 || host == "[::1]") return true;
  // 127.a.b.c in dotted decimal.
  if (host.compare(0, 4, "127.") != 0) return false;
  int dots = 0;
  for (char c : host) {
    if (c == '.')
      ++dots;
    else if (c < '0' || c > '9')
      return false;
  }
  return dots == 3 && host.back() != '.';
}

// The host of an address after its scheme: up to a port, path, query or
// fragment. Empty when the authority carries a user name.
std::string HostOf(const std::string& base, size_t start) {
  size_t end = base.find_first_of("/?#", start);
  std::string authority = base.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // An authority like "user@host" is refused, because the text before @ is not the host.
  if (authority.find('@') != std::string::npos) return std::string();
  if (!authority.empty() && authority[0] == '[') {
    size_t close = authority.find(']');
    return close == std::string::npos ? std::string() : authority.substr(0, close + 1);
  }
  // Example: "host:8443" gives "host"; a bracketed IPv6 host keeps its brackets, as "[::1]", and a
  // missing "]" gives "".
  return authority.substr(0, authority.find(':'));
}

std::string WithoutTrailingSlash(const std::string& base) {
  std::string b = base;
  while (!b.empty() && b.back() == '/') b.pop_back();
  return b;
}

}  // namespace

bool IsAcceptedServiceAddress(const std::string& base) {
  for (char c : base)
    if (static_cast<unsigned char>(c) <= 32) return false;
  if (StartsWithNoCase(base, "https://")) return !HostOf(base, 8).empty();
  if (StartsWithNoCase(base, "http://")) return IsLoopbackHost(HostOf(base, 7));
  return false;
}

std::string DatabaseIndexUrl(const std::string& base) { return WithoutTrailingSlash(base) + kIndexPath; }

std::string DatabaseFileUrl(const std::string& base, const std::string& name) {
  return WithoutTrailingSlash(base) + kFilePath + "?file=" + PercentEncode(name) + "&type=db_for_AC";
}

std::string PercentEncode(const std::string& text) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '.' || c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // Example: a space (0x20) gives "%20"; each byte of a multi-byte UTF-8 character is encoded
      // on its own.
      out += digits[c >> 4];
      out += digits[c & 0x0F];
    }
  }
  return out;
}

bool IsAcceptableIndexName(const std::string& name) {
  if (name.empty() || name.size() >= KERLO_PATH_SIZE) return false;
  for (unsigned char c : name) {
    // Control bytes and path or wildcard characters are refused so the name can only ever be a
    // plain file name.
    if (c < 32 || c == 127 || strchr("\\/:*?\"<>|", c)) return false;
  }
  return true;
}
