// The project export: the products the user picks, in one or more selections,
// written with the dictionary and the open product database into one ZIP
// file ("Project.xml", "Tarnzvd.wlx", "Kerlo.zvd"). Nothing of the drawing
// changes; a failure after the file was chosen leaves no file of the export's
// behind and an earlier file of the chosen name as it was, and a target that
// is one of the files packed is refused before anything is written.
#include "KerloApp.h"

#include "AcadPrintf.h"
#include "FileDialogs.h"
#include "InfoXData.h"
#include "ObjectHolder.h"
#include "PluginTitle.h"
#include "ProjectFile.h"
#include "ProjectItemPlacement.h"
#include "ReportException.h"

#include <acad/AcDbEntities.h>
#include <acad/AcRx.h>
#include <ticpp.h>

#include <stdio.h>
#include <string.h>
#include <time.h>

namespace {

// Results of ExportBlock.
enum {
  EXPORT_BLOCK_ADDED = 0,
  EXPORT_BLOCK_EMPTY = -1,      // nothing of the plug-in's in the selection
  EXPORT_BLOCK_DONE = 1,        // Enter or an empty selection
  EXPORT_BLOCK_CANCELLED = -2,  // Esc
  EXPORT_BLOCK_FAILED = -3,
};

// "Kerlo_YYYYMMDDhhmmss.zip" from the local time.
void DefaultProjectFileName(char* name, size_t size) {
  time_t now = time(nullptr);
  struct tm local = {};
  localtime_s(&local, &now);
  snprintf(name, size, "%s%s_%04d%02d%02d%02d%02d%02d.zip", "", "Kerlo", local.tm_year + 1900, local.tm_mon + 1,
           local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

// Exports one object of the selection into block; skipped when it has no
// record. Throws when the object cannot be read.
void ExportObject(KerloApp* app, AcDbObjectId id, ticpp::Element& block) {
  ticpp::Element item;
  if (ReadXData(app, id, &block, &item) < 0 || !item) return;
  ObjectHolder<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) throw "Can't open exporting object for reading";
  if (!AddPlacementAttributes(entity.get(), item)) throw "Can't get block reference, text or mtext object";
}

}  // namespace

int KerloApp::ExportBlock(ticpp::Element& project) {
  try {
    AcadPrintf("\n%s: Select a hood. (press Enter after the last hood):", KERLO_PLUGIN_TITLE);
    SelectionSet selection;
    const int rc = selection.Get(nullptr, nullptr);
    if (rc != RTNORM) return rc == RTCAN ? EXPORT_BLOCK_CANCELLED : EXPORT_BLOCK_DONE;
    if (selection.Length() <= 0) return EXPORT_BLOCK_DONE;
    ticpp::Element block("block");
    for (Adesk::Int32 i = 0; i < selection.Length(); ++i) {
      AcDbObjectId id;
      if (!selection.ObjectAt(i, id)) return EXPORT_BLOCK_FAILED;
      ExportObject(this, id, block);
    }
    if (block.NoChildren()) return EXPORT_BLOCK_EMPTY;
    project.InsertEndChild(block);
    return EXPORT_BLOCK_ADDED;
  } catch (...) {
    ReportException("ExportBlock");
    return EXPORT_BLOCK_FAILED;
  }
}

int KerloApp::ExportProject() {
  char file[FILE_DIALOG_PATH_SIZE] = "";
  try {
    // A project carries the database its products come from: without an open
    // one, the stored name may be any other file.
    if (Database < 0) throw "Can't open project database";
    ticpp::Element project("project");
    int blocks = 0;
    for (;;) {
      const int rc = ExportBlock(project);
      if (rc == EXPORT_BLOCK_ADDED) ++blocks;
      else if (rc == EXPORT_BLOCK_DONE) break;
      else if (rc == EXPORT_BLOCK_CANCELLED) throw "Cancelled by user";
      else if (rc < EXPORT_BLOCK_CANCELLED) throw "Can't export block";
    }
    if (blocks == 0) throw "No Kerlo's object exported.\n";

    DefaultProjectFileName(file, sizeof file);
    if (!SaveFileDialog(adsw_acadMainWnd(), "ZIP (*.zip)|*.zip||", nullptr, file, "Export Kerlo project as"))
      return IDCANCEL;
    // Nothing is written before the target is known to be none of the files
    // packed and they are read whole.
    RefuseTargetOverPackedFiles(file, DictionaryPath, TK_DB_Name);
    ProjectFileContent content;
    content.description = project.ToString();
    ReadPackedFiles(DictionaryPath, TK_DB_Name, content);
    WriteProjectFile(file, content);
    return 0;
  } catch (...) {
    ReportException("ExportProject");
    return -1;
  }
}
