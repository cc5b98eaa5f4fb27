/*
 * Builds a product dialog's offer by walking the record database inside one quick-read bracket. It
 * picks the family records that pass the class, vendor-word, hood-filter and airflow tests, and
 * collects their listed members into a vector. At the end, the vector goes into the row array and
 * the combo items in one step, so both get the same rows and indices. Scoped owners release the
 * member list, each record and the quick read on every path, including an allocation failure.
 */
#include "NodeListGetData.h"

#include "Dbg.h"
#include "ProductRecordData.h"
#include "TextFunctions.h"
#include "TextAttributes.h"
#include "VelmoHandles.h"
#include "gwMemory.h"

#include <zvfm.h>

#include <stdlib.h>
#include <string.h>

#include <new>
#include <vector>

namespace {

const char kVendorWord[] = "Kerlo";
// The text buffers hold one byte more than these sizes, so the terminator fits even when the whole
// text is read.
const int kExclusionBytes = 256;
const int kFilterBytes = 512;

// A member list of the calculation library, released at the end of its scope.
class MemberList {
 public:
  MemberList() { zvfm_init(&List); }
  ~MemberList() { zvfm_release(&List); }
  MemberList(const MemberList&) = delete;
  MemberList& operator=(const MemberList&) = delete;
  zvfm_list* operator->() { return &List; }
  zvfm_list* Get() { return &List; }

 private:
  zvfm_list List;
};

// The quick-read bracket of one walk.
class QuickRead {
 public:
  explicit QuickRead(xvdb db) : Db(db) {
    xvbeginquickread(Db);
    xvresetfilter(Db);
  }
  ~QuickRead() {
    xvresetfilter(Db);
    xvendquick(Db);
  }
  QuickRead(const QuickRead&) = delete;
  QuickRead& operator=(const QuickRead&) = delete;

 private:
  xvdb Db;
};

bool HasNoVendorWord(xvdb db, xvrec rec) {
  char text[kExclusionBytes + 1];
  ReadTextAttribute(db, rec, ATT_EXCLUSION, text, sizeof text);
  return IsWordAbsent(text, kVendorWord);
}

bool MatchesFilter(xvdb db, xvrec rec, int filter) {
  // A filter of 0 or below turns the test off. Otherwise the text is read as a leading decimal
  // number: "12abc" matches 12, and text that is no number gives 0, which never equals a positive
  // filter.
  if (filter <= 0) return true;
  char text[kFilterBytes + 1];
  if (!ReadTextAttribute(db, rec, ATT_FILTER, text, sizeof text)) return false;
  return strtol(text, nullptr, 10) == filter;
}

bool IsExplicitFamily(xvdb db, xvrec rec) {
  int16_t kind = 0;
  int16_t count = 0;
  return xvcopyatt(db, rec, ATT_FAMILY_KIND, &count, &kind, sizeof kind) && count > 0 && kind == 2;
}

// Whether the record's limits bracket the airflow; its free area into *area.
bool TakesAirflow(xvdb db, xvrec rec, double airflow, float* area) {
  float lowest = 0, highest = 0;
  // The limits are inclusive at both ends: with limits 20 and 80, airflows 20 and 80 both pass. A
  // record without limits is refused.
  if (!GetAirflowLimits(db, rec, &lowest, &highest, nullptr, nullptr, area)) return false;
  return lowest <= airflow && airflow <= highest;
}

void CopyText(char* out, size_t size, const char* text) {
  size_t n = strnlen(text, size - 1);
  memcpy(out, text, n);
  out[n] = 0;
}

// Adds the listed members of one family.
void AddMembers(xvdb db, const char* classId, const char* familyId, bool airflowOn, double airflow,
                std::vector<NodeListData>& found) {
  MemberList list;
  zvfm_read(list.Get(), db, classId, familyId);
  for (int i = 0; i < list->items.count; ++i) {
    zvfm_item item;
    if (zvfm_get(list.Get(), i, &item) != 0) continue;

    NodeListData row;
    memset(&row, 0, sizeof row);
    char id[NODE_LIST_ID_SIZE] = {};
    // The id is copied into a zeroed buffer of the row's id size and trimmed of trailing blanks.
    // The exact lookup below therefore uses the same text that the row keeps.
    memcpy(id, item.objectId, sizeof item.objectId);
    TrimRight(id, sizeof id);
    CopyText(row.ObjectId, sizeof row.ObjectId, id);
    CopyText(row.ClassId, sizeof row.ClassId, classId);

    RecordHandle member(xvfindrec(db, classId, row.ObjectId, XV_FIND_EXACT));
    if (!member) {
      DBG_WARNING(DbgFormat("Record ((%s):%s) not found!", classId, row.ObjectId));
      continue;
    }
    // Each member is tested again on its own: its exclusion text and, with the airflow filter, its
    // own limits. Those limits also give the row's free area.
    if (!HasNoVendorWord(db, member.Get())) continue;
    if (airflowOn) {
      float area = 0;
      if (!TakesAirflow(db, member.Get(), airflow, &area)) continue;
      row.FreeArea = area;
    }
    CopyText(row.FamilyId, sizeof row.FamilyId, familyId);
    int16_t codeCount = 0;
    // The code count is not used. The row's field size keeps the code to at most 32 characters.
    GetProductCode(db, member.Get(), &codeCount, row.ProductCode, sizeof row.ProductCode);

    found.push_back(row);
  }
}

// The found rows behind the existing ones, and a combo item for each (its value:
// the row's index), each array grown once.
void AppendRows(const std::vector<NodeListData>& found, NodeListData** rows, ComboListData** items) {
  const int first = CountNodeListData(*rows);
  const int n = static_cast<int>(found.size());
  std::vector<double> values(found.size());
  std::vector<const char*> codes(found.size());
  for (int i = 0; i < n; ++i) {
    // The values continue the numbering after the existing rows, so each combo item's value is the
    // index its row gets in the array.
    values[i] = first + i;
    codes[i] = found[i].ProductCode;
  }
  // Combo items are added only when the rows were added, which keeps both arrays the same length.
  if (AppendNodeListData(rows, found.data(), n) == 0) AppendComboListDataItems(items, values.data(), codes.data(), n);
}

}  // namespace

