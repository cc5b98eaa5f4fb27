/*
 * Reads product record attributes through the record library. It gets the airflow limits, with the
 * duct record filling in what the limits attribute lacks and giving the free area. It gets the
 * product code, falling back to the object id. It also holds the case-insensitive word test used
 * on exclusion texts.
 */
#include "ProductRecordData.h"

#include "Dbg.h"
#include "TextFunctions.h"

#include <ctype.h>
#include <string.h>

namespace {

const float kPi = 3.1415927f;
const int kDuctBytes = 22;
const int kCodeField = 32;  // what product codes and ids are read into

struct DuctRecord {
  int16_t typeCode;
  int16_t width;   // or diameter
  int16_t height;  // 0: circular
  float limits[4];
};

// The 22 bytes are decoded field by field with memcpy, so alignment and struct padding do not
// matter: the type at offset 0, the width at 2, the height at 4, and four floats from 6.
DuctRecord DecodeDuct(const unsigned char* bytes) {
  DuctRecord duct;
  memcpy(&duct.typeCode, bytes, 2);
  memcpy(&duct.width, bytes + 2, 2);
  memcpy(&duct.height, bytes + 4, 2);
  memcpy(duct.limits, bytes + 6, 16);
  return duct;
}

void Put(float* out, float value) {
  if (out) *out = value;
}

// Copies text into out (at most size - 1 characters) and terminates it.
void CopyBounded(char* out, size_t size, const char* text) {
  if (size == 0) return;
  size_t n = strnlen(text, size - 1);
  memcpy(out, text, n);
  out[n] = 0;
}

// IsWordAbsent compares the first WORD_SEARCH_SIZE - 1 characters of each text.
enum { WORD_SEARCH_SIZE = 256 };

void LowerCopy(char (&out)[WORD_SEARCH_SIZE], const char* text) {
  size_t n = strnlen(text, sizeof out - 1);
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<char>(tolower(static_cast<unsigned char>(text[i])));
  out[n] = 0;
}

}  // namespace

bool GetAirflowLimits(xvdb db, xvrec rec, float* lowestAirflow, float* highestAirflow, float* lowPressure,
                      float* highPressure, float* freeArea) {
  bool found = false;
  bool hasPressures = false;
  float limits[4] = {};
  int16_t count = 0;
  if (xvcopyatt(db, rec, ATT_AIRFLOW_LIMITS, &count, limits, sizeof limits) && count > 0) {
    Put(lowestAirflow, limits[0]);
    Put(highestAirflow, limits[1]);
    Put(lowPressure, limits[2]);
    Put(highPressure, limits[3]);
    found = true;
    // Zero pressures at both ends count as none, so the duct record's pressures are used instead.
    hasPressures = limits[2] != 0.0f || limits[3] != 0.0f;
  }

  unsigned char bytes[kDuctBytes] = {};
  count = 0;
  if (!xvcopyatt(db, rec, ATT_DUCT, &count, bytes, sizeof bytes) || count <= 0) return found;
  DuctRecord duct = DecodeDuct(bytes);
  if (duct.height == 0) {
    // For example, a diameter of 125 gives a radius of 62 and an area of about 12076 mm2.
    int radius = duct.width / 2;  // an odd diameter loses half a millimetre, as the shape data do
    Put(freeArea, kPi * static_cast<float>(radius) * static_cast<float>(radius));
  } else {
    Put(freeArea, static_cast<float>(duct.width) * static_cast<float>(duct.height));
  }
  if (!found) {
    Put(lowestAirflow, duct.limits[0]);
    Put(highestAirflow, duct.limits[1]);
  }
  // The limits from 1658 always win over the duct's. Its pressures win only when at least one of
  // them is non-zero.
  if (!found || !hasPressures) {
    Put(lowPressure, duct.limits[2]);
    Put(highPressure, duct.limits[3]);
  }
  return true;
}

int GetProductCode(xvdb db, xvrec rec, int16_t* count, char* buffer, int16_t bufferLength) {
  if (!count) {
    DBG_ERROR("nitems==NULL");
    return -1;
  }
  if (!buffer) {
    DBG_ERROR("buf==NULL");
    return -1;
  }
  if (bufferLength < kCodeField)
    DBG_WARNING(DbgFormat("Called with buflen == %d (<%d) can lead to crash etc because ProductCode and "
                          "ProductObjID lentghs are longer.",
                          bufferLength, kCodeField));
  // A zero or negative length gives size 0, and CopyBounded then writes nothing.
  size_t size = bufferLength > 0 ? static_cast<size_t>(bufferLength) : 0;

  *count = 0;
  char code[kCodeField + 1] = {};
  // An attribute whose text starts empty counts as missing, so the object id is used instead.
  if (xvcopyatt(db, rec, ATT_PRODUCT_CODE, count, code, kCodeField) && *count > 0 && code[0]) {
    TrimRight(code, kCodeField);
    CopyBounded(buffer, size, code);
    return 0;
  }

  char id[kCodeField + 1] = {};
  xvgetID(db, rec, nullptr, id);
  TrimRight(id, kCodeField);
  CopyBounded(buffer, size, id);
  return 0;
}

bool IsWordAbsent(const char* text, const char* word) {
  // An empty text passes because it holds no word. An empty word is found in any non-empty text,
  // so that text fails.
  if (!text || !*text) return true;
  char lowerText[WORD_SEARCH_SIZE];
  char lowerWord[WORD_SEARCH_SIZE];
  LowerCopy(lowerText, text);
  LowerCopy(lowerWord, word ? word : "");
  return strstr(lowerText, lowerWord) == nullptr;
}
