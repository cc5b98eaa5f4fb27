/*
 * Load creates the in-memory table and inserts each store entry inside one transaction. It then
 * prepares the Find and Scan statements that Finds and Walk reuse; the destructor finalizes both
 * and closes the connection. Ids are bound without their trailing blanks both when inserting and
 * when looking up, so the keys match. Finds and Walk need a successful Load first.
 */
#include "SqliteSide.h"

#include <stdio.h>

#include <sqlite3.h>

#include "BenchClock.h"

using namespace velmo;

namespace {

// The object id without its blank padding, as a row stores it.
int IdLength(const Key& key) {
  // An id "ABC" padded with blanks to kIdLen binds as 3 characters; an all-blank id binds with
  // length 0.
  int n = int(kIdLen);
  while (n > 0 && key.rawId()[n - 1] == ' ') --n;
  return n;
}

}  // namespace

SqliteSide::~SqliteSide() {
  sqlite3_finalize(Find);
  sqlite3_finalize(Scan);
  sqlite3_close(Db);
}

bool SqliteSide::Fail(const char* what) {
  fprintf(stderr, "velmo_bench: SQLite %s: %s\n", what, Db ? sqlite3_errmsg(Db) : "no database");
  return false;
}

const char* SqliteSide::Version() const { return sqlite3_libversion(); }

bool SqliteSide::Load(const Store& store) {
  if (sqlite3_open(":memory:", &Db) != SQLITE_OK) return Fail("open");
  const char* schema =
      "CREATE TABLE records(class TEXT NOT NULL, id TEXT NOT NULL, data BLOB NOT NULL,"
      " PRIMARY KEY(class, id)) WITHOUT ROWID";
  if (sqlite3_exec(Db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) return Fail("schema");
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v2(Db, "INSERT INTO records VALUES(?1, ?2, ?3)", -1, &insert, nullptr) != SQLITE_OK)
    return Fail("insert");
  // One transaction around all inserts keeps the load from committing row by row. The result of
  // BEGIN is not checked.
  sqlite3_exec(Db, "BEGIN", nullptr, nullptr, nullptr);
  bool ok = true;
  for (const Entry& e : store.entries()) {
    // SQLITE_STATIC binds the store's own bytes without a copy. This holds because each step runs
    // before the next entry is bound.
    sqlite3_bind_text(insert, 1, e.key.classId(), int(kClassLen), SQLITE_STATIC);
    sqlite3_bind_text(insert, 2, e.key.rawId(), IdLength(e.key), SQLITE_STATIC);
    sqlite3_bind_blob(insert, 3, e.ref.data, int(e.ref.size), SQLITE_STATIC);
    // After the first failing step, the short-circuit skips later steps, but each reset still
    // runs.
    ok = ok && sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  if (!ok || sqlite3_exec(Db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return Fail("load");
  if (sqlite3_prepare_v2(Db, "SELECT data FROM records WHERE class = ?1 AND id = ?2", -1, &Find, nullptr) !=
          SQLITE_OK ||
      sqlite3_prepare_v2(Db, "SELECT data FROM records ORDER BY class, id", -1, &Scan, nullptr) != SQLITE_OK)
    return Fail("prepare");
  return true;
}

double SqliteSide::Finds(const std::vector<Key>& keys) {
  size_t found = 0;
  double t0 = BenchNow();
  for (const Key& k : keys) {
    sqlite3_bind_text(Find, 1, k.classId(), int(kClassLen), SQLITE_STATIC);
    sqlite3_bind_text(Find, 2, k.rawId(), IdLength(k), SQLITE_STATIC);
    // Counts only rows that return a non-empty blob, so a row with no bytes also counts as
    // missing.
    if (sqlite3_step(Find) == SQLITE_ROW) found += sqlite3_column_blob(Find, 0) && sqlite3_column_bytes(Find, 0) > 0;
    sqlite3_reset(Find);
  }
  double seconds = BenchNow() - t0;
  return found == keys.size() ? keys.size() / seconds : 0;
}

double SqliteSide::Walk(int scans, size_t records) {
  size_t rows = 0;
  double t0 = BenchNow();
  for (int s = 0; s < scans; ++s) {
    while (sqlite3_step(Scan) == SQLITE_ROW) rows += sqlite3_column_blob(Scan, 0) != nullptr;
    sqlite3_reset(Scan);
  }
  double seconds = BenchNow() - t0;
  // The rate is returned only if each pass delivered every row: rows must equal records times
  // scans.
  return rows == records * scans ? rows / seconds : 0;
}
