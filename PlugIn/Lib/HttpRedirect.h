// Redirects that a download follows itself, so that it can count them.
#pragma once
#include <string>

// 301, 302, 303, 307 and 308: the answer names the resource's new place in
// its Location.
bool IsRedirectStatus(int status);

// The address a redirect from the address from leads to: location is
// absolute or relative to from. fromSecure tells whether the request to from
// was made over TLS; toSecure whether the request to the target is to be:
// by the target's own scheme as WinINet reads it (in any case of letters),
// never by "https:" elsewhere in it. false when the target cannot be
// resolved, is neither http nor https, or would leave a secure request for
// plain http (the same refusal as WinINet's own redirects).
bool ResolveRedirect(const std::string& from, bool fromSecure, const std::string& location, std::string& to,
                     bool& toSecure);
