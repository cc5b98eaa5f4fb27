// Where a redirect leads, and which redirects a download refuses to follow.
#include "HttpRedirect.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>

namespace {

struct RedirectCase {
  const char* from;
  const char* location;
  const char* to;  // NULL: refused
  bool secure;     // the request to "to" is made over TLS
};

void PrintTo(const RedirectCase& c, std::ostream* os) { *os << c.from << " + " << c.location; }

class ResolveRedirectCases : public testing::TestWithParam<RedirectCase> {};

// The request the redirect answered was secure when its address is https.
TEST_P(ResolveRedirectCases, ResolveOrRefuse) {
  const RedirectCase& c = GetParam();
  std::string to = "left over";
  bool secure = !c.secure;
  bool fromSecure = _strnicmp(c.from, "https:", 6) == 0;
  EXPECT_EQ(ResolveRedirect(c.from, fromSecure, c.location, to, secure), c.to != nullptr);
  EXPECT_EQ(to, c.to ? c.to : "");
  if (c.to) {
    EXPECT_EQ(secure, c.secure);
  }
}

const char kHttp[] = "http://127.0.0.1:8080/dir/file?x=1";
const char kHttps[] = "https://updates.example/dir/file";
const bool kTls = true, kPlain = false;

INSTANTIATE_TEST_SUITE_P(
    Table, ResolveRedirectCases,
    testing::Values(RedirectCase{kHttp, "/other", "http://127.0.0.1:8080/other", kPlain},
                    RedirectCase{kHttp, "other?y=2", "http://127.0.0.1:8080/dir/other?y=2", kPlain},
                    RedirectCase{kHttp, "../up", "http://127.0.0.1:8080/up", kPlain},
                    RedirectCase{kHttp, "//mirror.example/f", "http://mirror.example/f", kPlain},
                    RedirectCase{kHttp, "http://mirror.example/a%20b", "http://mirror.example/a%20b", kPlain},
                    RedirectCase{kHttp, "https://mirror.example/f", "https://mirror.example/f", kTls},
                    RedirectCase{kHttps, "/other", "https://updates.example/other", kTls},
                    RedirectCase{kHttps, "https://cdn.example/f", "https://cdn.example/f", kTls},
                    // A target is secure by its own scheme, as WinINet reads it:
                    // in capitals too, and not for "https:" in its query.
                    RedirectCase{kHttp, "HTTPS://mirror.example/f", "https://mirror.example/f", kTls},
                    RedirectCase{kHttps, "HTTPS://cdn.example/f", "https://cdn.example/f", kTls},
                    RedirectCase{kHttp, "http://mirror.example/f?next=https://cdn.example/",
                                 "http://mirror.example/f?next=https://cdn.example/", kPlain},
                    RedirectCase{kHttp, "/f?from=https:", "http://127.0.0.1:8080/f?from=https:", kPlain},
                    // Leaving https for plain http is refused, whatever the case.
                    RedirectCase{kHttps, "http://updates.example/dir/file", nullptr, kPlain},
                    RedirectCase{kHttps, "HTTP://cdn.example/f", nullptr, kPlain},
                    RedirectCase{kHttps, "http://cdn.example/f?back=https://updates.example/", nullptr, kPlain},
                    RedirectCase{kHttp, "ftp://mirror.example/f", nullptr, kPlain},
                    RedirectCase{kHttp, "file:///C:/Windows/win.ini", nullptr, kPlain},
                    RedirectCase{kHttp, "", nullptr, kPlain}));

TEST(IsRedirectStatus, OnlyTheStatusesThatNameANewPlace) {
  for (int status : {301, 302, 303, 307, 308}) EXPECT_TRUE(IsRedirectStatus(status)) << status;
  for (int status : {200, 300, 304, 305, 306, 400, 404, 500}) EXPECT_FALSE(IsRedirectStatus(status)) << status;
}

}  // namespace
