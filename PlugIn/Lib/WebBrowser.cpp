/*
 * Hands an http or https address to the shell's open verb and logs a null address.
 */
#include "WebBrowser.h"

#include "AcadPrintf.h"
#include "PluginTitle.h"

#include <shellapi.h>
#include <string.h>

int OpenWebBrowser(const char* url, HWND owner) {
  if (!url) {
    AcadPrintf("%s: OpenWebBrowser: Wrong parameter Url == NULL\n", KERLO_PLUGIN_TITLE);
    return -1;
  }
  if (_strnicmp(url, "http://", 7) != 0 && _strnicmp(url, "https://", 8) != 0) return -1;

  SHELLEXECUTEINFOA info = {};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.hwnd = owner;
  info.lpVerb = "open";
  info.lpFile = url;
  info.lpParameters = "";
  info.nShow = SW_RESTORE;
  if (!ShellExecuteExA(&info)) return -1;
  // With SEE_MASK_NOCLOSEPROCESS the shell may return a process handle, which is closed at once
  // because nothing waits on it.
  if (info.hProcess) CloseHandle(info.hProcess);
  return 0;
}
