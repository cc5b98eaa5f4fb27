#include "HttpRedirect.h"

#include <windows.h>
#include <wininet.h>

#include <string.h>

namespace {

bool HasScheme(const std::string& url, const char* scheme) {
  size_t n = strlen(scheme);
  return url.size() > n && _strnicmp(url.c_str(), scheme, n) == 0;
}

}  // namespace

bool IsRedirectStatus(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool ResolveRedirect(const std::string& from, const std::string& location, std::string& to) {
  to.clear();
  if (location.empty()) return false;
  // WinINet opens no longer address, so a longer one is refused here.
  char combined[INTERNET_MAX_URL_LENGTH + 1];
  DWORD size = sizeof combined;
  if (!InternetCombineUrlA(from.c_str(), location.c_str(), combined, &size, ICU_NO_ENCODE)) return false;
  std::string next(combined);
  bool secure = HasScheme(next, "https://");
  if (!secure && !HasScheme(next, "http://")) return false;
  if (HasScheme(from, "https://") && !secure) return false;
  to = next;
  return true;
}
