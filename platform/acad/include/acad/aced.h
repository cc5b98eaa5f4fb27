// User input, selection, system variables and command calls of the stand-in
// AutoCAD. Every request takes its answer from the host's scripted answer queue
// (see acstubHost.h); prompts go to the command-line transcript.
#pragma once
#include "AcDbObject.h"
#include "acadTypes.h"

extern "C" {
// mode NULL: "Select objects:" and the next "select" answer, entities in the
// script's order. ":$:S": a single pick with pt1 = const ACHAR* prompts[2]
// (prompts[0] printed). "L": the drawing's last entity (no input).
// RTNORM with a set; RTCAN on Esc; RTERROR on Enter, nothing selected or a bad mode.
ACSTUB_API int acedSSGet(const ACHAR* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
ACSTUB_API int acedSSLength(const ads_name ss, Adesk::Int32* len);
ACSTUB_API int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entity);
ACSTUB_API int acedSSFree(const ads_name ss);
ACSTUB_API Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name entity);
ACSTUB_API Acad::ErrorStatus acdbGetAdsName(ads_name entity, AcDbObjectId id);

// RTNORM and the point; RTCAN on Esc; RTNONE on Enter.
ACSTUB_API int acedGetPoint(const ads_point base, const ACHAR* prompt, ads_point result);
// The user coordinate system is the world's: copies the point or vector.
ACSTUB_API int acdbUcs2Wcs(const ads_point from, ads_point to, int isVector);
ACSTUB_API int acdbWcs2Ucs(const ads_point from, ads_point to, int isVector);

// TILEMODE and CVPORT (RTSHORT), CLAYER (RTSTR, the caller frees rstring with
// acad_free). RTERROR for an unknown or unreadable variable.
ACSTUB_API int acedGetVar(const ACHAR* name, resbuf* result);
ACSTUB_API int acedSetVar(const ACHAR* name, const resbuf* value);

// Runs a command from typed arguments ended by RTNONE (or 0): RTSTR texts, RTREAL
// doubles, RTSHORT/RTLONG ints, RTPOINT/RT3DPOINT pointers to three doubles. A text
// of one backslash is a pause: the value comes from the answer queue. Supported:
// INSERT (block, insertion point, X scale, Y scale, rotation in degrees). RTNORM;
// RTCAN on Esc; RTERROR for bad input.
ACSTUB_API int acedCommandS(int rtype, ...);
}
