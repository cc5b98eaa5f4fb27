// ZVD129x64.dll, the product calculation and diagram library: the public
// interface of its foundations. Every function is exported by name (see
// ZVD129x64.def) and keeps module-wide settings without locks: callers run on
// the host's main thread.
#pragma once

#include "gw_array.h"
#include "gw_draw.h"
#include "gw_listbox.h"
#include "gw_memory.h"
#include "gw_msgbox.h"
#include "gw_text.h"
#include "vntds.h"
#include "zvca_basic.h"
#include "zvca_flowdata.h"
#include "zvdcore.h"
#include "zvdf.h"
#include "zvfm.h"

#define ZVD129_VERSION 129

#ifdef __cplusplus
extern "C" {
#endif

// 129 when the caller expects version 129, else -129.
int zvd129_version_nmb(int expectedVersion);

#ifdef __cplusplus
}
#endif
