// The Windows open and save dialogs, answered by the UI driver as a user would.
#include "FileDialogs.h"

#include "TempFolder.h"

#include <uidriver.h>

#include <gtest/gtest.h>

#include <string.h>

namespace {

// Runs one file dialog with the driver answering it.
struct DriverRun {
  // The driver starts inside the constructor, before the dialog call is made, so it is already
  // waiting to answer the dialog. The destructor stops it only when the block closes, which is why
  // each test reads the driver's errors inside that block and checks the dialog's result after it.
  uidriver::Driver driver;
  explicit DriverRun(const uidriver::Action& action) {
    driver.SetIdleTimeout(10000);
    driver.Add(action);
    driver.Start();
  }
  ~DriverRun() { driver.Stop(); }
};

// This filter is in description|pattern form and ends in a doubled bar. Only *.zvd files are
// offered, which matches the file the open test writes.
const char kFilter[] = "Product database|*.zvd||";

TEST(OpenFileDialog, GivesTheChosenFile) {
  TempFolder folder;
  ASSERT_TRUE(TempFolder::WriteFile(folder.file("Kerlo.zvd"), "db"));
  char file[FILE_DIALOG_PATH_SIZE] = "";
  BOOL chosen;
  {
    DriverRun run(uidriver::Action::File(folder.file("Kerlo.zvd")));
    chosen = OpenFileDialog(nullptr, kFilter, folder.path().c_str(), file, "Choose database");
    // Any problem the driver met while answering, such as no dialog appearing, becomes a test
    // failure here rather than a silent wrong result.
    for (const std::string& e : run.driver.Errors()) ADD_FAILURE() << e;
  }
  EXPECT_TRUE(chosen);
  // The chosen path is compared without regard to case because Windows may give the folder back in
  // another case.
  EXPECT_EQ(_stricmp(file, folder.file("Kerlo.zvd").c_str()), 0) << file;
}

TEST(SaveFileDialog, AddsTheZipExtension) {
  TempFolder folder;
  char file[FILE_DIALOG_PATH_SIZE] = "";
  BOOL chosen;
  {
    // The driver types the name without an extension. The expected "project.zip" at the end can
    // only come from the *.zip pattern of the save filter.
    DriverRun run(uidriver::Action::File(folder.file("project")));
    chosen = SaveFileDialog(nullptr, "Project|*.zip||", folder.path().c_str(), file, "Export");
    for (const std::string& e : run.driver.Errors()) ADD_FAILURE() << e;
  }
  EXPECT_TRUE(chosen);
  EXPECT_EQ(_stricmp(file, folder.file("project.zip").c_str()), 0) << file;
}

TEST(OpenFileDialog, CancelChoosesNothing) {
  char file[FILE_DIALOG_PATH_SIZE] = "initial.zvd";
  BOOL chosen;
  {
    DriverRun run(uidriver::Action::FileCancel());
    // A null initial folder is accepted. A cancelled dialog must give FALSE, and the contents of
    // file are not checked afterwards.
    chosen = OpenFileDialog(nullptr, kFilter, nullptr, file, "Choose database");
  }
  EXPECT_FALSE(chosen);
}

}  // namespace
