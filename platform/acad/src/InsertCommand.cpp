// acedCommandS and the one command it runs, INSERT: block name, insertion point,
// X and Y scale, rotation; each from the arguments or, at a pause token ("\\"),
// from the scripted answers. The new reference becomes the drawing's last entity.
#include "acstubInternal.h"

#include <math.h>
#include <stdarg.h>
#include <string.h>

namespace {
// One argument collected by acedCommandS. The type field holds the RT code, and only the field
// that matches it is filled: text for RTSTR, real for RTREAL, RTANG and RTORINT, number for
// RTSHORT and RTLONG, and pt for the point types. isPause is true only for a string made of one
// backslash.
struct Arg {
  int type = RTNONE;
  std::wstring text;
  double real = 0;
  double pt[3] = {0, 0, 0};
  long number = 0;
  bool isPause() const { return type == RTSTR && text == L"\\"; }
};

// The number of radians in one degree. angle() divides radians by it to get degrees, and
// multiplies degrees by it to get radians.
const double kDegree = acstub::kPi / 180.0;

// Formats a value with %.6g, so the echo is short. For example, 2.0 prints as "2", 0.5 as "0.5"
// and 1234567 as "1.23457e+06".
std::wstring Show(double v) {
  wchar_t buf[64];
  swprintf(buf, 64, L"%.6g", v);
  return buf;
}

// Works through the INSERT arguments strictly in order through next(). Each prompt uses at most
// one argument, so their position decides which answer is which.
class Insert {
public:
  explicit Insert(const std::vector<Arg>& args) : args_(args) {}

  // Asks in a fixed order: block name, insertion point, X scale, Y scale, rotation. The first
  // result that is not RTNORM is returned, and no entity has been created at that point. RTCAN
  // comes from a cancelled or unanswered pause, and RTERROR comes from bad input.
  int run() {
    AcDbDatabase* db = acstub::WorkingDb();
    if (!db) return RTERROR;
    acstub::Prompt(L"\nEnter block name: ");
    const Arg* name = next();
    if (!name || name->type != RTSTR || name->isPause()) return fail(L"a block name is needed");
    acutPrintf(L"%ls\n", name->text.c_str());
    AcDbObjectId block = acstub::FindRecord(db->blockTableId(), name->text);
    AcDbBlockTableRecord* rec = acstub::PeekAs<AcDbBlockTableRecord>(block);
    // Model space and paper space are block records too, but they cannot be inserted. isLayout
    // rejects them by name, just like an unknown name.
    if (!rec || rec->isLayout()) return fail(L"Block \"" + name->text + L"\" not found.");

    double pt[3];
    int rc = point(L"\nSpecify insertion point: ", pt);
    if (rc != RTNORM) return rc;
    double sx = 1, sy = 1;
    if ((rc = scale(L"\nEnter X scale factor <1>: ", sx)) != RTNORM) return rc;
    // Y is set to X before its prompt, so a missing Y argument keeps X. For example, INSERT, name,
    // point, 2 gives scales 2,2.
    sy = sx;
    if ((rc = scale(L"\nEnter Y scale factor <use X scale factor>: ", sy)) != RTNORM) return rc;
    double rotation = 0;
    if ((rc = angle(L"\nSpecify rotation angle <0>: ", pt, rotation)) != RTNORM) return rc;

    // The reference is heap-owned here until appendAcDbEntity succeeds. Every failure path before
    // that point must delete it.
    AcDbBlockReference* ref = new AcDbBlockReference(AcGePoint3d(pt[0], pt[1], pt[2]), block);
    ref->setScaleFactors(AcGePoint3d(sx, sy, sx));  // Z follows X, as AutoCAD's default
    ref->setRotation(rotation);
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, acstub::CurrentSpace(db), AcDb::kForWrite) != Acad::eOk) {
      delete ref;
      return fail(L"the current space cannot be opened");
    }
    Acad::ErrorStatus es = space->appendAcDbEntity(ref);
    // The space is closed before es is checked, so it is closed whether the append succeeded or
    // not.
    space->close();
    if (es != Acad::eOk) {
      delete ref;
      return fail(L"the block reference cannot be added");
    }
    // appendAcDbEntity leaves the new entity open for write. This close releases it, and the space
    // now owns it.
    ref->close();
    return RTNORM;
  }

