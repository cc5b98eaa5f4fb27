// The project import: the project file's database and dictionary become the
// open database for the time of the import, each "block" of its description
// goes into the host project, and the database that was open before is open
// again at the end with the user's own choice of database. A project file
// comes from outside: its description is checked whole before the first block
// is imported, and a file that cannot be used imports nothing. An import that
// a block stops ends with a line saying how far it got.
#include "KerloApp.h"

#include "AcadPrintf.h"
#include "DownloadedDatabaseFile.h"
#include "FileDialogs.h"
#include "ImportStopped.h"
#include "PluginTitle.h"
#include "ProjectDescription.h"
#include "ReportException.h"
#include "ZipArchive.h"

#include <acad/AcRx.h>
#include <ticpp.h>

#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include <unzip.h>

#include <iterator>
#include <string>

namespace {

const char kDescriptionEntry[] = "Project.xml";
const char kDictionaryEntry[] = "Tarnzvd.wlx";
const char kDatabaseEntry[] = "Kerlo.zvd";

// A temporary file of a name of its own (created empty by the naming), so
// that no copy ever takes the name of the open downloaded database, another
// session's copy or a file left from before; deleted when the holder goes.
class TemporaryCopy {
public:
  TemporaryCopy() = default;
  ~TemporaryCopy() {
    if (!path_.empty()) DeleteFileA(path_.c_str());
  }
  TemporaryCopy(const TemporaryCopy&) = delete;
  TemporaryCopy& operator=(const TemporaryCopy&) = delete;

  // false when no file can be made or its name does not fit a path field.
  bool Create() { return CreateDownloadFile(path_) && path_.size() < KERLO_PATH_SIZE; }
  const char* Path() const { return path_.c_str(); }

private:
  std::string path_;
};

// What an extraction's result means, for the line that says why an entry of
// the project file cannot be used.
std::string UnzipResultText(int result) {
  // The ZIP library's read passes zlib's codes, which meet the wrappers' own.
  switch (result) {
    case -1: return "the file is no ZIP archive or cannot be read";
    case -2: return "the entry is missing";
    case -3: return "the entry cannot be opened or is damaged";
    case -4: return "the temporary copy cannot be made (or its path does not fit)";
    case -5: return "the entry cannot be read or its copy not written";
    case UNZIP_TOO_LARGE: return "the entry is larger than any project's";
    case UNZ_CRCERROR: return "the entry is damaged (CRC error)";
    default: return "the entry is damaged (" + std::to_string(result) + ")";
  }
}

// Why an entry cannot be used: the method it is stored with when the reader
// does not take that method, else what the result means.
std::string WhyNotExtracted(int result, const char* file, const char* entry) {
  if (result != UNZIP_UNSUPPORTED_METHOD) return UnzipResultText(result);
  return "the entry is stored with compression method " + std::to_string(ZipEntryMethod(file, entry)) +
         ", which this reader does not take";
}

// Throws failure when result is negative, after a line naming the entry and why.
void RequireExtracted(int result, const char* file, const char* entry, const char* failure) {
  if (result >= 0) return;
  AcadPrintf("\n%s: %s of \"%s\": %s\n", KERLO_PLUGIN_TITLE, entry, file,
             WhyNotExtracted(result, file, entry).c_str());
  throw failure;
}

// The initial folder of the file dialog: drive and folder of path; "" (the
// dialog's own choice) when they do not fit rather than a cut folder.
std::string FolderOf(const char* path) {
  char drive[_MAX_DRIVE] = "", folder[_MAX_DIR] = "";
  if (_splitpath_s(path, drive, sizeof drive, folder, sizeof folder, nullptr, 0, nullptr, 0) != 0) return "";
  return std::string(drive) + folder;
}

// The database choice of a KerloApp as it was before the import.
struct SavedDatabaseChoice {
  explicit SavedDatabaseChoice(const KerloApp& app) : type(app.DatabaseType) {
    memcpy(dictionary, app.DictionaryPath, sizeof dictionary);
    memcpy(name, app.TK_DB_Name, sizeof name);
    memcpy(local, app.TK_DB_Local_Name, sizeof local);
  }
  unsigned type;
  char dictionary[KERLO_PATH_SIZE];
  char name[KERLO_PATH_SIZE];
  char local[KERLO_PATH_SIZE];
};

// Hands each "block" of project to the app's ImportBlock, in order; the first
// that gives a negative result ends the import with a line saying how far it
// got.
void ImportBlocks(KerloApp& app, const ticpp::Element& project) {
  const ticpp::ElementRange range = project.ChildElements("block");
  const int blocks = static_cast<int>(std::distance(range.begin(), range.end()));
  int imported = 0;
  for (ticpp::Element block : range) {
    bool cancelled = false;
    if (app.ImportBlock(block, &cancelled) < 0) {
      // The block has reported its own failure; the blocks after it are
      // never imported, and the designer learns how far the project got.
      const ImportStop why = cancelled ? IMPORT_STOP_CANCELLED : IMPORT_STOP_FAILED;
      AcadPrintf("\n%s: %s\n", KERLO_PLUGIN_TITLE,
                 ImportStoppedText(imported + 1, blocks, imported, why).c_str());
      return;
    }
    ++imported;
  }
}

}  // namespace

