// Closing a product database through the record-database library.
#include "CloseDatabase.h"

#include "TempFolder.h"

#include <Velmo640.h>

#include <gtest/gtest.h>

namespace {

TEST(CloseDatabase, ClosesAnOpenDatabase) {
  TempFolder folder;
  xvdb db = xvopendatabase(nullptr, folder.file("new.zvd").c_str(), XV_OPEN_CREATE);
  ASSERT_GE(db, 0);
  EXPECT_EQ(CloseDatabase(db), 0);
  EXPECT_EQ(xvclosedatabase(db), XV_ERR_HANDLE);  // it was closed already
}

TEST(CloseDatabase, LeavesAFailedOpenAlone) {
  EXPECT_EQ(CloseDatabase(XV_ERR_FILE), 0);
  EXPECT_EQ(CloseDatabase(-32768), 0);
}

}  // namespace
