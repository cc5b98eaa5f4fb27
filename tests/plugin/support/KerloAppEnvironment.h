// Everything a KerloApp test runs in: private registry roots, a private
// temporary folder (TMP, TEMP) that downloads go to, and a private folder for
// the usage statistics. Restored when the holder goes.
#pragma once
#include "RegistrySandbox.h"
#include "TempFolder.h"

#include <string>
#include <vector>

class KerloAppEnvironment {
public:
  explicit KerloAppEnvironment(bool closedUser = false);
  ~KerloAppEnvironment();
  KerloAppEnvironment(const KerloAppEnvironment&) = delete;
  KerloAppEnvironment& operator=(const KerloAppEnvironment&) = delete;

  // Folder of the test program, where the default database lies.
  static std::string ProgramFolder();
  static std::string DefaultDatabase() { return ProgramFolder() + "\\Kerlo_17a.zvd"; }
  static std::string Dictionary() { return ProgramFolder() + "\\Tarnzvd.wlx"; }

  // Names of the files in the private temporary folder (downloads).
  std::vector<std::string> TempFiles() const;
  // The statistics written so far (JSON lines).
  std::string Statistics() const;

  TempFolder temp;
  RegistrySandbox registry;

private:
  std::string oldTmp_, oldTemp_, oldStats_;
  bool hadTmp_ = false, hadTemp_ = false, hadStats_ = false;
};
