// A folder of its own under the temporary folder for one test; removed with
// everything in it when the holder goes.
#pragma once
#include <string>

class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // path\name
  std::string file(const std::string& name) const { return path_ + "\\" + name; }
  // Entries directly in the folder (files and folders).
  int fileCount() const;

  // Whole-file helpers for fixtures and checks.
  static bool WriteFile(const std::string& path, const std::string& content);
  static bool ReadFile(const std::string& path, std::string& content);
  static bool Exists(const std::string& path);

private:
  std::string path_;
};
