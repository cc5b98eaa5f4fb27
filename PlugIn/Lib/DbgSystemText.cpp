// Diagnostic texts: the system's message for a Windows error code and a
// window message with its parameters.
#include "Dbg.h"

#include <stdio.h>
#include <string.h>

namespace {
// One row of the name table: the numeric message value and its constant's name, a string literal
// that lives for the whole process.
struct MessageEntry {
  UINT message;
  const char* name;
};

// The window-message constants of the Windows SDK, searched in order.
const MessageEntry kMessageNames[] = {
    {0x0000, "WM_NULL"}, {0x0001, "WM_CREATE"}, {0x0002, "WM_DESTROY"}, {0x0003, "WM_MOVE"},
    {0x0005, "WM_SIZE"}, {0x0006, "WM_ACTIVATE"}, {0x0007, "WM_SETFOCUS"},
    {0x0008, "WM_KILLFOCUS"}, {0x000A, "WM_ENABLE"}, {0x000B, "WM_SETREDRAW"},
    {0x000C, "WM_SETTEXT"}, {0x000D, "WM_GETTEXT"}, {0x000E, "WM_GETTEXTLENGTH"},
    {0x000F, "WM_PAINT"}, {0x0010, "WM_CLOSE"}, {0x0011, "WM_QUERYENDSESSION"},
    {0x0012, "WM_QUIT"}, {0x0013, "WM_QUERYOPEN"}, {0x0014, "WM_ERASEBKGND"},
    {0x0015, "WM_SYSCOLORCHANGE"}, {0x0016, "WM_ENDSESSION"}, {0x0018, "WM_SHOWWINDOW"},
    {0x001A, "WM_WININICHANGE"}, {0x001B, "WM_DEVMODECHANGE"}, {0x001C, "WM_ACTIVATEAPP"},
    {0x001D, "WM_FONTCHANGE"}, {0x001E, "WM_TIMECHANGE"}, {0x001F, "WM_CANCELMODE"},
    {0x0020, "WM_SETCURSOR"}, {0x0021, "WM_MOUSEACTIVATE"}, {0x0022, "WM_CHILDACTIVATE"},
    {0x0023, "WM_QUEUESYNC"}, {0x0024, "WM_GETMINMAXINFO"}, {0x0026, "WM_PAINTICON"},
    {0x0027, "WM_ICONERASEBKGND"}, {0x0028, "WM_NEXTDLGCTL"}, {0x002A, "WM_SPOOLERSTATUS"},
    {0x002B, "WM_DRAWITEM"}, {0x002C, "WM_MEASUREITEM"}, {0x002D, "WM_DELETEITEM"},
    {0x002E, "WM_VKEYTOITEM"}, {0x002F, "WM_CHARTOITEM"}, {0x0030, "WM_SETFONT"},
    {0x0031, "WM_GETFONT"}, {0x0032, "WM_SETHOTKEY"}, {0x0033, "WM_GETHOTKEY"},
    {0x0037, "WM_QUERYDRAGICON"}, {0x0039, "WM_COMPAREITEM"}, {0x003D, "WM_GETOBJECT"},
    {0x0041, "WM_COMPACTING"}, {0x0044, "WM_COMMNOTIFY"}, {0x0046, "WM_WINDOWPOSCHANGING"},
    {0x0047, "WM_WINDOWPOSCHANGED"}, {0x0048, "WM_POWER"}, {0x004A, "WM_COPYDATA"},
    {0x004B, "WM_CANCELJOURNAL"}, {0x004E, "WM_NOTIFY"}, {0x0050, "WM_INPUTLANGCHANGEREQUEST"},
    {0x0051, "WM_INPUTLANGCHANGE"}, {0x0052, "WM_TCARD"}, {0x0053, "WM_HELP"},
    {0x0054, "WM_USERCHANGED"}, {0x0055, "WM_NOTIFYFORMAT"}, {0x007B, "WM_CONTEXTMENU"},
    {0x007C, "WM_STYLECHANGING"}, {0x007D, "WM_STYLECHANGED"}, {0x007E, "WM_DISPLAYCHANGE"},
    {0x007F, "WM_GETICON"}, {0x0080, "WM_SETICON"}, {0x0081, "WM_NCCREATE"},
    {0x0082, "WM_NCDESTROY"}, {0x0083, "WM_NCCALCSIZE"}, {0x0084, "WM_NCHITTEST"},
    {0x0085, "WM_NCPAINT"}, {0x0086, "WM_NCACTIVATE"}, {0x0087, "WM_GETDLGCODE"},
    {0x0088, "WM_SYNCPAINT"}, {0x00A0, "WM_NCMOUSEMOVE"}, {0x00A1, "WM_NCLBUTTONDOWN"},
    {0x00A2, "WM_NCLBUTTONUP"}, {0x00A3, "WM_NCLBUTTONDBLCLK"}, {0x00A4, "WM_NCRBUTTONDOWN"},
    {0x00A5, "WM_NCRBUTTONUP"}, {0x00A6, "WM_NCRBUTTONDBLCLK"}, {0x00A7, "WM_NCMBUTTONDOWN"},
    {0x00A8, "WM_NCMBUTTONUP"}, {0x00A9, "WM_NCMBUTTONDBLCLK"}, {0x00AB, "WM_NCXBUTTONDOWN"},
    {0x00AC, "WM_NCXBUTTONUP"}, {0x00AD, "WM_NCXBUTTONDBLCLK"},
    {0x00FE, "WM_INPUT_DEVICE_CHANGE"}, {0x00FF, "WM_INPUT"}, {0x0100, "WM_KEYDOWN"},
    {0x0101, "WM_KEYUP"}, {0x0102, "WM_CHAR"}, {0x0103, "WM_DEADCHAR"},
    {0x0104, "WM_SYSKEYDOWN"}, {0x0105, "WM_SYSKEYUP"}, {0x0106, "WM_SYSCHAR"},
    {0x0107, "WM_SYSDEADCHAR"}, {0x010D, "WM_IME_STARTCOMPOSITION"},
    {0x010E, "WM_IME_ENDCOMPOSITION"}, {0x010F, "WM_IME_COMPOSITION"},
    {0x0110, "WM_INITDIALOG"}, {0x0111, "WM_COMMAND"}, {0x0112, "WM_SYSCOMMAND"},
    {0x0113, "WM_TIMER"}, {0x0114, "WM_HSCROLL"}, {0x0115, "WM_VSCROLL"},
    {0x0116, "WM_INITMENU"}, {0x0117, "WM_INITMENUPOPUP"}, {0x0119, "WM_GESTURE"},
    {0x011A, "WM_GESTURENOTIFY"}, {0x011F, "WM_MENUSELECT"}, {0x0120, "WM_MENUCHAR"},
    {0x0121, "WM_ENTERIDLE"}, {0x0122, "WM_MENURBUTTONUP"}, {0x0123, "WM_MENUDRAG"},
    {0x0124, "WM_MENUGETOBJECT"}, {0x0125, "WM_UNINITMENUPOPUP"}, {0x0126, "WM_MENUCOMMAND"},
    {0x0127, "WM_CHANGEUISTATE"}, {0x0128, "WM_UPDATEUISTATE"}, {0x0129, "WM_QUERYUISTATE"},
    {0x0132, "WM_CTLCOLORMSGBOX"}, {0x0133, "WM_CTLCOLOREDIT"}, {0x0134, "WM_CTLCOLORLISTBOX"},
    {0x0135, "WM_CTLCOLORBTN"}, {0x0136, "WM_CTLCOLORDLG"}, {0x0137, "WM_CTLCOLORSCROLLBAR"},
    {0x0138, "WM_CTLCOLORSTATIC"}, {0x0200, "WM_MOUSEMOVE"}, {0x0201, "WM_LBUTTONDOWN"},
    {0x0202, "WM_LBUTTONUP"}, {0x0203, "WM_LBUTTONDBLCLK"}, {0x0204, "WM_RBUTTONDOWN"},
    {0x0205, "WM_RBUTTONUP"}, {0x0206, "WM_RBUTTONDBLCLK"}, {0x0207, "WM_MBUTTONDOWN"},
    {0x0208, "WM_MBUTTONUP"}, {0x0209, "WM_MBUTTONDBLCLK"}, {0x020A, "WM_MOUSEWHEEL"},
    {0x020B, "WM_XBUTTONDOWN"}, {0x020C, "WM_XBUTTONUP"}, {0x020D, "WM_XBUTTONDBLCLK"},
    {0x020E, "WM_MOUSEHWHEEL"}, {0x0210, "WM_PARENTNOTIFY"}, {0x0211, "WM_ENTERMENULOOP"},
    {0x0212, "WM_EXITMENULOOP"}, {0x0213, "WM_NEXTMENU"}, {0x0214, "WM_SIZING"},
    {0x0215, "WM_CAPTURECHANGED"}, {0x0216, "WM_MOVING"}, {0x0218, "WM_POWERBROADCAST"},
    {0x0219, "WM_DEVICECHANGE"}, {0x0220, "WM_MDICREATE"}, {0x0221, "WM_MDIDESTROY"},
    {0x0222, "WM_MDIACTIVATE"}, {0x0223, "WM_MDIRESTORE"}, {0x0224, "WM_MDINEXT"},
    {0x0225, "WM_MDIMAXIMIZE"}, {0x0226, "WM_MDITILE"}, {0x0227, "WM_MDICASCADE"},
    {0x0228, "WM_MDIICONARRANGE"}, {0x0229, "WM_MDIGETACTIVE"}, {0x0230, "WM_MDISETMENU"},
    {0x0231, "WM_ENTERSIZEMOVE"}, {0x0232, "WM_EXITSIZEMOVE"}, {0x0233, "WM_DROPFILES"},
    {0x0234, "WM_MDIREFRESHMENU"}, {0x0238, "WM_POINTERDEVICECHANGE"},
    {0x0239, "WM_POINTERDEVICEINRANGE"}, {0x023A, "WM_POINTERDEVICEOUTOFRANGE"},
    {0x0240, "WM_TOUCH"}, {0x0241, "WM_NCPOINTERUPDATE"}, {0x0242, "WM_NCPOINTERDOWN"},
    {0x0243, "WM_NCPOINTERUP"}, {0x0245, "WM_POINTERUPDATE"}, {0x0246, "WM_POINTERDOWN"},
    {0x0247, "WM_POINTERUP"}, {0x0249, "WM_POINTERENTER"}, {0x024A, "WM_POINTERLEAVE"},
    {0x024B, "WM_POINTERACTIVATE"}, {0x024C, "WM_POINTERCAPTURECHANGED"},
    {0x024D, "WM_TOUCHHITTESTING"}, {0x024E, "WM_POINTERWHEEL"}, {0x024F, "WM_POINTERHWHEEL"},
    {0x0251, "WM_POINTERROUTEDTO"}, {0x0252, "WM_POINTERROUTEDAWAY"},
    {0x0253, "WM_POINTERROUTEDRELEASED"}, {0x0281, "WM_IME_SETCONTEXT"},
    {0x0282, "WM_IME_NOTIFY"}, {0x0283, "WM_IME_CONTROL"}, {0x0284, "WM_IME_COMPOSITIONFULL"},
    {0x0285, "WM_IME_SELECT"}, {0x0286, "WM_IME_CHAR"}, {0x0288, "WM_IME_REQUEST"},
    {0x0290, "WM_IME_KEYDOWN"}, {0x0291, "WM_IME_KEYUP"}, {0x02A0, "WM_NCMOUSEHOVER"},
    {0x02A1, "WM_MOUSEHOVER"}, {0x02A2, "WM_NCMOUSELEAVE"}, {0x02A3, "WM_MOUSELEAVE"},
    {0x02B1, "WM_WTSSESSION_CHANGE"}, {0x02E0, "WM_DPICHANGED"},
    {0x02E2, "WM_DPICHANGED_BEFOREPARENT"}, {0x02E3, "WM_DPICHANGED_AFTERPARENT"},
    {0x02E4, "WM_GETDPISCALEDSIZE"}, {0x0300, "WM_CUT"}, {0x0301, "WM_COPY"},
    {0x0302, "WM_PASTE"}, {0x0303, "WM_CLEAR"}, {0x0304, "WM_UNDO"},
    {0x0305, "WM_RENDERFORMAT"}, {0x0306, "WM_RENDERALLFORMATS"},
    {0x0307, "WM_DESTROYCLIPBOARD"}, {0x0308, "WM_DRAWCLIPBOARD"},
    {0x0309, "WM_PAINTCLIPBOARD"}, {0x030A, "WM_VSCROLLCLIPBOARD"},
    {0x030B, "WM_SIZECLIPBOARD"}, {0x030C, "WM_ASKCBFORMATNAME"}, {0x030D, "WM_CHANGECBCHAIN"},
    {0x030E, "WM_HSCROLLCLIPBOARD"}, {0x030F, "WM_QUERYNEWPALETTE"},
    {0x0310, "WM_PALETTEISCHANGING"}, {0x0311, "WM_PALETTECHANGED"}, {0x0312, "WM_HOTKEY"},
    {0x0317, "WM_PRINT"}, {0x0318, "WM_PRINTCLIENT"}, {0x0319, "WM_APPCOMMAND"},
    {0x031A, "WM_THEMECHANGED"}, {0x031D, "WM_CLIPBOARDUPDATE"},
    {0x031E, "WM_DWMCOMPOSITIONCHANGED"}, {0x031F, "WM_DWMNCRENDERINGCHANGED"},
    {0x0320, "WM_DWMCOLORIZATIONCOLORCHANGED"}, {0x0321, "WM_DWMWINDOWMAXIMIZEDCHANGE"},
    {0x0323, "WM_DWMSENDICONICTHUMBNAIL"}, {0x0326, "WM_DWMSENDICONICLIVEPREVIEWBITMAP"},
    {0x033F, "WM_GETTITLEBARINFOEX"}, {0x0400, "WM_USER"}, {0x8000, "WM_APP"},
};

// A linear search in which the first match wins; a value the table lacks gives null, and the
// caller then prints the number in hex, as for every message between WM_USER and WM_APP.
const char* FindMessageName(UINT message) {
  for (const MessageEntry& entry : kMessageNames)
    if (entry.message == message) return entry.name;
  return nullptr;
}

// Names the low word of WM_ACTIVATE's wParam; any value other than the three activation states
// prints as a question mark.
const char* ActivateState(unsigned state) {
  switch (state) {
    case WA_ACTIVE: return "WA_ACTIVE";
    case WA_INACTIVE: return "WA_INACTIVE";
    case WA_CLICKACTIVE: return "WA_CLICKACTIVE";
    default: return "?";
  }
}

// The fields of each message are where the message's documentation puts them.
// Every value is cast to the type its conversion names: handles, WPARAM and
// LPARAM are 64 bits wide here.
std::string MessageArguments(UINT message, WPARAM wParam, LPARAM lParam) {
  // Each branch writes into this 256-byte buffer with snprintf and returns it as a std::string,
  // which copies the text before the buffer goes out of scope.
  char text[256];
  // Each result ends in the closing parenthesis, because DbgWinMessageText has already written the
  // name and the opening one.
  switch (message) {
    // These messages print no parameters, so only the parenthesis is added, giving for instance
    // "WM_CLOSE()".
    case WM_DESTROY:
    case WM_CLOSE:
    case WM_NCDESTROY:
      return ")";
    case WM_ACTIVATE:
      // The low word of wParam is the state and the high word the minimized flag; for example,
      // wParam 0x00010002 prints "WA_CLICKACTIVE, fMinimized=1".
      snprintf(text, sizeof(text), "%s, fMinimized=%u, hwnd=%u)", ActivateState(LOWORD(wParam)),
               (unsigned)HIWORD(wParam), (unsigned)(UINT_PTR)lParam);
      return text;
    case WM_SETFOCUS:
      // wParam is printed as an unsigned decimal number, as in the header's
      // "WM_SETFOCUS(hwnd=1234)".
      snprintf(text, sizeof(text), "hwnd=%u)", (unsigned)wParam);
      return text;
    case WM_KILLFOCUS:
      // This handle is printed as a pointer, in hex, unlike the decimal hwnd of WM_SETFOCUS and
      // WM_ACTIVATE.
      snprintf(text, sizeof(text), "hwndGetsFocus=%p)", (void*)wParam);
      return text;
    case WM_SETCURSOR:
      // The low word of lParam is read as a signed short, so a negative hit-test code prints
      // negative: 0xFFFE gives areacode=-2.
      snprintf(text, sizeof(text), "hwndCursor, areacode=%d, #msgs=%u)", (int)(short)LOWORD(lParam),
               (unsigned)HIWORD(lParam));
      return text;
    case WM_NCHITTEST:
      // The coordinates are signed 16-bit values; reading them through short keeps positions left
      // of or above the origin negative, so lParam 0x0064FFF6 gives xPos=-10, yPos=100.
      snprintf(text, sizeof(text), "xPos=%d, yPos=%d)", (int)(short)LOWORD(lParam),
               (int)(short)HIWORD(lParam));
      return text;
    case WM_CHAR:
      // The lParam bits are split as 0-15 repeat, 16-23 scan, 24 ext, 29 alt, 30 prevstate and 31
      // trans; lParam 0x001E0001 gives repeat=1, scan=1E, ext=0, alt=0, prevstate=Up,
      // trans=Pressed.
      snprintf(text, sizeof(text),
               "nVkey=%u, repeat=%u, scan=%02X, ext=%u, alt=%u, prevstate=%s, trans=%s)",
               (unsigned)wParam, (unsigned)(lParam & 0xFFFF), (unsigned)((lParam >> 16) & 0xFF),
               (unsigned)((lParam >> 24) & 1), (unsigned)((lParam >> 29) & 1),
               ((lParam >> 30) & 1) ? "Down" : "Up", ((lParam >> 31) & 1) ? "Released" : "Pressed");
      return text;
    case WM_COMMAND:
      // The id comes from the low word of wParam and the notification from its high word, with
      // lParam printed between them as the control.
      snprintf(text, sizeof(text), "idItem=%u, hwndCtl=%u, wNotify=%u)", (unsigned)LOWORD(wParam),
               (unsigned)(UINT_PTR)lParam, (unsigned)HIWORD(wParam));
      return text;
    default:
      // Any other message prints its raw parameters in hex, padded to at least four and eight
      // digits: wParam 5 and lParam 0x1234 give "W=0005, L=00001234)".
      snprintf(text, sizeof(text), "W=%04X, L=%08lX)", (unsigned)wParam,
               (unsigned long)(ULONG_PTR)lParam);
      return text;
  }
}

// Drops the carriage returns and line feeds a system message ends with.
void TrimLineEnd(std::string& text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
}
}  // namespace

