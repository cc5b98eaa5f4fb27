#include "DeviceValueRules.h"

#include "NumberField.h"
#include "SculVoParams.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

const double kCubicMetresPerHourPerLitrePerSecond = 3.6;

namespace {

// A velocity at or below this (m/s) leaves the text as it was.
const double kLowestVelocity = 0.00001;
// An airflow at or below this (l/s) refuses OK.
const double kLowestAirflow = 0.001;
// The characters an airflow field keeps.
const size_t kAirflowFieldChars = DEVICE_AIRFLOW_SIZE - 1;

const char* const kSizeIndexClasses[] = {"dSupplyType", "dExhaustType",  "dExtractType",
                                         "dOutdoorType", "dSilencerType", "dFanType"};
const char* const kAirflowClasses[] = {"dSupplyType", "dExhaustType", "dExtractType", "dOutdoorType"};

bool StartsWith(const std::string& text, const char* prefix) { return text.compare(0, strlen(prefix), prefix) == 0; }

template <size_t N>
bool StartsWithAny(const std::string& text, const char* const (&prefixes)[N]) {
  for (const char* prefix : prefixes)
    if (StartsWith(text, prefix)) return true;
  return false;
}

// An edit's text as the dialog reads it: at most 49 characters.
std::string EditText(const char* text) {
  return text ? std::string(text, strnlen(text, DEVICE_EDIT_READ_CHARS)) : std::string();
}

}  // namespace

bool ConvertedAirflowText(const char* fromText, const char* otherText, double factor, std::string& out) {
  const std::string from = EditText(fromText);
  const double converted = atof(from.c_str()) * factor;
  if (converted == atof(EditText(otherText).c_str())) return false;
  if (from.empty()) {
    out.clear();
    return true;
  }
  // Bounded first (3.6e300 has over 300 digits), then cut: only decimals are
  // cut while the sign and digits before the point fit the field.
  char text[64];
  snprintf(text, sizeof text, "%.4f", converted);
  if (strcspn(text, ".") <= kAirflowFieldChars) {
    out.assign(text, strnlen(text, DEVICE_EDIT_TEXT_CHARS));
    return true;
  }
  // More digits than the field keeps: cut, 1e8 m3/h would read 2777777 l/s.
  // Written with an exponent, in as many digits as fit, the number keeps its
  // size, and the airflow limit refuses it.
  for (int digits = 3; digits > 0; --digits) {
    snprintf(text, sizeof text, "%.*e", digits, converted);
    if (strlen(text) <= kAirflowFieldChars) break;
  }
  if (strlen(text) > kAirflowFieldChars) snprintf(text, sizeof text, "%.0e", converted);
  out = text;
  return true;
}

void UpdateVelocityText(char* text, const char* airflowLs, double freeArea) {
  if (!text) return;
  if (!airflowLs || !airflowLs[0] || !(freeArea > 0)) {
    snprintf(text, DEVICE_VELOCITY_SIZE, "%s", "m3/h");
    return;
  }
  const double velocity = (atof(airflowLs) / 1000.0) / (freeArea / 1000000.0);
  if (velocity > kLowestVelocity) snprintf(text, DEVICE_VELOCITY_SIZE, "m3/h -> v[m/s]: %.1f", velocity);
}

std::string AirflowNumberText(const char* text) {
  if (!text) return std::string();
  // atof reads what strtod reads.
  while (isspace(static_cast<unsigned char>(*text))) ++text;
  char* end = nullptr;
  strtod(text, &end);
  return std::string(text, end && end > text ? end : text);
}

bool AirflowWithinLimit(const char* airflowLs) { return airflowLs && atof(airflowLs) <= kDeviceAirflowLimit; }

bool AirflowAccepted(const char* airflowLs) {
  return AirflowWithinLimit(airflowLs) && atof(airflowLs) > kLowestAirflow;
}

int DeviceDiameterValue(const char* params) { return TruncateToInt(GetSculVoParam(params, "D")); }

bool DeviceClassHasSizeIndex(const std::string& symbol) { return StartsWithAny(symbol, kSizeIndexClasses); }
bool DeviceClassHasAirflow(const std::string& symbol) { return StartsWithAny(symbol, kAirflowClasses); }
char DeviceInfoLetter(const std::string& symbol) { return StartsWith(symbol, "dSupplyType") ? 's' : 'e'; }