private:
  // Returns nullptr once every argument is used. Callers treat that as a missing argument.
  const Arg* next() { return pos_ < args_.size() ? &args_[pos_++] : nullptr; }

  int fail(const std::wstring& message) {
    acutPrintf(L"\n%ls\n", message.c_str());
    return RTERROR;
  }

  // The comparison ignores case, so "esc" and "ESC" also cancel.
  static bool IsEsc(const std::string& v) { return _stricmp(v.c_str(), "Esc") == 0; }

  // Takes a point argument, a pause answered by the next scripted "point" answer, or a string
  // parsed as x,y[,z]. There is no default point, so a missing argument is an error. A pause with
  // no scripted answer left returns RTCAN.
  int point(const std::wstring& prompt, double pt[3]) {
    acstub::Prompt(prompt);
    const Arg* a = next();
    if (!a) return fail(L"an insertion point is needed");
    if (a->type == RTPOINT || a->type == RT3DPOINT) {
      memcpy(pt, a->pt, sizeof a->pt);
    } else if (a->isPause()) {
      AcstubAnswer answer;
      if (!acstub::NextAnswer("point", prompt, answer)) return RTCAN;
      if (IsEsc(answer.value)) {
        acutPrintf(L"*Cancel*\n");
        return RTCAN;
      }
      if (!acstub::ParsePoint(answer.value, pt)) {
        acstubFailInput(answer.where + ": \"" + answer.value + "\" is not a point (x,y[,z])");
        return RTCAN;
      }
    } else if (a->type != RTSTR || !acstub::ParsePoint(acstub::Utf8(a->text), pt)) {
      return fail(L"Invalid point.");
    }
    // The point is in the user coordinate system, which is the world's.
    acutPrintf(L"%ls,%ls,%ls\n", Show(pt[0]).c_str(), Show(pt[1]).c_str(), Show(pt[2]).c_str());
    return RTNORM;
  }

  // A missing argument leaves value unchanged and echoes only a newline. That is how X keeps 1 and
  // Y keeps X. Unlike point and angle, a pause is rejected as an invalid factor here.
  int scale(const std::wstring& prompt, double& value) {
    acstub::Prompt(prompt);
    const Arg* a = next();
    if (!a) {
      acutPrintf(L"\n");
      return RTNORM;  // the default
    }
    if (a->type == RTREAL) value = a->real;
    else if (a->type == RTSHORT || a->type == RTLONG) value = (double)a->number;
    else if (a->isPause() || a->type != RTSTR || !acstub::ParseNumber(acstub::Utf8(a->text), value))
      return fail(L"Invalid scale factor.");
    // Only exactly zero is refused. Negative factors pass, which mirrors the block.
    if (value == 0) return fail(L"Scale factor may not be 0.");
    acutPrintf(L"%ls\n", Show(value).c_str());
    return RTNORM;
  }

  // Degrees (AutoCAD's default angle units), or a second point seen from the
  // insertion point; RTANG arguments are radians.
  int angle(const std::wstring& prompt, const double base[3], double& radians) {
    // A missing argument means the <0> default: the rotation is 0 radians.
    acstub::Prompt(prompt);
    const Arg* a = next();
    double degrees = 0;
    if (!a) {
      acutPrintf(L"\n");
      radians = 0;
      return RTNORM;
    }
    // RTANG arrives in radians and is turned into degrees for the echo. For example, pi/2 becomes
    // 90.
    if (a->type == RTANG) {
      degrees = a->real / kDegree;
    } else if (a->type == RTREAL) {
      degrees = a->real;
    } else if (a->type == RTSHORT || a->type == RTLONG) {
      degrees = (double)a->number;
    } else if (a->isPause()) {
      AcstubAnswer answer;
      if (!acstub::NextAnswer("angle", prompt, answer)) return RTCAN;
      if (IsEsc(answer.value)) {
        acutPrintf(L"*Cancel*\n");
        return RTCAN;
      }
      double pt[3];
      // A number is tried before a point, so an answer that parses as a number is always taken as
      // degrees.
      if (acstub::ParseNumber(answer.value, degrees)) {
      } else if (acstub::ParsePoint(answer.value, pt)) {
        // The angle runs from the insertion point to the answered point in the XY plane, and Z is
        // ignored. With base 1,1 and answer 1,4, atan2(3,0) is pi/2, which gives 90 degrees.
        degrees = atan2(pt[1] - base[1], pt[0] - base[0]) / kDegree;
      } else {
        acstubFailInput(answer.where + ": \"" + answer.value + "\" is neither an angle nor a point");
        return RTCAN;
      }
    } else if (a->type != RTSTR || !acstub::ParseNumber(acstub::Utf8(a->text), degrees)) {
      return fail(L"Invalid angle.");
    }
    acutPrintf(L"%ls\n", Show(degrees).c_str());
    radians = degrees * kDegree;
    return RTNORM;
  }

  // This is only a reference, so the vector must outlive the Insert. acedCommandS keeps `rest`
  // alive until run() returns.
  const std::vector<Arg>& args_;
  size_t pos_ = 0;
};
}  // namespace

