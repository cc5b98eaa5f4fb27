// A small ObjectARX module of our own that calls the stand-in AutoCAD the way the
// product's modules do: registration, block building, INSERT with pauses, picks
// and selections, XData chains, texts in the current space.
#include "acad/acad.h"

#include <windows.h>
#include <commdlg.h>

#include <exception>
#include <string>
#include <stdexcept>
#include <string.h>
#include <wchar.h>

ACRX_DEFINE_API_VERSION()

namespace {
const ACHAR* const kGroup = L"ACSTUB_TEST";
const ACHAR* const kBlock = L"TBlock";
const ACHAR* const kApp = L"AcstubTest";

// Fetched from the registry on each call rather than cached.
AcEdCommandStack* Commands() { return AcEdCommandStack::cast(acrxSysRegistry()->at(L"ACAD_REGISTERED_COMMANDS")); }

// Null when no drawing is current (see NoWorkingDrawingGivesNull in OpenCloseTest).
AcDbDatabase* Db() { return acdbHostApplicationServices()->workingDatabase(); }

void PrintHandle(const ACHAR* label, AcDbObjectId id) {
  ACHAR buf[300];
  // Writes the handle as text into a 300-character buffer.
  id.handle().getIntoAsciiBuffer(buf, 300);
  acutPrintf(L"%ls %ls\n", label, buf);
}

// Appends an entity to a block by name, as the product's block builder does.
void Append(const ACHAR* block, AcDbEntity* ent) {
  AcDbBlockTable* bt = nullptr;
  AcDbBlockTableRecord* rec = nullptr;
  // The entity is never added on this path, so closing it deletes it.
  if (Db()->getBlockTable(bt, AcDb::kForRead) != Acad::eOk) {
    ent->close();
    return;
  }
  // The table is closed straight after getAt, so only the record stays open while the entity is
  // appended.
  Acad::ErrorStatus es = bt->getAt(block, rec, AcDb::kForWrite);
  bt->close();
  if (es == Acad::eOk) {
    rec->appendAcDbEntity(ent);
    rec->close();
  }
  // Closed in every case. An appended entity closes inside the drawing; one that was not appended
  // is deleted.
  ent->close();
}

// A block of 1000 x 400 x 300: a line, a circle, an arc, an ellipse and a face
// with two invisible edges.
void BuildBlock() {
  AcDbBlockTable* bt = nullptr;
  // The table is opened for write because a record is added to it.
  if (Db()->getBlockTable(bt, AcDb::kForWrite) != Acad::eOk) return;
  AcDbBlockTableRecord* rec = new AcDbBlockTableRecord;
  rec->setName(kBlock);
  // add fails if TBUILD runs a second time. rec is closed either way, and closing a record that
  // was never added deletes it.
  Acad::ErrorStatus es = bt->add(rec);
  rec->close();
  bt->close();
  acutPrintf(L"block %ls: %d\n", kBlock, (int)es);
  // Stops before appending when the block could not be added, so Append finds no block to fill.
  if (es != Acad::eOk) return;
  Append(kBlock, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
  Append(kBlock, new AcDbCircle(AcGePoint3d(500, 200, 0), AcGeVector3d::kZAxis, 200));
  Append(kBlock, new AcDbArc(AcGePoint3d(500, 200, 0), AcGeVector3d::kZAxis, 100, 0, 3.14159265358979323846));
  Append(kBlock, new AcDbEllipse(AcGePoint3d(500, 200, 300), AcGeVector3d::kZAxis, AcGeVector3d(100, 0, 0), 0.5));
  Append(kBlock, new AcDbFace(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(1000, 400, 0), true, true,
                              false, false));
}

// Selection mode "L" picks the last entity. Any failure gives a null id.
AcDbObjectId LastId() {
  ads_name ss, ent;
  AcDbObjectId id;
  if (acedSSGet(L"L", nullptr, nullptr, nullptr, ss) != RTNORM) return id;
  if (acedSSName(ss, 0, ent) == RTNORM) acdbGetObjectId(id, ent);
  acedSSFree(ss);
  return id;
}

void Insert() {
  // Each "\\" pauses for user input: the first for the insertion point, the second for the
  // rotation. The two 1.0 values give the X and Y scale.
  int rc = acedCommandS(RTSTR, L"_.INSERT", RTSTR, kBlock, RTSTR, L"\\", RTREAL, 1.0, RTREAL, 1.0, RTSTR, L"\\",
                        RTNONE);
  acutPrintf(L"INSERT: %d\n", rc);
  if (rc != RTNORM) return;
  ads_name ss, ent;
  AcDbObjectId id;
  // The new reference is found as the last entity in the drawing.
  if (acedSSGet(L"L", nullptr, nullptr, nullptr, ss) != RTNORM) return;
  acedSSName(ss, 0, ent);
  acdbGetObjectId(id, ent);
  acedSSFree(ss);
  AcDbBlockReference* ref = nullptr;
  if (acdbOpenObject(ref, id, AcDb::kForRead) != Acad::eOk) return;
  AcDbExtents ext;
  ref->geometricExtents(ext);
  PrintHandle(L"last", id);
  acutPrintf(L"position %.3f,%.3f,%.3f rotation %.3f layer %ls\n", ref->position().x, ref->position().y,
             ref->position().z, ref->rotation() * 180 / 3.14159265358979323846, ref->layer());
  acutPrintf(L"extents %.3f,%.3f,%.3f %.3f,%.3f,%.3f\n", ext.minPoint().x, ext.minPoint().y, ext.minPoint().z,
             ext.maxPoint().x, ext.maxPoint().y, ext.maxPoint().z);
  ref->close();
}

void Select() {
  acutPrintf(L"\nSelect some:");
  ads_name ss;
  // With no mode string, the user picks freely until the selection ends.
  int rc = acedSSGet(nullptr, nullptr, nullptr, nullptr, ss);
  acutPrintf(L"select: %d\n", rc);
  if (rc != RTNORM) return;
  Adesk::Int32 n = 0;
  acedSSLength(ss, &n);
  for (Adesk::Int32 i = 0; i < n; ++i) {
    ads_name ent;
    AcDbObjectId id;
    // Stops at the first item whose name or object id cannot be obtained.
    if (acedSSName(ss, i, ent) != RTNORM || acdbGetObjectId(id, ent) != Acad::eOk) break;
    PrintHandle(L"item", id);
  }
  acedSSFree(ss);
}

void Pick() {
  const ACHAR* prompts[2] = {L"\nTest: Select one object:", L""};
  ads_name ss;
  // ":$" takes the prompts from the array (select, then remove), and ":S" ends after a single
  // selection.
  int rc = acedSSGet(L":$:S", prompts, nullptr, nullptr, ss);
  acutPrintf(L"pick: %d\n", rc);
  if (rc != RTNORM) return;
  ads_name ent;
  AcDbObjectId id;
  acedSSName(ss, 0, ent);
  acdbGetObjectId(id, ent);
  acedSSFree(ss);
  PrintHandle(L"picked", id);
}

// Writes "KEY=value" on the last entity as the product's XData toolkit does: the
// strings come from acad_malloc, the chain goes back through setXData.
void XData() {
  AcDbEntity* ent = nullptr;
  // A null id from LastId makes the open fail, and the command does nothing.
  if (acdbOpenObject(ent, LastId(), AcDb::kForWrite) != Acad::eOk) return;
  // Registered first; an unregistered application makes setXData fail with eRegappIdNotFound.
  acdbRegApp(kApp);
  resbuf* head = acutNewRb(1001);
  head->resval.rstring = (ACHAR*)acad_malloc((wcslen(kApp) + 1) * sizeof(ACHAR));
  memcpy(head->resval.rstring, kApp, (wcslen(kApp) + 1) * sizeof(ACHAR));
  resbuf* item = acutNewRb(1000);
  const ACHAR* text = L"Lines=3";
  item->resval.rstring = (ACHAR*)acad_malloc((wcslen(text) + 1) * sizeof(ACHAR));
  memcpy(item->resval.rstring, text, (wcslen(text) + 1) * sizeof(ACHAR));
  head->rbnext = item;
  acutPrintf(L"setXData: %d\n", (int)ent->setXData(head));
  // setXData keeps its own copy, so the chain is freed here.
  acutRelRb(head);
  ent->close();
}

// A text and an MText in the space the user works in (TILEMODE and CVPORT).
void Texts() {
  resbuf cvport;
  if (acedGetVar(L"CVPORT", &cvport) != RTNORM) {
    acutPrintf(L"texts: 22\n");
    return;
  }
  AcDbBlockTable* bt = nullptr;
  if (Db()->getBlockTable(bt, AcDb::kForRead) != Acad::eOk) return;
  // Paper space is used only when TILEMODE is 0 and CVPORT is 1. A new drawing (TILEMODE 1, CVPORT
  // 2) gets model space.
  const ACHAR* space = (!Db()->tilemode() && cvport.resval.rint == 1) ? ACDB_PAPER_SPACE : ACDB_MODEL_SPACE;
  AcDbTextStyleTable* styles = nullptr;
  AcDbObjectId style;
  if (Db()->getTextStyleTable(styles, AcDb::kForRead) == Acad::eOk) {
    styles->getAt(L"STANDARD", style);
    styles->close();
  }
  AcDbText* text = new AcDbText(AcGePoint3d(10, 20, 0), L"Label 100%", style, 100, 0.5);
  text->setHorizontalMode(AcDb::kTextMid);
  text->setVerticalMode(AcDb::kTextVertMid);
  // With middle alignment the text is placed by its alignment point, so it is set to the same
  // point as the position.
  text->setAlignmentPoint(AcGePoint3d(10, 20, 0));
  AcDbMText* mtext = new AcDbMText;
  // Longer than one DXF group holds (250 characters).
  std::wstring contents = L"KERLO \\P1 x 2\u00e4 ";
  while (contents.size() < 600) contents += L"Supply 12 l/s, ";
  mtext->setContents(contents.c_str());
  mtext->setTextStyle(style);
  mtext->setTextHeight(100);
  mtext->setAttachment(AcDbMText::kTopLeft);
  mtext->setFlowDirection(AcDbMText::kByStyle);
  mtext->setLocation(AcGePoint3d(0, -500, 0));
  AcDbBlockTableRecord* rec = nullptr;
  // The block table stays open for read until the target space has been fetched.
  Acad::ErrorStatus es = bt->getAt(space, rec, AcDb::kForWrite);
  bt->close();
  if (es == Acad::eOk) {
    rec->appendAcDbEntity(text);
    rec->appendAcDbEntity(mtext);
    rec->close();
  }
  // The entities are closed after the append; if the append failed, closing them deletes them.
  text->draw();
  text->close();
  mtext->close();
  acutPrintf(L"texts in %ls\n", space);
}

void GetPoint() {
  ads_point pt;
  // acedGetPoint returns the point in the UCS, and acdbUcs2Wcs converts it before printing. On
  // cancel or error the return code is printed instead.
  int rc = acedGetPoint(nullptr, L"\nTest: Select position:", pt);
  ads_point wcs;
  if (rc == RTNORM && acdbUcs2Wcs(pt, wcs, 0) == RTNORM) acutPrintf(L"point: %.1f,%.1f,%.1f\n", wcs[0], wcs[1], wcs[2]);
  else acutPrintf(L"point: %d\n", rc);
}

// A message box owned by the main window, as the product shows its warnings.
void MessageBoxCmd() {
  // MB_TASKMODAL, together with the main window as owner, keeps the box above the host window.
  int rc = MessageBoxW(adsw_acadMainWnd(), L"Tarnvik systems can not be found.", L"Test plugin",
                       MB_YESNO | MB_ICONWARNING | MB_TASKMODAL);
  acutPrintf(L"msgbox: %d\n", rc);
}

// A save-file dialog owned by the main window.
void FileDialogCmd() {
  wchar_t file[MAX_PATH] = L"Test_1.zip";
  OPENFILENAMEW ofn = {};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = adsw_acadMainWnd();
  // The filter is pairs of strings ended by an extra nul.
  ofn.lpstrFilter = L"ZIP (*.zip)\0*.zip\0\0";
  ofn.lpstrFile = file;
  ofn.nMaxFile = MAX_PATH;
  ofn.lpstrTitle = L"Export test project as";
  ofn.lpstrDefExt = L"zip";
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
  // After a cancel, CommDlgExtendedError gives 0; any other value marks a dialog failure.
  if (GetSaveFileNameW(&ofn)) acutPrintf(L"file: %ls\n", file);
  else acutPrintf(L"file: cancelled %lu\n", CommDlgExtendedError());
}

// Leaves the last entity open and a selection set unfreed, as a faulty command would.
void Leak() {
  AcDbEntity* ent = nullptr;
  acdbOpenObject(ent, LastId(), AcDb::kForRead);
  ads_name ss;
  acedSSGet(L"L", nullptr, nullptr, nullptr, ss);
}

void Throw() { throw std::runtime_error("thrown by a test command"); }

void Crash() {
  volatile int* nowhere = nullptr;
  *nowhere = 1;
}

struct Entry {
  const ACHAR* name;
  AcRxFunctionPtr func;
};
// Twelve entries, the count that the failed-initialisation test expects to find removed.
const Entry kCommands[] = {{L"TBUILD", BuildBlock}, {L"TINSERT", Insert}, {L"TSELECT", Select},
                           {L"TPICK", Pick},        {L"TXDATA", XData},   {L"TTEXTS", Texts},
                           {L"TPOINT", GetPoint},   {L"TTHROW", Throw},   {L"TCRASH", Crash},
                           {L"TMSGBOX", MessageBoxCmd}, {L"TFILEDLG", FileDialogCmd},
                           {L"TLEAK", Leak}};
}  // namespace

extern "C" __declspec(dllexport) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      // Every command is registered before the failure check, so a failed init leaves all of them
      // for the host to remove.
      for (const Entry& e : kCommands) Commands()->addCommand(kGroup, e.name, e.name, ACRX_CMD_MODAL, e.func);
      // Tests make the initialisation fail after the commands are registered.
      if (GetEnvironmentVariableW(L"ACSTUB_TESTMOD_FAIL_INIT", nullptr, 0) > 0) return AcRx::kRetError;
      acrxRegisterService(L"ACSTUBTEST");
      acrxUnlockApplication(appId);
      AcRxDynamicLinker::cast(acrxSysRegistry()->at(L"DynamicLinker"))->registerAppMDIAware(appId);
      return AcRx::kRetOK;
    case AcRx::kUnloadAppMsg: {
      // Removes the whole group registered in kInitAppMsg.
      Commands()->removeGroup(kGroup);
      // remove hands back ownership of the service, so it is deleted here.
      AcRxObject* service = AcRxDictionary::cast(acrxSysRegistry()->at(L"ServiceDictionary"))->remove(L"ACSTUBTEST");
      delete service;
      return AcRx::kRetOK;
    }
    default:
      // Every other message is acknowledged without action.
      return AcRx::kRetOK;
  }
}
