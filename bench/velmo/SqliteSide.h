// SQLite's side of velmo_bench: the same records in an in-memory WITHOUT ROWID
// table keyed by (class, id), each record's bytes as a blob. Point lookups and an
// ordered scan through prepared statements. Built only with KERLO_BENCH_SQLITE.
#pragma once
#include <stddef.h>

#include <vector>

#include "Store.h"

struct sqlite3;
struct sqlite3_stmt;

class SqliteSide {
 public:
  SqliteSide() = default;
  ~SqliteSide();
  SqliteSide(const SqliteSide&) = delete;
  SqliteSide& operator=(const SqliteSide&) = delete;

  // Loads every record of the store; false with a message on stderr.
  bool Load(const velmo::Store& store);
  const char* Version() const;
  // Lookups per second, each reading the record's blob; 0 when one is missing.
  double Finds(const std::vector<velmo::Key>& keys);
  // Rows per second over full scans in key order, each row's blob read.
  double Walk(int scans, size_t records);

 private:
  bool Fail(const char* what);

  sqlite3* Db = nullptr;
  sqlite3_stmt* Find = nullptr;
  sqlite3_stmt* Scan = nullptr;
};
