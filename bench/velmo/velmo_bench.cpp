// velmo_bench: how fast the record database answers, on a generated database of
// 5,000 product families with their members (about 35,000 records).
//
//   velmo_bench [families] [members per family]
//
// Reports the open time, exact record finds per second, attribute reads by key per
// second and full ordered walks per second. Run it by hand; it is not a test.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "Store.h"
#include "Velmo640.h"

using namespace velmo;

namespace {

double now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) / double(frequency.QuadPart);
}

template <class T>
void set(Record& r, uint16_t number, const std::vector<T>& values) {
  Attribute& a = r.attributes[number];
  a.elementSize = sizeof(T);
  const uint8_t* p = reinterpret_cast<const uint8_t*>(values.data());
  a.data.assign(p, p + values.size() * sizeof(T));
}

void setText(Record& r, uint16_t number, const std::string& text) {
  Attribute& a = r.attributes[number];
  a.elementSize = 1;
  a.data.assign(text.begin(), text.end());
  a.data.push_back(0);
}

void setStruct(Record& r, uint16_t number, uint16_t elementSize, size_t count, uint8_t fill) {
  Attribute& a = r.attributes[number];
  a.elementSize = elementSize;
  a.data.assign(size_t(elementSize) * count, fill);
}

const char* const kClasses[] = {"110", "AED", "ASD", "OTP"};

std::vector<Key> generate(int families, int members, const std::string& path) {
  std::vector<Record> records;
  std::vector<Key> memberKeys;
  Record header;
  header.key = makeKey("000", "FILEHEADER");
  set<int16_t>(header, 1049, {2});
  setText(header, 1503, "Kerlo");
  records.push_back(header);
  for (int m = 0; m < 16; ++m) {
    Record model;
    model.key = makeKey("SVD", ("SV-MODEL-" + std::to_string(m)).c_str());
    model.model.assign(2000, uint8_t('x'));
    records.push_back(model);
  }
  for (int f = 0; f < families; ++f) {
    const char* cls = kClasses[f % 4];
    char series[16];
    snprintf(series, sizeof series, "S%04d", f);
    Record family;
    family.key = makeKey(cls, (std::string(series) + "-*").c_str());
    set<int16_t>(family, 1150, {2});
    setText(family, 1503, "Kerlo");
    setText(family, 1505, std::string(series) + " family");
    setText(family, 1525, "SV-MODEL-" + std::to_string(f % 16));
    setText(family, 1529, f % 2 ? "1" : "2");
    setText(family, 1562, std::string(series) + " family");
    set<float>(family, 1658, {20.f, 400.f, 5.f, 200.f});
    Attribute& list = family.attributes[1604];
    list.elementSize = 30;
    for (int m = 0; m < members; ++m) {
      std::string id = std::string(series) + "-" + std::to_string(100 + 25 * m);
      Record member;
      member.key = makeKey(cls, id.c_str());
      list.data.insert(list.data.end(), member.key.rawId(), member.key.rawId() + kIdLen);
      setText(member, 1503, "Kerlo");
      setText(member, 1505, id);
      setText(member, 1507, "D=" + std::to_string(100 + 25 * m) + ";L=1200;W=600;H=300;");
      setText(member, 1562, id);
      set<int16_t>(member, 1110, {101, int16_t(100 + 25 * m), 250, 300, 40, 60});
      setStruct(member, 1650, 22, 1, 1);
      setStruct(member, 1651, 8, 1, 2);
      setStruct(member, 1653, 16, 6, 3);
      setStruct(member, 1654, 8, 1, 4);
      setStruct(member, 1659, 8, 2, 5);
      records.push_back(member);
      memberKeys.push_back(member.key);
    }
    records.push_back(family);
  }
  Store store;
  std::string error;
  if (!store.assign(records, &error)) {
    fprintf(stderr, "velmo_bench: %s\n", error.c_str());
    exit(1);
  }
  Buffer bytes = store.serialize();
  FILE* f = fopen(path.c_str(), "wb");
  if (!f || fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || fclose(f) != 0) {
    fprintf(stderr, "velmo_bench: cannot write %s\n", path.c_str());
    exit(1);
  }
  printf("database: %d families, %d members each, %zu records, %.1f MB\n", families, members, records.size(),
         bytes.size() / 1048576.0);
  return memberKeys;
}

}  // namespace

