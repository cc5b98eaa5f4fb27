// A zvca_flowdata written byte by byte at its documented offsets, so that the
// calculations are tested on records that do not come from the loader (and
// the loader's results are read back at the same offsets).
#pragma once

#include <string.h>

#include "zvca_flowdata.h"

namespace calclibtest {

// The documented layout of the 3366-byte record.
namespace flowdata {
enum Offset {
  kClassId = 0, kObjectId = 8, kVelocityFlag = 40, kFlowType = 42, kDuctArea = 44, kSizeExponent = 48,
  kDuct = 52, kReferencePoint = 74, kDamperCurves = 82, kPressurePoints = 562, kFanCurve = 722,
  kSoundRows = 962, kAttenuation = 1922, kAttenuationRows = 1930, kThrowRows = 2050,
  kKeyedThrowRows = 2130, kDuctCount = 2550, kReferencePointCount = 2552, kDamperCurveCount = 2554,
  kPressurePointCount = 2558, kFanCurveCount = 2560, kSoundRowCount = 2562, kAttenuationCount = 2564,
  kAttenuationRowCount = 2566, kThrowRowCount = 2568, kKeyedThrowRowCount = 2570, kParam1 = 2572,
  kParam2 = 2962, kParamCount = 3352, kStored1670 = 3354, kStored1671 = 3358, kSize = 3366,
};
// Within a parameter block (390 bytes) and one of its rows (18 bytes).
enum ParamOffset { kParamName = 0, kParamValue = 10, kParamLower = 20, kParamUpper = 22, kParamFraction = 24,
                   kParamRowCount = 28, kParamRows = 30, kParamRowSize = 18 };
}  // namespace flowdata

class FlowRecord {
 public:
  FlowRecord() { memset(bytes_, 0, sizeof bytes_); }

  zvca_flowdata* get() { return reinterpret_cast<zvca_flowdata*>(bytes_); }
  const unsigned char* bytes() const { return bytes_; }

  template <typename T>
  T At(int offset) const {
    T value;
    memcpy(&value, bytes_ + offset, sizeof value);
    return value;
  }
  template <typename T>
  void Put(int offset, T value) {
    memcpy(bytes_ + offset, &value, sizeof value);
  }

  // Class id and object id of the record.
  FlowRecord& Key(const char* classId, const char* objectId);
  // The duct record with its type code (total pressures: flow type + 100),
  // the flow type, the velocity flag and the duct area as the loader sets them.
  FlowRecord& Duct(short flowType, short width, short height, float qvMin, float qvMax, float dpMin, float dpMax);
  FlowRecord& TypeCode(short code) { Put<short>(flowdata::kDuct, code); return *this; }
  FlowRecord& ReferencePoint(float qv, float dp);
  FlowRecord& DamperCurve(float position, float qv, float dp);
  FlowRecord& PressurePoint(float qv, float dp);
  FlowRecord& FanPoint(float qv, float dp);
  FlowRecord& SoundRow(float qv, float dp, const unsigned char levels[8]);
  // Every band at one level.
  FlowRecord& SoundRow(float qv, float dp, unsigned char level);
  FlowRecord& Attenuation(const unsigned char levels[8]);
  FlowRecord& AttenuationRow(float key, const unsigned char levels[8]);
  FlowRecord& ThrowRow(float qv, float length);
  FlowRecord& KeyedThrowRow(const char* key, float qv, float length);
  FlowRecord& SizeExponent(float exponent) { Put<float>(flowdata::kSizeExponent, exponent); return *this; }
  // Parameter 0 or 1 by name; the parameter count follows the highest one.
  FlowRecord& Param(int index, const char* name);
  FlowRecord& ParamRow(int index, const char* value, float k, short lwCorrection, short attenuationCorrection,
                       float throwFactor);
  FlowRecord& ParamCount(short count) { Put<short>(flowdata::kParamCount, count); return *this; }

 private:
  // Appends one element to a table: its count at countOffset.
  unsigned char* Append(int tableOffset, int elementSize, int countOffset);

  alignas(8) unsigned char bytes_[flowdata::kSize];
};

}  // namespace calclibtest
