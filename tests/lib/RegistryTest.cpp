// The registry store against Wine's real registry; each test has a key path of
// its own (TestRegistryKey).
#include "Registry.h"

#include "ErrorReportCounter.h"
#include "TestRegistryKey.h"

#include <gtest/gtest.h>

#include <memory>
#include <string.h>

namespace {

// Each test owns a key path named after it; reports counts error reports raised during the test.
class RegistryTest : public testing::Test {
protected:
  RegistryTest() : key(testing::UnitTest::GetInstance()->current_test_info()->name()) {}

  // A Registry on the test's own key under HKCU, created, with all rights.
  std::unique_ptr<PRegistry> OpenCreated() {
    std::unique_ptr<PRegistry> reg(PRegistry::Get());
    EXPECT_EQ(reg->Open(HKEY_CURRENT_USER, key.path(), KEY_ALL_ACCESS, true), 0);
    return reg;
  }

  ErrorReportCounter reports;
  TestRegistryKey key;
};

// A new object has root HKCU, access KEY_QUERY_VALUE and an empty path. Reads then give the
// default and REGISTRY_ERR_NO_KEY without a report.
TEST_F(RegistryTest, FreshObjectPointsNowhereAndReadsGiveDefaults) {
  std::unique_ptr<PRegistry> reg(PRegistry::Get());
  EXPECT_FALSE(reg->IsValid());
  EXPECT_EQ(reg->GetRootKey(), HKEY_CURRENT_USER);
  EXPECT_EQ(reg->GetAccess(), static_cast<REGSAM>(KEY_QUERY_VALUE));
  EXPECT_EQ(reg->GetKeyPath(), "");
  DWORD value = 7;
  EXPECT_EQ(reg->GetDWORDValue("x", value, 42), REGISTRY_ERR_NO_KEY);
  EXPECT_EQ(value, 42u);
  EXPECT_EQ(reports.errors(), 0);  // missing keys are normal: never reported
}

struct RootCase {
  HKEY root;
  int result;
};

void PrintTo(const RootCase& c, std::ostream* os) {
  *os << "root " << static_cast<const void*>(c.root);
}

class RegistryRootCases : public testing::TestWithParam<RootCase> {};

// Setting HKLM first makes a refused root observable: a rejected SetRootKey must keep HKLM and
// raise one report, not fall back to the HKCU default.
TEST_P(RegistryRootCases, AcceptsOnlyTheFourRoots) {
  ErrorReportCounter reports;
  Registry reg;
  ASSERT_EQ(reg.SetRootKey(HKEY_LOCAL_MACHINE), 0);
  EXPECT_EQ(reg.SetRootKey(GetParam().root), GetParam().result);
  EXPECT_EQ(reg.GetRootKey(), GetParam().result == 0 ? GetParam().root : HKEY_LOCAL_MACHINE);
  EXPECT_EQ(reports.errors(), GetParam().result == 0 ? 0 : 1);
}

// Only the four roots HKCR, HKCU, HKLM and HKU are accepted. HKCU_CONFIG, performance data and
// null each give REGISTRY_ERR_PARAM.
INSTANTIATE_TEST_SUITE_P(Table, RegistryRootCases,
                         testing::Values(RootCase{HKEY_CLASSES_ROOT, 0},
                                         RootCase{HKEY_CURRENT_USER, 0},
                                         RootCase{HKEY_LOCAL_MACHINE, 0},
                                         RootCase{HKEY_USERS, 0},
                                         RootCase{HKEY_CURRENT_CONFIG, REGISTRY_ERR_PARAM},
                                         RootCase{HKEY_PERFORMANCE_DATA, REGISTRY_ERR_PARAM},
                                         RootCase{nullptr, REGISTRY_ERR_PARAM}));

// Without create, a missing key gives REGISTRY_ERR_OPEN silently and the path stays empty. With
// create, the key is made and becomes the path.
TEST_F(RegistryTest, SetKeyPathToMissingKeyFailsSilentlyAndCreateMakesIt) {
  Registry reg;
  reg.SetAccess(KEY_ALL_ACCESS);
  EXPECT_EQ(reg.SetKeyPath(key.path(), false), REGISTRY_ERR_OPEN);
  EXPECT_EQ(reg.GetKeyPath(), "");
  EXPECT_EQ(reports.errors(), 0);
  EXPECT_EQ(reg.SetKeyPath(key.path(), true), 0);
  EXPECT_EQ(reg.GetKeyPath(), key.path());
  EXPECT_TRUE(TestRegistryKey::Exists(HKEY_CURRENT_USER, key.path()));
  EXPECT_TRUE(reg.IsValid());
}

// Five calls, five reports. CreateKey and DeleteKey without an argument use the current path,
// which is empty on a new object, so they fail like an empty argument.
TEST_F(RegistryTest, EmptyKeyPathIsABadArgument) {
  Registry reg;
  EXPECT_EQ(reg.SetKeyPath(nullptr, true), REGISTRY_ERR_PARAM);
  EXPECT_EQ(reg.SetKeyPath("", false), REGISTRY_ERR_PARAM);
  EXPECT_EQ(reg.CreateKey(), REGISTRY_ERR_PARAM);
  EXPECT_EQ(reg.CreateKey(""), REGISTRY_ERR_PARAM);
  EXPECT_EQ(reg.DeleteKey(), REGISTRY_ERR_PARAM);
  EXPECT_EQ(reports.errors(), 5);
}

TEST_F(RegistryTest, FailedCreationIsReportedAndKeepsThePath) {
  // A key name beyond the registry's 255-character limit cannot be created.
  Registry reg;
  reg.SetAccess(KEY_ALL_ACCESS);
  ASSERT_EQ(reg.SetKeyPath(key.path(), true), 0);
  // key.sub appends a 300-character component below the test's key, beyond the 255-character name
  // limit.
  std::string tooLong = key.sub(std::string(300, 'k').c_str());
  // A failed creation keeps the previous path rather than clearing it.
  EXPECT_EQ(reg.SetKeyPath(tooLong.c_str(), true), REGISTRY_ERR_FAILED);
  EXPECT_EQ(reg.GetKeyPath(), key.path());
  EXPECT_EQ(reg.CreateKey(tooLong.c_str()), REGISTRY_ERR_FAILED);
  EXPECT_EQ(reports.errors(), 2);
}

TEST_F(RegistryTest, CreateKeyWithPathMakesItTheKeyPath) {
  Registry reg;
  reg.SetAccess(KEY_ALL_ACCESS);
  std::string child = key.sub("child");
  // Creating the child also makes its parent, and CreateKey with a path switches the object to
  // that path.
  EXPECT_EQ(reg.CreateKey(child.c_str()), 0);
  EXPECT_EQ(reg.GetKeyPath(), child);
  EXPECT_TRUE(reg.KeyExists());
  EXPECT_TRUE(reg.KeyExists(key.path()));
  EXPECT_FALSE(reg.KeyExists(key.sub("other").c_str()));
}

TEST_F(RegistryTest, DeleteKeyWithoutPathDeletesTheCurrentKeyAndEmptiesThePath) {
  auto reg = OpenCreated();
  // Deleting without a path removes the current key and clears the path. Deleting the same key
  // again is REGISTRY_ERR_NO_KEY and is not reported.
  EXPECT_EQ(reg->DeleteKey(), 0);
  EXPECT_EQ(reg->GetKeyPath(), "");
  EXPECT_FALSE(TestRegistryKey::Exists(HKEY_CURRENT_USER, key.path()));
  EXPECT_EQ(reg->DeleteKey(key.path()), REGISTRY_ERR_NO_KEY);
  EXPECT_EQ(reports.errors(), 0);
}

TEST_F(RegistryTest, DeleteKeyWithSubkeysFailsAndIsReported) {
  auto reg = OpenCreated();
  ASSERT_EQ(reg->CreateKey(key.sub("child").c_str()), 0);
  // A key that still has a subkey is not deleted; the result is REGISTRY_ERR_FAILED with one
  // report.
  EXPECT_EQ(reg->DeleteKey(key.path()), REGISTRY_ERR_FAILED);
  EXPECT_TRUE(TestRegistryKey::Exists(HKEY_CURRENT_USER, key.path()));
  EXPECT_EQ(reports.errors(), 1);
}

TEST_F(RegistryTest, ValuesRoundTripWithTheirSizesAndTypes) {
  auto reg = OpenCreated();
  ASSERT_EQ(reg->SetDWORDValue("d", 0xDEADBEEF), 0);
  ASSERT_EQ(reg->SetStringValue("s", "abc"), 0);
  ASSERT_EQ(reg->SetStringValue("t", std::string("text")), 0);
  const unsigned char blob[5] = {1, 0, 2, 0, 3};
  ASSERT_EQ(reg->SetBinaryValue("b", blob, sizeof blob), 0);

  DWORD d = 0;
  EXPECT_EQ(reg->GetDWORDValue("d", d, 1), 0);
  EXPECT_EQ(d, 0xDEADBEEFu);
  char buffer[16];
  EXPECT_EQ(reg->GetStringValue("s", buffer, sizeof buffer, "def"), 0);
  EXPECT_STREQ(buffer, "abc");
  std::string text;
  EXPECT_EQ(reg->GetStringValue("t", text, "def"), 0);
  EXPECT_EQ(text, "text");
  unsigned char got[5] = {};
  EXPECT_EQ(reg->GetBinaryValue("b", got, sizeof got, nullptr), 0);
  EXPECT_EQ(memcmp(got, blob, sizeof blob), 0);

  EXPECT_EQ(reg->GetValueSize("d"), 4);
  // String sizes are in bytes and include the terminator, so "abc" counts as 4.
  EXPECT_EQ(reg->GetValueSize("s"), 4);  // "abc" and its terminator
  EXPECT_EQ(reg->GetValueSize("b"), 5);
  EXPECT_EQ(reg->GetValueType("d"), REG_DWORD);
  EXPECT_EQ(reg->GetValueType("s"), REG_SZ);
  EXPECT_EQ(reg->GetValueType("b"), REG_BINARY);
  EXPECT_TRUE(reg->ValueExists("s"));
  EXPECT_EQ(reg->DeleteValue("s"), 0);
  EXPECT_FALSE(reg->ValueExists("s"));
  EXPECT_EQ(reports.errors(), 0);
}

TEST_F(RegistryTest, MissingTextIsStoredAsEmptyText) {
  auto reg = OpenCreated();
  // A null text is stored as empty text: one zero byte, as the size check shows.
  ASSERT_EQ(reg->SetStringValue("s", static_cast<const char*>(nullptr)), 0);
  EXPECT_EQ(reg->GetValueSize("s"), 1);
  std::string out = "old";
  EXPECT_EQ(reg->GetStringValue("s", out, "def"), 0);
  EXPECT_EQ(out, "");
}

// Each value operation on a key that is not there, and on a missing value.
struct MissingCase {
  const char* operation;
  int (*run)(PRegistry&);
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.operation; }

class RegistryMissingCases : public testing::TestWithParam<MissingCase> {};

// The key is created through the object and then deleted behind its back, so the path remains
// while the key is gone. The first run must answer REGISTRY_ERR_NO_KEY; CreateKey() with no
// argument then remakes the key at the stored path.
TEST_P(RegistryMissingCases, AnswerNoKeyThenNoValue) {
  ErrorReportCounter reports;
  // The operation name becomes the key name, giving each row a key of its own.
  TestRegistryKey key(GetParam().operation);
  std::unique_ptr<PRegistry> reg(PRegistry::Get());
  reg->SetAccess(KEY_ALL_ACCESS);
  ASSERT_EQ(reg->SetKeyPath(key.path(), true), 0);
  RegDeleteKeyA(HKEY_CURRENT_USER, key.path());  // the key path stays, the key goes
  EXPECT_EQ(GetParam().run(*reg), REGISTRY_ERR_NO_KEY);
  ASSERT_EQ(reg->CreateKey(), 0);
  int rc = GetParam().run(*reg);
  // Writes succeed once the key is there; reads and deletions lack the value.
  if (strncmp(GetParam().operation, "Set", 3) == 0)
    EXPECT_EQ(rc, 0);
  else
    EXPECT_EQ(rc, REGISTRY_ERR_NO_VALUE);
  EXPECT_EQ(reports.errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegistryMissingCases,
    testing::Values(
        MissingCase{"DeleteValue", [](PRegistry& r) { return r.DeleteValue("v"); }},
        MissingCase{"GetValueSize", [](PRegistry& r) { return r.GetValueSize("v"); }},
        MissingCase{"GetValueType", [](PRegistry& r) { return r.GetValueType("v"); }},
        MissingCase{"GetDWORDValue",
                    [](PRegistry& r) {
                      // d needs no initial value; only the return code is compared.
                      DWORD d;
                      return r.GetDWORDValue("v", d, 0);
                    }},
        MissingCase{"GetStringBuffer",
                    [](PRegistry& r) {
                      char b[8];
                      return r.GetStringValue("v", b, 8, "d");
                    }},
        MissingCase{"GetStringOut",
                    [](PRegistry& r) {
                      std::string s;
                      return r.GetStringValue("v", s, "d");
                    }},
        MissingCase{"GetBinaryValue",
                    [](PRegistry& r) {
                      char b[4];
                      return r.GetBinaryValue("v", b, 4, nullptr);
                    }},
        MissingCase{"SetDWORDValue", [](PRegistry& r) { return r.SetDWORDValue("v", 1); }},
        MissingCase{"SetStringText", [](PRegistry& r) { return r.SetStringValue("v", "x"); }},
        MissingCase{"SetStringStd",
                    [](PRegistry& r) { return r.SetStringValue("v", std::string("x")); }},
        MissingCase{"SetBinaryValue", [](PRegistry& r) { return r.SetBinaryValue("v", "x", 1); }}),
    [](const testing::TestParamInfo<MissingCase>& info) { return info.param.operation; });

TEST_F(RegistryTest, ReadsDeliverTheDefaultOnFailure) {
  auto reg = OpenCreated();
  DWORD d = 0;
  // Each kind of read stores its default on failure. The binary read copies the fallback bytes in
  // place of the value.
  EXPECT_EQ(reg->GetDWORDValue("none", d, 42), REGISTRY_ERR_NO_VALUE);
  EXPECT_EQ(d, 42u);
  char buffer[8] = "old";
  EXPECT_EQ(reg->GetStringValue("none", buffer, sizeof buffer, "default"), REGISTRY_ERR_NO_VALUE);
  EXPECT_STREQ(buffer, "default");
  std::string out = "old";
  EXPECT_EQ(reg->GetStringValue("none", out, "def"), REGISTRY_ERR_NO_VALUE);
  EXPECT_EQ(out, "def");
  const char fallback[3] = {9, 8, 7};
  char bytes[3] = {};
  EXPECT_EQ(reg->GetBinaryValue("none", bytes, 3, fallback), REGISTRY_ERR_NO_VALUE);
  EXPECT_EQ(memcmp(bytes, fallback, 3), 0);
}

// The DWORD read accepts any type of up to four bytes. The binary bytes 34 12 00 00 read as
// 0x1234. The 24-byte string is too long, so the default 5 is stored and the result is
// REGISTRY_ERR_NO_VALUE.
TEST_F(RegistryTest, DWORDReadTakesAnyValueOfUpToFourBytes) {
  auto reg = OpenCreated();
  const unsigned char two[4] = {0x34, 0x12, 0, 0};
  ASSERT_EQ(reg->SetBinaryValue("two", two, 4), 0);
  ASSERT_EQ(reg->SetStringValue("long", "too long for four bytes"), 0);
  DWORD d = 0;
  EXPECT_EQ(reg->GetDWORDValue("two", d, 0), 0);
  EXPECT_EQ(d, 0x1234u);
  EXPECT_EQ(reg->GetDWORDValue("long", d, 5), REGISTRY_ERR_NO_VALUE);
  EXPECT_EQ(d, 5u);
}

// A value read into a buffer of a given size.
struct StringReadCase {
  const char* name;
  DWORD type;
  const char* stored;
  // storedSize may leave out the terminator, which lets rows store text with no zero byte.
  DWORD storedSize;  // bytes written, terminator included or not
  int bufferSize;
  int result;
  const char* text;
};

void PrintTo(const StringReadCase& c, std::ostream* os) { *os << c.name; }

class RegistryStringReadCases : public testing::TestWithParam<StringReadCase> {};

// The whole 32-byte buffer is first filled with '#'. The byte at index bufferSize must still be
// '#' afterwards, proving nothing was written past the size given.
TEST_P(RegistryStringReadCases, NeverWritesPastTheBuffer) {
  const StringReadCase& c = GetParam();
  TestRegistryKey key(c.name);
  ASSERT_TRUE(TestRegistryKey::WriteRaw(HKEY_CURRENT_USER, key.path(), "v", c.type, c.stored,
                                        c.storedSize));
  Registry reg;
  ASSERT_EQ(reg.SetKeyPath(key.path(), false), 0);
  char buffer[32];
  memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(reg.GetStringValue("v", buffer, c.bufferSize, "defaultvalue"), c.result);
  EXPECT_STREQ(buffer, c.text);
  EXPECT_EQ(buffer[c.bufferSize], '#') << "canary after the buffer was overwritten";
}

// OneShort cuts the default "defaultvalue" to bufferSize - 1 = 2 characters, giving "de".
// NoZeroRoom has 8 bytes in a 9-byte buffer and gets its terminator at index 8. The NoZeroFull
// rows fill 8 of 8 bytes, leave no room for a terminator, and get "default", the first 7
// characters of the default.
INSTANTIATE_TEST_SUITE_P(
    Table, RegistryStringReadCases,
    testing::Values(
        StringReadCase{"Fits", REG_SZ, "abc", 4, 8, 0, "abc"},
        StringReadCase{"ExactFit", REG_SZ, "abc", 4, 4, 0, "abc"},
        // "abc" is 4 bytes: a 3-byte buffer cannot hold it; the default is cut.
        StringReadCase{"OneShort", REG_SZ, "abc", 4, 3, REGISTRY_ERR_NO_VALUE, "de"},
        // Stored without a terminator: terminated after its last byte when
        // there is room, refused when it fills the buffer exactly.
        StringReadCase{"NoZeroRoom", REG_BINARY, "12345678", 8, 9, 0, "12345678"},
        StringReadCase{"NoZeroFull", REG_BINARY, "12345678", 8, 8, REGISTRY_ERR_NO_VALUE,
                       "default"},
        StringReadCase{"NoZeroFullSz", REG_SZ, "12345678", 8, 8, REGISTRY_ERR_NO_VALUE,
                       "default"},
        StringReadCase{"Empty", REG_SZ, "", 1, 4, 0, ""}),
    [](const testing::TestParamInfo<StringReadCase>& info) { return info.param.name; });

// The std::string read takes an unterminated 8-byte value whole. A REG_SZ of zero bytes reads as
// empty text rather than the default.
TEST_F(RegistryTest, StringOutTakesAWholeValueWithoutTerminator) {
  ASSERT_TRUE(
      TestRegistryKey::WriteRaw(HKEY_CURRENT_USER, key.path(), "v", REG_BINARY, "12345678", 8));
  ASSERT_TRUE(TestRegistryKey::WriteRaw(HKEY_CURRENT_USER, key.path(), "e", REG_SZ, "", 0));
  Registry reg;
  ASSERT_EQ(reg.SetKeyPath(key.path(), false), 0);
  std::string out;
  EXPECT_EQ(reg.GetStringValue("v", out, "def"), 0);
  EXPECT_EQ(out, "12345678");
  out = "old";
  EXPECT_EQ(reg.GetStringValue("e", out, "def"), 0);
  EXPECT_EQ(out, "");
}

struct BadStringArgs {
  const char* name;
  bool buffer;
  int size;
};

void PrintTo(const BadStringArgs& c, std::ostream* os) {
  *os << "name " << (c.name ? c.name : "NULL") << (c.buffer ? ", buffer" : ", no buffer")
      << ", size " << c.size;
}

class RegistryBadStringArgs : public testing::TestWithParam<BadStringArgs> {};

TEST_P(RegistryBadStringArgs, AreReportedOnce) {
  ErrorReportCounter reports;
  Registry reg;
  // The buffer has no terminator. It must come back unchanged, so bad arguments neither copy the
  // default in nor let the report read past the 4 bytes.
  char buffer[4] = {'x', 'y', 'z', 'w'};  // no terminator: the report must stay inside
  EXPECT_EQ(reg.GetStringValue(GetParam().name, GetParam().buffer ? buffer : nullptr,
                               GetParam().size, "def"),
            REGISTRY_ERR_PARAM);
  EXPECT_EQ(reports.errors(), 1);
  EXPECT_EQ(memcmp(buffer, "xyzw", 4), 0);
}

// The rows cover a null name, an empty name, a null buffer, a size of zero and a negative size.
INSTANTIATE_TEST_SUITE_P(Table, RegistryBadStringArgs,
                         testing::Values(BadStringArgs{nullptr, true, 4}, BadStringArgs{"", true, 4},
                                         BadStringArgs{"v", false, 4}, BadStringArgs{"v", true, 0},
                                         BadStringArgs{"v", true, -1}));

// A binary read needs the exact stored size: 5 or 7 for a 6-byte value fails and copies size bytes
// of the fallback instead.
TEST_F(RegistryTest, BinaryValueIsReadOnlyAtItsExactSize) {
  auto reg = OpenCreated();
  const char data[6] = {1, 2, 3, 4, 5, 6};
  ASSERT_EQ(reg->SetBinaryValue("b", data, 6), 0);
  const char fallback[7] = {9, 9, 9, 9, 9, 9, 9};
  for (int size : {5, 7}) {
    char got[7] = {};
    EXPECT_EQ(reg->GetBinaryValue("b", got, size, fallback), REGISTRY_ERR_NO_VALUE) << size;
    EXPECT_EQ(memcmp(got, fallback, static_cast<size_t>(size)), 0) << size;
  }
  char got[6] = {};
  EXPECT_EQ(reg->GetBinaryValue("b", got, 6, fallback), 0);
  EXPECT_EQ(memcmp(got, data, 6), 0);
}

// Six bad calls give six reports, and a zero-length binary write counts as a bad argument.
TEST_F(RegistryTest, BinaryBadArgumentsAreReported) {
  auto reg = OpenCreated();
  char b[4] = {};
  EXPECT_EQ(reg->SetBinaryValue(nullptr, b, 4), REGISTRY_ERR_PARAM);
  EXPECT_EQ(reg->SetBinaryValue("b", nullptr, 4), REGISTRY_ERR_PARAM);
  EXPECT_EQ(reg->SetBinaryValue("b", b, 0), REGISTRY_ERR_PARAM);
  EXPECT_EQ(reg->GetBinaryValue("", b, 4, nullptr), REGISTRY_ERR_PARAM);
  EXPECT_EQ(reg->GetBinaryValue("b", nullptr, 4, nullptr), REGISTRY_ERR_PARAM);
  EXPECT_EQ(reg->GetBinaryValue("b", b, -1, nullptr), REGISTRY_ERR_PARAM);
  EXPECT_EQ(reports.errors(), 6);
}

TEST_F(RegistryTest, KeyOpenedForQueryOnlyCannotBeWritten) {
  auto writer = OpenCreated();
  ASSERT_EQ(writer->SetDWORDValue("d", 1), 0);
  Registry reader;
  // The reader has only KEY_QUERY_VALUE rights. Its write and delete fail with
  // REGISTRY_ERR_FAILED, while reading still works.
  ASSERT_EQ(reader.Open(HKEY_CURRENT_USER, key.path(), KEY_QUERY_VALUE, false), 0);
  EXPECT_EQ(reader.SetDWORDValue("d", 2), REGISTRY_ERR_FAILED);
  EXPECT_EQ(reader.DeleteValue("d"), REGISTRY_ERR_FAILED);
  DWORD d = 0;
  EXPECT_EQ(reader.GetDWORDValue("d", d, 0), 0);
  EXPECT_EQ(d, 1u);
}

TEST_F(RegistryTest, OpenWithInvalidRootFallsBackToCurrentUser) {
  auto creator = OpenCreated();
  Registry reg;
  // Open with a root outside the four accepted ones succeeds on HKCU instead of failing. Close
  // then restores the empty path and query-only access.
  EXPECT_EQ(reg.Open(HKEY_CURRENT_CONFIG, key.path(), KEY_READ, false), 0);
  EXPECT_EQ(reg.GetRootKey(), HKEY_CURRENT_USER);
  EXPECT_EQ(reg.Close(), 0);
  EXPECT_EQ(reg.GetKeyPath(), "");
  EXPECT_EQ(reg.GetAccess(), static_cast<REGSAM>(KEY_QUERY_VALUE));
}

}  // namespace
