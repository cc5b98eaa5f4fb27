// zvca_flowdata: one product's flow, pressure, sound and throw data. A packed
// record of fixed offsets that crosses the module boundary (the caller owns
// its memory). Pressures in Pa, airflow in l/s, areas in m², sizes in mm,
// sound in dB for the octave bands 63 Hz to 8 kHz (index 0 to 7).
#pragma once

#pragma pack(push, 1)

// The duct record as stored in attribute 1650.
struct zvca_ductrecord {
  short typeCode;  // flow type, +100 once pressures are total pressures
  short width;     // or diameter
  short height;    // 0 for a circular duct
  // Limits of the product's range; pressures are in Pa, as old records in kPa are multiplied by
  // 1000 on load.
  float qvMin, qvMax, dpMin, dpMax;
};

struct zvca_point2 { float qv, dp; };
struct zvca_point3 { float a, b, c; };  // damper curves: position, qv, dp; fan curve: qv, dp, unused

struct zvca_soundrow {
  float qv, dp;
  // Whole decibels, 0 to 255 per band.
  unsigned char lw[8];  // sound power per band
};

struct zvca_attenuationrow {
  float key;
  unsigned char attenuation[8];
};

struct zvca_keyedthrowrow {
  char key[6];
  float qv, throwLength;
};

struct zvca_param_row {
  char value[6];  // not terminated when six characters long
  float k;        // adds k·qv² pascals
  short lwCorrection;
  short attenuationCorrection;
  float throwFactor;
};

// name holds at most 9 characters and stays terminated, since the loader copies into 10 bytes.
struct zvca_param {
  char name[10];
  char value[10];
  short lowerRow, upperRow;
  float fraction;
  short rowCount;
  // rowCount is the element count of the parameter attribute.
  zvca_param_row rows[20];
};

// The loader zeroes the whole record first, so every array or count the product record lacks stays
// 0.
struct zvca_flowdata {
  // The loader compares the first three characters to pick how static pressures turn into total
  // ones.
  char classId[4];                            // 0
  char zero4[4];                              // 4
  char objectId[32];                          // 8
  // 1 for flow types 11 and 22; then qv values are velocities in m/s and ductArea stays 0.
  unsigned char velocityFlag;                 // 40
  unsigned char zero41;                       // 41
  short flowType;                             // 42
  // Computed only when velocityFlag is 0 and the width exceeds 10 mm; otherwise 0.
  float ductArea;                             // 44
  float sizeExponent;                         // 48
  zvca_ductrecord duct;                       // 52
  zvca_point2 referencePoint;                 // 74
  // damperCurveCount gives how many are filled; the damper functions read at most 20.
  zvca_point3 damperCurves[20];               // 82
  // The zero-named fields only hold the offsets of what follows; no shown code reads them.
  char zero322[240];                          // 322
  zvca_point2 pressurePoints[20];             // 562
  zvca_point3 fanCurve[20];                   // 722
  // 60 rows of 16 bytes: 962 + 960 = 1922, where attenuation begins.
  zvca_soundrow soundRows[60];                // 962
  // Filled only when the record has no attenuation rows.
  unsigned char attenuation[8];               // 1922
  zvca_attenuationrow attenuationRows[10];    // 1930
  zvca_point2 throwRows[10];                  // 2050
  zvca_keyedthrowrow keyedThrowRows[30];      // 2130
  // Nonzero once a duct record of either form was read; the damper functions treat 0 as no flow
  // data.
  short ductCount;                            // 2550
  short referencePointCount;                  // 2552
  short damperCurveCount;                     // 2554
  short zero2556;                             // 2556
  short pressurePointCount;                   // 2558
  short fanCurveCount;                        // 2560
  short soundRowCount;                        // 2562
  short attenuationCount;                     // 2564
  short attenuationRowCount;                  // 2566
  short throwRowCount;                        // 2568
  short keyedThrowRowCount;                   // 2570
  // Two tables of 390 bytes: 2572 + 780 = 3352, the offset of paramCount.
  zvca_param params[2];                       // 2572, 2962
  short paramCount;                           // 3352
  short attribute1670[2];                     // 3354
  float attribute1671[2];                     // 3358
};

#pragma pack(pop)

