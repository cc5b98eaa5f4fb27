// import_bench: how long the project import takes per block as projects grow.
// Project files of 10, 100 and 400 blocks (a hood with a pendant light and a
// lit supply panel each, as the main job exports them) are imported into a
// fresh stand-in host server that keeps its call record and state file, as
// the main job runs it; every block properties dialog is answered with the
// two systems and OK. A first import of two blocks, not counted, warms up
// what every import finds ready; a project of fewer than 100 blocks is
// imported as often as it takes to count 100. Printed per size: the mean
// import's time, the time per block and its ratio to that of the first size,
// the time each further block added, and the processor time per block of the
// plug-in's process (the host server's share is the rest of the time, with
// the crossings between the two processes).
//
//   import_bench [blocks ...]      (default 10 100 400)
//
// Run it by hand under Wine from the bin folder (scripts/bench.sh does); it is
// not a test. Its settings, statistics and files go to places of its own.
#include "HostRecord.h"
#include "HostServerProcess.h"
#include "KerloApp.h"
#include "ZipArchive.h"
#include "resource.h"

#include "BenchClock.h"
#include "BenchFolder.h"
#include "BenchRegistry.h"

#include <acad/acstubHost.h>
#include <uidriver.h>

#include <windows.h>
#include <objbase.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

namespace {

const int kMinBlocks = 100;

bool ReadBytes(const std::string& path, std::string& bytes) {
  FILE* file = fopen(path.c_str(), "rb");
  if (!file) return false;
  char buffer[65536];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
  fclose(file);
  return true;
}

std::string Point(double x, double y, double z) {
  char text[96];
  snprintf(text, sizeof text, "%.5f %.5f %.5f", x, y, z);
  return text;
}

// Block i: the hood, the light hanging in it and the supply panel beside it,
// each block 5 m further along x.
std::string Block(int i) {
  const double x = 5000.0 * i;
  const std::string placement = "direction=\"1.00000 0.00000 0.00000\" normal=\"0.00000 0.00000 1.00000\">";
  return "<block><hood position=\"" + Point(x, 2000, 2100) + "\" " + placement +
         "<wlx_class_id>OTP</wlx_class_id><wlx_class_name>dHoodType</wlx_class_name><family_id>HMI-*</family_id>"
         "<product_id>HMI-1500</product_id><svdparams>L=2400;W=1200;H=555;</svdparams></hood>"
         "<light position=\"" + Point(x, 2000, 1900) + "\" " + placement +
         "<wlx_class_id>110</wlx_class_id><wlx_class_name>dLightType</wlx_class_name><family_id>LHP-*</family_id>"
         "<product_id>LHP-900</product_id><svdparams>HI=180;</svdparams></light>"
         "<device position=\"" + Point(x + 3000, 1000, 2350) + "\" " + placement +
         "<wlx_class_id>ASD</wlx_class_id><wlx_class_name>dSupplyType</wlx_class_name>"
         "<family_id>ARVENA LUX *</family_id><product_id>Arvena Lux 1 1200</product_id>"
         "<rotation_angle>0</rotation_angle><airflow_ls>60.000</airflow_ls><collar_length_mm>0.000</collar_length_mm>"
         "</device></block>";
}

bool WriteProject(const std::string& path, int blocks) {
  std::string description = "<project>";
  for (int i = 0; i < blocks; ++i) description += Block(i);
  description += "</project>";
  std::string dictionary, database;
  if (!ReadBytes(ProgramFolder() + "Tarnzvd.wlx", dictionary) || !ReadBytes(ProgramFolder() + "Kerlo_17a.zvd", database))
    return false;
  DeleteFileA(path.c_str());
  const std::pair<const char*, const std::string*> entries[] = {
      {"Project.xml", &description}, {"Tarnzvd.wlx", &dictionary}, {"Kerlo.zvd", &database}};
  for (const auto& entry : entries)
    if (ZipAddBuffer(path.c_str(), entry.first, entry.second->data(), (unsigned)entry.second->size()) != 0)
      return false;
  return true;
}

// Each block properties dialog: both systems chosen, then OK. A message box
// (an import that fails) is counted and answered OK.
class DialogAnswers {
 public:
  explicit DialogAnswers(uidriver::Driver& driver) {
    driver.SetSource([this](uidriver::WindowKind kind, uidriver::Action& next) {
      if (kind == uidriver::WindowKind::MsgBox) {
        ++messageBoxes;
        next = uidriver::Action::MsgBox(IDOK);
        return true;
      }
      if (kind != uidriver::WindowKind::Dialog) return false;
      static const uidriver::Action steps[] = {uidriver::Action::Select(IDC_BLOCK_SUPPLY, "Supply 1"),
                                               uidriver::Action::Select(IDC_BLOCK_EXHAUST, "Exhaust 1"),
                                               uidriver::Action::Ok()};
      next = steps[step_];
      step_ = (step_ + 1) % 3;
      if (step_ == 0) ++dialogs;
      return true;
    });
  }

