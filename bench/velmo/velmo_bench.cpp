// velmo_bench: how fast the record database answers, on a generated database of
// 5,000 product families with their members (about 35,000 records), and - when
// built with KERLO_BENCH_SQLITE (scripts/bench.sh) - how that compares with SQLite
// holding the same records in the same process.
//
//   velmo_bench [families] [members per family] [rounds]
//
// The rounds alternate the two sides so that both see the same machine; each rate
// is the median over the rounds. Reports the open time, the memory of the open
// database against its file size, record finds, attribute reads by key and full
// ordered walks, and the ratios to SQLite. Run it by hand; it is not a test.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include "BenchClock.h"
#include "BenchDatabase.h"
#include "VelmoSide.h"
#ifdef KERLO_BENCH_SQLITE
#include "SqliteSide.h"
#endif

namespace {

const size_t kFinds = 1000000;
const int kWalks = 20;

struct Rates {
  std::vector<double> finds, reads, walk;
};

void PrintRate(const char* what, double ours, double theirs) {
  if (theirs > 0)
    printf("%-18s %12.0f per second   SQLite %12.0f per second   ratio %5.2f\n", what, ours, theirs, ours / theirs);
  else
    printf("%-18s %12.0f per second\n", what, ours);
}

}  // namespace

int main(int argc, char** argv) {
  int families = argc > 1 ? atoi(argv[1]) : 5000;
  int members = argc > 2 ? atoi(argv[2]) : 6;
  int rounds = argc > 3 ? atoi(argv[3]) : 5;
  if (families < 1 || members < 1 || rounds < 1) return 2;
  char temp[MAX_PATH + 1];
  GetTempPathA(sizeof temp, temp);
  std::string path = std::string(temp) + "velmo_bench_" + std::to_string(GetCurrentProcessId()) + ".zvd";
  BenchDatabase data;
  if (!MakeBenchDatabase(families, members, kFinds, path, data)) return 1;
  const size_t records = data.store.size();
  printf("database: %d families, %d members each, %zu records, %.1f MB\n", families, members, records,
         data.fileSize / 1048576.0);

  double openMs = VelmoOpenMs(path);
  size_t openBytes = VelmoOpenMemory(path);
  xvdb db = xvopendatabase(nullptr, path.c_str(), XV_OPEN_READ);
  if (db < 0 || openMs <= 0) {
    fprintf(stderr, "velmo_bench: open failed (%d)\n", db);
    return 1;
  }

  Rates ours, theirs;
#ifdef KERLO_BENCH_SQLITE
  SqliteSide sqlite;
  if (!sqlite.Load(data.store)) return 1;
  std::vector<velmo::Key> sqliteFinds(data.finds.begin(), data.finds.begin() + kFinds / 5);
  printf("SQLite %s: in-memory WITHOUT ROWID table keyed by (class, id), the record bytes as a blob\n",
         sqlite.Version());
#endif
  for (int r = 0; r < rounds; ++r) {
    ours.finds.push_back(VelmoFinds(db, data.finds));
    ours.reads.push_back(VelmoAttributeReads(db, data.finds));
    ours.walk.push_back(VelmoWalk(db, kWalks, records));
#ifdef KERLO_BENCH_SQLITE
    theirs.finds.push_back(sqlite.Finds(sqliteFinds));
    theirs.walk.push_back(sqlite.Walk(kWalks / 4, records));
#endif
  }
  xvclosedatabase(db);
  DeleteFileA(path.c_str());

  bool wrong = Median(ours.finds) == 0 || Median(ours.reads) == 0 || Median(ours.walk) == 0;
#ifdef KERLO_BENCH_SQLITE
  wrong = wrong || Median(theirs.finds) == 0 || Median(theirs.walk) == 0;
#endif
  if (wrong) {
    fprintf(stderr, "velmo_bench: a find, read or walk gave a wrong result\n");
    return 1;
  }
  printf("open:              %.1f ms\n", openMs);
  printf("memory held open:  %.1f MB for a %.1f MB file, ratio %.2f\n", openBytes / 1048576.0,
         data.fileSize / 1048576.0, double(openBytes) / double(data.fileSize));
  PrintRate("record finds:", Median(ours.finds), Median(theirs.finds));
  PrintRate("attribute reads:", Median(ours.reads), 0);
  PrintRate("ordered walk:", Median(ours.walk), Median(theirs.walk));
  printf("(medians of %d rounds; finds: xvfindrec + xvreleaserec against a point lookup; walk: records per\n"
         " second with xvfirstrec/xvnextrec/xvreleaserec in quick-read mode against an ordered scan)\n",
         rounds);
  return 0;
}
