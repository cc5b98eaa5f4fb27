// Keys in memory: their comparison gives byte order (the walk order) at every byte,
// and the store's exact finds reach every record of a large store, and no other,
// also after records come and go.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "Store.h"

namespace {

velmo::Key keyOfBytes(const std::string& bytes) {
  velmo::Key key;
  memset(key.bytes, ' ', sizeof key.bytes);
  memcpy(key.bytes, bytes.data(), bytes.size() < sizeof key.bytes ? bytes.size() : sizeof key.bytes);
  return key;
}

int sign(int v) { return (v > 0) - (v < 0); }

TEST(VelmoKey, ComparesInByteOrderAtEveryPosition) {
  // Two keys that differ in one byte only, at each position, both ways round, with
  // bytes above 0x7F (UTF-8 ids) that must sort after every ASCII byte.
  const unsigned char lows[] = {' ', '*', '-', '0', 'Z'};
  const unsigned char highs[] = {'!', '+', '9', 'a', 0x80, 0xC3, 0xFF};
  for (size_t at = 0; at < velmo::kKeyLen; ++at) {
    for (unsigned char low : lows) {
      for (unsigned char high : highs) {
        if (high <= low) continue;
        velmo::Key a = keyOfBytes("ASDCDR-125"), b = a;
        a.bytes[at] = char(low);
        b.bytes[at] = char(high);
        SCOPED_TRACE(testing::Message() << "byte " << at << ": " << int(low) << " < " << int(high));
        EXPECT_EQ(sign(a.compare(b)), sign(memcmp(a.bytes, b.bytes, velmo::kKeyLen)));
        EXPECT_TRUE(a < b);
        EXPECT_FALSE(b < a);
        EXPECT_TRUE(a != b);
        EXPECT_EQ(a.compare(a), 0);
      }
    }
  }
}

velmo::Record recordOf(const char* classId, const std::string& id) {
  velmo::Record record;
  record.key = velmo::makeKey(classId, id.c_str());
  record.attributes[1505].data.assign(id.begin(), id.end());
  return record;
}

void expectFindsExactly(const velmo::Store& store, const std::vector<velmo::Key>& present,
                        const std::vector<velmo::Key>& absent) {
  for (const velmo::Key& key : present) {
    size_t i = store.indexOf(key);
    ASSERT_LT(i, store.size()) << std::string(key.bytes, velmo::kKeyLen);
    EXPECT_TRUE(store.entries()[i].key == key);
    EXPECT_EQ(store.find(key), &store.entries()[i]);
  }
  for (const velmo::Key& key : absent) {
    EXPECT_EQ(store.indexOf(key), store.size()) << std::string(key.bytes, velmo::kKeyLen);
    EXPECT_EQ(store.find(key), nullptr);
  }
}

TEST(VelmoStoreFind, FindsEveryRecordOfALargeStoreAndNoOtherAsRecordsComeAndGo) {
  // Ids alike but for one character, in several classes, as product families have them.
  const char* const classes[] = {"110", "AED", "ASD", "OTP"};
  std::vector<velmo::Record> records;
  std::vector<velmo::Key> present, absent;
  for (int i = 0; i < 3000; ++i) {
    std::string id = "S" + std::to_string(i / 6) + "-" + std::to_string(100 + 25 * (i % 6));
    records.push_back(recordOf(classes[i % 4], id));
    present.push_back(records.back().key);
    absent.push_back(velmo::makeKey(classes[(i + 1) % 4], id.c_str()));
    absent.push_back(velmo::makeKey(classes[i % 4], (id + "0").c_str()));
  }
  velmo::Store store;
  std::string error;
  ASSERT_TRUE(store.assign(records, &error)) << error;
  expectFindsExactly(store, present, absent);

  // A record added (in the middle of the order) and one removed.
  store.put(recordOf("AED", "S1-125X"));
  ASSERT_TRUE(store.erase(present[7]));
  std::vector<velmo::Key> nowAbsent = absent;
  nowAbsent.push_back(present[7]);
  present.erase(present.begin() + 7);
  present.push_back(velmo::makeKey("AED", "S1-125X"));
  expectFindsExactly(store, present, nowAbsent);

  // A store read from a file finds the same.
  auto file = std::make_shared<velmo::Buffer>(store.serialize());
  velmo::Store loaded;
  ASSERT_TRUE(velmo::Store::load(file, velmo::FileKind::Database, loaded, &error)) << error;
  expectFindsExactly(loaded, present, nowAbsent);
}

TEST(VelmoStoreFind, AChangeGivesANewGenerationAndACopyKeepsIt) {
  velmo::Store store;
  std::string error;
  ASSERT_TRUE(store.assign({recordOf("ASD", "A"), recordOf("ASD", "B")}, &error)) << error;
  velmo::Store copy = store;
  EXPECT_EQ(copy.generation(), store.generation());
  copy.put(recordOf("ASD", "AA"));
  EXPECT_NE(copy.generation(), store.generation());
  uint64_t afterPut = copy.generation();
  EXPECT_FALSE(copy.erase(velmo::makeKey("ASD", "C")));  // nothing removed, nothing changed
  EXPECT_EQ(copy.generation(), afterPut);
  EXPECT_TRUE(copy.erase(velmo::makeKey("ASD", "A")));
  EXPECT_NE(copy.generation(), afterPut);
  EXPECT_NE(velmo::Store().generation(), velmo::Store().generation());
}

}  // namespace
