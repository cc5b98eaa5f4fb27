// Redirects that a download follows itself, so that it can count them.
#pragma once
#include <string>

// 301, 302, 303, 307 and 308: the answer names the resource's new place in
// its Location.
bool IsRedirectStatus(int status);

// The address a redirect from the address from leads to: location is
// absolute or relative to from. false when it cannot be resolved, is neither
// http nor https, or would leave https for plain http (the same refusal as
// WinINet's own redirects).
bool ResolveRedirect(const std::string& from, const std::string& location, std::string& to);