const char* ProductKindClass(int kind) {
  switch (kind) {
    case PRODUCT_KIND_SUPPLY: return "ASD";
    case PRODUCT_KIND_EXTRACT: return "AED";
    case PRODUCT_KIND_LIGHT: return "110";
    case PRODUCT_KIND_HOOD: return "OTP";
    default: return nullptr;
  }
}

int GetList(xvdb db, int kind, int filter, const char* airflow, NodeListData** rows, ComboListData** items,
            float* selection) {
  if (!rows || !items || !selection) return -1;
  // An empty airflow text turns the airflow filter off. A text that is no number reads as 0 l/s.
  const bool airflowOn = airflow && *airflow;
  const double airflowValue = airflowOn ? atof(airflow) : 0.0;
  // NULL for an unknown kind. No family can then match, so the offer stays empty.
  const char* wantedClass = ProductKindClass(kind);

  // A fresh, empty row array (only its end row) and no combo items.
  FreeNodeListData(rows);
  *rows = static_cast<NodeListData*>(gwGmalloc(sizeof(NodeListData), 0));
  if (*rows) memset(*rows, 0, sizeof(NodeListData));
  FreeComboListData(items);

  try {
    std::vector<NodeListData> found;
    QuickRead pass(db);
    RecordHandle rec(xvfirstrec(db));
    // visited starts at 0 and the loop runs while it is at most the limit, so at most 1001 records
    // are looked at.
    for (int visited = 0; rec && visited <= PRODUCT_LIST_WALK_LIMIT; ++visited) {
      if (IsExplicitFamily(db, rec.Get())) {
        char classId[XV_CLASSID_LEN + 1] = {};
        char rawId[XV_KEY_LEN] = {};
        char familyId[XV_KEY_LEN] = {};
        xvgetID(db, rec.Get(), classId, rawId);
        xvobjIDtosz(db, rawId, familyId);
        if (HasNoVendorWord(db, rec.Get()) && MatchesFilter(db, rec.Get(), filter) && wantedClass &&
            strcmp(classId, wantedClass) == 0 &&
            (!airflowOn || TakesAirflow(db, rec.Get(), airflowValue, nullptr)))
          AddMembers(db, classId, familyId, airflowOn, airflowValue, found);
      }
      // The next record is fetched from the current one before Reset releases the current one.
      rec.Reset(xvnextrec(db, rec.Get()));
    }
    AppendRows(found, rows, items);
  } catch (const std::bad_alloc&) {
    DBG_ERROR("Can not allocate memory.");  // the list stays empty
  }

  // The negated comparison also catches NaN. For example, a selection of 5 with 3 rows becomes 0.
  if (*selection >= static_cast<float>(CountNodeListData(*rows)) || !(*selection >= 0.0f)) *selection = 0;
  return 0;
}
