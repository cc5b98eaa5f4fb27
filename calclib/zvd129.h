// ZVD129x64.dll, the product calculation and diagram library: the public
// interface of its foundations. Every function declared here is exported by
// name (see ZVD129x64.def); the library keeps its module-wide settings without
// locks, so callers run on the host's main thread. The gw utility functions
// (gw_*.h) are the library's own and are not exported; gwarray appears here
// only as the head of a member list.
#pragma once

#include "L2dg.h"
#include "vntds.h"
#include "zvca_basic.h"
#include "zvca_flowdata.h"
#include "zvca_flowdata_load.h"
#include "zvca_damper.h"
#include "zvca_param.h"
#include "zvca_pressure.h"
#include "zvca_sound.h"
#include "zvca_throw.h"
#include "zvd_code.h"
#include "zvdcore.h"
#include "zvdf.h"
#include "zvdf_copy.h"
#include "zvdg.h"
#include "zvdidset.h"
#include "zvdshapepic.h"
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
