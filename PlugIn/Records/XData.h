// Texts kept on drawing objects as XData of a registered application: raw
// string entries (group code 1000) and keyed entries KEY=value with typed
// setters and getters. Items of other group codes in the chain are passed
// over and kept. Keys are compared without regard to case; a new entry is
// written with the key as given.
//
// Every operation takes an object opened by the caller (for writing where it
// writes) and the application name; a NULL object or name gives -1. Writers
// return -1 when AutoCAD refuses the new XData (for example an object open
// only for reading); the object then keeps its previous XData.
#pragma once

#include <acad/AcDbObject.h>
#include <acad/AcGe.h>

#include <map>
#include <string>
#include <vector>

// Entry texts are read through a buffer of this size: at most 254 bytes of an
// entry are seen.
enum { XDATA_ENTRY_BUFFER = 256 };

// 0 done; -1 missing argument, no memory or refused; -2 empty value.
int SetXDataValue(AcDbObject* object, const char* app, const char* key, const char* value);
// The value made with "%.*f", "%.*lf" and "%.*lf,%.*lf,%.*lf".
int SetXDataFloat(AcDbObject* object, const char* app, const char* key, float value, int precision);
int SetXDataDouble(AcDbObject* object, const char* app, const char* key, double value, int precision);
int SetXDataPoint(AcDbObject* object, const char* app, const char* key, const AcGePoint3d& point,
                  int precision);

// The value's length with the value in buffer (cut to size - 1). -1 when an
// argument is missing or size is 0 (nothing written); -1 when no entry has
// that key and -2 when the object has no XData of the application (buffer
// emptied in both).
int GetXDataValue(const AcDbObject* object, const char* app, const char* key, char* buffer, int size);
// 1 parsed; 0 empty or unparsable value; otherwise GetXDataValue's negative
// result. The output is 0 unless 1 is returned.
int GetXDataFloat(const AcDbObject* object, const char* app, const char* key, float& out);
int GetXDataDouble(const AcDbObject* object, const char* app, const char* key, double& out);
int GetXDataPoint(const AcDbObject* object, const char* app, const char* key, AcGePoint3d& out);

// Number of keyed entries with that key removed; 0 when none (or no XData).
int RemoveXDataValue(AcDbObject* object, const char* app, const char* key);
// Number of string entries removed (all of them); 0 when none.
int RemoveAllXDataValues(AcDbObject* object, const char* app);
// Replaces every string entry of the application with the texts, in their
// order, through one change of the object's XData: either all of them are
// stored or the object keeps its previous XData. Items of other group codes
// stay. 0 done; -1 missing argument, no memory or refused.
int ReplaceXDataStrings(AcDbObject* object, const char* app, const std::vector<std::string>& texts);
// Appends the raw text as a new string entry. 0 done; -1 missing argument,
// no memory or refused.
int AppendXDataString(AcDbObject* object, const char* app, const char* text);
// 0: every string entry's text appended to out in chain order (out is not
// cleared first); -2 no XData of the application.
int GetXDataText(const AcDbObject* object, const char* app, std::string& out);

// Keys compared without regard to case.
struct XDataKeyLess {
  bool operator()(const std::string& a, const std::string& b) const;
};
typedef std::map<std::string, std::string, XDataKeyLess> XDataValues;
// Every keyed entry of the application in one reading of the object's XData
// (a key that repeats keeps its first value, as GetXDataValue gives it). 0;
// -1 missing argument; -2 no XData of the application (out then empty).
int GetXDataValues(const AcDbObject* object, const char* app, XDataValues& out);

// The same for the object of a handle text in the working drawing, under the
// application "KRLO". Throw a text when the drawing, the object or its open
// is missing. The setter returns the close status, or the negative result of
// the write; the getter returns the value (at most 1023 characters, empty
// when absent).
int SetXDataValueByHandle(const char* handle, const char* key, const char* value);
std::string GetXDataValueByHandle(const char* handle, const char* key);
