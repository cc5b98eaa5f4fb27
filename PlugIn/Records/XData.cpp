#include "XData.h"

#include "StringConv.h"
#include "TempBstr.h"
#include "TextBuilder.h"
#include "XDataEntry.h"

#include <acad/AcDbDatabase.h>
#include <acad/AcDbSymbolTable.h>
#include <acad/acadMemory.h>

#include <stdio.h>
#include <string.h>
#include <wchar.h>

namespace {

enum { XDATA_APP_CODE = 1001, XDATA_STRING_CODE = 1000, KEY_BUFFER = 64 };

// Owns a chain of items from AutoCAD and releases it on every path.
class Chain {
public:
  explicit Chain(resbuf* head = nullptr) : head_(head) {}
  ~Chain() {
    if (head_) acutRelRb(head_);
  }
  Chain(const Chain&) = delete;
  Chain& operator=(const Chain&) = delete;
  resbuf* head() const { return head_; }
  void reset(resbuf* head) {
    if (head_) acutRelRb(head_);
    head_ = head;
  }

private:
  resbuf* head_;
};

bool IsString(const resbuf* item) {
  return item->restype == XDATA_STRING_CODE && item->resval.rstring != nullptr;
}

// The item's text in the ANSI code page: at most 254 bytes, so that an entry
// as long as the writers make it (254 characters) is seen whole.
void NarrowText(const resbuf* item, char (&buffer)[XDATA_ENTRY_BUFFER]) {
  char converted[XDATA_ENTRY_BUFFER + 1] = "";
  WideToAnsi(item->resval.rstring, converted, sizeof converted);
  memcpy(buffer, converted, XDATA_ENTRY_BUFFER - 1);
  buffer[XDATA_ENTRY_BUFFER - 1] = 0;
}

// Calls visit with the text of each string entry of the application, in
// chain order. 0; -1 missing argument; -2 no XData of the application.
template <class Visit>
int VisitStrings(const AcDbObject* object, const char* app, Visit visit) {
  if (!object || !app) return -1;
  TempBstr wideApp(app);
  if (!wideApp.Get()) return -1;
  Chain chain(object->xData(wideApp.Get()));
  if (!chain.head()) return -2;
  for (const resbuf* item = chain.head()->rbnext; item; item = item->rbnext) {
    if (!IsString(item)) continue;
    char text[XDATA_ENTRY_BUFFER];
    NarrowText(item, text);
    visit(text);
  }
  return 0;
}

// True when the item is a keyed entry with that key; its value in value.
bool HasKey(const resbuf* item, const char* key, char (&value)[XDATA_ENTRY_BUFFER], int* length = nullptr) {
  if (!IsString(item)) return false;
  char text[XDATA_ENTRY_BUFFER];
  NarrowText(item, text);
  char parsed[KEY_BUFFER];
  int n = ParseXDataEntry(text, parsed, KEY_BUFFER, value, XDATA_ENTRY_BUFFER);
  if (n < 0 || _stricmp(parsed, key) != 0) return false;
  if (length) *length = n;
  return true;
}

// Memory for the wide form of text from AutoCAD's allocator: two bytes per
// character plus four. block NULL: a new block, else block resized. NULL when
// the text cannot be converted or memory runs out (block then stays valid).
ACHAR* EntryText(const char* text, ACHAR* block) {
  TempBstr wide(text);
  if (!wide.Get()) return nullptr;
  size_t length = wcslen(wide.Get());
  size_t bytes = length * 2 + 4;
  ACHAR* memory = static_cast<ACHAR*>(block ? acad_realloc(block, bytes) : acad_malloc(bytes));
  if (!memory) return nullptr;
  memcpy(memory, wide.Get(), (length + 1) * sizeof(ACHAR));
  return memory;
}

resbuf* NewItem(int code, const char* text) {
  resbuf* item = acutNewRb(code);
  if (!item) return nullptr;
  item->resval.rstring = EntryText(text, nullptr);
  if (!item->resval.rstring) {
    acutRelRb(item);
    return nullptr;
  }
  return item;
}

resbuf* LastItem(resbuf* head) {
  while (head && head->rbnext) head = head->rbnext;
  return head;
}

// The object's chain of the application, or a new one (its 1001 item) after
// registering the application. NULL only when memory runs out.
resbuf* ChainForWriting(const AcDbObject* object, const char* app, const ACHAR* wideApp) {
  resbuf* chain = object->xData(wideApp);
  if (chain) return chain;
  acdbRegApp(wideApp);  // an application already registered is fine
  return NewItem(XDATA_APP_CODE, app);
}

// Gives the chain to the object as its XData; 0, or -1 when refused.
int StoreChain(AcDbObject* object, const resbuf* chain) {
  return object->setXData(chain) == Acad::eOk ? 0 : -1;
}

// Takes the string items that match out of the chain. keyOrNull NULL: all.
int TakeOut(resbuf* head, const char* keyOrNull) {
  int removed = 0;
  resbuf* previous = head;
  while (previous && previous->rbnext) {
    resbuf* item = previous->rbnext;
    char value[XDATA_ENTRY_BUFFER];
    bool match = keyOrNull ? HasKey(item, keyOrNull, value) : IsString(item);
    if (!match) {
      previous = item;
      continue;
    }
    previous->rbnext = item->rbnext;
    item->rbnext = nullptr;
    acutRelRb(item);
    ++removed;
  }
  return removed;
}

int RemoveEntries(AcDbObject* object, const char* app, const char* keyOrNull) {
  TempBstr wideApp(app);
  if (!wideApp.Get()) return -1;
  Chain chain(object->xData(wideApp.Get()));
  if (!chain.head()) return 0;
  int removed = TakeOut(chain.head(), keyOrNull);
  if (removed == 0) return 0;
  // A chain left with its 1001 item alone removes the application's XData.
  return StoreChain(object, chain.head()) == 0 ? removed : -1;
}

template <typename T>
int ParseValue(const AcDbObject* object, const char* app, const char* key, const char* format, T& out,
               T* second = nullptr, T* third = nullptr) {
  char value[XDATA_ENTRY_BUFFER];
  int rc = GetXDataValue(object, app, key, value, sizeof value);
  if (rc <= 0) return rc;
  T a = 0, b = 0, c = 0;
  int wanted = second ? 3 : 1;
  if (sscanf(value, format, &a, &b, &c) != wanted) return 0;
  out = a;
  if (second) *second = b;
  if (third) *third = c;
  return 1;
}

}  // namespace

