// The numbers of a project file's items as the import takes them. A project
// file comes from outside: every number the import reads must be a decimal
// number (no "inf", "nan", hexadecimal or empty text) within a limit that a
// drawing and the host product hold, or the whole file is refused before
// anything of it is extracted or sent. Pure: texts in, the problem out ("" when
// the value is good), tested without Win32.
#pragma once

#include <string>

// Limits (lengths in mm).
// Positions and points in the drawing and the host, the points of a part's
// geometry, and the lengths placed there: text heights (above 0), multiline
// text widths (0 and more) and model measures (model parameters, collar
// lengths; either sign). What a double keeps to a tenth of a millimetre after
// the import's arithmetic, with a wide margin (ProjectValueRules.cpp), so that
// a site in any national grid in millimetres imports: +-1e12 mm.
extern const double kProjectCoordinateLimit;
// Text rotations (radians): two turns either way.
extern const double kProjectRotationLimit;
// Directions and normals are unit vectors: their length 1 within this.
extern const double kProjectUnitLengthTolerance;
// Airflows (l/s): 0 up to kDeviceAirflowLimit (DeviceValueRules.h), the most
// the device dialog accepts, so that every device it records imports.

// A device's grille angle (degrees): one turn either way.
extern const double kProjectGrilleAngleLimit;

// The number a text is: optional sign, digits with an optional decimal point
// and fraction, an optional exponent; nothing before or after. false for any
// other text and for a number beyond the double range ("1e400").
bool ParseProjectNumber(const std::string& text, double& value);

// What a value of a project item is, and so its rule.
enum ProjectValueKind {
  PROJECT_POINT,         // three numbers, each within the coordinate limit
  PROJECT_UNIT_VECTOR,   // three numbers of length 1 (within the tolerance)
  PROJECT_TEXT_HEIGHT,   // above 0, at most the coordinate limit
  PROJECT_TEXT_WIDTH,    // 0 up to the coordinate limit
  PROJECT_ROTATION,      // within the rotation limit
  PROJECT_ENUMERATION,   // a whole number of the int range (out-of-range ones take the plug-in's own)
  PROJECT_MEASURE,       // within the coordinate limit, either sign
  PROJECT_AIRFLOW,       // 0 up to the device airflow limit
  PROJECT_GRILLE_ANGLE,  // within the grille angle limit
  PROJECT_MODEL_PARAMS,  // "NAME=number;" entries, each number a measure
};

// "" when text is a good value of the kind; else what is wrong, naming the
// value by name and quoting the text (for example
// "height \"NaN\" is not a decimal number").
std::string ProjectValueProblem(ProjectValueKind kind, const char* name, const std::string& text);
