// Basic types, status codes and result codes of the stand-in AutoCAD.
// Values that stored data or callers depend on are AutoCAD's; the rest are ours.
#pragma once
#include "acstub_api.h"
#include <stdint.h>

namespace Adesk {
typedef int16_t Int16;
typedef uint16_t UInt16;
typedef int32_t Int32;
typedef uint32_t UInt32;
typedef int64_t Int64;
typedef uint64_t UInt64;
typedef intptr_t IntPtr;
typedef intptr_t LongPtr;
typedef bool Boolean;
}  // namespace Adesk

namespace Acad {
// Callers tell only eOk from the rest; the non-zero values are our own.
enum ErrorStatus {
  eOk = 0,
  eNotImplemented = 1,
  eInvalidInput = 3,
  eNullObjectId = 5,
  eNullObjectPointer = 6,
  eKeyNotFound = 7,
  eDuplicateRecordName = 8,
  eDuplicateKey = 9,
  eWasErased = 10,
  eWasOpenForRead = 11,
  eWasOpenForWrite = 12,
  eNotOpenForWrite = 13,
  eNotOpenForRead = 14,
  eAlreadyInDb = 15,
  eNotInDatabase = 16,
  eWrongObjectType = 17,
  eInvalidExtents = 18,
  eOutOfMemory = 19,
  eRegappIdNotFound = 20,
  eXdataSizeExceeded = 21,
  eInvalidIndex = 23,
  eNoDatabase = 24,
  eFileNotFound = 25,
  eBadDxfFile = 26,
  eInvalidBlockName = 27,
  eOnLockedLayer = 28,
  eNotOpen = 29,
};
}  // namespace Acad

namespace AcDb {
enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };
// Text justification as AutoCAD numbers it (stored in drawings as these numbers).
enum TextHorzMode { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAlign = 3, kTextMid = 4, kTextFit = 5 };
enum TextVertMode { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };
}  // namespace AcDb

// Result codes of the input, selection and command functions (ADS values).
enum {
  RTNONE = 5000,    // also: no value / end of an argument list
  RTREAL = 5001,
  RTPOINT = 5002,   // 2D point (the stand-in treats it as 3D)
  RTSHORT = 5003,
  RTANG = 5004,
  RTSTR = 5005,
  RTENAME = 5006,
  RTPICKS = 5007,
  RTORINT = 5008,
  RT3DPOINT = 5009,
  RTLONG = 5010,
  RTNORM = 5100,
  RTERROR = -5001,
  RTCAN = -5002,
  RTREJ = -5003,
  RTFAIL = -5004,
};

typedef double ads_real;
typedef ads_real ads_point[3];
typedef Adesk::LongPtr ads_name[2];

// One item of a typed value chain (XData, system variables, filters).
struct resbuf {
  resbuf* rbnext;
  short restype;
  union {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    ACHAR* rstring;
    Adesk::LongPtr rlname[2];
    Adesk::Int32 rlong;
    Adesk::Int64 mnInt64;
    struct {
      short clen;
      char* buf;
    } rbinary;
  } resval;
};

extern "C" {
// A new item of the given type, all value fields zero, next NULL; NULL when memory
// runs out. Memory comes from acad_malloc.
ACSTUB_API resbuf* acutNewRb(int type);
// Frees a whole chain: the strings and binary chunks of string-typed items and the
// items themselves, with acad_free. Returns RTNORM.
ACSTUB_API int acutRelRb(resbuf* chain);
}
