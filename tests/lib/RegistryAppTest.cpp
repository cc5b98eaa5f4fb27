// The settings store: the user's key over the machine's key on one path.
// Machine values are written directly (Wine needs no elevation for HKLM).
#include "RegistryApp.h"

#include "ErrorReportCounter.h"
#include "TestRegistryKey.h"

#include <gtest/gtest.h>

#include <memory>
#include <string.h>

namespace {

// Each test gets its own key path, named after the test, on both HKCU and HKLM. reports counts
// error reports, and app is the store under test. Members are destroyed in reverse order, so app
// goes before key and reports.
class RegistryAppTest : public testing::Test {
protected:
  // Using the test's name as the key path keeps the values of one test out of every other test.
  RegistryAppTest() : key(testing::UnitTest::GetInstance()->current_test_info()->name()) {}

  // Machine values are written with WriteRaw because the store under test writes only to the user
  // key.
  void MachineDWORD(const char* name, DWORD value) {
    ASSERT_TRUE(TestRegistryKey::WriteRaw(HKEY_LOCAL_MACHINE, key.path(), name, REG_DWORD, &value,
                                          sizeof value));
  }
  void MachineString(const char* name, const char* value) {
    // strlen + 1 stores the terminator as part of the REG_SZ data.
    ASSERT_TRUE(TestRegistryKey::WriteRaw(HKEY_LOCAL_MACHINE, key.path(), name, REG_SZ, value,
                                          static_cast<DWORD>(strlen(value) + 1)));
  }
  void UserDWORD(const char* name, DWORD value) {
    ASSERT_TRUE(TestRegistryKey::WriteRaw(HKEY_CURRENT_USER, key.path(), name, REG_DWORD, &value,
                                          sizeof value));
  }
  // The machine's value as stored, read around the class under test.
  DWORD RawMachineDWORD(const char* name) {
    // RRF_RT_REG_DWORD makes RegGetValueA fail for a value of any other type; value then stays 0
    // and the EXPECT on the status reports it.
    DWORD value = 0, size = sizeof value;
    EXPECT_EQ(RegGetValueA(HKEY_LOCAL_MACHINE, key.path(), name, RRF_RT_REG_DWORD, nullptr, &value,
                           &size),
              ERROR_SUCCESS);
    return value;
  }

