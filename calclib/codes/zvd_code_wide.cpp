// Product codes from wide templates, through UTF-8 and the narrow builder.
#include <string.h>
#include <windows.h>

#include "zvd_code.h"
#include "zvd_code_text.h"

namespace {
const int kTemplateBytes = 255;  // a template in UTF-8
const int kWorkChars = 255;      // the narrow code of the two-size form
const int kFixedOutChars = 256;

// The template in UTF-8, at most 255 bytes and never a character cut in two.
void TemplateToUtf8(const wchar_t* templateText, char* out) {
  memset(out, 0, kTemplateBytes + 1);
  if (!templateText) return;
  char whole[kTemplateBytes * 4 + 4] = {0};
  const int wholeChars = static_cast<int>(wcsnlen(templateText, kTemplateBytes + 1));
  int bytes = WideCharToMultiByte(CP_UTF8, 0, templateText, wholeChars, whole, sizeof whole - 1, nullptr, nullptr);
  if (bytes > kTemplateBytes) {
    bytes = kTemplateBytes;
    while (bytes > 0 && (static_cast<unsigned char>(whole[bytes]) & 0xC0) == 0x80) --bytes;
  }
  memcpy(out, whole, static_cast<size_t>(bytes));
}
}  // namespace

short zvd_build_code_dsw2(wchar_t* out, int size, const wchar_t* templateText, const vntds* size1,
                          const vntds* size2) {
  if (!out || size < 1) return 0;
  char templateUtf8[kTemplateBytes + 1];
  TemplateToUtf8(templateText, templateUtf8);
  char work[kWorkChars + 1] = {0};
  const short result = zvd_build_code_ds2(work, kWorkChars, templateUtf8, size1, size2);
  zvd_code_towide(CP_UTF8, work, kWorkChars, out, size);
  return result;
}

short zvd_build_code_dsw(wchar_t* out, const wchar_t* templateText, const vntds* size1, const vntds* size2) {
  if (!out) return 0;
  char templateUtf8[kTemplateBytes + 1];
  TemplateToUtf8(templateText, templateUtf8);
  char work[31] = {0};
  const short result = zvd_build_code_ds(work, templateUtf8, size1, size2);
  zvd_code_towide(CP_UTF8, work, 30, out, kFixedOutChars);
  return result;
}
