// Point input, coordinate systems and system variables.
#include "acstubInternal.h"

#include <string.h>

// The base point is ignored. The answer comes from NextAnswer; when none is left, the result is
// RTCAN. The answer is echoed. "Esc" gives RTCAN and "Enter" gives RTNONE, both without regard to
// case. Text that is not a point is reported through acstubFailInput and also gives RTCAN. result
// may be null.
int acedGetPoint(const ads_point, const ACHAR* prompt, ads_point result) {
  std::wstring text = prompt ? prompt : L"\nSpecify point: ";
  acstub::Prompt(text);
  AcstubAnswer answer;
  if (!acstub::NextAnswer("point", text, answer)) return RTCAN;
  acutPrintf(L"%ls\n", acstub::Wide(answer.value).c_str());
  if (_stricmp(answer.value.c_str(), "Esc") == 0) return RTCAN;
  if (_stricmp(answer.value.c_str(), "Enter") == 0) return RTNONE;
  double pt[3];
  if (!acstub::ParsePoint(answer.value, pt)) {
    acstubFailInput(answer.where + ": \"" + answer.value + "\" is not a point (x,y[,z])");
    return RTCAN;
  }
  if (result) memcpy(result, pt, sizeof pt);
  return RTNORM;
}

// The user coordinate system is the world's.
int acdbUcs2Wcs(const ads_point from, ads_point to, int) {
  if (!from || !to) return RTERROR;
  // memmove also allows from and to to be the same array; isVector makes no difference because no
  // transform is applied.
  memmove(to, from, sizeof(ads_point));
  return RTNORM;
}

int acdbWcs2Ucs(const ads_point from, ads_point to, int isVector) { return acdbUcs2Wcs(from, to, isVector); }

// Only TILEMODE, DBMOD, CVPORT and CLAYER are known; any other name gives RTERROR.
int acedGetVar(const ACHAR* name, resbuf* result) {
  AcDbDatabase* db = acstub::WorkingDb();
  if (!name || !result || !db) return RTERROR;
  if (acstub::SameName(name, L"TILEMODE")) {
    result->restype = RTSHORT;
    result->resval.rint = db->tilemode() ? 1 : 0;
    return RTNORM;
  }
  if (acstub::SameName(name, L"DBMOD")) {
    // Read-only; bit 1: an object of the drawing was changed since it was opened or saved.
    result->restype = RTSHORT;
    result->resval.rint = db->imp()->modified ? 1 : 0;
    return RTNORM;
  }
  if (acstub::SameName(name, L"CVPORT")) {
    // CVPORT gives RTERROR when it is not readable.
    if (!acstub::CvportReadable()) return RTERROR;
    result->restype = RTSHORT;
    result->resval.rint = (short)acstub::Cvport();
    return RTNORM;
  }
  if (acstub::SameName(name, L"CLAYER")) {
    AcDbLayerTableRecord* layer = acstub::PeekAs<AcDbLayerTableRecord>(db->clayer());
    std::wstring text = layer ? layer->name() : L"0";
    // The layer name is copied into an acad_malloc buffer owned by the caller; when allocation
    // fails, the result is RTERROR.
    ACHAR* copy = (ACHAR*)acad_malloc((text.size() + 1) * sizeof(ACHAR));
    if (!copy) return RTERROR;
    wmemcpy(copy, text.c_str(), text.size() + 1);
    result->restype = RTSTR;
    result->resval.rstring = copy;
    return RTNORM;
  }
  return RTERROR;
}

// A name is set only when the value's type matches: CVPORT needs at least 1, and CLAYER must name
// an existing layer that setClayer accepts. Anything else gives RTERROR.
int acedSetVar(const ACHAR* name, const resbuf* value) {
  AcDbDatabase* db = acstub::WorkingDb();
  if (!name || !value || !db) return RTERROR;
  if (acstub::SameName(name, L"TILEMODE") && value->restype == RTSHORT) {
    db->setTilemode(value->resval.rint != 0);
    return RTNORM;
  }
  if (acstub::SameName(name, L"CVPORT") && value->restype == RTSHORT && value->resval.rint >= 1) {
    acstubSetCvport(value->resval.rint, true);
    return RTNORM;
  }
  if (acstub::SameName(name, L"CLAYER") && value->restype == RTSTR && value->resval.rstring) {
    AcDbObjectId layer = acstub::FindRecord(db->layerTableId(), value->resval.rstring);
    return !layer.isNull() && db->setClayer(layer) == Acad::eOk ? RTNORM : RTERROR;
  }
  return RTERROR;
}
