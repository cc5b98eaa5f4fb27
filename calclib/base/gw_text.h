// Texts of the record database: fixed-width, blank-padded fields (object ids,
// codes, parameter values) become C texts; separated texts are split.
// Functions ending in w are the twins for 16-bit wide texts.
#pragma once

#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

// Length of text within its first n characters (stopping at a NUL), without
// trailing blanks; 0 when n < 1.
int gwtrimlen(const char* text, int n);
int gwtrimlenw(const wchar_t* text, int n);
// Cuts the trailing blanks of text in place.
void gwrtrim(char* text);
void gwrtrimw(wchar_t* text);
// Clears n + 1 bytes of out and copies the first n characters of text without
// trailing blanks; out must hold n + 1 bytes. Returns out.
char* gwstrncpytrim(char* out, const char* text, int n);
// Copies field number field (from 0) of a text divided by separator into out
// (at most outSize - 1 characters, always terminated). Returns where the next
// field begins (after the separator ending this one, or the terminating NUL),
// or NULL with an empty out when there is no such field.
const char* gwgetsubstring(char* out, const char* text, char separator, int field, int outSize);
// 1 when text is a plain decimal number (digits, at most one point, blanks
// around it), else 0. Signs and exponents are not numbers here.
int gwisnumber(const char* text);
// Upper case of a-z and of the Latin-1 letters 0xE4, 0xF6, 0xE5.
unsigned char gwtoupper(unsigned char c);

#ifdef __cplusplus
}
#endif
