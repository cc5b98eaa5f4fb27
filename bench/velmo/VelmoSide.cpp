/*
 * Times the record database's interface: opening and closing the file, heap use around one open,
 * exact finds and attribute reads for each key through PerKey, and full walks in quick-read mode.
 * Each rate is 0 when a call failed or a walk saw the wrong number of records.
 */
#include "VelmoSide.h"

#include "BenchClock.h"
#include "HeapInUse.h"

using namespace velmo;

namespace {

// Copies the first three key bytes into a NUL-terminated class string for the xv calls.
void ClassOf(const Key& k, char (&cls)[4]) {
  cls[0] = k.bytes[0];
  cls[1] = k.bytes[1];
  cls[2] = k.bytes[2];
  cls[3] = 0;
}

// Calls per second of one call per key; 0 unless every call succeeded.
template <class Call>
double PerKey(const std::vector<Key>& keys, Call call) {
  size_t succeeded = 0;
  double t0 = BenchNow();
  for (const Key& k : keys) {
    char cls[4];
    ClassOf(k, cls);
    succeeded += call(cls, k.rawId());
  }
  double seconds = BenchNow() - t0;
  return succeeded == keys.size() ? keys.size() / seconds : 0;
}

}  // namespace

double VelmoOpenMs(const std::string& path) {
  // Averages over 20 open and close pairs; a single failed open returns 0 at once.
  const int opens = 20;
  double t0 = BenchNow();
  for (int i = 0; i < opens; ++i) {
    xvdb db = xvopendatabase(nullptr, path.c_str(), XV_OPEN_READ);
    if (db < 0) return 0;
    xvclosedatabase(db);
  }
  return (BenchNow() - t0) / opens * 1000.0;
}

size_t VelmoOpenMemory(const std::string& path) {
  size_t before = HeapBytesInUse();
  xvdb db = xvopendatabase(nullptr, path.c_str(), XV_OPEN_READ);
  if (db < 0) return 0;
  size_t open = HeapBytesInUse();
  xvclosedatabase(db);
  // Clamps to 0 when the heap in use did not grow across the open.
  return open > before ? open - before : 0;
}

double VelmoFinds(xvdb db, const std::vector<Key>& keys) {
  return PerKey(keys, [db](const char* cls, const char* id) {
    xvrec rec = xvfindrec(db, cls, id, XV_FIND_EXACT);
    // The handle is released before the test, so only whether the pointer was non-null is used.
    xvreleaserec(rec);
    return rec != nullptr;
  });
}

double VelmoAttributeReads(xvdb db, const std::vector<Key>& keys) {
  return PerKey(keys, [db](const char* cls, const char* id) {
    char code[32];
    // Reads attribute 1505 into a 32-byte buffer; a call counts as a success when the result is
    // non-null.
    return xvfindatt(db, cls, id, 1505, nullptr, code, sizeof code) != nullptr;
  });
}

double VelmoWalk(xvdb db, int walks, size_t records) {
  size_t walked = 0;
  double t0 = BenchNow();
  for (int w = 0; w < walks; ++w) {
    xvbeginquickread(db);
    for (xvrec rec = xvfirstrec(db); rec;) {
      ++walked;
      // The next handle is fetched before the current one is released.
      xvrec next = xvnextrec(db, rec);
      xvreleaserec(rec);
      rec = next;
    }
    xvendquick(db);
  }
  double seconds = BenchNow() - t0;
  return walked == records * walks ? walked / seconds : 0;
}
