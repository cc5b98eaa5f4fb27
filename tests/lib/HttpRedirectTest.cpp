// Where a redirect leads, and which redirects a download refuses to follow.
#include "HttpRedirect.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RedirectCase {
  const char* from;
  const char* location;
  const char* to;  // NULL: refused
};

void PrintTo(const RedirectCase& c, std::ostream* os) { *os << c.from << " + " << c.location; }

class ResolveRedirectCases : public testing::TestWithParam<RedirectCase> {};

TEST_P(ResolveRedirectCases, ResolveOrRefuse) {
  const RedirectCase& c = GetParam();
  std::string to = "left over";
  EXPECT_EQ(ResolveRedirect(c.from, c.location, to), c.to != nullptr);
  EXPECT_EQ(to, c.to ? c.to : "");
}

const char kHttp[] = "http://127.0.0.1:8080/dir/file?x=1";
const char kHttps[] = "https://updates.example/dir/file";

INSTANTIATE_TEST_SUITE_P(
    Table, ResolveRedirectCases,
    testing::Values(RedirectCase{kHttp, "/other", "http://127.0.0.1:8080/other"},
                    RedirectCase{kHttp, "other?y=2", "http://127.0.0.1:8080/dir/other?y=2"},
                    RedirectCase{kHttp, "../up", "http://127.0.0.1:8080/up"},
                    RedirectCase{kHttp, "//mirror.example/f", "http://mirror.example/f"},
                    RedirectCase{kHttp, "http://mirror.example/a%20b", "http://mirror.example/a%20b"},
                    RedirectCase{kHttp, "https://mirror.example/f", "https://mirror.example/f"},
                    RedirectCase{kHttps, "/other", "https://updates.example/other"},
                    RedirectCase{kHttps, "https://cdn.example/f", "https://cdn.example/f"},
                    // Leaving https for plain http is refused, whatever the case.
                    RedirectCase{kHttps, "http://updates.example/dir/file", nullptr},
                    RedirectCase{kHttps, "HTTP://cdn.example/f", nullptr},
                    RedirectCase{kHttp, "ftp://mirror.example/f", nullptr},
                    RedirectCase{kHttp, "file:///C:/Windows/win.ini", nullptr},
                    RedirectCase{kHttp, "", nullptr}));

TEST(IsRedirectStatus, OnlyTheStatusesThatNameANewPlace) {
  for (int status : {301, 302, 303, 307, 308}) EXPECT_TRUE(IsRedirectStatus(status)) << status;
  for (int status : {200, 300, 304, 305, 306, 400, 404, 500}) EXPECT_FALSE(IsRedirectStatus(status)) << status;
}

}  // namespace