int KerloApp::ImportProject() {
  if (GetDuctworkSystems() < 0) return -1;
  char file[FILE_DIALOG_PATH_SIZE] = "";
  const std::string initialFolder = FolderOf(TK_DB_Local_Name);
  if (!OpenFileDialog(adsw_acadMainWnd(), "Zip|*.zip||", initialFolder.c_str(), file, "Open kerlo project"))
    return 0;
  return ImportProjectFile(file);
}

int KerloApp::ImportProjectFile(const char* file) {
  if (!file) file = "";  // no archive of that name: refused with the first message
  const SavedDatabaseChoice saved(*this);
  // Declared first, deleted last: after the previous database is open again.
  TemporaryCopy dictionaryCopy, databaseCopy;
  bool databaseChanged = false;
  int result = 0;
  try {
    std::string text;
    RequireExtracted(UnzipToString(file, kDescriptionEntry, text), file, kDescriptionEntry,
                     "Can not find exported rpoject file. Selected zip file is not a file exported by Kerlo.");
    ticpp::Document description;
    ParseProjectDescription(text, description);
    const std::string problem = CheckProjectDescription(description);
    if (!problem.empty()) throw problem;

    RequireExtracted(dictionaryCopy.Create() ? UnzipToFile(file, kDictionaryEntry, dictionaryCopy.Path()) : -4, file,
                     kDictionaryEntry,
                     "Can not find database dictionary file. Selected zip file is not a file exported by Kerlo.");
    RequireExtracted(databaseCopy.Create() ? UnzipToFile(file, kDatabaseEntry, databaseCopy.Path()) : -4, file,
                     kDatabaseEntry, "Can not find database file. Selected zip file is not a file exported by Kerlo.");

    if (ChangeDatabase(KERLO_DB_LOCAL, databaseCopy.Path(), dictionaryCopy.Path()) < 0) throw "Can not open database";
    databaseChanged = true;
    ImportBlocks(*this, description.FirstChildElement());
  } catch (...) {
    ReportException("Can't import project");
    result = -1;
  }

  // A failed change left the previous database open with its names.
  if (databaseChanged) {
    // The copy must not stay open when the previous database does not open
    // again: it is deleted below.
    if (ChangeDatabase(KERLO_DB_LOCAL, saved.name, saved.dictionary) < 0) {
      KeepDatabase(-1);
      memcpy(TK_DB_Name, saved.name, sizeof TK_DB_Name);
      memcpy(DictionaryPath, saved.dictionary, sizeof DictionaryPath);
    }
    // The user's own choice of database and local file stays as it was.
    memcpy(TK_DB_Local_Name, saved.local, sizeof TK_DB_Local_Name);
    DatabaseType = saved.type;
  }
  return result;
}