// Collects the variadic (type, value) pairs until RTNONE or 0. It then needs the first argument to
// be a string naming the command, and only INSERT is run.
int acedCommandS(int rtype, ...) {
  std::vector<Arg> args;
  va_list ap;
  va_start(ap, rtype);
  for (int type = rtype; type != RTNONE && type != 0; type = va_arg(ap, int)) {
    Arg a;
    a.type = type;
    switch (type) {
      case RTSTR: {
        const ACHAR* s = va_arg(ap, const ACHAR*);
        a.text = s ? s : L"";
        break;
      }
      case RTREAL:
      case RTANG:
      // RTORINT is read as a double, like RTREAL.
      case RTORINT:
        a.real = va_arg(ap, double);
        break;
      case RTSHORT:
      case RTLONG:
        // Both RTSHORT and RTLONG are read as an int.
        a.number = va_arg(ap, int);
        break;
      case RTPOINT:
      case RT3DPOINT: {
        const double* p = va_arg(ap, const double*);
        // A null pointer leaves the point at 0,0,0.
        if (p) memcpy(a.pt, p, 3 * sizeof(double));  // an ads_point has three, also for RTPOINT
        break;
      }
      // One unsupported type aborts the whole call before anything runs.
      default:
        va_end(ap);
        acutPrintf(L"\nacedCommandS: unsupported argument type %d\n", type);
        return RTERROR;
    }
    args.push_back(a);
  }
  va_end(ap);
  // No arguments at all, or a first argument that is not a string, gives RTERROR without echoing
  // anything.
  if (args.empty() || args[0].type != RTSTR) return RTERROR;
  std::wstring name = args[0].text;
  acutPrintf(L"\nCommand: %ls", name.c_str());
  while (!name.empty() && (name[0] == L'_' || name[0] == L'.')) name.erase(0, 1);
  // The echo above shows the name as given, and the comparison uses it after the leading '_' and
  // '.' prefixes are stripped. For example, "_.insert" is compared as "insert".
  if (!acstub::SameName(name, L"INSERT")) {
    acutPrintf(L"\nUnknown command \"%ls\".\n", name.c_str());
    return RTERROR;
  }
  // The command name itself is dropped, so Insert's first next() returns the block name.
  std::vector<Arg> rest(args.begin() + 1, args.end());
  return Insert(rest).run();
}
