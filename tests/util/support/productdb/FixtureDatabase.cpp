/*
 * Builds a temporary product database for a test. The fixed declarations and the test's source
 * text are parsed, then SVD records are appended with model blocks copied from the installed
 * sample database. The store is serialized to a per-process file in the temp folder, which is
 * reopened read-only with the dictionary. Any failed step stores a message in error_ and returns
 * with db_ still -1, so ok() is false. The destructor closes the database if it opened and deletes
 * the file.
 */
#include "FixtureDatabase.h"

#include "ProgramFolder.h"

#include "SourceText.h"
#include "Store.h"

#include <windows.h>

#include <stdio.h>

namespace productdb {

// Placed ahead of every test's source text, so its records can name these classes and attributes
// by code.
const char kDeclarations[] =
    "class 000 dFileHeader\n"
    "class 110 dLightType\n"
    "class AED dExtractType\n"
    "class ASD dSupplyType\n"
    "class OTP dHoodType\n"
    "class SVD dModelType\n"
    "attribute 1049 i16 charset\n"
    "attribute 1150 i16 familykind\n"
    "attribute 1503 text vendor\n"
    "attribute 1505 text productcode\n"
    "attribute 1507 text modelparams\n"
    "attribute 1525 text modelid\n"
    "attribute 1529 text filter\n"
    "attribute 1550 text exclusion\n"
    "attribute 1604 id members\n"
    "attribute 1650 i16,i16,i16,f32,f32,f32,f32 duct\n"
    "attribute 1658 f32,f32,f32,f32 limits\n";

std::string HeaderRecord() { return "record 000 \"FILEHEADER\"\n  1049 = 2\n  1503 = \"Kerlo\"\n"; }

namespace {

// The model block of an SVD record of the installed sample.
bool SampleModel(const std::string& id, std::vector<uint8_t>& block) {
  // The sample is opened without a dictionary, and a negative handle means the open failed.
  std::string sample = ProgramPath("Kerlo_17a.zvd");
  xvdb db = xvopendatabase(nullptr, sample.c_str(), XV_OPEN_READ);
  if (db < 0) return false;
  bool found = false;
  if (xvrec rec = xvfindrec(db, "SVD", id.c_str(), XV_FIND_EXACT)) {
    uint32_t length = 0;
    if (xvahm data = xvgetahm(db, rec, &length)) {
      const uint8_t* p = static_cast<const uint8_t*>(data);
      block.assign(p, p + length);
      // A record whose block has zero length counts as not found.
      found = length > 0;
      xvreleaseahm(data);
    }
    xvreleaserec(rec);
  }
  xvclosedatabase(db);
  return found;
}

}  // namespace

FixtureDatabase::FixtureDatabase(const std::string& name, const std::string& source,
                                 const std::vector<std::string>& models) {
  char temp[MAX_PATH + 1] = "";
  GetTempPathA(sizeof temp, temp);
  // The process id keeps concurrent test processes apart: name "list" in process 1234 gives
  // …_list_1234.zvd in the temp folder.
  path_ = std::string(temp) + "kerlo_" + name + "_" + std::to_string(GetCurrentProcessId()) + ".zvd";

  velmo::Source parsed;
  if (!velmo::readSourceText(std::string(kDeclarations) + source, name, parsed, &error_)) return;
  for (const std::string& id : models) {
    velmo::Record model;
    model.key = velmo::makeKey("SVD", id.c_str());
    // One missing sample model aborts the build before any file is written.
    if (!SampleModel(id, model.model)) {
      error_ = "no sample model " + id;
      return;
    }
    parsed.records.push_back(model);
  }
  velmo::Store store;
  store.declarations = parsed.declarations;
  if (!store.assign(parsed.records, &error_)) return;
  velmo::Buffer bytes = store.serialize();
  FILE* file = fopen(path_.c_str(), "wb");
  if (!file) {
    error_ = "cannot write " + path_;
    return;
  }
  bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The result of fclose is checked too, because buffered bytes can fail when they are flushed. A
  // short write and a failed close both count as failure.
  if (fclose(file) != 0 || !written) {
    error_ = "cannot write " + path_;
    return;
  }
  std::string dictionary = ProgramPath("Tarnzvd.wlx");
  db_ = xvopendatabase(dictionary.c_str(), path_.c_str(), XV_OPEN_READ);
  if (db_ < 0) error_ = "cannot open " + path_ + ": " + std::to_string(db_);
}

FixtureDatabase::~FixtureDatabase() {
  if (db_ >= 0) xvclosedatabase(db_);
  DeleteFileA(path_.c_str());
}

}  // namespace productdb
