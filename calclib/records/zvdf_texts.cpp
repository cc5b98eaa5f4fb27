// Product code, description and web link of a record, in the market's and
// the user's attributes, converted through the attribute's charset.
#include <string.h>
#include <windows.h>

#include "gw_text.h"
#include "zvdcore.h"
#include "zvdf.h"

namespace {
constexpr int kNarrowWorkChars = 256;

void ClearWide(wchar_t* out, int size) {
  if (out && size > 0) memset(out, 0, sizeof(wchar_t) * size);
}

// Copies attribute into out (at most size - 1 characters); whether it exists.
bool CopyWide(xvdb db, xvrec rec, short attribute, short charset, wchar_t* out, int size) {
  if (attribute <= 0) return false;
  return xvcopywsz(db, rec, static_cast<unsigned short>(attribute), out, (size - 1) * 2, charset) != 0;
}

// The object id without trailing blanks, from the ANSI code page.
void CopyObjectId(xvdb db, xvrec rec, wchar_t* out, int size) {
  char raw[XV_OBJID_LEN + 1] = {0};
  if (xvgetID(db, rec, nullptr, raw) < 0) return;
  int length = gwtrimlen(raw, XV_OBJID_LEN);
  if (length > 0) MultiByteToWideChar(CP_ACP, 0, raw, length, out, size - 1);
}

// A narrow form: its wide twin in a work area, then to the ANSI code page
// with "?" for what it cannot hold (never a look-alike letter).
template <typename WideCopy>
void CopyNarrow(xvdb db, xvrec rec, char* out, int size, WideCopy wideCopy) {
  if (!out || size < 1) return;
  memset(out, 0, size);
  wchar_t wide[kNarrowWorkChars];
  wideCopy(db, rec, wide, kNarrowWorkChars);
  char narrow[kNarrowWorkChars * 2] = {0};
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, -1, narrow, sizeof narrow - 1, "?", nullptr);
  size_t length = strlen(narrow);
  if (length > static_cast<size_t>(size - 1)) length = size - 1;
  memcpy(out, narrow, length);
}
}  // namespace

xvdb zvdf_open_database(const char* path, int mode) {
  if (!path) return -1;
  if (mode == 0 && GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return -1;
  return xvopendatabase(zvdcore_wlxFilename(), path, mode);
}

xvdb zvdf_open_databasew(const wchar_t* path, int mode) {
  if (!path) return -1;
  if (mode == 0 && GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) return -1;
  return xvopendatabasew(zvdcore_wlxFilenamew(), path, mode);
}

void zvdf_copyproductcodew(xvdb db, xvrec rec, wchar_t* out, int size) {
  if (!out || size < 1) return;
  ClearWide(out, size);
  const short market = zvdcore_pcodeAttId();
  if (market != 0 && CopyWide(db, rec, market, zvdf_charsetId(market), out, size)) return;
  if (CopyWide(db, rec, 1562, zvdf_charsetId(1562), out, size)) return;
  if (CopyWide(db, rec, 1505, 0, out, size)) return;
  if (CopyWide(db, rec, 1501, 0, out, size)) return;
  CopyObjectId(db, rec, out, size);
}

void zvdf_copyproductdescw(xvdb db, xvrec rec, wchar_t* out, int size) {
  if (!out || size < 1) return;
  ClearWide(out, size);
  const short attribute = zvdcore_pdescAttId();
  if (attribute != 0) CopyWide(db, rec, attribute, zvdf_charsetId(attribute), out, size);
}

void zvdf_copyweblinkw(xvdb db, xvrec rec, wchar_t* out, int size) {
  if (!out || size < 1) return;
  ClearWide(out, size);
  const short attribute = zvdcore_weblinkAttId();
  CopyWide(db, rec, attribute, zvdf_charsetId(attribute), out, size);
}

void zvdf_copyproductcode(xvdb db, xvrec rec, char* out, int size) {
  CopyNarrow(db, rec, out, size, zvdf_copyproductcodew);
}

void zvdf_copyproductdesc(xvdb db, xvrec rec, char* out, int size) {
  CopyNarrow(db, rec, out, size, zvdf_copyproductdescw);
}

void zvdf_copyweblink(xvdb db, xvrec rec, char* out, int size) {
  CopyNarrow(db, rec, out, size, zvdf_copyweblinkw);
}