  int dialogs = 0;
  int messageBoxes = 0;

 private:
  int step_ = 0;
};

struct Run {
  bool ok = false;
  double seconds = 0;
  double ownCpu = 0;  // seconds of processor time of this process in the import
};

// Seconds of processor time the process has used, kernel and user.
double CpuSeconds(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
  auto seconds = [](const FILETIME& t) { return (double)((ULONGLONG)t.dwHighDateTime << 32 | t.dwLowDateTime) / 1e7; };
  return seconds(kernel) + seconds(user);
}

Run ImportBlocks(KerloApp& app, const std::string& folder, int blocks) {
  Run run;
  const std::string project = folder + "project.zip", calls = folder + "host-calls.txt",
                    state = folder + "host-state.txt";
  if (!WriteProject(project, blocks)) {
    fprintf(stderr, "import_bench: cannot write %s\n", project.c_str());
    return run;
  }
  HostServerProcess server;
  std::string error;
  if (!server.Start({"--system", "3", "Supply 1", "--system", "7", "Exhaust 1", "--record", calls, "--state", state},
                    error)) {
    fprintf(stderr, "import_bench: %s\n", error.c_str());
    return run;
  }
  acstubNewDrawing();
  uidriver::Driver driver;
  DialogAnswers answers(driver);
  driver.Start(1);
  int result = app.GetDuctworkSystems();
  const double ownCpu = CpuSeconds(GetCurrentProcess());
  const double start = BenchNow();
  if (result == 0) result = app.ImportProjectFile(project.c_str());
  run.seconds = BenchNow() - start;
  run.ownCpu = CpuSeconds(GetCurrentProcess()) - ownCpu;
  driver.Stop();
  server.Stop();

  const size_t parts = HostRecordsOf(ReadHostRecords(state), "part").size();
  run.ok = result == 0 && answers.messageBoxes == 0 && answers.dialogs == blocks && parts == 3u * blocks;
  if (!run.ok)
    fprintf(stderr, "import_bench: %d blocks: result %d, %d dialogs, %d message boxes, %u parts in the host\n", blocks,
            result, answers.dialogs, answers.messageBoxes, (unsigned)parts);
  for (const std::string& file : {project, calls, state}) DeleteFileA(file.c_str());
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i)
    if (atoi(argv[i]) > 0) sizes.push_back(atoi(argv[i]));
  if (sizes.empty()) sizes = {10, 100, 400};

  PrivateRegistry registry;
  char temp[MAX_PATH + 1] = "";
  GetTempPathA(sizeof temp, temp);
  const std::string folder = std::string(temp) + "import_bench_" + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  SetEnvironmentVariableA("TARNVIK_STATS_DIR", folder.c_str());
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int rc = 0;
  {
    KerloApp app;
    if (app.GetDatabase() < 0) {
      fprintf(stderr, "import_bench: the sample database does not open\n");
      return 1;
    }
    // The first import loads and sets up what later ones find ready.
    if (!ImportBlocks(app, folder, 2).ok) return 1;
    printf("%8s %8s %10s %14s %10s %14s %16s\n", "blocks", "imports", "import s", "ms per block", "vs first",
           "ms each added", "plug-in cpu ms");
    double firstPerBlock = 0, lastSeconds = 0;
    int lastBlocks = 0;
    for (int blocks : sizes) {
      // A small project is imported again until kMinBlocks blocks are
      // counted, each time into a fresh server: one slow moment of a busy
      // machine weighs as little in it as in a big project.
      const int imports = (kMinBlocks + blocks - 1) / blocks;
      Run run;
      for (int i = 0; i < imports && rc == 0; ++i) {
        Run one = ImportBlocks(app, folder, blocks);
        if (!one.ok) rc = 1;
        run.seconds += one.seconds / imports;
        run.ownCpu += one.ownCpu / imports;
      }
      if (rc) break;
      const double perBlock = run.seconds * 1000 / blocks;
      if (firstPerBlock == 0) firstPerBlock = perBlock;
      printf("%8d %8d %10.2f %14.1f %10.2f", blocks, imports, run.seconds, perBlock, perBlock / firstPerBlock);
      if (lastBlocks && blocks > lastBlocks)
        printf(" %14.1f", (run.seconds - lastSeconds) * 1000 / (blocks - lastBlocks));
      else
        printf(" %14s", "");
      printf(" %16.1f\n", run.ownCpu * 1000 / blocks);
      fflush(stdout);
      lastSeconds = run.seconds;
      lastBlocks = blocks;
    }
  }
  DeleteFileA((folder + "statistics.jsonl").c_str());
  RemoveDirectoryA(folder.c_str());
  CoUninitialize();
  return rc;
}