int SetXDataValue(AcDbObject* object, const char* app, const char* key, const char* value) {
  if (!object || !app || !key || !value) return -1;
  if (!*value) return -2;
  TempBstr wideApp(app);
  if (!wideApp.Get()) return -1;
  Chain chain(ChainForWriting(object, app, wideApp.Get()));
  if (!chain.head()) return -1;

  std::string entry = std::string(key) + "=" + value;
  resbuf* target = nullptr;
  for (resbuf* item = chain.head()->rbnext; item && !target; item = item->rbnext) {
    char found[XDATA_ENTRY_BUFFER];
    if (HasKey(item, key, found)) target = item;
  }
  if (target) {
    ACHAR* text = EntryText(entry.c_str(), target->resval.rstring);
    if (!text) return -1;
    target->resval.rstring = text;
  } else {
    resbuf* item = NewItem(XDATA_STRING_CODE, entry.c_str());
    if (!item) return -1;
    LastItem(chain.head())->rbnext = item;
  }
  return StoreChain(object, chain.head());
}

int SetXDataFloat(AcDbObject* object, const char* app, const char* key, float value, int precision) {
  std::string text;
  AppendFormat(text, "%.*f", precision, static_cast<double>(value));
  return SetXDataValue(object, app, key, text.c_str());
}

int SetXDataDouble(AcDbObject* object, const char* app, const char* key, double value, int precision) {
  std::string text;
  AppendFormat(text, "%.*lf", precision, value);
  return SetXDataValue(object, app, key, text.c_str());
}

