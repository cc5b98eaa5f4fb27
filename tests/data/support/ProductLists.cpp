/*
 * Rebuilds a dialog's product list from a database. ListProducts walks the records and keeps
 * kind-2 families of the product kind's class and the given hood type, then expands each one
 * through the calculation library's member list. A member is kept only when it has a record of its
 * own, its attribute 1550 lacks the vendor word and, when an airflow is given, the limits from
 * AirflowLimits bracket it.
 */
#include "ProductLists.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "SampleDb.h"
#include "zvfm.h"

namespace datatest {
namespace {

const int kWalkLimit = 1001;

bool VendorWordAbsent(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) c = char(tolower(static_cast<unsigned char>(c)));
  return lower.find("kerlo") == std::string::npos;
}

const char* KindClass(int kind) {
  switch (kind) {
    case 1: return "ASD";
    case 2: return "AED";
    case 4: return "110";
    case 8: return "OTP";
  }
  // Any other kind gives null, and with a null class no record is listed at all.
  return nullptr;
}

bool Brackets(xvdb db, xvrec rec, float airflow) {
  float limits[4];
  // The check is inclusive: limits of 100 to 400 accept 400 and reject 401, and a record without
  // limits is never bracketed.
  return AirflowLimits(db, rec, limits) && limits[0] <= airflow && airflow <= limits[1];
}

}  // namespace

bool AirflowLimits(xvdb db, xvrec rec, float limits[4]) {
  int16_t count = 0;
  bool have = xvcopyatt(db, rec, 1658, &count, limits, 16) != nullptr;
  unsigned char duct[22];
  if (!xvcopyatt(db, rec, 1650, &count, duct, 22)) return have;
  // Attribute 1650 fills all four limits when 1658 is absent, or only the last two when 1658 has
  // them both zero; its four floats start at byte 6 of the 22.
  if (!have || (limits[2] == 0 && limits[3] == 0)) {
    float fromDuct[4];
    memcpy(fromDuct, duct + 6, 16);
    if (!have) {
      memcpy(limits, fromDuct, 16);
    } else {
      limits[2] = fromDuct[2];
      limits[3] = fromDuct[3];
    }
  }
  return true;
}

std::vector<Row> ListProducts(xvdb db, int kind, int hoodType, float airflow) {
  std::vector<Row> rows;
  const char* kindClass = KindClass(kind);
  xvrec rec = xvfirstrec(db);
  for (int visited = 0; rec && visited < kWalkLimit; ++visited) {
    std::vector<int16_t> familyKind = Shorts(db, rec, 1150);
    char classId[4] = {0}, raw[30], id[32] = {0};
    xvgetID(db, rec, classId, raw);
    xvobjIDtosz(db, raw, id);
    // Attribute 1150 must hold exactly one value, 2, and the hood type is read as a number from
    // the text of attribute 1529.
    bool listed = familyKind.size() == 1 && familyKind[0] == 2 && VendorWordAbsent(Text(db, rec, 1550)) &&
                  atoi(Text(db, rec, 1529).c_str()) == hoodType && kindClass &&
                  strcmp(classId, kindClass) == 0 && (airflow < 0 || Brackets(db, rec, airflow));
    if (listed) {
      zvfm_list list;
      zvfm_init(&list);
      int n = zvfm_read(&list, db, classId, id);
      for (int i = 0; i < n; ++i) {
        zvfm_item item;
        zvfm_get(&list, i, &item);
        std::string memberId(item.objectId, 30);
        while (!memberId.empty() && memberId.back() == ' ') memberId.pop_back();
        Record member(db, classId, memberId.c_str());
        if (!member || !VendorWordAbsent(Text(db, member.get(), 1550))) continue;
        if (airflow >= 0 && !Brackets(db, member.get(), airflow)) continue;
        rows.push_back(Row{id, memberId, classId});
      }
      zvfm_release(&list);
    }
    xvrec next = xvnextrec(db, rec);
    xvreleaserec(rec);
    rec = next;
  }
  // When the walk stops at the limit, rec holds the record after the last one visited, and it is
  // released here.
  xvreleaserec(rec);
  return rows;
}

}  // namespace datatest
