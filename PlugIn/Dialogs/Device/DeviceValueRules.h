// The device dialog's rules: the airflow converted between its two units, the
// face velocity text, the record's diameter value and which record elements a
// device class carries. Pure, tested without Win32. Every text is formatted
// with a bound before it is cut: a typed "1e300" never overruns anything.
#pragma once

#include <stddef.h>

#include <string>

enum {
  DEVICE_AIRFLOW_SIZE = 8,      // airflow fields: at most 7 characters
  DEVICE_VELOCITY_SIZE = 128,   // velocity text: at most 127 characters
  DEVICE_EDIT_READ_CHARS = 49,  // an airflow edit is read up to this many characters
  DEVICE_EDIT_TEXT_CHARS = 8    // a converted airflow is cut to this many characters
};

// Litres per second in one cubic metre per hour.
extern const double kCubicMetresPerHourPerLitrePerSecond;

// The most airflow (l/s) a device record holds: what the 7-character airflow
// field takes in plain digits, some ten thousand cubic metres a second, far
// beyond any device. The dialog accepts no more and the import of a project
// file refuses more (ProjectValueRules.h), so every device recorded imports.
constexpr double kDeviceAirflowLimit = 9999999;

// The other unit's edit after the user left the edit holding fromText, its
// value times factor: false when the other edit (otherText) already holds that
// number and nothing changes; else true and out is the product written
// "%.4f" and cut to 8 characters, or "" when fromText is empty. A product
// whose sign and digits before the point do not fit the 7 characters of the
// field is written with an exponent in at most 7 ("2.8e+07"), never cut into
// another number.
bool ConvertedAirflowText(const char* fromText, const char* otherText, double factor, std::string& out);

// The velocity text for the airflow text (l/s) through a free area (mm2):
// "m3/h" when the airflow text is empty or the area not above 0; else
// "m3/h -> v[m/s]: %.1f" with v in m/s when v is above 0.00001. A smaller v
// leaves text as it was. text holds DEVICE_VELOCITY_SIZE bytes.
void UpdateVelocityText(char* text, const char* airflowLs, double freeArea);

// The part of an airflow text that is read as its number: "12" of "12abc"
// (the blanks before it left out), "" when the text begins with no number.
// What the dialog stores, so that the text kept agrees with the number used.
std::string AirflowNumberText(const char* text);

// True when the airflow text (l/s) is at most kDeviceAirflowLimit (not for
// "inf" or "nan"): the dialog enables OK for such an airflow above 0.
bool AirflowWithinLimit(const char* airflowLs);

// True when the airflow text (l/s) is above 0.001 and within the limit: the
// dialog accepts OK.
bool AirflowAccepted(const char* airflowLs);

// The "D" value of a model parameter text truncated to an integer, held within
// the int range first; -1 when the text has no "D".
int DeviceDiameterValue(const char* params);

// Which of the device record's optional parts a class symbol (from the data
// dictionary) carries: the size index, and the airflow elements.
bool DeviceClassHasSizeIndex(const std::string& symbol);
bool DeviceClassHasAirflow(const std::string& symbol);
// 's' for supply devices, 'e' for the others.
char DeviceInfoLetter(const std::string& symbol);
