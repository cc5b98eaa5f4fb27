// Opening a web page: only web addresses reach the shell. (A successful
// request would start Wine's browser bridge, so only refusals are tested.)
#include "WebBrowser.h"

#include "Transcript.h"

#include <gtest/gtest.h>

namespace {

TEST(OpenWebBrowser, MissingUrlIsPrinted) {
  Transcript transcript;
  EXPECT_EQ(OpenWebBrowser(nullptr, nullptr), -1);
  EXPECT_EQ(transcript.text(), "Kerlo Tarnvik plugin: OpenWebBrowser: Wrong parameter Url == NULL\n");
}

class OpenWebBrowserRefuses : public testing::TestWithParam<const char*> {};

TEST_P(OpenWebBrowserRefuses, TextsThatAreNotWebAddresses) {
  EXPECT_EQ(OpenWebBrowser(GetParam(), nullptr), -1);
}

INSTANTIATE_TEST_SUITE_P(Table, OpenWebBrowserRefuses,
                         testing::Values("C:\\windows\\system32\\notepad.exe", "notepad",
                                         "file:///C:/windows/win.ini", "", "httpx://host",
                                         "ftp://host/file"));

}  // namespace
