// Product ids: the record's expanded code template, else its object id.
#include <string.h>
#include <windows.h>

#include "gw_text.h"
#include "zvd_code.h"
#include "zvd_code_text.h"

namespace {
const unsigned short kCodeTemplate = 1511;
const int kWorkChars = 256;
const int kFixedIdChars = 30;
const int kFixedTemplateBytes = 200;
const int kFixedWideChars = 256;

// The narrow id into out (at most size - 1 characters), built by a template
// of up to templateBytes into a work area of workChars.
void BuildId(xvdb db, char* out, int size, xvrec rec, const vntds* size1, const vntds* size2, int templateBytes,
             int workChars) {
  memset(out, 0, static_cast<size_t>(size));
  const vntds zero = {0, 0, 0};
  if (!size2) size2 = &zero;
  char templateText[kWorkChars + 1] = {0};
  char work[kWorkChars + 1] = {0};
  const char* source = nullptr;
  int sourceChars = 0;
  short count = 0;
  if (xvcopyatt(db, rec, kCodeTemplate, &count, templateText, static_cast<short>(templateBytes)) && count > 0 &&
      zvd_build_code_ds2(work, workChars, templateText, size1, size2) == 0) {
    source = work;
    sourceChars = workChars;
  } else {
    memset(work, 0, sizeof work);
    if (xvgetID(db, rec, nullptr, work) >= 0) source = work, sourceChars = XV_OBJID_LEN;
  }
  if (!source) return;
  int length = gwtrimlen(source, sourceChars);
  if (length > size - 1) length = size - 1;
  memcpy(out, source, static_cast<size_t>(length));
}

// The database's charset as a code page; false when its texts cannot be
// converted.
bool CodePage(xvdb db, UINT* codePage) {
  short charset = 0;
  xvfindatt(db, XV_HEADER_CLASS, XV_HEADER_ID, XV_ATT_CHARSET, nullptr, &charset, sizeof charset);
  if (charset == XV_CHARSET_ANSI || charset == XV_CHARSET_ANSI2) *codePage = CP_ACP;
  else if (charset == XV_CHARSET_UTF8) *codePage = CP_UTF8;
  else return false;
  return true;
}

void ToWide(xvdb db, const char* id, int bytes, wchar_t* out, int size) {
  UINT codePage = CP_ACP;
  if (!CodePage(db, &codePage)) return;
  zvd_code_towide(codePage, id, bytes, out, size);
  gwrtrimw(out);  // an id cut at the output ends without blanks too
}
}  // namespace

short zvd_build_productId_ds2(xvdb db, char* out, int size, xvrec rec, const vntds* size1, const vntds* size2) {
  if (out && size > 0) BuildId(db, out, size, rec, size1, size2, kWorkChars, kWorkChars);
  return 0;
}

short zvd_build_productId_ds(xvdb db, char* out, xvrec rec, const vntds* size1, const vntds* size2) {
  if (out) BuildId(db, out, kFixedIdChars + 1, rec, size1, size2, kFixedTemplateBytes, kFixedIdChars);
  return 0;
}

short zvd_build_productId_dsw2(xvdb db, wchar_t* out, int size, xvrec rec, const vntds* size1, const vntds* size2) {
  if (!out || size < 1) return 0;
  memset(out, 0, sizeof(wchar_t) * static_cast<size_t>(size));
  char id[kWorkChars + 1];
  zvd_build_productId_ds2(db, id, sizeof id, rec, size1, size2);
  ToWide(db, id, sizeof id, out, size);
  return 0;
}

short zvd_build_productId_dsw(xvdb db, wchar_t* out, xvrec rec, const vntds* size1, const vntds* size2) {
  if (!out) return 0;
  memset(out, 0, sizeof(wchar_t) * kFixedWideChars);
  char id[kFixedIdChars + 1];
  zvd_build_productId_ds(db, id, rec, size1, size2);
  ToWide(db, id, sizeof id, out, kFixedWideChars);
  return 0;
}
