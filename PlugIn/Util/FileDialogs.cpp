/*
 * Wraps the common open and save dialogs. RunFileDialog converts the '|'-separated filter into the
 * zero-separated list the dialog expects, fills an OPENFILENAMEA, and picks the flags and default
 * extension by direction; the two public functions only choose save or open.
 */
#include "FileDialogs.h"

#include <commdlg.h>

#include <string>

namespace {
const char* const kPluginModule = "Kerlo_R25_x64.arx";

BOOL RunFileDialog(bool save, HWND owner, const char* filter, const char* initialFolder,
                   char* file, const char* title) {
  // The dialog wants its filter parts divided by zero bytes and ended by two.
  std::string filterCopy = filter ? filter : "";
  for (char& c : filterCopy)
    if (c == '|') c = 0;
  // With two zeros appended, "A|*.x" becomes "A\0*.x\0\0", so the list is ended even when the
  // filter has no trailing '|'.
  filterCopy.append(2, '\0');

  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.hInstance = GetModuleHandleA(kPluginModule);
  // A null filter passes no filter at all rather than the empty copy.
  ofn.lpstrFilter = filter ? filterCopy.c_str() : nullptr;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file;
  // The dialog writes the chosen path into file, up to this many characters.
  ofn.nMaxFile = FILE_DIALOG_PATH_SIZE;
  ofn.lpstrInitialDir = initialFolder;
  ofn.lpstrTitle = title;
  if (save) {
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN;
    // Save adds the zip extension to a name typed without one and asks before overwriting; open
    // requires an existing file and defaults to zvd.
    ofn.lpstrDefExt = "zip";
    return GetSaveFileNameA(&ofn);
  }
  ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NOREADONLYRETURN;
  ofn.lpstrDefExt = "zvd";
  return GetOpenFileNameA(&ofn);
}
}  // namespace

BOOL OpenFileDialog(HWND owner, const char* filter, const char* initialFolder, char* file,
                    const char* title) {
  return RunFileDialog(false, owner, filter, initialFolder, file, title);
}

BOOL SaveFileDialog(HWND owner, const char* filter, const char* initialFolder, char* file,
                    const char* title) {
  return RunFileDialog(true, owner, filter, initialFolder, file, title);
}
