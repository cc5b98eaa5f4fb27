// The plug-in's per-command object. Every command builds one on its stack:
// the constructor silences the maker's libraries, reads the settings and
// opens the product database; the destructor closes the database, writes the
// settings back and flushes the usage statistics. Dialogs start from the
// values kept here and copy the user's choices back, so a value chosen in one
// command is the starting value of the next.
#pragma once

#include "KerloPaths.h"
#include "UpdateServiceLimits.h"

#include <TarnvikPluginsStatisticsWrapper.h>
#include <Velmo640.h>

#include <stdint.h>

#include <string>
#include <vector>

// The settings key under HKEY_CURRENT_USER (read and written) over the same
// path under HKEY_LOCAL_MACHINE (read only).
#define KERLO_SETTINGS_KEY "Software\\Kerlo\\Kerlo\\General\\Settings"
// String value under the settings key naming the update service (scheme and
// host); read, never written.
#define KERLO_UPDATE_SERVICE_VALUE "UpdateServiceAddress"
#define KERLO_UPDATE_SERVICE_DEFAULT "https://updates.kerlo.example"

// Kinds of product database.
enum {
  KERLO_DB_LOCAL = 1,     // a local file the user chose
  KERLO_DB_INTERNET = 2,  // the vendor's database from the update service
};

// Results of KerloApp::ChangeDatabase.
enum {
  KERLO_DB_OK = 0,
  KERLO_DB_OPEN_FAILED = -1,      // does not open, or is not the vendor's
  KERLO_DB_DOWNLOAD_FAILED = -2,  // index or file could not be had or checked
};

enum { KERLO_DIM_SIZE = 8 };  // dims held as the typed text

class AcDbObjectId;
class AcGeMatrix3d;
struct fk_model;
namespace ticpp {
class Element;
}

// One ductwork system of the host's project.
struct DuctworkSystem {
  int32_t id;
  std::string name;
};

class KerloApp {
public:
  KerloApp();
  ~KerloApp();
  KerloApp(const KerloApp&) = delete;
  KerloApp& operator=(const KerloApp&) = delete;

  // Both return 0 in every case.
  int LoadSettings();
  int SaveSettings();

  // Makes a database the open one. type KERLO_DB_LOCAL: path names the local
  // file (missing, empty or not existing: the default file beside the module);
  // KERLO_DB_INTERNET: path is ignored. dictionary NULL: the app's dictionary.
  // Returns KERLO_DB_OK, KERLO_DB_OPEN_FAILED or KERLO_DB_DOWNLOAD_FAILED; a
  // failure shows its message box and leaves the open database, the type and
  // the names as they were.
  int ChangeDatabase(unsigned type, const char* path, const char* dictionary);

  // Builds the block of the product that the information record names and
  // places it: a new reference where the user points (blockReference null;
  // it receives the new reference, or stays null when the user cancelled), or
  // the existing reference blockReference pointed at the new block. Stores
  // the record on the reference. 0, or -1 on failure (reported).
  int InsertBlockFromZVD(const char* info, AcDbObjectId& blockReference);

  // The summary of the products the user selects ("KERLO " and what they are).
  // 0 with the summary; 1 when the selection was cancelled or empty (summary
  // "KERLO "); -1 when a selected object cannot be read (reported).
  int GetBlockInfo(std::string& summary);
  // Places the summary as an MText with its "mtext" record where the user
  // points. 0 placed; -1 otherwise (reported under "KerloAddInfo").
  int AddInformationText();
  // Re-opens a placed hood, light or device in its dialog and rebuilds it in
  // place from the new record, replacing a light's or device's label. Failures
  // are reported under "KerloEdit"; 0, or -1 after an exception.
  int EditObject();

  // The project export: selections of placed products, one "block" element
  // each, written with the dictionary and the open database into a ZIP file
  // the user names. 0 written; IDCANCEL when the user did not confirm the
  // file; -1 on failure (reported under "ExportProject"; a file the export
  // made is removed, a target that is one of the files packed or that cannot
  // be replaced is refused before anything is written).
  int ExportProject();
  // One selection into project: 0 a block was added; -1 the selection held
  // nothing of the plug-in's; 1 the user ended the selections; -2 cancelled;
  // -3 failed (reported under "ExportBlock").
  int ExportBlock(ticpp::Element& project);

