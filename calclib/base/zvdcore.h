// Market area and user language: which attributes hold a product's code,
// description and web link. Module-wide settings, main thread only.
#pragma once

#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

// Clears the settings, then sets language, market area and dictionary file
// name (at most 299 characters). The w form takes a wide file name and leaves
// the narrow one empty.
void zvdcore_init(short userLanguage, const char* marketArea, const char* wlxFilename);
void zvdcore_initw(short userLanguage, const char* marketArea, const wchar_t* wlxFilename);
// NULL or empty clears the market area; else at most 39 characters, upper case.
void zvdcore_set_market_area(const char* marketArea);
void zvdcore_set_user_lng(short userLanguage);
// The settings' own texts.
const char* zvdcore_wlxFilename(void);
const wchar_t* zvdcore_wlxFilenamew(void);
const char* zvdcore_marketArea(void);
// Product-code attribute of the market (1562 when it has none).
short zvdcore_pcodeAttId(void);
// Description attribute of the user language (0 = none).
short zvdcore_pdescAttId(void);
// Web-link attribute of the market (8529 when it has none).
short zvdcore_weblinkAttId(void);

#ifdef __cplusplus
}
#endif
