#include "ProjectFile.h"

#include "ReplacementFile.h"
#include "SameFile.h"
#include "WholeFile.h"
#include "ZipArchive.h"

namespace {

const char kCantAddDictionary[] = "Can't add Tarnvik dictionary to zip file";
const char kCantAddDatabase[] = "Can't add Tarnvik dsatabse to zip file";

// A packed file whole, or the export's text for it. The import takes no
// entry larger than UNZIP_FILE_LIMIT, so a larger file makes no project.
void ReadPacked(const char* path, std::string& bytes, const char* failure) {
  if (ReadWholeFile(path, UNZIP_FILE_LIMIT, bytes) != WHOLE_FILE_READ) throw failure;
}

}  // namespace

void ReadPackedFiles(const char* dictionaryPath, const char* databasePath, ProjectFileContent& content) {
  ReadPacked(dictionaryPath, content.dictionary, kCantAddDictionary);
  ReadPacked(databasePath, content.database, kCantAddDatabase);
}

void RefuseTargetOverPackedFiles(const char* target, const char* dictionaryPath, const char* databasePath) {
  if (NamesSameFile(target, dictionaryPath))
    throw std::string("Can't write the project file over the Tarnvik dictionary ") + dictionaryPath;
  if (NamesSameFile(target, databasePath))
    throw std::string("Can't write the project file over the open product database ") + databasePath;
}

void WriteProjectFile(const char* target, const ProjectFileContent& content) {
  const std::string cantReplace = std::string("Can't replace the file ") + target;
  if (!ReplacementFile::TargetReplaceable(target)) throw cantReplace;
  // The archive is made new in a file of its own; an earlier file of the
  // target's name is neither added to nor touched until the archive is whole.
  ReplacementFile archive(target);
  const std::string* data[] = {&content.description, &content.dictionary, &content.database};
  const char* const entries[] = {"Project.xml", "Tarnzvd.wlx", "Kerlo.zvd"};
  const char* const failures[] = {"Can't add selected hoods to zip file", kCantAddDictionary, kCantAddDatabase};
  if (!archive.Created()) throw failures[0];
  for (int i = 0; i < 3; ++i) {
    if (ZipAddBuffer(archive.Path(), entries[i], data[i]->data(), static_cast<unsigned>(data[i]->size())) < 0)
      throw failures[i];
  }
  if (!archive.TakeTargetsPlace()) throw cantReplace;
}