  // The project import (after the host check): reads the host's ductwork
  // systems, lets the user pick a project file and imports it with
  // ImportProjectFile. 0 also when the user cancelled the file dialog; -1
  // when the systems cannot be read (reported) or the file cannot be used.
  int ImportProject();
  // Imports the project file file: checks its description whole, makes the
  // database inside it the open one (temporary copies of names of their own)
  // and hands each "block" to ImportBlock, stopping at the first negative
  // result with a line saying at which block of how many it stopped, why
  // (failed or cancelled) and how many blocks were imported. 0 when the file
  // was read (also when a block stopped the import after its own report); -1
  // when the file cannot be used (reported under "Can't import project";
  // nothing imported). Afterwards the database open before is open again,
  // the user's choice of database type and local file is as it was and the
  // copies are deleted.
  int ImportProjectFile(const char* file);

  // Host operations (PlugIn/Host). Each connects its own client of the host's
  // automation server, reports its own failure (ReportException under its
  // operation name) and gives 0, or -1 on failure.

  // Fills DuctworkSystems from the host project, in the host's order; on a
  // failure the list holds the systems read before it.
  int GetDuctworkSystems();
  // Registers an imported device's product data (children wlx_class_name,
  // user_code, family_id of item) from the open database TK_DB_Name. -1 also
  // when item is a null handle.
  int AddDeviceToTarnvikProject(const ticpp::Element& item);
  // Creates a custom part (a hood or a light) in systemId with the model's
  // items as its geometry; partId receives the new part's id (empty when the
  // part was not created; a part created before a later step failed stays in
  // the host project). Then gives the part its line types. -1 also when model
  // is NULL. position, direction, normal: three numbers each; productCode
  // NULL or empty: none; customType NULL or empty: "Special".
  int CreateCustomPart(const fk_model* model, int systemId, const char* position, const char* direction,
                       const char* normal, const char* customType, const char* productCode, const char* layer,
                       std::string* partId);
  // Gives the part its line-type definitions (types 1 to 4 on layer "Kerlo").
  int SetLinetypeDefinitions(const char* partId);

  // The import of one "block" of a project file (PlugIn/Import): asks the
  // user for the block's ductwork systems and description (block properties
  // dialog), makes every hood and light a custom part, every device a duct
  // device part, every text a drawing text again, and ties the block's parts
  // together as one package. The items of block get the values the import
  // adds to them (bom_info, user_code). Returns -1 when the host cannot be
  // reached or is too old, the dialog's result when the user cancelled, a
  // hood's, light's or device's negative result when it failed (the block
  // stops there; parts made before stay in the host project); otherwise 0,
  // also when a text, an item of another kind or the package failed. Every
  // failure is reported (under "Can't import block"). cancelled (may be
  // NULL): true when the user cancelled the dialog, else false.
  int ImportBlock(ticpp::Element& block, bool* cancelled = nullptr);
  // A hood or light item as a custom part of customType in the block's
  // supply system, with its geometry model. 0 and the part's id; -1 for a
  // null item or a failure (reported under "Can't import custom object");
  // -5 when the geometry model cannot be made (not reported). A part of
  // "Kerlo module" records a usage event.
  int ImportCustomObject(const ticpp::Element& item, std::string* partId, const char* customType);
  // A device item (with its user_code) as a duct device part of the host.
  // 0 and the part's id; -1 for a null item or a failure (reported under
  // "Can't import duct device").
  int ImportDuctDevice(const ticpp::Element& item, std::string* partId);
  // The coordinate system of a drawing object: a block reference's block
  // transformation, else the host part's position, direction and normal (the
  // part named by the object's handle). The identity when it cannot be had
  // (the reason printed on the command line); never throws.
  AcGeMatrix3d GetObjectTransformation(const AcDbObjectId& id);