// The layout is fixed: every offset and size pinned at compile time.
#define ZVCA_AT(type, field, offset) static_assert(__builtin_offsetof(type, field) == (offset), #type "." #field)
// Three shorts and four floats: 3 × 2 + 4 × 4 = 22 bytes.
static_assert(sizeof(zvca_ductrecord) == 22, "duct record layout");
ZVCA_AT(zvca_ductrecord, typeCode, 0);
ZVCA_AT(zvca_ductrecord, width, 2);
ZVCA_AT(zvca_ductrecord, height, 4);
ZVCA_AT(zvca_ductrecord, qvMin, 6);
ZVCA_AT(zvca_ductrecord, qvMax, 10);
ZVCA_AT(zvca_ductrecord, dpMin, 14);
ZVCA_AT(zvca_ductrecord, dpMax, 18);
static_assert(sizeof(zvca_point2) == 8, "point layout");
static_assert(sizeof(zvca_point3) == 12, "curve point layout");
static_assert(sizeof(zvca_soundrow) == 16, "sound row layout");
ZVCA_AT(zvca_soundrow, lw, 8);
static_assert(sizeof(zvca_attenuationrow) == 12, "attenuation row layout");
ZVCA_AT(zvca_attenuationrow, attenuation, 4);
static_assert(sizeof(zvca_keyedthrowrow) == 14, "keyed throw row layout");
ZVCA_AT(zvca_keyedthrowrow, qv, 6);
ZVCA_AT(zvca_keyedthrowrow, throwLength, 10);
// 6 + 4 + 2 + 2 + 4 = 18 bytes.
static_assert(sizeof(zvca_param_row) == 18, "parameter row layout");
ZVCA_AT(zvca_param_row, k, 6);
ZVCA_AT(zvca_param_row, lwCorrection, 10);
ZVCA_AT(zvca_param_row, attenuationCorrection, 12);
ZVCA_AT(zvca_param_row, throwFactor, 14);
// 10 + 10 + 2 + 2 + 4 + 2 header bytes, then 20 rows × 18 = 360: 390 bytes.
static_assert(sizeof(zvca_param) == 390, "parameter layout");
ZVCA_AT(zvca_param, value, 10);
ZVCA_AT(zvca_param, lowerRow, 20);
ZVCA_AT(zvca_param, upperRow, 22);
ZVCA_AT(zvca_param, fraction, 24);
ZVCA_AT(zvca_param, rowCount, 28);
ZVCA_AT(zvca_param, rows, 30);
// The last field starts at 3358 and holds two 4-byte floats: 3366.
static_assert(sizeof(zvca_flowdata) == 3366, "flow-data layout");
ZVCA_AT(zvca_flowdata, classId, 0);
ZVCA_AT(zvca_flowdata, zero4, 4);
ZVCA_AT(zvca_flowdata, objectId, 8);
ZVCA_AT(zvca_flowdata, velocityFlag, 40);
ZVCA_AT(zvca_flowdata, zero41, 41);
ZVCA_AT(zvca_flowdata, flowType, 42);
ZVCA_AT(zvca_flowdata, ductArea, 44);
ZVCA_AT(zvca_flowdata, sizeExponent, 48);
ZVCA_AT(zvca_flowdata, duct, 52);
// Nested offsets add up: the duct at 52 plus qvMin at 6 gives 58.
ZVCA_AT(zvca_flowdata, duct.qvMin, 58);
ZVCA_AT(zvca_flowdata, referencePoint, 74);
ZVCA_AT(zvca_flowdata, damperCurves, 82);
ZVCA_AT(zvca_flowdata, zero322, 322);
ZVCA_AT(zvca_flowdata, pressurePoints, 562);
ZVCA_AT(zvca_flowdata, fanCurve, 722);
ZVCA_AT(zvca_flowdata, soundRows, 962);
ZVCA_AT(zvca_flowdata, attenuation, 1922);
ZVCA_AT(zvca_flowdata, attenuationRows, 1930);
ZVCA_AT(zvca_flowdata, throwRows, 2050);
ZVCA_AT(zvca_flowdata, keyedThrowRows, 2130);
ZVCA_AT(zvca_flowdata, ductCount, 2550);
ZVCA_AT(zvca_flowdata, referencePointCount, 2552);
ZVCA_AT(zvca_flowdata, damperCurveCount, 2554);
ZVCA_AT(zvca_flowdata, zero2556, 2556);
ZVCA_AT(zvca_flowdata, pressurePointCount, 2558);
ZVCA_AT(zvca_flowdata, fanCurveCount, 2560);
ZVCA_AT(zvca_flowdata, soundRowCount, 2562);
ZVCA_AT(zvca_flowdata, attenuationCount, 2564);
ZVCA_AT(zvca_flowdata, attenuationRowCount, 2566);
ZVCA_AT(zvca_flowdata, throwRowCount, 2568);
ZVCA_AT(zvca_flowdata, keyedThrowRowCount, 2570);
ZVCA_AT(zvca_flowdata, params, 2572);
// The second table follows the first directly: 2572 + 390 = 2962.
ZVCA_AT(zvca_flowdata, params[1], 2962);
ZVCA_AT(zvca_flowdata, paramCount, 3352);
ZVCA_AT(zvca_flowdata, attribute1670, 3354);
ZVCA_AT(zvca_flowdata, attribute1671, 3358);
#undef ZVCA_AT
