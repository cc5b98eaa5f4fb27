#include "ProjectValueRules.h"

#include "DeviceValueRules.h"
#include "SculVoParams.h"

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <math.h>
#include <stdlib.h>

#include <vector>

// A double's spacing is at most 1/16 mm below 2^49 mm (5.6e14 mm), so a
// position alone is held to a tenth there. The import's arithmetic rounds
// positions a few times: the export's "%.5f" read back, the host's placing of
// a part's geometry (its position plus each turned model point: products and
// sums), AutoCAD's alignment of a text (alignment point and half the text's
// width). Allowing 64 roundings (far more than these), each up to a spacing,
// within 0.05 mm (so the tenth stays right) needs a spacing of at most
// 2^-11 mm: magnitudes below 2^42 mm (4.4e12 mm). A point of a part is its
// position plus a model point (or a text's position plus its height or
// width), each within the limit: twice the limit must stay below 2^42 mm, so
// the limit at most 2^41 mm (2.2e12 mm). 1e12 mm (a million kilometres) is the
// round number below; there the spacing is 2^-13 mm (0.00012 mm). National
// grids in millimetres reach some 1e10 mm (northings of 6e9 to 8e9 mm, the
// 1e10 mm false northing south of the equator, eastings with the zone number
// in front up to 6e10 mm), far below it.
const double kProjectCoordinateLimit = 1e12;
const double kProjectRotationLimit = 4 * 3.14159265358979323846;
const double kProjectUnitLengthTolerance = 0.001;
const double kProjectGrilleAngleLimit = 360;

namespace {

// The range of a single number, and how a message states it.
struct NumberRange {
  double min, max;
  bool aboveMin;  // min itself is outside
  const char* says;
};

const NumberRange kCoordinate = {-kProjectCoordinateLimit, kProjectCoordinateLimit, false,
                                 "each coordinate within +-1e12 mm"};
const NumberRange kTextHeight = {0, kProjectCoordinateLimit, true, "above 0, at most 1e12 mm"};
const NumberRange kTextWidth = {0, kProjectCoordinateLimit, false, "0 to 1e12 mm"};
const NumberRange kRotation = {-kProjectRotationLimit, kProjectRotationLimit, false,
                               "within two turns either way, +-4 pi radians"};
const NumberRange kMeasure = {-kProjectCoordinateLimit, kProjectCoordinateLimit, false, "within +-1e12"};
const NumberRange kAirflow = {0, kDeviceAirflowLimit, false, "0 to 9999999 l/s"};
const NumberRange kGrilleAngle = {-kProjectGrilleAngleLimit, kProjectGrilleAngleLimit, false,
                                  "within +-360 degrees"};

const char kNotANumber[] = "is not a decimal number";

bool Within(double value, const NumberRange& range) {
  return (range.aboveMin ? value > range.min : value >= range.min) && value <= range.max;
}

std::string Quoted(const char* name, const std::string& text) { return std::string(name) + " \"" + text + "\" "; }

std::string OutOfRange(const char* name, const std::string& text, const NumberRange& range) {
  return Quoted(name, text) + "is out of range (" + range.says + ")";
}

// The digits at text[at], at least one; at moves past them.
bool Digits(const std::string& text, size_t& at) {
  const size_t start = at;
  while (at < text.size() && isdigit((unsigned char)text[at])) ++at;
  return at > start;
}

void Sign(const std::string& text, size_t& at) {
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
}

bool IsWholeNumberText(const std::string& text) {
  size_t at = 0;
  Sign(text, at);
  return Digits(text, at) && at == text.size();
}

bool IsDecimalText(const std::string& text) {
  size_t at = 0;
  Sign(text, at);
  bool whole = Digits(text, at);
  bool fraction = false;
  if (at < text.size() && text[at] == '.') {
    ++at;
    fraction = Digits(text, at);
  }
  if (!whole && !fraction) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    Sign(text, at);
    if (!Digits(text, at)) return false;
  }
  return at == text.size();
}

// The three numbers of text, separated by blanks; false unless there are
// exactly three.
bool ParseTriple(const std::string& text, double (&xyz)[3]) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t blank = text.find(' ', at);
    const size_t end = blank == std::string::npos ? text.size() : blank;
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  if (words.size() != 3) return false;
  for (int i = 0; i < 3; ++i)
    if (!ParseProjectNumber(words[i], xyz[i])) return false;
  return true;
}

