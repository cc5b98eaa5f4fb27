// Opening and closing databases: modes, broken and foreign files, several at once,
// sharing the open file with other readers.
#include <gtest/gtest.h>

#include "Bytes.h"
#include "Crc32.h"
#include "Store.h"
#include "VelmoFixture.h"

using namespace velmotest;

namespace {

// Three dictionary arguments (null, empty, and a path that does not exist) must each still open
// the sample read-only and find its header record, so a dictionary that cannot be read is not an
// open error.
TEST_F(VelmoSample, OpensWithOrWithoutADictionary) {
  for (const char* dictionary : {(const char*)nullptr, "", "no such dictionary.wlx"}) {
    OpenDb other(xvopendatabase(dictionary, zvd.c_str(), XV_OPEN_READ));
    EXPECT_GE(other.get(), 0) << (dictionary ? dictionary : "(null)");
    Rec header(xvfindrec(other, "000", "FILEHEADER", XV_FIND_EXACT));
    EXPECT_NE(header.get(), nullptr);
  }
}

TEST_F(VelmoSample, WideOpenFindsTheSameData) {
  // Widens the narrow path one char at a time, so both opens name the same file.
  std::wstring path(zvd.begin(), zvd.end());
  OpenDb wide(xvopendatabasew(nullptr, path.c_str(), XV_OPEN_READ));
  ASSERT_GE(wide.get(), 0);
  // Zeroed so the vendor text stays terminated when the copy is shorter than the buffer.
  char vendor[16] = {};
  EXPECT_NE(xvfindatt(wide, "000", "FILEHEADER", XV_ATT_VENDOR, nullptr, vendor, sizeof vendor), nullptr);
  EXPECT_STREQ(vendor, "Kerlo");
}

TEST_F(VelmoSample, SeveralDatabasesAreOpenAtOnceAndStaySeparate) {
  std::string second = folder.file("second.zvd");
  // The second database is the dictionary source plus one record that only it has.
  ASSERT_TRUE(buildFromSource(std::string(kDictionarySource) + "record ASD \"ONLY-HERE\"\n", second));
  OpenDb a(xvopendatabase(wlx.c_str(), second.c_str(), XV_OPEN_READ));
  OpenDb b(xvopendatabase(wlx.c_str(), zvd.c_str(), XV_OPEN_READ));  // the same file a second time
  ASSERT_GE(a.get(), 0);
  ASSERT_GE(b.get(), 0);
  // Each open gets its own handle, even when the same file is already open under db.
  EXPECT_NE(a.get(), b.get());
  EXPECT_NE(a.get(), db);

  Rec inSecond(xvfindrec(a, "ASD", "ONLY-HERE", XV_FIND_EXACT));
  // The record added to the second file must not be visible through the sample's handle.
  Rec notInSample(xvfindrec(db, "ASD", "ONLY-HERE", XV_FIND_EXACT));
  EXPECT_NE(inSecond.get(), nullptr);
  EXPECT_EQ(notInSample.get(), nullptr);

  // Closing one leaves the others answering.
  EXPECT_EQ(xvclosedatabase(b.get()), XV_OK);
  // b and db name the same file, so closing b must not take the file's data away from db.
  Rec stillThere(xvfindrec(db, "ASD", "CDR-125", XV_FIND_EXACT));
  EXPECT_NE(stillThere.get(), nullptr);
  // A handle number that was closed is refused by close, and record calls on it return null.
  EXPECT_EQ(xvclosedatabase(b.get()), XV_ERR_HANDLE);  // closed already
  EXPECT_EQ(xvfirstrec(b.get()), nullptr);
}

TEST_F(VelmoSample, OthersCanReadTheOpenFileButNotReplaceIt) {
  // With only read sharing, Win32 grants this open only if the library's own handle shares reading
  // and holds no write access.
  HANDLE reader = CreateFileA(zvd.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE) << GetLastError();
  char magic[8] = {};
  DWORD got = 0;
  EXPECT_TRUE(ReadFile(reader, magic, sizeof magic, &got, nullptr));
  EXPECT_EQ(std::string(magic, got), "VELMOZVD");
  CloseHandle(reader);
  EXPECT_EQ(readBytes(zvd).substr(0, 8), "VELMOZVD");  // fopen "rb", as the project export reads it
  // bFailIfExists is TRUE, so the copy fails if copy.zvd is already there; it also shows the open
  // file can be read whole.
  EXPECT_TRUE(CopyFileA(zvd.c_str(), folder.file("copy.zvd").c_str(), TRUE));
  EXPECT_EQ(readBytes(folder.file("copy.zvd")), readBytes(zvd));

  // Even with read and write sharing offered, write access is refused while the library holds the
  // file, and so is deleting it.
  HANDLE writer = CreateFileA(zvd.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  EXPECT_EQ(writer, INVALID_HANDLE_VALUE);
  if (writer != INVALID_HANDLE_VALUE) CloseHandle(writer);
  EXPECT_FALSE(DeleteFileA(zvd.c_str()));

  // Closing is what lets go of the file, which the delete below checks; db is set to -1 so no
  // later call uses the closed handle.
  xvclosedatabase(db);
  db = -1;
  EXPECT_TRUE(DeleteFileA(zvd.c_str()));  // released at close
}

TEST_F(VelmoSample, BadArgumentsFailWithoutOpening) {
  // Null and empty file names are argument errors.
  EXPECT_EQ(xvopendatabase(wlx.c_str(), nullptr, XV_OPEN_READ), XV_ERR_ARGUMENT);
  EXPECT_EQ(xvopendatabase(wlx.c_str(), "", XV_OPEN_READ), XV_ERR_ARGUMENT);
  // Mode values other than the accepted open modes are refused the same way.
  EXPECT_EQ(xvopendatabase(wlx.c_str(), zvd.c_str(), 3), XV_ERR_ARGUMENT);
  EXPECT_EQ(xvopendatabase(wlx.c_str(), zvd.c_str(), -1), XV_ERR_ARGUMENT);
  EXPECT_EQ(xvopendatabasew(nullptr, nullptr, XV_OPEN_READ), XV_ERR_ARGUMENT);
  // A missing file is a file error in write mode too; only XV_OPEN_CREATE makes a new file.
  EXPECT_EQ(xvopendatabase(wlx.c_str(), folder.file("missing.zvd").c_str(), XV_OPEN_READ), XV_ERR_FILE);
  EXPECT_EQ(xvopendatabase(wlx.c_str(), folder.file("missing.zvd").c_str(), XV_OPEN_WRITE), XV_ERR_FILE);
  EXPECT_EQ(xvclosedatabase(-1), XV_ERR_HANDLE);
  EXPECT_EQ(xvclosedatabase(12345), XV_ERR_HANDLE);
}

// One way to spoil a database: name labels a failure, make returns the whole file content, built
// from the good database bytes and the dictionary bytes.
struct BrokenFile {
  const char* name;
  std::string (*make)(const std::string& good, const std::string& dictionary);
};

const BrokenFile kBrokenFiles[] = {
    {"zero-length", [](const std::string&, const std::string&) { return std::string(); }},
    {"header only", [](const std::string& g, const std::string&) { return g.substr(0, 32); }},
    {"truncated by one byte", [](const std::string& g, const std::string&) { return g.substr(0, g.size() - 1); }},
    {"truncated in half", [](const std::string& g, const std::string&) { return g.substr(0, g.size() / 2); }},
    {"one byte more", [](const std::string& g, const std::string&) { return g + '\0'; }},
    {"wrong magic", [](const std::string& g, const std::string&) { return "XELMOZVD" + g.substr(8); }},
    {"newer version", [](const std::string& g, const std::string&) {
       // A copy of the good file with the byte right after the eight-byte magic set to 2.
       std::string b = g;
       b[8] = 2;
       return b;
     }},
    {"damaged record byte", [](const std::string& g, const std::string&) {
       std::string b = g;
       // XOR with 0x55 flips four bits of the byte 20 before the end, keeping size and magic
       // intact.
       b[b.size() - 20] ^= 0x55;
       return b;
     }},
    {"garbage", [](const std::string& g, const std::string&) {
       // Same length as the good file; the fixed seed makes every call return the same bytes.
       std::string b(g.size(), '\0');
       unsigned v = 12345;
       // Each step advances the generator state and keeps its bits from 16 upward, cut to one
       // byte.
       for (char& c : b) c = char((v = v * 1103515245u + 12345u) >> 16);
       return b;
     }},
    {"text file", [](const std::string&, const std::string&) { return std::string("record ASD \"X\"\n"); }},
    {"a dictionary", [](const std::string&, const std::string& d) { return d; }},
};

TEST_F(VelmoSample, BrokenOrForeignFilesFailWithANegativeHandle) {
  std::string good = readBytes(zvd);
  std::string dictionary = readBytes(wlx);
  for (const BrokenFile& broken : kBrokenFiles) {
    std::string path = folder.file("broken.zvd");
    ASSERT_TRUE(writeBytes(path, broken.make(good, dictionary)));
    xvdb handle = xvopendatabase(wlx.c_str(), path.c_str(), XV_OPEN_READ);
    EXPECT_LT(handle, 0) << broken.name;
    // A wrongly accepted handle is closed so it does not carry into the next case.
    if (handle >= 0) xvclosedatabase(handle);
    // Write modes refuse it too, and never touch the file.
    handle = xvopendatabase(wlx.c_str(), path.c_str(), XV_OPEN_CREATE);
    EXPECT_LT(handle, 0) << broken.name;
    if (handle >= 0) xvclosedatabase(handle);
    // Every make is deterministic, so calling it again gives exactly the bytes written, and any
    // change by the library shows as a mismatch.
    EXPECT_EQ(readBytes(path), broken.make(good, dictionary)) << broken.name;
  }
}

TEST_F(VelmoSample, DamagedRecordsInsideAValidChecksumAreRefused) {
  // A record whose attribute claims more bytes than there are, with a fresh checksum:
  // the structural checks must catch it, not only the checksum.
  velmo::Store store;
  std::string good = readBytes(zvd);
  auto bytes = std::make_shared<velmo::Buffer>(good.begin(), good.end());
  ASSERT_TRUE(velmo::Store::load(bytes, velmo::FileKind::Database, store, nullptr));
  // The store's own serialized image is damaged, not the file read, so the record offsets below
  // match its layout.
  velmo::Buffer image = store.serialize();
  const velmo::Entry& last = store.entries().back();
  // The last entry's record is taken to fill the end of the image; a 1000-byte image whose last
  // record is 60 bytes puts it at 940.
  size_t recordAt = image.size() - last.ref.size;
  // Two positions just past that record's key, two bytes apart.
  for (size_t at : {recordAt + velmo::kKeyLen, recordAt + velmo::kKeyLen + 2}) {
    velmo::Buffer damaged = image;
    damaged[at + 1] = 0x7F;  // huge attribute count or model length
    // Rewrites the 32-bit value at offset 24 with the CRC of everything after the first 32 bytes,
    // so the checksum matches and only structural checks can refuse the file.
    velmo::setU32(damaged, 24, velmo::crc32(damaged.data() + 32, damaged.size() - 32));
    std::string path = folder.file("damaged.zvd");
    ASSERT_TRUE(writeBytes(path, std::string(damaged.begin(), damaged.end())));
    // Opened without a dictionary, and the result must be the format error specifically.
    EXPECT_EQ(xvopendatabase(nullptr, path.c_str(), XV_OPEN_READ), XV_ERR_FORMAT) << at;
  }
}

TEST(VelmoWarningMode, IsKeptAndReturnedWithoutAnyUserInterface) {
  // Each call returns the previous mode, so the first saves the original and the last puts it
  // back.
  int32_t before = xvsetwarningmode(0);
  EXPECT_EQ(xvsetwarningmode(1), 0);
  EXPECT_EQ(xvsetwarningmode(before), 1);
}

TEST_F(VelmoSample, QuickReadBracketsAPassAndChecksTheHandle) {
  EXPECT_EQ(xvbeginquickread(db), XV_OK);
  EXPECT_EQ(xvresetfilter(db), XV_OK);
  int n = 0;
  for (xvrec rec = xvfirstrec(db); rec;) {
    ++n;
    // The successor is fetched before the current handle is released, because xvnextrec starts
    // from that handle.
    xvrec next = xvnextrec(db, rec);
    xvreleaserec(rec);
    rec = next;
  }
  EXPECT_EQ(n, kSampleCount);
  EXPECT_EQ(xvresetfilter(db), XV_OK);
  EXPECT_EQ(xvendquick(db), XV_OK);
  EXPECT_EQ(xvendquick(db), XV_OK);  // an extra end does no harm
  // A negative handle is refused by each quick-read call.
  EXPECT_EQ(xvbeginquickread(-3), XV_ERR_HANDLE);
  EXPECT_EQ(xvresetfilter(-3), XV_ERR_HANDLE);
  EXPECT_EQ(xvendquick(-3), XV_ERR_HANDLE);
}

}  // namespace
