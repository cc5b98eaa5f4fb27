/*
 * Builds the benchmark records in memory: a header, sixteen model records, and for each family its
 * members followed by the family record that lists their ids. It then hands them to the store,
 * serialises the store to the file and draws the lookup keys. Member keys are collected while
 * families are built, so every find names a member record.
 */
#include "BenchDatabase.h"

#include <stdio.h>

#include "BenchRecords.h"

using namespace velmo;

namespace {

// The family index modulo 4 picks the class, so families 0, 4, 8 and so on share "110".
const char* const kClasses[] = {"110", "AED", "ASD", "OTP"};

void AddFamily(int f, int members, std::vector<Record>& records, std::vector<Key>& memberKeys) {
  const char* cls = kClasses[f % 4];
  char series[16];
  // For f = 7 the series is "S0007". It prefixes the family key ("S0007-*") and every member id of
  // that family.
  snprintf(series, sizeof series, "S%04d", f);
  Record family;
  family.key = makeKey(cls, (std::string(series) + "-*").c_str());
  SetValues<int16_t>(family, 1150, {2});
  SetText(family, 1503, "Kerlo");
  SetText(family, 1505, std::string(series) + " family");
  // f % 16 ties each family to one of the sixteen "SV-MODEL-n" records made by MakeBenchDatabase.
  SetText(family, 1525, "SV-MODEL-" + std::to_string(f % 16));
  SetText(family, 1529, f % 2 ? "1" : "2");
  SetText(family, 1562, std::string(series) + " family");
  SetValues<float>(family, 1658, {20.f, 400.f, 5.f, 200.f});
  // Attribute 1604 collects the raw id bytes of the members, kIdLen bytes each, in member order.
  Attribute& list = family.attributes[1604];
  list.elementSize = 30;
  for (int m = 0; m < members; ++m) {
    // Member numbers step by 25 from 100 (S0007-100, S0007-125, ...). The same number is repeated
    // in attributes 1507 and 1110.
    std::string id = std::string(series) + "-" + std::to_string(100 + 25 * m);
    Record member;
    member.key = makeKey(cls, id.c_str());
    list.data.insert(list.data.end(), member.key.rawId(), member.key.rawId() + kIdLen);
    SetText(member, 1503, "Kerlo");
    SetText(member, 1505, id);
    SetText(member, 1507, "D=" + std::to_string(100 + 25 * m) + ";L=1200;W=600;H=300;");
    SetText(member, 1562, id);
    SetValues<int16_t>(member, 1110, {101, int16_t(100 + 25 * m), 250, 300, 40, 60});
    SetFilled(member, 1650, 22, 1, 1);
    SetFilled(member, 1651, 8, 1, 2);
    SetFilled(member, 1653, 16, 6, 3);
    SetFilled(member, 1654, 8, 1, 4);
    SetFilled(member, 1659, 8, 2, 5);
    records.push_back(member);
    memberKeys.push_back(member.key);
  }
  // The family record goes after its members, so the vector is not in key order; the store's
  // assign receives it as built.
  records.push_back(family);
}

}  // namespace

bool MakeBenchDatabase(int families, int members, size_t findCount, const std::string& path, BenchDatabase& out) {
  std::vector<Record> records;
  std::vector<Key> memberKeys;
  Record header;
  header.key = makeKey("000", "FILEHEADER");
  SetValues<int16_t>(header, 1049, {2});
  SetText(header, 1503, "Kerlo");
  records.push_back(header);
  // Sixteen model records, one per value of f % 16 used in attribute 1525, each with 2000 bytes of
  // model data.
  for (int m = 0; m < 16; ++m) {
    Record model;
    model.key = makeKey("SVD", ("SV-MODEL-" + std::to_string(m)).c_str());
    model.model.assign(2000, uint8_t('x'));
    records.push_back(model);
  }
  for (int f = 0; f < families; ++f) AddFamily(f, members, records, memberKeys);

  std::string error;
  // The store can reject the record set; its error text is printed and nothing is written.
  if (!out.store.assign(records, &error)) {
    fprintf(stderr, "velmo_bench: %s\n", error.c_str());
    return false;
  }
  Buffer bytes = out.store.serialize();
  FILE* f = fopen(path.c_str(), "wb");
  // A failed open, a short write or a failing close all count as a write failure.
  if (!f || fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || fclose(f) != 0) {
    fprintf(stderr, "velmo_bench: cannot write %s\n", path.c_str());
    return false;
  }
  out.path = path;
  out.fileSize = bytes.size();

  // A linear congruential sequence with a fixed seed gives the same scattered key order on every
  // run. The shift drops the low 8 bits before the modulo picks a member.
  uint32_t pick = 12345;
  out.finds.reserve(findCount);
  for (size_t i = 0; i < findCount; ++i) {
    pick = pick * 1664525u + 1013904223u;
    out.finds.push_back(memberKeys[(pick >> 8) % memberKeys.size()]);
  }
  return true;
}