int SetXDataPoint(AcDbObject* object, const char* app, const char* key, const AcGePoint3d& point,
                  int precision) {
  std::string text;
  AppendFormat(text, "%.*lf,%.*lf,%.*lf", precision, point.x, precision, point.y, precision, point.z);
  return SetXDataValue(object, app, key, text.c_str());
}

int GetXDataValue(const AcDbObject* object, const char* app, const char* key, char* buffer, int size) {
  if (!object || !app || !key || !buffer || size <= 0) return -1;
  buffer[0] = 0;
  TempBstr wideApp(app);
  if (!wideApp.Get()) return -1;
  Chain chain(object->xData(wideApp.Get()));
  if (!chain.head()) return -2;
  for (const resbuf* item = chain.head()->rbnext; item; item = item->rbnext) {
    char value[XDATA_ENTRY_BUFFER];
    int length = 0;
    if (!HasKey(item, key, value, &length)) continue;
    if (length > size - 1) length = size - 1;
    memcpy(buffer, value, static_cast<size_t>(length));
    buffer[length] = 0;
    return length;
  }
  return -1;
}

int GetXDataFloat(const AcDbObject* object, const char* app, const char* key, float& out) {
  out = 0;
  return ParseValue(object, app, key, "%f", out);
}

int GetXDataDouble(const AcDbObject* object, const char* app, const char* key, double& out) {
  out = 0;
  return ParseValue(object, app, key, "%lf", out);
}

int GetXDataPoint(const AcDbObject* object, const char* app, const char* key, AcGePoint3d& out) {
  out = AcGePoint3d(0, 0, 0);
  return ParseValue(object, app, key, "%lf,%lf,%lf", out.x, &out.y, &out.z);
}

int RemoveXDataValue(AcDbObject* object, const char* app, const char* key) {
  if (!object || !app || !key) return -1;
  return RemoveEntries(object, app, key);
}

int RemoveAllXDataValues(AcDbObject* object, const char* app) {
  if (!object || !app) return -1;
  return RemoveEntries(object, app, nullptr);
}

int AppendXDataString(AcDbObject* object, const char* app, const char* text) {
  if (!object || !app || !text) return -1;
  TempBstr wideApp(app);
  if (!wideApp.Get()) return -1;
  Chain chain(ChainForWriting(object, app, wideApp.Get()));
  if (!chain.head()) return -1;
  resbuf* item = NewItem(XDATA_STRING_CODE, text);
  if (!item) return -1;
  LastItem(chain.head())->rbnext = item;
  return StoreChain(object, chain.head());
}

int ReplaceXDataStrings(AcDbObject* object, const char* app, const std::vector<std::string>& texts) {
  if (!object || !app) return -1;
  TempBstr wideApp(app);
  if (!wideApp.Get()) return -1;
  Chain chain(ChainForWriting(object, app, wideApp.Get()));
  if (!chain.head()) return -1;
  TakeOut(chain.head(), nullptr);
  resbuf* last = LastItem(chain.head());
  for (const std::string& text : texts) {
    resbuf* item = NewItem(XDATA_STRING_CODE, text.c_str());
    if (!item) return -1;  // nothing stored yet: the old entries stay
    last->rbnext = item;
    last = item;
  }
  return StoreChain(object, chain.head());
}

int GetXDataText(const AcDbObject* object, const char* app, std::string& out) {
  return VisitStrings(object, app, [&out](const char* text) { AppendText(out, text); });
}

bool XDataKeyLess::operator()(const std::string& a, const std::string& b) const {
  return _stricmp(a.c_str(), b.c_str()) < 0;
}

int GetXDataValues(const AcDbObject* object, const char* app, XDataValues& out) {
  out.clear();
  return VisitStrings(object, app, [&out](const char* text) {
    char key[KEY_BUFFER];
    char value[XDATA_ENTRY_BUFFER];
    int length = ParseXDataEntry(text, key, KEY_BUFFER, value, XDATA_ENTRY_BUFFER);
    if (length >= 0) out.insert(std::make_pair(std::string(key), std::string(value, static_cast<size_t>(length))));
  });
}
