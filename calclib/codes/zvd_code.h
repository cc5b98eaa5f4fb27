// Product codes from a family's code template (attribute 1511) and the duct
// sizes of a product, and product ids. Template fields: "{" letter [selector]
// [":" [width digit] [unit]] "}" with the letter B (width), H (height) or D
// (diameter), a selector 2..9 for the second size, and the unit mm, cm or dm.
#pragma once

#include <wchar.h>

#include "Velmo640.h"
#include "vntds.h"

#ifdef __cplusplus
extern "C" {
#endif

// Expands the template into out (size bytes, filled with blanks first and
// not terminated). 0; -1 a brace at the template's end, a size of the wrong
// shape for its letter or a size that was not given; -2 an unknown letter or
// a wrong character after it; -3 the template ends inside a field or no "}"
// follows the unit; -4 it ends after the width digit; -5 an unknown unit.
// The first error ends the walk; what was written stays.
short zvd_build_code_ds2(char* out, int size, const char* templateText, const vntds* size1, const vntds* size2);
// The same into 30 bytes.
short zvd_build_code_ds(char* out, const char* templateText, const vntds* size1, const vntds* size2);
// Wide forms through UTF-8: the output is cleared and receives the code
// without trailing blanks (at most size - 1 characters; 255 for the fixed form).
short zvd_build_code_dsw2(wchar_t* out, int size, const wchar_t* templateText, const vntds* size1,
                          const vntds* size2);
short zvd_build_code_dsw(wchar_t* out, const wchar_t* templateText, const vntds* size1, const vntds* size2);

// Product id of a record: its expanded code template, else its object id;
// without trailing blanks, at most size - 1 characters (30 for the fixed
// form, whose out holds 31 bytes). A missing second size counts as zero. 0.
short zvd_build_productId_ds2(xvdb db, char* out, int size, xvrec rec, const vntds* size1, const vntds* size2);
short zvd_build_productId_ds(xvdb db, char* out, xvrec rec, const vntds* size1, const vntds* size2);
// Wide forms converted by the database's charset (ANSI or UTF-8; empty for
// any other); the fixed form's out holds 256 characters.
short zvd_build_productId_dsw2(xvdb db, wchar_t* out, int size, xvrec rec, const vntds* size1, const vntds* size2);
short zvd_build_productId_dsw(xvdb db, wchar_t* out, xvrec rec, const vntds* size1, const vntds* size2);

#ifdef __cplusplus
}
#endif
