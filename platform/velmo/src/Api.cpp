// Temporary thin entry points: every call fails cleanly until the store lands.
#include "Velmo640.h"
#include <stddef.h>

extern "C" {
// Opening always reports XV_ERR_FILE, so no valid handle ever exists here.
xvdb xvopendatabase(const char*, const char*, int32_t) { return XV_ERR_FILE; }
xvdb xvopendatabasew(const wchar_t*, const wchar_t*, int32_t) { return XV_ERR_FILE; }
// Every call that takes a handle answers XV_ERR_HANDLE, NULL or 0.
int16_t xvclosedatabase(xvdb) { return XV_ERR_HANDLE; }
// Always reports 0 as the previous mode, whatever is passed.
int32_t xvsetwarningmode(int32_t) { return 0; }
xvrec xvfindrec(xvdb, const char*, const char*, int32_t) { return NULL; }
xvrec xvfirstrec(xvdb) { return NULL; }
xvrec xvnextrec(xvdb, xvrec) { return NULL; }
void xvreleaserec(xvrec) {}
int16_t xvgetID(xvdb, xvrec, char*, char*) { return XV_ERR_HANDLE; }
// Hands back text without writing to it.
char* xvobjIDtosz(xvdb, const char*, char* text) { return text; }
// Zeroes *count so callers reading it see no elements.
void* xvcopyatt(xvdb, xvrec, uint16_t, int16_t* count, void*, int16_t) { if (count) *count = 0; return NULL; }
void* xvfindatt(xvdb, const char*, const char*, uint16_t, int16_t* count, void*, int16_t) { if (count) *count = 0; return NULL; }
void xvreleaseatt(void*) {}
int16_t xvcopywsz(xvdb, xvrec, uint16_t, wchar_t*, int32_t, int32_t) { return 0; }
int16_t xvinsertatt(xvdb, xvrec*, uint16_t, const void*, int16_t) { return XV_ERR_HANDLE; }
int16_t xvsaverec(xvdb, xvrec) { return XV_ERR_HANDLE; }
int16_t xvsaverecwithahm(xvdb, xvrec, xvahm, uint32_t) { return XV_ERR_HANDLE; }
int16_t xvdeleterec(xvdb, const char*, const char*) { return XV_ERR_HANDLE; }
uint32_t xvgetahmlen(xvdb, xvrec) { return 0; }
// Sets *length to 0 so it matches the NULL block.
xvahm xvgetahm(xvdb, xvrec, uint32_t* length) { if (length) *length = 0; return NULL; }
void xvreleaseahm(xvahm) {}
int16_t xvbeginquickread(xvdb) { return XV_ERR_HANDLE; }
int16_t xvresetfilter(xvdb) { return XV_ERR_HANDLE; }
int16_t xvendquick(xvdb) { return XV_ERR_HANDLE; }
// Bit 15 marks failure for callers testing WLX_FAILED; the low bits carry code 1.
wlxdb wlx_opendatabase(const char*, int32_t, int32_t) { return WLX_FAILED | 1; }
// Writes an empty symbol when a buffer is given.
int16_t wlx_classIDtosymbol(wlxdb, const char*, char* symbol) { if (symbol) *symbol = 0; return XV_ERR_HANDLE; }
int16_t wlx_releasedatabase(wlxdb) { return XV_ERR_HANDLE; }
}
