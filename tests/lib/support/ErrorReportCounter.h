// Counts the error and warning reports of the report facility while it lives,
// and keeps them out of the log file, so that a test can tell whether a failure
// was reported (and how often) without touching the shared log.
#pragma once
#include "Dbg.h"

class ErrorReportCounter {
public:
  ErrorReportCounter() {
    DbgSetFlags(DBG_SILENT, DBG_SILENT, DBG_SILENT, DBG_SILENT);
    DbgSetCallbacks(this, &ErrorReportCounter::OnReport, &ErrorReportCounter::OnReport,
                    &ErrorReportCounter::OnWarning);
  }
  ~ErrorReportCounter() {
    DbgSetCallbacks(nullptr, nullptr, nullptr, nullptr);
    DbgCurrentSettings().Reset();
  }
  ErrorReportCounter(const ErrorReportCounter&) = delete;
  ErrorReportCounter& operator=(const ErrorReportCounter&) = delete;

  int errors() const { return errors_; }
  int warnings() const { return warnings_; }
  void clear() { errors_ = warnings_ = 0; }

private:
  static void OnReport(void* self) { ++static_cast<ErrorReportCounter*>(self)->errors_; }
  static void OnWarning(void* self) { ++static_cast<ErrorReportCounter*>(self)->warnings_; }
  int errors_ = 0;
  int warnings_ = 0;
};
