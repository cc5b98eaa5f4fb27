// Record access: what the library and its callers read from a product record
// besides flow data (code, description, web link, shape data, duct size,
// installation definition), and opening a database with the configured
// dictionary. Text outputs are cleared over their whole size and hold at most
// size - 1 characters.
#pragma once

#include <wchar.h>

#include "Velmo640.h"
#include "vntds.h"

#ifdef __cplusplus
extern "C" {
#endif

// Charset id in which the database stores attribute (0 = ANSI when not listed).
short zvdf_charsetId(unsigned short attribute);
// Opens a database with the dictionary of zvdcore_init; with mode 0 a missing
// file gives -1 without asking the database library.
xvdb zvdf_open_database(const char* path, int mode);
xvdb zvdf_open_databasew(const wchar_t* path, int mode);
// Product code: the market's attribute, then 1562, 1505, 1501, else the
// object id without trailing blanks. size in characters.
void zvdf_copyproductcode(xvdb db, xvrec rec, char* out, int size);
void zvdf_copyproductcodew(xvdb db, xvrec rec, wchar_t* out, int size);
// Description in the user language (empty when none is configured).
void zvdf_copyproductdesc(xvdb db, xvrec rec, char* out, int size);
void zvdf_copyproductdescw(xvdb db, xvrec rec, wchar_t* out, int size);
// Web link of the market.
void zvdf_copyweblink(xvdb db, xvrec rec, char* out, int size);
void zvdf_copyweblinkw(xvdb db, xvrec rec, wchar_t* out, int size);
// Normalises shape data by its shape code (values[0]); values at or beyond
// *count read as 0. values holds at least 10 values. Always 0.
short zvdf_check_shapedata(short* values, short* count, const vntds* ductSize);
// Reads shape data (attribute 1110, at most maxCount values) normalised; the
// number of values. values holds at least maxCount and at least 10 values.
short zvdf_load_shapedata(xvdb db, xvrec rec, const vntds* ductSize, short* values, short maxCount);
// Duct size: 0 from the duct record (1650); -1 from the old forms (1649,
// 1102) or with none (all zero).
short zvdf_load_ductsize(xvdb db, xvrec rec, vntds* out);
// Installation definition (1513) into out (size bytes, terminated): 0, or -1
// with an empty text.
short zvdf_load_installationdef(xvdb db, xvrec rec, char* out, int size);

#ifdef __cplusplus
}
#endif