int main(int argc, char** argv) {
  int families = argc > 1 ? atoi(argv[1]) : 5000;
  int members = argc > 2 ? atoi(argv[2]) : 6;
  if (families < 1 || members < 1) return 2;
  char temp[MAX_PATH + 1];
  GetTempPathA(sizeof temp, temp);
  std::string path = std::string(temp) + "velmo_bench_" + std::to_string(GetCurrentProcessId()) + ".zvd";
  std::vector<Key> keys = generate(families, members, path);

  // Open: reading, checking and indexing the whole file.
  const int opens = 20;
  double t0 = now();
  for (int i = 0; i < opens; ++i) {
    xvdb db = xvopendatabase(nullptr, path.c_str(), XV_OPEN_READ);
    if (db < 0) {
      fprintf(stderr, "velmo_bench: open failed (%d)\n", db);
      return 1;
    }
    xvclosedatabase(db);
  }
  double openTime = (now() - t0) / opens;
  xvdb db = xvopendatabase(nullptr, path.c_str(), XV_OPEN_READ);

  // Exact finds of member records in a scattered order, each handle released.
  const size_t finds = 1000000;
  size_t found = 0;
  uint32_t pick = 12345;
  t0 = now();
  for (size_t i = 0; i < finds; ++i) {
    pick = pick * 1664525u + 1013904223u;
    const Key& k = keys[(pick >> 8) % keys.size()];
    char cls[4] = {k.bytes[0], k.bytes[1], k.bytes[2], 0};
    xvrec rec = xvfindrec(db, cls, k.rawId(), XV_FIND_EXACT);
    found += rec != nullptr;
    xvreleaserec(rec);
  }
  double findTime = now() - t0;

  // Attribute reads by key (find, copy, no handle): the pattern of xvfindatt callers.
  size_t reads = 0;
  t0 = now();
  for (size_t i = 0; i < finds; ++i) {
    pick = pick * 1664525u + 1013904223u;
    const Key& k = keys[(pick >> 8) % keys.size()];
    char cls[4] = {k.bytes[0], k.bytes[1], k.bytes[2], 0};
    char code[32];
    reads += xvfindatt(db, cls, k.rawId(), 1505, nullptr, code, sizeof code) != nullptr;
  }
  double readTime = now() - t0;

  // Full ordered walks, as a product list pass does them.
  const int walks = 20;
  size_t walked = 0;
  t0 = now();
  for (int w = 0; w < walks; ++w) {
    xvbeginquickread(db);
    for (xvrec rec = xvfirstrec(db); rec;) {
      ++walked;
      xvrec next = xvnextrec(db, rec);
      xvreleaserec(rec);
      rec = next;
    }
    xvendquick(db);
  }
  double walkTime = now() - t0;
  xvclosedatabase(db);
  DeleteFileA(path.c_str());

  if (found != finds || reads != finds) {
    fprintf(stderr, "velmo_bench: %zu of %zu finds, %zu reads succeeded\n", found, finds, reads);
    return 1;
  }
  printf("open:               %.1f ms\n", openTime * 1000.0);
  printf("record finds:       %.0f per second (xvfindrec + xvreleaserec)\n", finds / findTime);
  printf("attribute reads:    %.0f per second (xvfindatt by key)\n", finds / readTime);
  printf("ordered walks:      %.1f per second over all %zu records (%.0f records per second)\n",
         walks / walkTime, walked / walks, walked / walkTime);
  return 0;
}
