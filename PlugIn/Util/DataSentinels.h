// "No value" markers of record fields, exported by the plug-in module. A field
// equal to its sentinel holds no value; combo lists end at an item whose value
// is NULLFLOAT.
#pragma once
#include "PluginExport.h"

#include <stdint.h>

extern "C" {
KERLO_EXPORT extern const uint8_t NULLBYTE;    // 0x80
KERLO_EXPORT extern const int16_t NULLSHORT;   // 0x8000 (-32768)
KERLO_EXPORT extern const int32_t NULLLONG;    // 0x08000000, not 0x80000000
KERLO_EXPORT extern const float NULLFLOAT;     // bit pattern 0xFF7FC99E, about -3.4e38
KERLO_EXPORT extern const double NULLDOUBLE;   // bit pattern 0xC7DFF933C78CDFAD, about -1.7e38
}
