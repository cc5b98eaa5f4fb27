// The host's own commands for setting up and checking tests:
//   ARXLOAD <path>            load an ObjectARX module (relative to the script)
//   ARXUNLOAD <name>          unload one (kUnloadAppMsg)
//   APPMSG <name> <n>         send message n to a loaded module
//   SETVAR TILEMODE <0|1> | CVPORT <n|unreadable> | CLAYER <layer>
//   LAYER <name> MAKE [colour] | ON | OFF | FREEZE | THAW | LOCK | UNLOCK
//   REMOVESTYLE <name>        take a text style out of the drawing
//   ERASE <handle|last>       erase an entity
//   LINE <x,y[,z]> <x,y[,z]>  draw a line in the current space
//   COPY <handle|last> <dx,dy[,dz]>   copy an entity with its XData (CopyCommand.cpp)
//   XDATA <handle|last> <app> <old> <new>   replace one XData string (XDataCommand.cpp)
//   NEW | OPEN <file.dxf> | SAVE <file.dxf> | DUMP <file>
//   SETENV <name> [value]     set (or, without a value, remove) an environment variable
//   HOSTSRV START [options] | STOP   run the host product's automation server (HostServerCommand.cpp)
//   QUIT                      end the script here
// An argument that holds blanks is written in double quotes ("C:\my drawings\a.dxf").
#include "HostSession.h"
#include "acad/acstubFile.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>