// GetLastError is read first, before any other call here could overwrite the thread's last error.
std::string DbgLastErrorText() { return DbgLastErrorText(GetLastError()); }

std::string DbgLastErrorText(DWORD code) {
  char codeText[64];
  // The code text comes last and ends in a blank, with no separator before it, so code 5 gives
  // "<system message>WinAPI last error = 5 ".
  snprintf(codeText, sizeof(codeText), "WinAPI last error = %d ", (int)code);
  char message[DBG_TEXT_MAX] = "";
  // The buffer size handed over is kept 64 bytes short, so message and code text together stay
  // under DBG_TEXT_MAX characters.
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL,
                                code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), message,
                                sizeof(message) - sizeof(codeText), NULL);
  // FormatMessageA returns 0 when it finds no message for the code or the message does not fit;
  // only the code text then remains.
  std::string text = length > 0 ? std::string(message, length) : std::string();
  // System messages end in a carriage return and line feed; dropping them keeps the result on one
  // line ahead of the code text.
  TrimLineEnd(text);
  return text + codeText;
}

// A known message prints its constant's name, any other its value in at least four hex digits;
// either way an opening parenthesis follows, so 0x0401 with zero parameters gives "0x0401(W=0000,
// L=00000000)".
std::string DbgWinMessageText(UINT message, WPARAM wParam, LPARAM lParam) {
  std::string text;
  if (const char* name = FindMessageName(message)) {
    text = name;
    text += '(';
  } else {
    char number[32];
    snprintf(number, sizeof(number), "0x%04X(", message);
    text = number;
  }
  return text + MessageArguments(message, wParam, lParam);
}
