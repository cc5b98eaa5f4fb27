/*
 * Decides which statuses are redirects and resolves a Location against the current address,
 * keeping a redirect on http or https. A redirect may never leave a secure request for plain http.
 */
#include "HttpRedirect.h"

#include <windows.h>
#include <wininet.h>

bool IsRedirectStatus(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool ResolveRedirect(const std::string& from, bool fromSecure, const std::string& location, std::string& to,
                     bool& toSecure) {
  // The outputs are cleared first, so every false return leaves to empty and toSecure false.
  to.clear();
  toSecure = false;
  if (location.empty()) return false;
  // WinINet opens no longer address, so a longer one is refused here.
  char combined[INTERNET_MAX_URL_LENGTH + 1];
  DWORD size = sizeof combined;
  // size goes in as the buffer's size, and a result that does not fit fails the combine.
  // ICU_NO_ENCODE keeps the location's characters as sent.
  if (!InternetCombineUrlA(from.c_str(), location.c_str(), combined, &size, ICU_NO_ENCODE)) return false;
  URL_COMPONENTSA parts = {};
  parts.dwStructSize = sizeof parts;
  if (!InternetCrackUrlA(combined, 0, 0, &parts)) return false;
  const bool secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
  if (!secure && parts.nScheme != INTERNET_SCHEME_HTTP) return false;
  if (fromSecure && !secure) return false;
  to = combined;
  toSecure = secure;
  return true;
}