namespace acadhost {
namespace {
AcDbDatabase* Db() { return acdbHostApplicationServices()->workingDatabase(); }

std::wstring W(const std::string& s) { return acstubFromUtf8(s); }

std::string Upper(std::string s) {
  for (auto& c : s) c = (char)toupper((unsigned char)c);
  return s;
}
}  // namespace

bool ParsePoint(const std::string& text, AcGePoint3d& p) {
  double v[3] = {0, 0, 0};
  int n = 0;
  size_t start = 0;
  while (n < 3) {
    size_t comma = text.find(',', start);
    std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    char* end = nullptr;
    v[n++] = strtod(part.c_str(), &end);
    if (part.empty() || !end || *end) return false;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (n < 2) return false;
  p.set(v[0], v[1], v[2]);
  return true;
}

AcDbObjectId EntityNamed(const std::string& which) {
  AcDbObjectId id;
  if (Lower(which) == "last") {
    id = acstubLastEntity();
  } else if (Db()) {
    Db()->getAcDbObjectId(id, false, AcDbHandle(W(which).c_str()));
  }
  return id;
}

bool Session::RunHostCommand(const std::string& word, const std::vector<std::string>& args, const Line& line) {
  // A line holds its command's arguments and nothing more: a path with blanks
  // is quoted, and a word too many is refused rather than dropped.
  auto takes = [&](size_t least, size_t most) {
    if (args.size() >= least && args.size() <= most) return true;
    std::string count = least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
    Fail(line.where + ": " + Upper(word) + " takes " + count + " argument(s), the line has " +
         std::to_string(args.size()) + " (a path with blanks is written in double quotes)");
    return false;
  };
  auto status = [&](bool ok, const std::string& what) {
    if (!ok) Fail(line.where + ": " + what);
  };
  if (word == "quit") {
    if (!takes(0, 0)) return true;
    quit_ = true;
  } else if (word == "arxload") {
    if (!takes(1, 1)) return true;
    std::wstring path = ResolvePath(args[0]);
    acutPrintf(L"\nCommand: ARXLOAD %ls\n", path.c_str());
    if (acedArxLoad(path.c_str()) <= 0) {
      DWORD error = GetLastError();
      acutPrintf(L"ARXLOAD: %ls was not loaded (error %lu)\n", path.c_str(), error);
    }
  } else if (word == "arxunload") {
    if (!takes(1, 1)) return true;
    status(acedArxUnload(W(args[0]).c_str()) == RTNORM, "ARXUNLOAD " + args[0] + " failed");
  } else if (word == "appmsg") {
    if (!takes(2, 2)) return true;
    int rc = acstubSendAppMessage(W(args[0]).c_str(), atoi(args[1].c_str()));
    acutPrintf(L"\nAPPMSG %ls %ls: %d\n", W(args[0]).c_str(), W(args[1]).c_str(), rc);
    if (rc == -1) Fail(line.where + ": no application " + args[0]);
  } else if (word == "setvar") {
    if (!takes(2, 2)) return true;
    std::string var = Lower(args[0]);
    if (var == "tilemode" && Db()) {
      Db()->setTilemode(atoi(args[1].c_str()) != 0);
    } else if (var == "cvport") {
      bool readable = Lower(args[1]) != "unreadable";
      acstubSetCvport(readable ? atoi(args[1].c_str()) : 2, readable);
    } else if (var == "clayer") {
      resbuf rb = {};
      rb.restype = RTSTR;
      std::wstring name = W(args[1]);
      rb.resval.rstring = &name[0];
      status(acedSetVar(L"CLAYER", &rb) == RTNORM, "no layer " + args[1]);
    } else {
      Fail(line.where + ": SETVAR knows TILEMODE, CVPORT and CLAYER");
    }
  } else if (word == "layer") {
    if (!takes(2, 3)) return true;
    layer(args, line);
  } else if (word == "removestyle") {
    if (!takes(1, 1)) return true;
    AcDbTextStyleTable* table = nullptr;
    AcDbTextStyleTableRecord* style = nullptr;
    bool ok = Db() && Db()->getTextStyleTable(table, AcDb::kForRead) == Acad::eOk;
    if (ok) {
      ok = table->getAt(W(args[0]).c_str(), style, AcDb::kForWrite) == Acad::eOk;
      table->close();
    }
    if (ok) {
      ok = style->erase() == Acad::eOk;
      style->close();
    }
    status(ok, "no text style " + args[0]);
  } else if (word == "erase") {
    if (!takes(1, 1)) return true;
    erase(args[0], line);
  } else if (word == "line") {
    if (!takes(2, 2)) return true;
    AcGePoint3d a, b;
    if (!ParsePoint(args[0], a) || !ParsePoint(args[1], b)) {
      Fail(line.where + ": LINE needs two points x,y[,z]");
      return true;
    }
    AcDbLine* ln = new AcDbLine(a, b);
    AcDbBlockTable* bt = nullptr;
    AcDbBlockTableRecord* space = nullptr;
    AcDbObjectId spaceId;
    resbuf cvport = {};
    bool paper = Db() && !Db()->tilemode() && acedGetVar(L"CVPORT", &cvport) == RTNORM && cvport.resval.rint == 1;
    bool ok = Db() && Db()->getBlockTable(bt, AcDb::kForRead) == Acad::eOk;
    if (ok) {
      ok = bt->getAt(paper ? ACDB_PAPER_SPACE : ACDB_MODEL_SPACE, space, AcDb::kForWrite) == Acad::eOk;
      bt->close();
    }
    if (ok) {
      ok = space->appendAcDbEntity(ln) == Acad::eOk;
      space->close();
    }
    ln->close();  // deletes it when it was not added
    status(ok, "LINE could not be added");
  } else if (word == "copy") {
    if (!takes(2, 2)) return true;
    copy(args[0], args[1], line);
  } else if (word == "xdata") {
    if (!takes(4, 4)) return true;
    xdata(args, line);
  } else if (word == "setenv") {
    if (!takes(1, 2)) return true;
    std::wstring name = W(args[0]), value = args.size() > 1 ? W(args[1]) : L"";
    // Both the process block (GetEnvironmentVariable) and the C runtime's (getenv).
    SetEnvironmentVariableW(name.c_str(), args.size() > 1 ? value.c_str() : nullptr);
    _wputenv((name + L"=" + value).c_str());
  } else if (word == "hostsrv") {
    if (!takes(1, (size_t)-1)) return true;
    hostServer(args, line);
  } else if (word == "new") {
    if (!takes(0, 0)) return true;
    acstubNewDrawing();
  } else if (word == "open") {
    if (!takes(1, 1)) return true;
    std::string error;
    bool opened = acstubOpenDxf(ResolvePath(args[0]), error);
    status(opened, "OPEN: " + error);  // the message once the reader has said what was wrong
  } else if (word == "save") {
    if (!takes(1, 1)) return true;
    std::string error;
    bool saved = acstubSaveDxf(Db(), ResolvePath(args[0]), error);
    status(saved, "SAVE: " + error);
  } else if (word == "dump") {
    if (!takes(1, 1)) return true;
    status(AcstubWriteWholeFile(ResolvePath(args[0]), acstubDumpDrawing(Db())), "DUMP: cannot write " + args[0]);
  } else {
    return false;
  }
  return true;
}

void Session::layer(const std::vector<std::string>& args, const Line& line) {
  std::wstring name = W(args[0]);
  std::string state = Lower(args[1]);
  AcDbLayerTable* table = nullptr;
  if (!Db() || Db()->getLayerTable(table, state == "make" ? AcDb::kForWrite : AcDb::kForRead) != Acad::eOk) {
    Fail(line.where + ": the layer table cannot be opened");
    return;
  }
  if (state == "make") {
    AcDbLayerTableRecord* rec = new AcDbLayerTableRecord;
    rec->setName(name.c_str());
    if (args.size() > 2) rec->setColorIndex((Adesk::UInt16)atoi(args[2].c_str()));
    AcDbObjectId continuous;
    AcDbLinetypeTable* lt = nullptr;
    if (Db()->getLinetypeTable(lt) == Acad::eOk) {
      lt->getAt(L"CONTINUOUS", continuous);
      lt->close();
    }
    rec->setLinetypeObjectId(continuous);
    Acad::ErrorStatus es = table->add(rec);
    rec->close();  // deletes it when it was not added
    table->close();
    if (es != Acad::eOk) Fail(line.where + ": the layer cannot be added");
    return;
  }
  AcDbLayerTableRecord* rec = nullptr;
  Acad::ErrorStatus es = table->getAt(name.c_str(), rec, AcDb::kForWrite);
  table->close();
  if (es != Acad::eOk) {
    Fail(line.where + ": no layer " + args[0]);
    return;
  }
  if (state == "on") rec->setIsOff(false);
  else if (state == "off") rec->setIsOff(true);
  else if (state == "freeze") rec->setIsFrozen(true);
  else if (state == "thaw") rec->setIsFrozen(false);
  else if (state == "lock") rec->setIsLocked(true);
  else if (state == "unlock") rec->setIsLocked(false);
  else Fail(line.where + ": LAYER states are MAKE ON OFF FREEZE THAW LOCK UNLOCK");
  rec->close();
}

void Session::erase(const std::string& which, const Line& line) {
  AcDbObjectId id = EntityNamed(which);
  AcDbEntity* ent = nullptr;
  if (id.isNull() || acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) {
    Fail(line.where + ": no entity " + which + " to erase");
    return;
  }
  ent->erase();
  ent->close();
}

}  // namespace acadhost
