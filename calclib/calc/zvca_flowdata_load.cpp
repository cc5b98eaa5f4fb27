// The flow-data loader: one product record into a zvca_flowdata.
#include <string.h>

#include "gw_text.h"
#include "zvca_basic.h"
#include "zvca_flowdata_load.h"

namespace {
// Attributes of a product record that hold flow data.
enum Attribute : unsigned short {
  kSizeExponent = 1302,
  kParamNames = 1514,
  kOldDuct = 1649,
  kDuct = 1650,
  kReferencePoint = 1651,
  kDamperCurves = 1652,
  kSoundRows = 1653,
  kAttenuation = 1654,
  kAttenuationRows = 1655,
  kPressurePoints = 1657,
  kFanLimits = 1658,
  kThrowRows = 1659,
  kKeyedThrowRows = 1660,
  kParam1 = 1661,
  kParam2 = 1662,
  kFanCurve = 1666,
  kStored1670 = 1670,
  kStored1671 = 1671,
};

const int kTotalPressureCode = 100;  // type codes from 100 on hold total pressures
const int kNameChars = 9;            // a parameter name as stored
const int kNamesBytes = 80;

#pragma pack(push, 1)
struct OldDuctRecord {  // attribute 1649: pressures in kPa
  short typeCode, diameter;
  float qvMin, qvMax, dpMin, dpMax;
};
struct FanLimits {  // attribute 1658
  float qvMin, qvMax, dpMin, dpMax;
};
#pragma pack(pop)

// Reads an attribute into buffer (bytes); whether the record has it. The
// element count goes to *count when given.
bool Read(xvdb db, xvrec rec, unsigned short attribute, void* buffer, int bytes, short* count = nullptr) {
  short copied = 0;
  const bool present = xvcopyatt(db, rec, attribute, &copied, buffer, static_cast<short>(bytes)) != nullptr;
  if (count) *count = copied;
  return present;
}

// How a stored static pressure turns into a total pressure: + the dynamic
// pressure for supply-side terminals, - for exhaust-side ones.
int StaticToTotalSign(const char* classId) {
  static const char* const kPlus[] = {"ASD", "AOD", "CCB"};
  static const char* const kMinus[] = {"AEX", "AED"};
  for (const char* c : kPlus)
    if (strncmp(classId, c, 3) == 0) return 1;
  for (const char* c : kMinus)
    if (strncmp(classId, c, 3) == 0) return -1;
  return 0;
}

// The pressure conversions a loaded curve point needs.
struct Conversion {
  int sign;        // static to total, 0 for none
  bool kiloPascal; // an old record's pressures
  float area;
  int velocityFlag;