  // What the dialogs read.
  unsigned GetDatabaseType() const { return DatabaseType; }
  xvdb GetDatabase() const { return Database; }
  const char* GetLocalDatabaseName() const { return TK_DB_Local_Name; }
  const char* GetInternetDatabaseSourceName() const { return TK_DB_Internet_Name_src; }
  const char* GetDictionaryPath() const { return DictionaryPath; }
  const char* GetDatabaseName() const { return TK_DB_Name; }
  const std::string& GetUpdateServiceAddress() const { return UpdateServiceAddress; }

  // The open product database; valid when not negative.
  xvdb Database = -1;
  unsigned DatabaseType = KERLO_DB_LOCAL;
  char DictionaryPath[KERLO_PATH_SIZE] = "";
  char TK_DB_Name[KERLO_PATH_SIZE] = "";
  char TK_DB_Local_Name[KERLO_PATH_SIZE] = "";
  char TK_DB_Internet_Name[KERLO_PATH_SIZE] = "";      // file of the last download
  char TK_DB_Internet_Name_src[KERLO_PATH_SIZE] = "";  // its name in the service's index
  std::vector<DuctworkSystem> DuctworkSystems;

  // Bounds of the update service's downloads (tests shorten them).
  UpdateServiceLimits ServiceLimits;

  // Hood dialog.
  float IHoodType = 1;  // 1 "Hood", 2 "Ventilated ceiling"
  float IHoodID = 0;    // row index in the hood list
  char HoodLength_mm[KERLO_DIM_SIZE] = "";
  char HoodWidth_mm[KERLO_DIM_SIZE] = "";
  char HoodIHeight_mm[KERLO_DIM_SIZE] = "";
  char HoodHeightOfTop_mm[KERLO_DIM_SIZE] = "";
  char HoodHeightOfBottom_mm[KERLO_DIM_SIZE] = "";
  char IHeightCoverBoard_mm[KERLO_DIM_SIZE] = "";
  uint8_t VisibleLogo = 1;
  unsigned Indentation = 1;  // 1 North, 2 West, 3 East, 4 South

  uint8_t VisibleNorth = 1;
  uint8_t VisibleCoverBoardNorth = 1;
  char StartingNorth_mm[KERLO_DIM_SIZE] = "";
  char LengthNorth_mm[KERLO_DIM_SIZE] = "";
  char WidthNorth_mm[KERLO_DIM_SIZE] = "";
  uint8_t VisibleSouth = 1;
  uint8_t VisibleCoverBoardSouth = 1;
  char StartingSouth_mm[KERLO_DIM_SIZE] = "";
  char LengthSouth_mm[KERLO_DIM_SIZE] = "";
  char WidthSouth_mm[KERLO_DIM_SIZE] = "";
  uint8_t VisibleWest = 1;
  uint8_t VisibleCoverBoardWest = 1;
  char StartingWest_mm[KERLO_DIM_SIZE] = "";
  char LengthWest_mm[KERLO_DIM_SIZE] = "";
  char WidthWest_mm[KERLO_DIM_SIZE] = "";
  uint8_t VisibleEast = 1;
  uint8_t VisibleCoverBoardEast = 1;
  char StartingEast_mm[KERLO_DIM_SIZE] = "";
  char LengthEast_mm[KERLO_DIM_SIZE] = "";
  char WidthEast_mm[KERLO_DIM_SIZE] = "";

  // Supply and extract device dialog.
  float IDeviceID = 0;
  char IAirFlow_ls[KERLO_DIM_SIZE] = "";
  char IAirFlow_m3h[KERLO_DIM_SIZE] = "";

  // Light dialog.
  float ILightID = 0;
  float IInstallationID = 0;  // 1 recessed, 2 pendant

  // Host ductwork systems chosen for an import; -1 none.
  int32_t SupplySystemId = -1;
  int32_t ExhaustSystemId = -1;

  TarnvikPluginsStatisticsWrapper Statistics;

private:
  int ChangeToLocal(const char* path, const char* dictionary, xvdb& opened);
  int ChangeToInternet(const char* dictionary, xvdb& opened);
  // Closes the open database and keeps handle as the new one.
  void KeepDatabase(xvdb handle);

  // Base address of the update service (a setting, never written back).
  std::string UpdateServiceAddress = KERLO_UPDATE_SERVICE_DEFAULT;
};

// True when the open database's header names the vendor exactly.
bool IsKerloDatabase(xvdb database, const char* name);
