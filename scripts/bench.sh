#!/usr/bin/env bash
# Builds the benchmarks with SQLite beside the record database and runs them under
# Wine: velmo_bench (the record database against SQLite, ratios printed) and
# hood_bench (one hood-dialog change on the sample and on 5,000 hood families).
# Opt-in: the test run neither fetches nor builds SQLite.
# Environment: as scripts/test.sh (BUILD_DIR, DEPS_DIR, JOBS), SQLITE_DIR (default
# $DEPS_DIR/sqlite), RUNS (runs of each benchmark, default 3).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
export BUILD_DIR=$(realpath -m "${BUILD_DIR:-$root/build}")
export DEPS_DIR=$(realpath -m "${DEPS_DIR:-$BUILD_DIR/deps}")
export SQLITE_DIR=$(realpath -m "${SQLITE_DIR:-$DEPS_DIR/sqlite}")
"$here/setup.sh"
"$here/build-sqlite.sh"

"$here/build.sh" >/dev/null
bin=$BUILD_DIR/kerlo
cmake "$bin" -DKERLO_BENCH_SQLITE=ON -DKERLO_SQLITE_PREFIX="$SQLITE_DIR" >/dev/null
cmake --build "$bin" -j "${JOBS:-$(nproc)}" --target velmo_bench hood_bench >/dev/null

. "$here/wine-env.sh"
wine_env_start "$BUILD_DIR"
cd "$bin/bin"
for i in $(seq "${RUNS:-3}"); do
  echo "== velmo_bench, run $i"
  "$WINE" ./velmo_bench.exe
done
for i in $(seq "${RUNS:-3}"); do
  echo "== hood_bench, run $i"
  "$WINE" ./hood_bench.exe
done
