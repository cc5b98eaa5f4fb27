/*
 * Applies a product dialog's database choice to the app and lets the user pick a local database
 * file; both functions work in place on a caller's path buffer of the given size.
 */
#include "ProductDialogDatabase.h"

#include "FileDialogs.h"
#include "KerloApp.h"
#include "KerloPaths.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

bool SwitchDatabaseIfChosen(KerloApp* app, float databaseType, char* localPath, size_t size) {
  if (!app || !localPath) return false;
  // Zero or negative types become 0, and a fractional type is truncated, so 2.7 gives 2.
  const unsigned chosen = static_cast<unsigned>(databaseType > 0 ? static_cast<int>(databaseType) : 0);
  if (app->DatabaseType != 0 && app->DatabaseType == chosen && strcmp(app->TK_DB_Local_Name, localPath) == 0)
    return false;
  // A failed switch keeps the app's database; it shows its own message.
  app->ChangeDatabase(chosen, localPath, nullptr);
  // When CopyPath cannot copy the app's path, localPath is left empty.
  if (!CopyPath(localPath, size, app->TK_DB_Local_Name)) localPath[0] = 0;
  return true;
}

bool ChooseLocalDatabaseFile(HWND owner, char* localPath, size_t size) {
  if (!localPath) return false;
  char drive[_MAX_DRIVE] = "";
  char folder[_MAX_DIR] = "";
  // Only the drive and folder of the current path are kept, so the open dialog starts in that
  // folder.
  _splitpath_s(localPath, drive, sizeof drive, folder, sizeof folder, nullptr, 0, nullptr, 0);
  char initialFolder[KERLO_PATH_SIZE] = "";
  snprintf(initialFolder, sizeof initialFolder, "%s%s", drive, folder);

  char file[FILE_DIALOG_PATH_SIZE] = "";
  CopyPath(file, sizeof file, localPath);
  if (!OpenFileDialog(owner, "Product database|*.zvd||", initialFolder, file, "Open database") || !file[0])
    return false;
  return CopyPath(localPath, size, file);
}