std::string NumberProblem(const char* name, const std::string& text, const NumberRange& range) {
  double value = 0;
  if (!ParseProjectNumber(text, value)) return Quoted(name, text) + kNotANumber;
  return Within(value, range) ? "" : OutOfRange(name, text, range);
}

std::string PointProblem(const char* name, const std::string& text) {
  double xyz[3];
  if (!ParseTriple(text, xyz)) return Quoted(name, text) + "is not three decimal numbers";
  for (double v : xyz)
    if (!Within(v, kCoordinate)) return OutOfRange(name, text, kCoordinate);
  return "";
}

std::string UnitVectorProblem(const char* name, const std::string& text) {
  double xyz[3];
  if (!ParseTriple(text, xyz)) return Quoted(name, text) + "is not three decimal numbers";
  // Each part first, so that the length cannot overflow.
  for (double v : xyz)
    if (fabs(v) > 1 + kProjectUnitLengthTolerance) return Quoted(name, text) + "is not a unit vector";
  const double length = sqrt(xyz[0] * xyz[0] + xyz[1] * xyz[1] + xyz[2] * xyz[2]);
  if (fabs(length - 1) > kProjectUnitLengthTolerance) return Quoted(name, text) + "is not a unit vector";
  return "";
}

std::string EnumerationProblem(const char* name, const std::string& text) {
  if (!IsWholeNumberText(text)) return Quoted(name, text) + "is not a whole number";
  errno = 0;
  const long long value = strtoll(text.c_str(), nullptr, 10);
  if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return Quoted(name, text) + "is not a whole number";
  return "";
}

// Entries "NAME=number" ended by ";" (the last ";" may be missing); an empty
// entry gives the model nothing and is passed over.
std::string ModelParamsProblem(const char* name, const std::string& text) {
  // The model reads no further than this: the rest would be lost.
  if (text.size() >= SCULVO_PARAMS_MAX)
    return std::string(name) + " is longer than " + std::to_string(SCULVO_PARAMS_MAX - 1) + " characters";
  size_t at = 0;
  while (at < text.size()) {
    const size_t semicolon = text.find(';', at);
    const size_t end = semicolon == std::string::npos ? text.size() : semicolon;
    const std::string entry = text.substr(at, end - at);
    at = end + 1;
    if (entry.empty()) continue;
    // The model reads each entry cut to this length.
    if (entry.size() >= SCULVO_PARAM_ENTRY)
      return std::string(name) + " entry \"" + entry.substr(0, 40) + "...\" is longer than " +
             std::to_string(SCULVO_PARAM_ENTRY - 1) + " characters";
    const size_t equals = entry.find('=');
    if (equals == std::string::npos || equals == 0) return Quoted(name, entry) + "is not an entry NAME=number";
    double value = 0;
    const std::string number = entry.substr(equals + 1);
    const std::string what = std::string(name) + " entry";
    if (!ParseProjectNumber(number, value)) return Quoted(what.c_str(), entry) + kNotANumber;
    if (!Within(value, kMeasure)) return OutOfRange(what.c_str(), entry, kMeasure);
  }
  return "";
}

}  // namespace

bool ParseProjectNumber(const std::string& text, double& value) {
  if (!IsDecimalText(text)) return false;
  const double number = strtod(text.c_str(), nullptr);
  if (!isfinite(number)) return false;
  value = number;
  return true;
}

std::string ProjectValueProblem(ProjectValueKind kind, const char* name, const std::string& text) {
  if (!name) name = "";
  switch (kind) {
    case PROJECT_POINT: return PointProblem(name, text);
    case PROJECT_UNIT_VECTOR: return UnitVectorProblem(name, text);
    case PROJECT_TEXT_HEIGHT: return NumberProblem(name, text, kTextHeight);
    case PROJECT_TEXT_WIDTH: return NumberProblem(name, text, kTextWidth);
    case PROJECT_ROTATION: return NumberProblem(name, text, kRotation);
    case PROJECT_ENUMERATION: return EnumerationProblem(name, text);
    case PROJECT_MEASURE: return NumberProblem(name, text, kMeasure);
    case PROJECT_AIRFLOW: return NumberProblem(name, text, kAirflow);
    case PROJECT_GRILLE_ANGLE: return NumberProblem(name, text, kGrilleAngle);
    case PROJECT_MODEL_PARAMS: return ModelParamsProblem(name, text);
  }
  return std::string(name) + " has no rule";
}
