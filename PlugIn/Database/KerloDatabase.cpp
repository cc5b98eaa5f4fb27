// Choosing, downloading and checking the product database of a KerloApp.
#include "KerloApp.h"

#include "AcadPrintf.h"
#include "DatabaseIndex.h"
#include "Dbg.h"
#include "DownloadedDatabaseFile.h"
#include "HttpDownload.h"
#include "PluginTitle.h"
#include "StorageIO.h"
#include "UpdateService.h"

#include <acad/AcRx.h>
#include <ticpp.h>

#include <io.h>
#include <string.h>
#include <windows.h>

#include <memory>

namespace {

const char kVendor[] = "Kerlo";
const char kIndexStreamName[] = "KerloDbIndex";

bool FileExists(const char* path) { return path && *path && _access(path, 0) == 0; }

// The service's index as UTF-8 text; false when it cannot be downloaded.
bool DownloadIndex(const std::string& base, const DownloadLimits& limits, std::string& utf8) {
  std::unique_ptr<StorageIO> stream(StorageIO::Get(SIO_TYPE_MEMORY));
  // Created empty: the name is a label only, no file of that name is read.
  if (!stream || stream->Open(kIndexStreamName, SIO_MODE_CREATE) < 0) return false;
  // The bound keeps the stream within limits.maxBytes.
  if (DownloadFileToStorage(DatabaseIndexUrl(base).c_str(), stream.get(), limits) < 0) return false;
  int size = stream->Size();
  if (size <= 0) {
    utf8.clear();  // an empty answer: the parse reports it
    return true;
  }
  void* data = stream->GetData();
  if (!data) return false;
  utf8 = IndexTextToUtf8(data, static_cast<size_t>(size));
  stream->FreeData(data);
  return true;
}

// What the database library's result of an open means.
const char* OpenResultText(xvdb result) {
  switch (result) {
    case XV_ERR_ARGUMENT: return "no file name";
    case XV_ERR_FILE: return "the file cannot be opened or read";
    case XV_ERR_FORMAT: return "not a product database, or damaged";
    case XV_ERR_MEMORY: return "out of memory";
    case XV_ERR_TOOMANY: return "too many open databases";
    default: return "refused by the database library";
  }
}

// Opens a database file; the handle (valid or not) goes to opened. A failure
// names the file and the reason on the command line; the caller shows the
// message box.
bool OpenVendorDatabase(const char* dictionary, const char* file, xvdb& opened) {
  opened = xvopendatabase(dictionary, file, 0);
  if (opened < 0) {
    AcadPrintf("%s: Can't open product database \"%s\": %s (%d)\n", KERLO_PLUGIN_TITLE, file ? file : "",
               OpenResultText(opened), static_cast<int>(opened));
    return false;
  }
  if (!IsKerloDatabase(opened, kVendor)) {
    AcadPrintf("%s: Can't open product database \"%s\": not a %s product database\n", KERLO_PLUGIN_TITLE,
               file ? file : "", kVendor);
    return false;
  }
  return true;
}

}  // namespace

bool IsKerloDatabase(xvdb database, const char* name) {
  if (!name) return false;
  char header[129] = {0};  // one byte more than asked for: always terminated
  int16_t count = 0;
  xvfindatt(database, "000", "FILEHEADER", 1503, &count, header, 128);
  return strcmp(header, name) == 0;
}

void KerloApp::KeepDatabase(xvdb handle) {
  if (Database >= 0) xvclosedatabase(Database);
  Database = handle;
}

int KerloApp::ChangeToLocal(const char* path, const char* dictionary, xvdb& opened) {
  char savedLocal[KERLO_PATH_SIZE], savedName[KERLO_PATH_SIZE];
  memcpy(savedLocal, TK_DB_Local_Name, sizeof savedLocal);
  memcpy(savedName, TK_DB_Name, sizeof savedName);

  bool chosen = false;
  if (FileExists(path)) {
    // A path that does not fit the field is refused, never cut.
    if (!CopyPath(TK_DB_Local_Name, sizeof TK_DB_Local_Name, path)) return KERLO_DB_OPEN_FAILED;
    chosen = true;
  }
  if (!chosen) {
    std::string folder = KerloModuleFolder();
    if (!JoinPath(TK_DB_Local_Name, sizeof TK_DB_Local_Name, folder.c_str(), KERLO_DEFAULT_DATABASE) ||
        folder.empty())
      TK_DB_Local_Name[0] = 0;
  }

  if (!OpenVendorDatabase(dictionary, TK_DB_Local_Name, opened)) {
    // The open database stays, and so do the names that describe it.
    memcpy(TK_DB_Local_Name, savedLocal, sizeof savedLocal);
    memcpy(TK_DB_Name, savedName, sizeof savedName);
    return KERLO_DB_OPEN_FAILED;
  }
  KeepDatabase(opened);
  memcpy(TK_DB_Name, TK_DB_Local_Name, sizeof TK_DB_Name);
  return KERLO_DB_OK;
}

