#include "FlowRecord.h"

namespace calclibtest {
using namespace flowdata;

// Reads the table's short count, raises it by one and returns the slot at the old count. With a
// count of 2 and 12-byte elements, the slot is tableOffset + 24. Callers must stay within each
// table's fixed room, for example 40 damper rows in bytes 82 to 562.
unsigned char* FlowRecord::Append(int tableOffset, int elementSize, int countOffset) {
  const short count = At<short>(countOffset);
  Put<short>(countOffset, static_cast<short>(count + 1));
  return bytes_ + tableOffset + elementSize * count;
}

// At most 3 and 31 characters are copied into zero-filled fields of 4 and 32 bytes, so both ids
// keep a terminating zero and are zero-padded, not blank-padded.
FlowRecord& FlowRecord::Key(const char* classId, const char* objectId) {
  memset(bytes_ + kClassId, 0, 4);
  memcpy(bytes_ + kClassId, classId, strnlen(classId, 3));
  memset(bytes_ + kObjectId, 0, 32);
  memcpy(bytes_ + kObjectId, objectId, strnlen(objectId, 31));
  return *this;
}

FlowRecord& FlowRecord::Duct(short flowType, short width, short height, float qvMin, float qvMax, float dpMin,
                             float dpMax) {
  Put<short>(kDuct, static_cast<short>(flowType + 100));
  Put<short>(kDuct + 2, width);
  Put<short>(kDuct + 4, height);
  Put<float>(kDuct + 6, qvMin);
  Put<float>(kDuct + 10, qvMax);
  Put<float>(kDuct + 14, dpMin);
  Put<float>(kDuct + 18, dpMax);
  Put<short>(kDuctCount, 1);
  Put<short>(kFlowType, flowType);
  const bool velocity = flowType == 11 || flowType == 22;
  bytes_[kVelocityFlag] = velocity ? 1 : 0;
  float area = 0.0f;
  if (!velocity && width > 10) {
    const float w = width / 1000.0f;
    area = height < 1 ? 0.7853982f * w * w : w * height / 1000.0f;
  }
  Put<float>(kDuctArea, area);
  return *this;
}

// A single point: the count is set to 1, so a second call overwrites the first.
FlowRecord& FlowRecord::ReferencePoint(float qv, float dp) {
  Put<float>(kReferencePoint, qv);
  Put<float>(kReferencePoint + 4, dp);
  Put<short>(kReferencePointCount, 1);
  return *this;
}

FlowRecord& FlowRecord::DamperCurve(float position, float qv, float dp) {
  const float values[3] = {position, qv, dp};
  memcpy(Append(kDamperCurves, 12, kDamperCurveCount), values, sizeof values);
  return *this;
}

FlowRecord& FlowRecord::PressurePoint(float qv, float dp) {
  const float values[2] = {qv, dp};
  memcpy(Append(kPressurePoints, 8, kPressurePointCount), values, sizeof values);
  return *this;
}

// Each 12-byte fan row ends in a float left at 0.
FlowRecord& FlowRecord::FanPoint(float qv, float dp) {
  const float values[3] = {qv, dp, 0.0f};
  memcpy(Append(kFanCurve, 12, kFanCurveCount), values, sizeof values);
  return *this;
}

// Each 16-byte row holds qv, dp and then 8 one-byte band levels.
FlowRecord& FlowRecord::SoundRow(float qv, float dp, const unsigned char levels[8]) {
  unsigned char* row = Append(kSoundRows, 16, kSoundRowCount);
  memcpy(row, &qv, 4);
  memcpy(row + 4, &dp, 4);
  memcpy(row + 8, levels, 8);
  return *this;
}

FlowRecord& FlowRecord::SoundRow(float qv, float dp, unsigned char level) {
  unsigned char levels[8];
  memset(levels, level, sizeof levels);
  return SoundRow(qv, dp, levels);
}

// One 8-byte row with its count set to 1, unlike the appended attenuation rows.
FlowRecord& FlowRecord::Attenuation(const unsigned char levels[8]) {
  memcpy(bytes_ + kAttenuation, levels, 8);
  Put<short>(kAttenuationCount, 1);
  return *this;
}

FlowRecord& FlowRecord::AttenuationRow(float key, const unsigned char levels[8]) {
  unsigned char* row = Append(kAttenuationRows, 12, kAttenuationRowCount);
  memcpy(row, &key, 4);
  memcpy(row + 4, levels, 8);
  return *this;
}

FlowRecord& FlowRecord::ThrowRow(float qv, float length) {
  const float values[2] = {qv, length};
  memcpy(Append(kThrowRows, 8, kThrowRowCount), values, sizeof values);
  return *this;
}

// The key fills up to 6 bytes. A shorter key leaves the zeros from the constructor, and a
// 6-character key has no terminator.
FlowRecord& FlowRecord::KeyedThrowRow(const char* key, float qv, float length) {
  unsigned char* row = Append(kKeyedThrowRows, 14, kKeyedThrowRowCount);
  memcpy(row, key, strnlen(key, 6));
  memcpy(row + 6, &qv, 4);
  memcpy(row + 10, &length, 4);
  return *this;
}

// Index 0 selects the block at 2572, and any other index the block at 2962. The count only ever
// rises: Param(1) followed by Param(0) keeps it at 2.
FlowRecord& FlowRecord::Param(int index, const char* name) {
  const int block = index == 0 ? kParam1 : kParam2;
  memset(bytes_ + block + kParamName, 0, 10);
  memcpy(bytes_ + block + kParamName, name, strnlen(name, 9));
  if (At<short>(kParamCount) < index + 1) Put<short>(kParamCount, static_cast<short>(index + 1));
  return *this;
}

// Each 18-byte row holds a value of up to 6 bytes, k, two short corrections and the throw factor.
// Rows start at block + 30, and their count sits at block + 28.
FlowRecord& FlowRecord::ParamRow(int index, const char* value, float k, short lwCorrection,
                                 short attenuationCorrection, float throwFactor) {
  const int block = index == 0 ? kParam1 : kParam2;
  unsigned char* row = Append(block + kParamRows, kParamRowSize, block + kParamRowCount);
  memcpy(row, value, strnlen(value, 6));
  memcpy(row + 6, &k, 4);
  memcpy(row + 10, &lwCorrection, 2);
  memcpy(row + 12, &attenuationCorrection, 2);
  memcpy(row + 14, &throwFactor, 4);
  return *this;
}

}  // namespace calclibtest
