// Velmo640: the product record database and its data dictionary.
//
// A database (.zvd) holds records keyed by a three-character class id and an
// object id of up to 30 characters (stored blank-padded). A record carries
// numbered attributes, each an array of fixed-size elements, and optionally one
// model block (opaque bytes read by the model libraries). The dictionary (.wlx)
// maps class ids to class symbols. The file formats are described in
// platform/velmo/FORMAT.md.
//
// Id arguments: an object id may be given as a C string, as a raw 30-byte
// blank-padded id or as a 32-byte key; it is cut at the first NUL or after 30
// bytes, and trailing blanks are not significant. A class id is cut at the first
// NUL or after 3 bytes.
//
// After opening, a database answers every call from memory; the file is held
// open for reading only, so other processes can read (copy, zip) it meanwhile.
// Nothing here shows any user interface.
#pragma once

#include <stdint.h>
#include <wchar.h>

#if defined(VELMO_BUILDING)
#define VELMO_API __declspec(dllexport)
#elif defined(VELMO_STATIC)
#define VELMO_API
#else
#define VELMO_API __declspec(dllimport)
#endif

// Database handle: 0 or more when open, negative when opening failed.
typedef int16_t xvdb;
// Record handle: NULL = none. A record handle is a snapshot of the record; it
// stays readable after the database changes and must be freed by xvreleaserec.
typedef struct xvrecord* xvrec;
// Model block: a copy of a record's model bytes, freed by xvreleaseahm.
typedef void* xvahm;

// Sizes of the key parts.
#define XV_CLASSID_LEN 3   // class id characters (out buffers take 4 bytes with the NUL)
#define XV_OBJID_LEN 30    // raw object id characters (blank-padded, not terminated)
#define XV_KEY_LEN 32      // key buffers of callers: raw id plus two spare bytes

// Open modes of xvopendatabase.
#define XV_OPEN_READ 0     // read only; the file must exist
#define XV_OPEN_WRITE 1    // read and write; the file must exist
#define XV_OPEN_CREATE 2   // read and write; an empty database is created when missing

// Search modes of xvfindrec.
#define XV_FIND_EXACT 0    // the record with exactly this key
#define XV_FIND_GE 1       // the first record at or after this key

// Charset ids of xvcopywsz.
#define XV_CHARSET_ANSI 0      // the ANSI code page
#define XV_CHARSET_UTF8 1
#define XV_CHARSET_ANSI2 2     // also the ANSI code page
#define XV_CHARSET_BALTIC 6    // code page 1257
#define XV_CHARSET_CENTRAL 7   // code page 1250
#define XV_CHARSET_CYRILLIC 8  // code page 1251

// The header record and its attributes.
#define XV_HEADER_CLASS "000"
#define XV_HEADER_ID "FILEHEADER"
#define XV_ATT_CHARSET 1049    // i16: 0 or 2 ANSI, 1 UTF-8
#define XV_ATT_VENDOR 1503     // text: the vendor of the data

// Results (negative = failure).
#define XV_OK 0
#define XV_ERR_HANDLE (-1)     // unknown database or record handle
#define XV_ERR_ARGUMENT (-2)   // missing or invalid argument
#define XV_ERR_FILE (-3)       // the file cannot be opened, read or written
#define XV_ERR_FORMAT (-4)     // the file is not a database of this format (or is damaged)
#define XV_ERR_READONLY (-5)   // the database was opened read only
#define XV_ERR_NOTFOUND (-6)   // no record with that key
#define XV_ERR_MEMORY (-7)
#define XV_ERR_TOOMANY (-8)    // no free handle

// Dictionary handles: bit 15 set on failure.
typedef uint16_t wlxdb;
#define WLX_FAILED 0x8000u
#define WLX_SYMBOL_LEN 24      // at most this many characters in a class symbol