int KerloApp::ChangeToInternet(const char* dictionary, xvdb& opened) {
  if (!IsAcceptedServiceAddress(UpdateServiceAddress)) {
    DBG_WARNING(DbgFormat("Update service address refused (https or loopback http only): %s",
                          UpdateServiceAddress.c_str()));
    return KERLO_DB_DOWNLOAD_FAILED;
  }

  std::string index, name;
  if (!DownloadIndex(UpdateServiceAddress, ServiceLimits.index, index)) return KERLO_DB_DOWNLOAD_FAILED;
  try {
    if (!ChooseIndexDatabaseName(index, name)) return KERLO_DB_DOWNLOAD_FAILED;
  } catch (const ticpp::Exception& e) {
    DBG_WARNING(DbgFormat("Can't parse Tarnvik databases index file. %s", e.what()));
    return KERLO_DB_DOWNLOAD_FAILED;
  }

  // Each download goes to a new file; the open database is not touched
  // until the new one has proved to be the vendor's.
  std::string file;
  if (!CreateDownloadFile(file)) return KERLO_DB_DOWNLOAD_FAILED;
  if (file.size() >= KERLO_PATH_SIZE) {
    DeleteFileA(file.c_str());
    return KERLO_DB_DOWNLOAD_FAILED;
  }
  if (DownloadFile(DatabaseFileUrl(UpdateServiceAddress, name).c_str(), file.c_str(), ServiceLimits.file) < 0 ||
      !OpenVendorDatabase(dictionary, file.c_str(), opened)) {
    if (opened >= 0) xvclosedatabase(opened);
    opened = -1;
    DeleteFileA(file.c_str());
    return KERLO_DB_DOWNLOAD_FAILED;
  }

  KeepDatabase(opened);
  std::string previous = TK_DB_Internet_Name;
  CopyPath(TK_DB_Internet_Name, sizeof TK_DB_Internet_Name, file.c_str());
  CopyPath(TK_DB_Internet_Name_src, sizeof TK_DB_Internet_Name_src, name.c_str());
  CopyPath(TK_DB_Name, sizeof TK_DB_Name, file.c_str());
  // The previous download is no longer needed; a name from the settings is
  // deleted only when it is one of our own temporary files.
  if (!previous.empty() && _stricmp(previous.c_str(), file.c_str()) != 0) DeleteDownloadFile(previous.c_str());
  return KERLO_DB_OK;
}

int KerloApp::ChangeDatabase(unsigned type, const char* path, const char* dictionary) {
  const char* dictionaryUsed = dictionary ? dictionary : DictionaryPath;
  xvdb opened = -1;
  int result = KERLO_DB_OPEN_FAILED;
  if (type == KERLO_DB_LOCAL)
    result = ChangeToLocal(path, dictionaryUsed, opened);
  else if (type == KERLO_DB_INTERNET)
    result = ChangeToInternet(dictionaryUsed, opened);

  if (result == KERLO_DB_OPEN_FAILED)
    MessageBoxA(adsw_acadMainWnd(), "Can't open product database", KERLO_PLUGIN_TITLE, MB_OK);
  else if (result == KERLO_DB_DOWNLOAD_FAILED)
    MessageBoxA(adsw_acadMainWnd(), "Can't download database file", KERLO_PLUGIN_TITLE, MB_OK);

  // A handle that opened but was not kept.
  if (opened >= 0 && opened != Database) xvclosedatabase(opened);

  if (result == KERLO_DB_OK) {
    if (dictionary) CopyPath(DictionaryPath, sizeof DictionaryPath, dictionary);
    DatabaseType = type;
  }
  return result;
}
