#!/usr/bin/env bash
# Builds the benchmarks with SQLite beside the record database and runs them under
# Wine: velmo_bench (the record database against SQLite, ratios printed),
# hood_bench (one hood-dialog change on the sample and on 5,000 hood families) and
# import_bench (project files of 10, 100 and 400 blocks imported into the stand-in
# host server, the time per block).
# Opt-in: the test run neither fetches nor builds SQLite (nor does this script
# when velmo_bench is not among the benchmarks run).
# Environment: as scripts/test.sh (BUILD_DIR, DEPS_DIR, JOBS), SQLITE_DIR (default
# $DEPS_DIR/sqlite), RUNS (runs of each benchmark, default 3), BENCHES (which to
# run, default "velmo hood import").
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
export BUILD_DIR=$(realpath -m "${BUILD_DIR:-$root/build}")
export DEPS_DIR=$(realpath -m "${DEPS_DIR:-$BUILD_DIR/deps}")
export SQLITE_DIR=$(realpath -m "${SQLITE_DIR:-$DEPS_DIR/sqlite}")
benches=${BENCHES:-velmo hood import}
for name in $benches; do
  case $name in
    velmo | hood | import) ;;
    *) echo "bench.sh: no benchmark '$name' (velmo, hood, import)" >&2; exit 2 ;;
  esac
done
"$here/setup.sh"
# Only velmo_bench measures against SQLite.
case " $benches " in *" velmo "*) "$here/build-sqlite.sh" ;; esac

"$here/build.sh" >/dev/null
bin=$BUILD_DIR/kerlo
case " $benches " in
  *" velmo "*) cmake "$bin" -DKERLO_BENCH_SQLITE=ON -DKERLO_SQLITE_PREFIX="$SQLITE_DIR" >/dev/null ;;
esac
targets=()
for name in $benches; do targets+=("${name}_bench"); done
cmake --build "$bin" -j "${JOBS:-$(nproc)}" --target "${targets[@]}" >/dev/null

. "$here/wine-env.sh"
wine_env_start "$BUILD_DIR"
cd "$bin/bin"
for name in $benches; do
  for i in $(seq "${RUNS:-3}"); do
    echo "== ${name}_bench, run $i"
    wine_env_run "$WINE" "./${name}_bench.exe"
  done
done
