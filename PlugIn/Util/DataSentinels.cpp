#include "DataSentinels.h"

// The float and double sentinels are given as literals whose nearest
// representations carry exactly the bit patterns other modules compare with.
extern "C" {
KERLO_EXPORT extern const uint8_t NULLBYTE = 0x80;
KERLO_EXPORT extern const int16_t NULLSHORT = INT16_MIN;
KERLO_EXPORT extern const int32_t NULLLONG = 0x08000000;
KERLO_EXPORT extern const float NULLFLOAT = -3.4e38f;
KERLO_EXPORT extern const double NULLDOUBLE = -1.7e38;
}
