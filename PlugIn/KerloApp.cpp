#include "KerloApp.h"

#include "KerloAppSettings.h"
#include "PRegistryApp.h"

#include <Formek640.h>
#include <zvca_basic.h>

#include <io.h>
#include <string.h>

#include <memory>

namespace {

// The settings store opened on the settings key, or none when the key cannot
// be opened.
std::unique_ptr<PRegistryApp> OpenSettings() {
  std::unique_ptr<PRegistryApp> store(PRegistryApp::Get());
  if (!store || store->Open(KERLO_SETTINGS_KEY) < 0) return nullptr;
  return store;
}

bool FileExists(const char* path) { return path && *path && _access(path, 0) == 0; }

}  // namespace

KerloApp::KerloApp() { LoadSettings(); }

KerloApp::~KerloApp() { SaveSettings(); }

int KerloApp::LoadSettings() {
  // The maker's libraries and the calculation library show no boxes of their own.
  xvsetwarningmode(0);
  fk_warningmode_set(0);
  zvca_setwarningmode(nullptr, 0);

  // Construction values: files beside the module. A folder too long for the
  // joins leaves the paths empty, so the open fails cleanly.
  std::string folder = KerloModuleFolder();
  char defaultDatabase[KERLO_PATH_SIZE] = "";
  if (!folder.empty()) {
    JoinPath(DictionaryPath, sizeof DictionaryPath, folder.c_str(), KERLO_DICTIONARY);
    JoinPath(defaultDatabase, sizeof defaultDatabase, folder.c_str(), KERLO_DEFAULT_DATABASE);
  } else {
    DictionaryPath[0] = 0;
  }
  CopyPath(TK_DB_Name, sizeof TK_DB_Name, defaultDatabase);
  CopyPath(TK_DB_Local_Name, sizeof TK_DB_Local_Name, defaultDatabase);

  std::unique_ptr<PRegistryApp> store = OpenSettings();
  if (!store) return 0;

  ReadKerloSettings(*store, *this, defaultDatabase);
  std::string address;
  store->GetStringValue(KERLO_UPDATE_SERVICE_VALUE, address, KERLO_UPDATE_SERVICE_DEFAULT);
  UpdateServiceAddress = address;
  store.reset();

  if (!FileExists(TK_DB_Local_Name)) {
    CopyPath(TK_DB_Name, sizeof TK_DB_Name, defaultDatabase);
    CopyPath(TK_DB_Local_Name, sizeof TK_DB_Local_Name, defaultDatabase);
  }

  int opened = ChangeDatabase(DatabaseType, TK_DB_Local_Name, nullptr);
  if (opened != KERLO_DB_OK && DatabaseType == KERLO_DB_INTERNET) {
    // The service could not be reached or gave nothing usable: work with the
    // local file, and remember that choice.
    DatabaseType = KERLO_DB_LOCAL;
    opened = ChangeDatabase(KERLO_DB_LOCAL, TK_DB_Local_Name, nullptr);
  }
  if (opened == KERLO_DB_OPEN_FAILED && _stricmp(TK_DB_Local_Name, defaultDatabase) != 0) {
    // A chosen file that does not open is treated like one that is missing:
    // the default file, so that the broken name is not kept and the failure
    // not shown again at every start.
    CopyPath(TK_DB_Name, sizeof TK_DB_Name, defaultDatabase);
    CopyPath(TK_DB_Local_Name, sizeof TK_DB_Local_Name, defaultDatabase);
    ChangeDatabase(KERLO_DB_LOCAL, TK_DB_Local_Name, nullptr);
  }
  return 0;
}

int KerloApp::SaveSettings() {
  if (Database >= 0) xvclosedatabase(Database);
  Database = -1;

  std::unique_ptr<PRegistryApp> store = OpenSettings();
  if (!store) return 0;
  WriteKerloSettings(*store, *this);
  store.reset();

  Statistics.FlushStatistics();
  return 0;
}
