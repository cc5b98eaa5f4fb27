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
  float qvMin, qvMax, dpMin, dpMax;
};

struct zvca_point2 { float qv, dp; };
struct zvca_point3 { float a, b, c; };  // damper curves: position, qv, dp; fan curve: qv, dp, unused

struct zvca_soundrow {
  float qv, dp;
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

struct zvca_param {
  char name[10];
  char value[10];
  short lowerRow, upperRow;
  float fraction;
  short rowCount;
  zvca_param_row rows[20];
};

struct zvca_flowdata {
  char classId[4];                            // 0
  char zero4[4];                              // 4
  char objectId[32];                          // 8
  unsigned char velocityFlag;                 // 40
  unsigned char zero41;                       // 41
  short flowType;                             // 42
  float ductArea;                             // 44
  float sizeExponent;                         // 48
  zvca_ductrecord duct;                       // 52
  zvca_point2 referencePoint;                 // 74
  zvca_point3 damperCurves[20];               // 82
  char zero322[240];                          // 322
  zvca_point2 pressurePoints[20];             // 562
  zvca_point3 fanCurve[20];                   // 722
  zvca_soundrow soundRows[60];                // 962
  unsigned char attenuation[8];               // 1922
  zvca_attenuationrow attenuationRows[10];    // 1930
  zvca_point2 throwRows[10];                  // 2050
  zvca_keyedthrowrow keyedThrowRows[30];      // 2130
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
  zvca_param params[2];                       // 2572, 2962
  short paramCount;                           // 3352
  short attribute1670[2];                     // 3354
  float attribute1671[2];                     // 3358
};

#pragma pack(pop)

static_assert(sizeof(zvca_ductrecord) == 22, "duct record layout");
static_assert(sizeof(zvca_soundrow) == 16, "sound row layout");
static_assert(sizeof(zvca_param_row) == 18, "parameter row layout");
static_assert(sizeof(zvca_param) == 390, "parameter layout");
static_assert(sizeof(zvca_flowdata) == 3366, "flow-data layout");
static_assert(__builtin_offsetof(zvca_flowdata, soundRows) == 962, "sound rows offset");
static_assert(__builtin_offsetof(zvca_flowdata, ductCount) == 2550, "counts offset");
static_assert(__builtin_offsetof(zvca_flowdata, params) == 2572, "parameters offset");