#ifdef __cplusplus
extern "C" {
#endif

// Opens a database. The dictionary path may be NULL or empty; a missing or
// unreadable dictionary does not stop the database from opening (it only lends
// element sizes to attributes that xvinsertatt adds). Returns a handle >= 0, or
// one of the negative XV_ERR_ codes.
VELMO_API xvdb xvopendatabase(const char* dictionaryPath, const char* databasePath, int32_t mode);
VELMO_API xvdb xvopendatabasew(const wchar_t* dictionaryPath, const wchar_t* databasePath, int32_t mode);
// XV_OK, or XV_ERR_HANDLE.
VELMO_API int16_t xvclosedatabase(xvdb db);

// 0 silences the library's message boxes (it never shows any); returns the previous mode.
VELMO_API int32_t xvsetwarningmode(int32_t mode);

// Record or NULL. mode XV_FIND_EXACT or XV_FIND_GE (the latter may give a record of a later class).
VELMO_API xvrec xvfindrec(xvdb db, const char* classId, const char* objectId, int32_t mode);
// The first record in key order (class, then blank-padded id, byte by byte), or NULL.
VELMO_API xvrec xvfirstrec(xvdb db);
// A new handle on the record after rec's key, or NULL at the end; rec stays valid.
VELMO_API xvrec xvnextrec(xvdb db, xvrec rec);
// Frees a record handle; NULL is ignored.
VELMO_API void xvreleaserec(xvrec rec);

// Fills classId (4 bytes: 3 characters and a NUL) and objectId (30 bytes, blank-padded,
// not terminated); either may be NULL. XV_OK, or XV_ERR_HANDLE.
VELMO_API int16_t xvgetID(xvdb db, xvrec rec, char* classId, char* objectId);
// The id (raw or C string) as a C string without trailing blanks into text (at least
// 31 bytes; may be the same buffer as rawId). Returns text.
VELMO_API char* xvobjIDtosz(xvdb db, const char* rawId, char* text);

// Copies attribute `attribute` of the record. Returns non-NULL when the record has it,
// NULL when not. *count (may be NULL) = the number of whole elements copied, never
// more than fit into `bytes`; 0 when absent (the buffer is then left untouched).
// No terminator is added: texts are stored with their NUL, which is copied when it fits.
// With a NULL buffer the whole attribute is copied into new memory, which is returned
// and must be freed with xvreleaseatt; *count is then the whole element count.
VELMO_API void* xvcopyatt(xvdb db, xvrec rec, uint16_t attribute, int16_t* count, void* buffer,
                          int16_t bytes);
// As xvcopyatt for the record with that key.
VELMO_API void* xvfindatt(xvdb db, const char* classId, const char* objectId, uint16_t attribute,
                          int16_t* count, void* buffer, int16_t bytes);
// Frees memory returned by xvcopyatt/xvfindatt with a NULL buffer; NULL is ignored.
VELMO_API void xvreleaseatt(void* copy);

// Copies a text attribute converted from the charset into UTF-16: at most bytes/2
// characters, terminated when room is left. Returns 1 when the record has the
// attribute, 0 when not (the buffer is then left untouched).
VELMO_API int16_t xvcopywsz(xvdb db, xvrec rec, uint16_t attribute, wchar_t* buffer, int32_t bytes,
                            int32_t charset);

// Sets an attribute in the held record (not in the database; see xvsaverec). The
// element size is the one the record's attribute has, else the database's or the
// dictionary's declaration, else 1. bytes must be a multiple of it. *rec may be
// replaced by a new handle. XV_OK or a negative code.
VELMO_API int16_t xvinsertatt(xvdb db, xvrec* rec, uint16_t attribute, const void* data, int16_t bytes);
// Writes the record (with its model block, if it has one) into the database,
// replacing a record with the same key. The file is rewritten safely before the call
// returns. XV_OK or a negative code (XV_ERR_READONLY for a read-only database).
VELMO_API int16_t xvsaverec(xvdb db, xvrec rec);
// Writes the record with this model block (length 0: without a block).
VELMO_API int16_t xvsaverecwithahm(xvdb db, xvrec rec, xvahm block, uint32_t length);
// Deletes the record with that key. XV_OK, XV_ERR_NOTFOUND or another negative code.
VELMO_API int16_t xvdeleterec(xvdb db, const char* classId, const char* objectId);

// Length of the record's model block in bytes; 0 when it has none.
VELMO_API uint32_t xvgetahmlen(xvdb db, xvrec rec);
// A copy of the record's model block (free with xvreleaseahm) and its length, or NULL
// (length 0) when the record has none.
VELMO_API xvahm xvgetahm(xvdb db, xvrec rec, uint32_t* length);
VELMO_API void xvreleaseahm(xvahm block);

// Bracket a sequential pass over the records. XV_OK, or XV_ERR_HANDLE.
VELMO_API int16_t xvbeginquickread(xvdb db);
VELMO_API int16_t xvresetfilter(xvdb db);
VELMO_API int16_t xvendquick(xvdb db);

// Opens a dictionary; readOnly and reserved are accepted as callers pass them (1, 0).
// Returns a handle, or WLX_FAILED with an error code in the low bits.
VELMO_API wlxdb wlx_opendatabase(const char* dictionaryPath, int32_t readOnly, int32_t reserved);
// The class symbol (at most WLX_SYMBOL_LEN characters and a NUL) into symbol.
// XV_OK; XV_ERR_NOTFOUND with an empty text for an unknown class; XV_ERR_HANDLE.
VELMO_API int16_t wlx_classIDtosymbol(wlxdb dictionary, const char* classId, char* symbol);
// XV_OK, or XV_ERR_HANDLE.
VELMO_API int16_t wlx_releasedatabase(wlxdb dictionary);

#ifdef __cplusplus
}
#endif
