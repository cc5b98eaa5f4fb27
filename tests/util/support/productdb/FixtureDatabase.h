// Small product databases for the product-list and model-preview tests,
// written as source text in the test itself and built into a temporary file.
// Model blocks named by the test are copied from the installed sample
// database, so the fixtures draw the real sample models.
#pragma once

#include <Velmo640.h>

#include <string>
#include <vector>

namespace productdb {

// Declarations every fixture gets: the header, product and model classes and
// the attributes the product lists and previews read.
extern const char kDeclarations[];

class FixtureDatabase {
 public:
  // source: records in source text (kDeclarations is put before it). models:
  // SVD records copied with their blocks from the installed sample.
  FixtureDatabase(const std::string& name, const std::string& source,
                  const std::vector<std::string>& models = {});
  // Closes the database and deletes the file.
  ~FixtureDatabase();
  FixtureDatabase(const FixtureDatabase&) = delete;
  FixtureDatabase& operator=(const FixtureDatabase&) = delete;

  bool ok() const { return db_ >= 0; }
  const std::string& error() const { return error_; }
  xvdb db() const { return db_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string error_;
  xvdb db_ = -1;
};

// The header record every fixture needs, as source text.
std::string HeaderRecord();

}  // namespace productdb
