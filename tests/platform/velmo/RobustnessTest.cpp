// Damaged files never crash the library: every truncation is refused, and files
// changed at random with a recomputed checksum either load whole or are refused.
#include <gtest/gtest.h>

#include "Bytes.h"
#include "Crc32.h"
#include "SourceText.h"
#include "Store.h"
#include "VelmoFixture.h"

using namespace velmotest;

namespace {

TEST_F(VelmoSample, EveryTruncationOfADatabaseIsRefused) {
  std::string good = readBytes(zvd);
  ASSERT_GT(good.size(), 100u);
  std::string path = folder.file("cut.zvd");
  for (size_t length = 0; length < good.size(); ++length) {
    ASSERT_TRUE(writeBytes(path, good.substr(0, length)));
    xvdb handle = xvopendatabase(nullptr, path.c_str(), XV_OPEN_READ);
    EXPECT_LT(handle, 0) << length;
    if (handle >= 0) xvclosedatabase(handle);
  }
}

TEST_F(VelmoSample, RandomDamageBehindAValidChecksumLoadsWholeOrIsRefused) {
  std::string good = readBytes(zvd);
  uint32_t seed = 2024;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    velmo::Buffer bytes(good.begin(), good.end());
    int changes = 1 + int(next() % 4);
    for (int i = 0; i < changes; ++i) {
      size_t at = velmo::kFileHeaderSize + next() % (bytes.size() - velmo::kFileHeaderSize);
      bytes[at] = uint8_t(next());
    }
    velmo::setU32(bytes, 24, velmo::crc32(bytes.data() + 32, bytes.size() - 32));
    auto shared = std::make_shared<velmo::Buffer>(bytes);
    velmo::Store store;
    if (!velmo::Store::load(shared, velmo::FileKind::Database, store, nullptr)) {
      ++refused;
      continue;
    }
    // Whatever loaded can be read through to the end and written as text.
    for (const velmo::Entry& e : store.entries()) {
      velmo::RecordView view = e.ref.view();
      size_t offset = 0;
      velmo::AttributeView a;
      size_t total = 0;
      while (view.next(offset, a)) total += a.size;
      EXPECT_LE(total + view.modelLength(), view.size());
    }
    std::string text = velmo::writeSource(store);
    EXPECT_FALSE(text.empty() && store.size() > 0);
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