  ErrorReportCounter reports;
  TestRegistryKey key;
  // The store comes from PRegistryApp::Get and is owned here, so it is deleted with the fixture.
  std::unique_ptr<PRegistryApp> app{PRegistryApp::Get()};
};

TEST_F(RegistryAppTest, RoundTripThroughTheUserKeyOverTheMachineKey) {
  MachineDWORD("Both", 1);
  MachineDWORD("MachineOnly", 2);
  MachineString("Name", "machine");
  UserDWORD("Both", 10);

  ASSERT_EQ(app->Open(key.path()), 0);
  DWORD value = 0;
  EXPECT_EQ(app->GetDWORDValue("Both", value, 99), 0);
  EXPECT_EQ(value, 10u);  // the user's value wins
  EXPECT_EQ(app->GetDWORDValue("MachineOnly", value, 99), 0);
  EXPECT_EQ(value, 2u);  // falls back to the machine
  // When neither key holds the value, the result is REGISTRY_ERR_NO_VALUE and the default lands in
  // value.
  EXPECT_EQ(app->GetDWORDValue("Neither", value, 99), REGISTRY_ERR_NO_VALUE);
  EXPECT_EQ(value, 99u);
  char text[16];
  EXPECT_EQ(app->GetStringValue("Name", text, sizeof text, "def"), 0);
  EXPECT_STREQ(text, "machine");

  // Writes go to the user key only; the machine's values stay as they were.
  ASSERT_EQ(app->SetDWORDValue("MachineOnly", 20), 0);
  ASSERT_EQ(app->SetStringValue("Name", "user"), 0);
  ASSERT_EQ(app->SetStringValue("New", std::string("fresh")), 0);
  EXPECT_EQ(RawMachineDWORD("MachineOnly"), 2u);
  // The machine key still holds exactly the three values written at the start: Both, MachineOnly
  // and Name.
  EXPECT_EQ(TestRegistryKey::CountValues(HKEY_LOCAL_MACHINE, key.path()), 3);

  // A second store over the same path reads what the first one wrote.
  std::unique_ptr<PRegistryApp> again(PRegistryApp::Get());
  ASSERT_EQ(again->Open(key.path()), 0);
  EXPECT_EQ(again->GetDWORDValue("MachineOnly", value, 99), 0);
  EXPECT_EQ(value, 20u);
  std::string out;
  EXPECT_EQ(again->GetStringValue("Name", out, "def"), 0);
  EXPECT_EQ(out, "user");
  EXPECT_EQ(again->GetStringValue("New", out, "def"), 0);
  EXPECT_EQ(out, "fresh");

  // Deleting the user's value uncovers the machine's again.
  EXPECT_EQ(again->DeleteValue("MachineOnly"), 0);
  EXPECT_EQ(again->GetDWORDValue("MachineOnly", value, 99), 0);
  EXPECT_EQ(value, 2u);
  // The second delete finds nothing under the user key. It answers NO_VALUE and leaves the
  // machine's copy in place.
  EXPECT_EQ(again->DeleteValue("MachineOnly"), REGISTRY_ERR_NO_VALUE);  // machine untouched
  EXPECT_EQ(reports.errors(), 0);
}

// Open creates the user key, but no machine key exists. A lookup that misses on the user side
// therefore ends with the machine side's REGISTRY_ERR_NO_KEY, still without an error report.
TEST_F(RegistryAppTest, WithoutMachineKeyAMissingValueGivesTheDefaultAndNoKey) {
  ASSERT_EQ(app->Open(key.path()), 0);
  DWORD value = 0;
  EXPECT_EQ(app->GetDWORDValue("x", value, 42), REGISTRY_ERR_NO_KEY);  // the machine side's code
  EXPECT_EQ(value, 42u);
  std::string out;
  EXPECT_EQ(app->GetStringValue("x", out, "def"), REGISTRY_ERR_NO_KEY);
  EXPECT_EQ(out, "def");
  EXPECT_EQ(reports.errors(), 0);
}

// Before Open the user key is absent; Open creates it. DWORD and binary writes then land under
// HKCU only, and HKLM never gains the path.
TEST_F(RegistryAppTest, OpenCreatesTheUserKeyAndNeverWritesUnderTheMachineKey) {
  ASSERT_FALSE(TestRegistryKey::Exists(HKEY_CURRENT_USER, key.path()));
  ASSERT_EQ(app->Open(key.path()), 0);
  EXPECT_TRUE(TestRegistryKey::Exists(HKEY_CURRENT_USER, key.path()));
  ASSERT_EQ(app->SetDWORDValue("d", 1), 0);
  const char blob[3] = {1, 2, 3};
  ASSERT_EQ(app->SetBinaryValue("b", blob, 3), 0);
  EXPECT_FALSE(TestRegistryKey::Exists(HKEY_LOCAL_MACHINE, key.path()));
  EXPECT_TRUE(app->IsValid());
}

TEST_F(RegistryAppTest, ExistenceTestsAskUserThenMachine) {
  MachineDWORD("m", 1);
  ASSERT_EQ(app->Open(key.path()), 0);
  EXPECT_TRUE(app->ValueExists("m"));
  EXPECT_FALSE(app->ValueExists("u"));
  // "u" is written around the store after Open, yet ValueExists sees it, so existence is asked of
  // the registry on each call.
  UserDWORD("u", 1);
  EXPECT_TRUE(app->ValueExists("u"));
  EXPECT_TRUE(app->KeyExists());
  EXPECT_EQ(app->GetKeyPath(), key.path());
  EXPECT_EQ(app->GetValueType("m"), REG_DWORD);
  // A REG_DWORD found on the machine side reports 4 bytes.
  EXPECT_EQ(app->GetValueSize("m"), 4);
}

TEST_F(RegistryAppTest, BinaryAndOutStringReadsFallBackToo) {
  const char machineBlob[4] = {4, 3, 2, 1};
  ASSERT_TRUE(TestRegistryKey::WriteRaw(HKEY_LOCAL_MACHINE, key.path(), "b", REG_BINARY,
                                        machineBlob, 4));
  MachineString("s", "from machine");
  ASSERT_EQ(app->Open(key.path()), 0);
  char blob[4] = {};
  EXPECT_EQ(app->GetBinaryValue("b", blob, 4, nullptr), 0);
  EXPECT_EQ(memcmp(blob, machineBlob, 4), 0);
  std::string out;
  EXPECT_EQ(app->GetStringValue("s", out, "def"), 0);
  EXPECT_EQ(out, "from machine");
}

// After Close both sides lack a key: the path is empty, IsValid is false and writes return
// REGISTRY_ERR_NO_KEY.
TEST_F(RegistryAppTest, CloseLeavesBothSidesWithoutKey) {
  ASSERT_EQ(app->Open(key.path()), 0);
  EXPECT_EQ(app->Close(), 0);
  EXPECT_EQ(app->GetKeyPath(), "");
  EXPECT_FALSE(app->IsValid());
  EXPECT_EQ(app->SetDWORDValue("d", 1), REGISTRY_ERR_NO_KEY);
}

}  // namespace
