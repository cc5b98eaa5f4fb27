// The project file as the export writes it: a ZIP archive of the project
// description ("Project.xml"), the data dictionary ("Tarnzvd.wlx") and the
// product database ("Kerlo.zvd"). The files packed are read whole before the
// archive is made, and the archive is never made over one of them, so that
// neither an odd target nor a failing disk can destroy what it packs or an
// earlier project file of the target's name.
#pragma once

#include <string>

struct ProjectFileContent {
  std::string description;
  std::string dictionary;
  std::string database;
};

// The dictionary and the database files read whole into content (the
// description is the caller's). Throws the export's text for the file that
// cannot be read whole.
void ReadPackedFiles(const char* dictionaryPath, const char* databasePath, ProjectFileContent& content);

// Throws a text naming the file when target names the dictionary or the
// database file, in any spelling or through any link.
void RefuseTargetOverPackedFiles(const char* target, const char* dictionaryPath, const char* databasePath);

// Makes the archive with the three entries in a new file beside target and
// puts it in target's place only when it is whole: a file of that name is
// replaced (never added to), and after any failure it stays as it was and
// nothing of the export's is left. Throws "Can't replace the file <target>"
// when target cannot be replaced, or the export's text for the entry that
// failed.
void WriteProjectFile(const char* target, const ProjectFileContent& content);
