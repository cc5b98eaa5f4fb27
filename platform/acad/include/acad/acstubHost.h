// What the stand-in host program and the tests use of the library beyond
// AutoCAD's interface: the answer queue, command lookup, loaded applications, the
// event log, checks after a command, and reading, writing and dumping drawings.
#pragma once
#include "AcDbDatabase.h"
#include "AcRx.h"
#include "acutPrint.h"

#include <string>
#include <vector>

// ---- Transcript -------------------------------------------------------------
// The whole command-line transcript so far, as UTF-8.
inline std::string acstubTranscriptText() {
  size_t n = acstubTranscript(nullptr, 0);
  std::string text(n + 1, '\0');
  acstubTranscript(&text[0], text.size());
  text.resize(n);
  return text;
}

// ---- Answer queue -------------------------------------------------------------
// One ordered queue of typed answers feeds every request a command makes. A line
// is "<kind> <value>"; kinds: point (x,y[,z] | Esc | Enter), angle (degrees |
// x,y[,z] | Esc), pick (handle | last | Esc | Enter), select (handles and "last"
// separated by blanks | Esc | Enter), dialog, filedlg, msgbox (their values are the
// dialog driver's). A request whose next answer is of another kind, or that finds
// the queue empty, fails: the request returns RTCAN (so the command ends) and
// acstubInputFailure() says what went wrong until acstubClearInputFailure().
struct AcstubAnswer {
  std::string kind;   // lower case
  std::string value;  // the rest of the line, trimmed
  std::string where;  // where it came from ("script.txt:12"), for messages
  size_t externalSeq = 0;  // dialog, filedlg, msgbox: their number among those (1, 2, ...)
};
// Parses "kind value"; false and a message for an unknown kind.
ACSTUB_API bool acstubParseAnswer(const std::string& line, const std::string& where, AcstubAnswer& answer,
                                  std::string& error);
ACSTUB_API void acstubQueueAnswer(const AcstubAnswer& answer);
ACSTUB_API size_t acstubAnswersLeft();
ACSTUB_API std::vector<AcstubAnswer> acstubTakeRemainingAnswers();
// For requests outside the library (the dialog driver): takes the next answer of
// the kind, or records a failure naming the request and returns false.
ACSTUB_API bool acstubNextAnswer(const char* kind, const std::string& request, AcstubAnswer& answer);
ACSTUB_API void acstubFailInput(const std::string& message);
// Dialog, file-dialog and message-box answers are used by the dialog driver: the
// host tells how many of them it has used, so that a request of the library that
// meets one still unused fails as out of order.
ACSTUB_API void acstubSetExternalAnswerProgress(size_t (*consumed)());
// Called after a request of the library took its answer, so that the host can
// hand the dialog answers that are now next to the dialog driver.
ACSTUB_API void acstubSetAnswerListener(void (*taken)());
// The answers still queued, the next first (used dialog answers left out).
ACSTUB_API std::vector<AcstubAnswer> acstubPeekAnswers();
// Where answers come from when the queue is empty (a person at the console);
// NULL: nowhere, the request fails.
typedef bool (*AcstubAnswerSource)(const char* kind, const std::string& request, AcstubAnswer& answer);
ACSTUB_API void acstubSetAnswerSource(AcstubAnswerSource source);
ACSTUB_API std::string acstubInputFailure();
ACSTUB_API void acstubClearInputFailure();

// ---- Commands and applications ---------------------------------------------------
// The command registered under a name (case-insensitive; "_" and "." prefixes
// allowed), NULL when none.
ACSTUB_API AcRxFunctionPtr acstubFindCommand(const ACHAR* name);
ACSTUB_API std::vector<std::wstring> acstubCommandNames();  // "GROUP NAME", in registration order
// Sends any message to a loaded application (by file name or path): the
// application's result, or -1 when no such application is loaded.
ACSTUB_API int acstubSendAppMessage(const ACHAR* name, int msg);
ACSTUB_API std::vector<std::wstring> acstubLoadedApps();  // file names, in load order
// At exit: kUnloadAppMsg to every application, the last loaded first, then frees them.
ACSTUB_API void acstubUnloadAllApps();
ACSTUB_API std::vector<std::wstring> acstubServiceNames();
ACSTUB_API std::vector<std::wstring> acstubLoadedMenus();

// Event log: loads, unloads, messages, unlocks, MDI registrations, menus, redraws.
ACSTUB_API void acstubLogEvent(const std::wstring& line);
ACSTUB_API std::wstring acstubEvents();
ACSTUB_API void acstubClearEvents();

// ---- Checks after a command -------------------------------------------------------
// Objects of the working drawing still open ("2A4 AcDbBlockReference read x1").
ACSTUB_API std::vector<std::wstring> acstubOpenObjects();
ACSTUB_API size_t acstubLiveSelectionSets();
ACSTUB_API void acstubFreeAllSelectionSets();

// ---- System variables for tests ----------------------------------------------------
// CVPORT may be made unreadable (acedGetVar then fails), to test callers.
ACSTUB_API void acstubSetCvport(int value, bool readable = true);

// ---- Drawings ---------------------------------------------------------------------
// Replaces the working drawing with a new one (the old one is deleted).
ACSTUB_API void acstubNewDrawing();
ACSTUB_API void acstubSetWorkingDatabase(AcDbDatabase* db);  // takes ownership; NULL closes
// DXF R2000. false and a message on failure; the working drawing is kept.
ACSTUB_API bool acstubSaveDxf(AcDbDatabase* db, const std::wstring& path, std::string& error);
// Reads a DXF this library wrote; on success the drawing replaces the working one.
ACSTUB_API bool acstubOpenDxf(const std::wstring& path, std::string& error);
ACSTUB_API AcDbDatabase* acstubReadDxf(const std::wstring& path, std::string& error);
// A readable listing of the drawing (tables, blocks, entities, XData) for tests.
ACSTUB_API std::string acstubDumpDrawing(AcDbDatabase* db);
// Entities appended to a layout, the last one made by the last command.
ACSTUB_API AcDbObjectId acstubLastEntity();
ACSTUB_API int acstubRedrawCount();

// Text conversions shared by the host and the library.
ACSTUB_API std::string acstubToUtf8(const std::wstring& text);
ACSTUB_API std::wstring acstubFromUtf8(const std::string& text);