  float Apply(float qv, float dp) const {
    if (sign != 0) dp += sign * zvca_pdyn(qv, area, velocityFlag);
    if (kiloPascal) dp *= 1000.0f;
    return dp;
  }
};

void ReadCurve(xvdb db, xvrec rec, zvca_flowdata* data, const Conversion& conversion) {
  switch (data->flowType) {
    case 10:
    case 11:
      Read(db, rec, kReferencePoint, &data->referencePoint, sizeof data->referencePoint,
           &data->referencePointCount);
      if (data->referencePointCount != 0)
        data->referencePoint.dp = conversion.Apply(data->referencePoint.qv, data->referencePoint.dp);
      break;
    case 12:
      Read(db, rec, kPressurePoints, data->pressurePoints, sizeof data->pressurePoints, &data->pressurePointCount);
      for (int i = 0; i < data->pressurePointCount; ++i) {
        zvca_point2& point = data->pressurePoints[i];
        point.dp = conversion.Apply(point.qv, point.dp);
      }
      break;
    case 20:
    case 22:
      Read(db, rec, kDamperCurves, data->damperCurves, sizeof data->damperCurves, &data->damperCurveCount);
      for (int i = 0; i < data->damperCurveCount; ++i) {
        zvca_point3& curve = data->damperCurves[i];  // position, qv, dp
        curve.c = conversion.Apply(curve.b, curve.c);
      }
      break;
    case 40: {
      Read(db, rec, kFanCurve, data->fanCurve, sizeof data->fanCurve, &data->fanCurveCount);
      Conversion fan = conversion;
      fan.kiloPascal = false;  // fan curves are stored in Pa in either form
      for (int i = 0; i < data->fanCurveCount; ++i) {
        zvca_point3& point = data->fanCurve[i];  // qv, dp, unused
        point.b = fan.Apply(point.a, point.b);
      }
      break;
    }
    default:
      break;
  }
}

// Parameter names: "first,second" for two tables, the whole text for one;
// each at most 9 characters without trailing blanks. An empty name ends the
// usable parameters.
void ReadParamNames(xvdb db, xvrec rec, zvca_flowdata* data) {
  char names[kNamesBytes + 1] = {0};
  if (!Read(db, rec, kParamNames, names, kNamesBytes)) {
    data->paramCount = 0;
    return;
  }
  zvca_param& first = data->params[0];
  zvca_param& second = data->params[1];
  if (data->paramCount == 2) {
    gwgetsubstring(first.name, names, ',', 0, kNameChars + 1);
    gwgetsubstring(second.name, names, ',', 1, kNameChars + 1);
  } else {
    gwstrncpytrim(first.name, names, kNameChars);
  }
  gwrtrim(first.name);
  gwrtrim(second.name);
  if (data->paramCount == 2 && second.name[0] == 0) data->paramCount = 1;
  if (first.name[0] == 0) data->paramCount = 0;
}

void ReadParams(xvdb db, xvrec rec, zvca_flowdata* data) {
  zvca_param& first = data->params[0];
  zvca_param& second = data->params[1];
  if (!Read(db, rec, kParam1, first.rows, sizeof first.rows, &first.rowCount)) return;
  data->paramCount = 1;
  if (Read(db, rec, kParam2, second.rows, sizeof second.rows, &second.rowCount)) data->paramCount = 2;
  ReadParamNames(db, rec, data);
}

// Attenuation per band: only its presence counts; whatever the element size,
// the first eight bytes are the eight bands.
void ReadAttenuation(xvdb db, xvrec rec, zvca_flowdata* data) {
  if (Read(db, rec, kAttenuationRows, data->attenuationRows, sizeof data->attenuationRows,
           &data->attenuationRowCount))
    return;
  unsigned char bands[256] = {0};
  if (Read(db, rec, kAttenuation, bands, sizeof bands, &data->attenuationCount))
    memcpy(data->attenuation, bands, sizeof data->attenuation);
}

// The duct record; false when the record has neither form. Sets the flow
// type and how stored pressures convert.
bool ReadDuct(xvdb db, xvrec rec, zvca_flowdata* data, Conversion* conversion) {
  zvca_ductrecord& duct = data->duct;
  Read(db, rec, kDuct, &duct, sizeof duct, &data->ductCount);
  if (data->ductCount != 0) {
    if (duct.typeCode >= kTotalPressureCode) {
      data->flowType = static_cast<short>(duct.typeCode - kTotalPressureCode);
    } else {
      data->flowType = duct.typeCode;
      duct.typeCode = static_cast<short>(duct.typeCode + kTotalPressureCode);
      conversion->sign = StaticToTotalSign(data->classId);
    }
    return true;
  }
  OldDuctRecord old = {};
  Read(db, rec, kOldDuct, &old, sizeof old, &data->ductCount);
  if (data->ductCount == 0) return false;
  duct.typeCode = static_cast<short>(old.typeCode + kTotalPressureCode);
  duct.width = old.diameter;
  duct.height = 0;
  duct.qvMin = old.qvMin;
  duct.qvMax = old.qvMax;
  duct.dpMin = old.dpMin * 1000.0f;
  duct.dpMax = old.dpMax * 1000.0f;
  data->flowType = old.typeCode;
  conversion->kiloPascal = true;
  return true;
}

void ReadFanLimits(xvdb db, xvrec rec, zvca_flowdata* data) {
  FanLimits limits = {};
  short count = 0;
  Read(db, rec, kFanLimits, &limits, sizeof limits, &count);
  if (count == 0) return;
  data->duct.qvMin = limits.qvMin;
  data->duct.qvMax = limits.qvMax;
  data->duct.dpMin = limits.dpMin;
  data->duct.dpMax = limits.dpMax;
  data->ductCount = count;
}
}  // namespace

short zvca_load_flowdata(xvdb db, xvrec rec, zvca_flowdata* data) {
  if (!data) return -1;
  memset(data, 0, sizeof *data);
  char rawId[XV_OBJID_LEN + 1] = {0};
  if (xvgetID(db, rec, data->classId, rawId) < 0) return -1;
  xvobjIDtosz(db, rawId, data->objectId);

  Conversion conversion = {};
  if (!ReadDuct(db, rec, data, &conversion)) return -1;
  if (data->flowType == 40) ReadFanLimits(db, rec, data);

  data->velocityFlag = (data->flowType == 11 || data->flowType == 22) ? 1 : 0;
  if (!data->velocityFlag && data->duct.width > 10)
    data->ductArea = zvca_ductarea_m2(data->duct.width, data->duct.height);
  conversion.area = data->ductArea;
  conversion.velocityFlag = data->velocityFlag;

  ReadCurve(db, rec, data, conversion);
  Read(db, rec, kSoundRows, data->soundRows, sizeof data->soundRows, &data->soundRowCount);
  for (int i = 0; i < data->soundRowCount; ++i) {
    zvca_soundrow& row = data->soundRows[i];
    row.dp = conversion.Apply(row.qv, row.dp);
  }
  ReadAttenuation(db, rec, data);
  Read(db, rec, kStored1670, data->attribute1670, sizeof data->attribute1670);
  Read(db, rec, kStored1671, data->attribute1671, sizeof data->attribute1671);
  Read(db, rec, kSizeExponent, &data->sizeExponent, sizeof data->sizeExponent);
  Read(db, rec, kThrowRows, data->throwRows, sizeof data->throwRows, &data->throwRowCount);
  Read(db, rec, kKeyedThrowRows, data->keyedThrowRows, sizeof data->keyedThrowRows, &data->keyedThrowRowCount);
  ReadParams(db, rec, data);
  return 0;
}
